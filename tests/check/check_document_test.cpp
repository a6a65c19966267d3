// The checker on a skin as the editor holds it, and on files it must refuse
// to read.
#include "check/skin_check.h"
#include "check/strip_slots.h"
#include "document/glanceway.h"
#include "document/new_skin.h"
#include "preview/builtin_art.h"
#include "preview/preview_fonts.h"

#include "support/picture_forms.h"
#include "support/test_support.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <QFontMetricsF>
#include <QLocale>
#include <sys/stat.h>

namespace {

using SkinCheck::Problem;

// A new skin with a visible date, in a font small enough for the longest
// dates: the editor's usual starting point, clean.
CGlanceway cleanSkin(const QString& folder) {
    CGlanceway skin;
    // The lambda keeps its own copy of the folder's name, so the returned skin can still ask for
    // its directory after this function's argument is gone.
    skin.SetWorkingDirectoryProvider([folder] { return folder; });
    ApplyNewSkinValues(skin);
    // The area is 152 pixels wide and 17 high. At size 7 the longest date has to fit in it, or the
    // tests below that expect an empty report, or exactly one problem, would also see a
    // text-overflow warning.
    skin.TextDate().Location = CRect(2, 24, 154, 41);
    skin.TextDate().FontSize = 7;
    return skin;
}

// Gives the first problem with this code and member, or null when there is none. The pointer leads
// into the caller's vector, so that vector must be a named variable that lives as long as the
// pointer is used; the callers assert that it is not null before they read through it.
const Problem* find(const std::vector<Problem>& problems, const QString& code,
                    const QString& member) {
    for (const Problem& p : problems) {
        if (p.code == code && p.member == member)
            return &p;
    }
    return nullptr;
}

// Lists the problems one to a line for a failed expectation, so that the log shows what the
// checker did say.
QString report(const std::vector<Problem>& problems) {
    QString text;
    for (const Problem& p : problems)
        text += p.code + QLatin1Char(' ') + p.member + QStringLiteral(": ") + p.message + u'\n';
    return text;
}

TEST(CheckDocument, ANewSkinWithADateIsClean) {
    testsupport::TempFolder dir;
    const std::vector<Problem> problems =
        SkinCheck::checkDocument(cleanSkin(dir.path()), dir.path());
    EXPECT_TRUE(problems.empty()) << report(problems).toStdString();
}

// The width the longest date of English, German and French needs in the
// date caption's Tahoma 8 pt bold: any weekday with any month.
int longestDateWidth() {
    // The fonts are registered before anything is measured, because the metrics are those of
    // whatever font the family name leads to at that moment.
    RegisterPreviewFonts();
    QFont font(QStringLiteral("Tahoma"));
    // A size in pixels does not change with the screen's resolution, as one in points would. At 96
    // dots to the inch, 8 points are 8 * 96 / 72 = 10.67 pixels, which rounds to 11.
    font.setPixelSize(11);
    font.setBold(true);
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const QLocale::Language language : {QLocale::English, QLocale::German, QLocale::French}) {
        const QLocale locale(language);
        // Qt counts months from 1 to 12 and weekdays from 1 to 7. Day and year stay fixed, so just
        // the names vary: 84 texts for a language, such as "Wednesday September, 28 2001". Weekday
        // and month are paired freely, whether or not the calendar has such a date.
        for (int month = 1; month <= 12; ++month)
            for (int day = 1; day <= 7; ++day)
                widest = std::max(widest,
                                  metrics.horizontalAdvance(locale.dayName(day) + QLatin1Char(' ') +
                                                            locale.monthName(month) +
                                                            QStringLiteral(", 28 2001")));
    }
    // Rounded up, since a caption has whole pixels: a text of 170.2 pixels needs 171. Rounding
    // down would make the exact fit below one pixel too narrow.
    return int(std::ceil(widest));
}

TEST(CheckDocument, ACaptionTooNarrowForTheLongestDateIsToldByHowMuch) {
    // The width is measured here and not written down as a number, so the test follows the fonts
    // and the names that Qt supplies.
    const int need = longestDateWidth();
    // How many pixels the caption lacks: 10 and 1 are too narrow, 0 fits exactly and -20 leaves 20
    // to spare. The pair 1 and 0 pins the limit to the pixel.
    for (const int short_ : {10, 1, 0, -20}) {
        SCOPED_TRACE(short_);
        testsupport::TempFolder dir;
        CGlanceway skin = cleanSkin(dir.path());
        // Size 8 is the one longestDateWidth measures; cleanSkin sets 7, for which the width would
        // be wrong.
        skin.TextDate().FontSize = 8;
        // The left edge is 2, so the width comes to need - short_. With a need of 170 and 10 too
        // few, the right edge is 162 and the caption 160 wide.
        skin.TextDate().Location = CRect(2, 24, 2 + need - short_, 41);
        const std::vector<Problem> problems = SkinCheck::checkDocument(skin, dir.path());
        const Problem* overflow = find(problems, "text-overflow", "TextDate.Location");
        // With enough room there must be no warning, and the loop goes on before the pointer,
        // which is then null, is read.
        if (short_ <= 0) {
            EXPECT_EQ(overflow, nullptr) << report(problems).toStdString();
            continue;
        }
        ASSERT_NE(overflow, nullptr) << report(problems).toStdString();
        EXPECT_EQ(overflow->severity, SkinCheck::Severity::Warning);
        // The message has to give both the full need and the shortfall, so an error in either
        // number shows.
        EXPECT_TRUE(overflow->message.contains(
            QStringLiteral("needs %1 pixels, %2 more than there is room for")
                .arg(need)
                .arg(short_)))
            << overflow->message.toStdString();
        // The same date in all five views is told once.
        EXPECT_TRUE(overflow->message.endsWith(QStringLiteral(", every view)")))
            << overflow->message.toStdString();
    }
}

// One row of the table below: a change made to a clean skin, the problem it must raise, and a way
// to read the value back after a save.
struct Unkept {
    const char* what;
    // Applied to a fresh clean skin, so the problem looked for comes from this change alone.
    std::function<void(CGlanceway&)> change;
    // Reads the changed value from either skin, the one held in memory or the one read back, so
    // that the two can be compared.
    std::function<QString(const CGlanceway&)> value;
    const char* code;
    const char* member;
    // The entry's place in a list, counted from 0, or -1 where the member is a single value.
    int index;
    // A piece of the message, in UTF-8, that shows the checker named the real cause.
    const char* inMessage;
};

// Values the editor can hold but a skin file cannot carry back.  Each is
// reported before the save, and the save and a fresh read show why.
TEST(CheckDocument, FindsWhatTheFileCannotCarryBack) {
    const auto name = [](const CGlanceway& s) { return s.SkinName(); };
    // The last two rows differ in how Qt holds the character. U+2603 is one UTF-16 unit, while
    // U+1F600 is a pair of them, D83D and DE00; the message must name the whole character and not
    // one half of the pair.
    const Unkept cases[] = {
        {"tildes in the name", [](CGlanceway& s) { s.SetSkinName("Night~~Sky"); }, name,
         "line-split", "SkinName", -1, "\"~~\""},
        {"an equals sign in a shared background",
         [](CGlanceway& s) { EXPECT_TRUE(s.AddBackground("dawn=dusk.bmp").ok()); },
         [](const CGlanceway& s) { return s.Backgrounds().value(0); }, "value-cut", "Backgrounds",
         0, "equals sign"},
        {"a tab inside a strip's name", [](CGlanceway& s) { s.SetImagesToolbar("bar\t2.bmp"); },
         [](const CGlanceway& s) { return s.ImagesToolbar(); }, "value-cut", "ImagesToolbar", -1,
         "a tab"},
        {"a blank in a font name", [](CGlanceway& s) { s.TextDate().FontName = "Times New Roman"; },
         [](const CGlanceway& s) { return s.TextDate().FontName; }, "font-name",
         "TextDate.FontName", -1, "\"Times New Roman\""},
        {"a character outside the code page",
         [](CGlanceway& s) { s.SetSkinName(QString::fromUtf8("Snow\u2603")); }, name,
         "not-windows-1252", "SkinName", -1, "U+2603"},
        {"a character beyond the first plane",
         [](CGlanceway& s) { s.SetSkinName(QString::fromUtf8("Smile\U0001F600")); }, name,
         "not-windows-1252", "SkinName", -1, "U+1F600"},
    };
    for (const Unkept& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempFolder dir;
        CGlanceway skin = cleanSkin(dir.path());
        c.change(skin);
        const std::vector<Problem> problems = SkinCheck::checkDocument(skin, dir.path());
        // Looked up by code and member, so other problems raised by the same change would not
        // disturb the test.
        const Problem* p = find(problems, c.code, c.member);
        ASSERT_NE(p, nullptr) << report(problems).toStdString();
        EXPECT_EQ(p->index, c.index);
        EXPECT_EQ(p->severity, SkinCheck::Severity::Error);
        EXPECT_TRUE(p->message.contains(QString::fromUtf8(c.inMessage)))
            << p->message.toStdString();
        // This skin was built in memory and not read from a file, so there is no line to point to.
        EXPECT_EQ(p->line, 0);

        // Saved and read again, the value is not what it was (or not saved at all).
        const QString path = dir.file("skin.gwy");
        // The steps run from left to right and stop at the first that fails. A refused save, a
        // refused read and a changed value all count as not kept, and the values are compared only
        // when both file steps went well.
        CGlanceway reread;
        const bool kept = skin.SaveFile(path).ok() && reread.LoadFile(path).ok() &&
                          c.value(reread) == c.value(skin);
        EXPECT_FALSE(kept) << c.value(reread).toStdString();
    }
}

TEST(CheckDocument, AProblemOfASharedBackgroundNamesItsEntryAndLine) {
    testsupport::TempFolder dir;
    // The first picture really is beside the skin, so that the missing one is the second;
    // otherwise find could return the problem of the first entry.
    testsupport::writeBytes(dir.file("dawn.bmp"), testsupport::readBytes(testsupport::fixture(
                                                      "check/background-count/dawn.bmp")));
    // The empty entry ahead of the others drops out of the list.
    testsupport::writeBytes(dir.file("skin.gwy"), "[Bitmaps]\r\n"
                                                  "NbrBackgroundAll = 2\r\n"
                                                  "BackgroundAll = \r\n"
                                                  "BackgroundAll = dawn.bmp\r\n"
                                                  "// the next one is not there\r\n"
                                                  "BackgroundAll = gone.bmp\r\n");
    const std::vector<Problem> problems = SkinCheck::checkFile(dir.file("skin.gwy"));
    const Problem* p = find(problems, "missing-picture", "Backgrounds");
    ASSERT_NE(p, nullptr) << report(problems).toStdString();
    // With the empty entry dropped, dawn.bmp has index 0 and gone.bmp index 1.
    EXPECT_EQ(p->index, 1);
    EXPECT_EQ(p->line, 6);
    EXPECT_EQ(p->file, dir.file("skin.gwy"));
    // The two entries that remain agree with the stated count of 2, so the dropped one must not
    // raise a complaint about the number.
    EXPECT_EQ(find(problems, "background-count", "NbrBackgroundAll"), nullptr);
}

TEST(CheckFile, WhatIsNoReadableFileIsOneProblemWithoutALine) {
    testsupport::TempFolder dir;
    const QString fifo = dir.file("pipe.gwy");
    // The encoded name is a temporary that lives until the end of the whole expression, long
    // enough for the call. A result of 0 means the pipe was made.
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    // A pipe nobody writes to would never end: it must not be opened.
    for (const QString& path : {dir.path(), fifo, dir.file("none.gwy")}) {
        SCOPED_TRACE(path.toStdString());
        // Opening a pipe for reading waits for a writer, so a checker that did so would hang the
        // test here instead of failing it.
        const std::vector<Problem> problems = SkinCheck::checkFile(path);
        // Asserted and not just expected, because the lines below read the first element.
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0].code, "unreadable");
        EXPECT_EQ(problems[0].line, 0);
        EXPECT_EQ(problems[0].file, path);
        EXPECT_TRUE(SkinCheck::hasErrors(problems));
    }
}

TEST(CheckDocument, APictureThatIsAPipeIsReportedWithoutOpeningIt) {
    testsupport::TempFolder dir;
    ASSERT_EQ(::mkfifo(dir.file("pipe.bmp").toLocal8Bit().constData(), 0600), 0);
    CGlanceway skin = cleanSkin(dir.path());
    skin.SetBackgroundAgenda("pipe.bmp");
    const std::vector<Problem> problems = SkinCheck::checkDocument(skin, dir.path());
    // Exactly one problem: the pipe must not be reported a second time as a picture that cannot be
    // read.
    ASSERT_EQ(problems.size(), 1u) << report(problems).toStdString();
    // Not an ordinary file: no picture the device could find.
    EXPECT_EQ(problems[0].code, "missing-picture");
    EXPECT_EQ(problems[0].member, "BackgroundAgenda");
}

// Rows stored top row first are a picture like any other, as a background
// and as a strip.
TEST(CheckDocument, ATopDownBmpIsAPicture) {
    testsupport::TempFolder dir;
    const testpictures::BmpForm topDown{40, 24, testpictures::BmpForm::Rows::Plain, true};
    testsupport::writeBytes(dir.file("back.bmp"),
                            testpictures::bmp(testpictures::picture(240, 269), topDown));
    // The strip is 220 by 16 pixels, ten cells of 22 by 16, to agree with the cell size set on the
    // skin below.
    testsupport::writeBytes(dir.file("tools.bmp"),
                            testpictures::bmp(testpictures::picture(22 * 10, 16), topDown));
    CGlanceway skin = cleanSkin(dir.path());
    skin.SetBackgroundAgenda("back.bmp");
    skin.SetImagesToolbar("tools.bmp");
    skin.SetImagesToolbarWidth(22);
    skin.SetImagesToolbarHeight(16);
    // Both depths of checking must accept the files, the quick look as well as the full decode.
    for (bool decode : {false, true}) {
        const std::vector<Problem> problems =
            SkinCheck::checkDocument(skin, dir.path(), SkinCheck::Options{decode});
        EXPECT_TRUE(problems.empty()) << report(problems).toStdString();
    }
}

// A decoder fills in what a cut-short file lacks; only a full decode looks
// that far, and it says so.
TEST(CheckDocument, AFullDecodeFindsAPictureThatEndsEarly) {
    testsupport::TempFolder dir;
    for (const testpictures::Variant& v : testpictures::cutShort(testpictures::picture(240, 269))) {
        SCOPED_TRACE(v.name);
        // The ending .pic names no picture format, so the name gives no hint of what the bytes
        // are.
        const QString name = QString::fromStdString(v.name) + QStringLiteral(".pic");
        testsupport::writeBytes(dir.file(name), v.bytes);
        CGlanceway skin = cleanSkin(dir.path());
        skin.SetBackgroundAgenda(name);
        const std::vector<Problem> problems =
            SkinCheck::checkDocument(skin, dir.path(), SkinCheck::Options{true});
        // One problem and no more: the early end must not bring others with it.
        ASSERT_EQ(problems.size(), 1u) << report(problems).toStdString();
        EXPECT_EQ(problems[0].code, "bad-picture");
        EXPECT_EQ(problems[0].member, "BackgroundAgenda");
        EXPECT_EQ(problems[0].message, "\"" + name + "\" ends early: the file is cut short");
    }
}

TEST(CheckFile, ProblemsWithoutALineComeFirstThenByLine) {
    const std::vector<Problem> problems =
        SkinCheck::checkFile(testsupport::fixture("check/lf-line-ends/skin.gwy"));
    // Fewer than three problems would leave little order to compare, and front() below must not be
    // called on an empty list.
    ASSERT_GE(problems.size(), 3u);
    for (std::size_t i = 1; i < problems.size(); ++i)
        EXPECT_LE(problems[i - 1].line, problems[i].line);
    EXPECT_EQ(problems.front().line, 0);
}

TEST(StripSlots, TheBuiltinStripsHoldTheCellsTheDeviceUses) {
    const BuiltinArt art;
    // The pictures are paired with the strips by position, so this order must stay that of
    // stripSlots. The pointers come from art, which has to stay in scope while they are used.
    const QImage* pictures[] = {&art.ToolbarStrip(), &art.SecondBarStrip(), &art.POOMStrip(),
                                &art.PageSelectStrip()};
    const std::vector<StripSlot> strips = stripSlots(CGlanceway());
    // The same number as the pictures above; with more strips the loop would read past the end of
    // that array.
    ASSERT_EQ(strips.size(), 4u);
    for (std::size_t i = 0; i < strips.size(); ++i) {
        SCOPED_TRACE(strips[i].member.toStdString());
        // The width must match exactly, with no part of a cell left over: ten cells of 22 pixels
        // would need 220.
        EXPECT_EQ(pictures[i]->width(), strips[i].cellsUsed * strips[i].builtinCellWidth);
        EXPECT_EQ(pictures[i]->height(), strips[i].builtinCellHeight);
    }
}

} // namespace

TEST(CheckDocument, AnAreasProblemNamesTheEdgeAtFault) {
    struct Case {
        CRect main;
        const char* code;
        // Edges are numbered as CRect takes them: 0 left, 1 top, 2 right, 3 bottom.
        int edge;
    };
    // Where both left and right lie outside, as with 250 and 300, the left edge is named, since
    // the area already begins too far right. An area without size names the far edge: a bottom of
    // 0 above a top of 45 gives 3, and a right edge equal to the left one at 5 gives 2.
    const Case cases[] = {
        {CRect(5, 45, 235, 280), "area-outside", 3},   {CRect(-2, 45, 235, 265), "area-outside", 0},
        {CRect(5, -1, 235, 265), "area-outside", 1},   {CRect(5, 45, 241, 265), "area-outside", 2},
        {CRect(250, 45, 300, 265), "area-outside", 0}, {CRect(5, 45, 235, 0), "area-size", 3},
        {CRect(5, 45, 5, 265), "area-size", 2},
    };
    testsupport::TempFolder dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.main.StringVal().toStdString());
        CGlanceway skin = cleanSkin(dir.path());
        // RectMain hands out a reference, so the assignment changes the skin itself.
        skin.RectMain() = c.main;
        const std::vector<Problem> problems = SkinCheck::checkDocument(skin, dir.path());
        const Problem* p = find(problems, QString::fromLatin1(c.code), QStringLiteral("RectMain"));
        ASSERT_NE(p, nullptr) << report(problems).toStdString();
        EXPECT_EQ(p->edge, c.edge);
    }
    // A caption without an area: the edge that must move.
    CGlanceway skin = cleanSkin(dir.path());
    // Top and bottom are both 24, so the height is zero, and the bottom edge is named as it is for
    // an area without size.
    skin.TextDate().Location = CRect(2, 24, 154, 24);
    const std::vector<Problem> problems = SkinCheck::checkDocument(skin, dir.path());
    const Problem* hidden =
        find(problems, QStringLiteral("caption-hidden"), QStringLiteral("TextDate.Location"));
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(hidden->edge, 3);
}
