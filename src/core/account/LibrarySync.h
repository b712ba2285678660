#pragma once

#include "core/account/SessionLink.h"

#include <QCoroTask>
#include <memory>
#include <stop_token>

namespace kavori {

class CloudAPI;
class Clock;
class Workspace;

// Brings the service's library register (the folder tree and each notebook's folder) in line
// with the workspace: one edit per path whose value differs, each against the version last read;
// register folders the workspace no longer has are deleted. Changes nothing locally.
class LibrarySync {
public:
    LibrarySync(CloudAPI& api, Workspace& workspace, Clock& clock, SessionLink link);
    ~LibrarySync();

    QCoro::Task<void> pushLibraryChanges(std::stop_token stop = {});

private:
    CloudAPI& m_api;
    Workspace& m_workspace;
    Clock& m_clock;
    SessionLink m_link;
    std::shared_ptr<void> m_alive = std::make_shared<int>(0);
};

} // namespace kavori
