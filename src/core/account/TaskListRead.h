#pragma once

#include "core/workspace/FocusTask.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <optional>
#include <vector>

namespace kavori {

// One reading of the account's task list, a page at a time, and whether its pages make one whole
// list as it stood at one moment. The service lists by offset: a task deleted elsewhere between
// two pages moves every later one up a place, and the one at the page boundary is on neither page.
// Only a whole read may stand for the service's list, where a task it lacks is a task deleted.
class TaskListRead {
public:
    enum class Verdict {
        // Every page carried the first's version and the pages numbered what the first promised.
        whole,
        // The list changed while it was read, or a page broke the first's promise: read it again.
        readAgain,
        // More than one page and no version on them: whether it changed meanwhile is told elsewhere.
        unverified,
        // Reading it again would end the same way (a service that ignores the page number, a list
        // longer than the ceiling): what was read counts as part of the list.
        partial,
    };

    TaskListRead(int pageSize, int pageLimit);

    // Takes the reply to the next page (numbered from 1, in order); true when another page follows.
    bool take(int page, const QJsonValue& reply);
    Verdict verdict() const { return m_verdict; }

    std::vector<FocusTask> tasks;
    // Service ids by the client id of the create that made them.
    QHash<QUuid, QString> madeBy;
    // The version every page carried; none when the first carried none.
    const std::optional<QString>& version() const { return m_version; }
    // The service ids of the entries read, in order: two reads that give the same are one list.
    const QStringList& listed() const { return m_listed; }

private:
    struct Promise {
        qint64 pages = 1;
        std::optional<qint64> total;
        bool operator==(const Promise&) const = default;
    };
    static std::optional<Promise> promiseOf(const QJsonObject& reply, int pageLimit);
    // Whether this page, as the last or as one before it, holds what the first promised.
    bool keepsPromise(int page, qsizetype size, bool last) const;
    void gather(const QJsonArray& list);
    bool end(Verdict verdict)
    {
        m_verdict = verdict;
        return false;
    }

    int m_pageSize;
    int m_pageLimit;
    Verdict m_verdict = Verdict::whole;
    std::optional<QString> m_version;
    std::optional<Promise> m_promise;
    qsizetype m_firstSize = 0;
    qint64 m_entries = 0;
    QJsonArray m_previous;
    QStringList m_listed;
};

} // namespace kavori
