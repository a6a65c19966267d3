/*
 * Handles the skin values that need more than a plain assignment: image names, which are cleaned
 * against the working directory before they are stored, and the shared background list with its
 * count marker. Adding or removing a background changes the list first and then derives the marker
 * from its size; a refused change returns before either is touched. Equality of two documents is
 * decided here as well, member by member.
 */
#include "document/glanceway.h"

#include "document/background_list.h"
#include "document/document_texts.h"
#include "document/image_names.h"
#include "document/same_folder.h"
#include "document/skin_file_limits.h"

CGlanceway::CGlanceway() = default;

void CGlanceway::SetWorkingDirectoryProvider(WorkingDirectoryProvider provider) {
    workingDirectory_ = std::move(provider);
}

QString CGlanceway::WorkingDirectory() const {
    // Calling an empty std::function throws, so a missing provider is answered with an empty
    // string. The provider is asked anew each time, so a change of folder is seen by the next
    // setter.
    return workingDirectory_ ? workingDirectory_() : QString();
}

// The device cannot read names holding blanks, commas or equals signs, and
// finds images beside the skin by bare name: a picture in the skin's folder,
// however its path spells that folder, is named bare.
QString CGlanceway::cleanImageName(const QString& value, bool defaultRule) const {
    const QString v = value.trimmed();
    if (v.isEmpty())
        return v;
    // Only the first eight characters are compared, in any case, so "[default]" and "[Default
    // strip" both stay as given, apart from the trimmed ends.
    if (defaultRule && v.left(8).toUpper() == QLatin1String("[DEFAULT"))
        return v;
    const QString workingDirectory = WorkingDirectory();
    CPathParse parse;
    parse.SetFullPath(FullFileName(v, workingDirectory));
    const QString name = ImageNames::corrected(parse.file());
    // Only the file part is corrected; the path of an image in another folder is put back as it
    // was parsed.
    if (!isSameFolder(parse.Path(), workingDirectory))
        return parse.Path() + name;
    return name;
}

void CGlanceway::SetBackgroundAgenda(const QString& v) {
    // The five background setters pass false: a value starting with "[Default" gets no exception
    // and is cleaned like a file name.
    backgroundAgenda_ = cleanImageName(v, false);
}
void CGlanceway::SetBackgroundEmail(const QString& v) {
    backgroundEmail_ = cleanImageName(v, false);
}
void CGlanceway::SetBackgroundTasks(const QString& v) {
    backgroundTasks_ = cleanImageName(v, false);
}
void CGlanceway::SetBackgroundLaunch(const QString& v) {
    backgroundLaunch_ = cleanImageName(v, false);
}
void CGlanceway::SetBackgroundMyGlance(const QString& v) {
    backgroundMyGlance_ = cleanImageName(v, false);
}
void CGlanceway::SetImagesToolbar(const QString& v) {
    // The four strip setters pass true, so that the "[Default]" marker is stored instead of being
    // resolved as a path.
    imagesToolbar_ = cleanImageName(v, true);
}
void CGlanceway::SetImagesSecondBar(const QString& v) {
    imagesSecondBar_ = cleanImageName(v, true);
}
void CGlanceway::SetImagesPOOM(const QString& v) {
    imagesPOOM_ = cleanImageName(v, true);
}
void CGlanceway::SetImagesPageSelect(const QString& v) {
    imagesPageSelect_ = cleanImageName(v, true);
}

void CGlanceway::SetSkinName(const QString& v) {
    skinName_ = ImageNames::corrected(v);
}

Outcome CGlanceway::AddBackground(const QString& sFile) {
    // A marker of exactly -1 means the skin had no shared backgrounds: whatever
    // the list held is not part of the skin, so it starts afresh.
    if (nbrBackgrounds_ == -1) {
        backgrounds_ = QStringList{sFile};
    } else {
        // A negative marker other than -1 also comes here: with -2 and two entries held, the new
        // one is appended and the marker becomes 2.
        if (backgrounds_.size() >= SkinFileLimits::kMaxBackgrounds)
            return Outcome::failure(DocumentTexts::kCannotAddBackground.arg(sFile).arg(
                SkinFileLimits::kMaxBackgrounds));
        backgrounds_.append(sFile);
    }
    // The marker is the highest index, not the count: one entry gives 0, three give 2.
    nbrBackgrounds_ = static_cast<std::int16_t>(backgrounds_.size() - 1);
    msJustAdded = sFile;
    return Outcome::success();
}

Outcome CGlanceway::RemoveBackground(const QString& sFile) {
    QStringList kept;
    // Filtering into a copy drops duplicates of the name too and leaves the list intact if the
    // result is refused below.
    for (const QString& entry : backgrounds_) {
        if (entry.compare(sFile, Qt::CaseInsensitive) != 0)
            kept.append(entry);
    }
    QStringList rebuilt = BackgroundList::rebuild(kept);
    // A removal can exceed the limit because rebuilding may split one entry into several.
    if (rebuilt.size() > SkinFileLimits::kMaxBackgrounds)
        return Outcome::failure(
            DocumentTexts::kCannotRemoveBackground.arg(sFile).arg(SkinFileLimits::kMaxBackgrounds));
    setBackgroundList(rebuilt);
    // Removing the last entry gives -1, the marker at which AddBackground starts a new list.
    nbrBackgrounds_ = static_cast<std::int16_t>(backgrounds_.size() - 1);
    return Outcome::success();
}

void CGlanceway::MoveBackground(int from, int to) {
    // QList::move needs both positions to be existing entries. Moving 0 to 2 turns A, B, C into B,
    // C, A; the size, and so the marker, stays the same.
    if (from < 0 || from >= backgrounds_.size() || to < 0 || to >= backgrounds_.size())
        return;
    backgrounds_.move(from, to);
}

std::int16_t CGlanceway::NumBackgrounds() const {
    // Taken from the list itself, so it can differ from the marker, which may be -1 while entries
    // are still held.
    return static_cast<std::int16_t>(backgrounds_.size() - 1);
}

QString CGlanceway::BackgroundItem(int iIndex) const {
    // An index outside the list gives an empty string.
    return backgrounds_.value(iIndex);
}

void CGlanceway::setBackgroundList(const QStringList& entries) {
    // Leaves the marker alone; whoever replaces the list has to set it to match.
    backgrounds_ = entries;
}

bool CGlanceway::sameValues(const CGlanceway& o) const {
    // A member added to the class must be added here, or a change to it goes unnoticed by ==. The
    // provider and the kept file version are left out. Two documents with equal values but
    // different file texts are equal until either text is one the author typed; then the texts
    // must match as well.
    return msJustAdded == o.msJustAdded && dividedToolbar_ == o.dividedToolbar_ &&
           backgrounds_ == o.backgrounds_ && nbrBackgrounds_ == o.nbrBackgrounds_ &&
           backgroundAgenda_ == o.backgroundAgenda_ && backgroundEmail_ == o.backgroundEmail_ &&
           backgroundTasks_ == o.backgroundTasks_ && backgroundLaunch_ == o.backgroundLaunch_ &&
           backgroundMyGlance_ == o.backgroundMyGlance_ && colorHeading_ == o.colorHeading_ &&
           colorNormal_ == o.colorNormal_ && colorHigh_ == o.colorHigh_ &&
           colorLow_ == o.colorLow_ && colorExNormal_ == o.colorExNormal_ &&
           colorExAgenda_ == o.colorExAgenda_ && colorExMail_ == o.colorExMail_ &&
           colorExTasks_ == o.colorExTasks_ && colorExLauncher_ == o.colorExLauncher_ &&
           colorExMyGlance_ == o.colorExMyGlance_ && textDate_ == o.textDate_ &&
           textToolbar_ == o.textToolbar_ && rectToolbar1_ == o.rectToolbar1_ &&
           rectToolbar2_ == o.rectToolbar2_ && rectPageSelect_ == o.rectPageSelect_ &&
           rectOptionButton_ == o.rectOptionButton_ && rectMain_ == o.rectMain_ &&
           rectTool1Agenda_ == o.rectTool1Agenda_ && rectTool1Mail_ == o.rectTool1Mail_ &&
           rectTool1Tasks_ == o.rectTool1Tasks_ && rectTool1Launcher_ == o.rectTool1Launcher_ &&
           rectTool1MyGlance_ == o.rectTool1MyGlance_ && imagesToolbar_ == o.imagesToolbar_ &&
           imagesToolbarHeight_ == o.imagesToolbarHeight_ &&
           imagesToolbarWidth_ == o.imagesToolbarWidth_ && imagesSecondBar_ == o.imagesSecondBar_ &&
           imagesSecondBarHeight_ == o.imagesSecondBarHeight_ &&
           imagesSecondBarWidth_ == o.imagesSecondBarWidth_ && imagesPOOM_ == o.imagesPOOM_ &&
           imagesPOOMHeight_ == o.imagesPOOMHeight_ && imagesPOOMWidth_ == o.imagesPOOMWidth_ &&
           imagesPageSelect_ == o.imagesPageSelect_ &&
           imagesPageSelectHeight_ == o.imagesPageSelectHeight_ &&
           imagesPageSelectWidth_ == o.imagesPageSelectWidth_ && filename_ == o.filename_ &&
           skinName_ == o.skinName_ &&
           (!(kept_.typed || o.kept_.typed) || kept_.text == o.kept_.text);
}
