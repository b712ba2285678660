/*
 * Turns a workspace snapshot, a moment, a calendar and a locale into the numbers and translated
 * texts of a progress screen. The functions keep no data between calls, and decrementFreezes is
 * the only one that changes its argument. Figures are worked out first and then passed on to the
 * text and size functions: weekFigures feeds weekCaption and the bar sizes, monthFigures feeds
 * monthSummaryTiles. Day keys are parsed into dates before any calendar work, and a key that
 * cannot be parsed gives an empty result or comes back as it is. Sums of minutes and seconds over
 * many items saturate instead of overflowing.
 */
#include "ProgressFigures.h"

#include "app/ui/LocaleDates.h"
#include "core/kit/DayKey.h"
#include "core/kit/Digits.h"
#include "core/kit/Numbers.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>

namespace kavori::progress {

namespace {

std::optional<QDate> dateOfKey(const QString& key)
{
    return daykey::toDate(key);
}

qint64 percentOf(qint64 part, qint64 whole, qint64 cap)
{
    // The whole must not be zero. weekFigures passes a goal of at least 30 and dayDetailCaption
    // one of at least 15. Only the top is capped, so a negative part gives a negative percentage.
    const qint64 p = numbers::roundHalfAwaySaturating(double(part) / double(whole) * 100.0);
    return std::min(p, cap);
}

} // namespace

WidthClass widthClass(qreal width)
{
    // The three limits are independent, so the classes overlap: a width of 800 is neither compact
    // nor wide yet gets 24 heatmap weeks, and 700 is compact with 24. The values fill the struct
    // by position and must follow its field order.
    return { width < 780, width >= 900, width >= 680 ? 24 : 16 };
}

// Durations share the task row's context, so a language translates "25m" once for the whole app.
QString shortMinutes(qint64 minutes)
{
    return QCoreApplication::translate("KavoriTaskRow", "%1m").arg(text::shownNumber(minutes));
}

QString formatMinutes(qint64 minutes)
{
    // Negative numbers also leave here, so the division and remainder below only see 60 or more:
    // 120 gives "2h", and 135 gives 2 hours and a remainder of 15.
    if (minutes < 60)
        return shortMinutes(minutes);
    if (minutes % 60 == 0)
        return QCoreApplication::translate("KavoriTaskRow", "%1h").arg(text::shownNumber(minutes / 60));
    return QCoreApplication::translate("KavoriTaskRow", "%1h %2m")
        .arg(text::shownNumber(minutes / 60), text::shownNumber(minutes % 60));
}

QString weekTitle(qint64 weekOffset)
{
    if (weekOffset == 0)
        return QCoreApplication::translate("ProgressFigures", "This week");
    if (weekOffset == -1)
        return QCoreApplication::translate("ProgressFigures", "Last week");
    // A past offset turns positive here: -5 becomes 5 weeks ago. An offset of 2 becomes -2, is
    // translated with the size 2, and then has its "2" replaced by the signed number.
    const int weeks = int(-weekOffset);
    // Plural forms take no count below zero (a week ahead): the form of its size, with the sign.
    const int size = weeks < 0 ? -weeks : weeks;
    QString text = QCoreApplication::translate("ProgressFigures", "%n weeks ago", nullptr, size);
    const QString shownSize = text::shownNumber(size);
    // The replacement runs only for a week ahead and only when the translated text holds the
    // number as shownNumber writes it; otherwise the translation stays as it is.
    if (const qsizetype at = text.indexOf(shownSize); weeks < 0 && at >= 0)
        text.replace(at, shownSize.size(), text::shownNumber(weeks));
    return text;
}

QString weekRangeLabel(const std::vector<WeekDayMinutes>& days, const QLocale& locale)
{
    // front and back below need at least one element. The label takes the two ends as they stand,
    // so the days must come in date order.
    if (days.empty())
        return {};
    const std::optional<QDate> first = dateOfKey(days.front().dateKey);
    const std::optional<QDate> last = dateOfKey(days.back().dateKey);
    if (!first || !last)
        return {};
    const QString pattern = localeDates::fromLongDate(locale, false, true, true, false, false);
    return locale.toString(*first, pattern) + QStringLiteral(" – ") + locale.toString(*last, pattern);
}

Instant targetMonthDate(qint64 monthOffset, Instant now, const DayCalendar& calendar)
{
    // This check comes before the cast to int, which could otherwise change a huge offset into an
    // unrelated one. Offsets outside the range give the present moment, as does a date the
    // calendar cannot make.
    if (monthOffset < -1'000'000 || monthOffset > 1'000'000)
        return now;
    return calendar.addingMonths(now, int(monthOffset)).value_or(now);
}

QString monthTitle(qint64 monthOffset, Instant now, const DayCalendar& calendar, const QLocale& locale)
{
    // monthFigures finds its month through the same targetMonthDate call, which keeps the title
    // and the grid on the same month, even when the offset falls back to now.
    const QDate date = calendar.date(targetMonthDate(monthOffset, now, calendar));
    return locale.toString(date, localeDates::fromLongDate(locale, false, false, true, true, true));
}

QString formattedFullDate(const QString& dayKey, const QLocale& locale)
{
    const std::optional<QDate> date = dateOfKey(dayKey);
    if (!date)
        return dayKey;
    return locale.toString(*date, localeDates::fromLongDate(locale, true, true, true, false, false));
}

QString formattedShortDate(const QString& dayKey, const QLocale& locale)
{
    const std::optional<QDate> date = dateOfKey(dayKey);
    if (!date)
        return dayKey;
    return locale.toString(*date, localeDates::fromLongDate(locale, false, true, true, false, false));
}

qint64 freezeBalance(const WorkspaceSnapshot& snapshot)
{
    // A service figure wins even when it is 0: with 0 from the service and 3 in the local counter
    // the balance is 0. The local counter counts only while the service figure is absent.
    const qint64 balance
        = snapshot.stats && snapshot.stats->freezes ? *snapshot.stats->freezes : snapshot.streakFreezes.value_or(0);
    return std::max<qint64>(balance, 0);
}

void decrementFreezes(WorkspaceSnapshot& snapshot)
{
    // Both counters are lowered independently, so freezeBalance drops whichever of them it reads.
    // With 2 from the service and 0 locally the result is 1 and 0.
    if (snapshot.stats && snapshot.stats->freezes && *snapshot.stats->freezes > 0)
        --*snapshot.stats->freezes;
    if (snapshot.streakFreezes && *snapshot.streakFreezes > 0)
        --*snapshot.streakFreezes;
}

QString streakText(qint64 streak)
{
    return QCoreApplication::translate("ProgressFigures", "%n day streak", nullptr, int(streak));
}

QString freezeWord(qint64 balance)
{
    // The word painted after the count: the count itself is drawn in another font.
    return QCoreApplication::translate("ProgressFigures", "freezes", nullptr, int(balance));
}

QString freezeConfirmMessage(qint64 balance, qint64 streak)
{
    // translate fills %n with the balance and picks the plural form by it; %1 stays in the text
    // until arg puts the streak there.
    return QCoreApplication::translate("ProgressFigures",
        "This uses 1 of your %n available streak freezes to protect your current %1-day streak.", nullptr, int(balance))
        .arg(text::shownNumber(streak));
}

QString freezeAppliedText()
{
    return QCoreApplication::translate("ProgressFigures", "Streak freeze applied. Your streak is protected.");
}

QString freezeFailedText()
{
    return QCoreApplication::translate("ProgressFigures", "Couldn’t apply streak freeze right now.");
}

qint64 sessionMinutes(const FocusRecord& record)
{
    // Whole minutes are cut, not rounded: 59 seconds give 1, 119 give 1 and 120 give 2.
    return record.seconds < 60 ? 1 : record.seconds / 60;
}

QString sessionLabel(const FocusRecord& record)
{
    return record.task.isEmpty() ? QCoreApplication::translate("ProgressFigures", "Focus round") : record.task;
}

namespace {

// Finished rounds, newest first; a stable sort keeps the stored order of equal end times.
std::vector<const FocusRecord*> finishedNewestFirst(
    const WorkspaceSnapshot& snapshot, std::optional<std::pair<Instant, Instant>> within)
{
    // The pointers lead into snapshot.records, so they hold only while the snapshot lives and that
    // vector is unchanged.
    std::vector<const FocusRecord*> out;
    for (const FocusRecord& r : snapshot.records) {
        if (r.abandoned)
            continue;
        // The start belongs to the range and the end does not. A round that ends exactly at
        // midnight counts for the new day alone.
        if (within && !(within->first <= r.endedAt && r.endedAt < within->second))
            continue;
        out.push_back(&r);
    }
    std::stable_sort(
        out.begin(), out.end(), [](const FocusRecord* a, const FocusRecord* b) { return a->endedAt > b->endedAt; });
    return out;
}

} // namespace

std::vector<FocusRecord> recordsForDay(
    const WorkspaceSnapshot& snapshot, const QString& dayKey, const DayCalendar& calendar)
{
    const std::optional<QDate> date = dateOfKey(dayKey);
    if (!date)
        return {};
    // The day runs to the start of the next date instead of a fixed 24 hours, so days made shorter
    // or longer by a clock change keep all their rounds.
    const std::optional<Instant> start = calendar.startOfDay(*date);
    const std::optional<Instant> end = calendar.startOfDay(date->addDays(1));
    if (!start || !end)
        return {};
    // The records are copied, so the caller's list does not depend on the snapshot.
    std::vector<FocusRecord> out;
    for (const FocusRecord* r : finishedNewestFirst(snapshot, std::pair(*start, *end)))
        out.push_back(*r);
    return out;
}

QString sessionDateTime(Instant endedAt, const DayCalendar& calendar, const QLocale& locale)
{
    const QDateTime at = calendar.dateTime(endedAt);
    return localeDates::dateThenTime(
        locale.toString(at.date(), localeDates::fromLongDate(locale, false, true, true, false, false)),
        sessionTime(endedAt, calendar, locale));
}

QString sessionTime(Instant endedAt, const DayCalendar& calendar, const QLocale& locale)
{
    // Hours and minutes only: some locales' short time carries seconds.
    QString pattern = locale.timeFormat(QLocale::ShortFormat);
    // Takes the seconds out together with the separator before them: "h:mm:ss AP" becomes "h:mm
    // AP". The trim below removes a space left at either end. Being static, the expression is
    // built once.
    static const QRegularExpression seconds(QStringLiteral("[:.,]?s+"));
    pattern.remove(seconds);
    return locale.toString(calendar.dateTime(endedAt).time(), pattern.trimmed());
}

RecentSessions recentSessions(
    const WorkspaceSnapshot& snapshot, int limit, const DayCalendar& calendar, const QLocale& locale)
{
    std::vector<const FocusRecord*> all;
    for (const FocusRecord& r : snapshot.records) {
        if (!r.abandoned)
            all.push_back(&r);
    }
    // Only the first few are shown: sort just those. The records live in one vector, so their
    // addresses give their stored order for equal end times.
    const size_t shown = std::min(all.size(), size_t(std::max(limit, 0)));
    // partial_sort does not keep the order of equal elements by itself, hence the address
    // comparison; with it, ties come out as in recordsForDay. A negative limit was raised to 0
    // above, so nothing is sorted or listed then.
    std::partial_sort(
        all.begin(), all.begin() + qsizetype(shown), all.end(), [](const FocusRecord* a, const FocusRecord* b) {
            return a->endedAt > b->endedAt || (a->endedAt == b->endedAt && a < b);
        });
    RecentSessions out;
    // The total counts every finished round, not the rows: 40 rounds with a limit of 6 give 6 rows
    // and a total of 40.
    out.total = qint64(all.size());
    for (size_t i = 0; i < shown; ++i) {
        const FocusRecord& r = *all[i];
        out.rows.push_back({ r.id.toString(QUuid::WithoutBraces), sessionLabel(r),
            sessionDateTime(r.endedAt, calendar, locale), sessionMinutes(r) });
    }
    return out;
}

WeekFigures weekFigures(
    const std::vector<WeekDayMinutes>& days, const std::vector<WeekDayMinutes>& previousDays, qint64 weeklyGoalMinutes)
{
    WeekFigures f;
    qint64 busiest = 0;
    for (const WeekDayMinutes& d : days) {
        f.total = numbers::saturatingAdd(f.total, d.minutes);
        busiest = std::max(busiest, d.minutes);
    }
    for (const WeekDayMinutes& d : previousDays)
        f.previousTotal = numbers::saturatingAdd(f.previousTotal, d.minutes);
    f.delta = numbers::saturatingAdd(f.total, -f.previousTotal);
    // The floor also keeps the two divisions below away from zero. For a total of 600 and a goal
    // of 300 the percentage is 200, while the fraction stops at 1 so that the goal bar cannot
    // overflow.
    f.goal = std::max<qint64>(weeklyGoalMinutes, 30);
    f.percent = percentOf(f.total, f.goal, 999);
    f.goalFraction = numbers::clamped(double(f.total) / double(f.goal), 0.0, 1.0);
    // The floor of 60 keeps a light week from looking full: when the busiest day has 20 minutes,
    // dayBarHeight draws it at 20 / 60 * 144 = 48 points instead of 144.
    f.barScale = busiest > 60 ? busiest : 60;
    return f;
}

QString weekCaption(const WeekFigures& figures)
{
    return QCoreApplication::translate("ProgressFigures", "%1% of weekly goal · %2 focused")
        .arg(text::shownNumber(figures.percent), formatMinutes(figures.total));
}

qreal dayBarHeight(qint64 minutes, qint64 scale)
{
    if (minutes < 1)
        return 6;
    // With barScale from weekFigures no day exceeds the scale, so bars stay within 144: 30 of 60
    // minutes give 72, and 3 of 60 would give 7.2 and are raised to 12.
    return std::max<qreal>(12, double(minutes) / double(std::max<qint64>(scale, 1)) * 144.0);
}

qreal goalBarWidth(double fraction, qreal fullWidth)
{
    // Written as a negation so that a fraction that is not a number also gives no bar.
    if (!(fraction > 0))
        return 0;
    return std::max<qreal>(8, fraction * fullWidth);
}

QString dayBarLabel(qint64 minutes)
{
    // Hours are not split off here: 135 minutes read "135m", unlike in formatMinutes.
    return minutes < 1 ? QString() : shortMinutes(minutes);
}

DeltaPill deltaPill(qint64 delta)
{
    if (delta >= 1)
        return { DeltaKind::up,
            QCoreApplication::translate("ProgressFigures", "+%1m vs previous week").arg(text::shownNumber(delta)),
            QStringLiteral("arrow.up.right") };
    // The pattern has no sign because a negative number brings its own; the rising case above has
    // to write the plus. Only a delta of exactly 0 reaches the last return.
    if (delta < 0)
        return { DeltaKind::down,
            QCoreApplication::translate("ProgressFigures", "%1m vs previous week").arg(text::shownNumber(delta)),
            QStringLiteral("arrow.down.right") };
    return { DeltaKind::same, QCoreApplication::translate("ProgressFigures", "Same as last week"),
        QStringLiteral("equal") };
}

std::vector<std::vector<qint64>> heatmapWeeks(
    const WorkspaceSnapshot& snapshot, int count, Instant now, const DayCalendar& calendar)
{
    if (count <= 0)
        return {};
    const int dayCount = count * 7;
    const QDate today = calendar.date(now);
    // The grid always has count * 7 cells. If today is not a valid date they all stay 0 and the
    // shape is kept.
    std::vector<qint64> values(size_t(dayCount), 0);
    if (today.isValid()) {
        // The first moment of each day and of the day after today: a record's day is found by a
        // binary search over these, not by converting every record's time to a date.
        std::vector<double> bounds;
        std::vector<QString> keys;
        bounds.reserve(size_t(dayCount) + 1);
        keys.reserve(size_t(dayCount));
        // One step more than there are days, for the closing bound. With 16 weeks there are 112
        // days: step 0 is 111 days ago, step 111 is today, and step 112 is tomorrow, which gets a
        // bound but no key.
        for (int i = 0; i <= dayCount; ++i) {
            const QDate day = today.addDays(i - (dayCount - 1));
            const std::optional<Instant> start = calendar.startOfDay(day);
            // A day without a known start repeats the bound before it, or takes a value below any
            // real time when it is the first. The bounds must stay in ascending order, or the
            // binary search below would fail.
            bounds.push_back(start ? start->seconds : (bounds.empty() ? -1e300 : bounds.back()));
            if (i < dayCount)
                keys.push_back(daykey::fromDate(day));
        }
        std::vector<qint64> seconds(size_t(dayCount), 0);
        for (const FocusRecord& r : snapshot.records) {
            if (r.abandoned)
                continue;
            const double t = r.endedAt.seconds;
            // Rounds outside the shown days, or with a time that is not a number, are dropped.
            // This also guarantees that the index found below is between 0 and dayCount - 1.
            if (!(t >= bounds.front() && t < bounds.back()))
                continue;
            // Finds the first bound later than t; the one before it starts t's day. With bounds 0,
            // 86400 and 172800, a t of 86400 finds position 2 and gives day 1, so a round ending
            // at midnight goes to the new day.
            const auto it = std::upper_bound(bounds.begin(), bounds.end(), t);
            const size_t index = size_t(it - bounds.begin()) - 1;
            seconds[index] = numbers::saturatingAdd(seconds[index], r.seconds);
        }
        // Points at the map inside the snapshot to avoid a copy; null when no heatmap was pulled.
        const std::optional<QMap<QString, qint64>>* service
            = snapshot.stats && snapshot.stats->heatmap ? &snapshot.stats->heatmap : nullptr;
        for (int i = 0; i < dayCount; ++i) {
            // Minutes are taken after summing: two rounds of 90 seconds make 3 minutes, where
            // cutting each one first would give 2.
            const qint64 local = seconds[size_t(i)] / 60;
            const qint64 remote = service ? (**service).value(keys[size_t(i)], 0) : 0;
            // The larger figure is used, not the sum, because a round may be in both: 40 local and
            // 55 from the service give 55.
            values[size_t(i)] = std::max(local, remote);
        }
    }
    std::vector<std::vector<qint64>> weeks;
    weeks.reserve(size_t(count));
    // Each run takes the next seven days and the last one ends today, so runs begin on whatever
    // weekday follows from today and not on the locale's first weekday.
    for (int w = 0; w < count; ++w)
        weeks.emplace_back(values.begin() + w * 7, values.begin() + w * 7 + 7);
    return weeks;
}

double heatOpacity(qint64 minutes)
{
    if (minutes == 0)
        return 0;
    if (minutes >= 1 && minutes <= 25)
        return 0.28;
    if (minutes >= 26 && minutes <= 55)
        return 0.58;
    return 1;
}

std::vector<SubjectRow> subjectRows(const std::vector<SubjectMinutes>& subjects, int limit)
{
    qint64 total = 0;
    for (const SubjectMinutes& s : subjects)
        total = numbers::saturatingAdd(total, s.minutes);
    // Avoids a division by zero when no subject has minutes. The total covers subjects beyond the
    // limit too, so the percentages shown can add up to less than 100.
    const qint64 base = total < 2 ? 1 : total;
    // Bars are measured against the first subject, so the list must come with the largest first.
    // Subjects of 60, 30 and 10 minutes get 60%, 30% and 10%, with bars of 1, 0.5 and about 0.17.
    const qint64 top = subjects.empty() || subjects.front().minutes < 2 ? 1 : subjects.front().minutes;
    std::vector<SubjectRow> rows;
    for (size_t i = 0; i < subjects.size() && int(i) < limit; ++i) {
        const SubjectMinutes& s = subjects[i];
        SubjectRow row;
        row.subject = s.subject;
        row.minutes = s.minutes;
        row.percent = numbers::roundHalfAwaySaturating(double(s.minutes) / double(base) * 100.0);
        // The lower limit keeps a small subject's bar visible.
        row.barFraction = std::max(double(s.minutes) / double(top), 0.06);
        // Each row is 0.12 fainter than the one above: 1, 0.88, 0.76 and so on. The sixth row has
        // 0.4, so the floor of 0.35 only matters for a limit above 6.
        row.barOpacity = std::max(1.0 - 0.12 * double(i), 0.35);
        // The third argument is a note that tells translators what the bare pattern means; it is
        // not shown.
        row.detail = QCoreApplication::translate("ProgressFigures", "%1 · %2", "a subject's focus time · its share")
                         .arg(formatMinutes(s.minutes), percentText(row.percent));
        rows.push_back(row);
    }
    return rows;
}

QString percentText(qint64 percent, const QLocale& locale)
{
    return text::shownPercent(percent, locale);
}

qint64 dailyGoal(qint64 weeklyGoalMinutes)
{
    // The two cases meet at 105 / 7 = 15, so the goal does not jump there. The division cuts: a
    // weekly goal of 300 gives 42.
    return weeklyGoalMinutes < 105 ? 15 : weeklyGoalMinutes / 7;
}

QString dayDetailCaption(qint64 minutes, qint64 weeklyGoalMinutes)
{
    const qint64 goal = dailyGoal(weeklyGoalMinutes);
    return QCoreApplication::translate("ProgressFigures", "%1 min focused · %2% of %3m daily goal")
        .arg(text::shownNumber(minutes), text::shownNumber(percentOf(minutes, goal, 999)), text::shownNumber(goal));
}

QString dayDetailEmptyText(qint64 minutes, qint64 syncedMinutes)
{
    if (minutes < 1)
        return QCoreApplication::translate("ProgressFigures", "No recorded focus sessions on this day.");
    // Account minutes take precedence: this text is also used when the day has rounds stopped
    // early as well.
    if (syncedMinutes >= 1)
        return QCoreApplication::translate("ProgressFigures", "Focus minutes synced from your account for this day.");
    // Nothing came from the account: the minutes are those of rounds stopped before their end,
    // which the day counts but does not list.
    return QCoreApplication::translate("ProgressFigures", "Focus minutes from rounds stopped early on this day.");
}

qint64 syncedDayMinutes(const WorkspaceSnapshot& snapshot, const QString& dayKey)
{
    qint64 minutes = 0;
    if (snapshot.stats) {
        // The larger of the two maps' figures is kept: 40 in one and 45 in the other give 45. A
        // map that was not pulled is skipped, and a missing day counts as 0.
        for (const auto& map : { snapshot.stats->days, snapshot.stats->heatmap }) {
            if (map)
                minutes = std::max(minutes, map->value(dayKey, 0));
        }
    }
    return minutes;
}

// Sunday gives 7 % 7 + 1 = 1, Monday 2 and Saturday 7.
int firstWeekday(const QLocale& locale)
{
    // Qt counts Monday 1 … Sunday 7; the grid counts Sunday 1 … Saturday 7.
    return int(locale.firstDayOfWeek()) % 7 + 1;
}

QStringList rotatedWeekdaySymbols(const QLocale& locale)
{
    QStringList names;
    for (int qtDay : { 7, 1, 2, 3, 4, 5, 6 }) // Sunday first
        names.append(locale.dayName(qtDay, QLocale::ShortFormat));
    if (std::any_of(names.begin(), names.end(), [](const QString& n) { return n.isEmpty(); }))
        return { QStringLiteral("Sun"), QStringLiteral("Mon"), QStringLiteral("Tue"), QStringLiteral("Wed"),
            QStringLiteral("Thu"), QStringLiteral("Fri"), QStringLiteral("Sat") };
    // Turns the 1-based weekday into a position in the Sunday-first list. For a week starting on
    // Monday s is 1, so Monday to Saturday come first and Sunday moves to the end.
    const int s = std::clamp(firstWeekday(locale) - 1, 0, int(names.size()) - 1);
    return names.mid(s) + names.mid(0, s);
}

int leadingBlanks(QDate firstOfMonth, int firstWeekday)
{
    if (!firstOfMonth.isValid())
        return 0;
    const int weekday = firstOfMonth.dayOfWeek() % 7 + 1; // Sunday 1 … Saturday 7
    // The remainder of a negative number is negative in C++, hence the added 7. A month starting
    // on Sunday (1) in a week starting on Monday (2) gives -1, then 6 blanks.
    return ((weekday - firstWeekday) % 7 + 7) % 7;
}

double ringFraction(qint64 minutes, qint64 dailyGoal)
{
    // Raising the goal to at least 1 avoids a division by zero. 21 of 42 minutes give 0.5, and a
    // day past its goal stays at a full ring.
    return numbers::clamped(double(minutes) / double(std::max<qint64>(dailyGoal, 1)), 0.0, 1.0);
}

MonthFigures monthFigures(const std::vector<MonthDayMinutes>& days, qint64 monthOffset, Instant now,
    const DayCalendar& calendar, const QLocale& locale)
{
    MonthFigures f;
    for (const MonthDayMinutes& d : days) {
        f.total = numbers::saturatingAdd(f.total, d.minutes);
        if (d.minutes > 0)
            ++f.activeDays;
        // On a tie the earlier day in the list stays best. The first day is taken even with 0
        // minutes, which is why monthSummaryTiles checks the minutes as well as the presence of a
        // best day.
        if (!f.bestDay || d.minutes > f.bestDay->minutes)
            f.bestDay = d;
    }
    const QDate target = calendar.date(targetMonthDate(monthOffset, now, calendar));
    const QDate first(target.year(), target.month(), 1);
    // If the first of the month cannot be made, the target date itself is used; leadingBlanks
    // returns 0 when that is invalid too.
    f.firstOfMonth = first.isValid() ? first : target;
    f.leadingBlanks = leadingBlanks(f.firstOfMonth, firstWeekday(locale));
    return f;
}

std::vector<SummaryTile> monthSummaryTiles(
    const MonthFigures& figures, qint64 dayCount, qint64 freezeBalance, const QLocale& locale)
{
    std::vector<SummaryTile> tiles;
    // Under an hour formatMinutes would only repeat the value in minutes, so the detail names the
    // period instead; 135 minutes read "135 min" with "2h 15m" below.
    tiles.push_back({ QCoreApplication::translate("ProgressFigures", "Total focus"),
        QCoreApplication::translate("ProgressFigures", "%1 min").arg(text::shownNumber(figures.total)),
        figures.total < 60 ? QCoreApplication::translate("ProgressFigures", "This month")
                           : formatMinutes(figures.total) });
    tiles.push_back(
        { QCoreApplication::translate("ProgressFigures", "Active days"), text::shownNumber(figures.activeDays),
            QCoreApplication::translate("ProgressFigures", "of %n days", nullptr, int(dayCount)) });
    if (figures.bestDay && figures.bestDay->minutes >= 1)
        tiles.push_back({ QCoreApplication::translate("ProgressFigures", "Best day"),
            QCoreApplication::translate("ProgressFigures", "%1 min").arg(text::shownNumber(figures.bestDay->minutes)),
            formattedShortDate(figures.bestDay->dateKey, locale) });
    else
        tiles.push_back({ QCoreApplication::translate("ProgressFigures", "Best day"), QStringLiteral("—"),
            QCoreApplication::translate("ProgressFigures", "No sessions yet") });
    // freezeBalance is the parameter here and hides the function of that name, so the caller works
    // out the balance and passes it in.
    tiles.push_back(
        { QCoreApplication::translate("ProgressFigures", "Streak freezes"), text::shownNumber(freezeBalance),
            QCoreApplication::translate("ProgressFigures", "%n freezes available", nullptr, int(freezeBalance)) });
    return tiles;
}

QString dailyGoalText(qint64 dailyGoal)
{
    return QCoreApplication::translate("ProgressFigures", "Daily goal: %1 min").arg(text::shownNumber(dailyGoal));
}

} // namespace kavori::progress
