/*
 * Answers message boxes from a queue and logs each one. Both kinds of question go through
 * answer(), which takes the head of the queue only if the box has that button. Information boxes
 * never count as unexpected.
 */
#include "doubles/scripted_prompter.h"

#include <QStringList>

namespace {

// Keeps an answer from reaching a box without that button. Ok fits only an information box, and
// Cancel does not fit a Yes/No box.
bool fits(ScriptedPrompter::Kind kind, PromptAnswer a) {
    switch (kind) {
    case ScriptedPrompter::Kind::Info:
        return a == PromptAnswer::Ok;
    case ScriptedPrompter::Kind::YesNo:
        return a == PromptAnswer::Yes || a == PromptAnswer::No;
    case ScriptedPrompter::Kind::YesNoCancel:
        return a == PromptAnswer::Yes || a == PromptAnswer::No || a == PromptAnswer::Cancel;
    }
    return false;
}

} // namespace

void ScriptedPrompter::showInfo(const QString& title, const QString& text, PromptIcon icon) {
    // A message needs no answer; an Ok queued for it is taken so that a script
    // can list every box in order.
    if (!answers_.isEmpty() && answers_.head() == PromptAnswer::Ok)
        answers_.dequeue();
    shown_.append({Kind::Info, title, text, icon, PromptAnswer::Ok, {}});
}

PromptAnswer ScriptedPrompter::askYesNo(const QString& title, const QString& text,
                                        PromptIcon icon) {
    return answer(Kind::YesNo, title, text, icon);
}

PromptAnswer ScriptedPrompter::askYesNoCancel(const QString& title, const QString& text,
                                              PromptIcon icon, const AnswerCaptions& captions) {
    return answer(Kind::YesNoCancel, title, text, icon, captions);
}

PromptAnswer ScriptedPrompter::answer(Kind kind, const QString& title, const QString& text,
                                      PromptIcon icon, const AnswerCaptions& captions) {
    // Starts with the fallback answer, which stands unless a fitting one is taken below.
    Shown s{
        kind,    title, text, icon, kind == Kind::YesNo ? PromptAnswer::No : PromptAnswer::Cancel,
        captions};
    // An answer that does not fit stays at the head. A queued Ok, for instance, makes each
    // question fall back until showInfo() takes it or clear() drops it.
    if (!answers_.isEmpty() && fits(kind, answers_.head()))
        s.answer = answers_.dequeue();
    else
        unexpected_.append(s);
    // Logged after the answer is settled, so shown() holds what the caller really received.
    shown_.append(s);
    return s.answer;
}

QStringList ScriptedPrompter::texts() const {
    QStringList out;
    for (const auto& s : shown_)
        out.append(s.text);
    return out;
}

// Drops unused answers as well as the logs, so nothing carries over into the next part of a test.
void ScriptedPrompter::clear() {
    answers_.clear();
    shown_.clear();
    unexpected_.clear();
}
