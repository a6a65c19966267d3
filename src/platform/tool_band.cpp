/*
 * Keeps a registry of actions by id and places the same action objects in menus and toolbars, so
 * one state change shows everywhere. Tools and named separators are added first, then placed by
 * lists of ids, since placement looks each id up in the registry. A click on a tool comes back as
 * a signal carrying its id, and the checked state is changed only through the setter.
 */
#include "platform/tool_band.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace {
const QString kSeparatorMark = QStringLiteral("-");
}

ToolBand::ToolBand(QObject* parent) : QObject(parent) {}

QAction* ToolBand::addTool(const QString& id, const QString& caption, const QString& description,
                           bool showsCheckedState) {
    // The separator mark is refused as an id, because a placement list could never refer to a tool
    // of that name.
    if (id.isEmpty() || id == kSeparatorMark || tools_.contains(id))
        return nullptr;
    // The band owns the action; menus and toolbars only refer to it.
    auto* a = new QAction(caption, this);
    a->setObjectName(id);
    a->setToolTip(description);
    a->setStatusTip(description);
    a->setCheckable(showsCheckedState);
    connect(a, &QAction::triggered, this, [this, a](bool checked) {
        // Qt flips a checkable action before it reports the click; put the
        // state back, the command decides it.
        if (a->isCheckable()) {
            // Unchecked tool clicked: Qt has set it and passes true, so false is put back. The
            // blocker keeps this from sending toggled.
            const QSignalBlocker block(a);
            a->setChecked(!checked);
        }
        emit toolClicked(a->objectName());
    });
    tools_.insert(id, a);
    // The hash has no order of its own, so the order of adding is kept here for ids().
    order_.append(id);
    return a;
}

QAction* ToolBand::addSeparator(const QString& id) {
    if (id.isEmpty() || id == kSeparatorMark || tools_.contains(id))
        return nullptr;
    auto* a = new QAction(this);
    a->setObjectName(id);
    a->setSeparator(true);
    tools_.insert(id, a);
    order_.append(id);
    return a;
}

bool ToolBand::placeInto(QWidget* widget, const QStringList& toolIds) {
    bool allFound = true;
    for (const QString& id : toolIds) {
        if (id == kSeparatorMark) {
            // Each mark gets a fresh separator owned by the widget; it is not registered and
            // cannot be reached by id.
            auto* sep = new QAction(widget);
            sep->setSeparator(true);
            widget->addAction(sep);
        } else if (QAction* a = tools_.value(id)) {
            widget->addAction(a);
        } else {
            // The remaining ids are still placed.
            allFound = false;
        }
    }
    return allFound;
}

bool ToolBand::placeMenu(QMenuBar* bar, const QString& menuId, const QString& caption,
                         const QStringList& toolIds) {
    QMenu* m = bar->addMenu(caption);
    m->setObjectName(menuId);
    m->menuAction()->setObjectName(menuId);
    // The menu bar owns the menu; the guarded pointer stored here turns null when the menu is
    // deleted.
    menus_.insert(menuId, m);
    return placeInto(m, toolIds);
}

bool ToolBand::placeToolBar(QToolBar* bar, const QStringList& toolIds) {
    return placeInto(bar, toolIds);
}

QString ToolBand::caption(const QString& id) const {
    const QAction* a = tool(id);
    return a ? a->text() : QString();
}

void ToolBand::setCaption(const QString& id, const QString& caption) {
    if (QAction* a = tool(id))
        a->setText(caption);
}

QString ToolBand::description(const QString& id) const {
    const QAction* a = tool(id);
    // Read from the status tip, because an action with no tool tip reports one made from its
    // caption.
    return a ? a->statusTip() : QString();
}

void ToolBand::setDescription(const QString& id, const QString& description) {
    if (QAction* a = tool(id)) {
        a->setToolTip(description);
        a->setStatusTip(description);
    }
}

bool ToolBand::isEnabled(const QString& id) const {
    const QAction* a = tool(id);
    return a && a->isEnabled();
}

void ToolBand::setEnabled(const QString& id, bool enabled) {
    if (QAction* a = tool(id))
        a->setEnabled(enabled);
}

bool ToolBand::isVisible(const QString& id) const {
    const QAction* a = tool(id);
    return a && a->isVisible();
}

void ToolBand::setVisible(const QString& id, bool visible) {
    if (QAction* a = tool(id))
        a->setVisible(visible);
}

bool ToolBand::isChecked(const QString& id) const {
    const QAction* a = tool(id);
    return a && a->isChecked();
}

void ToolBand::setChecked(const QString& id, bool checked) {
    if (QAction* a = tool(id)) {
        // Checking a plain tool makes it checkable for good, while unchecking one leaves it plain.
        a->setCheckable(a->isCheckable() || checked);
        a->setChecked(checked);
    }
}
