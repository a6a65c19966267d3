#pragma once

#include "document/outcome.h"

#include <chrono>
#include <QDialog>

class cZip;
class QLabel;
class QProgressBar;
class QPushButton;

// The progress of a long archive write, with the button that stops it.  It
// cannot be closed otherwise: Escape asks to stop, as Cancel does, and the
// dialog goes when the writer has finished.
class ZipProgressDialog : public QDialog {
    Q_OBJECT

public:
    ZipProgressDialog(const QString& archive, QWidget* parent);

    // Done so far, in thousandths.
    void setProgress(int thousandths);

    QLabel* lblProgress = nullptr;
    QProgressBar* prgZip = nullptr;
    QPushButton* cmdCancel = nullptr;

    void reject() override;

signals:
    void stopRequested();
};

struct ZipWriteResult {
    Outcome outcome;
    // The user stopped the write, which therefore failed.
    bool stopped = false;
};

// Writes the archive on a thread of its own, so the window goes on drawing
// and answering.  A write still running after `showAfter` shows its progress
// over `owner` in a modal dialog whose Cancel stops it; any old archive then
// stays as it was.
ZipWriteResult writeArchiveWithProgress(cZip& zip, QWidget* owner,
                                        std::chrono::milliseconds showAfter);
