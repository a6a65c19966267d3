/*
 * Writes a skin as indented JSON text without building a JSON tree. The table of members is first
 * sorted into top-level entries; one pass over them then writes keys and values through a buffer
 * that hands its text to the stream in pieces. The escaping is a template over the place it writes
 * to, so the stream writer and the function that quotes a single string share it. The entries hold
 * pointers into the member table, and values are read from the skin as each entry is written.
 */
#include "cli/skin_json.h"

#include "document/glanceway.h"
#include "document/skin_members.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Text for a stream, gathered in a buffer that is handed on a piece at a
// time: a long background list goes out as it is made, not held whole.
class TextOut {
public:
    explicit TextOut(QTextStream& out) : out_(out), buffer_(kPiece + kSlack, Qt::Uninitialized) {}
    // Sends what is left after the last full piece. Only a reference to the stream is held, so the
    // stream must outlive this object.
    ~TextOut() { flush(); }
    TextOut(const TextOut&) = delete;
    TextOut& operator=(const TextOut&) = delete;

    void put(QStringView s) {
        if (s.isEmpty())
            return; // an empty view may point nowhere
        // Doubling may not be enough for one long text: with 17000 of 17408 characters used, a
        // text of 20000 needs 37000, more than the doubled 34816, so 37000 is taken.
        if (used_ + s.size() > buffer_.size())
            buffer_.resize(std::max(2 * buffer_.size(), used_ + s.size()));
        std::memcpy(buffer_.data() + used_, s.data(), sizeof(QChar) * std::size_t(s.size()));
        used_ += s.size();
    }
    void put(QLatin1StringView s) {
        for (const char c : s)
            put(char16_t(c));
    }
    void put(char16_t c) {
        if (used_ == buffer_.size())
            buffer_.resize(2 * buffer_.size());
        buffer_.data()[used_++] = QChar(c);
    }
    void pieceDone() {
        if (used_ > kPiece)
            flush();
    }
    void flush() {
        // The rest of the buffer is uninitialised or already sent, so the view ends at used_. The
        // buffer keeps its size for the next piece.
        out_ << QStringView(buffer_.constData(), used_);
        used_ = 0;
    }

private:
    static constexpr qsizetype kPiece = 16 * 1024;
    // After pieceDone() at most 16384 characters are held, so the next list item fits without
    // growing the buffer if it takes up to 1024 with its indent and separator.
    static constexpr qsizetype kSlack = 1024;
    QTextStream& out_;
    QString buffer_;
    qsizetype used_ = 0;
};

// Appends to a QString, for a single string.
struct StringOut {
    QString& text;
    void put(QStringView s) { text += s; }
    void put(QLatin1StringView s) { text += s; }
    void put(char16_t c) { text += QChar(c); }
};

template <class Out> void putEscape(Out& out, char16_t c) {
    const char16_t digits[] = {u'\\', u'u', 0, 0, 0, 0};
    char16_t escape[6];
    std::copy(std::begin(digits), std::end(digits), escape);
    for (int k = 0; k < 4; ++k) {
        // Takes the four bits from the highest group down: for 0x1F the shifts 12, 8, 4 and 0 give
        // 0, 0, 1 and 15, written as 001f.
        const unsigned v = (c >> (12 - 4 * k)) & 0xF;
        escape[2 + k] = static_cast<char16_t>(v < 10 ? u'0' + v : u'a' + v - 10);
    }
    out.put(QStringView(escape, 6));
}

// Quoted and escaped as QJsonDocument writes a string.
template <class Out> void putString(Out& out, QStringView text) {
    out.put(u'"');
    const qsizetype n = text.size();
    qsizetype plain = 0; // the characters from here on need no escape so far
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 0x20 && c != u'"' && c != u'\\' && !QChar::isSurrogate(c))
            continue;
        // Puts the whole run before this character at once. In a"b the quote at index 1 sends the
        // run "a" and moves plain to 2; the b goes out after the loop.
        out.put(text.mid(plain, i - plain));
        plain = i + 1;
        switch (c) {
        case u'"':
            out.put(QLatin1StringView("\\\""));
            break;
        case u'\\':
            out.put(QLatin1StringView("\\\\"));
            break;
        case u'\b':
            out.put(QLatin1StringView("\\b"));
            break;
        case u'\f':
            out.put(QLatin1StringView("\\f"));
            break;
        case u'\n':
            out.put(QLatin1StringView("\\n"));
            break;
        case u'\r':
            out.put(QLatin1StringView("\\r"));
            break;
        case u'\t':
            out.put(QLatin1StringView("\\t"));
            break;
        default:
            if (QChar::isHighSurrogate(c) && i + 1 < n && text[i + 1].isLowSurrogate()) {
                ++i; // a whole pair is a character like any other
                // Takes the run back to the high surrogate. With a pair at 4 and 5, the text
                // before 4 is out already, i is now 5, and the next run starts at 4 with both
                // halves.
                plain = i - 1;
            } else {
                // A control character, or a surrogate without its other half,
                // which UTF-8 cannot carry.
                putEscape(out, c);
            }
        }
    }
    out.put(text.mid(plain));
    out.put(u'"');
}

// A top-level entry: one member (the background list among them), or a
// group of members (a colour set, a caption).
struct TopEntry {
    QString key;
    // List and Member entries hold exactly one pointer, which the writer takes with front(). A
    // Group is given its first member as soon as it is made, so it is not empty either.
    enum class Kind { List, Member, Group } kind;
    std::vector<const SkinMember*> members; // by field name within a group
};

// QJsonObject keeps its keys in order of their characters.
std::vector<TopEntry> entriesInOrder() {
    std::vector<TopEntry> entries;
    // The entries keep the address of each member, so the table must outlive them.
    for (const SkinMember& m : skinMembers()) {
        if (m.group.isEmpty()) {
            const auto kind =
                m.kind == MemberKind::List ? TopEntry::Kind::List : TopEntry::Kind::Member;
            entries.push_back({m.name, kind, {&m}});
            continue;
        }
        // The search lets the members of one group stand apart in the table.
        auto group = std::find_if(entries.begin(), entries.end(),
                                  [&](const TopEntry& e) { return e.key == m.group; });
        if (group == entries.end())
            group = entries.insert(entries.end(), {m.group, TopEntry::Kind::Group, {}});
        group->members.push_back(&m);
    }
    for (TopEntry& e : entries)
        std::sort(e.members.begin(), e.members.end(),
                  [](const SkinMember* a, const SkinMember* b) { return a->field() < b->field(); });
    // QString's < compares character codes, not by the rules of a language, so "Z" comes before
    // "a".
    std::sort(entries.begin(), entries.end(),
              [](const TopEntry& a, const TopEntry& b) { return a.key < b.key; });
    return entries;
}

// Numbers and booleans as JSON's own; everything else in its text form.
void putValue(TextOut& out, const SkinMember& m, const CGlanceway& s) {
    switch (m.kind) {
    case MemberKind::Number:
    case MemberKind::ListCount:
        out.put(QString::number(m.number(s)));
        break;
    case MemberKind::Boolean:
        out.put(m.boolean(s) ? QLatin1StringView("true") : QLatin1StringView("false"));
        break;
    default:
        putString(out, m.valueText(s));
    }
}

void putKey(TextOut& out, QStringView indent, const QString& key) {
    out.put(indent);
    putString(out, key);
    out.put(QLatin1StringView(": "));
}

} // namespace

QString jsonString(QStringView text) {
    QString quoted;
    StringOut out{quoted};
    putString(out, text);
    return quoted;
}

void writeSkinJson(QTextStream& stream, const CGlanceway& s, int level) {
    // At level 0 the keys stand 4 blanks in, the list items and group fields 8, and the closing
    // brace at the margin; at level 1 these are 8, 12 and 4. The opening brace has no indent,
    // since it continues the line the caller has begun.
    const QString indent(4 * (level + 1), QLatin1Char(' '));
    const QString inner(4 * (level + 2), QLatin1Char(' '));
    const QString closing(4 * level, QLatin1Char(' '));
    // JSON allows no comma after the last item, so that one gets just the line break.
    const auto separator = [](bool last) {
        return last ? QLatin1StringView("\n") : QLatin1StringView(",\n");
    };
    TextOut out(stream);
    out.put(QLatin1StringView("{\n"));
    const std::vector<TopEntry> entries = entriesInOrder();
    for (std::size_t e = 0; e < entries.size(); ++e) {
        const TopEntry& entry = entries[e];
        putKey(out, indent, entry.key);
        switch (entry.kind) {
        case TopEntry::Kind::List: {
            out.put(QLatin1StringView("[\n"));
            const QStringList list = entry.members.front()->entries(s);
            for (qsizetype i = 0; i < list.size(); ++i) {
                out.put(inner);
                putString(out, list[i]);
                out.put(separator(i + 1 == list.size()));
                // Asked after each item, as the list is the part that can grow long. What the
                // other entries add waits for the next piece or for the end of the function, when
                // the destructor sends it.
                out.pieceDone();
            }
            out.put(indent);
            out.put(u']');
            break;
        }
        case TopEntry::Kind::Member:
            putValue(out, *entry.members.front(), s);
            break;
        case TopEntry::Kind::Group:
            out.put(QLatin1StringView("{\n"));
            for (std::size_t m = 0; m < entry.members.size(); ++m) {
                putKey(out, inner, entry.members[m]->field());
                putValue(out, *entry.members[m], s);
                out.put(separator(m + 1 == entry.members.size()));
            }
            out.put(indent);
            out.put(u'}');
            break;
        }
        out.put(separator(e + 1 == entries.size()));
    }
    out.put(closing);
    out.put(u'}');
}
