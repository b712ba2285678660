#pragma once

#include "core/updater/UpdateMessage.h"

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
    UpdateMessage message; // failed

    static UpdateState idle() { return {}; }
    static UpdateState checking() { return { Kind::checking }; }
    static UpdateState upToDate(const QString& version) { return { Kind::upToDate, version }; }
    static UpdateState downloading(const QString& version) { return { Kind::downloading, version }; }
    static UpdateState readyToRestart(const QString& version, std::vector<QString> notes, const QUrl& stagedAppURL)
    {
        return { Kind::readyToRestart, version, std::move(notes), stagedAppURL };
    }
    static UpdateState failed(UpdateMessage message) { return { Kind::failed, {}, {}, {}, std::move(message) }; }
    static UpdateState failed(const QString& text) { return failed(UpdateMessage::plain(text)); }

    bool isBusy() const { return kind == Kind::checking || kind == Kind::downloading; }
    bool isReadyToRestart() const { return kind == Kind::readyToRestart; }

    bool operator==(const UpdateState&) const = default;
};

} // namespace kavori
