#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <QString>
#include <QStringList>

class QWidget;

// What a file dialog is asked to show.
struct FileDialogRequest {
    enum class Mode { Open, Save };
    Mode mode = Mode::Open;
    QString title;
    QStringList nameFilters; // Qt's form; the dialog starts on the first
    QString defaultExt;      // added to a typed name that has none
    QString initDir;
    QString fileName; // shown first
    bool mustExist = false;
    bool confirmOverwrite = false;
    bool readOnlyBoxShown = false;
    QWidget* owner = nullptr;
};

// A colour as skins and the colour dialog hold it: 0x00bbggrr.
using ColorRef = std::uint32_t;
using CustomColors = std::array<ColorRef, 16>;

struct ColorDialogRequest {
    ColorRef initial = 0;
    CustomColors customColors{};
    QWidget* owner = nullptr;
};

struct ColorDialogResult {
    std::optional<ColorRef> color; // none when cancelled
    CustomColors customColors{};   // the slots as the user left them
};

// Shows the platform's file and colour dialogs; a scripted stand-in takes its
// place in tests.
class DialogBackend {
public:
    virtual ~DialogBackend() = default;

    // The full path chosen, or none when cancelled or failed.
    virtual std::optional<QString> runFileDialog(const FileDialogRequest& request) = 0;
    virtual ColorDialogResult runColorDialog(const ColorDialogRequest& request) = 0;
    // The dialog's own error code for the last failure, 0 for none or cancel.
    virtual int lastError() const { return 0; }
};
