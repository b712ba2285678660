#pragma once

#include <QtGlobal>
#include <deque>
#include <functional>

namespace kavori::service {

// Work that holds memory in proportion to a size (a notebook save: its text, the values read from
// it, the text written and the answer), started only while the sizes under way fit the budget, in
// the order asked. A piece larger than the whole budget starts once nothing else is under way.
// Kept on the serving thread.
class WorkBudget {
public:
    explicit WorkBudget(qint64 bytes);
    WorkBudget(const WorkBudget&) = delete;
    WorkBudget& operator=(const WorkBudget&) = delete;

    // Runs start() once `bytes` fit beside the work under way (at once when they do); the work
    // gives them back with release().
    void whenRoom(qint64 bytes, std::function<void()> start);
    void release(qint64 bytes);
    qint64 held() const { return m_held; }
    qsizetype waiting() const { return qsizetype(m_waiting.size()); }

private:
    struct Waiting {
        qint64 bytes = 0;
        std::function<void()> start;
    };

    bool fits(qint64 bytes) const { return m_held == 0 || m_held + bytes <= m_bytes; }
    void startWaiting();

    qint64 m_bytes;
    qint64 m_held = 0;
    std::deque<Waiting> m_waiting;
    bool m_starting = false; // within startWaiting(): a start that releases at once does not recurse
};

} // namespace kavori::service
