/*
 * Shows a greyed hint in the middle of the page and, when an example path is given, a button below
 * it that emits openExample() with that path; opening the skin is left to the receiver.
 */
#include "editor/no_skin_page.h"

#include "editor/editor_texts.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace EditorTexts;

NoSkinPage::NoSkinPage(const QString& exampleSkin, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picNoSkin"));
    lblNoSkin = new QLabel(kNoSkinOpen, this);
    lblNoSkin->setObjectName(QStringLiteral("lblNoSkin"));
    lblNoSkin->setAlignment(Qt::AlignCenter);
    lblNoSkin->setWordWrap(true);
    lblNoSkin->setEnabled(false);

    auto* column = new QVBoxLayout(this);
    // Equal stretches here and at the end keep the contents at mid-height.
    column->addStretch();
    column->addWidget(lblNoSkin);
    if (!exampleSkin.isEmpty()) {
        cmdOpenExample = new QPushButton(kOpenExampleSkin, this);
        cmdOpenExample->setObjectName(QStringLiteral("cmdOpenExample"));
        cmdOpenExample->setToolTip(exampleSkin);
        // The lambda holds its own copy of the path, as the constructor's reference may be gone by
        // the time of the click.
        connect(cmdOpenExample, &QPushButton::clicked, this,
                [this, exampleSkin] { emit openExample(exampleSkin); });
        column->addSpacing(12);
        column->addWidget(cmdOpenExample, 0, Qt::AlignHCenter);
    }
    column->addStretch();
}
