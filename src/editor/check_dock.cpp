/*
 * Lists the findings of a skin check as rows of a two-column tree under a summary line.
 * showProblems compares new findings with the rows on screen and rebuilds the rows only when
 * something differs; the summary, the kept copy and the problemsShown signal are renewed on every
 * call. Each row carries its member, index and edge as item data, which the comparison reads back
 * and which activating the row sends out through goToMember.
 */
#include "editor/check_dock.h"

#include "editor/editor_texts.h"

#include <algorithm>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// All three roles are written to and read from column 0; the same role on column 1 holds nothing.
constexpr int kMemberRole = Qt::UserRole;
constexpr int kIndexRole = Qt::UserRole + 1;
constexpr int kEdgeRole = Qt::UserRole + 2;

} // namespace

CheckDock::CheckDock(QWidget* parent) : QDockWidget(EditorTexts::kCheckTitle, parent) {
    setObjectName(QStringLiteral("dockCheck"));
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(4, 4, 4, 4);
    lblSummary_ = new QLabel(body);
    lblSummary_->setObjectName(QStringLiteral("lblCheckSummary"));
    lblSummary_->setWordWrap(true);
    lstProblems = new QTreeWidget(body);
    lstProblems->setObjectName(QStringLiteral("lstProblems"));
    lstProblems->setAccessibleName(EditorTexts::kCheckTitle);
    lstProblems->setRootIsDecorated(false);
    lstProblems->setHeaderLabels({EditorTexts::kCheckLine, EditorTexts::kCheckProblem});
    lstProblems->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    lstProblems->setWordWrap(true);
    layout->addWidget(lblSummary_);
    layout->addWidget(lstProblems, 1);
    setWidget(body);
    connect(lstProblems, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        const QString member = item->data(0, kMemberRole).toString();
        // A problem tied to no member still has its row, but activating it asks for nothing.
        if (!member.isEmpty())
            emit goToMember(member, item->data(0, kIndexRole).toInt(),
                            item->data(0, kEdgeRole).toInt());
    });
}

namespace {

// The texts a problem's row shows.
QString lineText(const SkinCheck::Problem& p) {
    // A line of 0 or less means the problem has no line, and the cell stays empty.
    return p.line > 0 ? QString::number(p.line) : QString();
}

QString rowText(const SkinCheck::Problem& p) {
    return EditorTexts::kCheckRow.arg(SkinCheck::severityName(p.severity), p.code, p.message);
}

// The rows show these problems already.
bool showsAlready(const QTreeWidget& list, const std::vector<SkinCheck::Problem>& problems) {
    // Equal counts also keep the index into problems within range in the loop below.
    if (list.topLevelItemCount() != int(problems.size()))
        return false;
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list.topLevelItem(i);
        const SkinCheck::Problem& p = problems[std::size_t(i)];
        // Severity, code and message are compared through rowText, which takes in all three.
        if (item->text(0) != lineText(p) || item->text(1) != rowText(p) ||
            item->data(0, kMemberRole).toString() != p.member ||
            item->data(0, kIndexRole).toInt() != p.index ||
            item->data(0, kEdgeRole).toInt() != p.edge)
            return false;
    }
    return true;
}

} // namespace

void CheckDock::showProblems(const std::vector<SkinCheck::Problem>& problems,
                             const QString& source) {
    // Checked again after an edit, the findings are mostly the same: the
    // rows, and the one selected, stay.
    if (!showsAlready(*lstProblems, problems)) {
        lstProblems->clear();
        const QIcon errorIcon = style()->standardIcon(QStyle::SP_MessageBoxCritical);
        const QIcon warningIcon = style()->standardIcon(QStyle::SP_MessageBoxWarning);
        for (const SkinCheck::Problem& p : problems) {
            // Giving the tree as parent appends the row and hands it over to the tree, so row i is
            // problem i, as showsAlready expects.
            auto* item = new QTreeWidgetItem(lstProblems);
            item->setText(0, lineText(p));
            item->setText(1, rowText(p));
            item->setIcon(0, p.severity == SkinCheck::Severity::Error ? errorIcon : warningIcon);
            item->setToolTip(1, p.message);
            item->setData(0, kMemberRole, p.member);
            item->setData(0, kIndexRole, p.index);
            item->setData(0, kEdgeRole, p.edge);
        }
    }
    const auto errors = std::count_if(problems.begin(), problems.end(), [](const auto& p) {
        return p.severity == SkinCheck::Severity::Error;
    });
    // Whatever is not an error counts as a warning, the same split as the icons: 5 problems with 2
    // errors give 3 warnings.
    const auto warnings = qsizetype(problems.size()) - errors;
    lblSummary_->setText(problems.empty()
                             ? EditorTexts::kCheckClean.arg(source)
                             : EditorTexts::kCheckSummary.arg(source).arg(errors).arg(warnings));
    // Stored before the signal, so that a slot calling problems() already gets the new findings.
    problems_ = problems;
    emit problemsShown(problems_);
}

int CheckDock::problemCount() const {
    return lstProblems->topLevelItemCount();
}
