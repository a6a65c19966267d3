#pragma once

#include <QString>

// The icon a message box carries.
enum class PromptIcon { None, Information, Question, Warning, Critical };

// The button the user closed a message box with.  Escape or the close box
// counts as No in a Yes/No box and as Cancel in a Yes/No/Cancel box.
enum class PromptAnswer { Ok, Yes, No, Cancel };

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
    // Yes, No or Cancel.
    PromptAnswer yesNoCancel(const QString& title, const QString& text,
                             PromptIcon icon = PromptIcon::Question) {
        return askYesNoCancel(title, text, icon);
    }

protected:
    virtual void showInfo(const QString& title, const QString& text, PromptIcon icon) = 0;
    virtual PromptAnswer askYesNo(const QString& title, const QString& text, PromptIcon icon) = 0;
    virtual PromptAnswer askYesNoCancel(const QString& title, const QString& text,
                                        PromptIcon icon) = 0;
};
