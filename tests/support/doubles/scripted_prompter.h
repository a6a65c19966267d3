#pragma once

#include "platform/prompter.h"

#include <QList>
#include <QQueue>
#include <QStringList>

// A prompter for tests: records every box it is asked to show and answers
// questions from a queue.  A question with no answer queued (or with an answer
// that box has no button for) is recorded as unexpected and answered Cancel
// (No for a Yes/No box), the answer that changes the least.
class ScriptedPrompter : public Prompter {
public:
    enum class Kind { Info, YesNo, YesNoCancel };

    struct Shown {
        Kind kind;
        QString title;
        QString text;
        PromptIcon icon;
        PromptAnswer answer;
        // The captions of Yes and No, when the question gave its own.
        AnswerCaptions captions;
    };

    void queue(PromptAnswer answer) { answers_.enqueue(answer); }

    const QList<Shown>& shown() const { return shown_; }
    // The texts of every box shown, in order.
    QStringList texts() const;
    // Questions that found no fitting answer in the queue.
    const QList<Shown>& unexpected() const { return unexpected_; }
    int answersLeft() const { return int(answers_.size()); }
    void clear();

protected:
    void showInfo(const QString& title, const QString& text, PromptIcon icon) override;
    PromptAnswer askYesNo(const QString& title, const QString& text, PromptIcon icon) override;
    PromptAnswer askYesNoCancel(const QString& title, const QString& text, PromptIcon icon,
                                const AnswerCaptions& captions) override;

private:
    PromptAnswer answer(Kind kind, const QString& title, const QString& text, PromptIcon icon,
                        const AnswerCaptions& captions = {});

    QQueue<PromptAnswer> answers_;
    QList<Shown> shown_;
    QList<Shown> unexpected_;
};
