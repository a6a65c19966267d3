#include "document/image_resolver.h"

#include "document/folder_names.h"
#include "document/regular_file.h"

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <limits>
#include <memory>
#include <mutex>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <vector>

namespace {

std::int64_t nanoseconds(const timespec& t) {
    return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// What changes when a folder gains, loses or renames an entry.
struct FolderStamp {
    bool valid = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t modifiedNs = 0;

    static FolderStamp of(const QString& folder) {
        struct stat st {};
        if (::stat(QFile::encodeName(folder).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
            return {};
        return {true, static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
                nanoseconds(st.st_mtim)};
    }

    friend bool operator==(const FolderStamp&, const FolderStamp&) = default;
};

// A folder's change time comes from a clock that moves in ticks: a few
// milliseconds, or whole seconds (two on FAT, which keeps no fraction).  A
// change within the same tick as the one before leaves the time as it was,
// so a list taken within a tick of the folder's last change may miss a change
// made after it in that tick.  Such a list serves until the tick is over and
// is then taken again: a picture added in that moment is found at most a tick
// late, and the thousand names a skin may look up in that moment (right after
// a save, say) do not list the folder a thousand times.  The time a list is
// good until:
std::int64_t goodUntil(const FolderStamp& stamp, std::int64_t listedAtNs) {
    constexpr std::int64_t kFineTick = 50'000'000;
    constexpr std::int64_t kWholeSeconds = 2'000'000'000;
    const std::int64_t tick = stamp.modifiedNs % 1'000'000'000 == 0 ? kWholeSeconds : kFineTick;
    const std::int64_t tickEnds = stamp.modifiedNs + tick;
    return listedAtNs > tickEnds ? std::numeric_limits<std::int64_t>::max() : tickEnds;
}

std::int64_t nowNs() {
    timespec t{};
    ::clock_gettime(CLOCK_REALTIME, &t);
    return nanoseconds(t);
}

// The lists of the folders looked in lately, each kept with the stamp its
// folder had when it was listed.  Every caller of the process shares them, as
// the editor's panels, its preview and its check all ask about the same
// folder; a lock keeps the workers of a pack apart.
class FolderLists {
public:
    std::shared_ptr<const FolderNames> namesOf(const QString& folder) {
        const FolderStamp stamp = FolderStamp::of(folder);
        if (!stamp.valid)
            return nullptr;
        const std::lock_guard lock(mutex_);
        for (auto it = kept_.begin(); it != kept_.end(); ++it) {
            if (it->folder != folder)
                continue;
            if (it->stamp == stamp &&
                (it->goodUntilNs == std::numeric_limits<std::int64_t>::max() ||
                 nowNs() <= it->goodUntilNs)) {
                std::rotate(it, it + 1, kept_.end()); // the latest used is last
                return kept_.back().names;
            }
            kept_.erase(it);
            break;
        }
        const std::int64_t listedAt = nowNs();
        auto names = std::make_shared<const FolderNames>(FolderNames::read(folder));
        ++listings_;
        if (kept_.size() >= kCapacity)
            kept_.erase(kept_.begin());
        kept_.push_back(Kept{folder, stamp, goodUntil(stamp, listedAt), names});
        return names;
    }

    int listings() {
        const std::lock_guard lock(mutex_);
        return listings_;
    }

private:
    struct Kept {
        QString folder;
        FolderStamp stamp;
        std::int64_t goodUntilNs = 0;
        std::shared_ptr<const FolderNames> names;
    };
    // A skin's pictures lie in its own folder as a rule, a few elsewhere.
    static constexpr std::size_t kCapacity = 8;

    std::mutex mutex_;
    std::vector<Kept> kept_;
    int listings_ = 0;
};

FolderLists& folderLists() {
    static FolderLists lists;
    return lists;
}

bool isOrdinaryFile(const QString& path) {
    return RegularFile::lookAt(path).kind == RegularFile::Kind::Regular;
}

QString joined(const QString& folder, const QString& name) {
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

} // namespace

namespace ImageResolver {

QString resolve(const QString& fullPath) {
    if (fullPath.isEmpty())
        return {};
    // Only an ordinary file is a picture: a pipe or a device of the same
    // name would hang or flood whoever opens it.
    if (isOrdinaryFile(fullPath))
        return fullPath;
    const QFileInfo info(fullPath);
    const QString name = info.fileName();
    if (name.isEmpty())
        return {};
    const QString folder = info.path();
    const std::shared_ptr<const FolderNames> names = folderLists().namesOf(folder);
    if (names == nullptr)
        return {};
    for (const QString& entry : names->matches(name)) {
        const QString path = joined(folder, entry);
        if (isOrdinaryFile(path))
            return path;
    }
    return {};
}

int folderListings() {
    return folderLists().listings();
}

} // namespace ImageResolver
