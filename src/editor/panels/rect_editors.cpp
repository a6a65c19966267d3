/*
 * Creates rectangle editors, alone or with a caption in a grid row, and finds the skin member that
 * belongs to an editor's name.
 */
#include "editor/panels/rect_editors.h"

#include "controls/uc_rect.h"
#include "document/glanceway.h"
#include "document/skin_members.h"

#include <QGridLayout>
#include <QLabel>

ucRect* makeRectEditor(const char* name, const QString& tip, Prompter& prompter, QWidget* parent) {
    auto* editor = new ucRect(parent);
    editor->setObjectName(QString::fromLatin1(name));
    editor->setToolTip(tip);
    // The editor gets a pointer, so the prompter has to stay alive as long as the editor may use
    // it.
    editor->setPrompter(&prompter);
    return editor;
}

ucRect* addRectRow(QGridLayout* grid, int row, const char* name,
                   const EditorTexts::EditorCaption& caption, Prompter& prompter, QWidget* parent) {
    ucRect* editor = makeRectEditor(name, caption.tip, prompter, parent);
    editor->setAccessibleName(caption.caption);
    auto* label = new QLabel(caption.caption, parent);
    label->setToolTip(caption.tip);
    label->setBuddy(editor);
    grid->addWidget(label, row, 0, Qt::AlignBottom);
    grid->addWidget(editor, row, 1);
    return editor;
}

const SkinMember* areaMemberShownBy(const QString& editorName) {
    // The name has to equal the member's control exactly; the first match is returned.
    for (const SkinMember* m : areaMembers())
        if (m->control == editorName)
            return m;
    return nullptr;
}
