/*
 * Gathers reports of changed files by folder and, after a pause, sorts them into pictures, which
 * are reported through picturesChanged_, and the skin file, whose version is compared with the one
 * the editor knows. skinOnDisk() has to follow the editor's own reads and writes of the skin,
 * because it sets the path, the picture names and the folders that the later steps compare
 * against. An edit of the document reaches only the watched folders, and only when a picture name
 * differs. While a message or question is open, asking_ turns settle() away and new reports stay
 * in pending_.
 */
#include "editor/outside_changes.h"

#include "document/builtin_strips.h"
#include "document/glanceway.h"
#include "document/path_helpers.h"
#include "document/skin_file_limits.h"
#include "editor/editor_state.h"
#include "editor/editor_texts.h"
#include "platform/folder_watch.h"
#include "platform/prompter.h"

#include <algorithm>
#include <QFileInfo>
#include <utility>

namespace {

// Several writes of one save arrive as several changes; they are taken as
// one after a short pause.
constexpr int kSettleMilliseconds = 150;

bool isPicture(const QString& name) {
    // Neither an empty name nor the built-in default, in any letter case, adds a folder to watch
    // or matches a changed file.
    return !name.isEmpty() && name.compare(BuiltinStrips::kDefault, Qt::CaseInsensitive) != 0;
}

// A bare name is looked up in the working directory.
bool isBare(const QString& name) {
    return !HasPath(name) && !name.contains(QLatin1Char('/'));
}

// The folder part of a full path, with its final separator.
qsizetype folderLength(const QString& path) {
    // lastIndexOf() gives -1 for a separator that does not occur, so a path with neither kind
    // yields 0. In "C:\skins/a.bmp" the separators stand at 2 and 8: the result is 9, and left(9)
    // is "C:\skins/".
    return std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))) + 1;
}

} // namespace

OutsideChanges::OutsideChanges(EditorState& state, Prompter& prompter,
                               std::function<bool()> reloadSkin,
                               std::function<void()> picturesChanged, QObject* parent)
    : QObject(parent), state_(state), prompter_(prompter), reloadSkin_(std::move(reloadSkin)),
      picturesChanged_(std::move(picturesChanged)), watch_(new FolderWatch(this)) {
    // Starting a running single-shot timer begins its pause anew, so settle() runs only once the
    // reports have stopped for the whole interval.
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMilliseconds);
    connect(&settle_, &QTimer::timeout, this, &OutsideChanges::settle);
    connect(watch_, &FolderWatch::changed, this, &OutsideChanges::filesChanged);
    connect(&state_, &EditorState::documentEdited, this, &OutsideChanges::namesMayHaveChanged);
    connect(&state_, &EditorState::documentReplaced, this, &OutsideChanges::namesMayHaveChanged);
}

OutsideChanges::~OutsideChanges() = default;

QStringList OutsideChanges::watchedFolders() const {
    return watch_->folders();
}

void OutsideChanges::skinOnDisk() {
    skinFile_.clear();
    // A skin without a file name leaves the path and skinFile_ empty: its pictures are still
    // watched, but lookAtSkinFile() returns at once.
    skinPath_ = state_.skinFileName().isEmpty() ? QString() : state_.skinPath();
    if (!skinPath_.isEmpty()) {
        skinFile_.append({state_.workingDirectory(), state_.skinFileName()});
        // A link's file is written where it lies.
        if (const QFileInfo link(skinPath_); link.isSymLink()) {
            // canonicalFilePath() follows a chain of links to its end and is empty when the link
            // leads nowhere; then only the link itself is listed.
            const QFileInfo target(link.canonicalFilePath());
            if (target.exists())
                skinFile_.append({target.absolutePath() + QLatin1Char('/'), target.fileName()});
        }
    }
    asked_ = {};
    goneTold_ = false;
    // Taken before watchFolders(), which builds its set from names_ and skinFile_.
    names_ = pictureNames();
    watchFolders();
}

OutsideChanges::PictureNames OutsideChanges::pictureNames() const {
    const CGlanceway& skin = state_.skin();
    return {skin.Backgrounds(),
            {skin.BackgroundAgenda(), skin.BackgroundEmail(), skin.BackgroundTasks(),
             skin.BackgroundLaunch(), skin.BackgroundMyGlance(), skin.ImagesToolbar(),
             skin.ImagesSecondBar(), skin.ImagesPOOM(), skin.ImagesPageSelect()}};
}

void OutsideChanges::namesMayHaveChanged() {
    PictureNames now = pictureNames();
    const bool same = now == names_;
    // Kept even when equal, so that the next comparison finds the same list
    // data and is done at once.
    names_ = std::move(now);
    if (!same)
        watchFolders();
}

void OutsideChanges::watchFolders() {
    const QString& workingDirectory = state_.workingDirectory();
    QSet<QString> folders;
    if (!workingDirectory.isEmpty())
        folders.insert(workingDirectory);
    for (const auto& [folder, name] : skinFile_)
        folders.insert(folder);
    // Bare names are skipped because the working directory that holds them is already in the set.
    // Other names are made full first, and the set reduces many pictures in one folder to a single
    // watch.
    const auto add = [&](const QString& name) {
        if (!isPicture(name) || isBare(name))
            return;
        const QString path = FullFileName(name, workingDirectory);
        folders.insert(path.left(folderLength(path)));
    };
    for (const QString& name : names_.shared)
        add(name);
    for (const QString& name : names_.own)
        add(name);
    watch_->setFolders(QStringList(folders.begin(), folders.end()));
}

void OutsideChanges::filesChanged(const QString& folder, const QStringList& names) {
    Pending& pending = pending_[folder];
    // A report without names means that anything in the folder may have changed. The flag then
    // stays set for this round, even if later reports do name files.
    if (names.isEmpty())
        pending.whole = true;
    for (const QString& name : names)
        pending.names.insert(name);
    settle_.start();
}

// Folds the case of the changed file names once, then tests the skin's picture names against them.
// If "BACK.BMP" changed in the working directory, the set holds "back.bmp", and a skin that names
// "Back.bmp" matches. Only the file name is folded; the folder has to equal the reported one
// exactly.
bool OutsideChanges::anyPicture(const QHash<QString, Pending>& changed) const {
    const auto isSkinFile = [&](const QString& folder, const QString& name) {
        return std::any_of(skinFile_.cbegin(), skinFile_.cend(),
                           [&](const auto& f) { return f.first == folder && f.second == name; });
    };
    // The device finds pictures without regard to case: so they are matched.
    QHash<QString, QSet<QString>> folded;
    bool others = false;
    for (auto i = changed.cbegin(); i != changed.cend(); ++i) {
        QSet<QString>& names = folded[i.key()];
        // A folder reported as a whole counts even without names, since a picture may be among
        // what changed.
        others = others || i->whole;
        for (const QString& name : i->names) {
            if (isSkinFile(i.key(), name))
                continue;
            names.insert(name.toCaseFolded());
            others = true;
        }
    }
    // Only the skin file itself: no picture needs looking at.
    if (!others)
        return false;
    const QString& workingDirectory = state_.workingDirectory();
    const auto changedPicture = [&](const QString& name) {
        if (!isPicture(name))
            return false;
        const QString path =
            isBare(name) ? workingDirectory + name : FullFileName(name, workingDirectory);
        const qsizetype cut = folderLength(path);
        const auto folder = changed.constFind(path.left(cut));
        if (folder == changed.cend())
            return false;
        return folder->whole || folded.value(folder.key()).contains(path.mid(cut).toCaseFolded());
    };
    return std::any_of(names_.shared.cbegin(), names_.shared.cend(), changedPicture) ||
           std::any_of(names_.own.cbegin(), names_.own.cend(), changedPicture);
}

void OutsideChanges::settle() {
    // A question is open: what came meanwhile waits for its answer.
    if (asking_)
        return;
    // Emptied before anything is called, so that reports arriving during a callback or an open
    // question collect in a fresh pending_ and are not mixed with this round.
    const QHash<QString, Pending> changed = std::exchange(pending_, {});
    const bool skinTouched =
        std::any_of(skinFile_.cbegin(), skinFile_.cend(), [&](const auto& file) {
            const auto folder = changed.constFind(file.first);
            return folder != changed.cend() &&
                   (folder->whole || folder->names.contains(file.second));
        });
    // Pictures come before the skin file, whose question would otherwise hold them back until it
    // is answered.
    if (anyPicture(changed))
        picturesChanged_();
    if (skinTouched)
        lookAtSkinFile();
    // A settle() turned away during a question does not start the timer again, so whatever
    // gathered meanwhile gets its pause here.
    if (!pending_.isEmpty())
        settle_.start();
}

void OutsideChanges::lookAtSkinFile() {
    if (skinPath_.isEmpty())
        return;
    const FileVersion now = FileVersion::of(skinPath_, SkinFileLimits::kMaxBytes);
    if (!now.exists()) {
        tellSkinGone();
        return;
    }
    goneTold_ = false;
    if (now.sameAs(state_.skinFileVersion())) {
        // The editor's own save, or the file back as the editor left it.
        state_.setFileMustBeSaved(false);
        // Forgets the version asked about: if the same foreign version comes back after this one,
        // it is a new change and is asked about again.
        asked_ = {};
        return;
    }
    // Asked about already: the answer stands until the file changes again.
    if (asked_.exists() && now.sameAs(asked_))
        return;
    asked_ = now;
    askToReadAgain();
}

// Tells of a missing file once for each disappearance: lookAtSkinFile() clears goneTold_ as soon
// as the file exists again. Clearing asked_ as well means that a file which returns with the
// version last asked about leads to a new question.
void OutsideChanges::tellSkinGone() {
    if (goneTold_)
        return;
    goneTold_ = true;
    asked_ = {};
    state_.setFileMustBeSaved(true);
    // The timer can fire while the message is open; this flag keeps settle() from opening a second
    // one on top of it.
    asking_ = true;
    prompter_.info(EditorTexts::kSkinGoneTitle, EditorTexts::kSkinGone.arg(skinPath_),
                   PromptIcon::Warning);
    asking_ = false;
}

// reloadSkin_ is called only after a Yes. A reload that fails ends like a No: the document counts
// as not saved, so the user can still write it over the changed file.
void OutsideChanges::askToReadAgain() {
    const QString text =
        (state_.unsavedEdits() ? EditorTexts::kSkinChangedLosing : EditorTexts::kSkinChanged)
            .arg(skinPath_);
    asking_ = true;
    const PromptAnswer answer =
        prompter_.yesNo(EditorTexts::kSkinChangedTitle, text, PromptIcon::Question);
    asking_ = false;
    // Kept as it is here, the skin is not what its file holds.
    if (answer != PromptAnswer::Yes || !reloadSkin_())
        state_.setFileMustBeSaved(true);
}
