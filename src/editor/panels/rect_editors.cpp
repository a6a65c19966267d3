#include "editor/panels/rect_editors.h"

#include "controls/uc_rect.h"
#include "document/glanceway.h"

#include <QGridLayout>
#include <QStringList>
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

namespace {

struct Binding {
    const char* editor;
    int area;
    CRect& (*rect)(CGlanceway&);
};

const Binding kBindings[] = {
    {"ucRectToolbar", 0, [](CGlanceway& s) -> CRect& { return s.RectToolbar1(); }},
    {"ucRectSecondBar", 1, [](CGlanceway& s) -> CRect& { return s.RectToolbar2(); }},
    {"ucRectPageSelect", 2, [](CGlanceway& s) -> CRect& { return s.RectPageSelect(); }},
    {"ucRectOptionBtn", 3, [](CGlanceway& s) -> CRect& { return s.RectOptionButton(); }},
    {"ucRectMain", 5, [](CGlanceway& s) -> CRect& { return s.RectMain(); }},
    {"ucRectAgenda", 0, [](CGlanceway& s) -> CRect& { return s.RectTool1Agenda(); }},
    {"ucRectMail", 7, [](CGlanceway& s) -> CRect& { return s.RectTool1Mail(); }},
    {"ucRectTasks", 8, [](CGlanceway& s) -> CRect& { return s.RectTool1Tasks(); }},
    {"ucRectLauncher", 9, [](CGlanceway& s) -> CRect& { return s.RectTool1Launcher(); }},
    {"ucRectMyGlance", 10, [](CGlanceway& s) -> CRect& { return s.RectTool1MyGlance(); }},
    {"ucRectDateLoc", 4, [](CGlanceway& s) -> CRect& { return s.TextDate().Location; }},
    {"ucRectTbLoc", 6, [](CGlanceway& s) -> CRect& { return s.TextToolbar().Location; }},
};

const Binding* bindingOf(const QString& editorName) {
    for (const Binding& b : kBindings)
        if (editorName == QLatin1String(b.editor))
            return &b;
    return nullptr;
}

} // namespace

CRect* boundRect(CGlanceway& skin, const QString& editorName) {
    const Binding* b = bindingOf(editorName);
    return b != nullptr ? &b->rect(skin) : nullptr;
}

int editorArea(const QString& editorName) {
    const Binding* b = bindingOf(editorName);
    return b != nullptr ? b->area : -1;
}

QString handleEditor(int area, bool dividedToolbar) {
    if (area == 0)
        return QString::fromLatin1(dividedToolbar ? "ucRectAgenda" : "ucRectToolbar");
    for (const Binding& b : kBindings)
        if (b.area == area)
            return QString::fromLatin1(b.editor);
    return QString();
}

QStringList rectEditorNames() {
    QStringList names;
    for (const Binding& b : kBindings)
        names.append(QString::fromLatin1(b.editor));
    return names;
}
