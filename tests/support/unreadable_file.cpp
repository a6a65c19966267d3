/*
 * Takes read access away in two steps, first the file's mode and then the thread's capabilities,
 * and records which step worked so that the destructor undoes just those. A failed stat or capget
 * ends the constructor early without an exception, so a test asks active(), which tries a real
 * open.
 */
#include "support/unreadable_file.h"

#include <QFile>

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testsupport {

namespace {

// The raw calls change the calling thread only, which is what a test wants.
bool getCapabilities(__user_cap_data_struct (&data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capget, &header, data) == 0;
}

bool setCapabilities(__user_cap_data_struct (&data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capset, &header, data) == 0;
}

} // namespace

UnreadableFile::UnreadableFile(const QString& path) : path_(path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0)
        return;
    mode_ = status.st_mode & 07777;
    modeChanged_ = ::chmod(name.constData(), 0) == 0;
    if (!getCapabilities(saved_))
        return;
    __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
    // Both capability numbers are below 32, so their bits lie in the first struct. The permitted
    // set is left alone, which is what allows the destructor to raise them again.
    lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    capabilitiesLowered_ = setCapabilities(lowered);
}

UnreadableFile::~UnreadableFile() {
    if (capabilitiesLowered_)
        setCapabilities(saved_);
    if (modeChanged_)
        ::chmod(QFile::encodeName(path_).constData(), mode_);
}

bool UnreadableFile::active() const {
    QFile file(path_);
    return !file.open(QIODevice::ReadOnly);
}

} // namespace testsupport
