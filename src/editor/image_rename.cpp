#include "editor/image_rename.h"

#include "document/image_names.h"
#include "document/image_resolver.h"
#include "document/path_helpers.h"
#include "editor/editor_texts.h"
#include "platform/prompter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ImageRename {

namespace {

using namespace EditorTexts;

bool userAgrees(const QString& path, const QString& corrected, Prompter& prompter) {
    return prompter.yesNo(kInvalidFileNameTitle,
                          kInvalidFileName.arg(QFileInfo(path).fileName(), corrected)) ==
           PromptAnswer::Yes;
}

bool rename(const QString& path, const QString& corrected, Prompter& prompter) {
    const QString target = QFileInfo(path).dir().filePath(corrected);
    // The device finds names without regard to case, so a file differing only
    // in case holds the name as well.
    if (ImageResolver::exists(target)) {
        prompter.info(kImageNotTakenTitle,
                      kImageNotRenamed.arg(path, corrected, kRenameTargetTaken.arg(corrected)),
                      PromptIcon::Warning);
        return false;
    }
    QFile file(path);
    if (!file.rename(target)) {
        prompter.info(kImageNotTakenTitle,
                      kImageNotRenamed.arg(path, corrected, file.errorString()),
                      PromptIcon::Warning);
        return false;
    }
    return true;
}

} // namespace

bool offerRename(const QString& path, const QString& corrected, Prompter& prompter) {
    return userAgrees(path, corrected, prompter) && rename(path, corrected, prompter);
}

std::optional<QString> ValidateImageName(const QString& text, const QString& workingDirectory,
                                         Prompter& prompter) {
    const QString full = FullFileName(text, workingDirectory);
    const QString found = ImageResolver::resolve(full);
    if (found.isEmpty())
        return text;
    // A name that names a file here is a path of this system.
    const QString name = QFileInfo(full).fileName();
    if (ImageNames::isValid(name))
        return text;
    const QString corrected = ImageNames::corrected(name);
    if (!userAgrees(found, corrected, prompter))
        return QString();
    if (!rename(found, corrected, prompter))
        return std::nullopt;
    // The folder stays: a full path keeps its folder, a bare name stays bare.
    const QString& named = HasPath(text) ? full : text;
    return named.left(named.size() - name.size()) + corrected;
}

} // namespace ImageRename
