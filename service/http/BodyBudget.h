#pragma once

#include <QtGlobal>

namespace kavori::service {

// One budget for the request bodies the service holds at once, over all its connections: a body's
// bytes count as they arrive (a head alone takes nothing) until its answer starts to go out. Kept
// on the serving thread.
class BodyBudget {
public:
    explicit BodyBudget(qint64 bytes);

    // Takes the bytes from the budget; false, taking nothing, when they are not left.
    bool reserve(qint64 bytes);
    void release(qint64 bytes);
    qint64 held() const { return m_held; }

private:
    qint64 m_bytes;
    qint64 m_held = 0;
};

} // namespace kavori::service
