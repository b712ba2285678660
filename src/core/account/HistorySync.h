#pragma once

#include "core/account/SessionLink.h"
#include "core/kit/CloudError.h"
#include "core/workspace/CloudStats.h"
#include "core/workspace/PendingWrite.h"

#include <QByteArray>
#include <QCoroTask>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

namespace kavori {

class CloudAPI;
class Clock;
class Workspace;

// Brings the account's focus statistics and its history of focus rounds from the service into
// the workspace: the history a page at a time until a page holds nothing new, each round of the
// service merged with the round it is of here. The sync pass drives it.
class HistorySync final {
public:
    // Rounds per history page, and the most pages one pull reads.
    static constexpr int roundsPerPage = 100;
    static constexpr int mostPages = 1000;

    HistorySync(CloudAPI& api, Workspace& workspace, Clock& clock, SessionLink link);
    ~HistorySync();

    // Runs a save of what the pull brought, so the owner does not take it for a local change
    // that needs another pass; unset, the save simply runs.
    std::function<void(const std::function<void()>&)> ownSave;

    // Reads the statistics and the new part of the history; a failed read leaves what is held.
    QCoro::Task<> pullStats(std::stop_token stop = {});

    // The answer to a queued save of a focus round gives the round's local record its service id.
    static void adoptSavedRound(Workspace& workspace, const PendingWrite& save, const QJsonObject& reply);

private:
    struct RoundsRead {
        // The session ended or changed meanwhile: nothing is merged or saved.
        bool dropped = false;
        // The rounds read, newest first; none when no page could be read.
        std::optional<QJsonArray> rounds;
    };

    QCoro::Task<std::optional<CloudStats>> readStats(std::stop_token stop);
    void applyStats(const CloudStats& stats);
    QCoro::Task<RoundsRead> readRounds(std::stop_token stop);
    void mergeRounds(const QJsonArray& rounds);
    void saveOwn();
    // A GET whose last reply is kept with its entity tag: asked again naming it, a 304 gives the
    // kept reply back, so a pass that finds nothing changed reads no body.
    QCoro::Task<CloudResult<QJsonValue>> readKept(QString path, std::stop_token stop);

    struct KeptRead {
        QByteArray etag;
        QJsonValue value;
        quint64 generation = 0; // kept for this account's session only
    };

    CloudAPI& m_api;
    Workspace& m_workspace;
    Clock& m_clock;
    SessionLink m_link;
    QHash<QString, KeptRead> m_keptReads;
    std::shared_ptr<void> m_alive = std::make_shared<int>(0);
};

} // namespace kavori
