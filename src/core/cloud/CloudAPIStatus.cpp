// The service status report, read by the status pane and the administrator dashboard.
#include "CloudAPI.h"
#include "ReplyReading.h"
#include "SystemStatusSnapshot.h"
#include "kit/Uuid.h"

namespace kavori {

// Reads leniently: a value that is not an object gives the default snapshot, and most missing
// texts fall back to a second key and then to a fixed word. Only an incident without a title is
// left out.
SystemStatusSnapshot SystemStatusSnapshot::fromJson(const QJsonValue& value)
{
    SystemStatusSnapshot status;
    if (!value.isObject())
        return status;
    const QJsonObject o = value.toObject();
    status.overall = reply::text(o, "overall").value_or(reply::text(o, "status").value_or(QStringLiteral("operational")));
    const QJsonArray services = reply::listOfObjects(reply::at(o, "services")).value_or(QJsonArray());
    for (qsizetype i = 0; i < services.size(); ++i) {
        const QJsonObject s = services.at(i).toObject();
        // A service without an id is named after its index in the list, so the third becomes
        // "svc-2" and keeps that id between reports only while the order holds.
        status.services.push_back({ reply::text(s, "id").value_or(QStringLiteral("svc-%1").arg(i)),
            reply::text(s, "name").value_or(reply::text(s, "label").value_or(QStringLiteral("Service"))),
            reply::text(s, "state").value_or(reply::text(s, "status").value_or(QStringLiteral("operational"))) });
    }
    // "open" wins whenever it reads as a list, even an empty one; "incidents" is looked at only
    // when it does not.
    std::optional<QJsonArray> incidents = reply::listOfObjects(reply::at(o, "open"));
    if (!incidents)
        incidents = reply::listOfObjects(reply::at(o, "incidents"));
    for (const QJsonValue& element : incidents.value_or(QJsonArray())) {
        const QJsonObject i = element.toObject();
        const std::optional<QString> title = reply::text(i, "title");
        if (!title)
            continue;
        // The first update is taken as the latest, which relies on the service listing the newest
        // first. Stays empty when there are no updates.
        QString latest;
        if (const std::optional<QJsonArray> updates = reply::listOfObjects(reply::at(i, "updates"));
            updates && !updates->isEmpty())
            latest = reply::text(updates->first().toObject(), "text").value_or(QString());
        // With neither "id" nor "_id" the incident gets a fresh UUID, so the same incident has a
        // different id after each fetch.
        status.incidents.push_back(
            { reply::text(i, "id").value_or(reply::text(i, "_id").value_or(newUuidText())), *title,
                reply::text(i, "impact").value_or(QStringLiteral("minor")), latest });
    }
    return status;
}

QCoro::Task<CloudResult<SystemStatusSnapshot>> CloudAPI::fetchSystemStatus(std::stop_token stop)
{
    CloudResult<QJsonValue> answer = co_await json(QStringLiteral("/api/status"), "GET", std::nullopt, stop);
    if (!answer)
        co_return answer.error();
    co_return SystemStatusSnapshot::fromJson(*answer);
}

} // namespace kavori
