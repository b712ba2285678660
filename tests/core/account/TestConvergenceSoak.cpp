// The seeded soak: random operations over three devices of one user against one in-process
// service with 30 % of requests faulted, then the convergence check of the scenario table.
#include "ConvergenceHarness.h"
#include "WorkspaceProbe.h"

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
        for (int s = 0; s < seeds; ++s) {
            Fleet fleet;
            QVERIFY(fleet.start(3, firstSeed + quint32(s)));
            const SoakFigures figures = runSoak(fleet, firstSeed + quint32(s), operations, 0.30);
            qInfo().noquote() << QStringLiteral("soak seed %1: ").arg(firstSeed + quint32(s)) + figures.describe();
            if (!figures.problem.isEmpty())
                qWarning().noquote() << figures.problem; // whole, where the failure message is cut short
            QVERIFY2(figures.problem.isEmpty(), qPrintable(figures.problem));
            QVERIFY(figures.faultsInjected > 0);
            QVERIFY(figures.writesFaulted > 0);
            QVERIFY(figures.writesReplayed > 0);
        }
    }
};

QTEST_GUILESS_MAIN(TestConvergenceSoak)
#include "TestConvergenceSoak.moc"
