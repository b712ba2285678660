#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>

namespace kavori {

// How one device-owner check ended: the owner proved who they are, closed the prompt (no
// message), or it failed with a text to show.
struct AppLockAuthResult {
    enum class Kind { success, cancelled, failure };
    Kind kind = Kind::failure;
    QString message;

    static AppLockAuthResult success() { return { Kind::success, {} }; }
    static AppLockAuthResult cancelled() { return { Kind::cancelled, {} }; }
    static AppLockAuthResult failure(QString message) { return { Kind::failure, std::move(message) }; }
    bool operator==(const AppLockAuthResult&) const = default;
};

// Asks the computer's owner to prove who they are with the system's own means. Never fails
// outward: every error becomes one of the three outcomes.
class DeviceOwnerAuthenticator : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The failures every check speaks of, in this computer's words.
    static QString unavailableMessage();
    static QString notSucceededMessage();

    // Whether a check can run on this computer at all; the app lock can only be switched on
    // when it can.
    virtual QCoro::Task<bool> isAvailable() = 0;
    virtual QCoro::Task<AppLockAuthResult> evaluate(QString reason) = 0;
};

} // namespace kavori
