/*
 * Gives each test a new client and vault around one server, which keeps its port and certificates
 * between resets.
 */
#include "ScriptedCloud.h"

#include "InMemorySessionVault.h"

namespace kavori::test {

bool ScriptedCloud::reset()
{
    QString error;
    // A failed start leaves m_started false, so the next reset() tries again.
    if (!m_started && !(m_started = server.start(&error))) {
        qWarning("%s", qPrintable(error));
        return false;
    }
    server.seen.clear();
    server.handler = nullptr;
    vault = std::make_shared<InMemorySessionVault>();
    api = std::make_unique<CloudAPI>(server.origin(), nullptr, vault,
        CloudEnvironment { &clock, nullptr, server.authorities(), QStringLiteral("1.0.0") });
    return true;
}

} // namespace kavori::test
