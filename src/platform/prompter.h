#pragma once

#include <QString>

// The icon a message box carries.
enum class PromptIcon { None, Information, Question, Warning, Critical };

// The button the user closed a message box with.  Escape or the close box
// counts as No in a Yes/No box and as Cancel in a Yes/No/Cancel box.
enum class PromptAnswer { Ok, Yes, No, Cancel };

// Captions for the Yes, No and Cancel buttons of a question whose answers
// are actions ("Overwrite", "Save As..."); an empty one keeps the button's
// own.
struct AnswerCaptions {
    QString yes;
    QString no;
    QString cancel = {};
};

// Every message box of the program goes through this interface, so tests can
// see each text shown and answer the questions.
class Prompter {
public:
    virtual ~Prompter() = default;

    // A message with an OK button.
    void info(const QString& title, const QString& text,
              PromptIcon icon = PromptIcon::Information) {
        showInfo(title, text, icon);
    }
    // Yes or No.
    PromptAnswer yesNo(const QString& title, const QString& text,
                       PromptIcon icon = PromptIcon::Question) {
        return askYesNo(title, text, icon);
    }
    // Yes, No or Cancel; Yes and No may carry other captions.
    PromptAnswer yesNoCancel(const QString& title, const QString& text,
                             PromptIcon icon = PromptIcon::Question,
                             const AnswerCaptions& captions = {}) {
        return askYesNoCancel(title, text, icon, captions);
    }

protected:
    virtual void showInfo(const QString& title, const QString& text, PromptIcon icon) = 0;
    virtual PromptAnswer askYesNo(const QString& title, const QString& text, PromptIcon icon) = 0;
    virtual PromptAnswer askYesNoCancel(const QString& title, const QString& text, PromptIcon icon,
                                        const AnswerCaptions& captions) = 0;
};
