#pragma once

#include "platform/prompter.h"

#include <QStringList>

// A prompter for tests of the whole program (HUELOOM_TEST_ANSWERS): it shows
// nothing, writes every box to standard error, and answers the questions
// from a list given in advance, in order.  An answer is a button's caption
// without its "&" ("Recover") or Yes, No or Cancel, in any case; a question
// with no fitting answer left is answered Cancel (No in a Yes/No box).
class AnswerListPrompter : public Prompter {
public:
    // The answers separated by commas.
    explicit AnswerListPrompter(const QString& answers);

protected:
    void showInfo(const QString& title, const QString& text, PromptIcon icon) override;
    PromptAnswer askYesNo(const QString& title, const QString& text, PromptIcon icon) override;
    PromptAnswer askYesNoCancel(const QString& title, const QString& text, PromptIcon icon,
                                const AnswerCaptions& captions) override;

private:
    PromptAnswer answer(const QString& title, const QString& text, const AnswerCaptions& captions,
                        bool withCancel);

    QStringList answers_;
};
