// The administrator dashboard's reads: four admin endpoints folded into one snapshot.
#include "AdminSnapshot.h"
#include "CloudAPI.h"
#include "ReplyReading.h"
#include "core/kit/Numbers.h"
#include "core/kit/Text.h"
#include "core/kit/Uuid.h"

#include <QCoreApplication>

namespace kavori {

namespace {

// A JSON number as an integer, its fraction cut off toward zero.
std::optional<qint64> integer(const QJsonObject& o, const char* key)
{
    const std::optional<double> n = reply::number(o, key);
    // An absent number stays absent and does not become 0, which lets callers go on to another
    // key.
    return n ? std::optional<qint64>(numbers::truncatedSaturating(*n)) : std::nullopt;
}

// The entries of a list of objects under key, or none when it is absent or holds anything else.
QJsonArray objects(const QJsonObject& o, const char* key)
{
    return reply::listOfObjects(reply::at(o, key)).value_or(QJsonArray());
}

qint64 countOfKind(const QJsonArray& slips, const QString& kind)
{
    qint64 count = 0;
    for (const QJsonValue& slip : slips) {
        // An entry whose "kind" is missing or not text compares unequal to every kind, so it is
        // not counted.
        if (reply::text(slip.toObject(), "kind") == kind)
            ++count;
    }
    return count;
}

// "platform" trimmed when it says something.
std::optional<QString> platform(const QJsonObject& o)
{
    const std::optional<QString> p = reply::text(o, "platform");
    if (!p)
        return std::nullopt;
    QString trimmed = text::trimmed(*p);
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(std::move(trimmed));
}

// Builds one timer row. The minutes come from the first number present among "remainingMs",
// "remainingMinutes" and "minutes", with 25 when there is none.
AdminLiveEntry timerEntry(const QJsonObject& timer, qsizetype position)
{
    qint64 minutes = 25;
    if (const std::optional<double> ms = reply::number(timer, "remainingMs"))
        minutes = std::max<qint64>(1, numbers::roundHalfAwaySaturating(*ms / 60000.0));
    else if (const std::optional<qint64> m = integer(timer, "remainingMinutes"))
        minutes = *m;
    else if (const std::optional<qint64> m = integer(timer, "minutes"))
        minutes = *m;
    const QString device = platform(timer).value_or(reply::text(timer, "device").value_or(QStringLiteral("App")));
    QString label;
    // The mode is tested first, so a paused break still reads "Break timer". A missing "paused" is
    // not equal to true and counts as running.
    if (reply::text(timer, "mode") == QStringLiteral("break"))
        label = QCoreApplication::translate("CloudAPI", "Break timer");
    else if (reply::flag(timer, "paused") == true)
        label = QCoreApplication::translate("CloudAPI", "Focus timer paused");
    else
        label = QCoreApplication::translate("CloudAPI", "Focus timer running");
    // The id comes from the position in the list, so it is unique within one snapshot but may
    // belong to another timer in the next. The device is filled in last, so a percent sign in its
    // text is not taken for a placeholder.
    return { QStringLiteral("t-%1").arg(position), QStringLiteral("timer"), label,
        QCoreApplication::translate("CloudAPI", "%1m left · %2").arg(minutes).arg(device) };
}

} // namespace

AdminUserSummary AdminUserSummary::fromJson(const QJsonObject& o)
{
    AdminUserSummary user;
    if (std::optional<QString> id = reply::text(o, "id"))
        user.id = *id;
    else if (std::optional<QString> id = reply::text(o, "_id"))
        user.id = *id;
    else
        user.id = newUuidText();
    user.name = reply::nonEmptyText(o, "name").value_or(QCoreApplication::translate("CloudAPI", "User"));
    user.email = reply::text(o, "email").value_or(QString());
    user.sessions = integer(o, "completedSessionsCount").value_or(0);
    user.focusMinutes = integer(o, "totalFocusTime").value_or(0);
    // The flat "premiumTier" wins over the nested "premium" object's "tier". A tier found in
    // neither place gives "Free", just as zero or a negative one does.
    std::optional<qint64> tier = integer(o, "premiumTier");
    if (!tier) {
        if (const std::optional<QJsonObject> premium = reply::object(o, "premium"))
            tier = integer(*premium, "tier");
    }
    user.plan = !tier || *tier <= 0 ? QStringLiteral("Free")
        : *tier == 1                ? QStringLiteral("Plus")
                                    : QStringLiteral("Pro");
    user.lastSeen = reply::text(o, "lastSeenAt");
    return user;
}

// Fills the counters from the first endpoint. A value that is not an object changes nothing; with
// an object, a total that is missing becomes 0, which the later readers take as a sign to fill it
// in.
void AdminSnapshot::readToday(const QJsonValue& value)
{
    if (!value.isObject())
        return;
    const QJsonObject o = value.toObject();
    std::optional<qint64> people;
    if (const std::optional<QJsonObject> numbers = reply::object(o, "numbers"))
        people = integer(*numbers, "people");
    // "people" inside "numbers" wins, then "activeToday", then "activeUsers". A count of 0 that
    // was actually sent is kept and does not fall through.
    activeToday = people ? *people : integer(o, "activeToday").value_or(integer(o, "activeUsers").value_or(0));
    totalUsers = integer(o, "totalUsers").value_or(0);
    sessionsToday = integer(o, "sessionsToday").value_or(0);
    const QJsonArray slips = objects(o, "slips");
    // An explicit count wins, then the length of a "feedback" array, then the slips of that kind.
    // With no count and "feedback" holding three entries the result is 3, whatever the slips say.
    // The errors below follow the same order.
    if (const std::optional<qint64> n = integer(o, "openFeedback"))
        openFeedback = *n;
    else if (reply::at(o, "feedback").isArray())
        openFeedback = reply::at(o, "feedback").toArray().size();
    else
        openFeedback = countOfKind(slips, QStringLiteral("feedback"));
    if (const std::optional<qint64> n = integer(o, "openErrors"))
        openErrors = *n;
    else if (reply::at(o, "errors").isArray())
        openErrors = reply::at(o, "errors").toArray().size();
    else
        openErrors = countOfKind(slips, QStringLiteral("error"));
}

void AdminSnapshot::readLive(const QJsonValue& value)
{
    // Cleared before the shape is checked, so reading again replaces the rows and an unreadable
    // value leaves none.
    liveEntries.clear();
    if (!value.isObject())
        return;
    const QJsonObject o = value.toObject();
    const QJsonArray timers = objects(o, "timers");
    for (qsizetype i = 0; i < timers.size(); ++i)
        liveEntries.push_back(timerEntry(timers.at(i).toObject(), i));
    const QJsonArray writing = objects(o, "writing");
    for (qsizetype i = 0; i < writing.size(); ++i) {
        liveEntries.push_back({ QStringLiteral("w-%1").arg(i), QStringLiteral("writing"),
            QCoreApplication::translate("CloudAPI", "Writing in notebook"),
            platform(writing.at(i).toObject()).value_or(QStringLiteral("Tablet")) });
    }
}

void AdminSnapshot::readUsers(const QJsonValue& value)
{
    recentUsers.clear();
    if (!value.isObject())
        return;
    const QJsonObject o = value.toObject();
    // Only a total still at 0 is filled in, so this has to run after readToday: a 120 read there
    // stays 120, whatever this reply says.
    if (totalUsers == 0) {
        std::optional<qint64> stats;
        if (const std::optional<QJsonObject> s = reply::object(o, "stats"))
            stats = integer(*s, "totalUsers");
        totalUsers = stats ? *stats : integer(o, "total").value_or(0);
    }
    const QJsonArray users = objects(o, "users");
    // Reads no more than recentUserLimit entries, even if the service returns a longer list than
    // was asked for.
    for (qsizetype i = 0; i < users.size() && i < recentUserLimit; ++i)
        recentUsers.push_back(AdminUserSummary::fromJson(users.at(i).toObject()));
}

void AdminSnapshot::readHealth(const QJsonValue& value)
{
    // A reply that cannot be read says nothing about health: it stays unknown.
    systemHealthy.reset();
    if (!value.isObject())
        return;
    const QJsonObject o = value.toObject();
    // The "ok" flag decides when present. Otherwise a status other than the two accepted words
    // means unhealthy, and a reply with neither member leaves the health unknown.
    if (const std::optional<bool> ok = reply::flag(o, "ok")) {
        systemHealthy = *ok;
    } else if (const std::optional<QString> status = reply::text(o, "status")) {
        const QString word = text::folded(*status);
        systemHealthy = word == u"healthy" || word == u"ok";
    }
    // The last source for totals the earlier reads left at 0. Values already found are not
    // overwritten.
    if (totalUsers == 0) {
        const std::optional<QJsonObject> users = reply::object(o, "users");
        totalUsers = users ? integer(*users, "total").value_or(0) : 0;
    }
    if (sessionsToday == 0) {
        const std::optional<QJsonObject> focus = reply::object(o, "focus");
        sessionsToday = focus ? integer(*focus, "sessionsToday").value_or(0) : 0;
    }
}

// Awaits the four reads one after another. The order matters: readToday assigns its totals
// outright, while readUsers and readHealth only fill the ones still at 0.
QCoro::Task<CloudResult<AdminSnapshot>> CloudAPI::fetchAdminSnapshot(std::stop_token stop)
{
    AdminSnapshot snapshot;
    std::optional<CloudError> firstFailure;
    int failures = 0;
    // Each read that fails keeps its defaults; only when every read fails is there nothing to
    // show, and the first failure says why (an account without admin rights, no connection).
    auto read = [&](const CloudResult<QJsonValue>& answer) -> std::optional<QJsonValue> {
        if (answer)
            return *answer;
        ++failures;
        if (!firstFailure)
            firstFailure = answer.error();
        return std::nullopt;
    };
    if (auto today = read(co_await json(QStringLiteral("/api/admin/today"), "GET", std::nullopt, stop)))
        snapshot.readToday(*today);
    if (auto live = read(co_await json(QStringLiteral("/api/admin/live"), "GET", std::nullopt, stop)))
        snapshot.readLive(*live);
    if (auto users = read(co_await json(QStringLiteral("/api/admin/users?limit=15"), "GET", std::nullopt, stop)))
        snapshot.readUsers(*users);
    if (auto health = read(co_await json(QStringLiteral("/api/admin/health"), "GET", std::nullopt, stop)))
        snapshot.readHealth(*health);
    // The 4 must match the number of reads above. With fewer failures a partly filled snapshot is
    // returned as a success. When it is reached, firstFailure has been set by the first failed
    // read.
    if (failures == 4)
        co_return *firstFailure;
    co_return snapshot;
}

} // namespace kavori
