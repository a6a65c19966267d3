/*
 * Settles where a chosen picture is used from and returns the name for it: a bare name when the
 * file lies in the working directory or is copied there, a full path when copying is off. The name
 * is corrected first; a file used where it lies must be renamed to match, while a copy simply
 * takes the corrected name. An empty optional means the picture was not taken.
 */
#include "editor/image_import.h"

#include "document/image_names.h"
#include "document/image_resolver.h"
#include "document/safe_file.h"
#include "document/same_folder.h"
#include "editor/editor_texts.h"
#include "editor/image_rename.h"
#include "platform/prompter.h"

#include <QFile>
#include <QFileInfo>

namespace ImageImport {

namespace {

using namespace EditorTexts;

// Keeps the trailing separator, so a name can be appended directly: "C:/pics/a.bmp" gives
// "C:/pics/".
QString folderOf(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    return path.left(path.size() - name.size());
}

} // namespace

Outcome copyPicture(const QString& source, const QString& target) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return Outcome::failure(in.errorString());
    return SafeFile::write(target, [&in](QIODevice& out) {
        constexpr qint64 kChunk = 256 * 1024;
        while (!in.atEnd()) {
            const QByteArray bytes = in.read(kChunk);
            // A failed read can return few or no bytes; without this test a truncated picture
            // could pass as a complete copy.
            if (in.error() != QFileDevice::NoError)
                return Outcome::failure(in.errorString());
            if (out.write(bytes) != bytes.size())
                break; // the safe write tells why
        }
        return Outcome::success();
    });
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

    // Joined without a separator, so workingDirectory has to end in one.
    QString target = workingDirectory + name;
    if (const QString there = ImageResolver::resolve(target); !there.isEmpty()) {
        // Any answer but Yes copies nothing, yet still returns the name, so the picture already
        // there is used.
        if (prompter.yesNo(kReplaceFileTitle, kReplaceFile) != PromptAnswer::Yes)
            return name;
        // The device sees the two names as one: the file there is replaced.
        target = there;
    }
    const Outcome copied = copyPicture(choice.source, target);
    if (!copied) {
        prompter.info(kImageNotTakenTitle,
                      kImageNotCopied.arg(choice.source, workingDirectory, copied.reason()),
                      PromptIcon::Warning);
        return std::nullopt;
    }
    // The copy replaced a picture whose owner or permissions it could not keep.
    if (!copied.warning().isEmpty())
        prompter.info(kImageCopiedTitle, copied.warning(), PromptIcon::Warning);
    return name;
}

} // namespace ImageImport
