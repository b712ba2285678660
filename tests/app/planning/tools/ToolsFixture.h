#pragma once

#include "core/workspace/Workspace.h"
#include "tests/support/FakeClock.h"
#include "tests/support/WorkspaceProbe.h"

#include <QDateTime>
#include <QTimeZone>
#include <memory>

namespace kavori::test {

// A local instant from a local date and time.
inline Instant localInstant(int y, int m, int d, int h = 12, int min = 0)
{
    return Instant::fromDateTime(QDateTime(QDate(y, m, d), QTime(h, min)));
}

// An instant in a named zone, for rules that take the calendar as an argument.
inline Instant zonedInstant(const char* zone, int y, int m, int d, int h = 12, int min = 0)
{
    return Instant::fromDateTime(QDateTime(QDate(y, m, d), QTime(h, min), QTimeZone(zone)));
}

// A workspace on a fake clock at 10:00 local on Wednesday 12 March 2025.
struct ToolsFixture {
    FakeClock clock { localInstant(2025, 3, 12, 10) };
    std::unique_ptr<Workspace> workspace;

    explicit ToolsFixture(WorkspaceSnapshot snapshot = {})
        : workspace(std::make_unique<Workspace>(std::move(snapshot), clock))
    {
    }
    QString today() const { return workspace->todayKey(); }
    const std::vector<FocusTask>& tasks() const { return workspace->data().tasks; }
};

} // namespace kavori::test
