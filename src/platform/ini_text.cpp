#include "platform/ini_text.h"

namespace IniText {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

bool isHexDigit(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// Letters, digits, "_", "-" and "." stand as they are; "/" (a subgroup) is
// written "\"; anything else as %XX or %UXXXX.
void appendKey(QByteArray& out, QStringView key) {
    for (const QChar qc : key) {
        const char16_t c = qc.unicode();
        if (c == u'/') {
            out += '\\';
        } else if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                   (c >= u'0' && c <= u'9') || c == u'_' || c == u'-' || c == u'.') {
            out += char(c);
        } else if (c <= 0xFF) {
            out += '%';
            out += kHex[c / 16];
            out += kHex[c % 16];
        } else {
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += kHex[(c >> shift) & 0xF];
        }
    }
}

// Control characters escaped (a hex digit right after a numeric escape
// too, as it would lengthen it); quoted when it holds a separator or
// blanks at either end.  A leading "@" is doubled: QSettings would take the
// text for a typed value.
void appendValue(QByteArray& out, const QString& value) {
    QByteArray text;
    if (value.startsWith(QLatin1Char('@')))
        text += '@';
    bool needsQuotes = false;
    bool escapeNextDigit = false;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char16_t c = value[i].unicode();
        if (c == u';' || c == u',' || c == u'=')
            needsQuotes = true;
        if (escapeNextDigit && isHexDigit(c)) {
            text += "\\x" + QByteArray::number(c, 16);
            continue;
        }
        escapeNextDigit = false;
        switch (c) {
        case u'\0':
            text += "\\0";
            escapeNextDigit = true;
            break;
        case u'\a':
            text += "\\a";
            break;
        case u'\b':
            text += "\\b";
            break;
        case u'\f':
            text += "\\f";
            break;
        case u'\n':
            text += "\\n";
            break;
        case u'\r':
            text += "\\r";
            break;
        case u'\t':
            text += "\\t";
            break;
        case u'\v':
            text += "\\v";
            break;
        case u'"':
        case u'\\':
            text += '\\';
            text += char(c);
            break;
        default:
            if (c <= 0x1F) {
                text += "\\x" + QByteArray::number(c, 16);
                escapeNextDigit = true;
            } else if (value[i].isHighSurrogate() && i + 1 < value.size()) {
                text += QStringView(value).mid(i, 2).toUtf8();
                ++i;
            } else {
                text += QStringView(value).mid(i, 1).toUtf8();
            }
        }
    }
    if (needsQuotes || text.startsWith(' ') || text.endsWith(' ')) {
        out += '"';
        out += text;
        out += '"';
    } else {
        out += text;
    }
}

} // namespace

QByteArray of(const std::map<QString, QString>& values) {
    // By section, the keys without one first, as [General].
    std::map<QString, std::map<QString, QString>> sections;
    for (const auto& [key, value] : values) {
        const qsizetype slash = key.indexOf(QLatin1Char('/'));
        if (slash < 0)
            sections[QString()][key] = value;
        else
            sections[key.left(slash)][key.mid(slash + 1)] = value;
    }
    QByteArray out;
    for (const auto& [section, entries] : sections) {
        if (!out.isEmpty())
            out += '\n';
        out += '[';
        if (section.isEmpty()) {
            out += "General";
        } else {
            // A section of that name would be read as the keys without one.
            if (section.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0)
                out += '%';
            appendKey(out, section);
        }
        out += "]\n";
        for (const auto& [key, value] : entries) {
            appendKey(out, key);
            out += '=';
            appendValue(out, value);
            out += '\n';
        }
    }
    return out;
}

} // namespace IniText
