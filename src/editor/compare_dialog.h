#pragma once

#include "check/skin_comparison.h"

#include <QDialog>
#include <vector>

class QLabel;
class QStackedWidget;
class QTabBar;
class QTreeWidget;

// The Compare dialog: what differs between two skins, A and B, as a list
// (the members, the shared backgrounds, the pictures and the author's own
// lines) and as the pictures of each view that looks different: A's, B's
// and the changes.  It shows a comparison made before and holds no skin,
// so closing it changes nothing.  Activating a row asks the window to show
// the control of its member, as the check pane does.
class frmCompare : public QDialog {
    Q_OBJECT

public:
    struct Comparison {
        // Each side as its column heads it ("Saved", "In the window", a
        // file's name) and as the summary tells it ("the saved file").
        QString titleA;
        QString titleB;
        QString describedA;
        QString describedB;
        SkinComparison::Result result;
        std::vector<SkinComparison::ViewChange> views;
        // The window's skin is A (else B): a list entry leads to its entry.
        bool windowIsA = true;
    };

    explicit frmCompare(QWidget* parent = nullptr);

    // Shows a fresh comparison, the first view that differs chosen.
    void showComparison(Comparison comparison);

    QLabel* lblCompareSummary = nullptr;
    QTreeWidget* lstDifferences = nullptr;
    QTabBar* tabCompareViews = nullptr;
    QStackedWidget* picCompareViews = nullptr;
    QLabel* lblCompareA = nullptr;
    QLabel* lblCompareB = nullptr;
    QLabel* picCompareA = nullptr;
    QLabel* picCompareB = nullptr;
    QLabel* picCompareChanges = nullptr;

signals:
    // The member as hueloom-cli dump spells it, and the entry of a list.
    void goToMember(const QString& member, int index);

private:
    QWidget* buildViews();
    void fillList();
    void showView(int tab);

    Comparison shown_;
};
