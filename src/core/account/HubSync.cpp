#include "HubSync.h"

#include "core/cloud/CloudAPI.h"
#include "core/cloud/RecordConversion.h"
#include "core/cloud/ReplyReading.h"
#include "core/kit/Clock.h"
#include "core/kit/CloudHelpers.h"
#include "core/kit/Numbers.h"
#include "core/kit/Text.h"
#include "core/kit/Uuid.h"
#include "core/kit/Wakeup.h"
#include "core/tasks/HubPayload.h"
#include "core/workspace/Workspace.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QScopeGuard>
#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace kavori {

namespace {

using namespace Qt::StringLiterals;

constexpr qint64 lowestWeeklyGoal = 50;
constexpr qint64 highestWeeklyGoal = 7000;

// A JSON number read as a whole number with its fraction dropped; none for anything else.
std::optional<qint64> truncatedNumber(const QJsonObject& o, const char* key)
{
    const std::optional<double> n = reply::number(o, key);
    if (!n || !std::isfinite(*n))
        return std::nullopt;
    return numbers::truncatedSaturating(*n);
}

// The service's list with what changed here since `sent` went out laid over it: items added or
// edited here meanwhile replace the service's copy, items removed here meanwhile leave.
template <class Item>
std::vector<Item> laidOver(std::vector<Item> service, const std::vector<Item>& sent, const std::vector<Item>& here)
{
    const auto byID = [](auto& list, const QUuid& id) {
        return std::find_if(list.begin(), list.end(), [&](const Item& item) { return item.id == id; });
    };
    for (const Item& item : sent) {
        if (byID(here, item.id) == here.end())
            std::erase_if(service, [&](const Item& s) { return s.id == item.id; });
    }
    for (const Item& item : here) {
        if (const auto was = byID(sent, item.id); was != sent.end() && *was == item)
            continue;
        if (const auto at = byID(service, item.id); at != service.end())
            *at = item;
        else
            service.push_back(item);
    }
    return service;
}

// What of the shared preferences a push carries, as this device holds it: the weekly goal, the
// Today cards' order and hidden cards, the note to self. (A tuple: a coroutine frame holds it.)
using SharedPreferences = std::tuple<qint64, std::optional<std::vector<QString>>, std::optional<std::vector<QString>>,
    std::optional<QString>>;

SharedPreferences sharedPreferencesOf(const WorkspaceSnapshot& data)
{
    return { data.weeklyGoalMinutes, data.todayCardOrder, data.hiddenTodayCards, data.noteToSelf };
}

} // namespace

HubSync::HubSync(CloudAPI& api, Workspace& workspace, Clock& clock, SessionLink link, QTimeZone zone)
    : m_api(api)
    , m_workspace(workspace)
    , m_clock(clock)
    , m_link(std::move(link))
    , m_zone(std::move(zone))
{
}

HubSync::~HubSync() = default;

qint64 HubSync::nowMs() const
{
    return numbers::roundHalfAwaySaturating(m_clock.now().unixMs());
}

QString HubSync::digestOf(const QString& user, const std::vector<Habit>& habits, const std::vector<Exam>& exams)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(user.toUtf8());
    hash.addData(QByteArrayView("\n"));
    // Encoded as they would be sent, with no stamp held back as lying ahead, so the digest does
    // not move with the clock. What lies past the most one document carries is encoded after it:
    // a change there is a change the account has not taken either.
    const auto encoded = [](const std::vector<Habit>& h, const std::vector<Exam>& e) {
        return QJsonDocument(encodeHubPayload(h, e, std::numeric_limits<qint64>::max())).toJson(QJsonDocument::Compact);
    };
    hash.addData(encoded(habits, exams));
    for (size_t h = maxHubHabits, e = maxHubExams; h < habits.size() || e < exams.size();
         h += maxHubHabits, e += maxHubExams) {
        hash.addData(encoded(std::vector<Habit>(habits.begin() + qsizetype(std::min(h, habits.size())), habits.end()),
            std::vector<Exam>(exams.begin() + qsizetype(std::min(e, exams.size())), exams.end())));
    }
    return QString::fromLatin1(hash.result().toBase64(QByteArray::OmitTrailingEquals));
}

QCoro::Task<void> HubSync::syncHub(std::stop_token stop)
{
    // One exchange of the lists at a time: two in flight reach the service in either order, and an
    // older copy arriving last reads there as the deletion of what the newer one added.
    const auto turn = std::make_shared<Wakeup>();
    const std::shared_ptr<Wakeup> previous = std::exchange(m_hubTurn, turn);
    const auto endTurn = qScopeGuard([turn] { turn->fire(); });
    if (previous && !previous->fired()) {
        const std::weak_ptr<void> alive = m_alive;
        co_await *previous;
        if (alive.expired())
            co_return;
    }
    co_await exchangeHub(stop);
}

bool HubSync::holds(const std::vector<Habit>& habits, const std::vector<Exam>& exams) const
{
    return m_workspace.data().habits == habits && m_workspace.data().exams == exams;
}

QCoro::Task<void> HubSync::exchangeHub(std::stop_token stop)
{
    const std::optional<QString> user = m_link.currentUser();
    if (!user)
        co_return;
    const SessionTicket ticket = SessionTicket::take(m_link, m_alive);
    // Unchanged here since the service last acknowledged the lists: its copy is read instead,
    // naming the one held, and costs a 304 unless another device changed something.
    bool exchange = true;
    const WorkspaceSnapshot& data = m_workspace.data();
    if (!m_hubReadMissing && data.hubTag && data.hubDigest == digestOf(*user, data.habits, data.exams)) {
        const QByteArray heldTag = data.hubTag->toLatin1();
        const std::vector<Habit> habits = data.habits;
        const std::vector<Exam> exams = data.exams;
        const CloudResult<CloudAPI::TaggedValue> read = co_await m_api.jsonIfChanged(u"/api/hub"_s, heldTag, stop);
        if (!ticket.valid())
            co_return;
        exchange = false;
        if (read && read->value && read->value->isObject()) {
            adoptHub(*user, read->value->toObject(), read->etag, habits, exams);
        } else if (const CloudFailure* failure = read.failure();
                   failure && (failure->status == 404 || failure->status == 405)) {
            // A service without the read: the two-way exchange, every pass from now on.
            m_hubReadMissing = true;
            exchange = true;
        }
    }
    if (exchange) {
        const std::vector<Habit> habits = m_workspace.data().habits;
        const std::vector<Exam> exams = m_workspace.data().exams;
        const QJsonObject body = encodeHubPayload(habits, exams, nowMs());
        const CloudResult<CloudAPI::TaggedValue> hub = co_await m_api.jsonTagged(u"/api/hub"_s, "PUT", body, stop);
        if (!ticket.valid())
            co_return;
        if (hub && hub->value && hub->value->isObject())
            adoptHub(*user, hub->value->toObject(), hub->etag, habits, exams);
    }

    const std::optional<Exam> upcoming = m_workspace.nextUpcomingExam();
    if (upcoming) {
        const QJsonObject exam { { u"title"_s, text::prefixCharacters(upcoming->title, 80) },
            { u"date"_s, upcoming->dateKey }, { u"goalHours"_s, numbers::clamped(upcoming->goalHours, 1, 500) },
            { u"since"_s, cloudDate(m_clock.now()) } };
        (void)co_await m_api.json(u"/api/today/exam"_s, "PUT", exam, stop);
        co_return;
    }

    const CloudResult<QJsonValue> reply = co_await m_api.json(u"/api/today/exam"_s, "GET", {}, stop);
    if (!ticket.valid() || !reply || !reply->isObject())
        co_return;
    const std::optional<QJsonObject> exam = reply::object(reply->toObject(), "exam");
    if (!exam)
        co_return;
    const std::optional<QString> title = reply::nonEmptyText(*exam, "title");
    const std::optional<QString> date = reply::text(*exam, "date");
    if (!title || !date || date->size() != 10 || !m_workspace.data().exams.empty())
        co_return;
    Exam adopted;
    adopted.id = newUuid();
    adopted.title = *title;
    adopted.subject = *title;
    adopted.dateKey = *date;
    adopted.goalHours = numbers::clamped(truncatedNumber(*exam, "goalHours").value_or(20), 1, 500);
    adopted.updatedAtMs = nowMs();
    m_workspace.editData([&](WorkspaceSnapshot& data) { data.exams = { adopted }; });
    m_workspace.persist();
}

void HubSync::adoptHub(const QString& user, const QJsonObject& reply, const QByteArray& tag,
    const std::vector<Habit>& sentHabits, const std::vector<Exam>& sentExams)
{
    // Applied to the lists as they are now: the workspace may have changed while waiting.
    HubResponse parsed = parseHubResponse(reply, m_workspace.data().exams, nowMs());
    const WorkspaceSnapshot& held = m_workspace.data();
    // The reply answers the lists as they were: what changed here since is kept over it, and the
    // result is not acknowledged, so it goes out with the next exchange (the one the change
    // started). The service's items are all kept: it takes one this device was shown and no
    // longer sends as deleted here.
    const bool changedMeanwhile = !holds(sentHabits, sentExams);
    if (changedMeanwhile) {
        parsed.habits = laidOver(std::move(parsed.habits), sentHabits, held.habits);
        parsed.exams = laidOver(std::move(parsed.exams), sentExams, held.exams);
    }
    const bool habitsChanged = !parsed.habits.empty() && parsed.habits != held.habits;
    const bool examsChanged = !parsed.exams.empty() && parsed.exams != held.exams;
    // Acknowledged when this device now holds just the service's lists. An empty list leaves the
    // one here in place; that copy then goes out again with the next pass, as before.
    const bool holdsTheServices = (habitsChanged || parsed.habits == held.habits)
        && (examsChanged || parsed.exams == held.exams) && !tag.isEmpty() && !changedMeanwhile;
    const std::optional<QString> digest
        = holdsTheServices ? std::optional(digestOf(user, parsed.habits, parsed.exams)) : std::nullopt;
    const std::optional<QString> heldTag = holdsTheServices ? std::optional(QString::fromLatin1(tag)) : std::nullopt;
    // The service's echo of what is here already changes nothing.
    if (habitsChanged || examsChanged || held.hubDigest != digest || held.hubTag != heldTag) {
        m_workspace.editData([&](WorkspaceSnapshot& data) {
            if (habitsChanged)
                data.habits = parsed.habits;
            if (examsChanged)
                data.exams = parsed.exams;
            data.hubDigest = digest;
            data.hubTag = heldTag;
        });
    }
    m_workspace.persistHeld();
}

QCoro::Task<void> HubSync::syncDistractions(std::optional<ParkingLotItem> newItem, std::stop_token stop)
{
    if (!m_link.currentUser())
        co_return;
    if (newItem) {
        // Only when the thought came, never what it says: the text stays on this computer.
        const QJsonObject body { { u"at"_s, numbers::roundHalfAwaySaturating(newItem->createdAt.unixMs()) },
            { u"reason"_s, u"My thoughts"_s } };
        (void)co_await m_api.json(u"/api/today/distractions"_s, "POST", body, stop);
        co_return;
    }
    (void)co_await m_api.json(u"/api/today/distractions"_s, "GET", {}, stop);
}

QCoro::Task<void> HubSync::pushPreferences(std::stop_token stop)
{
    co_await pushInTurn(stop, false);
}

QCoro::Task<void> HubSync::pushInTurn(std::stop_token stop, bool late)
{
    // One push at a time: two in flight reach the service in either order, and an older copy
    // arriving last would stand there while this device took the newer one as taken.
    const auto turn = std::make_shared<Wakeup>();
    const std::shared_ptr<Wakeup> previous = std::exchange(m_preferencesTurn, turn);
    const auto endTurn = qScopeGuard([turn] { turn->fire(); });
    if (previous && !previous->fired()) {
        const std::weak_ptr<void> alive = m_alive;
        co_await *previous;
        if (alive.expired())
            co_return;
    }
    co_await sendPreferences(stop, late);
}

QCoro::Task<void> HubSync::sendPreferences(std::stop_token stop, bool late)
{
    if (!m_link.currentUser())
        co_return;
    const SessionTicket ticket = SessionTicket::take(m_link, m_alive);
    const WorkspaceSnapshot& data = m_workspace.data();
    const SharedPreferences sent = sharedPreferencesOf(data);
    QJsonArray on;
    for (const TodayCardKind card : m_workspace.orderedTodayCards())
        on.append(todaycard::rawValue(card));
    QJsonArray off;
    for (const QString& name : data.hiddenTodayCards.value_or(std::vector<QString> {}))
        off.append(name);
    QJsonObject layout { { u"on"_s, on }, { u"off"_s, off }, { u"side"_s, QJsonObject {} },
        { u"updatedAt"_s, nowMs() } };
    if (data.noteToSelf)
        layout.insert(u"note"_s, text::prefixCharacters(*data.noteToSelf, 280));
    QJsonObject body { { u"weeklyFocusGoal"_s,
                           numbers::clamped(data.weeklyGoalMinutes, lowestWeeklyGoal, highestWeeklyGoal) },
        { u"timezone"_s, QString::fromUtf8(m_zone.id()) }, { u"todayLayout"_s, layout } };
    // A change sent late carries its time: a service that keeps it lets a later change made on
    // another device stand against it (this device's own later changes always replace its earlier
    // ones). One sent as it is made is stamped on its arrival, as ever.
    body.insert(u"deviceId"_s, data.deviceID);
    const std::optional<qint64> changedAt = late ? data.preferencesChangedAtMs : std::nullopt;
    if (changedAt)
        body.insert(u"changedAtMs"_s, *changedAt);
    const CloudResult<QJsonValue> reply = co_await m_api.json(u"/api/preferences"_s, "PATCH", body, stop);
    if (!ticket.valid())
        co_return;
    // No answer, or one that may pass later: still owed, sent again by the next pass.
    if (!reply && classifyWriteFailure(reply.error()) != WriteOutcome::drop)
        co_return;
    ++m_preferencesTaken;
    // A change made while this was on its way is still owed: its own push follows.
    if (m_workspace.data().preferencesUnsent && sharedPreferencesOf(m_workspace.data()) == sent) {
        m_workspace.editData([](WorkspaceSnapshot& d) { d.preferencesUnsent.reset(); });
        m_workspace.persistHeld();
    }
    // The account kept a change made elsewhere after this one (this one was sent late): that one
    // stands here too, unless the user has changed them again meanwhile.
    if (reply && reply->isObject() && changedAt && !m_workspace.data().preferencesUnsent) {
        const std::optional<double> held = reply::number(reply->toObject(), "changedAtMs");
        if (held && *held > double(*changedAt))
            adoptPreferences(reply->toObject());
    }
}

QCoro::Task<void> HubSync::pullPreferences(std::stop_token stop)
{
    if (!m_link.currentUser())
        co_return;
    const std::weak_ptr<void> alive = m_alive;
    // A change here the service has not taken goes first: the service's copy is older than it.
    if (m_workspace.data().preferencesUnsent) {
        co_await pushInTurn(stop, true);
        if (alive.expired() || m_workspace.data().preferencesUnsent)
            co_return;
    }
    const SessionTicket ticket = SessionTicket::take(m_link, m_alive);
    const quint64 takenBefore = m_preferencesTaken;
    const CloudResult<QJsonValue> reply = co_await m_api.json(u"/api/preferences"_s, "GET", {}, stop);
    if (!ticket.valid() || !reply || !reply->isObject())
        co_return;
    // Changed here, or sent and taken, while the answer was on its way: the answer is older.
    if (m_workspace.data().preferencesUnsent || m_preferencesTaken != takenBefore)
        co_return;
    adoptPreferences(reply->toObject());
}

void HubSync::adoptPreferences(const QJsonObject& preferences)
{
    bool changed = false;
    if (const std::optional<qint64> goal = truncatedNumber(preferences, "weeklyFocusGoal")) {
        const qint64 local = m_workspace.data().weeklyGoalMinutes;
        // Out of range is ignored, not clamped: it is not a goal this app would have sent. The
        // form this device sends of its own goal (30 goes as 50) leaves the goal here as it is.
        if (*goal >= lowestWeeklyGoal && *goal <= highestWeeklyGoal && *goal != local
            && *goal != numbers::clamped(local, lowestWeeklyGoal, highestWeeklyGoal)) {
            m_workspace.editData([&](WorkspaceSnapshot& data) { data.weeklyGoalMinutes = *goal; });
            changed = true;
        }
    }
    if (const std::optional<QJsonObject> layout = reply::object(preferences, "todayLayout")) {
        const std::optional<QString> note = reply::text(*layout, "note");
        const std::optional<QString>& local = m_workspace.data().noteToSelf;
        if (note && !note->isEmpty() && (!local || local->isEmpty())) {
            m_workspace.editData([&](WorkspaceSnapshot& data) { data.noteToSelf = *note; });
            changed = true;
        }
    }
    if (changed)
        m_workspace.persistHeld();
}

} // namespace kavori
