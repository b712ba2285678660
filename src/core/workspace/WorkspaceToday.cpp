// The Today card rail, the greeting and one-level undo of a completion.
#include "Workspace.h"
#include "core/kit/Digits.h"
#include "core/kit/Numbers.h"
#include "core/kit/Text.h"
#include "core/workspace/FocusStatistics.h"
#include "core/workspace/TaskWrites.h"

#include <QCoreApplication>
#include <QSet>
#include <algorithm>

namespace kavori {

namespace {

// Turns the stored card order and the stored hidden names into the rail to show, and writes each
// change back as raw names. Card edits, the weekly goal and the note go through one preferences
// path that stamps the change, persists it and then fires the callback. The greeting changes
// nothing: it tests its cases from most to least special and returns at the first match. Undo
// remembers one task, copied before its completion is toggled, and later toggles that task back if
// it is still completed.
std::vector<QString> defaultOrderNames()
{
    std::vector<QString> names;
    for (TodayCardKind card : todaycard::defaultOrder)
        names.push_back(todaycard::rawValue(card));
    return names;
}

std::vector<QString> sortedNames(const QSet<QString>& names)
{
    // A QSet has no defined iteration order, so the names are sorted: the same set then gives the
    // same stored list each time.
    std::vector<QString> list(names.begin(), names.end());
    std::sort(list.begin(), list.end());
    return list;
}

} // namespace

// --- card rail ---------------------------------------------------------------------------------------

std::vector<TodayCardKind> Workspace::orderedTodayCards() const
{
    // With no stored order the default order applies, and with no stored hidden list nothing is
    // hidden.
    const std::vector<QString> order = m_data.todayCardOrder.value_or(defaultOrderNames());
    const std::vector<QString> hidden = m_data.hiddenTodayCards.value_or(std::vector<QString> {});
    std::vector<TodayCardKind> cards;
    for (const QString& name : order) {
        const std::optional<TodayCardKind> card = todaycard::fromRawValue(name);
        // A stored name that matches no card kind is passed over here, not removed from the stored
        // order.
        if (!card || std::find(hidden.begin(), hidden.end(), name) != hidden.end())
            continue;
        cards.push_back(*card);
    }
    // An empty rail would leave the user nothing to rearrange: show the defaults instead.
    if (cards.empty())
        return { todaycard::defaultOrder.begin(), todaycard::defaultOrder.end() };
    return cards;
}

// Works from the rail as shown rather than from the hidden list, so a card that a stored order
// lacks is offered too, even if nobody hid it. While the rail falls back to the defaults, the
// default cards count as shown.
std::vector<TodayCardKind> Workspace::availableHiddenTodayCards() const
{
    const std::vector<TodayCardKind> shown = orderedTodayCards();
    std::vector<TodayCardKind> result;
    for (TodayCardKind card : todaycard::allCases) {
        if (std::find(shown.begin(), shown.end(), card) == shown.end())
            result.push_back(card);
    }
    return result;
}

void Workspace::addTodayCard(TodayCardKind card)
{
    const QString name = todaycard::rawValue(card);
    std::vector<QString> order = m_data.todayCardOrder.value_or(defaultOrderNames());
    const std::vector<QString> stored = m_data.hiddenTodayCards.value_or(std::vector<QString> {});
    QSet<QString> hidden(stored.begin(), stored.end());
    hidden.remove(name);
    // A card hidden earlier usually still has its place in the order and returns there; only one
    // missing from the order goes to the end.
    if (std::find(order.begin(), order.end(), name) == order.end())
        order.push_back(name);
    changeSharedPreferences([&](WorkspaceSnapshot& d) {
        d.todayCardOrder = order;
        d.hiddenTodayCards = sortedNames(hidden);
    });
}

void Workspace::hideTodayCard(TodayCardKind card)
{
    // The order is left alone, so the card keeps its place for addTodayCard. Hiding a card twice
    // stores its name once, because the names pass through a set.
    const std::vector<QString> stored = m_data.hiddenTodayCards.value_or(std::vector<QString> {});
    QSet<QString> hidden(stored.begin(), stored.end());
    hidden.insert(todaycard::rawValue(card));
    changeSharedPreferences([&](WorkspaceSnapshot& d) { d.hiddenTodayCards = sortedNames(hidden); });
}

void Workspace::moveTodayCard(TodayCardKind card, qint64 offset)
{
    std::vector<TodayCardKind> rail = orderedTodayCards();
    const auto it = std::find(rail.begin(), rail.end(), card);
    if (it == rail.end())
        return;
    const qint64 from = qint64(it - rail.begin());
    const qint64 last = qint64(rail.size()) - 1;
    // The sum saturates before it is clamped, so a huge offset cannot overflow. In a rail of four,
    // index 1 with offset -5 gives -4 and lands on 0; with offset 10 it gives 11 and lands on 3.
    const qint64 to = numbers::clamped(numbers::saturatingAdd(from, offset), qint64(0), last);
    if (to == from)
        return;
    // The target index counts in the finished rail, so it needs no correction after the erase.
    // Moving A from 0 to 2 in A B C D leaves B C D, and inserting at 2 gives B C A D.
    rail.erase(rail.begin() + from);
    rail.insert(rail.begin() + to, card);
    // The new order holds only the cards on the rail. A hidden card loses its old place by this,
    // and addTodayCard later appends it at the end.
    std::vector<QString> names;
    for (TodayCardKind c : rail)
        names.push_back(todaycard::rawValue(c));
    changeSharedPreferences([&](WorkspaceSnapshot& d) { d.todayCardOrder = names; });
}

// --- shared preferences --------------------------------------------------------------------------

void Workspace::changeSharedPreferences(const std::function<void(WorkspaceSnapshot&)>& edit)
{
    // Unix time in whole milliseconds, rounded halves away from zero.
    const qint64 changedAtMs = numbers::roundHalfAwaySaturating(m_clock.now().unixMs());
    // The edit and its two marks go into one editData call, so no caller can change a preference
    // here without also marking it unsent and stamping its time.
    editData([&](WorkspaceSnapshot& d) {
        edit(d);
        d.preferencesUnsent = true;
        d.preferencesChangedAtMs = changedAtMs;
    });
    // Persisting comes before the callback, so a listener runs after the change has been handed
    // over for storage.
    persist();
    if (onPreferencesChanged)
        onPreferencesChanged();
}

void Workspace::setWeeklyGoalMinutes(qint64 minutes)
{
    changeSharedPreferences([&](WorkspaceSnapshot& d) { d.weeklyGoalMinutes = minutes; });
}

void Workspace::setNoteToSelf(const std::optional<QString>& note)
{
    // An unchanged note returns early and so neither gets a new change time nor marks the
    // preferences unsent. No note and an empty note count as different values.
    if (note == m_data.noteToSelf)
        return;
    changeSharedPreferences([&](WorkspaceSnapshot& d) { d.noteToSelf = note; });
}

// --- greeting ----------------------------------------------------------------------------------------

QString Workspace::dynamicGreeting(const QString& firstName, Instant now, const DayCalendar& calendar) const
{
    const QString name = text::trimmed(firstName);
    // The name's place and the mark before it are the language's own ("…, Mira", "…، Mira").
    const auto named = [&name](const QString& headline) {
        return name.isEmpty() ? headline
                              : QCoreApplication::translate(
                                  "kavori::Workspace", "%1, %2", "a greeting's headline, then the user's first name")
                                    .arg(headline, name);
    };

    const QDateTime local = calendar.dateTime(now);
    const int hour = local.time().hour();
    const int weekday = local.date().dayOfWeek(); // 1 = Monday … 7 = Sunday
    // The day of the month picks between two wordings, so the greeting stays the same through one
    // day. After a 31st comes the 1st, and both take the odd wording.
    const bool evenDay = local.date().day() % 2 == 0;
    // QT_TRANSLATE_NOOP at the callers only marks the literals for translation; the lookup itself
    // happens here.
    auto pick = [evenDay](const char* even, const char* odd) {
        return QCoreApplication::translate("kavori::Workspace", evenDay ? even : odd);
    };

    // Three completed rounds outrank every other case, including an exam that is today.
    if (m_completedRoundsToday >= 3)
        return named(pick(QT_TRANSLATE_NOOP("kavori::Workspace", "Daily goal reached"),
            QT_TRANSLATE_NOOP("kavori::Workspace", "Strong day so far")));

    if (const std::optional<Exam> exam = nextUpcomingExam()) {
        const std::optional<qint64> days = exam->daysRemaining(now);
        // An exam without a day count, already past or more than seven days off falls through to
        // the streak. The range also keeps the narrowing to int below exact.
        if (days && *days >= 0 && *days <= 7) {
            if (*days == 0)
                return named(QCoreApplication::translate("kavori::Workspace", "%1 is today").arg(exam->title));
            // The count stays with its unit ("7日"): the exam's title goes in afterwards, as it is.
            return named(
                text::keptWithUnits(QCoreApplication::translate("kavori::Workspace", "%nd to %1", nullptr, int(*days)))
                    .arg(exam->title));
        }
    }

    const qint64 streak = kavori::streakDays(m_data, now, calendar);
    // The streak headline starts at seven days.
    if (streak > 6)
        return named(evenDay ? text::keptWithUnits(
                         QCoreApplication::translate("kavori::Workspace", "%n-day streak", nullptr, int(streak)))
                             : QCoreApplication::translate("kavori::Workspace", "Keep the streak alive"));

    // Covers 22:00 to 04:59, so the morning branch below in effect begins at 05:00.
    if (hour >= 22 || hour <= 4)
        return named(pick(QT_TRANSLATE_NOOP("kavori::Workspace", "Quiet late session"),
            QT_TRANSLATE_NOOP("kavori::Workspace", "Burning the midnight oil")));

    const bool weekend = weekday == 6 || weekday == 7;
    const bool monday = weekday == 1;
    QString headline;
    // The remaining bands are 5 to 11, 12 to 14, 15 to 16 and 17 to 21. Weekend wording ends after
    // hour 14, and Monday has its own wording only in the morning.
    if (hour <= 11)
        headline = weekend ? pick(QT_TRANSLATE_NOOP("kavori::Workspace", "Easy weekend"),
                       QT_TRANSLATE_NOOP("kavori::Workspace", "Calm weekend focus"))
            : monday       ? pick(QT_TRANSLATE_NOOP("kavori::Workspace", "Fresh week"),
                        QT_TRANSLATE_NOOP("kavori::Workspace", "Happy Monday"))
                           : QCoreApplication::translate("kavori::Workspace", "Good morning");
    else if (hour <= 14)
        headline = weekend ? pick(QT_TRANSLATE_NOOP("kavori::Workspace", "Easy weekend"),
                       QT_TRANSLATE_NOOP("kavori::Workspace", "Calm weekend focus"))
                           : QCoreApplication::translate("kavori::Workspace", "Good afternoon");
    else if (hour <= 16)
        headline = QCoreApplication::translate("kavori::Workspace", "Good afternoon");
    else
        headline = QCoreApplication::translate("kavori::Workspace", "Good evening");
    return named(headline);
}

// --- undo --------------------------------------------------------------------------------------------

void Workspace::toggleTaskWithUndo(const QUuid& id)
{
    // The copy must be taken before toggleTask, while the task still reads as open. Reopening a
    // completed task, or passing an unknown id, clears the earlier undo.
    const auto index = taskwrites::findTask(m_data.tasks, id);
    if (index && !m_data.tasks[*index].completed)
        setLastCompletedTaskForUndo(m_data.tasks[*index]);
    else
        setLastCompletedTaskForUndo(std::nullopt);
    toggleTask(id);
}

void Workspace::undoLastTaskCompletion()
{
    if (!m_lastCompletedTaskForUndo)
        return;
    // The id is copied first because the next line empties the optional that holds it.
    const QUuid id = m_lastCompletedTaskForUndo->id;
    setLastCompletedTaskForUndo(std::nullopt);
    const auto index = taskwrites::findTask(m_data.tasks, id);
    // toggleTask flips the state, so a task reopened in the meantime would be completed again
    // without this check. A task that is gone is left alone.
    if (index && m_data.tasks[*index].completed)
        toggleTask(id);
}

} // namespace kavori
