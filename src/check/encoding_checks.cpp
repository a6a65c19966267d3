#include "check/check_codes.h"
#include "check/check_texts.h"
#include "check/file_checks.h"
#include "check/skin_layout.h"
#include "document/windows1252.h"

#include <QStringDecoder>

namespace FileChecks {

namespace {

using SkinCheck::Problem;

// What a UTF-8 byte-order mark looks like to a Windows-1252 reader.
constexpr char16_t kBomAsRead[] = u"\u00EF\u00BB\u00BF";

// The length of the UTF-8 sequence a lead byte starts.
int sequenceLength(char16_t lead) {
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    return 2;
}

bool isUtf8(QStringView line) {
    const std::optional<QByteArray> bytes = Windows1252::encode(line.toString());
    if (!bytes)
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString decoded = utf8(*bytes);
    return !utf8.hasError();
}

} // namespace

void encoding(const SkinLayout& layout, std::vector<Problem>& out) {
    for (int i = 0; i < static_cast<int>(layout.lines().size()); ++i) {
        const SkinLayout::Line& line = layout.lines()[i];
        const QStringView text = layout.lineText(i);
        if (line.comment)
            continue;
        auto report = [&](const SkinCheck::Code& code, const QString& message) {
            Problem p = SkinCheck::problem(code, message, memberOfLine(layout, i));
            p.line = line.number;
            out.push_back(p);
        };
        if (i == 0 && text.startsWith(QStringView(kBomAsRead))) {
            report(SkinCheck::kUtf8Text, CheckTexts::kUtf8ByteOrderMark);
            continue;
        }
        qsizetype first = 0;
        while (first < text.size() && text[first].unicode() < 0x80)
            ++first;
        if (first == text.size())
            continue;
        if (isUtf8(text)) {
            // Windows-1252 gives one character per byte, so the sequence is
            // as many characters long as it has bytes.
            const QStringView shown = text.mid(first, sequenceLength(text[first].unicode()));
            const QString meant = QString::fromUtf8(*Windows1252::encode(shown.toString()));
            report(SkinCheck::kUtf8Text, CheckTexts::kUtf8Text.arg(meant, shown.toString()));
            continue;
        }
        // The five bytes the code page leaves undefined read as the control
        // characters of the same number, and only they do.
        for (qsizetype k = first; k < text.size(); ++k) {
            const char16_t c = text[k].unicode();
            if (c >= 0x80 && c <= 0x9F) {
                report(SkinCheck::kNotWindows1252,
                       CheckTexts::kUndefinedByte.arg(QString::number(c, 16).toUpper()));
                break;
            }
        }
    }
}

} // namespace FileChecks
