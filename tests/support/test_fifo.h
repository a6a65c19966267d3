#pragma once

#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <QFile>
#include <QString>
#include <stdexcept>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace testsupport {

// A named pipe for tests of code that must never open one.  Opening a pipe
// for reading waits for a writer; should the code under test do so, a writer
// comes after a few seconds, so that the test fails instead of hanging.
class TestFifo {
public:
    explicit TestFifo(const QString& path) : path_(QFile::encodeName(path)) {
        if (::mkfifo(path_.constData(), 0644) != 0)
            throw std::runtime_error("cannot make a pipe at " + path.toStdString());
        watchdog_ = std::thread([this] { unblockReadersWhileWaiting(); });
    }
    ~TestFifo() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        watchdog_.join();
    }
    TestFifo(const TestFifo&) = delete;
    TestFifo& operator=(const TestFifo&) = delete;

private:
    void unblockReadersWhileWaiting() {
        std::unique_lock<std::mutex> lock(mutex_);
        if (wake_.wait_for(lock, std::chrono::seconds(3), [this] { return done_; }))
            return;
        // Someone may be stuck in open(): a writer that comes and goes lets
        // the reader through to an empty read.
        while (!wake_.wait_for(lock, std::chrono::milliseconds(100), [this] { return done_; })) {
            const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        }
    }

    QByteArray path_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::thread watchdog_;
};

} // namespace testsupport
