/*
 * Takes the pictures that a plain grab of the main window would miss: open drop-down lists and a
 * modal dialog. For a list, the panel is selected, the combo box is looked up by object name, and
 * the window and popup are grabbed separately and painted onto one canvas. The dialog is grabbed
 * from a timer callback that runs while the click that opened it is still in progress.
 */
#include "picture_shots.h"

#include "controls/light_tab.h"
#include "editor/frm_main.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace {

// A drop-down is a window of its own: it is painted over the window's
// picture where it stands on the screen.
QImage withDropDown(QWidget& window, QComboBox& box) {
    box.showPopup();
    QApplication::processEvents();
    QWidget* popup = box.view()->window();
    const QImage shot = window.grab().toImage();
    const QPoint at = popup->mapToGlobal(QPoint()) - window.mapToGlobal(QPoint());
    // The canvas covers both rectangles, as a list may hang outside the window. With an 800x600
    // window and a 200x120 popup at (-10, 550), it is 810x670; the window is drawn at (10, 0) and
    // the popup at (0, 550).
    const QRect all = QRect(QPoint(), shot.size()).united(QRect(at, popup->size()));
    QImage canvas(all.size(), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter p(&canvas);
    p.drawImage(-all.topLeft(), shot);
    p.drawPixmap(at - all.topLeft(), popup->grab());
    p.end();
    box.hidePopup();
    return canvas;
}

void shootDropDown(frmMain& window, int tab, const char* box, const QString& file) {
    window.findChild<LightTab*>(QStringLiteral("LightTab1"))->SetActiveTab(tab);
    QApplication::processEvents();
    if (auto* b = window.findChild<QComboBox*>(QString::fromLatin1(box)))
        withDropDown(window, *b).save(file);
}

} // namespace

void shootPictureControls(frmMain& window, const QString& outFolder) {
    const QString out = outFolder + QLatin1Char('/');
    shootDropDown(window, 0, "cboTasksBackground", out + QStringLiteral("bitmaps-dropdown.png"));
    shootDropDown(window, 1, "cboImagesPOOM", out + QStringLiteral("toolbars-dropdown.png"));

    window.findChild<LightTab*>(QStringLiteral("LightTab1"))->SetActiveTab(0);
    const auto* list = window.findChild<QListWidget*>(QStringLiteral("lstBackgrounds"));
    const QString first = list != nullptr && list->count() > 0 ? list->item(0)->text() : QString();
    // Queued before the click, because a modal dialog holds click() until it closes. The callback
    // then runs in the dialog's event loop, and reject() lets the click return. The locals
    // captured by reference are still alive at that point.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        if (auto* name = dialog->findChild<QComboBox*>(QStringLiteral("cboBackground")))
            name->setEditText(first);
        QApplication::processEvents();
        dialog->grab().save(out + QStringLiteral("add-background.png"));
        dialog->reject();
    });
    if (auto* add = window.findChild<QPushButton*>(QStringLiteral("cmdBackAdd")))
        add->click();
}
