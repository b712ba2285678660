#include "PasswordChecks.h"

#include "service/host/Passwords.h"
#include "service/http/Http.h"

namespace kavori::service {

namespace {

// A hash of a random password that no one knows, made once, by the first check that needs it.
const QString& decoyPasswordHash()
{
    static const QString decoy = passwords::hash(QString::fromLatin1(http::randomToken(24)));
    return decoy;
}

} // namespace

PasswordChecks::PasswordChecks(int perCaller, int inAll, int threads)
    : m_perCaller(perCaller)
    , m_inAll(inAll)
    , m_work(threads)
{
}

bool PasswordChecks::start(
    const QString& caller, const QString& storedHash, const QString& password, std::function<void(bool)> done)
{
    if (m_waiting >= m_inAll || m_waitingFor.value(caller) >= m_perCaller)
        return false;
    ++m_waiting;
    ++m_waitingFor[caller];
    m_work.run(
        [storedHash, password] {
            if (storedHash.isEmpty())
                return passwords::verify(decoyPasswordHash(), password) && false;
            return passwords::verify(storedHash, password);
        },
        [this, caller, done = std::move(done)](bool matches) {
            --m_waiting;
            if (--m_waitingFor[caller] <= 0)
                m_waitingFor.remove(caller);
            done(matches);
        });
    return true;
}

} // namespace kavori::service
