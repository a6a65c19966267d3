#pragma once

#include "platform/common_dialog.h"
#include "platform/dialog_backend.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <QPointer>
#include <QString>
#include <QWidget>

// Thrown when the user cancels a dialog of CDialogWrapper, or the dialog
// fails.  Callers catch it and end their command with nothing changed.
class DialogCancelled : public std::exception {
public:
    static constexpr std::int32_t kNumber = -2147221503; // 0x80040001
    std::int32_t Number() const { return kNumber; }
    const char* what() const noexcept override { return ""; }
};

// The open, save and colour dialogs behind one object, kept for the run: set
// the properties, call a Show function, read Filename or Color.
class CDialogWrapper {
public:
    explicit CDialogWrapper(DialogBackend& backend, QWidget* owner = nullptr);

    const QString& DialogTitle() const { return title_; }
    void SetDialogTitle(const QString& v) { title_ = v; }
    // "description|pattern|description|pattern"
    const QString& Filter() const { return filter_; }
    void SetFilter(const QString& v) { filter_ = v; }
    const QString& DefaultExt() const { return defaultExt_; }
    void SetDefaultExt(const QString& v) { defaultExt_ = v; }
    const QString& InitDir() const { return initDir_; }
    void SetInitDir(const QString& v) { initDir_ = v; }
    const QString& Filename() const { return fileName_; }
    void SetFilename(const QString& v) { fileName_ = v; }
    // 0x00bbggrr; -1 after a cancelled colour dialog.
    std::int32_t Color() const { return color_; }
    void SetColor(std::int32_t v) { color_ = v; }
    // Kept for callers that set them; the dialogs always start on the first
    // filter and use their own fixed options.
    int FilterIndex() const { return filterIndex_; }
    void SetFilterIndex(int v) { filterIndex_ = v; }
    int Flags() const { return flags_; }
    void SetFlags(int v) { flags_ = v; }

    void setOwner(QWidget* owner) { owner_ = owner; }

    // Each sets Filename (or Color) from the user's choice, or sets it to ""
    // (or -1) and throws DialogCancelled.
    void ShowOpen();
    void ShowSave();
    void ShowColor();

    // The 16 custom-colour slots: the desktop's first 16 system colours until
    // the user changes them, then the user's colours for the rest of the run.
    CustomColors CustomColorSlots() const;

private:
    DialogBackend& backend_;
    cCommonDialog files_;
    QPointer<QWidget> owner_;
    QString title_, filter_, defaultExt_, initDir_, fileName_;
    std::int32_t color_ = 0;
    int filterIndex_ = 1;
    int flags_ = 0;
    std::optional<CustomColors> customColors_;
};
