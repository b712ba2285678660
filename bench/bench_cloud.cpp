// The service client's hot paths that run on every request or pull: choosing cookies, taking in
// Set-Cookie lines, reading a task pull and a timer event, encoding a form.
#include "core/cloud/CloudAPI.h"
#include "core/cloud/CookieJar.h"
#include "core/cloud/RecordConversion.h"
#include "core/cloud/TimerWire.h"

#include <QJsonArray>
#include <benchmark/benchmark.h>

using namespace kavori;

namespace {

// Measures the client's text and JSON work by itself: no CloudAPI object is created, and the form
// encoder is called as a static function. Inputs are fixed and, except for the jar that
// absorbCookies fills, built before the timed loop. Each result goes to DoNotOptimize so the
// compiler cannot drop the call.
const Instant now { 757382400.0 };

std::vector<StoredCookie> jarOf(int count)
{
    std::vector<StoredCookie> jar;
    // Every third cookie, from the first, has the path "/" and the others "/api". Both are
    // prefixes of the path requested in cookieHeader, so no cookie is ruled out by its path. A jar
    // of 4 has two of each.
    for (int i = 0; i < count; ++i)
        jar.push_back(StoredCookie { QStringLiteral("cookie%1").arg(i), QString(64, u'v'),
            i % 3 ? QStringLiteral("/api") : QStringLiteral("/"), now.addingSeconds(3600) });
    return jar;
}

void cookieHeader(benchmark::State& state)
{
    const std::vector<StoredCookie> jar = jarOf(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(cookies::cookieHeader(jar, u"/api/tasks/65a1b2c3d4e5f6a7b8c9d0e1"));
}
BENCHMARK(cookieHeader)->Arg(4)->Arg(40);

void absorbCookies(benchmark::State& state)
{
    // Three cases: a lifetime of 30 days in seconds, no expiry at all, and an expiry in the past,
    // the usual way to delete a cookie. None of the names is in the jar yet.
    const QList<QByteArray> lines { "sid=abcdef0123456789; Path=/; HttpOnly; Secure; SameSite=Lax; Max-Age=2592000",
        "csrf=0123456789abcdef; Path=/api/auth; Secure", "theme=; Path=/; Expires=Thu, 01 Jan 1970 00:00:00 GMT" };
    const QUrl url(QStringLiteral("https://localhost:8443/api/auth/callback/credentials"));
    for (auto _ : state) {
        // Built anew on each pass so that absorb always starts from the same eight cookies; the
        // building is therefore part of the measured time.
        std::vector<StoredCookie> jar = jarOf(8);
        benchmark::DoNotOptimize(cookies::absorb(jar, lines, url, now));
    }
}
BENCHMARK(absorbCookies);

void parseTaskPull(benchmark::State& state)
{
    QJsonArray list;
    for (int i = 0; i < state.range(0); ++i) {
        // The index fills the last four hex digits, so ids stay unique and 24 characters long up
        // to 65,535 tasks; task 255 ends in 00ff.
        list.append(QJsonObject { { "_id", QStringLiteral("65a1b2c3d4e5f6a7b8c9%1").arg(i, 4, 16, QLatin1Char('0')) },
            { "title", QStringLiteral("Task %1").arg(i) }, { "updatedAt", "2024-05-01T08:30:00.250Z" },
            { "priority", "high" }, { "dueDate", "2024-05-03" },
            { "subtasks",
                QJsonArray { QJsonObject { { "id", "a" }, { "title", "Step" }, { "completed", false } } } } });
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(parseCloudList<FocusTask>(list, parseCloudTask));
    // Makes the report give tasks per second, comparable across list sizes.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(parseTaskPull)->Arg(1000);

void timerEventRoundTrip(benchmark::State& state)
{
    LocalTimerState t;
    t.running = t.midSession = true;
    t.durationSeconds = 1500;
    t.remainingSeconds = 1200;
    t.deviceID = QStringLiteral("device");
    t.now = now;
    for (auto _ : state) {
        // Writing and reading are timed together. The reader gets a different device id from the
        // one in the state, and the same instant, so no time passes between the two.
        const QJsonObject body = runtimeBody(t);
        benchmark::DoNotOptimize(parseRemoteTimer(body, QStringLiteral("other"), now));
    }
}
BENCHMARK(timerEventRoundTrip);

void encodeForm(benchmark::State& state)
{
    // The values mix characters that form encoding must escape (@, spaces, :, /) with a long plain
    // token and an empty field.
    const QMap<QString, QString> fields { { "email", "ada@example.com" },
        { "password", "correct horse battery staple" }, { "csrfToken", QString(64, u'c') }, { "totpCode", "" },
        { "callbackUrl", "https://localhost:8443/home" }, { "json", "true" } };
    for (auto _ : state)
        benchmark::DoNotOptimize(CloudAPI::encodeForm(fields));
}
BENCHMARK(encodeForm);

} // namespace

// This main creates no Qt application object; a benchmark that needs widgets would need a main of
// its own.
BENCHMARK_MAIN();
