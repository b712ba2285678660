#pragma once

#include "FakeClock.h"
#include "ScriptedServer.h"
#include "core/cloud/CloudAPI.h"

#include <memory>

namespace kavori::test {

class InMemorySessionVault;

// The app's client talking to a scripted HTTPS server, for the tests that state what a cloud
// call sends and how it reads each reply. Reset it before each test.
class ScriptedCloud {
public:
    ScriptedServer server;
    FakeClock clock;
    std::shared_ptr<InMemorySessionVault> vault;
    std::unique_ptr<CloudAPI> api;

    // Starts the server the first time; forgets the requests it saw and its handler (the per-path
    // replies stay), and makes a new client with an empty vault. False, with the reason logged,
    // when the server cannot start.
    bool reset();

private:
    bool m_started = false;
};

} // namespace kavori::test
