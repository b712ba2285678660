#pragma once

#include "core/platform/SystemdUserTimers.h"

#include <QList>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

namespace kavori::test {

// Stands in for "systemctl --user": records each command (the arguments after --user) and
// answers with exitCode.
struct FakeSystemctl {
    QList<QStringList> calls;
    int exitCode = 0;

    SystemdUserTimers::Systemctl runner()
    {
        return [this](QStringList arguments) -> QCoro::Task<int> {
            calls.append(arguments);
            co_return exitCode;
        };
    }
    // The commands run since the last take.
    QList<QStringList> take() { return std::exchange(calls, {}); }
};

// Waits until the timers have run the commands of every change so far.
inline bool settle(SystemdUserTimers& timers)
{
    QSignalSpy settled(&timers, &SystemdUserTimers::settled);
    return settled.wait(2000);
}

} // namespace kavori::test
