/*
 * Plays a script of steps against the window: the text is split at ";", and each pass through the
 * event loop takes one step off the front of the list, types or clicks it, and queues the rest.
 */
#include "editor/test_steps.h"

#include "editor/frm_main.h"

#include <cstdio>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace {

void type(frmMain& window, const QString& name, const QString& text) {
    auto* box = window.findChild<QLineEdit*>(name);
    if (box == nullptr)
        return;
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(box, &release);
    }
}

void runFrom(frmMain& window, QStringList steps) {
    if (steps.isEmpty())
        return;
    const QString step = steps.takeFirst().trimmed();
    std::fprintf(stderr, "[step] %s\n", qPrintable(step));
    std::fflush(stderr);
    // Only the first "=" splits, so "a=b=c" types "b=c" into box "a"; a step that starts with "="
    // goes to the window whole.
    if (const qsizetype equals = step.indexOf(QLatin1Char('=')); equals > 0)
        type(window, step.left(equals), step.mid(equals + 1));
    else
        window.toolClicked(step);
    // With the window as context, Qt drops the call if the window is destroyed first.
    QTimer::singleShot(0, &window, [&window, steps] { runFrom(window, steps); });
}

} // namespace

void runTestSteps(frmMain& window, const QString& steps) {
    const QStringList list = steps.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    QTimer::singleShot(0, &window, [&window, list] { runFrom(window, list); });
}
