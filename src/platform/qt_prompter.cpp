#include "platform/qt_prompter.h"

#include <QMessageBox>

namespace {

QMessageBox::Icon boxIcon(PromptIcon icon) {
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
                                QMessageBox::StandardButton escapeButton) {
    QMessageBox box(boxIcon(icon), title, text, buttons, owner);
    box.setDefaultButton(defaultButton);
    box.setEscapeButton(escapeButton);
    box.exec();
    const auto clicked = box.standardButton(box.clickedButton());
    return clicked == QMessageBox::NoButton ? escapeButton : clicked;
}

} // namespace

void QtPrompter::showInfo(const QString& title, const QString& text, PromptIcon icon) {
    ask(owner_, title, text, icon, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok);
}

PromptAnswer QtPrompter::askYesNo(const QString& title, const QString& text, PromptIcon icon) {
    const auto b = ask(owner_, title, text, icon, QMessageBox::Yes | QMessageBox::No,
                       QMessageBox::Yes, QMessageBox::No);
    return b == QMessageBox::Yes ? PromptAnswer::Yes : PromptAnswer::No;
}

PromptAnswer QtPrompter::askYesNoCancel(const QString& title, const QString& text,
                                        PromptIcon icon) {
    const auto b =
        ask(owner_, title, text, icon, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
            QMessageBox::Yes, QMessageBox::Cancel);
    if (b == QMessageBox::Yes)
        return PromptAnswer::Yes;
    if (b == QMessageBox::No)
        return PromptAnswer::No;
    return PromptAnswer::Cancel;
}
