#include "controls/light_tab_property_page.h"

#include "controls/controls_texts.h"
#include "controls/light_tab.h"

#include <QFormLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QScrollBar>

PropertyPage1::PropertyPage1(QWidget* parent) : QWidget(parent) {
    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    HScroll1->setRange(0, kMaxTabs - 1);
    txtIndex = new QLineEdit(QStringLiteral("0"), this);
    txtIndex->setObjectName(QStringLiteral("txtIndex"));
    txtIndex->setReadOnly(true);
    txtCaption = new QLineEdit(this);
    txtCaption->setObjectName(QStringLiteral("txtCaption"));
    txtNumberOfTabs = new QLineEdit(this);
    txtNumberOfTabs->setObjectName(QStringLiteral("txtNumberOfTabs"));
    txtNumberOfTabs->setValidator(new QIntValidator(0, kMaxTabs, txtNumberOfTabs));
    txtActiveTab = new QLineEdit(this);
    txtActiveTab->setObjectName(QStringLiteral("txtActiveTab"));
    txtActiveTab->setValidator(new QIntValidator(0, kMaxTabs - 1, txtActiveTab));

    auto* form = new QFormLayout(this);
    form->addRow(HScroll1);
    form->addRow(ControlsTexts::kPageIndex, txtIndex);
    form->addRow(ControlsTexts::kPageCaption, txtCaption);
    form->addRow(ControlsTexts::kPageTabs, txtNumberOfTabs);
    form->addRow(ControlsTexts::kPageActiveTab, txtActiveTab);

    connect(HScroll1, &QScrollBar::valueChanged, this, &PropertyPage1::indexPicked);
    for (QLineEdit* e : {txtCaption, txtNumberOfTabs, txtActiveTab})
        connect(e, &QLineEdit::textEdited, this, [this] { setChanged(true); });
    setEnabled(false);
}

void PropertyPage1::SetSelectedControl(LightTab* tab) {
    tab_ = tab;
    setEnabled(tab != nullptr);
    SelectionChanged();
}

void PropertyPage1::SelectionChanged() {
    loading_ = true;
    if (tab_) {
        txtActiveTab->setText(QString::number(tab_->ActiveTab()));
        txtNumberOfTabs->setText(QString::number(tab_->NumberOfTabs()));
        txtCaption->setText(tab_->Caption(HScroll1->value()));
    }
    loading_ = false;
    setChanged(false);
}

void PropertyPage1::indexPicked(int index) {
    txtIndex->setText(QString::number(index));
    if (tab_)
        txtCaption->setText(tab_->Caption(index));
}

void PropertyPage1::Apply() {
    if (!tab_)
        return;
    // A box left empty keeps the control's value.
    bool ok = false;
    const int active = txtActiveTab->text().toInt(&ok);
    if (ok)
        tab_->SetActiveTab(active);
    const int count = txtNumberOfTabs->text().toInt(&ok);
    if (ok)
        tab_->SetNumberOfTabs(count);
    tab_->SetCaption(HScroll1->value(), txtCaption->text());
    setChanged(false);
}

void PropertyPage1::setChanged(bool changed) {
    if (loading_ || changed == changed_)
        return;
    changed_ = changed;
    emit ChangedStateChanged(changed);
}
