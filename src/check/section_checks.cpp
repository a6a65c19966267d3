/*
 * Reports sections that are missing and entries that stand where they are not read as meant. One
 * pass goes over the known sections, a second over the lines of the layout. That second pass
 * compares two keys per line: the one the line is taken for and the one its word spells.
 */
#include "check/check_codes.h"
#include "check/check_texts.h"
#include "check/file_checks.h"
#include "check/skin_keys.h"
#include "check/skin_layout.h"

namespace FileChecks {

namespace {

using SkinCheck::Problem;
using Place = SkinLayout::Place;

QString bracketed(QStringView section) {
    return QLatin1Char('[') + section.toString() + QLatin1Char(']');
}

QString keyText(int key) {
    return SkinKeys::keys()[key].key.toString();
}

// The key must be a valid index into SkinKeys::keys(), as it is not checked here; it supplies the
// member the problem names.
void report(std::vector<Problem>& out, const SkinCheck::Code& code, const QString& message, int key,
            int number) {
    Problem p = SkinCheck::problem(code, message, SkinKeys::keys()[key].member);
    p.line = number;
    out.push_back(p);
}

// The reason an entry outside any section's range is never read.
QString whyOutside(const SkinLayout& layout, const SkinLayout::Line& line) {
    // A repeated section has an earlier header that counts, so the message can point to that
    // header's line.
    if (line.place == Place::RepeatedSection) {
        const int header = layout.sectionHeader(line.section);
        return CheckTexts::kAfterRepeatedHeader.arg(bracketed(SkinKeys::sections()[line.section]),
                                                    QString::number(layout.lines()[header].number));
    }
    if (line.place == Place::UnknownSection)
        return CheckTexts::kAfterUnknownHeader;
    return CheckTexts::kBeforeAnySection;
}

} // namespace

void sections(const SkinLayout& layout, std::vector<Problem>& out) {
    const auto sectionNames = SkinKeys::sections();
    const auto keys = SkinKeys::keys();
    // Without [Bitmaps] the file is not read at all, which the reader says.
    for (int s = 0; s < static_cast<int>(sectionNames.size()); ++s) {
        if (layout.sectionHeader(s) >= 0 || sectionNames[s] == u"Bitmaps")
            continue;
        out.push_back(
            SkinCheck::problem(SkinCheck::kMissingSection,
                               CheckTexts::kMissingSection.arg(bracketed(sectionNames[s]))));
    }

    for (int i = 0; i < static_cast<int>(layout.lines().size()); ++i) {
        const SkinLayout::Line& line = layout.lines()[i];
        const int word = line.wordKey;
        // List keys are left out of the misplacement checks below, wherever they stand.
        const bool readAnywhere = word >= 0 && keys[word].list;
        // The line is taken for a single-valued key. List keys may occur many times, so they are
        // not checked for duplicates.
        if (line.place == Place::Section && line.entryKey >= 0 && !keys[line.entryKey].list) {
            const int first = layout.firstEntry(line.entryKey);
            if (first != i)
                report(out, SkinCheck::kDuplicateEntry,
                       CheckTexts::kDuplicateEntry.arg(
                           keyText(line.entryKey), QString::number(layout.lines()[first].number)),
                       line.entryKey, line.number);
            // "Toolbar1" in [Text] is read as the Toolbar caption.
            if (word >= 0 && !readAnywhere && keys[word].section != keys[line.entryKey].section)
                report(out, SkinCheck::kWrongSection,
                       CheckTexts::kTakenForOther.arg(keyText(word), bracketed(keys[word].section),
                                                      keyText(line.entryKey)),
                       word, line.number);
            continue;
        }
        // Words that match no key are passed over here, and so are headers.
        if (word < 0 || readAnywhere || line.place == Place::Header)
            continue;
        // Inside a known section the message names both sections, the key's own and the one the
        // line is in. Elsewhere there is no section in force to name, so whyOutside gives the
        // reason instead.
        if (line.place == Place::Section)
            report(out, SkinCheck::kWrongSection,
                   CheckTexts::kWrongSection.arg(keyText(word), bracketed(keys[word].section),
                                                 bracketed(sectionNames[line.section])),
                   word, line.number);
        else
            report(out, SkinCheck::kOutsideSection,
                   CheckTexts::kOutsideSection.arg(keyText(word), bracketed(keys[word].section),
                                                   whyOutside(layout, line)),
                   word, line.number);
    }
}

} // namespace FileChecks
