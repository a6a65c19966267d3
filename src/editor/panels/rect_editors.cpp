#include "editor/panels/rect_editors.h"

#include "controls/uc_rect.h"
#include "document/glanceway.h"

#include <QGridLayout>
#include <QLabel>

ucRect* makeRectEditor(const char* name, const QString& tip, Prompter& prompter, QWidget* parent) {
    auto* editor = new ucRect(parent);
    editor->setObjectName(QString::fromLatin1(name));
    editor->setToolTip(tip);
    editor->setPrompter(&prompter);
    return editor;
}

ucRect* addRectRow(QGridLayout* grid, int row, const char* name,
                   const EditorTexts::EditorCaption& caption, Prompter& prompter,
                   QWidget* parent) {
    ucRect* editor = makeRectEditor(name, caption.tip, prompter, parent);
    editor->setAccessibleName(caption.caption);
    auto* label = new QLabel(caption.caption, parent);
    label->setToolTip(caption.tip);
    label->setBuddy(editor);
    grid->addWidget(label, row, 0, Qt::AlignBottom);
    grid->addWidget(editor, row, 1);
    return editor;
}

CRect* boundRect(CGlanceway& skin, const QString& editorName) {
    struct Binding {
        const char* editor;
        CRect& (*rect)(CGlanceway&);
    };
    static const Binding kBindings[] = {
        {"ucRectToolbar", [](CGlanceway& s) -> CRect& { return s.RectToolbar1(); }},
        {"ucRectSecondBar", [](CGlanceway& s) -> CRect& { return s.RectToolbar2(); }},
        {"ucRectPageSelect", [](CGlanceway& s) -> CRect& { return s.RectPageSelect(); }},
        {"ucRectOptionBtn", [](CGlanceway& s) -> CRect& { return s.RectOptionButton(); }},
        {"ucRectMain", [](CGlanceway& s) -> CRect& { return s.RectMain(); }},
        {"ucRectAgenda", [](CGlanceway& s) -> CRect& { return s.RectTool1Agenda(); }},
        {"ucRectMail", [](CGlanceway& s) -> CRect& { return s.RectTool1Mail(); }},
        {"ucRectTasks", [](CGlanceway& s) -> CRect& { return s.RectTool1Tasks(); }},
        {"ucRectLauncher", [](CGlanceway& s) -> CRect& { return s.RectTool1Launcher(); }},
        {"ucRectMyGlance", [](CGlanceway& s) -> CRect& { return s.RectTool1MyGlance(); }},
        {"ucRectDateLoc", [](CGlanceway& s) -> CRect& { return s.TextDate().Location; }},
        {"ucRectTbLoc", [](CGlanceway& s) -> CRect& { return s.TextToolbar().Location; }},
    };
    for (const Binding& b : kBindings)
        if (editorName == QLatin1String(b.editor))
            return &b.rect(skin);
    return nullptr;
}
