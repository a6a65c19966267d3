#include "packaging/deflate_ahead.h"

#include <algorithm>
#include <QFileInfo>

namespace {

// Enough to keep the workers busy without reading a whole folder into memory.
constexpr int kFilesAheadPerWorker = 4;
constexpr std::int64_t kBytesAhead = 64 * 1024 * 1024;
constexpr unsigned kMostWorkers = 8;

} // namespace

DeflateAhead::DeflateAhead(const QStringList& paths)
    : paths_(paths), sizes_(static_cast<std::size_t>(paths.size())),
      done_(static_cast<std::size_t>(paths.size())) {
    for (qsizetype i = 0; i < paths.size(); ++i)
        sizes_[static_cast<std::size_t>(i)] = QFileInfo(paths.at(i)).size();
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    workerCount_ = static_cast<int>(
        std::min(static_cast<qsizetype>(std::min(cores, kMostWorkers)), paths.size()));
    workers_.reserve(static_cast<std::size_t>(workerCount_));
    for (int i = 0; i < workerCount_; ++i)
        workers_.emplace_back([this] { work(); });
}

DeflateAhead::~DeflateAhead() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    mayStart_.notify_all();
    for (std::thread& t : workers_)
        t.join();
}

bool DeflateAhead::mayStartNext() const {
    if (next_ >= paths_.size())
        return false;
    if (next_ == taken_)
        return true; // the writer waits for this one
    const int filesAhead = kFilesAheadPerWorker * workerCount_;
    return next_ - taken_ < filesAhead &&
           bytesAhead_ + sizes_[static_cast<std::size_t>(next_)] <= kBytesAhead;
}

void DeflateAhead::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        mayStart_.wait(lock, [this] { return stopping_ || mayStartNext(); });
        if (stopping_)
            return;
        const int i = next_++;
        bytesAhead_ += sizes_[static_cast<std::size_t>(i)];
        lock.unlock();
        auto file = std::make_shared<const DeflatedFile>(DeflatedFile::of(paths_.at(i)));
        lock.lock();
        done_[static_cast<std::size_t>(i)] = std::move(file);
        if (i == waitingFor_)
            finished_.notify_one();
    }
}

std::shared_ptr<const DeflatedFile> DeflateAhead::take(int i) {
    std::unique_lock lock(mutex_);
    if (i > taken_) {
        taken_ = i;
        mayStart_.notify_all();
    }
    if (done_[static_cast<std::size_t>(i)] == nullptr) {
        waitingFor_ = i;
        // The file may not be started yet (it was past the bounds).
        mayStart_.notify_one();
        finished_.wait(lock, [&] { return done_[static_cast<std::size_t>(i)] != nullptr; });
        waitingFor_ = -1;
    }
    std::shared_ptr<const DeflatedFile> file = std::move(done_[static_cast<std::size_t>(i)]);
    if (i + 1 > taken_) {
        taken_ = i + 1;
        bytesAhead_ -= sizes_[static_cast<std::size_t>(i)];
        // Room for one more file ahead.
        mayStart_.notify_one();
    }
    return file;
}
