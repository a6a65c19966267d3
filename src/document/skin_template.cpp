/*
 * Puts together the fixed frame of a skin file: a title line, the sections from [Name] to
 * [MainText], and comment lines that explain how entries are written. In each section one of the
 * constants kName, kBitmaps, kArea, kText and kMainText stands in place of literal entries.
 * build() joins everything into one string, and text() calls it on first use and hands out that
 * same string from then on.
 */
#include "document/skin_template.h"

#include "document/document_texts.h"

#include <QStringList>

namespace SkinTemplate {

namespace {

QString build() {
    // The two slashes make the rule a comment line in the skin file; with the 76 dashes it is 78
    // characters long.
    const QString rule76 = QStringLiteral("//") + QString(76, QLatin1Char('-'));
    const QString rule58 = QStringLiteral("//") + QString(58, QLatin1Char('-'));
    // The order here is the order in the file. An empty QString() gives an empty line, and tabs
    // inside the literals are part of the text and line up its columns. Neighbouring literals with
    // no comma between them form a single line, so adding or dropping a comma changes the number
    // of lines. Each section constant is an element of its own and so starts on a new line.
    const QStringList lines = {
        QStringLiteral("[Tallowick Glanceway Skin File v1.1]"),
        QString(),
        rule76,
        QStringLiteral("//This skin was created with Hueloom for Glanceway."),
        QStringLiteral("//") + DocumentTexts::kHomePage,
        rule76,
        QString(),
        rule76,
        QStringLiteral("[Name]"),
        QString(),
        QStringLiteral("//<SkinName>\t\t= <Text>"),
        rule58,
        kName,
        QString(),
        QStringLiteral("//"),
        QStringLiteral("// <SkinName> is any name up to 32 characters MAX "),
        QStringLiteral(
            "// The skin name must not include spaces, commas or equal sign characters."),
        QString(),
        QString(),
        rule76,
        QStringLiteral("[Bitmaps]"),
        QString(),
        QStringLiteral("//<Name>\t\t\t= <File name>\t\t<Width>\t\t<Height>"),
        rule58,
        kBitmaps,
        QString(),
        QStringLiteral("//"),
        QStringLiteral("// <Name> is one of { BackgroundAll | BackgroundLaunch | ImagesToolbar | "
                       "ImagesPOOM | "),
        QStringLiteral("//                    ImagesPageSelect | ImagesCategories }"),
        QStringLiteral("//"),
        QStringLiteral(
            "//\t(BackgroundAll)\t\tis a background image that can be used with any item"),
        QStringLiteral("//\t(BackgroundLaunch)\tis a background image "),
        QStringLiteral("//"),
        QStringLiteral("// <File name> is the bitmap file name as found in the skin directory (no "
                       "path)"),
        QStringLiteral(
            "// The file name must not include spaces, commas or equal sign characters."),
        QStringLiteral("//"),
        QStringLiteral("// <Width> is the width of one image in the image file."),
        QStringLiteral(
            "// The width setting is only available for files containing multiple images "
            "and"),
        QStringLiteral("// is not available for any of the Background[] files"),
        QStringLiteral("//"),
        QStringLiteral("// <Height> is the height of one image in the image file."),
        QStringLiteral(
            "// The height setting is only available for files containing multiple images "
            "and"),
        QStringLiteral("// is not available for any of the Background[] files"),
        QStringLiteral("//"),
        QString(),
        QString(),
        rule76,
        QStringLiteral("[Areas]"),
        QString(),
        QStringLiteral("//<Area>\t= <Bounding Rectangle>"),
        QStringLiteral("//") + QString(32, QLatin1Char('-')),
        kArea,
        QString(),
        QStringLiteral("//"),
        QStringLiteral("// <Area> is one of { Toolbar1 | Toolbar2 | PageSelect | Main  }"),
        QStringLiteral("//"),
        QStringLiteral(
            "// <Bounding Rectangle> is { left, top, right, bottom } for the rectangle in "
            "the UI"),
        QStringLiteral("//"),
        QString(),
        rule76,
        QStringLiteral("[Text]"),
        QString(),
        QStringLiteral("//<Item>\t= <Location>\t<Align>\t<Font>\t\t\t<Color R,G,B>"),
        QStringLiteral("//") + QString(66, QLatin1Char('-')),
        kText,
        QString(),
        QStringLiteral("//"),
        QStringLiteral("// <Item> is one of { Date | Toolbar }"),
        QStringLiteral("//"),
        QStringLiteral(
            "// <Location> is { left, top, right, bottom } for the text rectangle in the "
            "UI"),
        QStringLiteral("//"),
        QStringLiteral("// <Align> is one of { Left | Center | Right }, specifying the text "
                       "alignment in"),
        QStringLiteral("//     the given rectangle."),
        QStringLiteral("//"),
        QStringLiteral("// !WARNING!  DO NOT CHANGE THE <FONT> SECTION - THESE CHANGES NOT "),
        QStringLiteral("SUPPORTED"),
        QStringLiteral("//\t\t\t  IN THE INITIAL RELEASE"),
        QStringLiteral(
            "// <Font> gives the font face name, point size, and weight (as { B | N } -"),
        QStringLiteral("//     bold or normal, respectively)."),
        QStringLiteral("//"),
        QStringLiteral("// <Color> specifies the text foreground color. All text is transparent."),
        QStringLiteral("//"),
        QString(),
        QString(),
        rule76,
        QStringLiteral("[MainText]"),
        kMainText,
    };
    // Stops a debug build when a line was gained or lost, for example through a dropped comma. The
    // number has to be changed together with the list.
    Q_ASSERT(lines.size() == 87);
    QString text;
    // The line break is added after the last element too, so the text ends with one. The literals
    // above therefore carry no line breaks themselves.
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

} // namespace

// The reference stays valid until the program ends, and the string cannot be changed through it,
// so a caller that wants to fill in the template works on a copy. If several threads make the
// first call at once, the language has one build the string while the others wait.
const QString& text() {
    // Built once; the template never changes while the program runs.
    static const QString kText = build();
    return kText;
}

} // namespace SkinTemplate
