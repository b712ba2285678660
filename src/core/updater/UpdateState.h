#pragma once

#include <QString>
#include <QUrl>
#include <vector>

namespace kavori {

// The updater's published state. Only the payload fields of the current kind are filled, so
// two states compare equal exactly when kind and payload match.
struct UpdateState {
    enum class Kind { upToDate, downloading, readyToRestart, failed, idle, checking };

    Kind kind = Kind::idle;
    QString version; // upToDate, downloading, readyToRestart
    std::vector<QString> notes; // readyToRestart
    QUrl stagedAppURL; // readyToRestart
    QString message; // failed

    static UpdateState idle() { return {}; }
    static UpdateState checking() { return { Kind::checking }; }
    static UpdateState upToDate(const QString& version) { return { Kind::upToDate, version }; }
    static UpdateState downloading(const QString& version) { return { Kind::downloading, version }; }
    static UpdateState readyToRestart(const QString& version, std::vector<QString> notes, const QUrl& stagedAppURL)
    {
        return { Kind::readyToRestart, version, std::move(notes), stagedAppURL };
    }
    static UpdateState failed(const QString& message) { return { Kind::failed, {}, {}, {}, message }; }

    bool isBusy() const { return kind == Kind::checking || kind == Kind::downloading; }
    bool isReadyToRestart() const { return kind == Kind::readyToRestart; }

    bool operator==(const UpdateState&) const = default;
};

} // namespace kavori
