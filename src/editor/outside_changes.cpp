#include "editor/outside_changes.h"

#include "document/builtin_strips.h"
#include "document/glanceway.h"
#include "document/image_resolver.h"
#include "document/path_helpers.h"
#include "editor/editor_state.h"
#include "editor/editor_texts.h"
#include "platform/prompter.h"

#include <QFileInfo>

namespace {

// Several writes of one save arrive as several changes; they are taken as
// one after a short pause.
constexpr int kSettleMilliseconds = 150;

} // namespace

OutsideChanges::OutsideChanges(EditorState& state, Prompter& prompter,
                               std::function<void()> reloadSkin,
                               std::function<void()> picturesChanged, QObject* parent)
    : QObject(parent), state_(state), prompter_(prompter), reloadSkin_(std::move(reloadSkin)),
      picturesChanged_(std::move(picturesChanged)) {
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMilliseconds);
    connect(&settle_, &QTimer::timeout, this, &OutsideChanges::settle);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &OutsideChanges::changed);
    connect(&state_, &EditorState::documentEdited, this, &OutsideChanges::watchPictures);
    connect(&state_, &EditorState::documentReplaced, this, &OutsideChanges::watchPictures);
}

OutsideChanges::Stamp OutsideChanges::stampOf(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    return {info.size(), info.lastModified()};
}

void OutsideChanges::skinOnDisk() {
    skinPath_ = state_.skinFileName().isEmpty() ? QString() : state_.skinPath();
    skinStamp_ = stampOf(skinPath_);
    watchPictures();
}

QStringList OutsideChanges::picturePaths() const {
    const CGlanceway& skin = state_.skin();
    QStringList names = skin.Backgrounds();
    names << skin.BackgroundAgenda() << skin.BackgroundEmail() << skin.BackgroundTasks()
          << skin.BackgroundLaunch() << skin.BackgroundMyGlance() << skin.ImagesToolbar()
          << skin.ImagesSecondBar() << skin.ImagesPOOM() << skin.ImagesPageSelect();
    QStringList paths;
    for (const QString& name : names) {
        if (name.isEmpty() || name.compare(BuiltinStrips::kDefault, Qt::CaseInsensitive) == 0)
            continue;
        const QString found = ImageResolver::resolve(FullFileName(name, state_.workingDirectory()));
        if (!found.isEmpty() && !paths.contains(found))
            paths.append(found);
    }
    return paths;
}

void OutsideChanges::watchPictures() {
    QStringList wanted = picturePaths();
    if (!skinPath_.isEmpty() && QFileInfo::exists(skinPath_))
        wanted.append(skinPath_);
    const QStringList now = watcher_.files();
    QStringList gone;
    for (const QString& path : now)
        if (!wanted.contains(path))
            gone.append(path);
    if (!gone.isEmpty())
        watcher_.removePaths(gone);
    QStringList added;
    for (const QString& path : wanted)
        if (!now.contains(path))
            added.append(path);
    if (!added.isEmpty())
        watcher_.addPaths(added);
}

void OutsideChanges::changed(const QString& path) {
    if (path == skinPath_)
        skinChanged_ = true;
    else
        picturesPending_ = true;
    settle_.start();
}

void OutsideChanges::settle() {
    // A file replaced by renaming another over it is watched afresh.
    watchPictures();
    if (picturesPending_) {
        picturesPending_ = false;
        picturesChanged_();
    }
    if (!skinChanged_ || asking_)
        return;
    skinChanged_ = false;
    const Stamp now = stampOf(skinPath_);
    // The editor's own save, or nothing new since it was last asked about.
    if (now == skinStamp_ || now.size < 0)
        return;
    skinStamp_ = now;
    asking_ = true;
    const QString text =
        (state_.DataChanged() ? EditorTexts::kSkinChangedLosing : EditorTexts::kSkinChanged)
            .arg(skinPath_);
    const PromptAnswer answer =
        prompter_.yesNo(EditorTexts::kSkinChangedTitle, text, PromptIcon::Question);
    asking_ = false;
    if (answer == PromptAnswer::Yes)
        reloadSkin_();
}
