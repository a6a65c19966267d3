// Pictures of the open skin that cannot be read: the status line names each
// once, and the preview shows what stands in for it.
#include "editor_harness.h"

#include "support/picture_forms.h"

#include <gtest/gtest.h>
#include <QLabel>

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray cut(const QByteArray& whole) {
    return whole.left(whole.size() * 6 / 10);
}

} // namespace

TEST(UnreadablePictures, EachIsNamedOnceOnTheStatusLine) {
    EditorHarness h;
    const QString folder = h.copyExample();
    const QImage background = testpictures::picture(240, 269);
    testsupport::writeBytes(folder + u"aurora_agenda.bmp"_s,
                            cut(testpictures::bmp(background, {40, 8, {}, false})));
    testsupport::writeBytes(folder + u"aurora_toolbar.bmp"_s,
                            cut(testpictures::gif(testpictures::picture(22 * 10, 16), {})));
    frmMain& w = h.start(h.skinOf(folder));
    QLabel* status = h.find<QLabel>(u"lblStatus"_s);
    const QString strip = u"aurora_toolbar.bmp ends early: the file is cut short; the built-in "
                          "strip is shown instead."_s;
    // The Agenda view shows its own picture from the start, as the device
    // does: both are told at once.
    const QString agenda =
        u"aurora_agenda.bmp ends early: the file is cut short; white is shown instead."_s;
    EXPECT_TRUE(w.preview().scene().background.isNull());
    EXPECT_EQ(status->text(), agenda + u" (1 more: point here)"_s);
    EXPECT_EQ(status->toolTip(), agenda + u'\n' + strip);
    EXPECT_TRUE(h.prompter.shown().isEmpty()) << "no message box";

    // Redraws and view switches read them again but tell nothing new.
    status->setText(u"untouched"_s);
    w.preview().ShowView(View::Email);
    w.preview().ShowView(View::Agenda);
    w.preview().DrawPreview();
    EXPECT_EQ(status->text(), u"untouched"_s);

    // A whole picture written over the cut one is read and shown.
    testsupport::writeBytes(folder + u"aurora_agenda.bmp"_s,
                            testpictures::bmp(background, {40, 24, {}, /*topDown=*/true}));
    w.preview().ShowView(View::Agenda);
    EXPECT_EQ(w.preview().scene().background.convertToFormat(QImage::Format_RGB32), background);
    EXPECT_EQ(status->text(), u"untouched"_s);
}

// Several at once do not run off the status line: the first is shown, the
// tooltip holds them all, and the next text there takes the tooltip away.
TEST(UnreadablePictures, SeveralShowTheFirstAndTheTooltipHoldsAll) {
    EditorHarness h;
    const QString folder = h.copyExample();
    const QByteArray strip =
        cut(testpictures::bmp(testpictures::picture(22 * 10, 16), {40, 4, {}, false}));
    testsupport::writeBytes(folder + u"aurora_toolbar.bmp"_s, strip);
    testsupport::writeBytes(folder + u"aurora_poom.bmp"_s, strip);
    h.start(h.skinOf(folder));
    QLabel* status = h.find<QLabel>(u"lblStatus"_s);
    const QString toolbar = u"aurora_toolbar.bmp ends early: the file is cut short; the built-in "
                            "strip is shown instead."_s;
    const QString poom =
        u"aurora_poom.bmp ends early: the file is cut short; the built-in strip is shown instead."_s;
    EXPECT_EQ(status->text(), toolbar + u" (1 more: point here)"_s);
    EXPECT_EQ(status->toolTip(), toolbar + u'\n' + poom);
    EXPECT_LE(status->sizeHint().width(), status->width()) << "the whole line is seen";

    h.window().toolClicked(u"miNew"_s);
    EXPECT_TRUE(status->toolTip().isEmpty()) << status->text().toStdString();
}
