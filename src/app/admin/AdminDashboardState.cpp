/*
 * Loads the dashboard's two cloud results and holds them, with the selected tab, the error and the
 * load time, for a view to read. A load calls both read functions, waits for the snapshot and then
 * the status, and stores the pair only if both succeeded. changed() tells the view to read the
 * state again: when a load starts, when it ends with this object still alive, and when the tab
 * really changes.
 */
#include "AdminDashboardState.h"

#include "core/cloud/CloudAPI.h"

#include <QPointer>

namespace kavori {

AdminReads AdminReads::from(CloudAPI& api)
{
    QPointer<CloudAPI> client(&api);
    AdminReads reads;
    reads.snapshot = [client](std::stop_token stop) -> QCoro::Task<CloudResult<AdminSnapshot>> {
        // The guarded pointer turns null when the client is destroyed, so a later read ends as
        // Cancelled instead of calling a dead object.
        if (!client)
            co_return TransferError { QNetworkReply::OperationCanceledError, QStringLiteral("Cancelled") };
        co_return co_await client->fetchAdminSnapshot(stop);
    };
    reads.status = [client](std::stop_token stop) -> QCoro::Task<CloudResult<SystemStatusSnapshot>> {
        if (!client)
            co_return TransferError { QNetworkReply::OperationCanceledError, QStringLiteral("Cancelled") };
        co_return co_await client->fetchSystemStatus(stop);
    };
    return reads;
}

AdminDashboardState::AdminDashboardState(AdminReads reads, QObject* parent)
    : QObject(parent)
    , m_reads(std::move(reads))
    , m_now([] { return QDateTime::currentDateTime(); })
{
}

AdminDashboardState::~AdminDashboardState()
{
    // The reads in flight end at once; their results are dropped.
    m_stop.request_stop();
}

void AdminDashboardState::setSelectedTab(AdminTab tab)
{
    // Choosing the current tab again emits nothing, which spares the view a rebuild of its
    // section.
    if (m_selectedTab == tab)
        return;
    m_selectedTab = tab;
    Q_EMIT changed();
}

QCoro::Task<> AdminDashboardState::loadAll()
{
    if (m_isLoading)
        co_return;
    QPointer<AdminDashboardState> self(this);
    const std::stop_token stop = m_stop.get_token();
    m_isLoading = true;
    m_errorMessage.reset();
    Q_EMIT changed();

    // Both requests start here, before either is awaited.
    std::stop_source statusStop;
    // The status read has its own stop source so that a failed snapshot can end it alone; this
    // callback passes the object's own stop on to it.
    std::stop_callback forward(stop, [&statusStop] { statusStop.request_stop(); });
    QCoro::Task<CloudResult<AdminSnapshot>> snapshotRead = m_reads.snapshot(stop);
    QCoro::Task<CloudResult<SystemStatusSnapshot>> statusRead = m_reads.status(statusStop.get_token());

    CloudResult<AdminSnapshot> snapshot = co_await std::move(snapshotRead);
    if (!snapshot) {
        // The status result no longer matters, but its task is awaited so that it has ended before
        // m_isLoading clears and another load can start.
        statusStop.request_stop();
        (void)co_await std::move(statusRead);
        if (!self || stop.stop_requested())
            co_return;
        m_errorMessage = errorDescription(snapshot.error());
        m_isLoading = false;
        Q_EMIT changed();
        co_return;
    }
    CloudResult<SystemStatusSnapshot> status = co_await std::move(statusRead);
    // This object may have been destroyed during the waits, so no member may be touched before
    // this check.
    if (!self || stop.stop_requested())
        co_return;
    if (!status) {
        m_errorMessage = errorDescription(status.error());
    } else {
        m_snapshot = std::move(*snapshot);
        m_systemStatus = std::move(*status);
        m_lastUpdated = m_now();
    }
    m_isLoading = false;
    Q_EMIT changed();
}

} // namespace kavori
