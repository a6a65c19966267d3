#pragma once

#include "controls/light_tab_layout.h"

#include <array>
#include <QImage>
#include <QWidget>

// A self-drawn strip of up to ten tabs over a framed body.  It holds no
// pages: its owner listens to AfterTabChange and shows the matching panel
// (children laid out on the control go inside the body frame).  A caption's
// "&" marks its mnemonic: Alt and that letter raise the tab, as a click does.
class LightTab : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(int NumberOfTabs READ NumberOfTabs WRITE SetNumberOfTabs)
    Q_PROPERTY(int ActiveTab READ ActiveTab WRITE SetActiveTab)

public:
    static constexpr char kDefaultCaption[] = "Tab0|Tab1|Tab2|Tab3|Tab4|Tab5|Tab6|Tab7|Tab8|Tab9|";

    explicit LightTab(QWidget* parent = nullptr);

    // Every caption, each followed by "|".
    QString Caption() const { return captions_; }
    void SetCaption(const QString& captions);
    // One tab's caption.
    QString Caption(int index) const { return captionField(captions_, index); }
    void SetCaption(int index, const QString& caption);

    // 0 to 10.  When the active tab is not below the new count, tab 0 becomes
    // active; no AfterTabChange either way.
    int NumberOfTabs() const { return count_; }
    void SetNumberOfTabs(int count);

    // Raises the tab and reports it, also when it was active already.  An
    // index past the tabs shown is kept (a later NumberOfTabs may show it)
    // but nothing is raised; one outside 0 to 9 is ignored.
    int ActiveTab() const { return active_; }
    void SetActiveTab(int index);

    const TabLayout& layout() const;
    // Where the raised tab lies, in the control's coordinates; empty when no
    // shown tab is active.
    QRect raisedRect() const;
    // Whether the focus rectangle is drawn on the raised tab.
    bool focusRectShown() const { return focusRect_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void AfterTabChange(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The captions, their count or the font changed: the tabs are measured
    // and drawn again when next needed, so setting up a control costs one
    // measuring and one drawing.
    void relayout();
    QSize withContents(QSize strip, QSize contents) const;
    void raiseTab(int index);
    // A click, a key or a mnemonic chose tab `index`.
    void chooseTab(int index);
    // The mnemonics of the tabs shown, taken from their captions.
    void grabMnemonics();
    void renderStrip();
    void renderRaised();

    QString captions_ = QString::fromLatin1(kDefaultCaption);
    int active_ = 0;
    int count_ = 4;
    mutable TabLayout layout_;
    mutable bool layoutStale_ = true;
    // The strip and the raised tab are drawn ahead into these.
    QImage strip_;
    QImage raised_;
    bool picturesStale_ = true;
    bool focusRect_ = false;
    // Shortcut ids of the mnemonics, tab by tab; 0 for a tab without one.
    std::array<int, kMaxTabs> mnemonics_{};
};
