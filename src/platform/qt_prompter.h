#pragma once

#include "platform/prompter.h"

#include <QPointer>

class QWidget;

// Message boxes on screen: modal, owned by the given window.
class QtPrompter : public Prompter {
public:
    explicit QtPrompter(QWidget* owner = nullptr) : owner_(owner) {}

    void setOwner(QWidget* owner) { owner_ = owner; }

    void info(const QString& title, const QString& text, PromptIcon icon) override;
    PromptAnswer yesNo(const QString& title, const QString& text, PromptIcon icon) override;
    PromptAnswer yesNoCancel(const QString& title, const QString& text, PromptIcon icon) override;

private:
    QPointer<QWidget> owner_;
};
