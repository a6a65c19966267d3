/*
 * Ties each code of the checker to one severity and builds Problem records from the pair. A check
 * hands a constant to problem(), or to edgeProblem() when one edge is at fault, and so never
 * chooses a severity itself. A new code needs both its constant and an entry in kAllCodes.
 */
#pragma once

#include "check/check_problem.h"

// The checker's codes.  Each keeps its name and severity for good: scripts
// and editors filter on them.  The README lists them with what they mean.
namespace SkinCheck {

// The name is a plain pointer, not a QString, so that the codes can be compile-time constants.
// Keep it to Latin-1, which is how problem() converts it.
struct Code {
    const char* name;
    Severity severity;
};

// The file as a whole
inline constexpr Code kUnreadable{"unreadable", Severity::Error};
inline constexpr Code kMissingCount{"missing-count", Severity::Error};
inline constexpr Code kLfLineEnds{"lf-line-ends", Severity::Error};
inline constexpr Code kNotWindows1252{"not-windows-1252", Severity::Error};
inline constexpr Code kUtf8Text{"utf8-text", Severity::Warning};
// Sections and entries
inline constexpr Code kMissingSection{"missing-section", Severity::Error};
inline constexpr Code kOutsideSection{"outside-section", Severity::Error};
inline constexpr Code kWrongSection{"wrong-section", Severity::Error};
inline constexpr Code kDuplicateEntry{"duplicate-entry", Severity::Warning};
inline constexpr Code kLineSplit{"line-split", Severity::Error};
inline constexpr Code kValueCut{"value-cut", Severity::Error};
inline constexpr Code kShortColorSet{"short-color-set", Severity::Warning};
inline constexpr Code kBackgroundCount{"background-count", Severity::Warning};
// Pictures
inline constexpr Code kMissingPicture{"missing-picture", Severity::Error};
inline constexpr Code kPictureCase{"picture-case", Severity::Warning};
inline constexpr Code kPictureName{"picture-name", Severity::Error};
inline constexpr Code kPicturePath{"picture-path", Severity::Warning};
inline constexpr Code kBadPicture{"bad-picture", Severity::Error};
inline constexpr Code kPictureOutside{"picture-outside-folder", Severity::Warning};
inline constexpr Code kBackgroundSize{"background-size", Severity::Warning};
inline constexpr Code kStripCells{"strip-cells", Severity::Warning};
inline constexpr Code kCellSize{"cell-size", Severity::Error};
// Areas and captions
inline constexpr Code kAreaSize{"area-size", Severity::Error};
// Shared by areas wholly off the screen and those that only reach past an edge; the message tells
// them apart.
inline constexpr Code kAreaOutside{"area-outside", Severity::Warning};
inline constexpr Code kAreaOverlap{"area-overlap", Severity::Warning};
// Takes the place of area-size for captions: an empty caption area is a warning, any other empty
// area an error.
inline constexpr Code kCaptionHidden{"caption-hidden", Severity::Warning};
// Stands for two findings: a font size of zero or less, and an area too low for its font.
inline constexpr Code kCaptionFont{"caption-font", Severity::Warning};
inline constexpr Code kCaptionAlign{"caption-align", Severity::Warning};
inline constexpr Code kTextOverflow{"text-overflow", Severity::Warning};
// Names
inline constexpr Code kSkinName{"skin-name", Severity::Warning};
inline constexpr Code kFontName{"font-name", Severity::Error};

// Repeats the constants in the order they are declared above. The compiler does not notice one
// that is left out.
inline constexpr Code kAllCodes[] = {
    kUnreadable,     kMissingCount,   kLfLineEnds,      kNotWindows1252, kUtf8Text,
    kMissingSection, kOutsideSection, kWrongSection,    kDuplicateEntry, kLineSplit,
    kValueCut,       kShortColorSet,  kBackgroundCount, kMissingPicture, kPictureCase,
    kPictureName,    kPicturePath,    kBadPicture,      kPictureOutside, kBackgroundSize,
    kStripCells,     kCellSize,       kAreaSize,        kAreaOutside,    kAreaOverlap,
    kCaptionHidden,  kCaptionFont,    kCaptionAlign,    kTextOverflow,   kSkinName,
    kFontName};

// Leaves file empty, line at 0 and edge at -1, so a caller that knows the place has to fill it in
// afterwards. An index of -1 means that no list entry is concerned.
inline Problem problem(const Code& code, const QString& message, const QString& member = {},
                       int index = -1) {
    Problem p;
    p.severity = code.severity;
    p.code = QString::fromLatin1(code.name);
    p.message = message;
    p.member = member;
    p.index = index;
    return p;
}

// A problem of one edge of an area.
inline Problem edgeProblem(const Code& code, const QString& message, const QString& member,
                           Edge edge) {
    // Built by problem() first, so index stays -1. The edge is stored as its number, Edge::Right
    // as 2.
    Problem p = problem(code, message, member);
    p.edge = static_cast<int>(edge);
    return p;
}

} // namespace SkinCheck
