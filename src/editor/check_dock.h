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

    // Fills the report afresh; `source` says what was checked.
    void showProblems(const std::vector<SkinCheck::Problem>& problems, const QString& source);
    int problemCount() const;
    const std::vector<SkinCheck::Problem>& problems() const { return problems_; }

    QTreeWidget* lstProblems = nullptr;

signals:
    // The member as hueloom-cli dump spells it, the entry of a list, and the
    // edge of an area at fault (-1 for none).
    void goToMember(const QString& member, int index, int edge);
    // A report was shown.
    void problemsShown(const std::vector<SkinCheck::Problem>& problems);

private:
    QLabel* lblSummary_ = nullptr;
    std::vector<SkinCheck::Problem> problems_;
};
