// The seeded soak: random operations over three devices of one user against one in-process
// service with 30 % of requests faulted, then the convergence check of the scenario table.
#include "ConvergenceHarness.h"
#include "tests/support/WorkspaceProbe.h"

using namespace kavori;
using namespace kavori::test;

class TestConvergenceSoak : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { WorkspaceProbe::pinTimeZoneToUtc(); }

    // A thousand random operations over three devices with 30 % of requests faulted. The seed,
    // the number of operations and the number of seeds can be changed for longer runs
    // (KAVORI_SOAK_SEED, KAVORI_SOAK_OPERATIONS, KAVORI_SOAK_SEEDS; bench/soak_convergence.sh).
    void soak()
    {
        const quint32 firstSeed = quint32(qEnvironmentVariableIntValue("KAVORI_SOAK_SEED")) + 2024;
        const int operations = qEnvironmentVariableIsSet("KAVORI_SOAK_OPERATIONS")
            ? qEnvironmentVariableIntValue("KAVORI_SOAK_OPERATIONS")
            : 1000;
        const int seeds = std::max(1, qEnvironmentVariableIntValue("KAVORI_SOAK_SEEDS"));
        // Every seed runs and reports, also after one has failed, so a long run gives all its figures.
        QStringList failed;
        for (int s = 0; s < seeds; ++s) {
            const quint32 seed = firstSeed + quint32(s);
            Fleet fleet;
            QVERIFY(fleet.start(3, seed));
            const SoakFigures figures = runSoak(fleet, seed, operations, 0.30);
            qInfo().noquote() << QStringLiteral("soak seed %1: ").arg(seed) + figures.describe();
            if (!figures.problem.isEmpty()) {
                qWarning().noquote() << figures.problem; // whole, where the failure message is cut short
                failed << QStringLiteral("seed %1: %2").arg(seed).arg(figures.problem.section(u'\n', 0, 0));
            }
            QVERIFY(figures.faultsInjected > 0);
            QVERIFY(figures.writesFaulted > 0);
            QVERIFY(figures.writesReplayed > 0);
        }
        QVERIFY2(failed.isEmpty(), qPrintable(failed.join(u"; ")));
    }
};

QTEST_GUILESS_MAIN(TestConvergenceSoak)
#include "TestConvergenceSoak.moc"
