/*
 * Converts a recovery copy to JSON bytes and back, and moves those bytes to and from disk. Writing
 * builds the bytes, checks their size and hands them to the safe write. Reading goes the other way
 * through a chain of checks, from JSON syntax to format, version, single values, text hash and a
 * trial load, and fills the caller's copy only when all have passed.
 */
#include "document/recovery_copy.h"

#include "document/document_texts.h"
#include "document/glanceway.h"
#include "document/safe_file.h"
#include "document/skin_file_limits.h"

#include <cstdint>
#include <optional>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <type_traits>

namespace {

// The copy is one JSON object.  Its numbers are written as text, as JSON's
// own numbers do not hold 64 bits.
const QString kFormat = QStringLiteral("Hueloom recovery copy");
// Compared for equality when read, so raising it makes copies already on disk unreadable.
constexpr int kVersion = 1;

// The skin text at its largest, with room for its escapes and the rest.
constexpr qint64 kMaxBytes = 2 * SkinFileLimits::kMaxBytes + 1024 * 1024;

namespace Key {
// These names are stored in the file and shared by writer and reader; renaming one makes existing
// copies fail as damaged.
const QString format = QStringLiteral("format");
const QString version = QStringLiteral("version");
const QString skin = QStringLiteral("skin");
const QString folder = QStringLiteral("folder");
const QString lastChange = QStringLiteral("lastChange");
const QString stamp = QStringLiteral("skinStamp");
const QString hash = QStringLiteral("skinHash");
const QString text = QStringLiteral("text");
const QString check = QStringLiteral("textCheck");
const QString device = QStringLiteral("device");
const QString inode = QStringLiteral("inode");
const QString size = QStringLiteral("size");
const QString modified = QStringLiteral("modifiedNs");
const QString changed = QStringLiteral("changedNs");
} // namespace Key

// The copy is read by a later run, maybe of a later build: a hash whose
// value is fixed for good tells a damaged text from a sound one.
constexpr auto kTextCheckAlgorithm = QCryptographicHash::Sha256;
// Covers the skin text alone, as UTF-8, so the layout of the JSON around it does not matter.
QByteArray textCheck(const QString& text) {
    return QCryptographicHash::hash(text.toUtf8(), kTextCheckAlgorithm);
}

// An invalid stamp is written as null, which Fields::stamp turns back into a default one.
QJsonValue stampValue(const FileStamp& s) {
    if (!s.valid)
        return QJsonValue::Null;
    return QJsonObject{{Key::device, QString::number(s.device)},
                       {Key::inode, QString::number(s.inode)},
                       {Key::size, QString::number(s.size)},
                       {Key::modified, QString::number(s.modifiedNs)},
                       {Key::changed, QString::number(s.changedNs)}};
}

// Reads the values of one object, remembering the first that is missing or
// of the wrong kind.
class Fields {
public:
    explicit Fields(QJsonObject object) : object_(std::move(object)) {}

    const std::optional<QString>& bad() const { return bad_; }

    // A bad value still returns, as an empty string; the caller reads all its fields and asks
    // bad() once at the end.
    QString text(const QString& key) {
        const QJsonValue v = object_.value(key);
        if (!v.isString())
            fail(key);
        return v.toString();
    }
    // Signed and unsigned types are parsed apart, as the upper half of the unsigned 64-bit range
    // does not fit a signed number. An empty or malformed text fails the key.
    template <class Number> Number number(const QString& key) {
        bool ok = false;
        const QString t = text(key);
        const auto n =
            std::is_signed_v<Number> ? Number(t.toLongLong(&ok)) : Number(t.toULongLong(&ok));
        if (!ok)
            fail(key);
        return n;
    }
    // Hex bytes of the given length, or none at all when `empty` allows.
    // A hash of `size` bytes in hex, or none when `empty` allows it.
    QByteArray hash(const QString& key, qsizetype size, bool empty) {
        const QString t = text(key);
        const QByteArray bytes = QByteArray::fromHex(t.toLatin1());
        // fromHex skips characters that are not hex, so the bytes are turned back into hex and
        // compared with the text. This also refuses capitals: "AB" comes back as "ab".
        if ((bytes.size() != size || bytes.toHex() != t.toLatin1()) && !(empty && t.isEmpty()))
            fail(key);
        return bytes;
    }
    FileStamp stamp(const QString& key) {
        const QJsonValue v = object_.value(key);
        // Only a written null means no stamp; a missing key is undefined rather than null and
        // fails below.
        if (v.isNull())
            return {};
        if (!v.isObject()) {
            fail(key);
            return {};
        }
        Fields inner(v.toObject());
        FileStamp s;
        s.valid = true;
        s.device = inner.number<std::uint64_t>(Key::device);
        s.inode = inner.number<std::uint64_t>(Key::inode);
        s.size = inner.number<std::int64_t>(Key::size);
        s.modifiedNs = inner.number<std::int64_t>(Key::modified);
        s.changedNs = inner.number<std::int64_t>(Key::changed);
        // The inner key is joined to the outer one, so a bad inode is reported as
        // "skinStamp.inode".
        if (inner.bad())
            fail(key + QLatin1Char('.') + *inner.bad());
        return s;
    }

private:
    void fail(const QString& key) {
        // Later failures do not replace the first, which is the one reported.
        if (!bad_)
            bad_ = key;
    }

    QJsonObject object_;
    std::optional<QString> bad_;
};

} // namespace

QByteArray RecoveryCopy::toBytes() const {
    const QJsonObject o{
        {Key::format, kFormat},
        {Key::version, kVersion},
        {Key::skin, skinPath},
        {Key::folder, workingDirectory},
        {Key::lastChange, lastChange.toUTC().toString(Qt::ISODateWithMs)},
        {Key::stamp, stampValue(skinVersion.stamp)},
        {Key::hash, QString::fromLatin1(skinVersion.hash.toHex())},
        {Key::text, text},
        {Key::check, QString::fromLatin1(textCheck(text).toHex())},
    };
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

Outcome RecoveryCopy::fromBytes(const QByteArray& bytes, RecoveryCopy& copy) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return Outcome::failure(DocumentTexts::kRecoveryCutShort.arg(
            QStringLiteral("%1 at byte %2").arg(error.errorString()).arg(error.offset)));
    const QJsonObject o = doc.object();
    // For a JSON array the object is empty, so nothing is read from it before this refusal.
    if (!doc.isObject() || o.value(Key::format).toString() != kFormat)
        return Outcome::failure(DocumentTexts::kRecoveryNotOurs);
    // A missing version, or one that is no number, becomes -1 and is refused too.
    if (o.value(Key::version).toInt(-1) != kVersion)
        return Outcome::failure(
            DocumentTexts::kRecoveryOtherFormat.arg(o.value(Key::version).toVariant().toString()));

    Fields f(o);
    // Filled apart from the caller's copy, which stays untouched on every failure.
    RecoveryCopy read;
    read.skinPath = f.text(Key::skin);
    read.workingDirectory = f.text(Key::folder);
    read.lastChange = QDateTime::fromString(f.text(Key::lastChange), Qt::ISODateWithMs);
    read.skinVersion.stamp = f.stamp(Key::stamp);
    // May be empty, as a skin without a file has no hash; the text's own check below may not.
    read.skinVersion.hash = f.hash(Key::hash, FileVersion::kHashBytes, true);
    read.text = f.text(Key::text);
    const QByteArray check =
        f.hash(Key::check, QCryptographicHash::hashLength(kTextCheckAlgorithm), false);
    // A missing date also gives an invalid time, so this test waits until every field was
    // readable; otherwise it would hide the key that failed first.
    if (!f.bad() && !read.lastChange.isValid())
        return Outcome::failure(DocumentTexts::kRecoveryValueDamaged.arg(Key::lastChange));
    if (f.bad())
        return Outcome::failure(DocumentTexts::kRecoveryValueDamaged.arg(*f.bad()));
    if (check != textCheck(read.text))
        return Outcome::failure(DocumentTexts::kRecoveryTextDamaged);
    // A trial load into a document that is then dropped: a text can match its hash and still not
    // load as a skin.
    CGlanceway skin;
    if (Outcome readable = read.document(skin); !readable)
        return Outcome::failure(DocumentTexts::kRecoveryTextUnreadable.arg(readable.reason()));
    copy = std::move(read);
    return Outcome::success();
}

Outcome RecoveryCopy::write(const QString& path) const {
    const QByteArray bytes = toBytes();
    // The same limit as in read(), so no copy is written that would be refused for its size later.
    if (bytes.size() > kMaxBytes)
        return Outcome::failure(DocumentTexts::kRecoveryCopyRefused.arg(
            path, DocumentTexts::kRecoveryTooLarge.arg(bytes.size()).arg(kMaxBytes)));
    return SafeFile::write(path, bytes);
}

Outcome RecoveryCopy::read(const QString& path, RecoveryCopy& copy) {
    // A file that does not exist has size 0 here and goes on to the read below, whose reason is
    // returned as it is.
    if (const qint64 size = QFileInfo(path).size(); size > kMaxBytes)
        return Outcome::failure(DocumentTexts::kRecoveryCopyRefused.arg(
            path, DocumentTexts::kRecoveryTooLarge.arg(size).arg(kMaxBytes)));
    QByteArray bytes;
    if (Outcome read = SafeFile::read(path, bytes, kMaxBytes); !read)
        return read;
    if (Outcome parsed = fromBytes(bytes, copy); !parsed)
        return Outcome::failure(DocumentTexts::kRecoveryCopyRefused.arg(path, parsed.reason()));
    return Outcome::success();
}

Outcome RecoveryCopy::document(CGlanceway& skin) const {
    // The name is set before loading, so the document already has it while the text is read.
    skin.SetFilename(skinPath);
    return skin.LoadFromText(text);
}
