#pragma once

#include <QString>

// The result of an operation that can fail: success, or failure with a reason
// that the editor can show the user as it stands.
class [[nodiscard]] Outcome {
public:
    static Outcome success() { return Outcome(true, QString()); }
    static Outcome failure(const QString& reason) { return Outcome(false, reason); }

    bool ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    const QString& reason() const { return reason_; }

private:
    Outcome(bool ok, QString reason) : ok_(ok), reason_(std::move(reason)) {}
    bool ok_;
    QString reason_;
};
