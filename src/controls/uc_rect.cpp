#include "controls/uc_rect.h"

#include "controls/controls_texts.h"
#include "document/document_texts.h"
#include "document/skin_numbers.h"
#include "document/system_colors.h"
#include "platform/prompter.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr std::array<RectEdge, 4> kEdges = {RectEdge::Left, RectEdge::Top, RectEdge::Right,
                                            RectEdge::Bottom};

QToolButton* spinButton(Qt::ArrowType arrow, QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setArrowType(arrow);
    b->setAutoRepeat(true);
    // The box keeps the focus, so a click does not commit a half-typed value
    // through focus loss; spin() commits it first instead.
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedSize(15, 10);
    b->setIconSize(QSize(7, 5));
    return b;
}

QString refusalText(CommitRefusal r, const QString& typed) {
    switch (r) {
    case CommitRefusal::LeftAboveRight:
        return ControlsTexts::kLeftAboveRight;
    case CommitRefusal::TopAboveBottom:
        return ControlsTexts::kTopAboveBottom;
    case CommitRefusal::RightBelowLeft:
        return ControlsTexts::kRightBelowLeft;
    case CommitRefusal::BottomBelowTop:
        return ControlsTexts::kBottomBelowTop;
    case CommitRefusal::OutOfRange:
        return ControlsTexts::kOutOfRange.arg(typed.trimmed());
    case CommitRefusal::None:
        break;
    }
    return {};
}

} // namespace

ucRect::ucRect(QWidget* parent) : QFrame(parent) {
    const std::array<const QString*, 4> captions = {&ControlsTexts::kLeft, &ControlsTexts::kTop,
                                                    &ControlsTexts::kRight,
                                                    &ControlsTexts::kBottom};
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(0);
    for (RectEdge e : kEdges) {
        const auto i = std::size_t(e);
        captions_[i] = new QLabel(*captions[i], this);
        boxes_[i] = new QLineEdit(QStringLiteral("0"), this);
        boxes_[i]->setObjectName(QStringLiteral("txtRect%1").arg(i));
        boxes_[i]->setAccessibleName(*captions[i]);
        boxes_[i]->setMinimumWidth(34);
        boxes_[i]->installEventFilter(this);
        ups_[i] = spinButton(Qt::UpArrow, this);
        downs_[i] = spinButton(Qt::DownArrow, this);
        connect(ups_[i], &QToolButton::clicked, this, [this, e] { spin(e, true); });
        connect(downs_[i], &QToolButton::clicked, this, [this, e] { spin(e, false); });

        auto* spins = new QVBoxLayout;
        spins->setSpacing(0);
        spins->setContentsMargins(0, 0, 0, 0);
        spins->addWidget(ups_[i]);
        spins->addWidget(downs_[i]);
        const int col = int(i) * 3;
        grid->addWidget(captions_[i], 0, col, 1, 2);
        grid->addWidget(boxes_[i], 1, col);
        grid->addLayout(spins, 1, col + 1);
        if (i < 3)
            grid->setColumnMinimumWidth(col + 2, 4);
    }
    setTabOrder(boxes_[0], boxes_[1]);
    setTabOrder(boxes_[1], boxes_[2]);
    setTabOrder(boxes_[2], boxes_[3]);
    setFocusProxy(boxes_[0]);
    SetBackStyle(backStyle_);
    SetBorderStyle(borderStyle_);
}

QColor ucRect::BackColor() const {
    return backColor_.value_or(SystemColors::color(SystemColors::kButtonFace, palette()));
}

void ucRect::SetBackColor(const QColor& c) {
    backColor_ = c;
    applyColors();
}

QColor ucRect::ForeColor() const {
    return foreColor_.value_or(SystemColors::color(SystemColors::kButtonText, palette()));
}

void ucRect::SetForeColor(const QColor& c) {
    foreColor_ = c;
    applyColors();
}

void ucRect::SetBackStyle(int style) {
    backStyle_ = style;
    setAutoFillBackground(style != 0);
    applyColors();
}

void ucRect::SetBorderStyle(int style) {
    borderStyle_ = style;
    setFrameStyle(style == 0 ? QFrame::NoFrame : QFrame::Box | QFrame::Plain);
}

void ucRect::applyColors() {
    QPalette p = palette();
    if (backColor_)
        p.setColor(QPalette::Window, *backColor_);
    if (foreColor_)
        p.setColor(QPalette::WindowText, *foreColor_);
    setPalette(p);
    update();
}

void ucRect::changeEvent(QEvent* event) {
    // Colours that follow the desktop follow a change of its theme.
    if (event->type() == QEvent::PaletteChange && !backColor_ && backStyle_ != 0) {
        QPalette p = palette();
        if (p.color(QPalette::Window) != BackColor()) {
            p.setColor(QPalette::Window, BackColor());
            setPalette(p);
        }
    }
    QFrame::changeEvent(event);
}

void ucRect::SetRect(CRect& rect) {
    rect_ = &rect;
    RefreshData();
}

void ucRect::UnbindRect() {
    own_ = CRect();
    rect_ = &own_;
    RefreshData();
}

void ucRect::RefreshData() {
    MovedEdges all;
    for (RectEdge e : kEdges)
        all.add(e);
    showEdges(all);
}

void ucRect::CommitPending() {
    for (RectEdge e : kEdges)
        if (box(e)->isModified())
            commit(e);
}

void ucRect::showEdges(MovedEdges moved) {
    for (RectEdge e : kEdges) {
        if (!moved.has(e))
            continue;
        QLineEdit* b = box(e);
        const QString text = QString::number(edgeOf(*rect_, e));
        // An undo step shows every edge again; laying out a box's text anew
        // when it stays the same is most of that step's cost.
        if (b->text() == text)
            b->setModified(false);
        else
            b->setText(text);
    }
}

std::optional<RectEdge> ucRect::edgeOfBox(QObject* o) const {
    for (RectEdge e : kEdges)
        if (box(e) == o)
            return e;
    return std::nullopt;
}

void ucRect::spin(RectEdge edge, bool up) {
    // A value typed but not yet committed is taken first, so that the step
    // starts from what the user sees.
    if (box(edge)->isModified())
        commit(edge);
    showEdges(spinEdge(*rect_, edge, up, autoSizeRect_));
    box(edge)->selectAll();
    emit Change();
}

void ucRect::refuse(const QString& message, RectEdge edge) {
    box(edge)->setText(QString::number(edgeOf(*rect_, edge)));
    if (prompter_)
        prompter_->info(DocumentTexts::kProgramTitle, message, PromptIcon::Information);
}

void ucRect::commit(RectEdge edge) {
    // A message box taking the focus must not commit the box a second time.
    if (committing_)
        return;
    committing_ = true;
    QLineEdit* b = box(edge);
    const QString typed = b->text();
    b->setModified(false);
    if (const auto value = SkinNumbers::parse(typed)) {
        const CommitResult r = commitEdge(*rect_, edge, *value, autoSizeRect_);
        if (r.refusal == CommitRefusal::None) {
            showEdges(r.moved);
            // "12.50" and "7" typed as "007" show as stored.
            b->setText(QString::number(edgeOf(*rect_, edge)));
        } else {
            refuse(refusalText(r.refusal, typed), edge);
        }
    } else {
        refuse(ControlsTexts::kNotANumber.arg(typed), edge);
    }
    committing_ = false;
    emit Change();
}

bool ucRect::eventFilter(QObject* watched, QEvent* event) {
    const auto edge = edgeOfBox(watched);
    if (!edge)
        return QFrame::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            commit(*edge);
            box(*edge)->selectAll();
            return true; // the key stays here: no default button fires
        }
        break;
    }
    case QEvent::FocusIn: {
        // Once now, and once more after the box's own handling of a mouse
        // press, which places the cursor where the click fell.
        QLineEdit* b = box(*edge);
        b->selectAll();
        QTimer::singleShot(0, b, [b] { b->selectAll(); });
        break;
    }
    case QEvent::FocusOut: {
        // Focus going to another window (a message box, a menu, another
        // program) is not the user leaving the box.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            commit(*edge);
        break;
    }
    default:
        break;
    }
    return QFrame::eventFilter(watched, event);
}
