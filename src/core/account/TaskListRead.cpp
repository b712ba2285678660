#include "TaskListRead.h"

#include "core/cloud/RecordConversion.h"

#include <QJsonObject>
#include <algorithm>
#include <cmath>

namespace kavori {

TaskListRead::TaskListRead(int pageSize, int pageLimit)
    : m_pageSize(pageSize)
    , m_pageLimit(pageLimit)
{
}

std::optional<TaskListRead::Promise> TaskListRead::promiseOf(const QJsonObject& reply, int pageLimit)
{
    const QJsonValue pagination = reply.value(QStringLiteral("pagination"));
    if (!pagination.isObject())
        return std::nullopt;
    const QJsonValue pages = pagination.toObject().value(QStringLiteral("totalPages"));
    if (!pages.isDouble() || !std::isfinite(pages.toDouble()))
        return std::nullopt;
    Promise promise;
    // Past the ceiling the count no longer matters, only that it is past it.
    promise.pages = qint64(std::clamp(pages.toDouble(), 1.0, double(pageLimit) + 1));
    const QJsonValue total = pagination.toObject().value(QStringLiteral("total"));
    if (total.isDouble() && std::isfinite(total.toDouble()) && total.toDouble() >= 0)
        promise.total = qint64(std::min(total.toDouble(), 9.0e15));
    return promise;
}

bool TaskListRead::keepsPromise(int page, qsizetype size, bool last) const
{
    if (!m_promise || m_promise->pages < 2)
        return true;
    if (!last)
        return size == m_firstSize && size > 0;
    if (m_promise->total)
        return m_entries == *m_promise->total;
    return page == 1 || (size > 0 && size <= m_firstSize);
}

void TaskListRead::gather(const QJsonArray& list)
{
    for (const QJsonValue& entry : list) {
        const QJsonObject object = entry.toObject();
        m_listed << object.value(QStringLiteral("_id")).toString();
        if (!entry.isObject())
            continue;
        CloudResult<FocusTask> read = parseCloudTask(object);
        if (!read)
            continue;
        const QString client = object.value(QStringLiteral("clientTaskId")).toString();
        if (!client.isEmpty() && read.value().remoteID)
            madeBy.insert(QUuid::fromString(client), *read.value().remoteID);
        tasks.push_back(std::move(read).value());
    }
    m_entries += list.size();
}

bool TaskListRead::take(int page, const QJsonValue& reply)
{
    const QJsonObject object = reply.toObject();
    const QJsonValue listValue = object.value(QStringLiteral("tasks"));
    // A success that is no list (a proxy's page, a service in trouble) says nothing of the list.
    if (!reply.isObject() || !listValue.isArray())
        return end(Verdict::readAgain);
    const QJsonArray list = listValue.toArray();
    const QJsonValue version = object.value(QStringLiteral("version"));
    if (page == 1 && version.isString())
        m_version = version.toString();
    else if (page > 1 && m_version && (!version.isString() || version.toString() != *m_version))
        return end(Verdict::readAgain);
    // A service that ignores the page number sends the same page again: what follows is unknown.
    if (page > 1 && !list.isEmpty() && list == m_previous)
        return end(Verdict::partial);
    const std::optional<Promise> promise = promiseOf(object, m_pageLimit);
    if (page == 1) {
        m_promise = promise;
        m_firstSize = list.size();
        // Room for the whole list at once: growing it page by page moves every task read so far
        // each time it doubles, in one turn of the event loop.
        if (promise) {
            const qint64 pages = std::min<qint64>(promise->pages, m_pageLimit);
            const qint64 expected = promise->total ? *promise->total : pages * std::max<qsizetype>(list.size(), 1);
            tasks.reserve(size_t(std::clamp<qint64>(expected, 0, qint64(m_pageLimit) * m_pageSize)));
        }
    } else if (m_promise && promise && !(*promise == *m_promise)) {
        return end(Verdict::readAgain); // the list grew or shrank meanwhile
    }
    gather(list);
    const bool more = m_promise ? page < m_promise->pages : list.size() == m_pageSize;
    if (!keepsPromise(page, list.size(), !more))
        return end(Verdict::readAgain);
    if (!more)
        return end(page > 1 && !m_version ? Verdict::unverified : Verdict::whole);
    if (page >= m_pageLimit)
        return end(Verdict::partial);
    m_previous = list;
    return true;
}

} // namespace kavori
