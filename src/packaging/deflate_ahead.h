#pragma once

#include "packaging/deflated_file.h"

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <QStringList>
#include <thread>
#include <vector>

// Deflates an archive's files on worker threads, a few files ahead of the
// writer, which takes them one by one in their order: the compressing, most
// of the work of a zip archive, runs beside the writing.  How far ahead it
// reads is bounded, in files and in bytes.
class DeflateAhead {
public:
    // The files and their sizes as listed; a file that has changed since is
    // read as it is now.
    DeflateAhead(const QStringList& paths, std::vector<std::int64_t> sizes);
    ~DeflateAhead();
    DeflateAhead(const DeflateAhead&) = delete;
    DeflateAhead& operator=(const DeflateAhead&) = delete;

    // File i of the list, deflated; waits for it.  Files are taken in order.
    std::shared_ptr<const DeflatedFile> take(int i);

private:
    void work();
    bool mayStartNext() const; // with the lock held

    const QStringList paths_; // read by every worker: never detached
    std::vector<std::int64_t> sizes_;
    std::vector<std::shared_ptr<const DeflatedFile>> done_;
    std::mutex mutex_;
    // Workers wait on the first for a file they may start, the writer on the
    // second for the file it takes next: a finished file wakes the writer
    // only when it is the one it waits for.
    std::condition_variable mayStart_;
    std::condition_variable finished_;
    int waitingFor_ = -1; // the file the writer waits for, or -1
    int next_ = 0;        // the first file no worker has started
    int taken_ = 0;       // the files before this one have been taken
    std::int64_t bytesAhead_ = 0;
    bool stopping_ = false;
    bool held_ = false;   // a worker waits at a bound
    int workerCount_ = 0; // set before the first worker starts
    std::vector<std::thread> workers_;
};
