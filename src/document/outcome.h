#pragma once

#include <QString>

// The result of an operation that can fail: success, or failure with a reason
// that the editor can show the user as it stands.  A success may carry a
// warning: the operation was done, but not quite as asked (a saved file that
// could not keep its owner, say), which the user should be told.
class [[nodiscard]] Outcome {
public:
    static Outcome success() { return Outcome(true, QString(), QString()); }
    static Outcome successWithWarning(const QString& warning) {
        return Outcome(true, QString(), warning);
    }
    static Outcome failure(const QString& reason) { return Outcome(false, reason, QString()); }

    bool ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    const QString& reason() const { return reason_; }
    // Empty unless a success has something to tell.
    const QString& warning() const { return warning_; }

private:
    Outcome(bool ok, QString reason, QString warning)
        : ok_(ok), reason_(std::move(reason)), warning_(std::move(warning)) {}
    bool ok_;
    QString reason_;
    QString warning_;
};
