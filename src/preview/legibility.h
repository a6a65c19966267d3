#pragma once

#include "document/areas.h"
#include "document/views.h"
#include "preview/area_contrast.h"

#include <array>
#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <vector>

class PreviewScene;
struct PreviewInputs;

// How well each text the device draws in a view stands out from the picture
// under it.  The texts are those the redraw shows: the two captions, and in
// the main area the headings and the rows of each priority the sample
// content uses.  Each is measured over the whole area the device may draw it
// in (its caption's area, or the main area), against the screen as it is
// before any text or icon is drawn: the white screen and the view's
// background picture.

enum class LegibleText {
    ToolbarCaption,
    DateCaption,
    Heading,
    HighPriority,
    NormalPriority,
    LowPriority
};

inline constexpr std::array<LegibleText, 6> kLegibleTexts{
    LegibleText::ToolbarCaption, LegibleText::DateCaption,    LegibleText::Heading,
    LegibleText::HighPriority,   LegibleText::NormalPriority, LegibleText::LowPriority};

// What a text needs: 4.5:1 under 14 points, 3:1 from 14 points on, as the
// guidelines ask of normal and of large text.
struct LegibilityThresholds {
    static constexpr double kLargePoints = 14;
    double normal = 4.5;
    double large = 3.0;

    double required(double points) const { return points >= kLargePoints ? large : normal; }
};

struct LegibilityReading {
    View view = View::Agenda;
    LegibleText text = LegibleText::ToolbarCaption;
    // The area the text is drawn in, and that area on the surface.
    Area area = Area::Main;
    QRect box;
    QColor color;
    // The font's size in points, which sets the contrast it needs, and where
    // in the area the text stands.
    double points = 0;
    Qt::Alignment align = Qt::AlignLeft;
    // The colour member, as hueloom-cli dump names it ("TextDate.Color",
    // "ColorExMail.High"): the set that applies in the view.
    QString colorMember;
    // The worst row is looked for only in a text short of what it needs
    // (else it is -1).
    AreaContrast contrast;
};

// Every text the scene shows, as DrawPreview(in, scene) left it, measured on
// the screen under it (renderScreen).  A text whose area lies off the screen
// is left out.
std::vector<LegibilityReading> measureLegibility(const PreviewInputs& in, const PreviewScene& scene,
                                                 const LegibilityThresholds& thresholds = {});
// The same on that screen's luminance, worked out already.
std::vector<LegibilityReading> measureLegibility(const PreviewInputs& in, const PreviewScene& scene,
                                                 const LuminanceMap& backdrop,
                                                 const LegibilityThresholds& thresholds);

// The part of area `a` on the surface; empty when it has none there.
QRect legibleBox(const CGlanceway& skin, Area a);

enum class Legibility { Clear, Weak, Unreadable };

// Below two thirds of what it needs a text is unreadable: 3:1 for normal
// text, the least the guidelines ask of any text.
inline double unreadableBelow(double required) {
    return required * 2 / 3;
}

// Clear when the text reaches what it needs, weak short of that, unreadable
// below unreadableBelow().
Legibility gradeOf(double ratio, double required);
Legibility gradeOf(const LegibilityReading& r, const LegibilityThresholds& t);

// A ratio as it is shown, "4.48": rounded to two decimals, but never shown
// reaching `required` when it does not.
QString ratioText(double ratio, double required = 0);
// A threshold as a legend shows it: at most two decimals, none that are
// zeros ("4.5", "4.67" for two thirds of 7).
QString thresholdText(double threshold);
