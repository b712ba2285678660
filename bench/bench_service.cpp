// The local account service's per-request costs that do not depend on the network: the password
// hash (deliberately slow), the session lookup every authorised request makes, and an
// authenticator-code check.
#include "core/kit/Clock.h"
#include "service/host/AccountStore.h"
#include "service/host/Database.h"
#include "service/host/Passwords.h"
#include "service/host/Totp.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace kavori::service;

static void BM_PasswordHash(benchmark::State& state)
{
    // Each pass hashes afresh. DoNotOptimize keeps the compiler from dropping a result nothing
    // reads.
    for (auto _ : state)
        benchmark::DoNotOptimize(passwords::hash(QStringLiteral("correct horse battery staple")));
}
BENCHMARK(BM_PasswordHash)->Unit(benchmark::kMillisecond);

static void BM_PasswordVerify(benchmark::State& state)
{
    // Hashed once ahead of the loop, so the timing covers the check alone, and for a password that
    // matches.
    const QString stored = passwords::hash(QStringLiteral("correct horse battery staple"));
    for (auto _ : state)
        benchmark::DoNotOptimize(passwords::verify(stored, QStringLiteral("correct horse battery staple")));
}
BENCHMARK(BM_PasswordVerify)->Unit(benchmark::kMillisecond);

// Looking up one session among state.range(0) signed-in sessions.
static void BM_SessionLookup(benchmark::State& state)
{
    // Declared before the database, so destroyed after it: the file is let go before its folder is
    // deleted.
    QTemporaryDir dir;
    Database db;
    QString error;
    if (!db.open(dir.filePath(QStringLiteral("bench.sqlite")), &error)) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    AccountStore accounts(db, kavori::Clock::system());
    const auto account = accounts.create(QStringLiteral("bench@example.com"), QStringLiteral("Bench"), true);
    QByteArray token;
    // One transaction for all the sessions: a commit for each of 10,000 would make the untimed
    // set-up slow, and the library may run this function several times.
    db.begin();
    // Keeps the last token, so with 10 sessions the tenth is looked up; a count of 0 would leave
    // it empty.
    for (int i = 0; i < state.range(0); ++i)
        token = accounts.openSession(account->id, QStringLiteral("bench"))->token;
    db.commit();
    for (auto _ : state)
        benchmark::DoNotOptimize(accounts.sessionFor(token));
}
BENCHMARK(BM_SessionLookup)->Arg(10)->Arg(10000)->Unit(benchmark::kMicrosecond);

static void BM_TotpVerify(benchmark::State& state)
{
    const QString secret = QStringLiteral("JBFHX9CSUMMI2IFV");
    // The time is fixed, not read from the clock, so each pass checks the same input.
    for (auto _ : state)
        benchmark::DoNotOptimize(totp::verify(secret, QStringLiteral("123456"), 1700000000));
}
BENCHMARK(BM_TotpVerify)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Takes the library's own flags, such as --benchmark_filter, out of argv; must come before the
    // run.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
