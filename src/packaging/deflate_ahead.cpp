#include "packaging/deflate_ahead.h"

#include <algorithm>
#include <sched.h>

namespace {

// Enough to keep the workers busy without reading a whole folder into memory.
constexpr int kFilesAheadPerWorker = 16;
constexpr std::int64_t kBytesAhead = 16 * 1024 * 1024;
constexpr unsigned kMostWorkers = 8;

// The processors this process may run on, which may be fewer than the
// machine has.
unsigned processorsToRunOn() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof(set), &set) == 0)
        return static_cast<unsigned>(std::max(1, CPU_COUNT(&set)));
    return std::max(1u, std::thread::hardware_concurrency());
}

} // namespace

DeflateAhead::DeflateAhead(const QStringList& paths, std::vector<std::int64_t> sizes)
    : paths_(paths), sizes_(std::move(sizes)), done_(static_cast<std::size_t>(paths.size())) {
    sizes_.resize(static_cast<std::size_t>(paths.size()));
    const unsigned cores = processorsToRunOn();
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
        mayStart_.wait(lock, [this] {
            if (stopping_ || mayStartNext())
                return true;
            held_ = next_ < paths_.size(); // stopped by a bound, not by the end
            return false;
        });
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
    if (done_[static_cast<std::size_t>(i)] == nullptr && i >= next_) {
        // Not started yet (it was past the bounds): the writer deflates it
        // itself rather than wait for a worker to be woken and given a turn.
        next_ = i + 1;
        bytesAhead_ += sizes_[static_cast<std::size_t>(i)];
        lock.unlock();
        auto own = std::make_shared<const DeflatedFile>(DeflatedFile::of(paths_.at(i)));
        lock.lock();
        done_[static_cast<std::size_t>(i)] = std::move(own);
    }
    if (done_[static_cast<std::size_t>(i)] == nullptr) {
        waitingFor_ = i;
        finished_.wait(lock, [&] { return done_[static_cast<std::size_t>(i)] != nullptr; });
        waitingFor_ = -1;
    }
    std::shared_ptr<const DeflatedFile> file = std::move(done_[static_cast<std::size_t>(i)]);
    if (i + 1 > taken_) {
        taken_ = i + 1;
        bytesAhead_ -= sizes_[static_cast<std::size_t>(i)];
        // Workers stopped by the bounds go on once half the room is free:
        // waking one for every file taken would cost more than deflating a
        // small picture.
        const int filesAhead = kFilesAheadPerWorker * workerCount_;
        if (held_ && next_ - taken_ <= filesAhead / 2 && bytesAhead_ <= kBytesAhead / 2) {
            held_ = false;
            mayStart_.notify_all();
        }
    }
    return file;
}
