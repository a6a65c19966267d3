#pragma once

#include <QObject>

class LightTab;
class QWidget;

// Ctrl+Tab and Ctrl+PgDn go to the next tab, Ctrl+Shift+Tab and Ctrl+PgUp to
// the one before, round from the last to the first: of the tab strip the
// focus is in (a panel's own tabs inside a panel), else of the panels'.
class TabKeys : public QObject {
    Q_OBJECT

public:
    TabKeys(QWidget& window, LightTab& panels);

    // Steps the tabs the focus is in by `by` (1 or -1).
    void step(int by);

private:
    LightTab& panels_;
};
