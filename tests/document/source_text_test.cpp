// The skin's text as Save would write it, and a text typed by the author read
// in its place.
#include "document/document_texts.h"
#include "document/glanceway.h"
#include "document/new_skin.h"
#include "document/skin_line_index.h"
#include "document/windows1252.h"

#include "skin_text_builder.h"
#include "support/qt_printers.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The macro has to expand to a string literal, since it is joined with the path at compile time.
// Tests only read this file and save to temporary folders.
const QString kExample = QStringLiteral(HUELOOM_SOURCE_DIR "/examples/aurora/aurora.gwy");

QString textOf(const QString& path) {
    return Windows1252::decode(testsupport::readBytes(path));
}

CGlanceway example() {
    CGlanceway skin;
    const Outcome read = skin.LoadFile(kExample);
    EXPECT_TRUE(read.ok()) << read.reason().toStdString();
    return skin;
}

// TextToSave is const, so asking for the text leaves the skin as it is. The text comes back
// through the reference and the Outcome tells whether it could be made.
QString textToSave(const CGlanceway& skin) {
    QString text;
    const Outcome made = skin.TextToSave(text);
    EXPECT_TRUE(made.ok()) << made.reason().toStdString();
    return text;
}

// The text with `from` replaced by `to`, which must be there.
QString edited(QString text, const QString& from, const QString& to) {
    // replace changes each occurrence, so `from` must be long enough to match just what the test
    // means to edit. The check keeps a test from going on unnoticed with an unedited text.
    EXPECT_TRUE(text.contains(from)) << from.toStdString();
    return text.replace(from, to);
}

} // namespace

TEST(SourceText, IsWhatSaveAsWrites) {
    CGlanceway read = example();
    read.RectMain() = CRect(3, 40, 237, 250);
    CGlanceway fresh;
    ApplyNewSkinValues(fresh);
    // One skin was read from a file and then changed, the other never had a file, so both the
    // updated source text and the template are covered.
    for (CGlanceway* skin : {&read, &fresh}) {
        const QString text = textToSave(*skin);
        testsupport::TempFolder dir;
        ASSERT_TRUE(skin->SaveFileAs(dir.file("out.gwy")).ok());
        EXPECT_EQ(textOf(dir.file("out.gwy")), text) << skin->SkinName().toStdString();
    }
    EXPECT_TRUE(textToSave(read).contains(u"Main\t\t= 3,40,237,250\r\n"));
    EXPECT_TRUE(textToSave(fresh).startsWith(u"[Tallowick Glanceway Skin File v1.1]\r\n"));
}

TEST(SourceText, ATypedTextBecomesTheDocumentAndItsCommentsAreSaved) {
    CGlanceway skin = example();
    // ReadText takes a text and no path; the name set here must still be the document's
    // afterwards.
    skin.SetFilename(QStringLiteral("/skins/aurora.gwy"));
    const QString typed =
        edited(edited(textToSave(skin), u"[Areas]\r\n"_s, u"[Areas]\r\n// moved by hand\r\n"_s),
               u"Main\t\t= 5,45,235,265"_s, u"Main = 5, 40, 235, 260"_s);
    ASSERT_TRUE(skin.ReadText(typed).ok());
    EXPECT_EQ(skin.RectMain(), CRect(5, 40, 235, 260));
    // The source is kept exactly as typed, with the spaces in "Main = 5, 40, 235, 260". Only the
    // text made for saving puts that entry into the editor's spacing, while the typed comment
    // passes through as it is.
    EXPECT_EQ(skin.SourceText(), typed);
    EXPECT_EQ(skin.Filename(), u"/skins/aurora.gwy") << "the document stays its file's";

    const QString saved = textToSave(skin);
    EXPECT_TRUE(saved.contains(u"[Areas]\r\n// moved by hand\r\n"));
    EXPECT_TRUE(saved.contains(u"Main\t\t= 5,40,235,260\r\n")) << "written as the editor writes it";
    testsupport::TempFolder dir;
    ASSERT_TRUE(skin.SaveFileAs(dir.file("out.gwy")).ok());
    EXPECT_EQ(textOf(dir.file("out.gwy")), saved);
}

TEST(SourceText, ATextThatDoesNotReadNamesItsLineAndChangesNothing) {
    // The faults are a rectangle with three numbers, a character Windows-1252 cannot hold (the
    // bytes are U+221E in UTF-8) and a missing count entry, which belongs to no line.
    const struct {
        const char* from;
        const char* to;
        bool wholeText; // the fault is no one line's
        const char* says;
    } cases[] = {
        {"Main\t\t= 5,45,235,265", "Main\t\t= 5,45,235", false, "needs four numbers"},
        {"SkinName\t\t\t= Aurora", "SkinName\t\t\t= Aurora\xe2\x88\x9e", false, "U+221E"},
        {"NbrBackgroundAll", "NbrBackgrounds", true, "no NbrBackgroundAll entry"},
    };
    for (const auto& c : cases) {
        CGlanceway skin = example();
        const CGlanceway before = skin;
        const QString to = QString::fromUtf8(c.to);
        const QString bad = edited(textToSave(skin), QString::fromUtf8(c.from), to);
        const int line =
            c.wholeText ? 0 : int(QStringView(bad).left(bad.indexOf(to)).count(u'\n')) + 1;
        // Starts at -1, which no case expects, so a ReadText that leaves it unset fails even where
        // 0 is right.
        int failedLine = -1;
        const Outcome read = skin.ReadText(bad, &failedLine);
        EXPECT_FALSE(read.ok()) << c.to;
        EXPECT_TRUE(read.reason().contains(QString::fromUtf8(c.says)))
            << read.reason().toStdString();
        EXPECT_EQ(failedLine, line) << c.to;
        if (!c.wholeText) {
            EXPECT_TRUE(read.reason().startsWith(QStringLiteral("Line %1 ").arg(line)))
                << read.reason().toStdString();
        }
        EXPECT_TRUE(skin == before) << c.to;
        // Compared separately, because == does not look at a text that came from a file, as the
        // next test shows.
        EXPECT_EQ(skin.SourceText(), before.SourceText()) << c.to;
    }
}

TEST(SourceText, TheAuthorsTextCountsAsAValueTheFilesDoesNot) {
    // The same values read from two files that differ in a comment.
    testsupport::TempFolder dir;
    const QString text = textToSave(example());
    testsupport::writeBytes(dir.file("a.gwy"), *Windows1252::encode(text));
    testsupport::writeBytes(dir.file("b.gwy"),
                            *Windows1252::encode(u"// another comment\r\n"_s + text));
    CGlanceway a;
    CGlanceway b;
    ASSERT_TRUE(a.LoadFile(dir.file("a.gwy")).ok());
    ASSERT_TRUE(b.LoadFile(dir.file("b.gwy")).ok());
    EXPECT_TRUE(a == b);

    // A comment typed in is a change of the document; typing the text it
    // already has is none.
    CGlanceway typed = a;
    // The same kind of added comment that made no difference between `a` and `b` counts once it
    // comes in through ReadText.
    ASSERT_TRUE(typed.ReadText(u"// mine\r\n"_s + text).ok());
    EXPECT_FALSE(typed == a);
    CGlanceway same = a;
    ASSERT_TRUE(same.ReadText(u"// mine\r\n"_s + text).ok());
    // Both copies took the same typed text and are equal to each other, though `typed` no longer
    // equals `a`.
    EXPECT_TRUE(typed == same);
}

// An editor holds the text as lines; the index of the lines files them as the
// index of the text does, a line broken by "~~" included.
TEST(SourceText, AnIndexOfTheLinesIsTheIndexOfTheText) {
    using Key = SkinLineIndex::Key;
    // The second text puts two entries on one line with "~~" between them, so both indexes must
    // agree on the number and the text of each part.
    for (const QString& text :
         {textToSave(example()),
          crlf({"[Areas]", "// x", "Main = 1,2,3,4~~Toolbar2 = 5,6,7,8", "[Bitmaps]",
                "NbrBackgroundAll = 0", "BackgroundAll = a.bmp"})}) {
        // The text ends with CR LF, so the split leaves an empty last element. It adds no entry
        // and shifts no line number.
        const QStringList lines = text.split(u"\r\n"_s);
        const SkinLineIndex fromText(text);
        // A span only views the strings, so `lines` has to outlive its use.
        const SkinLineIndex fromLines(std::span<const QString>(lines.constData(), lines.size()));
        for (int k = 0; k < SkinLineIndex::kKeyCount; ++k) {
            const SkinLineIndex::Line* a = fromText.entry(Key(k));
            const SkinLineIndex::Line* b = fromLines.entry(Key(k));
            // Keys the text lacks must be missing from both. ASSERT stops the test if just one is
            // null, before `b` is dereferenced below.
            ASSERT_EQ(a == nullptr, b == nullptr) << k;
            if (a != nullptr) {
                EXPECT_EQ(a->number, b->number) << k;
                EXPECT_EQ(a->text, b->text) << k;
            }
        }
        ASSERT_EQ(fromText.backgroundLines().size(), fromLines.backgroundLines().size());
        // back() needs a list that is not empty, so any text added to this loop must have a shared
        // background.
        EXPECT_EQ(fromLines.backgroundLines().back().number,
                  fromText.backgroundLines().back().number);
    }
}
