#pragma once

#include <functional>
#include <optional>
#include <QObject>
#include <QStringList>

class Prompter;

// Files dragged from the file manager onto a widget: the widget takes the
// drag of any local files and hands their paths over on the drop; what to
// make of them is the caller's.
class FileDrops : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<void(const QStringList& paths)>;

    // Watches `target` (and, for a box, its line edit) for dropped files.
    FileDrops(QWidget* target, Handler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Handler handler_;
};

// The one picture among the dropped paths that a slot taking `patterns`
// ("*.jpg;*.gif;*.bmp") can use; anything else is told and gives nothing:
// several files at once, a folder, something not a file, another kind of
// file.
std::optional<QString> droppedPicture(const QStringList& paths, const QString& patterns,
                                      Prompter& prompter);

// True for a skin file (".gwy" in any letter case).
bool isSkinFile(const QString& path);
