// The Source pane's text as a text editor: the keys, the mouse, the typing's
// own undo, and the colours of a skin's lines.
#include "editor/source_highlighter.h"
#include "editor/source_view.h"
#include "support/qt_printers.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Drives a shown SourceView with simulated keys and clicks, then reads back its lines, caret, undo
// state, scroll place and the clipboard. The tests of the view build their own View, whose
// constructor shows it, loads the text and gives it focus, so caret moves and keys come after
// that. The tests named SourceHighlight need no widget: one turns the spans of a line into a
// string to compare, the other measures the contrast of the colours chosen for a palette.
struct View {
    SourceView view;
    explicit View(const QStringList& lines) {
        view.resize(400, 300);
        view.show();
        view.setText(lines);
        view.setFocus();
        view.activateWindow();
    }
    void keys(const QString& text) { QTest::keyClicks(&view, text); }
    void key(Qt::Key k, Qt::KeyboardModifiers m = {}) { QTest::keyClick(&view, k, m); }
};

} // namespace

TEST(SourceView, EditsLinesAsATextEditorDoes) {
    const struct {
        const char* what;
        QStringList lines;
        // Line first, then column, both counted from 0: {1, 0} is the start of the second line.
        TextPosition caret;
        // Takes the whole View rather than the SourceView, so that a case can use keys() and
        // key().
        std::function<void(View&)> act;
        QStringList expected;
        TextPosition caretAfter;
    } cases[] = {
        {"typing", {u"xy"_s}, {0, 1}, [](View& v) { v.keys(u"ab"_s); }, {u"xaby"_s}, {0, 3}},
        {"Return splits",
         {u"abcd"_s},
         {0, 2},
         [](View& v) { v.key(Qt::Key_Return); },
         {u"ab"_s, u"cd"_s},
         {1, 0}},
        {"Backspace joins",
         {u"ab"_s, u"cd"_s},
         {1, 0},
         [](View& v) { v.key(Qt::Key_Backspace); },
         {u"abcd"_s},
         {0, 2}},
        {"Delete joins",
         {u"ab"_s, u"cd"_s},
         {0, 2},
         [](View& v) { v.key(Qt::Key_Delete); },
         {u"abcd"_s},
         {0, 2}},
        {"Tab writes a tab",
         {u"Main= 1"_s},
         {0, 4},
         [](View& v) { v.key(Qt::Key_Tab); },
         {u"Main\t= 1"_s},
         {0, 5}},
        {"a selection over lines is typed over",
         {u"one"_s, u"two"_s, u"three"_s},
         {0, 1},
         [](View& v) {
             // From {0, 1} the caret goes to {1, 1} and then {1, 2}, which selects "ne", the line
             // break and "tw". The typed "-" replaces all of it, and the rests "o" and "o" meet on
             // one line.
             v.key(Qt::Key_Down, Qt::ShiftModifier);
             v.key(Qt::Key_Right, Qt::ShiftModifier);
             v.keys(u"-"_s);
         },
         {u"o-o"_s, u"three"_s},
         {0, 2}},
        {"Ctrl+Backspace takes a word",
         {u"Date = Left"_s},
         {0, 11},
         [](View& v) { v.key(Qt::Key_Backspace, Qt::ControlModifier); },
         {u"Date = "_s},
         {0, 7}},
        {"a pasted text of two lines",
         {u"ab"_s},
         {0, 1},
         [](View& v) {
             // The "\r\n" has to count as a single line break. Pasted between "a" and "b", the
             // text gives "a1" and "2b", with the caret behind the pasted "2".
             QApplication::clipboard()->setText(u"1\r\n2"_s);
             v.key(Qt::Key_V, Qt::ControlModifier);
         },
         {u"a1"_s, u"2b"_s},
         {1, 1}},
        {"cut and paste a line",
         {u"a"_s, u"b"_s},
         {0, 0},
         [](View& v) {
             // Shift+Down from column 0 selects "a" together with its line break, so the cut
             // leaves "b" alone. End and Return then open an empty second line, and the paste
             // brings back the "a" and its break: the caret ends on a third, empty line.
             v.key(Qt::Key_Down, Qt::ShiftModifier);
             v.key(Qt::Key_X, Qt::ControlModifier);
             v.key(Qt::Key_End);
             v.key(Qt::Key_Return);
             v.key(Qt::Key_V, Qt::ControlModifier);
         },
         {u"b"_s, u"a"_s, u""_s},
         {2, 0}},
    };
    for (const auto& c : cases) {
        View v(c.lines);
        v.view.setCaret(c.caret);
        c.act(v);
        EXPECT_EQ(v.view.buffer().lines(), c.expected) << c.what;
        EXPECT_EQ(v.view.caret().line, c.caretAfter.line) << c.what;
        EXPECT_EQ(v.view.caret().column, c.caretAfter.column) << c.what;
        // Loading the text leaves the view unmodified, so the flag can only come from the case's
        // own edit.
        EXPECT_TRUE(v.view.modified()) << c.what;
    }
}

TEST(SourceView, UndoesTypingAWordAtATime) {
    View v({u""_s});
    v.keys(u"Main = 1"_s);
    v.key(Qt::Key_Return);
    v.keys(u"x"_s);
    const auto undo = [&v] { v.key(Qt::Key_Z, Qt::ControlModifier); };
    // The text after each Ctrl+Z. The typing falls into five steps: "Main ", "= ", "1", the Return
    // and "x". A space belongs to the word before it, and the line break is a step of its own.
    const QStringList steps[] = {
        {u"Main = 1"_s, u""_s}, {u"Main = 1"_s}, {u"Main = "_s}, {u"Main "_s}, {u""_s}};
    for (const QStringList& expected : steps) {
        undo();
        EXPECT_EQ(v.view.buffer().lines(), expected);
    }
    // Redo goes by the same steps: from the empty text, one of them brings back "Main " and no
    // more.
    v.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(v.view.buffer().lines(), QStringList{u"Main "_s});

    // A new text from the document has no history to go back to.
    v.view.setText({u"fresh"_s});
    EXPECT_FALSE(v.view.buffer().canUndo());
    EXPECT_FALSE(v.view.modified());
}

TEST(SourceView, TheCaretKeepsItsColumnPastShortLinesAndTheClickPlacesIt) {
    View v({u"BackgroundAgenda = sky.bmp"_s, u"//"_s, u"BackgroundEmail = sea.bmp"_s});
    // Column 20 exists in the first line (26 characters) and the third (25) but not in "//". The
    // caret stops at column 2 there, and the wanted column must outlive that stop for the next
    // Down to return to 20.
    v.view.setCaret({0, 20});
    v.key(Qt::Key_Down);
    EXPECT_EQ(v.view.caret().column, 2);
    v.key(Qt::Key_Down);
    EXPECT_EQ(v.view.caret().line, 2);
    EXPECT_EQ(v.view.caret().column, 20);

    const QRect line = v.view.lineRect(2);
    // Measured with the view's own font, so the click lands between "Backg" and "round" whatever
    // font the machine has. That gap is column 5.
    const int x = 4 + v.view.fontMetrics().horizontalAdvance(u"Backg"_s);
    // The mouse events go to the viewport, since that is the widget of a scroll area that receives
    // them; lineRect() is used in the same coordinates.
    QTest::mouseClick(v.view.viewport(), Qt::LeftButton, {}, QPoint(x, line.center().y()));
    EXPECT_EQ(v.view.caret().line, 2);
    EXPECT_EQ(v.view.caret().column, 5);
    QTest::mouseDClick(v.view.viewport(), Qt::LeftButton, {}, QPoint(x, line.center().y()));
    EXPECT_TRUE(v.view.hasSelection());
    // Copying shows how far the double click selected: the whole word on both sides of the click,
    // stopping before the space.
    v.key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), u"BackgroundEmail"_s);
}

TEST(SourceView, ANewTextKeepsTheScrollPlaceAndTheCaret) {
    QStringList lines;
    for (int i = 0; i < 500; ++i)
        lines << QStringLiteral("// line %1").arg(i);
    View v(lines);
    v.view.setCaret({220, 3});
    // Set after the caret, so that the place to keep is 200 wherever setCaret() left the view. The
    // bar counts in lines, as firstVisibleLine() does.
    v.view.verticalScrollBar()->setValue(200);
    // The line count stays the same and only one line differs, so neither the scroll place nor the
    // caret has a reason to move.
    lines[210] = u"// changed"_s;
    v.view.setText(lines);
    EXPECT_EQ(v.view.firstVisibleLine(), 200);
    EXPECT_EQ(v.view.caret().line, 220);
    v.view.setText({u"short"_s});
    EXPECT_EQ(v.view.caret().line, 0) << "kept within the text";
}

namespace {

// The spans of a line as "style:text" words; a colour chip adds its colour.
std::string spans(const QString& line, SourceOutline::Kind kind,
                  std::optional<SourceOutline::Key> key = std::nullopt) {
    using S = SourceHighlight::Style;
    std::string out;
    for (const SourceHighlight::Span& s : SourceHighlight::spansOf(line, kind, key)) {
        // Indexed by the value of the style, so the names must stand in the order of the Style
        // enum and grow with it.
        const char* name[] = {"plain",  "section", "key",     "value",
                              "number", "colour",  "comment", "ignored"};
        out += out.empty() ? "" : " ";
        out += name[int(s.style)];
        // Gaps would show here as words too. The expected strings hold none for tabs, "=" or the
        // commas between numbers, so spansOf() must give no span for them.
        out += ':' + line.mid(s.start, s.length).toStdString();
        if (s.style == S::Colour)
            out += '=' + s.colour.name().toStdString();
    }
    return out;
}

} // namespace

TEST(SourceHighlight, ColoursEachPartOfALine) {
    using Kind = SourceOutline::Kind;
    using Key = SourceOutline::Key;
    const struct {
        const char* line;
        Kind kind;
        // The key decides how a value is split: three numbers are a single colour under
        // ColorMailText, but separate numbers under Main. Lines that are not entries have no key.
        std::optional<Key> key;
        // Colour channels are held to 0..255 while the text stays as written: "300,-5,0" is shown
        // as #ff0000. What follows a complete colour, such as " and more", is marked ignored with
        // its leading space.
        const char* expected;
    } cases[] = {
        {"// a note", Kind::Comment, {}, "comment:// a note"},
        {"[Areas]", Kind::Header, {}, "section:[Areas]"},
        {"SUPPORTED", Kind::Ignored, {}, "ignored:SUPPORTED"},
        {"SkinName\t\t\t= Aurora Blue", Kind::Entry, Key::SkinName,
         "key:SkinName value:Aurora Blue"},
        {"Main\t\t= 5, 45,235,265", Kind::Entry, Key::Main,
         "key:Main number:5 number:45 number:235 number:265"},
        {"ImagesToolbar\t\t= bar2.bmp\t\t22\t\t\t16", Kind::Entry, Key::ImagesToolbar,
         "key:ImagesToolbar value:bar2.bmp number:22 number:16"},
        {"Date\t\t= 2,24,154,41\tLeft\tTahoma,8,B\t255,128,0", Kind::Entry, Key::Date,
         "key:Date number:2 number:24 number:154 number:41 value:Left value:Tahoma number:8 "
         "value:B colour:255,128,0=#ff8000"},
        {"ColorMailText\t= 245,236,250\t\t300,-5,0", Kind::Entry, Key::ColorMailText,
         "key:ColorMailText colour:245,236,250=#f5ecfa colour:300,-5,0=#ff0000"},
        {"ColorHeadingText\t\t= 0, 40 ,120 and more", Kind::Entry, Key::ColorHeadingText,
         "key:ColorHeadingText colour:0, 40 ,120=#002878 ignored: and more"},
        {"BackgroundAll\t\t= dawn.bmp", Kind::Background, {}, "key:BackgroundAll value:dawn.bmp"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(spans(QString::fromUtf8(c.line), c.kind, c.key), c.expected) << c.line;
}

TEST(SourceHighlight, ChipTextAndStylesStayReadable) {
    QPalette lightPalette(QColor(0xef, 0xef, 0xef));
    // The constructor derives the other colours from the button colour. Base and Text are set by
    // hand so that the contrast is measured against a known background.
    lightPalette.setColor(QPalette::Base, Qt::white);
    lightPalette.setColor(QPalette::Text, Qt::black);
    const SourceHighlight::Colours light = SourceHighlight::coloursFor(lightPalette);
    // The text on a chip is chosen by the chip's own colour, not by the palette: black on white,
    // white on a dark blue.
    EXPECT_EQ(light.textOn(QColor(255, 255, 255)), QColor(Qt::black));
    EXPECT_EQ(light.textOn(QColor(0, 40, 120)), QColor(Qt::white));
    // WCAG contrast of every style against the base it is drawn on.
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const auto contrast = [&](const QColor& a, const QColor& b) {
        // The 0.05 keeps the divisor above zero on pure black: white on black gives 1.05 / 0.05 =
        // 21.
        const double x = luminance(a) + 0.05;
        const double y = luminance(b) + 0.05;
        // The lighter goes over the darker, so the order of the arguments does not matter and the
        // result is at least 1.
        return std::max(x, y) / std::min(x, y);
    };
    QPalette dark(QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::Text, QColor(0xe0, 0xe0, 0xe0));
    // Both palettes are needed, as a fixed set of colours dark enough for white would fail on the
    // dark base.
    for (const QPalette& palette : {lightPalette, dark}) {
        const SourceHighlight::Colours c = SourceHighlight::coloursFor(palette);
        for (const QColor& style : {c.section, c.key, c.number, c.comment, c.ignored})
            EXPECT_GE(contrast(style, palette.color(QPalette::Base)), 4.5)
                << style.name().toStdString();
    }
}
