#pragma once

#include <QString>

#include <linux/capability.h>

namespace testsupport {

// Makes a file unreadable to the calling thread for the object's life: its
// mode becomes 000 and, since root reads such files too, the thread's
// capabilities that override file modes are set aside.  Both come back in
// the destructor.  active() tells whether the file really cannot be read.
class UnreadableFile {
public:
    explicit UnreadableFile(const QString& path);
    ~UnreadableFile();
    UnreadableFile(const UnreadableFile&) = delete;
    UnreadableFile& operator=(const UnreadableFile&) = delete;

    bool active() const;

private:
    QString path_;
    unsigned mode_ = 0;
    bool modeChanged_ = false;
    bool capabilitiesLowered_ = false;
    __user_cap_data_struct saved_[2] = {};
};

} // namespace testsupport
