// Task tools on realistic inputs: importing a large Todoist CSV export and a long pasted list,
// and the focus statistics and weekly review on the heavy workspace.
#include "HeavyWorkspace.h"
#include "core/tasks/QuickTaskParser.h"
#include "core/tasks/TaskImporter.h"
#include "core/workspace/FocusStatistics.h"
#include "core/workspace/WeeklyReview.h"

#include <QRandomGenerator>
#include <QStringList>
#include <benchmark/benchmark.h>

using namespace kavori;

namespace {

// Times the task importers, the one-line parser and the focus statistics on input that is the same
// in every run. The import benchmarks build their text before the timed loop, from seeded
// generators or one repeated line, so only the parsing is timed. The statistics benchmarks share
// one snapshot, built when first asked for. Calls that depend on the date get this fixed moment,
// and all but the last benchmark's also get the UTC calendar, so a word such as "tomorrow" does
// not shift with the day of the run.
const Instant now = Instant::fromUnixSeconds(1'735'646'400.0); // 2024-12-31 12:00 UTC
const DayCalendar utc(QTimeZone("UTC"));

const char* const titleWords[] = { "Revise", "chapter", "Lösungen", "prüfen", "café", "notes", "Read", "Molecules",
    "essay", "draft", "Übung", "lab", "report", "flashcards", "equilibria", "kinetics" };
// The draw is bounded by the array's length, so adding or removing an entry changes the generated
// export and ends comparison with earlier timings.
const char* const dates[] = { "", "", "2025-03-09", "Mar 9, 2025 at 5:30 pm", "every monday", "tomorrow", "9 march",
    "2025-03-09T14:00:00Z", "", "Apr 3" };

// The generator comes by reference, so each call moves the caller's sequence on; a copy would
// repeat the same words. A word may occur twice, and n = 0 gives an empty string.
QString words(QRandomGenerator& g, int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out.append(QString::fromUtf8(titleWords[g.bounded(int(std::size(titleWords)))]));
    return out.join(u' ');
}

// 20,000 data rows in the shape of a Todoist export: CRLF line ends, a meta row, sections,
// tasks with steps of INDENT 2 and 3, note rows, quoted fields with commas and doubled quotes.
QString todoistExport(int rows)
{
    QRandomGenerator g(42);
    // Fourteen columns: a row added below needs thirteen separating commas, not counting those
    // inside quotes, or its fields land under the wrong heading.
    QString csv
        = QStringLiteral("TYPE,CONTENT,DESCRIPTION,PRIORITY,INDENT,AUTHOR,RESPONSIBLE,DATE,DATE_LANG,TIMEZONE,"
                         "DURATION,DURATION_UNIT,DEADLINE,DEADLINE_LANG\r\nmeta,view_style=list,,,,,,,,,,,,\r\n");
    for (int i = 0; i < rows; ++i) {
        // Drawn before the section test, so section rows use up a draw too; moving it would change
        // the rows that follow.
        const int kind = g.bounded(20);
        // Row 0 is a section, so tasks always have one above them; 20,000 rows give 400 sections.
        if (i % 50 == 0) {
            csv += QStringLiteral("section,%1,,,,,,,,,,,,\r\n").arg(words(g, 2));
        } else if (kind == 0) {
            // With the words "lab report notes" the field reads: Ask about "lab report notes",
            // twice. Its comma and inner quotes must not end the field.
            csv += QStringLiteral("note,\"Ask about \"\"%1\"\", twice\",,,,Ana (1234567),,,,,,,,\r\n").arg(words(g, 3));
        } else {
            // Kinds 1 to 11 give indent 1, 12 to 16 give 2 and 17 to 19 give 3. The row before is
            // not looked at, so an indent 3 can directly follow an indent 1 or a section.
            const int indent = kind < 12 ? 1 : (kind < 17 ? 2 : 3);
            const QString labels = g.bounded(3) == 0 ? QStringLiteral(" @exam @Urgent") : QString();
            // The first arg call fills %1 to %4 in one pass, and each later one fills the lowest
            // number left, so their order must match the placeholders. Amount and unit are drawn
            // apart, so a row can have a unit without a duration.
            csv += QStringLiteral("task,%1%2,\"%3, then %4\",%5,%6,Ana (1234567),,%7,en,Europe/Berlin,%8,%9,,\r\n")
                       .arg(words(g, 4), labels, words(g, 2), words(g, 3))
                       .arg(1 + g.bounded(4))
                       .arg(indent)
                       .arg(QString::fromUtf8(dates[g.bounded(int(std::size(dates)))]))
                       .arg(g.bounded(2) ? QString::number(15 + g.bounded(100)) : QString())
                       .arg(g.bounded(2) ? QStringLiteral("minute") : QStringLiteral("hour"));
        }
    }
    return csv;
}

QString plainList(int lines)
{
    // A generator of its own, so edits to the export above leave this list unchanged.
    QRandomGenerator g(7);
    const char* const markers[] = { "", "- ", "1. ", "- [ ] ", "• ", "[x] " };
    const char* const tokens[] = { "", " tomorrow", " 30m", " #Biology", " !high", " today 2h" };
    QString text;
    for (int i = 0; i < lines; ++i)
        text += QString::fromUtf8(markers[g.bounded(int(std::size(markers)))]) + words(g, 5)
            + QString::fromUtf8(tokens[g.bounded(int(std::size(tokens)))]) + QStringLiteral("\r\n");
    return text;
}

void BM_ImportTodoistCSV(benchmark::State& state)
{
    const QString csv = todoistExport(int(state.range(0)));
    const QStringList open = { "Revise chapter notes", "Read Molecules" };
    size_t drafts = 0;
    for (auto _ : state) {
        const auto result = TaskImporter::parseTodoistCSV(csv, QStringLiteral("Inbox"), open, now, utc);
        // The input never changes between passes, so the last count stands for all of them.
        drafts = result.size();
        benchmark::DoNotOptimize(result.data());
    }
    // QString counts UTF-16 units, where "ü" is one but takes two bytes in UTF-8, so the size is
    // taken after conversion to give a rate in file bytes.
    state.SetBytesProcessed(qint64(state.iterations()) * csv.toUtf8().size());
    state.counters["drafts"] = double(drafts);
    state.counters["input_MB"] = double(csv.toUtf8().size()) / 1e6;
}
BENCHMARK(BM_ImportTodoistCSV)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_CsvRows(benchmark::State& state)
{
    // The same text as BM_ImportTodoistCSV gets, so splitting into rows can be set against the
    // full import.
    const QString csv = todoistExport(20000);
    for (auto _ : state)
        benchmark::DoNotOptimize(TaskImporter::csvRows(csv).size());
    state.SetBytesProcessed(qint64(state.iterations()) * csv.toUtf8().size());
}
BENCHMARK(BM_CsvRows)->Unit(benchmark::kMillisecond);

void BM_ImportPlainList(benchmark::State& state)
{
    const QString text = plainList(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(TaskImporter::parsePlainList(text, {}, now, utc).size());
    state.SetBytesProcessed(qint64(state.iterations()) * text.toUtf8().size());
}
BENCHMARK(BM_ImportPlainList)->Arg(20000)->Unit(benchmark::kMillisecond);

// A 50 MB paste of short lines: the import stops at its draft limit, so the cost is bounded.
void BM_ImportFiftyMegabytePaste(benchmark::State& state)
{
    // The line is 22 characters with its newline, so 2,272,727 copies make 49,999,994.
    const QString text = QStringLiteral("Buy milk tomorrow 30m\n").repeated(50 * 1000 * 1000 / 22);
    for (auto _ : state)
        benchmark::DoNotOptimize(TaskImporter::parsePlainList(text, {}, now, utc).size());
    // Pure ASCII, so units equal bytes. The whole paste is counted, including lines past the draft
    // limit.
    state.SetBytesProcessed(qint64(state.iterations()) * text.size());
}
BENCHMARK(BM_ImportFiftyMegabytePaste)->Unit(benchmark::kMillisecond);

void BM_QuickTaskParse(benchmark::State& state)
{
    const QString line = QStringLiteral("Read chapter 3 tomorrow 40m #Chemistry !high");
    for (auto _ : state)
        benchmark::DoNotOptimize(QuickTaskParser::parse(line, now, utc));
}
BENCHMARK(BM_QuickTaskParse);

const WorkspaceSnapshot& heavy()
{
    static const WorkspaceSnapshot snapshot = bench::heavyWorkspace();
    return snapshot;
}

void BM_LocalTodayMinutes(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(localTodayMinutes(heavy(), now, utc));
}
BENCHMARK(BM_LocalTodayMinutes)->Unit(benchmark::kMicrosecond);

void BM_FocusScore(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(focusScore(heavy(), now, utc));
}
BENCHMARK(BM_FocusScore)->Unit(benchmark::kMicrosecond);

void BM_WeekDaysMinutes(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(weekDaysMinutes(heavy(), 0, now, utc).size());
}
BENCHMARK(BM_WeekDaysMinutes)->Unit(benchmark::kMicrosecond);

void BM_MonthDaysMinutes(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(monthDaysMinutes(heavy(), 0, now, utc).size());
}
BENCHMARK(BM_MonthDaysMinutes)->Unit(benchmark::kMicrosecond);

void BM_FocusMinutesBySubject(benchmark::State& state)
{
    // The benchmark argument is passed straight through, so 30 against 400 shows how the cost
    // grows with it.
    for (auto _ : state)
        benchmark::DoNotOptimize(focusMinutesBySubject(heavy(), state.range(0), now, utc).size());
}
BENCHMARK(BM_FocusMinutesBySubject)->Arg(30)->Arg(400)->Unit(benchmark::kMicrosecond);

void BM_Last7DaysSummary(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(last7DaysSummary(heavy(), now, utc).totalFocusMinutes);
}
BENCHMARK(BM_Last7DaysSummary)->Unit(benchmark::kMicrosecond);

// The system zone, as the application calls them.
void BM_WeekDaysMinutesLocalZone(benchmark::State& state)
{
    // Differs from BM_WeekDaysMinutes only in the missing calendar argument, so the gap between
    // the two is the cost of the default.
    for (auto _ : state)
        benchmark::DoNotOptimize(weekDaysMinutes(heavy(), 0, now).size());
}
BENCHMARK(BM_WeekDaysMinutesLocalZone)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
