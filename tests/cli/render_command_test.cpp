// hueloom-cli render: the preview of a skin as a PNG.
#include "cli_run.h"

#include "support/picture_forms.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QLocale>

namespace {

using testsupport::TempFolder;

// The colours differ from one another and from white, so one pixel read from a frame tells which
// background was drawn.
const QRgb kYellow = qRgb(250, 230, 0);
const QRgb kRed = qRgb(220, 0, 0);
const QRgb kGreen = qRgb(0, 200, 0);
const QRgb kBlue = qRgb(0, 0, 210);

void savePicture(const QString& path, QRgb colour) {
    QImage picture(240, 269, QImage::Format_RGB32);
    picture.fill(colour);
    ASSERT_TRUE(picture.save(path, "BMP"));
}

// A skin with an own Agenda background, a Launcher background that is
// missing, and three shared backgrounds.
QString writeSkin(const TempFolder& dir) {
    savePicture(dir.file("agenda.bmp"), kYellow);
    savePicture(dir.file("one.bmp"), kRed);
    savePicture(dir.file("two.bmp"), kGreen);
    savePicture(dir.file("three.bmp"), kBlue);
    const QString path = dir.file("sky.gwy");
    testsupport::writeBytes(path, "[Tallowick Glanceway Skin File v1.1]\r\n"
                                  "[Name]\r\nSkinName\t= Sky\r\n"
                                  "[Bitmaps]\r\n"
                                  "NbrBackgroundAll\t= 3\r\n"
                                  "BackgroundAll\t= one.bmp\r\n"
                                  "BackgroundAll\t= two.bmp\r\n"
                                  "BackgroundAll\t= three.bmp\r\n"
                                  "BackgroundAgenda\t= agenda.bmp\r\n"
                                  "BackgroundLaunch\t= gone.bmp\r\n"
                                  "ImagesToolbar\t= broken.bmp\t22\t16\r\n"
                                  "[Areas]\r\n"
                                  "Toolbar1\t= 1,1,111,17\r\n"
                                  "Toolbar2\t= 155,23,203,39\r\n"
                                  "PageSelect\t= 207,23,240,34\r\n"
                                  "OptionBtn\t= 160,1,239,21\r\n"
                                  "Main\t= 5,45,235,265\r\n"
                                  "[Text]\r\n"
                                  "Date\t= 0,22,150,39\tLeft\tTahoma,8,B\t0,0,0\r\n"
                                  "Toolbar\t= 160,1,239,21\tRight\tTahoma,10,B\t0,0,0\r\n"
                                  "[MainText]\r\n"
                                  "ColorNormalText\t= 0,0,0\r\n");
    testsupport::writeBytes(dir.file("broken.bmp"), "BM, but nothing more");
    return path;
}

// Gives each test a fresh folder with its own skin, so a test may overwrite pictures there without
// touching the others. The default locale is process-wide and would otherwise follow the machine,
// so it is fixed for the test; TearDown puts the system's back.
struct RenderTest : testing::Test {
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    TempFolder dir;
    // Must stay below dir: members are built in the order they are declared, and writeSkin needs
    // the folder.
    QString skin = writeSkin(dir);

    // Returns the PNG as loaded into memory, so a later call may reuse the default out.png without
    // changing a picture already returned. If no readable file is there the image is null, which a
    // size check before reading pixels catches.
    QImage render(const QStringList& extra, const QString& name = QStringLiteral("out.png")) {
        const QString out = dir.file(name);
        const CliRun run = runCliCaptured(QStringList{"render", skin, "--out", out} + extra);
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        return QImage(out);
    }
};

} // namespace

TEST_F(RenderTest, EachViewShowsTheBackgroundTheEditorWouldChoose) {
    struct Case {
        const char* view;
        QRgb background;
    };
    // Agenda has its own; Email and Tasks take the 2nd and 3rd shared ones;
    // the Launcher's own is missing and the list has no 4th entry, so the
    // first, selected on opening, stays; My Glance keeps it too.
    for (const Case c : {Case{"agenda", kYellow}, Case{"email", kGreen}, Case{"tasks", kBlue},
                         Case{"launcher", kRed}, Case{"myglance", kRed}, Case{"MyGlance", kRed}}) {
        SCOPED_TRACE(c.view);
        const QImage frame = render({"--view", c.view});
        // Pixel (238, 292) is read next and must lie inside the frame. The surface starts at row
        // 26 of the frame, so row 266 of the 269-row background lands on 292, and column 238 is
        // beyond the main area's right edge at 235.
        ASSERT_EQ(frame.size(), QSize(240, 320));
        // Right of the main area, near the foot of the surface.
        EXPECT_EQ(frame.pixel(238, 26 + 266), c.background);
        EXPECT_NE(frame.pixel(120, 5), c.background) << "the device's title bar";
    }
}

TEST_F(RenderTest, ScaleEnlargesEveryPixelAndDateAndBordersChangeThePicture) {
    const QImage plain = render({"--view", "agenda", "--date", "2001-07-05"}, "plain.png");
    const QImage twice = render({"--view", "agenda", "--date", "2001-07-05", "--scale", "2"});
    ASSERT_EQ(twice.size(), QSize(480, 640));
    // QImage::scaled repeats pixels by default rather than blending them, so at scale 2 the pixel
    // at (3, 5) must fill columns 6 to 7 and rows 10 to 11. Both sides are converted to one format
    // because images of different formats compare unequal even with the same colours.
    EXPECT_EQ(twice.convertToFormat(QImage::Format_RGB32),
              plain.convertToFormat(QImage::Format_RGB32).scaled(480, 640))
        << "N x N blocks";

    // The repeat must match exactly; without that, the difference seen for the next day would
    // prove nothing about the date.
    EXPECT_EQ(render({"--view", "agenda", "--date", "2001-07-05"}, "again.png"), plain);
    EXPECT_NE(render({"--view", "agenda", "--date", "2001-07-06"}, "later.png"), plain);

    const QImage borders = render({"--view", "agenda", "--date", "2001-07-05", "--borders"});
    EXPECT_NE(borders, plain);
    // The main area's broken outline runs along its top edge (y 45) in the
    // skin's normal colour, black.
    const auto blackAlongTop = [](const QImage& frame) {
        // Columns 2 to 17 are looked at and the area starts at 5, so at most 13 of them can belong
        // to the outline. A line inked at every second pixel would give 6 or 7, which still meets
        // the 6 asked for below. The mask drops the alpha byte, which would keep opaque black from
        // comparing equal to 0.
        int n = 0;
        for (int x = 2; x < 18; ++x)
            n += (frame.pixel(x, 26 + 45) & 0xFFFFFF) == 0;
        return n;
    };
    EXPECT_EQ(blackAlongTop(plain), 0);
    EXPECT_GE(blackAlongTop(borders), 6);
}

TEST_F(RenderTest, UsageErrorsExitWithTwo) {
    const QString out = dir.file("x.png");
    // Apart from the bare command and the row that ends in --view, each row is the working command
    // line with one thing missing, wrong or added. Scales 0 and 17 are numbers yet are refused,
    // and the date is refused for its form, since other tests pass the same day as 2001-07-05.
    const std::vector<QStringList> cases{
        {"render"},
        {"render", skin, "--out", out},
        {"render", skin, "--view", "agenda"},
        {"render", "--view", "agenda", "--out", out},
        {"render", skin, "--view", "calendar", "--out", out},
        {"render", skin, "--view", "agenda", "--out", out, "--date", "05.07.2001"},
        {"render", skin, "--view", "agenda", "--out", out, "--scale", "0"},
        {"render", skin, "--view", "agenda", "--out", out, "--scale", "17"},
        {"render", skin, "--view", "agenda", "--out", out, "--scale", "two"},
        {"render", skin, "--view", "agenda", "--out", out, "--frame"},
        {"render", skin, skin, "--view", "agenda", "--out", out},
        {"render", skin, "--view"},
        {"render", skin, "--view", "agenda", "--out", out, "--sample", "crowded"},
        {"render", skin, "--view", "agenda", "--out", out, "--locale", "xx"},
        {"render", skin, "--view", "agenda", "--out", out, "--clock", "13"},
    };
    for (const QStringList& args : cases) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const CliRun run = runCliCaptured(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.err.contains("usage: hueloom-cli render SKIN --view"))
            << run.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(out));
}

TEST_F(RenderTest, SampleContentLanguageAndClockAreTheEditorsChoices) {
    // Pictures are numbered from 0 in the order of the cases, so adding or moving a row means
    // renumbering the unlike values that point past it. For example, the German long texts are
    // number 5 and name 4, the same texts without --locale.
    struct Case {
        QStringList options;
        const char* unlike; // the number of the picture it must differ from; "" for none
    };
    // Each choice changes the picture; the busy sheet is made of the busy
    // views.
    const std::vector<Case> cases{
        {{"--view", "agenda"}, ""},
        {{"--view", "agenda", "--sample", "busy"}, "0"},
        {{"--view", "agenda", "--sample", "Busy", "--clock", "24"}, "1"},
        {{"--view", "agenda", "--sample", "empty"}, "0"},
        {{"--view", "agenda", "--sample", "long-texts"}, "0"},
        {{"--view", "agenda", "--sample", "long-texts", "--locale", "de"}, "4"},
        {{"--view", "agenda", "--locale", "fr"}, "0"},
        {{"--view", "email", "--sample", "busy"}, ""},
    };
    std::vector<QImage> pictures;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        pictures.push_back(render(c.options + QStringList{"--date", "2001-07-05"},
                                  QStringLiteral("%1.png").arg(pictures.size())));
        ASSERT_EQ(pictures.back().size(), QSize(240, 320));
        if (*c.unlike) {
            EXPECT_NE(pictures.back(), pictures[std::size_t(QByteArray(c.unlike).toInt())]);
        }
    }
    // The sheet's views stand 16 pixels from its edges and 16 apart.
    const QImage sheet = render({"--all-views", "--sample", "busy", "--date", "2001-07-05"});
    // View 0 starts at column 16 and view 1 at 16 + 256 = 272, both at row 16. The format is made
    // the same as the single pictures' so that the comparison is of pixels alone.
    const auto view = [&](int i) {
        return sheet.copy(16 + i * (240 + 16), 16, 240, 320).convertToFormat(QImage::Format_RGB32);
    };
    // Number 1 is the busy Agenda and the last is the busy Email, both drawn for the date given to
    // the sheet; a new case added at the end of the list would break the Email check.
    EXPECT_EQ(view(0), pictures[1].convertToFormat(QImage::Format_RGB32)) << "the busy Agenda";
    EXPECT_EQ(view(1), pictures.back().convertToFormat(QImage::Format_RGB32)) << "busy Email";
}

TEST_F(RenderTest, SkinThatCannotBeReadExitsWithOne) {
    testsupport::writeBytes(dir.file("junk.gwy"), "not a skin file");
    for (const QString& bad : {dir.file("junk.gwy"), dir.file("none.gwy")}) {
        SCOPED_TRACE(bad.toStdString());
        const QString out = dir.file("x.png");
        const CliRun run = runCliCaptured({"render", bad, "--view", "email", "--out", out});
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.err.startsWith("hueloom-cli: " + bad)) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(out));
    }
}

TEST_F(RenderTest, OutputThatCannotBeWrittenExitsWithOne) {
    const CliRun run = runCliCaptured(
        {"render", skin, "--view", "tasks", "--out", dir.file("no/such/folder/x.png")});
    EXPECT_EQ(run.status, 1);
    // After the warning about the skin's unreadable strip.
    EXPECT_TRUE(
        run.err.contains("\nhueloom-cli: Cannot write " + dir.file("no/such/folder/x.png") + ": "))
        << run.err.toStdString();
}

// Pictures as authors' tools write them: a top-down BMP is drawn; a picture
// cut short or unreadable is drawn white (a strip: the built-in one), and
// stderr says so, once for each picture.
TEST_F(RenderTest, APictureThatCannotBeReadIsDrawnWhiteAndToldOnStderr) {
    QImage yellow(240, 269, QImage::Format_RGB32);
    yellow.fill(kYellow);
    // Replaces the fixture's agenda.bmp with the same colour stored top-down. Yellow at the
    // checked pixel therefore shows that the picture was read, as one that cannot be read is drawn
    // white.
    testsupport::writeBytes(dir.file("agenda.bmp"),
                            testpictures::bmp(yellow, {40, 24, {}, /*topDown=*/true}));
    QImage red = yellow;
    red.fill(kRed);
    const QByteArray jpeg = testpictures::jpeg(red, true);
    // Multiplying first matters in whole numbers: 1000 bytes give 6000 / 10 = 600, while 6 / 10
    // taken first would be 0 and leave an empty file.
    testsupport::writeBytes(dir.file("one.bmp"), jpeg.left(jpeg.size() * 6 / 10));

    const QString out = dir.file("out.png");
    const CliRun agenda = runCliCaptured({"render", skin, "--view", "agenda", "--out", out});
    EXPECT_EQ(agenda.status, 0) << agenda.err.toStdString();
    EXPECT_EQ(QImage(out).pixel(238, 26 + 266), kYellow);
    const QString stripWarning = "hueloom-cli: warning: " + dir.file("broken.bmp") +
                                 " is not a BMP, JPEG or GIF picture that can be read; the "
                                 "built-in strip is drawn in its place\n";
    // The whole of stderr is compared, so the damaged one.bmp must go unmentioned while the drawn
    // view does not use it, even though it is in the skin's shared list.
    EXPECT_EQ(agenda.err, stripWarning);

    const QString cutWarning = "hueloom-cli: warning: " + dir.file("one.bmp") +
                               " ends early: the file is cut short; it is drawn white\n";
    // The Launcher's own picture is missing, so it falls back on one.bmp, which is now the cut
    // one, and the background turns white. The exact text below also shows that the missing
    // gone.bmp brings no warning of its own.
    const CliRun launcher = runCliCaptured({"render", skin, "--view", "launcher", "--out", out});
    EXPECT_EQ(launcher.status, 0) << launcher.err.toStdString();
    EXPECT_EQ(QImage(out).pixel(238, 26 + 266), qRgb(255, 255, 255));
    EXPECT_EQ(launcher.err, cutWarning + stripWarning);

    // Two views show the cut picture, five the strip: each is told once.
    const CliRun sheet = runCliCaptured({"render", skin, "--all-views", "--out", out});
    EXPECT_EQ(sheet.status, 0);
    // The strip comes first here because the Agenda, whose own background can be read, is drawn
    // before the views that show the cut picture.
    EXPECT_EQ(sheet.err, stripWarning + cutWarning);
    const CliRun folder = runCliCaptured({"render", skin, "--all-views", "--out-dir", dir.path()});
    EXPECT_EQ(folder.status, 0);
    EXPECT_EQ(folder.err, stripWarning + cutWarning);
}
