// The editor's main window: building it from its parts (the tools, the
// preview, the skin name and the five panels, each built when first shown),
// tying them to the open skin, start-up and closing, and the commands the
// window runs itself (Check Skin, zoom, borders, Auto Preserve, Program
// Options, About).  The file commands, the preview and the panels do the rest.
#include "editor/frm_main.h"

#include "check/skin_check.h"
#include "controls/fitted_scroll_area.h"
#include "controls/light_tab.h"
#include "controls/preview_widget.h"
#include "controls/uc_rect.h"
#include "document/area_members.h"
#include "document/skin_members.h"
#include "editor/about_dialog.h"
#include "editor/area_editing.h"
#include "editor/check_dock.h"
#include "editor/compare_command.h"
#include "editor/compare_dialog.h"
#include "editor/default_folder.h"
#include "editor/editor_texts.h"
#include "editor/file_drops.h"
#include "editor/main_tools.h"
#include "editor/member_controls.h"
#include "editor/no_skin_page.h"
#include "editor/nudge_keys.h"
#include "editor/outside_changes.h"
#include "editor/panels/areas_panel.h"
#include "editor/panels/bitmaps_panel.h"
#include "editor/panels/color_box.h"
#include "editor/panels/main_text_panel.h"
#include "editor/panels/text_panel.h"
#include "editor/panels/toolbars_panel.h"
#include "editor/preview_scrolling.h"
#include "editor/recovery_keeper.h"
#include "editor/recovery_offer.h"
#include "editor/sample_menu.h"
#include "editor/skin_checking.h"
#include "editor/source_pane.h"
#include "editor/tab_chain.h"
#include "editor/tab_keys.h"
#include "editor/tool_ids.h"
#include "editor/undo_history.h"
#include "editor/window_fit.h"
#include "editor/zip_command.h"
#include "platform/help_launcher.h"
#include "platform/options_dialog.h"
#include "platform/program_files.h"
#include "platform/prompter.h"
#include "platform/tool_band.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>
#include <utility>

namespace {

using namespace EditorTexts;
namespace Id = ToolIds;

// The window as the skin editor was first laid out; it may grow from here.
constexpr QSize kDefaultSize(613, 444);

constexpr int kMaxZoom = 4;

// An area editor carries a moved left or top edge's partner along only while
// Auto Preserve is on; the per-view toolbar buttons always do.
bool followsAutoPreserve(const SkinMember& m) {
    return !m.toolbarButton;
}

} // namespace

frmMain::frmMain(const EditorServices& services, QWidget* parent)
    : QMainWindow(parent), services_(services), dialogs_(services_.dialogs, this),
      preview_(state_, services_.today), context_{state_, services_, preview_, dialogs_},
      recent_(services_.settings) {
    setObjectName(QStringLiteral("frmMain"));
    // The guide's window belongs to this one: it closes with it, and the
    // program ends when this window does.
    services_.help.setOwner(this);
    undo_ = new UndoHistory(
        state_, [this] { refillControls(); }, readUndoLimit(services_.settings), services_.clock,
        this);
    FileCommandsHost& host = *this;
    files_ = std::make_unique<FileCommands>(state_, services_, recent_, dialogs_, host);
    buildWindow();
    connectPreview();
    connectAreaEditing();
    connectDrops();
    outside_ = new OutsideChanges(
        state_, services_.prompter, [this] { return files_->openSkin(state_.skinPath()); },
        [this] { preview_.ShowView(preview_.miCurrentView()); }, this);
    connect(&state_, &EditorState::redrawRequested, &preview_, &PreviewController::DrawPreview);
    checking_ = new SkinChecking(state_, *this);
    connect(checking_, &SkinChecking::dockMade, this, [this](CheckDock* dock) {
        connect(dock, &CheckDock::goToMember, this, &frmMain::goToMember);
        // The margin of the Source pane shows what the report shows.
        connect(dock, &CheckDock::problemsShown, this, [this](const auto& problems) {
            if (source_ != nullptr)
                source_->showFindings(problems);
        });
        connect(dock, &QDockWidget::visibilityChanged, this, [this, dock] {
            // A report closed tells of no skin any longer.
            if (source_ != nullptr)
                source_->showFindings(dock->isHidden() ? std::vector<SkinCheck::Problem>()
                                                       : dock->problems());
            fitToContents();
        });
    });
    connect(&state_, &EditorState::dataChangedChanged, this, &QWidget::setWindowModified);
    setUpRecovery();
}

frmMain::~frmMain() {
    // The controls, and whatever listens to their focus, go while the
    // document and the preview they point at are still there.
    for (CheckDock* dock : findChildren<CheckDock*>())
        dock->disconnect(this);
    delete std::exchange(source_, nullptr);
    delete checking_;
    delete areaEditing_;
    delete nudge_;
    delete takeCentralWidget();
    delete undo_;
}

void frmMain::buildWindow() {
    setWindowTitle(kWindowTitle);
    abMain = new ToolBand(this);
    auto* toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("abMain"));
    toolBar->setMovable(false);
    toolBar->setFloatable(false);
    toolBar->setToolButtonStyle(Qt::ToolButtonFollowStyle);
    addToolBar(toolBar);
    buildMainTools(*abMain, menuBar(), toolBar, undo_->stack());
    connect(abMain, &ToolBand::toolClicked, this, &frmMain::toolClicked);
    sampleMenu_ = new SampleMenu(
        *abMain, abMain->menu(Id::kViewMenu), services_.settings,
        [this](SampleChoice choice, SampleLocaleId locale) {
            preview_.setSampleContent(choice, locale);
        },
        this);

    central_ = new QStackedWidget(this);
    noSkin_ = new NoSkinPage(
        findProgramFile(services_.programFolder, QLatin1String(kExampleSkinFile)), central_);
    connect(noSkin_, &NoSkinPage::openExample, this,
            [this](const QString& path) { files_->OpenDropped(path); });
    central_->addWidget(noSkin_);
    picForm = buildSkinForm();
    central_->addWidget(picForm);
    setCentralWidget(central_);

    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    statusBar()->addWidget(lblStatus, 1);
    statusBar()->setSizeGripEnabled(true);
}

QWidget* frmMain::buildSkinForm() {
    auto* form = new QWidget(central_);
    form->setObjectName(QStringLiteral("picForm"));
    form->setFocusPolicy(Qt::ClickFocus);
    auto* row = new QHBoxLayout(form);
    row->setContentsMargins(6, 6, 6, 6);
    row->setSpacing(8);

    // The preview scrolls where the screen has no room for all of it.
    scrPreview = new FittedScrollArea(form);
    scrPreview->setObjectName(QStringLiteral("scrPreview"));
    scrPreview->setFrameShape(QFrame::NoFrame);
    scrPreview->setFocusPolicy(Qt::NoFocus);
    picSkin = new PreviewWidget(scrPreview);
    picSkin->setObjectName(QStringLiteral("picSkin"));
    picSkin->setFixedSize(picSkin->sizeHint());
    scrPreview->setWidget(picSkin);
    // At the device's own size it always shows whole.
    scrPreview->setMinimumSize(scrPreview->sizeHint());
    scrPreview->widgetResized();
    row->addWidget(scrPreview, 0, Qt::AlignTop);

    auto* right = new QVBoxLayout;
    right->setSpacing(4);
    auto* nameRow = new QHBoxLayout;
    auto* nameLabel = new QLabel(kSkinName, form);
    txtSkinName = new QLineEdit(form);
    txtSkinName->setObjectName(QStringLiteral("txtSkinName"));
    txtSkinName->setAccessibleName(QStringLiteral("Skin Name"));
    nameLabel->setBuddy(txtSkinName);
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(txtSkinName, 1);
    right->addLayout(nameRow);

    LightTab1 = new LightTab(form);
    LightTab1->setObjectName(QStringLiteral("LightTab1"));
    // The panels keep the width they ask for; a preview too large for the
    // window gives up room first.
    LightTab1->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    LightTab1->SetCaption(kPanelTabs);
    LightTab1->SetNumberOfTabs(5);
    auto* body = new QVBoxLayout(LightTab1);
    body->setContentsMargins(0, 0, 0, 0);
    picSection = new QStackedWidget(LightTab1);
    picSection->setObjectName(QStringLiteral("picSection"));
    body->addWidget(picSection);
    for (QWidget*& page : pages_) {
        page = new QWidget(picSection);
        auto* holder = new QVBoxLayout(page);
        holder->setContentsMargins(0, 0, 0, 0);
        picSection->addWidget(page);
    }
    panel(kBitmapsPanel);
    right->addWidget(LightTab1, 1);
    row->addLayout(right, 1);

    // Holds whether the area borders are shown; the Borders tool flips it.
    chkShowBorders = new QCheckBox(kShowBorders, form);
    chkShowBorders->setObjectName(QStringLiteral("chkShowBorders"));
    chkShowBorders->hide();
    connect(chkShowBorders, &QCheckBox::toggled, this, [this](bool on) {
        abMain->setChecked(Id::kBorders, on);
        preview_.setShowBorders(on);
    });

    connect(LightTab1, &LightTab::AfterTabChange, this, &frmMain::panelChosen);
    new TabKeys(*this, *LightTab1);
    connect(txtSkinName, &QLineEdit::textEdited, this, [this](const QString& text) {
        state_.skin().SetSkinName(text);
        state_.SetDataChanged(true);
    });
    return form;
}

SkinPanel& frmMain::panel(int index) {
    const auto i = std::size_t(index);
    if (panels_[i] != nullptr)
        return *panels_[i];
    QWidget* page = pages_[i];
    SkinPanel* built = nullptr;
    switch (index) {
    case kBitmapsPanel:
        built = bitmaps_ = new BitmapsPanel(context_, page);
        break;
    case kToolbarsPanel:
        // A strip measured while the Areas panel is not built yet is shown
        // there when it is.
        built = toolbars_ = new ToolbarsPanel(
            context_, [this](const QString& name) { return builtRectEditor(name); }, page);
        break;
    case kAreasPanel:
        built = areas_ = new AreasPanel(context_, page);
        break;
    case kTextPanel:
        built = text_ = new TextPanel(context_, page);
        break;
    default:
        built = mainText_ = new MainTextPanel(context_, page);
        break;
    }
    page->layout()->addWidget(built);
    // Tab goes from the tab strip into the panel, as if it had been there
    // from the start.
    followInTabOrder(LightTab1, built);
    panels_[i] = built;
    connectPanel(index);
    if (controlsLoaded_) {
        const bool loading = state_.formLoading();
        state_.setFormLoading(true);
        built->loadFromDocument();
        state_.setFormLoading(loading);
        fitToContents();
    }
    return *built;
}

void frmMain::buildPanels() {
    for (int i = 0; i < kPanelCount; ++i)
        panel(i);
}

bool frmMain::panelBuilt(int index) const {
    return index >= 0 && index < kPanelCount && panels_[std::size_t(index)] != nullptr;
}

void frmMain::connectPanel(int index) {
    if (areaEditing_ == nullptr)
        return;
    QWidget* page = pages_[std::size_t(index)];
    for (const SkinMember* m : areaMembers()) {
        if (auto* editor = page->findChild<ucRect*>(m->control)) {
            areaEditing_->watchEditor(editor, *m->area);
            nudge_->watchEditor(editor);
            if (followsAutoPreserve(*m))
                editor->SetAutoSizeRect(abMain->isChecked(Id::kAutoPreserve));
        }
    }
    // The captions' lists and colour boxes stand for their caption's area.
    if (index == kTextPanel)
        for (const auto& [frame, area] : {std::pair{&text_->date, Area::DateCaption},
                                          std::pair{&text_->toolbar, Area::ToolbarCaption}})
            for (QWidget* control :
                 QList<QWidget*>{frame->align, frame->fontSize, frame->fontWeight, frame->color})
                areaEditing_->watch(control, area);
}

void frmMain::connectPreview() {
    preview_.attach(picSkin);
    new PreviewScrolling(preview_, *picSkin, *scrPreview, this);
    preview_.setSources({[this] {
                             // Before the Toolbars panel is built its boxes
                             // would show the skin's own names.
                             return toolbars_ != nullptr
                                        ? toolbars_->stripBoxTexts()
                                        : ToolbarsPanel::stripNamesShown(state_.skin());
                         },
                         [this] { return bitmaps_->ownBackgroundTexts(); },
                         [this] { return bitmaps_->sharedEntries(); },
                         [this] { return bitmaps_->sharedSelected(); },
                         [this](int row) { bitmaps_->selectShared(row); }});
    connect(&preview_, &PreviewController::dragStatus, this,
            [this](const QString& text) { showStatus(text); });
    connect(&preview_, &PreviewController::picturesUnreadable, this,
            &frmMain::showUnreadablePictures);
}

void frmMain::connectAreaEditing() {
    // A drop or an arrow key on the preview moves the area through its
    // editor, whose panel is built for it if need be.
    areaEditing_ = new AreaEditing(
        state_, preview_, [this](const QString& name) { return rectEditor(name); }, this);
    nudge_ = new NudgeKeys(
        state_, preview_, *undo_, [this](const QString& name) { return rectEditor(name); }, picSkin,
        this);
    for (int i = 0; i < kPanelCount; ++i)
        if (panelBuilt(i))
            connectPanel(i);
}

void frmMain::connectDrops() {
    new FileDrops(this, [this](const QStringList& paths) { filesDropped(paths); });
    // A picture dropped on the preview becomes the view's own background.
    new FileDrops(picSkin, [this](const QStringList& paths) {
        if (paths.size() == 1 && isSkinFile(paths.front()))
            filesDropped(paths);
        else if (state_.skinOpen())
            bitmaps_->dropOnView(preview_.miCurrentView(), paths);
    });
}

void frmMain::filesDropped(const QStringList& paths) {
    if (paths.size() == 1 && isSkinFile(paths.front()) && QFileInfo(paths.front()).isFile()) {
        files_->OpenDropped(paths.front());
        return;
    }
    services_.prompter.info(kDropTitle, kDropOnWindow, PromptIcon::Information);
}

QSize frmMain::sizeHint() const {
    return kDefaultSize.expandedTo(minimumSizeHint());
}

void frmMain::startup(const QString& argument) {
    state_.setFormLoading(true);
    recent_.load();
    RefreshMRUMenu();
    state_.options() = readProgramOptions(
        services_.settings, defaultWorkingFolder(services_.programFolder, recent_.entry(1)));
    state_.setAutoCopy(false);
    sampleMenu_->load();

    {
        const QSignalBlocker block(chkShowBorders);
        chkShowBorders->setChecked(state_.options().enableBorders);
    }
    abMain->setChecked(Id::kBorders, state_.options().enableBorders);
    preview_.setShowBorders(state_.options().enableBorders);
    abMain->setChecked(Id::kAutoPreserve, state_.options().enableAutoPreserve);
    applyAutoPreserve(state_.options().enableAutoPreserve);

    LightTab1->SetActiveTab(0);
    abMain->setEnabled(Id::kAutoPreserve, false);
    setSkinTools(false);
    state_.setWorkingDirectory(state_.options().startupFolder);
    state_.setSkinFileName(QString());
    central_->setCurrentWidget(noSkin_);
    picForm->setEnabled(false);
    state_.setFormLoading(false);

    // The default size, or as much more as this desktop's fonts need, or
    // the preview at its zoom.
    resize(kDefaultSize);
    setZoom(readZoom(services_.settings));
    if (readShowSource(services_.settings))
        showSource(true);

    // Before the skin opens, so that what its opening tells stays.
    showWorkingDirectory();
    files_->OpenFromCommandLine(argument);

    if (const std::optional<QPoint> stored = readWindowPosition(services_.settings)) {
        move(*stored);
        positionStored_ = true;
    }
    state_.SetDataChanged(false);
    offerRecoverySoon(QString());
}

void frmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The very first start keeps the place the desktop gave the window, and
    // remembers it at once.
    if (!positionStored_) {
        positionStored_ = true;
        writeWindowPosition(services_.settings, pos());
    }
}

void frmMain::closeEvent(QCloseEvent* event) {
    if (files_->stopsForUnsavedChanges()) {
        event->ignore();
        return;
    }
    // Failing to remember the window's place is no reason to keep it open.
    (void)writeWindowPosition(services_.settings, pos());
    event->accept();
    // Whatever changes are left were let go.
    if (keeper_)
        keeper_->clear();
    // The windows it owns (the guide) go with it.
    for (QWidget* owned : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (owned->isWindow() && owned->isVisible())
            owned->close();
}

void frmMain::toolClicked(const QString& id) {
    MainToolHost& host = *this;
    runMainTool(id, host);
}

void frmMain::createZipFile() {
    CreateZipFile(state_, services_, *files_, this, [this] { return packingGoesOn(); });
}

void frmMain::showHelpContents() {
    services_.help.showHelpContents(services_.helpFile);
}

void frmMain::openWebPage(const QUrl& page) {
    services_.help.openWebPage(page);
}

ucRect* frmMain::rectEditor(const QString& name) {
    panel(kAreasPanel);
    panel(kTextPanel);
    return builtRectEditor(name);
}

ucRect* frmMain::builtRectEditor(const QString& name) const {
    // Asked at every edit of an area: a search of the window's widgets
    // costs more than the edit, and an editor once built stays.
    if (const QPointer<ucRect> known = rectEditors_.value(name))
        return known;
    ucRect* found = picForm->findChild<ucRect*>(name);
    if (found != nullptr)
        rectEditors_.insert(name, found);
    return found;
}

bool frmMain::commitEdit() {
    // Every box that takes its value on leaving it is on a panel, and each
    // panel commits its own; the focus stays where the user typed.
    for (SkinPanel* p : panels_)
        if (p != nullptr)
            p->commitPending();
    return source_ == nullptr || source_->commitBeforeCommand();
}

void frmMain::loadBuiltPanels() {
    controlsLoaded_ = true;
    for (SkinPanel* p : panels_)
        if (p != nullptr)
            p->loadFromDocument();
}

void frmMain::LoadSkinIntoControls(bool sameSkin) {
    state_.setFormLoading(true);
    txtSkinName->setText(state_.skin().SkinName());
    loadBuiltPanels();
    state_.setFormLoading(false);
    // The view shown, with the background the device gives it.
    preview_.ShowCurrentView();
    state_.SetDataChanged(false);
    if (!sameSkin)
        undo_->reset();
    outside_->skinOnDisk();
    if (source_ != nullptr)
        source_->skinOnDisk();
    if (!sameSkin && !state_.skinFileName().isEmpty())
        offerRecoverySoon(state_.skinPath());
}

void frmMain::skinSaved() {
    outside_->skinOnDisk();
    if (source_ != nullptr)
        source_->skinOnDisk();
}

void frmMain::refillControls() {
    state_.setFormLoading(true);
    if (txtSkinName->text() != state_.skin().SkinName())
        txtSkinName->setText(state_.skin().SkinName());
    loadBuiltPanels();
    state_.setFormLoading(false);
    // The view stays; its background may be another one now.
    preview_.ShowCurrentView();
}

void frmMain::showSkin() {
    state_.setSkinOpen(true);
    updateTitle();
    central_->setCurrentWidget(picForm);
    picForm->setEnabled(true);
    setSkinTools(true);
    picForm->setFocus(Qt::OtherFocusReason);
}

void frmMain::clearPreviewPicture() {
    preview_.clearPicture();
}

void frmMain::RefreshMRUMenu() {
    bool any = false;
    for (int i = 1; i <= Id::kRecentCount; ++i) {
        const QString entry = recent_.entry(i);
        abMain->setCaption(Id::recent(i), kRecentFileCaption.arg(i).arg(entry));
        abMain->setVisible(Id::recent(i), !entry.isEmpty());
        any = any || !entry.isEmpty();
    }
    abMain->setVisible(Id::kMRUSep, any);
}

void frmMain::showWorkingDirectory() {
    showStatus(kWorkingDirectory + state_.workingDirectory());
}

void frmMain::showStatus(const QString& text, const QString& more) {
    lblStatus->setText(text);
    lblStatus->setToolTip(more);
}

void frmMain::showUnreadablePictures(const QStringList& notices) {
    if (notices.isEmpty())
        return;
    const QString first = notices.size() == 1
                              ? notices.front()
                              : notices.front() + kMorePicturesUnreadable.arg(notices.size() - 1);
    showStatus(first, notices.size() == 1 ? QString() : notices.join(QLatin1Char('\n')));
}

void frmMain::updateTitle() {
    const QString name = state_.skinFileName().isEmpty() ? kUntitled : state_.skinFileName();
    setWindowTitle(name + (recovered_ ? kRecoveredMark : QString()) + kTitleSuffix);
    setWindowModified(state_.DataChanged());
}

void frmMain::setSkinTools(bool enabled) {
    for (const QString& id : {Id::kSave, Id::kSaveAs, Id::kCreateZipFile, Id::kCheckSkin,
                              Id::kCompareWithSaved, Id::kCompareWith, Id::kBorders})
        abMain->setEnabled(id, enabled);
}

void frmMain::panelChosen(int index) {
    if (index < 0 || index >= picSection->count())
        return;
    panel(index);
    picSection->setCurrentIndex(index);
    // Auto Preserve is about the edges typed on the Areas and Text panels.
    abMain->setEnabled(Id::kAutoPreserve, index == kAreasPanel || index == kTextPanel);
}

void frmMain::toggleBorders() {
    chkShowBorders->setChecked(!chkShowBorders->isChecked());
}

void frmMain::toggleAutoPreserve() {
    const bool on = !abMain->isChecked(Id::kAutoPreserve);
    abMain->setChecked(Id::kAutoPreserve, on);
    applyAutoPreserve(on);
}

void frmMain::applyAutoPreserve(bool on) {
    for (const SkinMember* m : areaMembers())
        if (ucRect* editor = builtRectEditor(m->control); editor && followsAutoPreserve(*m))
            editor->SetAutoSizeRect(on);
}

void frmMain::showProgramOptions() {
    frmOptions dialog(services_.settings, state_.options(), this, &services_.prompter);
    dialog.exec();
}

void frmMain::setZoom(int zoom) {
    zoom_ = std::clamp(zoom, 1, kMaxZoom);
    picSkin->setScale(zoom_);
    picSkin->setFixedSize(picSkin->sizeHint());
    scrPreview->widgetResized();
    abMain->setEnabled(Id::kZoomIn, zoom_ < kMaxZoom);
    abMain->setEnabled(Id::kZoomOut, zoom_ > 1);
    // A zoom that cannot be remembered still shows.
    (void)writeZoom(services_.settings, zoom_);
    fitToContents(true);
}

QRect frmMain::availableArea() const {
    if (services_.availableGeometry)
        return services_.availableGeometry();
    const QScreen* on = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    return on != nullptr ? on->availableGeometry() : QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void frmMain::fitToContents(bool giveBack) {
    picForm->layout()->activate();
    central_->updateGeometry();
    layout()->invalidate();
    layout()->activate();
    // Never smaller than the default size, nor than the controls need, as
    // far as the screen has room.
    const WindowFit fit{frameGeometry(), size(), kDefaultSize.expandedTo(minimumSizeHint()),
                        availableArea()};
    setMinimumSize(leastThatFits(fit));
    if (isMaximized() || isFullScreen())
        return;
    const QSize wanted = giveBack ? (sizeAtOne_.isValid() ? sizeAtOne_ : kDefaultSize) +
                                        (scrPreview->sizeHint() - scrPreview->minimumSize())
                                  : size();
    const WindowPlace place = fittedPlace(fit, wanted);
    resize(place.size);
    if (place.frameTopLeft != frameGeometry().topLeft())
        move(place.frameTopLeft);
    if (zoom_ == 1)
        sizeAtOne_ = size();
}

void frmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (source_ != nullptr && sourceWidthToKeep_ > 0)
        // The user's own size at the device's size is the one to come back to.
        if (zoom_ == 1)
            sizeAtOne_ = size();
}

bool frmMain::checkSkin() {
    if (!state_.skinOpen())
        return true;
    commitEdit();
    return checking_->checkNow();
}

bool frmMain::packingGoesOn() {
    // What is packed is the saved skin: its file is checked.
    const std::vector<SkinCheck::Problem> problems = checking_->checkSaved();
    const auto errors = std::count_if(problems.begin(), problems.end(), [](const auto& p) {
        return p.severity == SkinCheck::Severity::Error;
    });
    if (errors == 0)
        return true;
    return services_.prompter.yesNo(kCheckTitle, kCheckBeforePacking.arg(errors),
                                    PromptIcon::Warning) == PromptAnswer::Yes;
}

CheckDock& frmMain::checkDock() {
    return checking_->dock();
}

void frmMain::compareWithSaved() {
    compare().withSaved();
}

void frmMain::compareWithOther() {
    compare().withOther();
}

CompareCommand& frmMain::compare() {
    if (compare_ == nullptr)
        compare_ = std::make_unique<CompareCommand>(
            context_, this, [this] { commitEdit(); },
            [this](frmCompare& dialog) {
                connect(&dialog, &frmCompare::goToMember, this,
                        [this](const QString& member, int index) { goToMember(member, index); });
            });
    return *compare_;
}

void frmMain::goToMember(const QString& member, int index, int edge) {
    QWidget* control = showMember(member, index);
    if (control == nullptr)
        return;
    if (auto* editor = qobject_cast<ucRect*>(control); editor && edge >= 0 && edge <= 3)
        control = editor->box(RectEdge(edge));
    control->setFocus(Qt::OtherFocusReason);
}

QWidget* frmMain::showMember(const QString& member, int index) {
    const MemberControl where = controlOfMember(member);
    buildPanels();
    QWidget* control = picForm->findChild<QWidget*>(where.control);
    if (control == nullptr)
        return nullptr;
    // The panel, the Areas sub-panel and the colour tab that show it.
    for (int i = 0; i < picSection->count(); ++i)
        if (picSection->widget(i)->isAncestorOf(control))
            LightTab1->SetActiveTab(i);
    for (int page = 0; page < 2; ++page)
        if (auto* sub = picForm->findChild<QWidget*>(QStringLiteral("picAreas%1").arg(page));
            sub && sub->isAncestorOf(control))
            areas_->tabAreas->SetActiveTab(page);
    if (where.colorTab >= 0)
        mainText_->LightTab2->SetActiveTab(where.colorTab);
    if (auto* list = qobject_cast<QListWidget*>(control); list && index >= 0)
        list->setCurrentRow(index);
    return control;
}

SourcePane& frmMain::sourcePane() {
    // Made when first shown: most sessions never show it.
    if (source_ == nullptr) {
        SourcePaneHost host{
            [this] { refillControls(); },
            [this](const QString& member, int index, bool focus) {
                if (focus)
                    goToMember(member, index);
                else
                    showMember(member, index);
            },
            [this] { return mainText_ != nullptr ? mainText_->LightTab2->ActiveTab() : -1; }};
        source_ =
            new SourcePane(state_, *undo_, preview_, services_.prompter, std::move(host), this);
        addDockWidget(Qt::RightDockWidgetArea, source_);
        source_->hide();
        source_->skinOnDisk();
        if (const CheckDock* dock = findChild<CheckDock*>(); dock && !dock->isHidden())
            source_->showFindings(dock->problems());
        connect(source_, &SourcePane::closed, this, [this] { showSource(false); });
    }
    return *source_;
}

bool frmMain::sourceShown() const {
    return source_ != nullptr && !source_->isHidden();
}

void frmMain::toggleSource() {
    showSource(!abMain->isChecked(Id::kSource));
}

void frmMain::showSource(bool shown) {
    // Text typed and not applied is not hidden away: it is applied, or
    // dropped, or the pane stays.
    if (!shown && source_ != nullptr && !source_->isHidden() && !source_->commitBeforeCommand())
        shown = true;
    abMain->setChecked(Id::kSource, shown);
    // A choice that cannot be remembered still shows.
    (void)writeShowSource(services_.settings, shown);
    // A pane never shown is not made to be hidden.
    if (source_ == nullptr && !shown)
        return;
    SourcePane& pane = sourcePane();
    if (pane.isHidden() != shown)
        return;
    // The window grows by the pane's width, and gives it back, unless the
    // pane floats or the window fills the screen.
    const int paneWidth = shown ? pane.sizeHint().width() : pane.width();
    const int splitter = style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, this);
    const bool resizes = !pane.isFloating() && !isMaximized() && !isFullScreen();
    // Showing the pane may have made the window as wide as it has to be
    // already: it grows from the width it had.
    const int widthBefore = width();
    pane.setVisible(shown);
    fitToContents();
    if (!resizes)
        return;
    const int delta = shown ? paneWidth + splitter : -(paneWidth + splitter);
    if (shown)
        resizeDocks({&pane}, {paneWidth}, Qt::Horizontal);
    // The size a zoom comes back to has the pane in it, or not, as well.
    if (zoom_ != 1 && sizeAtOne_.isValid())
        sizeAtOne_.rwidth() += delta;
    const WindowFit fit{frameGeometry(), size(), minimumSize(), availableArea()};
    const WindowPlace place = fittedPlace(fit, QSize(widthBefore + delta, height()));
    // Where the screen has no room for all of it, the pane keeps its width
    // and the panels give up theirs, once the window has its new size (a
    // window manager gives it later).
    sourceWidthToKeep_ = shown && place.size != size() ? paneWidth : 0;
    resize(place.size);
    if (place.frameTopLeft != frameGeometry().topLeft())
        move(place.frameTopLeft);
}

void frmMain::showAbout() {
    frmAbout about(services_.help, this);
    about.exec();
}
