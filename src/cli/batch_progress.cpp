/*
 * Draws and erases one progress line on err, with shown_ recording whether there is a line to
 * erase.
 */
#include "cli/batch_progress.h"

#include "cli/cli_texts.h"

namespace {

// Back to the start of the line, and the line emptied from there.
const QString kEraseLine = QStringLiteral("\r\x1b[K");

} // namespace

BatchProgress::BatchProgress(CliIo& io, const char* command, qsizetype total)
    : io_(io), command_(QString::fromLatin1(command)), total_(total) {
    clock_.start();
}

void BatchProgress::clear() {
    if (!shown_)
        return;
    io_.err << kEraseLine;
    io_.err.flush();
    shown_ = false;
}

void BatchProgress::done(qsizetype done) {
    // The last skin draws nothing: of a total of 3, only 1 and 2 can appear. The time is measured
    // from construction.
    if (!io_.errIsTerminal || total_ < 2 || done >= total_ ||
        clock_.elapsed() < io_.progressAfterMs)
        return;
    io_.err << kEraseLine << CliTexts::kBatchProgress.arg(command_).arg(done).arg(total_);
    io_.err.flush();
    shown_ = true;
}
