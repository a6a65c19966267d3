/*
 * Questions of both kinds end in answer(), which writes the question to standard error, takes the
 * next entry off the front of the list and writes the answer given. Entries are used up in order,
 * so the list must follow the order in which the program asks; information boxes use up none.
 */
#include "platform/answer_list_prompter.h"

#include <cstdio>

namespace {

// An empty caption matches nothing, which leaves the standard word as the only fit; "&Recover" is
// fitted by "recover" or by "yes".
bool names(const QString& answer, const QString& caption, const char* standard) {
    QString plain = caption;
    plain.remove(QLatin1Char('&'));
    return answer.compare(QLatin1String(standard), Qt::CaseInsensitive) == 0 ||
           (!plain.isEmpty() && answer.compare(plain, Qt::CaseInsensitive) == 0);
}

void tell(const QString& what) {
    std::fprintf(stderr, "%s\n", qPrintable(what));
    std::fflush(stderr);
}

} // namespace

AnswerListPrompter::AnswerListPrompter(const QString& answers)
    : answers_(answers.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    // Trimming comes after the split, so an entry of blanks stays in the list as an empty one and
    // still uses up a question.
    for (QString& a : answers_)
        a = a.trimmed();
}

void AnswerListPrompter::showInfo(const QString& title, const QString& text, PromptIcon) {
    tell(QStringLiteral("[box] %1\n%2").arg(title, text));
}

PromptAnswer AnswerListPrompter::askYesNo(const QString& title, const QString& text, PromptIcon) {
    return answer(title, text, {}, false);
}

PromptAnswer AnswerListPrompter::askYesNoCancel(const QString& title, const QString& text,
                                                PromptIcon, const AnswerCaptions& captions) {
    return answer(title, text, captions, true);
}

PromptAnswer AnswerListPrompter::answer(const QString& title, const QString& text,
                                        const AnswerCaptions& captions, bool withCancel) {
    tell(QStringLiteral("[question] %1\n%2").arg(title, text));
    PromptAnswer given = withCancel ? PromptAnswer::Cancel : PromptAnswer::No;
    if (!answers_.isEmpty()) {
        const QString a = answers_.takeFirst();
        // An entry that fits neither button is used up too and leaves the default set above, so
        // "cancel" in a Yes/No box gives No.
        if (names(a, captions.yes, "yes"))
            given = PromptAnswer::Yes;
        else if (names(a, captions.no, "no"))
            given = PromptAnswer::No;
    }
    tell(QStringLiteral("[answer] %1")
             .arg(given == PromptAnswer::Yes  ? QStringLiteral("yes")
                  : given == PromptAnswer::No ? QStringLiteral("no")
                                              : QStringLiteral("cancel")));
    return given;
}
