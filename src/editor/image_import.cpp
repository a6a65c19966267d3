#include "editor/image_import.h"

#include "document/image_names.h"
#include "document/image_resolver.h"
#include "document/same_folder.h"
#include "editor/editor_texts.h"
#include "editor/image_rename.h"
#include "platform/prompter.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace ImageImport {

namespace {

using namespace EditorTexts;

// Every byte of `bytes` into `file`; a short write is a failure.
bool writeAll(QSaveFile& file, const QByteArray& bytes) {
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

QString folderOf(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    return path.left(path.size() - name.size());
}

} // namespace

Outcome copyPicture(const QString& source, const QString& target) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return Outcome::failure(in.errorString());
    QSaveFile out(target);
    // Unbuffered, so a short write on a full disk shows at once instead of
    // being committed short from a buffer.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Outcome::failure(out.errorString());
    constexpr qint64 kChunk = 256 * 1024;
    while (!in.atEnd()) {
        const QByteArray bytes = in.read(kChunk);
        if (in.error() != QFileDevice::NoError) {
            out.cancelWriting();
            return Outcome::failure(in.errorString());
        }
        if (!writeAll(out, bytes)) {
            const QString why = out.errorString();
            out.cancelWriting();
            return Outcome::failure(why);
        }
    }
    if (!out.commit())
        return Outcome::failure(out.errorString());
    return Outcome::success();
}

std::optional<QString> TakeChosenImage(const Choice& choice, const QString& workingDirectory,
                                       bool autoCopy, Prompter& prompter) {
    const QString name = ImageNames::corrected(choice.name);
    const bool needsRename = name != choice.name;
    const QString folder = folderOf(choice.source);
    // Without a copy only the file itself can carry a corrected name.
    const auto renamedInPlace = [&]() -> bool {
        return !needsRename || ImageRename::offerRename(choice.source, name, prompter);
    };

    if (isSameFolder(folder, workingDirectory))
        return renamedInPlace() ? std::optional(name) : std::nullopt;
    if (!autoCopy)
        return renamedInPlace() ? std::optional(folder + name) : std::nullopt;

    QString target = workingDirectory + name;
    if (const QString there = ImageResolver::resolve(target); !there.isEmpty()) {
        if (prompter.yesNo(kReplaceFileTitle, kReplaceFile) != PromptAnswer::Yes)
            return name;
        // The device sees the two names as one: the file there is replaced.
        target = there;
    }
    if (const Outcome copied = copyPicture(choice.source, target); !copied) {
        prompter.info(kImageNotTakenTitle,
                      kImageNotCopied.arg(choice.source, workingDirectory, copied.reason()),
                      PromptIcon::Warning);
        return std::nullopt;
    }
    return name;
}

} // namespace ImageImport
