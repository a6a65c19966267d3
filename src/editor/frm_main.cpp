#include "editor/frm_main.h"

#include "check/skin_check.h"
#include "controls/light_tab.h"
#include "controls/preview_widget.h"
#include "controls/uc_rect.h"
#include "document/areas.h"
#include "document/document_texts.h"
#include "editor/about_dialog.h"
#include "editor/area_editing.h"
#include "editor/check_dock.h"
#include "editor/default_folder.h"
#include "editor/editor_texts.h"
#include "editor/file_drops.h"
#include "editor/main_tools.h"
#include "editor/member_controls.h"
#include "editor/nudge_keys.h"
#include "editor/outside_changes.h"
#include "editor/panels/areas_panel.h"
#include "editor/panels/bitmaps_panel.h"
#include "editor/panels/color_box.h"
#include "editor/panels/main_text_panel.h"
#include "editor/panels/text_panel.h"
#include "editor/panels/toolbars_panel.h"
#include "editor/tab_chain.h"
#include "editor/tool_ids.h"
#include "editor/undo_history.h"
#include "editor/zip_command.h"
#include "platform/help_launcher.h"
#include "platform/options_dialog.h"
#include "platform/prompter.h"
#include "platform/settings_store.h"
#include "platform/tool_band.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

namespace {

using namespace EditorTexts;
namespace Id = ToolIds;

// The window as the skin editor was first laid out; it may grow from here.
constexpr QSize kDefaultSize(613, 444);

constexpr int kMaxZoom = 4;

// How many steps Undo keeps: a setting, within reason.
int undoLimit(const SettingsStore& settings) {
    bool ok = false;
    const int stored = settings
                           .get(DocumentTexts::kProgramTitle, QStringLiteral("Options"),
                                QStringLiteral("UndoLimit"), QStringLiteral("200"))
                           .toInt(&ok);
    return ok ? std::clamp(stored, 1, 10000) : 200;
}

} // namespace

frmMain::frmMain(const EditorServices& services, QWidget* parent)
    : QMainWindow(parent), services_(services), cdlg_(services_.dialogs, this),
      preview_(state_, services_.today), context_{state_, services_, preview_, cdlg_},
      recent_(services_.settings) {
    setObjectName(QStringLiteral("frmMain"));
    undo_ = new UndoHistory(
        state_, [this] { refillControls(); }, undoLimit(services_.settings), this);
    FileCommandsHost& host = *this;
    files_ = std::make_unique<FileCommands>(state_, services_, recent_, cdlg_, host);
    buildWindow();
    connectPreview();
    connectAreaEditing();
    connectDrops();
    outside_ = new OutsideChanges(
        state_, services_.prompter, [this] { return files_->openSkin(state_.skinPath()); },
        [this] { preview_.ShowView(preview_.miCurrentView()); }, this);
    connect(&state_, &EditorState::redrawRequested, &preview_, &PreviewController::DrawPreview);
    connect(&state_, &EditorState::dataChangedChanged, this, &QWidget::setWindowModified);
}

frmMain::~frmMain() {
    // The controls, and whatever listens to their focus, go while the
    // document and the preview they point at are still there.
    if (checkDock_ != nullptr)
        checkDock_->disconnect(this);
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

    central_ = new QStackedWidget(this);
    lblNoSkin = new QLabel(kNoSkinOpen, central_);
    lblNoSkin->setObjectName(QStringLiteral("lblNoSkin"));
    lblNoSkin->setAlignment(Qt::AlignCenter);
    lblNoSkin->setWordWrap(true);
    lblNoSkin->setEnabled(false);
    central_->addWidget(lblNoSkin);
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

    picSkin = new PreviewWidget(form);
    picSkin->setObjectName(QStringLiteral("picSkin"));
    picSkin->setFixedSize(picSkin->sizeHint());
    row->addWidget(picSkin, 0, Qt::AlignTop);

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
    for (const AreaEditor& row : areaEditors()) {
        if (auto* editor = page->findChild<ucRect*>(QString::fromLatin1(row.editor))) {
            areaEditing_->watchEditor(editor, row.area);
            nudge_->watchEditor(editor);
            if (row.followsAutoPreserve)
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
    connect(&preview_, &PreviewController::dragStatus, lblStatus, &QLabel::setText);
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
    state_.options() =
        readProgramOptions(services_.settings, defaultWorkingFolder(services_.programFolder));
    state_.setAutoCopy(false);
    recent_.load();
    RefreshMRUMenu();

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
    central_->setCurrentWidget(lblNoSkin);
    picForm->setEnabled(false);
    state_.setFormLoading(false);

    // The default size, or as much more as this desktop's fonts need.
    setMinimumSize(kDefaultSize.expandedTo(minimumSizeHint()));
    resize(minimumSize());
    setZoom(services_.settings
                .get(DocumentTexts::kProgramTitle, QStringLiteral("Options"),
                     QStringLiteral("Zoom"), QStringLiteral("1"))
                .toInt());

    files_->OpenFromCommandLine(argument);

    if (const std::optional<QPoint> stored = readWindowPosition(services_.settings)) {
        move(*stored);
        positionStored_ = true;
    }
    showWorkingDirectory();
    state_.SetDataChanged(false);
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
    commitEdit();
    if (state_.DataChanged() && files_->AskToSave()) {
        event->ignore();
        return;
    }
    // Failing to remember the window's place is no reason to keep it open.
    (void)writeWindowPosition(services_.settings, pos());
    event->accept();
}

void frmMain::toolClicked(const QString& id) {
    if (id == Id::kNew)
        files_->New();
    else if (id == Id::kOpen)
        files_->Open();
    else if (id == Id::kSave)
        files_->Save();
    else if (id == Id::kSaveAs)
        files_->SaveAs();
    else if (id == Id::kCheckSkin)
        checkSkin();
    else if (id == Id::kCreateZipFile)
        CreateZipFile(state_, services_, *files_, this, [this] { return packingGoesOn(); });
    else if (id == Id::kProgramOptions)
        showProgramOptions();
    else if (id == Id::kExit)
        close();
    else if (id == Id::kBorders)
        toggleBorders();
    else if (id == Id::kAutoPreserve)
        toggleAutoPreserve();
    else if (id == Id::kContents)
        services_.help.showHelpContents(services_.helpFile);
    else if (id == Id::kVisitHueloomWebsite)
        services_.help.openWebPage(QUrl(DocumentTexts::kHomePage));
    else if (id == Id::kVisitTallowickWebsite)
        services_.help.openWebPage(QUrl(kTallowickPage));
    else if (id == Id::kAbout)
        showAbout();
    else if (id == Id::kZoomIn)
        setZoom(zoom_ + 1);
    else if (id == Id::kZoomOut)
        setZoom(zoom_ - 1);
    else if (id == Id::kZoomReset)
        setZoom(1);
    else
        for (int i = 1; i <= Id::kRecentCount; ++i)
            if (id == Id::recent(i))
                files_->OpenRecent(i);
}

ucRect* frmMain::rectEditor(const QString& name) {
    panel(kAreasPanel);
    panel(kTextPanel);
    return builtRectEditor(name);
}

ucRect* frmMain::builtRectEditor(const QString& name) const {
    return picForm->findChild<ucRect*>(name);
}

void frmMain::commitEdit() {
    QWidget* focused = QApplication::focusWidget();
    if (focused != nullptr && isAncestorOf(focused))
        picForm->setFocus(Qt::OtherFocusReason);
    for (SkinPanel* p : panels_)
        if (p != nullptr)
            p->commitPending();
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
    preview_.DrawPreview();
    state_.SetDataChanged(false);
    if (!sameSkin)
        undo_->reset();
    outside_->skinOnDisk();
}

void frmMain::skinSaved() {
    undo_->markSaved();
    outside_->skinOnDisk();
}

void frmMain::refillControls() {
    state_.setFormLoading(true);
    if (txtSkinName->text() != state_.skin().SkinName())
        txtSkinName->setText(state_.skin().SkinName());
    loadBuiltPanels();
    state_.setFormLoading(false);
    // The view stays; its background may be another one now.
    preview_.ShowView(preview_.miCurrentView());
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
    lblStatus->setText(kWorkingDirectory + state_.workingDirectory());
}

void frmMain::updateTitle() {
    const QString name = state_.skinFileName().isEmpty() ? kUntitled : state_.skinFileName();
    setWindowTitle(name + kTitleSuffix);
    setWindowModified(state_.DataChanged());
}

void frmMain::setSkinTools(bool enabled) {
    for (const QString& id :
         {Id::kSave, Id::kSaveAs, Id::kCreateZipFile, Id::kCheckSkin, Id::kBorders})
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
    // The per-view toolbar buttons always keep their size.
    for (const AreaEditor& row : areaEditors())
        if (ucRect* editor = builtRectEditor(QString::fromLatin1(row.editor));
            editor && row.followsAutoPreserve)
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
    abMain->setEnabled(Id::kZoomIn, zoom_ < kMaxZoom);
    abMain->setEnabled(Id::kZoomOut, zoom_ > 1);
    (void)services_.settings.set(DocumentTexts::kProgramTitle, QStringLiteral("Options"),
                                 QStringLiteral("Zoom"), QString::number(zoom_));
    fitToContents();
}

void frmMain::fitToContents() {
    // The window grows to hold a larger preview or the check report; it is
    // never smaller than its default size.
    picForm->layout()->activate();
    central_->updateGeometry();
    layout()->invalidate();
    layout()->activate();
    setMinimumSize(kDefaultSize.expandedTo(minimumSizeHint()));
    resize(size().expandedTo(minimumSize()));
}

bool frmMain::checkSkin() {
    if (!state_.skinOpen())
        return true;
    commitEdit();
    const bool onDisk = !state_.skinFileName().isEmpty() && !state_.DataChanged();
    const std::vector<SkinCheck::Problem> problems =
        onDisk ? SkinCheck::checkFile(state_.skinPath())
               : SkinCheck::checkDocument(state_.skin(), state_.workingDirectory());
    checkDock().showProblems(problems, onDisk ? state_.skinPath() : kCheckUnsaved);
    return !SkinCheck::hasErrors(problems);
}

bool frmMain::packingGoesOn() {
    // What is packed is the saved skin: its file is checked.
    const std::vector<SkinCheck::Problem> problems = SkinCheck::checkFile(state_.skinPath());
    checkDock().showProblems(problems, state_.skinPath());
    const auto errors = std::count_if(problems.begin(), problems.end(), [](const auto& p) {
        return p.severity == SkinCheck::Severity::Error;
    });
    if (errors == 0)
        return true;
    return services_.prompter.yesNo(kCheckTitle, kCheckBeforePacking.arg(errors),
                                    PromptIcon::Warning) == PromptAnswer::Yes;
}

CheckDock& frmMain::checkDock() {
    // Made by the first check: most sessions never show it.
    if (checkDock_ == nullptr) {
        checkDock_ = new CheckDock(this);
        addDockWidget(Qt::BottomDockWidgetArea, checkDock_);
        checkDock_->hide();
        connect(checkDock_, &CheckDock::goToMember, this, &frmMain::goToMember);
        connect(checkDock_, &QDockWidget::visibilityChanged, this, [this] { fitToContents(); });
    }
    return *checkDock_;
}

void frmMain::goToMember(const QString& member, int index) {
    const MemberControl where = controlOfMember(member);
    buildPanels();
    QWidget* control = picForm->findChild<QWidget*>(where.control);
    if (control == nullptr)
        return;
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
    control->setFocus(Qt::OtherFocusReason);
}

void frmMain::showAbout() {
    frmAbout about(services_.help, this);
    about.exec();
}
