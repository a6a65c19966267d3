/*
 * Shows a finished comparison of two skins as a list of differences beside pictures of the views
 * that differ. showComparison stores the comparison first, since fillList and showView both read
 * it from shown_, then fills the list, rebuilds the tabs and chooses the first view. Later tab
 * changes call showView directly. Activating a row sends out the member and entry index stored on
 * it, and closing only hides the dialog, so it can be filled again.
 */
#include "editor/compare_dialog.h"

#include "check/check_texts.h"
#include "check/comparison_report.h"
#include "document/skin_members.h"
#include "editor/editor_texts.h"
#include "preview/preview_texts.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace EditorTexts;

namespace {

// Both roles sit on column 0. An empty member marks a row that leads nowhere, and index -1 a row
// that is not about one entry of a list.
constexpr int kMemberRole = Qt::UserRole;
constexpr int kIndexRole = Qt::UserRole + 1;

QLabel* pictureLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for the device's picture before any is shown.
    label->setMinimumSize(240, 320);
    return label;
}

// An entry of the list as a side shows it: "sky.bmp (entry 3)"; nothing on
// the side without it.
QString entryText(const QString& name, int index) {
    // Entries are counted from 0 but shown from 1, so index 2 reads as entry 3. A negative index
    // marks the side that lacks the entry.
    return index < 0 ? QString() : kCompareEntry.arg(name).arg(index + 1);
}

} // namespace

frmCompare::frmCompare(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmCompare"));
    setWindowTitle(kCompareTitle);
    setAccessibleName(kCompareTitle);

    lblCompareSummary = new QLabel(this);
    lblCompareSummary->setObjectName(QStringLiteral("lblCompareSummary"));
    lblCompareSummary->setWordWrap(true);

    lstDifferences = new QTreeWidget(this);
    lstDifferences->setObjectName(QStringLiteral("lstDifferences"));
    lstDifferences->setAccessibleName(kCompareListName);
    lstDifferences->setRootIsDecorated(false);
    // A row for changed lines can hold several lines of text, so rows differ in height.
    lstDifferences->setUniformRowHeights(false);
    // The names as wide as they are; the two sides share the rest, a long
    // line cut short with all of it in its tooltip.
    lstDifferences->header()->setSectionResizeMode(QHeaderView::Stretch);
    // Must follow the call above, which sets the mode of all columns and would undo this one.
    lstDifferences->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    lstDifferences->setTextElideMode(Qt::ElideRight);
    lstDifferences->setMinimumWidth(440);
    connect(lstDifferences, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        const QString member = item->data(0, kMemberRole).toString();
        if (!member.isEmpty())
            emit goToMember(member, item->data(0, kIndexRole).toInt());
    });

    auto* split = new QSplitter(Qt::Horizontal, this);
    split->setChildrenCollapsible(false);
    split->addWidget(lstDifferences);
    split->addWidget(buildViews());
    // Width gained by enlarging the dialog goes to the list rather than to the pictures.
    split->setStretchFactor(0, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("cmdClose"));
    // The Close button has the reject role, so its click arrives as rejected, not accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblCompareSummary);
    layout->addWidget(split, 1);
    layout->addWidget(buttons);
}

// Builds the tab bar over a stack of two pages: page 0 is the notice that no view differs, page 1
// the headed pictures of A, B and the changes. showView picks the pages by these numbers, so the
// order in which they are added matters.
QWidget* frmCompare::buildViews() {
    auto* views = new QWidget(this);
    tabCompareViews = new QTabBar(views);
    tabCompareViews->setObjectName(QStringLiteral("tabCompareViews"));
    tabCompareViews->setAccessibleName(kCompareViewsName);
    tabCompareViews->setExpanding(false);
    connect(tabCompareViews, &QTabBar::currentChanged, this, &frmCompare::showView);

    picCompareViews = new QStackedWidget(views);
    picCompareViews->setObjectName(QStringLiteral("picCompareViews"));
    auto* none = new QLabel(CheckTexts::kNoViewDiffers, picCompareViews);
    none->setObjectName(QStringLiteral("lblCompareNoView"));
    none->setAlignment(Qt::AlignCenter);
    picCompareViews->addWidget(none);

    auto* pictures = new QWidget(picCompareViews);
    auto* grid = new QGridLayout(pictures);
    grid->setContentsMargins(0, 0, 0, 0);
    lblCompareA = new QLabel(pictures);
    lblCompareA->setObjectName(QStringLiteral("lblCompareA"));
    lblCompareB = new QLabel(pictures);
    lblCompareB->setObjectName(QStringLiteral("lblCompareB"));
    auto* changes = new QLabel(CheckTexts::kSheetChanges, pictures);
    picCompareA = pictureLabel("picCompareA", pictures);
    picCompareB = pictureLabel("picCompareB", pictures);
    picCompareChanges = pictureLabel("picCompareChanges", pictures);
    picCompareChanges->setToolTip(CheckTexts::kSheetLegend);
    QLabel* heads[] = {lblCompareA, lblCompareB, changes};
    QLabel* shown[] = {picCompareA, picCompareB, picCompareChanges};
    for (int c = 0; c < 3; ++c) {
        // A long file name is cut, not the pictures moved apart.
        heads[c]->setMaximumWidth(240);
        grid->addWidget(heads[c], 0, c);
        grid->addWidget(shown[c], 1, c);
    }
    // The empty third row takes the spare height, which keeps the headings close above their
    // pictures.
    grid->setRowStretch(2, 1);
    picCompareViews->addWidget(pictures);

    auto* layout = new QVBoxLayout(views);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabCompareViews);
    layout->addWidget(picCompareViews, 1);
    return views;
}

void frmCompare::showComparison(Comparison comparison) {
    shown_ = std::move(comparison);
    const SkinComparison::Result& r = shown_.result;
    // One for each row fillList makes: 2 members, 1 background, no pictures and 3 groups of lines
    // give 6.
    const int count =
        int(r.members.size() + r.backgrounds.size() + r.pictures.size() + r.lines.size());
    QString summary = r.same()
                          ? kCompareSame.arg(shown_.describedA, shown_.describedB)
                          : kCompareSummary.arg(shown_.describedA, shown_.describedB).arg(count);
    // The descriptions are worded for the middle of a sentence, such as "the saved file", so one
    // that opens the summary needs its capital.
    summary[0] = summary[0].toUpper();
    lblCompareSummary->setText(summary);
    lblCompareA->setText(CheckTexts::kSheetA.arg(shown_.titleA));
    lblCompareB->setText(CheckTexts::kSheetB.arg(shown_.titleB));
    fillList();

    {
        // Removing and adding tabs moves the current tab, and each move would call showView while
        // the tabs and views do not match. The signal is held back here and showView is called
        // once below.
        const QSignalBlocker quiet(tabCompareViews);
        while (tabCompareViews->count() > 0)
            tabCompareViews->removeTab(0);
        // Tab i stands for views[i]; showView uses the tab's number as the index without any other
        // mapping.
        for (const SkinComparison::ViewChange& v : shown_.views)
            tabCompareViews->addTab(PreviewTexts::kViewCaptions[std::size_t(viewIndex(v.view))]);
    }
    // A tab bar not on screen yet keeps its old size for the layout.
    tabCompareViews->updateGeometry();
    tabCompareViews->setVisible(!shown_.views.empty());
    // With no views, -1 is out of range for showView and brings up the notice page.
    showView(shown_.views.empty() ? -1 : 0);
    // Room for the tabs and the pictures, however it was left last time.
    layout()->activate();
    // Only ever grows the dialog: at 900 by 500 with a hint of 800 by 600 it becomes 900 by 600,
    // so a larger size chosen by the user is kept.
    resize(size().expandedTo(sizeHint()));
    show();
    raise();
    activateWindow();
}

void frmCompare::fillList() {
    lstDifferences->clear();
    lstDifferences->setHeaderLabels({kCompareWhat, CheckTexts::kSheetA.arg(shown_.titleA),
                                     CheckTexts::kSheetB.arg(shown_.titleB)});
    // Appends one row and returns it, so that a caller can add a tooltip to the first column.
    const auto row = [this](const QString& what, const QString& a, const QString& b,
                            const QString& member, int index) {
        auto* item = new QTreeWidgetItem(lstDifferences, {what, a, b});
        item->setToolTip(1, a);
        item->setToolTip(2, b);
        item->setData(0, kMemberRole, member);
        item->setData(0, kIndexRole, index);
        return item;
    };
    const SkinComparison::Result& r = shown_.result;
    for (const SkinDiff::MemberChange& c : r.members)
        row(c.member->label, c.a, c.b, c.member->name, -1)->setToolTip(0, c.member->name);
    // The label and name of this member serve all background rows, so the member table must hold
    // "Backgrounds".
    const SkinMember* list = findSkinMember(u"Backgrounds");
    // The stored index is the one on the window's side, since that is the skin goToMember leads
    // into. For an entry at 0 in A and 2 in B, with the window as B, it is 2; an entry the
    // window's skin lacks gives a negative index.
    for (const SkinDiff::ListChange& c : r.backgrounds)
        row(list->label, entryText(c.name, c.a), entryText(c.name, c.b), list->name,
            shown_.windowIsA ? c.a : c.b)
            ->setToolTip(0, SkinComparison::backgroundLine(c));
    for (const SkinComparison::PictureChange& c : r.pictures) {
        const QString a = SkinComparison::contentText(c.a);
        QString b = SkinComparison::contentText(c.b);
        // Two pictures can differ and still be described alike; without the added words the row
        // would show the same text on both sides.
        if (a == b)
            b = kCompareOtherPixels.arg(b);
        row(kComparePicture.arg(c.name), a, b, c.member, c.index);
    }
    // Lines belong to no member, so these rows get an empty name and activating them does nothing.
    // Removed lines stand under A, added ones under B.
    for (const SkinDiff::LineHunk& h : r.lines)
        row(kCompareLines.arg(SkinComparison::hunkHead(h)), h.removed.join(QLatin1Char('\n')),
            h.added.join(QLatin1Char('\n')), QString(), -1);
}

// Called by the tab bar and by showComparison. Any number without a view, including the -1 of an
// empty tab bar, leads to the notice page.
void frmCompare::showView(int tab) {
    if (tab < 0 || tab >= int(shown_.views.size())) {
        picCompareViews->setCurrentIndex(0);
        return;
    }
    const SkinComparison::ViewChange& v = shown_.views[std::size_t(tab)];
    picCompareA->setPixmap(QPixmap::fromImage(v.a));
    picCompareB->setPixmap(QPixmap::fromImage(v.b));
    picCompareChanges->setPixmap(QPixmap::fromImage(v.difference.marked));
    picCompareViews->setCurrentIndex(1);
}
