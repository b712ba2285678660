// The exchanges the sync pass and the workspace callbacks start; each lives in its own class.
#include "HubSync.h"
#include "LibrarySync.h"
#include "MacAccountSession.h"
#include "NotebookSync.h"
#include "TimerExchange.h"

namespace kavori {

// Must run before the methods below, which use these pointers unchecked. The library exchange is
// created before the notebook one, which is handed a reference to it.
void MacAccountSession::createExchanges()
{
    m_timer = std::make_unique<TimerExchange>(m_api, m_workspace, m_clock, m_link);
    m_library = std::make_unique<LibrarySync>(m_api, m_workspace, m_clock, m_link);
    m_notebooks = std::make_unique<NotebookSync>(m_api, m_workspace, m_clock, *m_library, m_link);
    m_hub = std::make_unique<HubSync>(m_api, m_workspace, m_clock, m_link);
    connect(m_timer.get(), &TimerExchange::streamConnectedChanged, this,
        [this](bool connected) { setStreamConnected(connected); });
}

QCoro::Task<> MacAccountSession::pullNotebooks(std::stop_token stop)
{
    co_await m_notebooks->pullNotebooks(stop);
}

// Overlapping calls are safe to start: a later one waits in HubSync until the one before has
// ended.
QCoro::Task<> MacAccountSession::syncHub(std::stop_token stop)
{
    co_await m_hub->syncHub(stop);
}

QCoro::Task<> MacAccountSession::syncDistractions(std::optional<ParkingLotItem> newItem, std::stop_token stop)
{
    co_await m_hub->syncDistractions(std::move(newItem), stop);
}

// May write before it reads: a change still owed goes out first, and if it is still owed
// afterwards nothing is read.
QCoro::Task<> MacAccountSession::pullPreferences(std::stop_token stop)
{
    co_await m_hub->pullPreferences(stop);
}

QCoro::Task<> MacAccountSession::pullRuntime(std::stop_token stop)
{
    (void)co_await m_timer->pullRuntime(stop); // a failure leaves the pass as it is
}

QCoro::Task<> MacAccountSession::runRuntimeStream(std::stop_token stop)
{
    co_await m_timer->runStream(stop);
}

QCoro::Task<> MacAccountSession::pushRuntime()
{
    co_await m_timer->pushRuntime();
}

// Passes no stop token, so the default one applies and a stop is never requested.
QCoro::Task<> MacAccountSession::pushLibraryChanges()
{
    co_await m_library->pushLibraryChanges();
}

// The notebook is taken by value, so the coroutine owns it until it is moved on.
QCoro::Task<> MacAccountSession::uploadNotebook(MacNotebook notebook)
{
    co_await m_notebooks->uploadNotebook(std::move(notebook));
}

QCoro::Task<> MacAccountSession::trashCloudNotebook(QString id, qint64 baseRevision)
{
    co_await m_notebooks->trashCloudNotebook(std::move(id), baseRevision);
}

QCoro::Task<> MacAccountSession::restoreCloudNotebook(QString id)
{
    co_await m_notebooks->restoreCloudNotebook(std::move(id));
}

// Sent as a change just made, so the body carries no changedAtMs and the reply's preferences are
// not adopted.
QCoro::Task<> MacAccountSession::pushPreferences()
{
    co_await m_hub->pushPreferences();
}

} // namespace kavori
