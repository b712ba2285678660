/*
 * Counts reserved bytes against a fixed limit; a release must match an earlier reservation.
 */
#include "BodyBudget.h"

namespace kavori::service {

BodyBudget::BodyBudget(qint64 bytes)
    : m_bytes(bytes)
{
}

bool BodyBudget::reserve(qint64 bytes)
{
    // Compared by subtraction, so a huge size cannot overflow a sum.
    if (bytes > m_bytes - m_held)
        return false;
    m_held += bytes;
    return true;
}

void BodyBudget::release(qint64 bytes)
{
    m_held -= bytes;
}

} // namespace kavori::service
