#include "HistorySync.h"

#include "core/cloud/CloudAPI.h"
#include "core/cloud/RecordConversion.h"
#include "core/kit/Clock.h"
#include "core/kit/CloudHelpers.h"
#include "core/workspace/Workspace.h"

#include <QHash>
#include <QSet>
#include <QTimeZone>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <utility>

namespace kavori {

namespace {

// What identifies a focus session of the service as a round recorded on this device.
struct SessionTrace {
    QString clientID;
    std::optional<Instant> startedAt;
    std::optional<Instant> endedAt;
    std::optional<QString> taskID;
    qint64 minutes = 0;

    static SessionTrace of(const QJsonObject& o)
    {
        SessionTrace t;
        t.clientID = o.value(QStringLiteral("clientSessionId")).toString();
        t.startedAt = parseCloudDate(o.value(QStringLiteral("startedAt")).toString());
        t.endedAt = parseCloudDate(o.value(QStringLiteral("endedAt")).toString());
        const QString task = o.value(QStringLiteral("taskId")).toString();
        if (!task.isEmpty())
            t.taskID = task;
        t.minutes = qint64(o.value(QStringLiteral("durationMinutes")).toDouble());
        return t;
    }

    static bool near(const std::optional<Instant>& a, Instant b) { return a && std::abs(a->seconds - b.seconds) < 1.0; }

    // The same round: the save this device sent for it (the record's id is the save's client
    // id), else the same end, task and length, the length read from the queued save's start
    // when it is still queued.
    bool isRoundOf(const FocusRecord& r, const std::vector<PendingWrite>& queue) const
    {
        if (!clientID.isEmpty() && QUuid::fromString(clientID) == r.id)
            return true;
        if (!near(endedAt, r.endedAt) || taskID != r.taskID)
            return false;
        if (minutes == std::max<qint64>(1, qint64(std::llround(double(r.seconds) / 60.0))))
            return true;
        return std::any_of(queue.begin(), queue.end(), [&](const PendingWrite& w) {
            return w.kind == PendingWriteKind::saveSession && w.sessionStartedAt && w.sessionEndedAt
                && near(startedAt, *w.sessionStartedAt) && near(endedAt, *w.sessionEndedAt);
        });
    }
};

// The service's rounds of one history read, looked up by what can make one of them a round held
// here: a first sync holds thousands of rounds without a service id and reads thousands, and
// asking each of one about each of the other took most of the merge.
class SessionTraces {
public:
    void add(SessionTrace trace)
    {
        const std::size_t at = m_traces.size();
        if (!trace.clientID.isEmpty())
            m_byClientID.insert(QUuid::fromString(trace.clientID), at);
        if (trace.endedAt)
            m_byEnd.push_back({ trace.endedAt->seconds, at });
        m_traces.push_back(std::move(trace));
        m_sorted = false;
    }

    // The first round read that is the held round r, as a scan of them in order would find it.
    std::optional<std::size_t> roundOf(const FocusRecord& r, const std::vector<PendingWrite>& queue)
    {
        if (!m_sorted) {
            std::sort(m_byEnd.begin(), m_byEnd.end());
            m_sorted = true;
        }
        std::optional<std::size_t> first;
        const auto consider = [&](std::size_t at) {
            if ((!first || at < *first) && m_traces[at].isRoundOf(r, queue))
                first = at;
        };
        const auto [same, sameEnd] = m_byClientID.equal_range(r.id);
        for (auto it = same; it != sameEnd; ++it)
            consider(*it);
        // Ends less than a second apart; the wider window only spares rounding at its edges, as
        // every candidate is asked in full.
        auto it
            = std::lower_bound(m_byEnd.begin(), m_byEnd.end(), std::pair { r.endedAt.seconds - 2.0, std::size_t(0) });
        for (; it != m_byEnd.end() && it->first <= r.endedAt.seconds + 2.0; ++it)
            consider(it->second);
        return first;
    }

private:
    std::vector<SessionTrace> m_traces;
    QMultiHash<QUuid, std::size_t> m_byClientID;
    std::vector<std::pair<double, std::size_t>> m_byEnd; // sorted before the first look-up
    bool m_sorted = true;
};

} // namespace

namespace {

// One history read, parsed: each round once, in the order read.
struct PulledRounds {
    std::vector<FocusRecord> records;
    SessionTraces traces; // in the order of records
    QHash<QString, std::size_t> at; // by service id, the first of each

    explicit PulledRounds(const QJsonArray& list)
    {
        QSet<QString> seen; // a round saved between two page reads moves the rest one place on
        for (const QJsonValue& entry : list) {
            if (!entry.isObject())
                continue;
            CloudResult<FocusRecord> read = parseCloudRecord(entry.toObject());
            if (!read)
                continue;
            if (read->remoteID && seen.contains(*read->remoteID))
                continue;
            if (read->remoteID)
                seen.insert(*read->remoteID);
            traces.add(SessionTrace::of(entry.toObject()));
            records.push_back(std::move(read).value());
        }
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (records[i].remoteID && !at.contains(*records[i].remoteID))
                at.insert(*records[i].remoteID, i);
        }
    }
};

// What this device knows of a round and the service's copy lacks (a label, a subject) stays: a
// service that keeps fewer fields must not take them away.
void keepLocal(FocusRecord& pulled, const FocusRecord& local)
{
    if (pulled.task.isEmpty() && !local.task.isEmpty())
        pulled.task = local.task;
    if (!pulled.subject && local.subject)
        pulled.subject = local.subject;
}

// The usual idle pass reads one page of rounds all held here as they are: then the merge would
// give back the held list, so it is not built (a copy and a sort of every record, each pass).
// Rounds ending at the same instant take the full way, which orders them.
bool holdsAsRead(const std::vector<FocusRecord>& held, PulledRounds& pulled, const std::vector<PendingWrite>& queue)
{
    bool changes = std::adjacent_find(held.begin(), held.end(), [](const FocusRecord& a, const FocusRecord& b) {
        return !(a.endedAt > b.endedAt);
    }) != held.end();
    std::vector<char> heldAlready(pulled.records.size(), 0);
    for (auto r = held.begin(); r != held.end() && !changes; ++r) {
        if (!r->remoteID) {
            changes = pulled.traces.roundOf(*r, queue).has_value();
            continue;
        }
        const auto at = pulled.at.constFind(*r->remoteID);
        if (at == pulled.at.constEnd())
            continue;
        FocusRecord merged = pulled.records[*at];
        keepLocal(merged, *r);
        changes = merged != *r || std::exchange(heldAlready[*at], 1);
    }
    return !changes && std::all_of(heldAlready.begin(), heldAlready.end(), [](char h) { return h != 0; });
}

// The held rounds and the pulled ones as one history, newest first.
std::vector<FocusRecord> mergedHistory(
    const std::vector<FocusRecord>& held, PulledRounds& pulled, const std::vector<PendingWrite>& queue)
{
    std::vector<FocusRecord> records;
    records.reserve(held.size() + pulled.records.size());
    for (const FocusRecord& r : held) {
        if (r.remoteID && pulled.at.contains(*r.remoteID)) {
            keepLocal(pulled.records[pulled.at.value(*r.remoteID)], r);
            continue;
        }
        // A round saved here whose save got no answer comes back as the service's copy: one
        // round, one record.
        if (!r.remoteID) {
            if (const std::optional<std::size_t> trace = pulled.traces.roundOf(r, queue)) {
                keepLocal(pulled.records[*trace], r);
                continue;
            }
        }
        records.push_back(r);
    }
    records.insert(records.end(), pulled.records.begin(), pulled.records.end());
    std::stable_sort(records.begin(), records.end(),
        [](const FocusRecord& a, const FocusRecord& b) { return a.endedAt > b.endedAt; });
    // The room was made for the held and the pulled rounds side by side; most of them are one
    // round read twice (a first sync reads back all it sent), and the list is kept as the
    // history, so it keeps no more room than its rounds.
    records.shrink_to_fit();
    return records;
}

} // namespace

HistorySync::HistorySync(CloudAPI& api, Workspace& workspace, Clock& clock, SessionLink link)
    : m_api(api)
    , m_workspace(workspace)
    , m_clock(clock)
    , m_link(std::move(link))
{
}

HistorySync::~HistorySync() = default;

void HistorySync::saveOwn()
{
    const auto save = [this] { m_workspace.persistHeld(); };
    if (ownSave)
        ownSave(save);
    else
        save();
}

void HistorySync::adoptSavedRound(Workspace& workspace, const PendingWrite& save, const QJsonObject& reply)
{
    const QJsonObject session
        = reply.value(QStringLiteral("session")).isObject() ? reply.value(QStringLiteral("session")).toObject() : reply;
    const QString id = session.value(QStringLiteral("_id")).toString();
    if (!isObjectID(id))
        return;
    const std::vector<FocusRecord>& records = workspace.data().records;
    if (std::any_of(records.begin(), records.end(), [&](const FocusRecord& r) { return r.remoteID == id; }))
        return;
    auto it = std::find_if(records.begin(), records.end(), [&](const FocusRecord& r) { return r.id == save.id; });
    if (it == records.end() && save.sessionEndedAt) {
        it = std::find_if(records.begin(), records.end(), [&](const FocusRecord& r) {
            return !r.remoteID && SessionTrace::near(r.endedAt, *save.sessionEndedAt) && r.taskID == save.remoteTaskID;
        });
    }
    if (it == records.end() || it->remoteID)
        return;
    const size_t at = size_t(it - records.begin());
    workspace.editRecordsQuietly([&](std::vector<FocusRecord>& r) { r[at].remoteID = id; });
}

QCoro::Task<> HistorySync::pullStats(std::stop_token stop)
{
    const std::weak_ptr<void> alive = m_alive;
    const SessionTicket ticket = SessionTicket::take(m_link, m_alive);
    const std::optional<CloudStats> stats = co_await readStats(stop);
    if (alive.expired() || !ticket.valid())
        co_return;
    if (stats)
        applyStats(*stats);
    const RoundsRead read = co_await readRounds(stop);
    if (read.dropped)
        co_return;
    if (read.rounds)
        mergeRounds(*read.rounds);
    saveOwn();
}

QCoro::Task<std::optional<CloudStats>> HistorySync::readStats(std::stop_token stop)
{
    const std::weak_ptr<void> alive = m_alive;
    const QString zone = QString::fromUtf8(QTimeZone::systemTimeZoneId());
    const QString encoded
        = QString::fromLatin1(QUrl::toPercentEncoding(zone.isEmpty() ? QStringLiteral("UTC") : zone, "/"));
    const CloudResult<QJsonValue> insights
        = co_await readKept(QStringLiteral("/api/insights?timezone=") + encoded, stop);
    if (alive.expired())
        co_return std::nullopt;
    if (insights && insights->isObject() && insights->toObject().contains(QStringLiteral("focusToday")))
        co_return parseCloudStats(insights->toObject(), m_clock.now());
    const CloudResult<QJsonValue> fallback = co_await readKept(QStringLiteral("/api/focus-sessions/stats"), stop);
    if (alive.expired() || !fallback || !fallback->isObject())
        co_return std::nullopt;
    co_return parseCloudStats(fallback->toObject(), m_clock.now());
}

QCoro::Task<CloudResult<QJsonValue>> HistorySync::readKept(QString path, std::stop_token stop)
{
    const std::weak_ptr<void> alive = m_alive;
    const quint64 generation = m_link.currentGeneration();
    const auto held = m_keptReads.constFind(path);
    const QByteArray heldTag
        = held != m_keptReads.constEnd() && held->generation == generation ? held->etag : QByteArray();
    CloudResult<CloudAPI::TaggedValue> read = co_await m_api.jsonIfChanged(path, heldTag, stop);
    if (!read)
        co_return read.error();
    if (alive.expired())
        co_return QJsonValue();
    if (!read->value) {
        // A 304 answers only the tag sent, so the kept reply is there (a sign-out meanwhile
        // dropped nothing it would return: the caller checks its generation).
        const auto kept = m_keptReads.constFind(path);
        co_return kept != m_keptReads.constEnd() ? kept->value : QJsonValue();
    }
    if (read->etag.isEmpty() || generation != m_link.currentGeneration())
        m_keptReads.remove(path);
    else
        m_keptReads.insert(path, KeptRead { read->etag, *read->value, generation });
    co_return std::move(*read->value);
}

void HistorySync::applyStats(const CloudStats& stats)
{
    const WorkspaceSnapshot& held = m_workspace.data();
    if (held.stats == stats && !(stats.freezes && held.streakFreezes != stats.freezes))
        return;
    m_workspace.editData([&](WorkspaceSnapshot& d) {
        d.stats = stats;
        if (stats.freezes)
            d.streakFreezes = stats.freezes;
    });
}

QCoro::Task<HistorySync::RoundsRead> HistorySync::readRounds(std::stop_token stop)
{
    const SessionTicket ticket = SessionTicket::take(m_link, m_alive);
    // The history is read a page at a time, newest first, until a page holds nothing new here:
    // a first sync reads all of it, a later pass its first page. A service that ignores the page
    // number sends its first page again, which ends the reading too.
    QSet<QString> heldRemote;
    for (const FocusRecord& r : m_workspace.data().records) {
        if (r.remoteID)
            heldRemote.insert(*r.remoteID);
    }
    RoundsRead read;
    QString previousFirst;
    for (int page = 1; page <= mostPages; ++page) {
        QString path = QStringLiteral("/api/focus-sessions?limit=%1").arg(roundsPerPage);
        if (page > 1)
            path += QStringLiteral("&page=%1").arg(page);
        // The newest page is what every pass reads, mostly unchanged; older pages are read once.
        CloudResult<QJsonValue> sessions = QJsonValue();
        if (page == 1)
            sessions = co_await readKept(path, stop);
        else
            sessions = co_await m_api.json(path, "GET", {}, stop);
        if (!ticket.valid())
            co_return RoundsRead { .dropped = true };
        const QJsonValue pageList
            = sessions && sessions->isObject() ? sessions->toObject().value(QStringLiteral("sessions")) : QJsonValue();
        if (!pageList.isArray())
            break;
        if (!read.rounds)
            read.rounds.emplace();
        const QJsonArray entries = pageList.toArray();
        const QString first
            = entries.isEmpty() ? QString() : entries.first().toObject().value(QStringLiteral("_id")).toString();
        if (page > 1 && first == previousFirst)
            break;
        previousFirst = first;
        bool anythingNew = false;
        for (const QJsonValue& entry : entries) {
            read.rounds->append(entry);
            if (!heldRemote.contains(entry.toObject().value(QStringLiteral("_id")).toString()))
                anythingNew = true;
        }
        if (entries.size() < roundsPerPage || !anythingNew)
            break;
    }
    co_return read;
}

void HistorySync::mergeRounds(const QJsonArray& rounds)
{
    PulledRounds pulled(rounds);
    const std::vector<PendingWrite>& queue = m_workspace.data().pending;
    const std::vector<FocusRecord>& held = m_workspace.data().records;
    if (holdsAsRead(held, pulled, queue))
        return;
    std::vector<FocusRecord> records = mergedHistory(held, pulled, queue);
    if (records != m_workspace.data().records)
        m_workspace.editRecords([&](std::vector<FocusRecord>& r) { r = std::move(records); });
}

} // namespace kavori
