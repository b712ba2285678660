// The exchanges the sync pass and the workspace callbacks start; each lives in its own class.
#include "AccountSession.h"
#include "HubSync.h"
#include "LibrarySync.h"
#include "NotebookSync.h"
#include "TimerExchange.h"

namespace kavori {

// Builds the exchange objects the session owns and hands its sync steps on to them. Each coroutine
// here awaits the matching call on one exchange, so it finishes when that exchange does, and a
// stop token, where taken, is passed through. The forwarding methods use the pointers unchecked,
// so the exchanges must be created before any of them runs.
void AccountSession::createExchanges()
{
    m_timer = std::make_unique<TimerExchange>(m_api, m_workspace, m_clock, m_link);
    m_library = std::make_unique<LibrarySync>(m_api, m_workspace, m_clock, m_link);
    // Takes a reference to the library exchange, so m_library has to be built first.
    m_notebooks = std::make_unique<NotebookSync>(m_api, m_workspace, m_clock, *m_library, m_link);
    m_notebooks->onEditRefused = [this](const QString& notebookID, const QString& message) {
        Q_EMIT notebookEditRefused(notebookID, message);
    };
    m_hub = std::make_unique<HubSync>(m_api, m_workspace, m_clock, m_link);
    // With the session as context object, Qt drops the connection when either side is destroyed.
    connect(m_timer.get(), &TimerExchange::streamConnectedChanged, this,
        [this](bool connected) { setStreamConnected(connected); });
}

bool AccountSession::isSyncInFlight() const
{
    // Page reading goes on after the pass has cleared its own flag, so both are asked; the null
    // check lets this be called before the exchanges exist.
    return m_isSyncInFlight || (m_notebooks && m_notebooks->isReadingBodies());
}

QCoro::Task<> AccountSession::pullNotebooks(std::stop_token stop)
{
    // The pass stands without the pages of notebooks new to this device: they come after it.
    co_await m_notebooks->pullNotebooks(stop, NotebookSync::Bodies::afterPass);
}

QCoro::Task<> AccountSession::syncHub(std::stop_token stop)
{
    co_await m_hub->syncHub(stop);
}

QCoro::Task<> AccountSession::syncDistractions(std::optional<ParkingLotItem> newItem, std::stop_token stop)
{
    co_await m_hub->syncDistractions(std::move(newItem), stop);
}

QCoro::Task<> AccountSession::pullPreferences(std::stop_token stop)
{
    co_await m_hub->pullPreferences(stop);
}

QCoro::Task<> AccountSession::pullRuntime(std::stop_token stop)
{
    (void)co_await m_timer->pullRuntime(stop); // a failure leaves the pass as it is
}

QCoro::Task<> AccountSession::runRuntimeStream(std::stop_token stop)
{
    co_await m_timer->runStream(stop);
}

QCoro::Task<> AccountSession::pushRuntime()
{
    co_await m_timer->pushRuntime();
}

QCoro::Task<> AccountSession::pushLibraryChanges()
{
    co_await m_library->pushLibraryChanges();
}

// Taken by value so the coroutine frame owns the notebook while suspended, whatever the caller
// does with its own.
QCoro::Task<> AccountSession::uploadNotebook(Notebook notebook)
{
    co_await m_notebooks->uploadNotebook(std::move(notebook));
}

QCoro::Task<> AccountSession::trashCloudNotebook(QString id, qint64 baseRevision)
{
    co_await m_notebooks->trashCloudNotebook(std::move(id), baseRevision);
}

QCoro::Task<> AccountSession::restoreCloudNotebook(QString id)
{
    co_await m_notebooks->restoreCloudNotebook(std::move(id));
}

QCoro::Task<> AccountSession::pushPreferences()
{
    co_await m_hub->pushPreferences();
}

} // namespace kavori
