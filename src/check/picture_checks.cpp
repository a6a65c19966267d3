/*
 * Checks the pictures a skin names and appends a problem for what it finds wrong. The entry point
 * walks the named pictures once: each goes through a shared checker that looks at its name, then
 * its file, then its header or pixels, and hands back a size that is invalid after a failure.
 * Background sizes are compared with the preview screen at once, while strip sizes are kept by
 * member. A second walk, over the strip slots, then compares those sizes with the cell sizes, so
 * it has to follow the first.
 */
#include "check/check_codes.h"
#include "check/check_texts.h"
#include "check/document_checks.h"
#include "check/strip_slots.h"
#include "document/glanceway.h"
#include "document/named_pictures.h"
#include "document/path_helpers.h"
#include "preview/preview_scene.h"
#include "preview/skin_image_reader.h"

#include <map>
#include <QFileInfo>
#include <QImageReader>

namespace DocumentChecks {

namespace {

using SkinCheck::Problem;

using Picture = NamedPictures::Picture;

// Remembers the picture last given to run, so a caller can still report about it afterwards, as
// checkBackground does. Problems go straight into the caller's vector, which must outlive this
// object.
class PictureCheck {
public:
    PictureCheck(bool decode, std::vector<Problem>& out) : decode_(decode), out_(out) {}

    // The picture's size in pixels; an invalid size when it cannot be had.
    QSize run(const Picture& picture) {
        // Set before anything is reported, because report takes the member and index from
        // picture_.
        picture_ = picture;
        const QString& name = picture.name;
        const QString file = bareName(name);
        // Name problems do not end the run, so one picture can give several: "art/my bar.bmp" is
        // reported for its path and, as "my bar.bmp", for its space.
        if (name != file || HasPath(name))
            report(SkinCheck::kPicturePath, CheckTexts::kPicturePath.arg(name, file));
        if (file.contains(QLatin1Char(' ')) || file.contains(QLatin1Char(',')) ||
            file.contains(QLatin1Char('=')))
            report(SkinCheck::kPictureName, CheckTexts::kPictureName.arg(file));

        const QString& wanted = picture.wanted;
        const QString& found = picture.found;
        if (found.isEmpty()) {
            report(SkinCheck::kMissingPicture, name == file
                                                   ? CheckTexts::kMissingPicture.arg(name)
                                                   : CheckTexts::kMissingPictureAtPath.arg(name));
            return {};
        }
        // A pipe or a device would never give its header: it is not opened.
        if (!QFileInfo(found).isFile()) {
            report(SkinCheck::kBadPicture, CheckTexts::kPictureNotAFile.arg(name));
            return {};
        }
        const QString onDisk = QFileInfo(found).fileName();
        // The file was found, so a different spelling on disk is reported and the check goes on to
        // the content.
        if (onDisk != QFileInfo(wanted).fileName())
            report(SkinCheck::kPictureCase, CheckTexts::kPictureCase.arg(name, onDisk));
        if (!picture.outside.isEmpty())
            report(SkinCheck::kPictureOutside,
                   CheckTexts::kPictureOutside.arg(name, picture.outside));

        const auto [size, fault] = readOrProbe(found);
        switch (fault) {
        case SkinImageReader::Fault::None:
            return size;
        case SkinImageReader::Fault::EndsEarly:
            report(SkinCheck::kBadPicture, CheckTexts::kPictureEndsEarly.arg(name));
            break;
        case SkinImageReader::Fault::TooLarge: {
            // A header may give a sensible size for a picture that decodes
            // larger: that one is no picture as the header describes it.
            const QSize claimed = QImageReader(found).size();
            const int width = claimed.width();
            // Without the absolute value a negative height would pass as under the limit, however
            // tall the picture.
            const int height = std::abs(claimed.height()); // rows stored top first
            if (width > SkinImageReader::kMaxSide || height > SkinImageReader::kMaxSide) {
                report(SkinCheck::kBadPicture,
                       CheckTexts::kPictureTooLarge.arg(
                           name, QString::number(width), QString::number(height),
                           QString::number(SkinImageReader::kMaxSide)));
                break;
            }
            // Here the header claims no side above the limit, or gives no size at all, so its
            // numbers would not explain a "too large" message; the picture is reported as not
            // being one.
            [[fallthrough]];
        }
        case SkinImageReader::Fault::CannotOpen:
        case SkinImageReader::Fault::NotAPicture:
            report(SkinCheck::kBadPicture, CheckTexts::kNotAPicture.arg(name));
            break;
        }
        // The invalid size makes the callers skip their size comparisons, so a picture already
        // reported as unreadable gets no size problem on top.
        return {};
    }

    // About the picture last run.
    void report(const SkinCheck::Code& code, const QString& message) {
        out_.push_back(SkinCheck::problem(code, message, picture_.member, picture_.index));
    }

    // About another member: a strip's cell size.
    void report(const SkinCheck::Code& code, const QString& message, const QString& member) {
        out_.push_back(SkinCheck::problem(code, message, member));
    }

private:
    // Decoding finds what the header alone cannot show: a file cut short,
    // damage further in.
    SkinImageReader::Probe readOrProbe(const QString& found) const {
        if (!decode_)
            return SkinImageReader::probePicture(found);
        // The pixels are dropped again; only the size and the fault found while decoding are kept.
        const SkinImageReader::Picture p =
            SkinImageReader::readPicture(found, QImage::Format_RGB32);
        return {p.image.size(), p.fault};
    }

    static QString bareName(const QString& name) {
        // lastIndexOf gives -1 for a separator that is absent, so a name with neither starts at 0
        // and stays whole. In "a/b\c.bmp" the separators are at 1 and 3, so the result starts at
        // 4: "c.bmp".
        return name.mid(
            std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\'))) + 1);
    }

    bool decode_;
    std::vector<Problem>& out_;
    Picture picture_;
};

void checkBackground(PictureCheck& check, const Picture& picture) {
    const QSize size = check.run(picture);
    const QSize screen(PreviewScene::kWidth, PreviewScene::kHeight);
    if (size.isValid() && size != screen)
        check.report(SkinCheck::kBackgroundSize,
                     CheckTexts::kBackgroundSize.arg(picture.name, QString::number(size.width()),
                                                     QString::number(size.height()),
                                                     QString::number(screen.width()),
                                                     QString::number(screen.height())));
}

// A strip whose picture could not be had is only checked for its cell size.
void checkStripCells(PictureCheck& check, const StripSlot& slot, QSize size, bool builtin) {
    const QString width = slot.member + QStringLiteral("Width");
    const QString height = slot.member + QStringLiteral("Height");
    // Returning here also keeps a zero cell width away from the remainder and division below. When
    // both sides are wrong, the one problem names the width member.
    if (slot.cellWidth <= 0 || slot.cellHeight <= 0) {
        check.report(SkinCheck::kCellSize,
                     CheckTexts::kCellSize.arg(slot.member, QString::number(slot.cellWidth),
                                               QString::number(slot.cellHeight)),
                     slot.cellWidth <= 0 ? width : height);
        return;
    }
    if (builtin) {
        // One problem covers both sides and names the width member unless only the height differs.
        if (slot.cellWidth != slot.builtinCellWidth || slot.cellHeight != slot.builtinCellHeight)
            check.report(SkinCheck::kStripCells,
                         CheckTexts::kBuiltinCells.arg(
                             slot.member, QString::number(slot.builtinCellWidth),
                             QString::number(slot.builtinCellHeight),
                             QString::number(slot.cellWidth), QString::number(slot.cellHeight)),
                         slot.cellWidth != slot.builtinCellWidth ? width : height);
        return;
    }
    if (!size.isValid())
        return;
    // The cell count means something only when the width divides evenly, hence the else. With
    // cells 30 wide, a strip of 100 leaves 10 over and is reported for that; a strip of 90 holds 3
    // cells, too few if 4 are used.
    if (size.width() % slot.cellWidth != 0)
        check.report(SkinCheck::kStripCells,
                     CheckTexts::kNoWholeCells.arg(slot.name, QString::number(size.width()),
                                                   QString::number(slot.cellWidth)),
                     width);
    else if (size.width() / slot.cellWidth < slot.cellsUsed)
        check.report(SkinCheck::kStripCells,
                     CheckTexts::kTooFewCells.arg(
                         slot.name, QString::number(size.width() / slot.cellWidth),
                         QString::number(slot.cellWidth), QString::number(slot.cellsUsed)),
                     slot.member);
    // Checked apart from the width, so a strip can get a problem for each. The heights must be
    // equal, as cells lie in a single row.
    if (size.height() != slot.cellHeight)
        check.report(SkinCheck::kStripCells,
                     CheckTexts::kStripHeight.arg(slot.name, QString::number(size.height()),
                                                  QString::number(slot.cellHeight)),
                     height);
}

} // namespace

void pictures(const CGlanceway& skin, const QString& workingDirectory, bool decode,
              std::vector<Problem>& out) {
    PictureCheck check(decode, out);
    std::map<QString, QSize> stripSizes;
    for (const Picture& picture : NamedPictures::of(skin, workingDirectory)) {
        // The member's prefix alone decides: these are strips, and whatever else is named is held
        // to the screen size. A strip that fails is stored too, with its invalid size.
        if (picture.member.startsWith(QLatin1String("Images")))
            stripSizes[picture.member] = check.run(picture);
        else
            checkBackground(check, picture);
    }
    for (const StripSlot& slot : stripSlots(skin)) {
        // The built-in strip has no file to look at, only its cell size.
        const auto size = stripSizes.find(slot.member);
        // A slot without a stored size gets an invalid one, which ends checkStripCells after the
        // cell size check unless the slot uses the built-in strip.
        checkStripCells(check, slot, size == stripSizes.end() ? QSize() : size->second,
                        usesBuiltinStrip(slot));
    }
}

} // namespace DocumentChecks
