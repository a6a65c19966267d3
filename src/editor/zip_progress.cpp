/*
 * Runs an archive write on a worker thread while the calling thread waits, and puts up a modal
 * progress dialog if the write outlasts a given delay. Two atomics link the threads: the progress
 * hook stores thousandths, which a timer polls into the bar, and Cancel sets a flag that the
 * cancel hook reads. The dialog only asks for a stop; it stays up until the worker has finished.
 */
#include "editor/zip_progress.h"

#include "editor/editor_texts.h"
#include "packaging/zip_writer.h"

#include <atomic>
#include <memory>
#include <optional>
#include <QDir>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

using namespace EditorTexts;

namespace {

constexpr int kThousand = 1000;
// Often enough for the bar to move smoothly, seldom enough to cost nothing.
constexpr std::chrono::milliseconds kPollEvery{50};

} // namespace

ZipProgressDialog::ZipProgressDialog(const QString& archive, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmZipProgress"));
    setWindowTitle(kZipTitle);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowModality(Qt::ApplicationModal);

    lblProgress = new QLabel(kZipWriting.arg(QDir::toNativeSeparators(archive)), this);
    lblProgress->setObjectName(QStringLiteral("lblProgress"));
    lblProgress->setWordWrap(true);
    prgZip = new QProgressBar(this);
    prgZip->setObjectName(QStringLiteral("prgZip"));
    prgZip->setRange(0, kThousand);
    prgZip->setValue(0);
    prgZip->setAccessibleName(kZipTitle);
    cmdCancel = new QPushButton(kCancel, this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(cmdCancel, &QPushButton::clicked, this, &ZipProgressDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblProgress);
    layout->addWidget(prgZip);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);
    // At least 360 wide: a hint of 300 grows to 360, one of 420 stays.
    setFixedSize(sizeHint().expandedTo(QSize(360, 0)));
}

void ZipProgressDialog::setProgress(int thousandths) {
    prgZip->setValue(thousandths);
}

// QDialog::reject is not called, so the dialog stays while the writer winds down. The disabled
// button also marks that a stop was asked for, so a second Escape emits nothing.
void ZipProgressDialog::reject() {
    if (!cmdCancel->isEnabled())
        return;
    cmdCancel->setEnabled(false);
    lblProgress->setText(kZipStopping);
    emit stopRequested();
}

ZipWriteResult writeArchiveWithProgress(cZip& zip, QWidget* owner,
                                        std::chrono::milliseconds showAfter) {
    std::atomic<bool> stop{false};
    std::atomic<int> done{0};
    // A fraction of 0.5 is stored as 500, the unit of the bar's range.
    zip.SetProgressHook([&done](double d) { done.store(int(d * kThousand)); });
    zip.SetCancelHook([&stop] { return stop.load(); });

    // Written by the worker; read only after it has finished.
    std::optional<Outcome> outcome;
    const std::unique_ptr<QThread> worker(
        QThread::create([&zip, &outcome] { outcome = zip.Zip(); }));
    QEventLoop loop;
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();

    // A write that ends at once shows no dialog; a blink of waiting is not
    // noticed.
    if (!worker->wait(QDeadlineTimer(showAfter))) {
        ZipProgressDialog progress(zip.ZipFile(), owner);
        QObject::connect(&progress, &ZipProgressDialog::stopRequested,
                         [&stop] { stop.store(true); });
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &progress,
                         [&progress, &done] { progress.setProgress(done.load()); });
        poll.start(kPollEvery);
        progress.show();
        // Quits on the worker's end, also when that came before this line.
        loop.exec();
    }
    // The finished signal comes before the thread has fully ended, so this wait must precede
    // reading the outcome and destroying the QThread.
    worker->wait();
    // The hooks refer to locals of this call, which zip outlives.
    zip.SetProgressHook({});
    zip.SetCancelHook({});
    // A stop asked for too late, when the write still succeeded, is not reported as stopped.
    return {*outcome, stop.load() && !outcome->ok()};
}
