#pragma once

#include <functional>
#include <QPointer>
#include <QString>

struct EditorContext;
class frmCompare;
class QWidget;

// File, Compare with Saved and Compare with: the skin in the window against
// its saved file (what has changed since the save: the file is A) or
// against another skin (the window's skin is A), shown in frmCompare.  The
// skin in the window is only read.
class CompareCommand {
public:
    // `commit` takes in a value typed but not taken yet; `dialogMade` ties a
    // dialog just made to the window.
    CompareCommand(EditorContext& context, QWidget* owner, std::function<void()> commit,
                   std::function<void(frmCompare&)> dialogMade);

    void withSaved();
    void withOther();

private:
    void compare(const QString& otherPath, bool otherIsA);
    frmCompare& dialog();

    EditorContext& context_;
    QWidget* owner_;
    std::function<void()> commit_;
    std::function<void(frmCompare&)> dialogMade_;
    QPointer<frmCompare> dialog_;
};
