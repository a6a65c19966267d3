#pragma once

#include "document/areas.h"

#include <array>
#include <optional>
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <vector>

// The preview surface as plain data: every named display element with its
// place, text, font, colour and visibility, beside the painted layer and the
// background picture.  The redraw updates it; one function turns it into a
// picture and the preview widget shows that.
//
// The scene is also the preview's memory between redraws: whatever a redraw
// does not set keeps the value an earlier one gave it.

// Position and size of one element, in pixels of the surface.  The device
// refuses a negative width or height: such a step fails and the element keeps
// the size it had.
struct SceneBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    void setLeft(int v) { left = v; }
    void setTop(int v) { top = v; }
    bool setWidth(int v);
    bool setHeight(int v);
    QRect rect() const { return QRect(left, top, width, height); }
    bool contains(QPoint p) const;

    friend bool operator==(const SceneBox&, const SceneBox&) = default;
};

struct SceneFont {
    QString name = QStringLiteral("Tahoma");
    double size = 8.25; // points
    bool bold = false;

    // A size of zero or less fails and keeps the old one.
    bool setSize(double points);

    friend bool operator==(const SceneFont&, const SceneFont&) = default;
};

// A transparent label: its text is drawn inside its box, wrapped at blanks
// and cut off at the box's edges.
struct SceneLabel {
    SceneBox box;
    QString text;
    SceneFont font;
    QColor color = Qt::black;
    Qt::Alignment align = Qt::AlignLeft;
    bool visible = false;
};

struct SceneLine {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    QColor color = Qt::black;
    bool visible = false;
};

// A small picture: the mail icon, or the launcher picture numbered
// `picture`.
struct SceneIcon {
    SceneBox box{0, 0, 16, 16};
    bool visible = false;
    int picture = 0;
};

// A broken-line outline without fill.
struct SceneBorder {
    SceneBox box;
    QColor color = Qt::black;
    bool visible = false;
};

// An invisible hit area over a border, with the four-arrow pointer.
struct SceneHandle {
    SceneBox box;
    bool visible = false;
    QString tooltip;
};

class PreviewScene {
public:
    static constexpr int kWidth = 240;
    static constexpr int kHeight = 269;
    // The named rows of the lists.
    static constexpr int kAgendaRows = 5;
    static constexpr int kTaskRows = 3;
    static constexpr int kLauncherCount = 13;

    // The elements as the window first shows them.
    PreviewScene();

    // Captions.
    SceneLabel lblToolbar;
    SceneLabel lblDate;

    // The three headings of the main area and their lines.
    SceneLabel lblAgendaHeading;
    SceneLabel lblAgendaHeading2;
    SceneLabel lblAgendaHeading3;
    SceneLine lnAgendaHeading;
    SceneLine lnAgendaHeading2;
    SceneLine lnAgendaHeading3;

    // The rows of the main area's lists.  The first of each are the device's
    // named elements (five appointments, three task or mail rows, thirteen
    // launcher entries); a sample set with more items adds rows after them,
    // which open as the named ones do.

    // Appointment rows: times (lblAgenda1..5) and subjects (lblAgenda11..51).
    std::vector<SceneLabel> lblAgenda;
    std::vector<SceneLabel> lblAgendaSubject;

    // Task rows, which carry the mail rows in the Email view: dates
    // (lblTask1..3) and subjects (lblTask11, 21, 31).
    std::vector<SceneLabel> lblTask;
    std::vector<SceneLabel> lblTaskSubject;

    // Mail bodies and envelopes.
    std::vector<SceneLabel> lblEmail;
    std::vector<SceneIcon> imgEmail;

    std::vector<SceneIcon> imgLauncher;
    std::vector<SceneLabel> lblLauncher;

    // Makes room for that many rows of each list.
    void makeRows(std::size_t appointments, std::size_t taskOrMailRows, std::size_t launcher);

    // The rows of the last redraw that the device shows although they reach
    // below the main area's foot (it always shows its first rows): the row's
    // text and by how many pixels.
    struct RowPastFoot {
        QString text;
        int pixels;
    };
    std::vector<RowPastFoot> rowsPastFoot;

    // One outline and one drag handle per area.
    AreaArray<SceneBorder> shpBorder;
    AreaArray<SceneHandle> lblDrag;

    // Strips and icons painted by the redraw, 240 x 269, transparent where
    // nothing is painted.
    QImage layer;
    // The view's background picture; null shows the white surface.
    QImage background;

    // Borders from the lowest to the topmost; the last one drawn is on top.
    const std::array<Area, kAreaCount>& borderOrder() const { return borderOrder_; }
    // Puts an area's border (and its handle) above all others, as an area does
    // while its editor has the focus.
    void bringBorderToFront(Area a);
    // The area of the topmost visible handle under p (surface pixels); none
    // when there is none.  Handles stack like their borders.
    std::optional<Area> handleAt(QPoint p) const;

    // Every label, in the order they stack: the two captions first, then the
    // main area's headings and rows.
    std::vector<const SceneLabel*> labels() const;

    // Empties the painted layer.
    void clearLayer();

private:
    std::array<Area, kAreaCount> borderOrder_ = kAreas;
};
