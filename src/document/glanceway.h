#pragma once

#include "document/color.h"
#include "document/file_version.h"
#include "document/outcome.h"
#include "document/path_helpers.h"
#include "document/rect.h"
#include "document/text_item.h"

#include <cstdint>
#include <functional>
#include <QString>
#include <QStringList>

// The skin in memory: every setting a skin file can hold, the shared
// background list, and reading and writing skin files.
//
// Value semantics: copying a document gives an independent deep copy, so the
// editor can keep snapshots.  Reference members return the document's own
// objects, which callers read and change in place.
class CGlanceway {
public:
    // Gives the folder of the open skin, ending with a separator.
    using WorkingDirectoryProvider = std::function<QString()>;

    // The name last passed to AddBackground.
    QString msJustAdded;

    CGlanceway();

    // Where the image setters resolve bare names.  Without a provider the
    // working directory is empty, so names are taken as they stand.
    void SetWorkingDirectoryProvider(WorkingDirectoryProvider provider);
    QString WorkingDirectory() const;

    bool DividedToolbar() const { return dividedToolbar_; }
    void SetDividedToolbar(bool v) { dividedToolbar_ = v; }

    // The shared background list.  A skin file counts it in 16 bits, so it
    // holds at most SkinFileLimits::kMaxBackgrounds entries: a change that
    // would take it further is refused with the reason to show, and the
    // list stays as it was.
    Outcome AddBackground(const QString& sFile);
    // Removes every entry of that name, compared without regard to case, and
    // rebuilds the list as the reader would (which can split an entry holding
    // "~~").
    Outcome RemoveBackground(const QString& sFile);
    // Moves the entry at `from` to position `to` (both counted from 0); the
    // others keep their order.  Out-of-range positions change nothing.
    void MoveBackground(int from, int to);
    // Highest index of the list; -1 when it is empty.
    std::int16_t NumBackgrounds() const;
    QString BackgroundItem(int iIndex) const;
    const QStringList& Backgrounds() const { return backgrounds_; }
    // The background count marker: negative means the skin has no shared
    // backgrounds, so the list is neither shown nor written.
    std::int16_t BackgroundCountMarker() const { return nbrBackgrounds_; }

    // Fills a list control (anything with clear() and addItem(QString)) with
    // the shared backgrounds, unless the marker says there are none.
    template <class ListControl> void LoadBackgroundList(ListControl& lst) const {
        lst.clear();
        if (nbrBackgrounds_ < 0)
            return;
        for (const QString& entry : backgrounds_)
            lst.addItem(entry);
    }

    // Backgrounds of the five views; the setters clean the name.
    const QString& BackgroundAgenda() const { return backgroundAgenda_; }
    void SetBackgroundAgenda(const QString& v);
    const QString& BackgroundEmail() const { return backgroundEmail_; }
    void SetBackgroundEmail(const QString& v);
    const QString& BackgroundTasks() const { return backgroundTasks_; }
    void SetBackgroundTasks(const QString& v);
    const QString& BackgroundLaunch() const { return backgroundLaunch_; }
    void SetBackgroundLaunch(const QString& v);
    const QString& BackgroundMyGlance() const { return backgroundMyGlance_; }
    void SetBackgroundMyGlance(const QString& v);

    CColor& ColorHeading() { return colorHeading_; }
    const CColor& ColorHeading() const { return colorHeading_; }
    CColor& ColorNormal() { return colorNormal_; }
    const CColor& ColorNormal() const { return colorNormal_; }
    CColor& ColorHigh() { return colorHigh_; }
    const CColor& ColorHigh() const { return colorHigh_; }
    CColor& ColorLow() { return colorLow_; }
    const CColor& ColorLow() const { return colorLow_; }

    CColorEx& ColorExNormal() { return colorExNormal_; }
    const CColorEx& ColorExNormal() const { return colorExNormal_; }
    CColorEx& ColorExAgenda() { return colorExAgenda_; }
    const CColorEx& ColorExAgenda() const { return colorExAgenda_; }
    CColorEx& ColorExMail() { return colorExMail_; }
    const CColorEx& ColorExMail() const { return colorExMail_; }
    CColorEx& ColorExTasks() { return colorExTasks_; }
    const CColorEx& ColorExTasks() const { return colorExTasks_; }
    CColorEx& ColorExLauncher() { return colorExLauncher_; }
    const CColorEx& ColorExLauncher() const { return colorExLauncher_; }
    CColorEx& ColorExMyGlance() { return colorExMyGlance_; }
    const CColorEx& ColorExMyGlance() const { return colorExMyGlance_; }

    CText& TextDate() { return textDate_; }
    const CText& TextDate() const { return textDate_; }
    CText& TextToolbar() { return textToolbar_; }
    const CText& TextToolbar() const { return textToolbar_; }

    CRect& RectToolbar1() { return rectToolbar1_; }
    const CRect& RectToolbar1() const { return rectToolbar1_; }
    CRect& RectToolbar2() { return rectToolbar2_; }
    const CRect& RectToolbar2() const { return rectToolbar2_; }
    CRect& RectPageSelect() { return rectPageSelect_; }
    const CRect& RectPageSelect() const { return rectPageSelect_; }
    CRect& RectOptionButton() { return rectOptionButton_; }
    const CRect& RectOptionButton() const { return rectOptionButton_; }
    CRect& RectMain() { return rectMain_; }
    const CRect& RectMain() const { return rectMain_; }
    CRect& RectTool1Agenda() { return rectTool1Agenda_; }
    const CRect& RectTool1Agenda() const { return rectTool1Agenda_; }
    CRect& RectTool1Mail() { return rectTool1Mail_; }
    const CRect& RectTool1Mail() const { return rectTool1Mail_; }
    CRect& RectTool1Tasks() { return rectTool1Tasks_; }
    const CRect& RectTool1Tasks() const { return rectTool1Tasks_; }
    CRect& RectTool1Launcher() { return rectTool1Launcher_; }
    const CRect& RectTool1Launcher() const { return rectTool1Launcher_; }
    CRect& RectTool1MyGlance() { return rectTool1MyGlance_; }
    const CRect& RectTool1MyGlance() const { return rectTool1MyGlance_; }

    // Image strips: a file name, a path or "[Default]" (the device's built-in
    // strip); the setters clean the name.  Width and height are one cell's.
    const QString& ImagesToolbar() const { return imagesToolbar_; }
    void SetImagesToolbar(const QString& v);
    std::int16_t ImagesToolbarHeight() const { return imagesToolbarHeight_; }
    void SetImagesToolbarHeight(std::int16_t v) { imagesToolbarHeight_ = v; }
    std::int16_t ImagesToolbarWidth() const { return imagesToolbarWidth_; }
    void SetImagesToolbarWidth(std::int16_t v) { imagesToolbarWidth_ = v; }

    const QString& ImagesSecondBar() const { return imagesSecondBar_; }
    void SetImagesSecondBar(const QString& v);
    std::int16_t ImagesSecondBarHeight() const { return imagesSecondBarHeight_; }
    void SetImagesSecondBarHeight(std::int16_t v) { imagesSecondBarHeight_ = v; }
    std::int16_t ImagesSecondBarWidth() const { return imagesSecondBarWidth_; }
    void SetImagesSecondBarWidth(std::int16_t v) { imagesSecondBarWidth_ = v; }

    const QString& ImagesPOOM() const { return imagesPOOM_; }
    void SetImagesPOOM(const QString& v);
    std::int16_t ImagesPOOMHeight() const { return imagesPOOMHeight_; }
    void SetImagesPOOMHeight(std::int16_t v) { imagesPOOMHeight_ = v; }
    std::int16_t ImagesPOOMWidth() const { return imagesPOOMWidth_; }
    void SetImagesPOOMWidth(std::int16_t v) { imagesPOOMWidth_ = v; }

    const QString& ImagesPageSelect() const { return imagesPageSelect_; }
    void SetImagesPageSelect(const QString& v);
    std::int16_t ImagesPageSelectHeight() const { return imagesPageSelectHeight_; }
    void SetImagesPageSelectHeight(std::int16_t v) { imagesPageSelectHeight_ = v; }
    std::int16_t ImagesPageSelectWidth() const { return imagesPageSelectWidth_; }
    void SetImagesPageSelectWidth(std::int16_t v) { imagesPageSelectWidth_ = v; }

    // The file LoadFile and SaveFile use when given an empty name.
    const QString& Filename() const { return filename_; }
    void SetFilename(const QString& v) { filename_ = v; }

    const QString& SkinName() const { return skinName_; }
    // Blanks become "_", commas and equals signs are dropped.
    void SetSkinName(const QString& v);

    // Reads a skin file.  On failure the reason names the line and what is
    // wrong with it, or the file when the file itself cannot be read (missing,
    // too large, not an ordinary file); members read before the failure keep
    // their new values.
    Outcome LoadFile(const QString& sFileName = QString());

    // Writes the skin: a new file from the template, or an existing file
    // updated line by line so that comments and unknown lines survive.
    // TrimPaths writes every image by its bare file name.  The old file stays
    // whole, and the document as it was, when anything goes wrong, and
    // nothing is written that LoadFile would refuse.  A success may carry a
    // warning to show: the new file could not keep the old one's owner or
    // permissions, or the old file had other hard links, which keep the old
    // contents.
    Outcome SaveFile(const QString& sFileName = QString(), bool TrimPaths = false);

    // Writes the skin as the editor's Save and Save As do: from the text of
    // the file it was read from (or last written to), updated with the
    // document as SaveFile updates a file, so that the author's comments,
    // unknown entries and line order come along whatever the target holds
    // now: nothing, another program's version, another skin.  A document
    // never read from a file is written as SaveFile writes it.
    Outcome SaveFileAs(const QString& sFileName, bool TrimPaths = false);

    // The file this document was last read from or written to, as it was
    // then; empty for a document never read or written.
    const FileVersion& SourceVersion() const { return kept_.version; }
    // The text the next SaveFileAs starts from: the file's as last read or
    // written, or the author's own (ReadText); empty for a document that
    // has neither.
    const QString& SourceText() const { return kept_.text; }

    // The text SaveFileAs would write now, final line end included, to any
    // file: SourceText updated with the document's values, or the template
    // filled in when there is no such text.  Nothing is written and the
    // document stays as it is.  Fails as SaveFileAs would when SourceText
    // cannot be updated.
    Outcome TextToSave(QString& text, bool TrimPaths = false) const;
    // Reads a skin from the text of a file, as LoadFile reads the file's;
    // Save and Save As then update that text.  The document belongs to no
    // file version.
    Outcome LoadFromText(const QString& text);

    // Reads a skin's text, typed by the author, as LoadFile reads a file.
    // When it reads, the document becomes what it says and the text becomes
    // its SourceText, so that its comments and own lines are kept by the
    // next save; the file and folder the document belongs to stay.  When it
    // does not, the document stays as it was and `failedLine`, when given,
    // is the line at fault (from 1), or 0 when the text as a whole is.  A
    // text that no skin file could hold (a character Windows-1252 lacks, a
    // size past the limit) does not read either.
    Outcome ReadText(const QString& text, int* failedLine = nullptr);

    friend bool operator==(const CGlanceway& a, const CGlanceway& b) { return a.sameValues(b); }

private:
    friend class SkinReader;
    friend class SkinWriter;
    friend class SkinUpdater;

    QString cleanImageName(const QString& value, bool defaultRule) const;
    Outcome writeFile(const QString& sFileName, bool TrimPaths, bool fromOwnText);
    void setBackgroundList(const QStringList& entries);
    bool sameValues(const CGlanceway& other) const;

    WorkingDirectoryProvider workingDirectory_;

    // The text of the file last read or written and the state it was in, so
    // that saving over that same file unchanged needs no second read, and
    // Save As can start from it; or the text the author typed in its place.
    // A file's text is not one of the document's values, the author's is:
    // two documents differ when either holds one and their texts differ.
    struct KeptText {
        FileVersion version;
        QString text;
        bool fromFile = false; // there is a text (a file's or the author's)
        bool typed = false;    // the author's, not yet written
    } kept_;

    bool dividedToolbar_ = false;
    QStringList backgrounds_;
    std::int16_t nbrBackgrounds_ = -1;

    QString backgroundAgenda_;
    QString backgroundEmail_;
    QString backgroundTasks_;
    QString backgroundLaunch_;
    QString backgroundMyGlance_;

    CColor colorHeading_;
    CColor colorNormal_;
    CColor colorHigh_;
    CColor colorLow_;
    CColorEx colorExNormal_;
    CColorEx colorExAgenda_;
    CColorEx colorExMail_;
    CColorEx colorExTasks_;
    CColorEx colorExLauncher_;
    CColorEx colorExMyGlance_;

    CText textDate_;
    CText textToolbar_;

    CRect rectToolbar1_;
    CRect rectToolbar2_;
    CRect rectPageSelect_;
    CRect rectOptionButton_;
    CRect rectMain_;
    CRect rectTool1Agenda_;
    CRect rectTool1Mail_;
    CRect rectTool1Tasks_;
    CRect rectTool1Launcher_;
    CRect rectTool1MyGlance_;

    QString imagesToolbar_;
    std::int16_t imagesToolbarHeight_ = 0;
    std::int16_t imagesToolbarWidth_ = 0;
    QString imagesSecondBar_;
    std::int16_t imagesSecondBarHeight_ = 0;
    std::int16_t imagesSecondBarWidth_ = 0;
    QString imagesPOOM_;
    std::int16_t imagesPOOMHeight_ = 0;
    std::int16_t imagesPOOMWidth_ = 0;
    QString imagesPageSelect_;
    std::int16_t imagesPageSelectHeight_ = 0;
    std::int16_t imagesPageSelectWidth_ = 0;

    QString filename_;
    QString skinName_;
};
