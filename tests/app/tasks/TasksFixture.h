#pragma once

#include "app/platform/ReminderDelivery.h"
#include "app/tasks/TaskReminderScheduler.h"
#include "core/account/AccountSession.h"
#include "core/cloud/CloudAPI.h"
#include "core/kit/DayKey.h"
#include "core/workspace/Workspace.h"
#include "tests/support/FakeClock.h"
#include "tests/support/InMemorySessionVault.h"
#include "tests/support/RecordingNotifier.h"
#include "tests/support/WorkspaceProbe.h"

#include <QDateTime>
#include <QNetworkAccessManager>
#include <memory>
#include <vector>

namespace kavori::test {

// Records the reminders the desktop was asked to show.
using RecordingTaskNotifier = RecordingNotifier;

// A local instant from a local date and time.
inline Instant localInstant(int y, int m, int d, int h = 12, int min = 0, int s = 0)
{
    return Instant::fromDateTime(QDateTime(QDate(y, m, d), QTime(h, min, s)));
}

// A workspace on a fake clock (10:00 local on 12 March 2025), a client that reaches nothing,
// the session, and reminders that go to a recorder.
struct TasksFixture {
    FakeClock clock { localInstant(2025, 3, 12, 10) };
    std::unique_ptr<Workspace> workspace;
    QNetworkAccessManager network;
    std::unique_ptr<CloudAPI> api;
    std::unique_ptr<AccountSession> session;
    RecordingTaskNotifier notifier;
    // Without a desktop schedule: this process shows every reminder.
    ReminderDelivery delivery { clock, notifier };
    std::unique_ptr<TaskReminderScheduler> reminders;

    explicit TasksFixture(WorkspaceSnapshot snapshot = {}, CloudAPI* sharedApi = nullptr)
    {
        workspace = std::make_unique<Workspace>(std::move(snapshot), clock);
        if (!sharedApi) {
            api = std::make_unique<CloudAPI>(
                QUrl(QStringLiteral("https://127.0.0.1:9")), &network, std::make_shared<test::InMemorySessionVault>());
            sharedApi = api.get();
        }
        session = std::make_unique<AccountSession>(*sharedApi, *workspace);
        reminders = std::make_unique<TaskReminderScheduler>(*workspace, delivery);
    }

    QString today() const { return workspace->todayKey(); }
    QString dayFromToday(int n) const { return *daykey::addingDays(today(), n); }
    const FocusTask* task(const QUuid& id) const
    {
        for (const FocusTask& t : workspace->data().tasks) {
            if (t.id == id)
                return &t;
        }
        return nullptr;
    }
};

} // namespace kavori::test
