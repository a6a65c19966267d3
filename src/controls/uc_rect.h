#pragma once

#include "controls/rect_edge_rules.h"
#include "document/rect.h"

#include <array>
#include <optional>
#include <QColor>
#include <QFrame>

class Prompter;
class QLabel;
class QLineEdit;
class QToolButton;

// Four edit boxes, "Left", "Top", "Right" and "Bottom", each with up and down
// buttons, that edit one rectangle of the skin in place.  The owner binds the
// document's own CRect with SetRect; every accepted edit goes straight into
// it and every spin click or commit ends with Change().  A typed value is
// committed when its box loses focus or on Enter (which the box keeps, so a
// dialog's default button does not fire).  Refusals are told through the
// prompter.
class ucRect : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QColor BackColor READ BackColor WRITE SetBackColor)
    Q_PROPERTY(QColor ForeColor READ ForeColor WRITE SetForeColor)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(QFont Font READ Font WRITE SetFont)
    Q_PROPERTY(int BackStyle READ BackStyle WRITE SetBackStyle)
    Q_PROPERTY(int BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(bool AutoSizeRect READ AutoSizeRect WRITE SetAutoSizeRect)

public:
    explicit ucRect(QWidget* parent = nullptr);

    // Where the refusal messages go; without one they are not shown, but the
    // boxes still put back the last accepted value.
    void setPrompter(Prompter* prompter) { prompter_ = prompter; }

    // The button face colour of the desktop until set.
    QColor BackColor() const;
    void SetBackColor(const QColor& c);
    // The button text colour of the desktop until set.
    QColor ForeColor() const;
    void SetForeColor(const QColor& c);
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool on) { setEnabled(on); }
    // The container's font until set.
    QFont Font() const { return font(); }
    void SetFont(const QFont& f) { setFont(f); }
    // 1 paints the background, 0 leaves it to the container.
    int BackStyle() const { return backStyle_; }
    void SetBackStyle(int style);
    // 0 no border, 1 a single line.
    int BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int style);
    void Refresh() { update(); }

    // The bound rectangle: the control's own all-zero one until SetRect.  The
    // bound object must outlive the binding; the owner binds again whenever
    // it replaces the document.
    CRect& Rect() const { return *rect_; }
    void SetRect(CRect& rect);
    // Back to the control's own rectangle, for an owner whose document goes.
    void UnbindRect();

    bool AutoSizeRect() const { return autoSizeRect_; }
    void SetAutoSizeRect(bool on) { autoSizeRect_ = on; }

    // Shows the bound rectangle's edges, after the owner changed it itself.
    void RefreshData();

    // Commits a value typed but not yet committed, as leaving its box would;
    // the owner calls it before it saves.  Nothing happens when no box holds
    // such a value.
    void CommitPending();

    // The parts, for tests and for the owner's tab order.
    QLineEdit* box(RectEdge edge) const { return boxes_[std::size_t(edge)]; }
    QToolButton* upButton(RectEdge edge) const { return ups_[std::size_t(edge)]; }
    QToolButton* downButton(RectEdge edge) const { return downs_[std::size_t(edge)]; }

signals:
    void Change();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void spin(RectEdge edge, bool up);
    void commit(RectEdge edge);
    void showEdges(MovedEdges moved);
    void refuse(const QString& message, RectEdge edge);
    void applyColors();
    std::optional<RectEdge> edgeOfBox(QObject* o) const;

    CRect own_;
    CRect* rect_ = &own_;
    Prompter* prompter_ = nullptr;
    bool autoSizeRect_ = false;
    bool committing_ = false;
    std::optional<QColor> backColor_;
    std::optional<QColor> foreColor_;
    int backStyle_ = 1;
    int borderStyle_ = 0;
    std::array<QLabel*, 4> captions_{};
    std::array<QLineEdit*, 4> boxes_{};
    std::array<QToolButton*, 4> ups_{};
    std::array<QToolButton*, 4> downs_{};
};
