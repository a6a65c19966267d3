/*
 * Puts each kind of message box on screen and maps the button that closed it to the program's own
 * answer. The three methods differ only in the buttons they pass to one shared function, which
 * builds the box, runs it and settles on a standard button. Each passes an escape button that is
 * among its buttons, so closing a box without choosing still yields a valid answer.
 */
#include "platform/qt_prompter.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <utility>

namespace {

QMessageBox::Icon boxIcon(PromptIcon icon) {
    // With no default case, a compiler can warn when a new icon is not handled here.
    switch (icon) {
    case PromptIcon::Information:
        return QMessageBox::Information;
    case PromptIcon::Question:
        return QMessageBox::Question;
    case PromptIcon::Warning:
        return QMessageBox::Warning;
    case PromptIcon::Critical:
        return QMessageBox::Critical;
    case PromptIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// Shows one box and returns the standard button that closed it; Escape and
// the close box give the escape button.
QMessageBox::StandardButton ask(QWidget* owner, const QString& title, const QString& text,
                                PromptIcon icon, QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton,
                                QMessageBox::StandardButton escapeButton,
                                const AnswerCaptions& captions = {}) {
    QMessageBox box(boxIcon(icon), title, text, buttons, owner);
    // A box returns null for a button it does not have, so a caption for a missing Cancel is
    // skipped.
    for (const auto& [button, caption] :
         {std::pair{QMessageBox::Yes, captions.yes}, std::pair{QMessageBox::No, captions.no},
          std::pair{QMessageBox::Cancel, captions.cancel}})
        if (QAbstractButton* b = box.button(button); b && !caption.isEmpty())
            b->setText(caption);
    box.setDefaultButton(defaultButton);
    box.setEscapeButton(escapeButton);
    box.exec();
    // A box closed without a click has no clicked button and gives NoButton; the escape button
    // then stands in for it.
    const auto clicked = box.standardButton(box.clickedButton());
    return clicked == QMessageBox::NoButton ? escapeButton : clicked;
}

} // namespace

void QtPrompter::showInfo(const QString& title, const QString& text, PromptIcon icon) {
    // The only button serves as default and escape button alike, so however the box closes there
    // is nothing to report.
    ask(owner_, title, text, icon, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok);
}

PromptAnswer QtPrompter::askYesNo(const QString& title, const QString& text, PromptIcon icon) {
    const auto b = ask(owner_, title, text, icon, QMessageBox::Yes | QMessageBox::No,
                       QMessageBox::Yes, QMessageBox::No);
    return b == QMessageBox::Yes ? PromptAnswer::Yes : PromptAnswer::No;
}

PromptAnswer QtPrompter::askYesNoCancel(const QString& title, const QString& text, PromptIcon icon,
                                        const AnswerCaptions& captions) {
    // Escape means Cancel here, not No, so leaving the question does not pass for an answer to it.
    const auto b =
        ask(owner_, title, text, icon, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
            QMessageBox::Yes, QMessageBox::Cancel, captions);
    if (b == QMessageBox::Yes)
        return PromptAnswer::Yes;
    if (b == QMessageBox::No)
        return PromptAnswer::No;
    return PromptAnswer::Cancel;
}
