#pragma once

#include "check/check_problem.h"

#include <QDockWidget>
#include <vector>

class QLabel;
class QTreeWidget;

// The Skin Check report beside the window: one row a problem, errors and
// warnings marked, with its line where there is one.  Activating a row asks
// the window to show the control of the value concerned.
class CheckDock : public QDockWidget {
    Q_OBJECT

public:
    explicit CheckDock(QWidget* parent = nullptr);

    // Shows a fresh report; `source` says what was checked.
    void showProblems(const std::vector<SkinCheck::Problem>& problems, const QString& source);
    int problemCount() const;
    const std::vector<SkinCheck::Problem>& problems() const { return problems_; }

    QTreeWidget* lstProblems = nullptr;

signals:
    // The member as hueloom-cli dump spells it, and the entry of a list.
    void goToMember(const QString& member, int index);
    // A report was shown.
    void problemsShown(const std::vector<SkinCheck::Problem>& problems);

private:
    QLabel* lblSummary_ = nullptr;
    std::vector<SkinCheck::Problem> problems_;
};
