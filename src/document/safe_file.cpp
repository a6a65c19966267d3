#include "document/safe_file.h"

#include "document/document_texts.h"
#include "document/kept_attributes.h"
#include "document/regular_file.h"

#include <algorithm>
#include <QFile>
#include <QSaveFile>

namespace SafeFile {

namespace {

// The temporary file as the fill sees it: every write goes on until all its
// bytes are written, and the first failure is kept, so that no later success
// of the writer hides it.
class CheckedDevice : public QIODevice {
public:
    explicit CheckedDevice(QSaveFile& file) : file_(file) {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    bool failed() const { return failed_; }
    const QString& why() const { return why_; }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        if (failed_)
            return -1;
        for (qint64 done = 0; done < size;) {
            const qint64 n = file_.write(data + done, size - done);
            if (n <= 0) {
                failed_ = true;
                why_ = file_.errorString();
                return -1;
            }
            done += n;
        }
        return size;
    }

private:
    QSaveFile& file_;
    bool failed_ = false;
    QString why_;
};

} // namespace

Outcome write(const QString& path, const Fill& fill, FileStamp* written,
              const QString& cannotWrite) {
    const auto cannot = [&](const QString& why) {
        return Outcome::failure(QString(cannotWrite).arg(path, why));
    };
    const KeptAttributes::Old old = KeptAttributes::of(path);
    QSaveFile file(path);
    // Unbuffered, so that a short write shows at once instead of vanishing
    // into a buffer that QSaveFile would commit short.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return cannot(file.errorString());
    const QStringList notKept = KeptAttributes::giveTo(file.handle(), old, path);
    CheckedDevice out(file);
    const Outcome filled = fill(out);
    if (out.failed()) {
        file.cancelWriting();
        return cannot(out.why());
    }
    if (!filled) {
        file.cancelWriting();
        return filled;
    }
    if (!file.flush() || !file.commit()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return cannot(why);
    }
    if (written)
        *written = FileStamp::of(path);
    if (!notKept.isEmpty())
        return Outcome::successWithWarning(notKept.join(QLatin1Char(' ')));
    return Outcome::success();
}

Outcome write(const QString& path, const QByteArray& bytes, FileStamp* written,
              const QString& cannotWrite) {
    return write(
        path,
        [&bytes](QIODevice& out) {
            out.write(bytes); // checked by the device
            return Outcome::success();
        },
        written, cannotWrite);
}

Outcome read(const QString& path, QByteArray& bytes, qint64 maxBytes, FileStamp* read) {
    if (Outcome regular = regularFileCheck(path); !regular)
        return regular;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return Outcome::failure(DocumentTexts::kCannotOpen.arg(path, file.errorString()));
    if (file.size() > maxBytes)
        return Outcome::failure(
            DocumentTexts::kTooLargeToRead.arg(path).arg(file.size()).arg(maxBytes));
    const FileStamp before = read ? FileStamp::ofOpen(file.handle()) : FileStamp();
    // Some files (those of /proc, say) tell a size of 0 and are longer, so
    // the limit holds for what is read, too.
    bytes.clear();
    bytes.reserve(file.size() + 1);
    if (Outcome whole = readToEnd(file, path, bytes, maxBytes); !whole)
        return whole;
    if (read) {
        const FileStamp after = FileStamp::ofOpen(file.handle());
        *read = before == after && after.size == bytes.size() ? after : FileStamp();
    }
    return Outcome::success();
}

Outcome readToEnd(QIODevice& device, const QString& name, QByteArray& bytes, qint64 maxBytes) {
    // Straight into the array, which grows as it fills: first to the room
    // reserved for it (a file's own size and a byte, so that its end shows at
    // once), then by doubling.
    qint64 got = bytes.size();
    qint64 step = std::max<qint64>(bytes.capacity() - got, 64 * 1024);
    const auto done = [&](Outcome outcome) {
        bytes.truncate(got);
        return outcome;
    };
    for (;;) {
        if (got == bytes.size()) {
            bytes.resize(std::min(got + step, maxBytes + 1));
            step *= 2;
        }
        const qint64 n = device.read(bytes.data() + got, bytes.size() - got);
        if (n < 0)
            return done(
                Outcome::failure(DocumentTexts::kCannotRead.arg(name, device.errorString())));
        if (n == 0)
            return done(Outcome::success());
        got += n;
        if (got > maxBytes)
            return done(
                Outcome::failure(DocumentTexts::kTooLargeToRead.arg(name).arg(got).arg(maxBytes)));
    }
}

} // namespace SafeFile
