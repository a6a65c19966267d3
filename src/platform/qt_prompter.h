/*
 * Declares the on-screen prompter, which keeps the window its boxes belong to and lets it be
 * replaced between boxes.
 */
#pragma once

#include "platform/prompter.h"

#include <QPointer>

class QWidget;

// Message boxes on screen: modal, owned by the given window.
class QtPrompter : public Prompter {
public:
    explicit QtPrompter(QWidget* owner = nullptr) : owner_(owner) {}

    void setOwner(QWidget* owner) { owner_ = owner; }

protected:
    void showInfo(const QString& title, const QString& text, PromptIcon icon) override;
    PromptAnswer askYesNo(const QString& title, const QString& text, PromptIcon icon) override;
    PromptAnswer askYesNoCancel(const QString& title, const QString& text, PromptIcon icon,
                                const AnswerCaptions& captions) override;

private:
    // Becomes null by itself when the window is destroyed; later boxes then open without a parent.
    QPointer<QWidget> owner_;
};
