#pragma once

#include <QPointer>
#include <QWidget>

class LightTab;
class QLineEdit;
class QScrollBar;

// Edits a tab strip's three properties: the scroll bar picks a tab whose
// caption the caption box shows.  Nothing reaches the strip until Apply,
// which writes ActiveTab, then NumberOfTabs, then the picked caption, in
// that order (so an active tab beyond the old count survives a count raised
// at the same time).
class PropertyPage1 : public QWidget {
    Q_OBJECT

public:
    explicit PropertyPage1(QWidget* parent = nullptr);

    // The control being edited; its values are read into the page.
    void SetSelectedControl(LightTab* tab);
    // Reads the values of the control again, dropping edits not applied.
    void SelectionChanged();
    void Apply();

    // An edit waits to be applied.
    bool Changed() const { return changed_; }

    QScrollBar* HScroll1 = nullptr;
    QLineEdit* txtIndex = nullptr;
    QLineEdit* txtCaption = nullptr;
    QLineEdit* txtNumberOfTabs = nullptr;
    QLineEdit* txtActiveTab = nullptr;

signals:
    void ChangedStateChanged(bool changed);

private:
    void indexPicked(int index);
    void setChanged(bool changed);

    QPointer<LightTab> tab_;
    bool changed_ = false;
    bool loading_ = false;
};
