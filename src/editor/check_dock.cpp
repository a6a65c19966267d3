#include "editor/check_dock.h"

#include "editor/editor_texts.h"

#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kMemberRole = Qt::UserRole;
constexpr int kIndexRole = Qt::UserRole + 1;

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
        if (!member.isEmpty())
            emit goToMember(member, item->data(0, kIndexRole).toInt());
    });
}

void CheckDock::showProblems(const std::vector<SkinCheck::Problem>& problems,
                             const QString& source) {
    lstProblems->clear();
    int errors = 0;
    for (const SkinCheck::Problem& p : problems) {
        const bool error = p.severity == SkinCheck::Severity::Error;
        errors += error ? 1 : 0;
        auto* item = new QTreeWidgetItem(lstProblems);
        item->setText(0, p.line > 0 ? QString::number(p.line) : QString());
        item->setText(
            1, EditorTexts::kCheckRow.arg(SkinCheck::severityName(p.severity), p.code, p.message));
        item->setIcon(0, style()->standardIcon(error ? QStyle::SP_MessageBoxCritical
                                                     : QStyle::SP_MessageBoxWarning));
        item->setToolTip(1, p.message);
        item->setData(0, kMemberRole, p.member);
        item->setData(0, kIndexRole, p.index);
    }
    const int warnings = int(problems.size()) - errors;
    lblSummary_->setText(problems.empty()
                             ? EditorTexts::kCheckClean.arg(source)
                             : EditorTexts::kCheckSummary.arg(source).arg(errors).arg(warnings));
    show();
    raise();
    problems_ = problems;
    emit problemsShown(problems_);
}

int CheckDock::problemCount() const {
    return lstProblems->topLevelItemCount();
}
