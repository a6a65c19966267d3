/*
 * Reports entry lines whose value is read differently from how it looks in the file. One pass over
 * the layout's lines tests each for a split, then for a cut value, then for the faults of its
 * key's shape, and the first two end the work on that line. The helpers before the pass word the
 * message for a short colour set and piece a broken font name together again.
 */
#include "check/check_codes.h"
#include "check/check_texts.h"
#include "check/entry_fields.h"
#include "check/file_checks.h"
#include "check/skin_keys.h"
#include "check/skin_layout.h"
#include "document/color.h"

namespace FileChecks {

namespace {

using SkinCheck::Problem;
using Shape = SkinKeys::Shape;

QString colorText(const CColor& c) {
    return QStringLiteral("%1,%2,%3").arg(c.R).arg(c.G).arg(c.b);
}

// A set given with two or three colours counts as given in full: the
// colours it lacks are the defaults, not what the file says elsewhere.
QString shortSetMessage(const QString& key, int given) {
    const CColorEx defaults;
    // The same order as the names in kColorNames, as one index serves both. With two colours
    // given, entries 2 and 3, High and Low, are listed with their default values.
    const CColor* colours[4] = {&defaults.Normal, &defaults.Header, &defaults.High, &defaults.Low};
    QStringList missing;
    for (int k = given; k < 4; ++k)
        missing.append(CheckTexts::kColorNames[k] + QLatin1Char(' ') + colorText(*colours[k]));
    QString message = CheckTexts::kShortColorSet.arg(key, QString::number(given),
                                                     missing.join(QStringLiteral(", ")));
    if (key == u"ColorNormalText")
        message += CheckTexts::kSingleColoursIgnored;
    return message;
}

// A font name with blanks falls apart into several fields; the field with
// the size and weight then holds the last word of the name.
QString blankFontName(QStringView line) {
    // Field 0 is the key and field 3 the start of the font name, so a name without blanks makes
    // five fields. "Key = x y Segoe UI,9,0 z" makes six: field 4, "UI,9,0", has the two commas,
    // and "Segoe" before it completes "Segoe UI".
    const QStringList fields = EntryFields::blankSeparated(line);
    if (fields.size() <= 5)
        return {};
    for (qsizetype k = 4; k + 1 < fields.size(); ++k) {
        if (fields[k].count(QLatin1Char(',')) != 2)
            continue;
        QStringList words;
        for (qsizetype w = 3; w < k; ++w) {
            // A comma before that field means the name had already ended, so nothing is pieced
            // together.
            if (fields[w].contains(QLatin1Char(',')))
                return {};
            words.append(fields[w]);
        }
        words.append(fields[k].section(QLatin1Char(','), 0, 0));
        return words.join(QLatin1Char(' '));
    }
    return {};
}

} // namespace

QString memberOfLine(const SkinLayout& layout, int i) {
    const SkinLayout::Line& line = layout.lines()[i];
    // A line that is no entry falls back on the key its word matches; with neither, the member is
    // empty.
    const int key = line.entryKey >= 0 ? line.entryKey : line.wordKey;
    return key < 0 ? QString() : SkinKeys::keys()[key].member;
}

void entryLines(const SkinLayout& layout, std::vector<Problem>& out) {
    const auto keys = SkinKeys::keys();
    for (int i = 0; i < static_cast<int>(layout.lines().size()); ++i) {
        const SkinLayout::Line& line = layout.lines()[i];
        const QStringView text = layout.lineText(i);
        auto report = [&](const SkinCheck::Code& code, const QString& message) {
            Problem p = SkinCheck::problem(code, message, memberOfLine(layout, i));
            p.line = line.number;
            out.push_back(p);
        };
        if (line.comment)
            continue;
        // Tested before the key is looked at, so a split is reported on lines that are no entry
        // too.
        if (const qsizetype tilde = text.indexOf(u"~~"); tilde >= 0) {
            report(SkinCheck::kLineSplit, CheckTexts::kLineSplit.arg(text.left(tilde).toString()));
            continue;
        }
        const int key = line.entryKey;
        if (key < 0)
            continue;
        const auto keyName = [&] { return keys[key].key.toString(); };
        const Shape shape = keys[key].shape;
        // Comes before the test for the first entry, so a cut value is reported on repeated
        // entries as well.
        if (shape == Shape::Plain && EntryFields::hasSecondEquals(text)) {
            report(SkinCheck::kValueCut,
                   CheckTexts::kValueCut.arg(keyName(), EntryFields::plainValue(text)));
            continue;
        }
        // Only the entry the device reads: a second one is reported as such.
        if (layout.firstEntry(key) != i)
            continue;
        if (shape == Shape::ColorSet) {
            // Less one for the key. One colour, or all four, is not reported here.
            const int given = static_cast<int>(EntryFields::blankSeparated(text).size()) - 1;
            if (given == 2 || given == 3)
                report(SkinCheck::kShortColorSet, shortSetMessage(keyName(), given));
        } else if (shape == Shape::Caption) {
            if (const QString name = blankFontName(text); !name.isEmpty()) {
                // Built without report() because the problem names the caption's FontName, not the
                // whole member.
                Problem p = SkinCheck::problem(
                    SkinCheck::kFontName, CheckTexts::kFontNameBlankInFile.arg(name),
                    memberOfLine(layout, i) + QStringLiteral(".FontName"));
                p.line = line.number;
                out.push_back(p);
            }
        }
    }
}

} // namespace FileChecks
