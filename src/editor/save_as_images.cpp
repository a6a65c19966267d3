/*
 * Copies a skin's pictures into another folder and rewrites the skin to match.
 * copyImagesToFolder() sends the shared background list and then each single picture name through
 * CopyImageToFolder(), stores whatever name comes back and gathers the failures; one failure does
 * not stop the rest.
 */
#include "editor/save_as_images.h"

#include "document/glanceway.h"
#include "document/image_resolver.h"
#include "document/path_helpers.h"
#include "editor/editor_texts.h"

#include <QFile>

CopiedImage CopyImageToFolder(const QString& name, const QString& folder,
                              const QString& workingDirectory) {
    const QString source = ImageResolver::resolve(FullFileName(name, workingDirectory));
    // Only the first eight characters are compared, in any letter case, so longer names that begin
    // like "[Default]" are kept as well.
    if (name.isEmpty() || source.isEmpty() ||
        name.left(8).compare(QLatin1String("[DEFAULT"), Qt::CaseInsensitive) == 0)
        return {name, QString()};
    const QString bare = StripPath(FullFileName(name, workingDirectory));
    // `folder` is joined as it stands, so it must end with a separator. A picture that already
    // lies in `folder` ends here too.
    if (ImageResolver::exists(folder + bare))
        return {name, QString()};
    QFile file(source);
    if (!file.copy(folder + bare))
        return {FullFileName(name, workingDirectory),
                EditorTexts::kCopyFailed.arg(file.errorString())};
    return {bare, QString()};
}

QStringList copyImagesToFolder(CGlanceway& skin, const QString& folder,
                               const QString& workingDirectory) {
    QStringList failures;
    const auto bring = [&](const QString& name) {
        const CopiedImage copied = CopyImageToFolder(name, folder, workingDirectory);
        if (!copied.failure.isEmpty())
            failures.append(EditorTexts::kNotCopiedLine.arg(name, copied.failure));
        return copied.name;
    };

    // The shared list keeps its order and its entries.
    if (skin.BackgroundCountMarker() >= 0) {
        // The loops walk a copy because the skin's own list changes meanwhile; removing every
        // entry before adding any back keeps the old order.
        const QStringList shared = skin.Backgrounds();
        for (const QString& entry : shared)
            skin.RemoveBackground(entry);
        for (const QString& entry : shared)
            skin.AddBackground(bring(entry));
    }
    skin.SetBackgroundAgenda(bring(skin.BackgroundAgenda()));
    skin.SetBackgroundEmail(bring(skin.BackgroundEmail()));
    skin.SetBackgroundTasks(bring(skin.BackgroundTasks()));
    skin.SetBackgroundLaunch(bring(skin.BackgroundLaunch()));
    skin.SetBackgroundMyGlance(bring(skin.BackgroundMyGlance()));
    skin.SetImagesToolbar(bring(skin.ImagesToolbar()));
    skin.SetImagesSecondBar(bring(skin.ImagesSecondBar()));
    skin.SetImagesPOOM(bring(skin.ImagesPOOM()));
    skin.SetImagesPageSelect(bring(skin.ImagesPageSelect()));
    return failures;
}
