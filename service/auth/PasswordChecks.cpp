/*
 * Counts a check in before it is queued and out again when its verdict returns, with the hashing
 * in between on worker threads. start() asks admits(), books the place with taken(), then hands
 * over two lambdas: one hashes on a worker, the other runs back on the serving thread, where the
 * counts are kept, so they need no lock. standIn() shares only the per-caller count and waits on a
 * timer in place of a hash.
 */
#include "PasswordChecks.h"

#include "service/host/Passwords.h"
#include "service/http/Http.h"

#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>

namespace kavori::service {

namespace {

// A hash of a random password that no one knows, made once, by the first check that needs it.
const QString& decoyPasswordHash()
{
    static const QString decoy = passwords::hash(QString::fromLatin1(http::randomToken(24)));
    return decoy;
}

struct Verdict {
    bool matches = false;
    qint64 hashMs = 0;
};

} // namespace

PasswordChecks::PasswordChecks(const Limits& limits)
    : m_limits(limits)
    , m_timers(std::make_unique<QObject>())
    , m_work(limits.threads)
{
}

PasswordChecks::~PasswordChecks() = default;

bool PasswordChecks::admits(const Caller& caller) const
{
    if (m_waitingFor.value(caller.key) >= m_limits.perCaller)
        return false;
    if (caller.knownAccount.isEmpty())
        return m_strangers < m_limits.inAll;
    return m_known < m_limits.knownInAll && m_knownFor.value(caller.knownAccount) < m_limits.perKnownAccount;
}

void PasswordChecks::taken(const Caller& caller, int change)
{
    // An entry is removed at zero, so the hash holds just the callers with something pending and
    // doesn't grow with each address seen.
    if ((m_waitingFor[caller.key] += change) <= 0)
        m_waitingFor.remove(caller.key);
    if (caller.knownAccount.isEmpty()) {
        m_strangers += change;
        return;
    }
    m_known += change;
    if ((m_knownFor[caller.knownAccount] += change) <= 0)
        m_knownFor.remove(caller.knownAccount);
}

bool PasswordChecks::start(
    const Caller& caller, const QString& storedHash, const QString& password, std::function<void(bool)> done)
{
    if (!admits(caller))
        return false;
    taken(caller, +1);
    // A known device's check is taken up before any stranger's that waits.
    const int priority = caller.knownAccount.isEmpty() ? 0 : 1;
    m_work.run(
        [storedHash, password] {
            QElapsedTimer took;
            took.start();
            // The decoy is verified first and its result then dropped by `&& false`; with the
            // operands swapped the hashing would be skipped and the answer would come early.
            const bool matches = storedHash.isEmpty() ? passwords::verify(decoyPasswordHash(), password) && false
                                                      : passwords::verify(storedHash, password);
            return Verdict { matches, took.elapsed() };
        },
        [this, caller, done = std::move(done)](Verdict verdict) {
            m_hashMs = verdict.hashMs;
            // The place is freed before done runs, so done may start another check for the same
            // caller.
            taken(caller, -1);
            done(verdict.matches);
        },
        priority);
    return true;
}

bool PasswordChecks::standIn(const Caller& caller, std::function<void(bool)> done)
{
    if (m_waitingFor.value(caller.key) >= m_limits.perCaller)
        return false;
    ++m_waitingFor[caller.key];
    // As long as a stranger's check would take now: its own hashing after those waiting ahead.
    const qint64 waitMs = m_hashMs * (1 + m_strangers / std::max(1, m_limits.threads));
    QTimer::singleShot(std::chrono::milliseconds(waitMs), Qt::PreciseTimer, m_timers.get(),
        [this, key = caller.key, done = std::move(done)] {
            if (--m_waitingFor[key] <= 0)
                m_waitingFor.remove(key);
            done(false);
        });
    return true;
}

} // namespace kavori::service
