#pragma once

#include <QHash>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QAction;
class QMenuBar;
class QToolBar;

// The editor's named tools: one QAction per tool, its objectName the tool id
// ("miNew"), placed in menus and on a toolbar.  A click on any of them comes
// out as one toolClicked(id).  A tool shows a checked state when asked to, but
// a click does not flip it: the owner's command sets it, so the state shown
// is always the state the owner holds.
class ToolBand : public QObject {
    Q_OBJECT

public:
    explicit ToolBand(QObject* parent = nullptr);

    // A new tool; nullptr when the id is empty or already taken.
    QAction* addTool(const QString& id, const QString& caption, const QString& description = {},
                     bool showsCheckedState = false);
    // A separator that can be shown and hidden by its id.
    QAction* addSeparator(const QString& id);

    // A menu on the menu bar holding the given tools in order; "-" in the list
    // puts a separator of its own there.  The menu's id names its menu action.
    // Ids that name no tool are left out; placement returns false then.
    bool placeMenu(QMenuBar* bar, const QString& menuId, const QString& caption,
                   const QStringList& toolIds);
    bool placeToolBar(QToolBar* bar, const QStringList& toolIds);

    QAction* tool(const QString& id) const { return tools_.value(id); }
    QMenu* menu(const QString& menuId) const { return menus_.value(menuId); }
    QStringList ids() const { return order_; }

    // Tool states by id; an unknown id is ignored (setters) or reads as
    // empty / false.
    QString caption(const QString& id) const;
    void setCaption(const QString& id, const QString& caption);
    QString description(const QString& id) const;
    void setDescription(const QString& id, const QString& description);
    bool isEnabled(const QString& id) const;
    void setEnabled(const QString& id, bool enabled);
    bool isVisible(const QString& id) const;
    void setVisible(const QString& id, bool visible);
    bool isChecked(const QString& id) const;
    void setChecked(const QString& id, bool checked);

signals:
    void toolClicked(const QString& id);

private:
    bool placeInto(QWidget* widget, const QStringList& toolIds);

    QHash<QString, QAction*> tools_;
    QHash<QString, QPointer<QMenu>> menus_;
    QStringList order_;
};
