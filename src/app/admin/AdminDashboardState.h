#pragma once

#include "AdminTab.h"
#include "core/cloud/AdminSnapshot.h"
#include "core/cloud/SystemStatusSnapshot.h"
#include "core/kit/CloudError.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <functional>
#include <optional>
#include <stop_token>

namespace kavori {

class CloudAPI;

// The two reads the dashboard makes; the API client's by default, scripted in tests.
struct AdminReads {
    std::function<QCoro::Task<CloudResult<AdminSnapshot>>(std::stop_token)> snapshot;
    std::function<QCoro::Task<CloudResult<SystemStatusSnapshot>>(std::stop_token)> status;

    static AdminReads from(CloudAPI& api);
};

// The administrator dashboard's view state and its load, free of widgets. Nothing here is
// saved: a new dashboard starts empty.
class AdminDashboardState : public QObject {
    Q_OBJECT
public:
    explicit AdminDashboardState(AdminReads reads, QObject* parent = nullptr);
    ~AdminDashboardState() override;

    AdminTab selectedTab() const { return m_selectedTab; }
    // Switching tabs loads nothing.
    void setSelectedTab(AdminTab tab);
    const std::optional<AdminSnapshot>& snapshot() const { return m_snapshot; }
    const std::optional<SystemStatusSnapshot>& systemStatus() const { return m_systemStatus; }
    bool isLoading() const { return m_isLoading; }
    const std::optional<QString>& errorMessage() const { return m_errorMessage; }
    const std::optional<QDateTime>& lastUpdated() const { return m_lastUpdated; }
    // What the sections read: the snapshot, or the empty one while there is none.
    AdminSnapshot shownSnapshot() const { return m_snapshot.value_or(AdminSnapshot {}); }
    // The loading row takes the section's place: a first load with nothing to show yet.
    bool showsLoadingRow() const { return m_isLoading && !m_snapshot && !m_systemStatus; }

    // Both reads at once; their results are applied together when both arrived, and a failure
    // of either keeps what was shown and sets the message. Ignored while a load runs.
    QCoro::Task<> loadAll();
    // The time a successful load records; the system clock unless a test sets one.
    void setNow(std::function<QDateTime()> now) { m_now = std::move(now); }

Q_SIGNALS:
    void changed();

private:
    AdminReads m_reads;
    std::function<QDateTime()> m_now;
    std::stop_source m_stop;
    AdminTab m_selectedTab = AdminTab::today;
    std::optional<AdminSnapshot> m_snapshot;
    std::optional<SystemStatusSnapshot> m_systemStatus;
    bool m_isLoading = false;
    std::optional<QString> m_errorMessage;
    std::optional<QDateTime> m_lastUpdated;
};

} // namespace kavori
