#pragma once

#include "core/account/SessionLink.h"
#include "core/tasks/Exam.h"
#include "core/tasks/Habit.h"
#include "core/workspace/ParkingLotItem.h"

#include <QCoroTask>
#include <QTimeZone>
#include <memory>
#include <optional>
#include <stop_token>

namespace kavori {

class CloudAPI;
class Wakeup;
class Clock;
class Workspace;

// The data the service keeps beside the task list: habits and exams (the hub), the next exam,
// parked thoughts (as distractions) and the shared preferences. Background exchanges only:
// failures are dropped and the next pass or change sends again.
class HubSync {
public:
    // zone: the zone whose identifier is sent with the preferences.
    HubSync(CloudAPI& api, Workspace& workspace, Clock& clock, SessionLink link,
        QTimeZone zone = QTimeZone::systemTimeZone());
    ~HubSync();

    // Habits and exams, then the upcoming-exam exchange. The lists go to the service when they
    // changed here since it last acknowledged them; otherwise its copy is read conditionally.
    // Either way this device ends up holding the service's lists.
    QCoro::Task<void> syncHub(std::stop_token stop = {});
    // With an item: reports that thought's time (never its text); without: reads the list.
    QCoro::Task<void> syncDistractions(std::optional<ParkingLotItem> newItem, std::stop_token stop = {});
    // Sends the shared preferences; once the service takes them (or refuses them for good), a
    // change here still owed to it is owed no more, unless it changed again meanwhile.
    QCoro::Task<void> pushPreferences(std::stop_token stop = {});
    // Sends first what is still owed to the service, then adopts the service's weekly goal and,
    // into an empty local note, its note to self; adopts nothing while a change here is owed.
    QCoro::Task<void> pullPreferences(std::stop_token stop = {});

    // What the lists are here, for the account: equal digests, nothing to send.
    static QString digestOf(const QString& user, const std::vector<Habit>& habits, const std::vector<Exam>& exams);

private:
    qint64 nowMs() const;
    // syncHub's work, one call at a time.
    QCoro::Task<void> exchangeHub(std::stop_token stop);
    // The workspace still holds just these lists.
    bool holds(const std::vector<Habit>& habits, const std::vector<Exam>& exams) const;
    // Takes the service's lists and, when this device then holds just those, records them as
    // acknowledged under the reply's tag. sent: the lists as they were when the request went out.
    void adoptHub(const QString& user, const QJsonObject& reply, const QByteArray& tag,
        const std::vector<Habit>& sentHabits, const std::vector<Exam>& sentExams);
    // pushPreferences' work, one push at a time; late for a change that did not go out when it
    // was made (it then carries the time of the change).
    QCoro::Task<void> pushInTurn(std::stop_token stop, bool late);
    QCoro::Task<void> sendPreferences(std::stop_token stop, bool late);
    // Takes the account's weekly goal and, into an empty note here, its note to self, and saves
    // what changed.
    void adoptPreferences(const QJsonObject& preferences);

    CloudAPI& m_api;
    Workspace& m_workspace;
    Clock& m_clock;
    SessionLink m_link;
    QTimeZone m_zone;
    // The service answered the conditional read with 404 or 405.
    bool m_hubReadMissing = false;
    // Fired when the last exchange of the lists started has ended.
    std::shared_ptr<Wakeup> m_hubTurn;
    // Fired when the last push of the preferences started has ended.
    std::shared_ptr<Wakeup> m_preferencesTurn;
    // Counts the pushes the service took: a pull whose answer was on its way meanwhile is older.
    quint64 m_preferencesTaken = 0;
    std::shared_ptr<void> m_alive = std::make_shared<int>(0);
};

} // namespace kavori
