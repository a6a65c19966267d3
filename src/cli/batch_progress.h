#pragma once

#include "cli/cli_io.h"

#include <QElapsedTimer>
#include <QString>

// One line on a terminal's stderr that tells how far a batch of skins has
// got, shown once the batch runs longer than CliIo::progressAfterMs and
// rewritten in place; nothing at all when stderr is not a terminal or the
// batch is done sooner.  The line is taken away before anything else is
// written to stderr and when the batch ends.
class BatchProgress {
public:
    BatchProgress(CliIo& io, const char* command, qsizetype total);
    ~BatchProgress() { clear(); }
    BatchProgress(const BatchProgress&) = delete;
    BatchProgress& operator=(const BatchProgress&) = delete;

    // Before a skin's work: messages may follow.
    void clear();
    // After it: `done` skins of the total are through.
    void done(qsizetype done);

private:
    CliIo& io_;
    QString command_;
    qsizetype total_;
    QElapsedTimer clock_;
    bool shown_ = false;
};
