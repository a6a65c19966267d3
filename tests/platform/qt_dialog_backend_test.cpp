/*
 * Drives the Qt file and colour dialogs through the backend, checking both what each dialog was
 * given and what comes back to the caller. A run call does not return until its modal dialog
 * closes, so a test first arms whenShown, whose timer then fires inside the dialog's own event
 * loop and plays the user. The user lambda copies the dialog's state into locals of the test,
 * which are compared once the run call has returned.
 */
#include "platform/qt_dialog_backend.h"

#include "support/test_support.h"

#include <functional>
#include <gtest/gtest.h>
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QTimer>

namespace {

// Runs `user` on the first modal dialog of type D that comes up, as the user
// would act on it.
template <class D> void whenShown(std::function<void(D*)> user) {
    // Must be armed before the call that opens the dialog, since that call blocks. The timer keeps
    // its own copy of `user` because whenShown has returned long before the dialog appears.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, user] {
        if (auto* d = qobject_cast<D*>(QApplication::activeModalWidget()); d && d->isVisible()) {
            // Stopped before `user` runs, so a further timeout cannot act on the dialog twice.
            // deleteLater is used because this code runs inside the timer's own signal.
            timer->stop();
            timer->deleteLater();
            user(d);
        }
    });
    timer->start();
}

class QtFileDialogTest : public ::testing::Test {
protected:
    // The file has to exist on disk, because the Open request sets mustExist.
    void SetUp() override { testsupport::writeBytes(folder.file("Blue.gwy"), "[Name]\n"); }

    FileDialogRequest request(FileDialogRequest::Mode mode) {
        FileDialogRequest r;
        r.mode = mode;
        r.title = "Open Skin";
        r.nameFilters = {"Glanceway Skin (*.gwy *.GWY)", "All Files (*.*)"};
        r.defaultExt = "gwy";
        r.initDir = folder.path();
        r.mustExist = mode == FileDialogRequest::Mode::Open;
        r.confirmOverwrite = mode == FileDialogRequest::Mode::Save;
        return r;
    }

    testsupport::TempFolder folder;
    QtDialogBackend backend;
};

TEST_F(QtFileDialogTest, OpenShowsTheRequestAndGivesTheFileChosen) {
    QString title, dir, filter;
    QFileDialog::FileMode mode{};
    QFileDialog::AcceptMode accept{};
    QStringList filters;
    whenShown<QFileDialog>([&](QFileDialog* d) {
        title = d->windowTitle();
        dir = d->directory().absolutePath();
        filters = d->nameFilters();
        filter = d->selectedNameFilter();
        mode = d->fileMode();
        accept = d->acceptMode();
        d->selectFile(folder.file("Blue.gwy"));
        // accept is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(d, "accept");
    });
    const auto chosen = backend.runFileDialog(request(FileDialogRequest::Mode::Open));
    ASSERT_TRUE(chosen);
    EXPECT_EQ(*chosen, folder.file("Blue.gwy"));
    EXPECT_EQ(title, "Open Skin");
    // absolutePath has no trailing slash while the folder's path ends in one.
    EXPECT_EQ(dir + "/", folder.path());
    EXPECT_EQ(filters, (QStringList{"Glanceway Skin (*.gwy *.GWY)", "All Files (*.*)"}));
    EXPECT_EQ(filter, "Glanceway Skin (*.gwy *.GWY)");
    EXPECT_EQ(mode, QFileDialog::ExistingFile);
    EXPECT_EQ(accept, QFileDialog::AcceptOpen);
}

TEST_F(QtFileDialogTest, SaveAddsTheDefaultExtensionAndAsksBeforeReplacing) {
    bool confirms = false;
    whenShown<QFileDialog>([&](QFileDialog* d) {
        confirms = !d->testOption(QFileDialog::DontConfirmOverwrite);
        EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
        // The name has no suffix, so defaultExt turns Red into Red.gwy. No such file exists, so
        // only the option is checked and no question comes up.
        d->selectFile(folder.file("Red"));
        QMetaObject::invokeMethod(d, "accept");
    });
    const auto chosen = backend.runFileDialog(request(FileDialogRequest::Mode::Save));
    ASSERT_TRUE(chosen);
    EXPECT_EQ(*chosen, folder.file("Red.gwy"));
    EXPECT_TRUE(confirms);
}

TEST_F(QtFileDialogTest, CancelGivesNothing) {
    whenShown<QFileDialog>([](QFileDialog* d) { d->reject(); });
    EXPECT_FALSE(backend.runFileDialog(request(FileDialogRequest::Mode::Open)));
}

TEST(QtColorDialog, StartsAtTheColourWithTheCallersCustomColoursAndReadsThemBack) {
    QtDialogBackend backend;
    ColorDialogRequest r;
    // Red is the low byte: 0x00ff8040 is red 0x40, green 0x80, blue 0xff.
    r.initial = 0x00ff8040;
    // Slot i holds the grey with all channels equal to i, so a colour tells which slot it came
    // from.
    for (std::size_t i = 0; i < r.customColors.size(); ++i)
        r.customColors[i] = ColorRef(0x010101 * i);
    QColor shown, slot5;
    whenShown<QColorDialog>([&](QColorDialog* d) {
        shown = d->currentColor();
        // Custom colours are static in QColorDialog, shared by its dialogs, so they are read and
        // set without `d`.
        slot5 = QColorDialog::customColor(5);
        QColorDialog::setCustomColor(2, QColor(9, 8, 7)); // the user keeps a colour
        d->setCurrentColor(QColor(1, 2, 3));
        d->accept();
    });
    const ColorDialogResult result = backend.runColorDialog(r);
    EXPECT_EQ(shown, QColor(0x40, 0x80, 0xff));
    EXPECT_EQ(slot5, QColor(5, 5, 5));
    ASSERT_TRUE(result.color);
    EXPECT_EQ(*result.color, refFromColor(QColor(1, 2, 3)));
    EXPECT_EQ(result.customColors[2], refFromColor(QColor(9, 8, 7)));
    EXPECT_EQ(result.customColors[5], 0x050505u);

    whenShown<QColorDialog>([](QColorDialog* d) { d->reject(); });
    EXPECT_FALSE(backend.runColorDialog(r).color);
}

} // namespace
