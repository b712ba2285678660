#include "core/kit/Json.h"
#include "core/workspace/Workspace.h"
#include "tests/support/Sanitizers.h"
#include "tests/support/TempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <signal.h>
#include <thread>

using namespace kavori;
using kavori::test::TempDir;

namespace {

constexpr auto childVariable = "KAVORI_TEST_PERSIST_LOOP";

// The snapshot of generation n: every generation differs in size and content, so a file that
// mixed two of them, or was cut short, would not decode to any generation.
WorkspaceSnapshot generation(qint64 n)
{
    WorkspaceSnapshot s;
    s.deviceID = QStringLiteral("0A1B2C3D-4E5F-4A6B-8C7D-8E9FA0B1C2D3");
    s.noteToSelf = QString::number(n);
    s.focusMinutes = 1 + n % 240;
    for (qint64 i = 0; i < 20 + n % 37; ++i) {
        s.parkingLot.push_back(
            { QUuid::fromString(QStringLiteral("00000000-0000-4000-8000-%1").arg(i, 12, 10, QLatin1Char('0'))),
                QStringLiteral("thought %1 of generation %2").arg(i).arg(n), Instant { double(n) + i / 8.0 } });
    }
    NotePage page { QStringLiteral("p"), std::nullopt, QStringLiteral("ruled"), QStringLiteral("cream") };
    for (qint64 k = 0; k < 60 + n % 23; ++k) {
        InkStroke stroke { QStringLiteral("s%1").arg(k), QStringLiteral("pen"), QStringLiteral("#000000"), 0.002 };
        for (int p = 0; p < 40; ++p)
            stroke.points.push_back({ (p + n % 7) / 41.0, k / 83.0, 0.5 });
        page.strokes.push_back(std::move(stroke));
    }
    s.notebooks.push_back({ QStringLiteral("nb"), QStringLiteral("Notes"), QStringLiteral("olive"), std::nullopt,
        std::nullopt, Instant { double(n) }, { page } });
    return s;
}

// The child: persists generation after generation until it is killed.
int persistLoop(const QString& path)
{
    Workspace ws(path);
    qint64 n = ws.data().noteToSelf.value_or(QStringLiteral("0")).toLongLong();
    std::printf("ready %lld\n", n);
    std::fflush(stdout);
    for (;;) {
        ws.setData(generation(++n));
        ws.persist();
        ws.waitForSaves();
        if (ws.saveError())
            return 1;
        // Once the save has returned, it must survive whatever happens next.
        std::printf("saved %lld\n", n);
        std::fflush(stdout);
    }
}

} // namespace

class TestWorkspaceCrash : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A process killed at any moment of a save leaves the previous or the new snapshot, whole.
    void killedWhileSavingLeavesAWholeSnapshot()
    {
        TempDir dir;
        const QString path = dir.filePath(QStringLiteral("workspace.json"));
        qint64 last = 0;
        int killsAfterProgress = 0;
        // A sanitized child takes the better part of a second to start, so that build kills fewer.
        constexpr int kills = test::addressSanitizerOn ? 50 : 200;
        for (int round = 0; round < kills; ++round) {
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QString::fromLatin1(childVariable), path);
            child.setProcessEnvironment(env);
            child.start(QCoreApplication::applicationFilePath(), {});
            QVERIFY(child.waitForStarted(5000));
            QByteArray output;
            while (!output.contains('\n')) {
                QVERIFY2(child.waitForReadyRead(10000), "the child did not start saving");
                output += child.readAllStandardOutput();
            }
            // Every other kill waits for a save to return first, so that kills keep landing among
            // later saves however slow a loaded machine makes the first one.
            while (round % 2 == 1 && !output.contains("saved ")) {
                QVERIFY2(child.waitForReadyRead(10000), "the child did not save");
                output += child.readAllStandardOutput();
            }
            std::this_thread::sleep_for(std::chrono::microseconds(QRandomGenerator::global()->bounded(40000)));
            ::kill(pid_t(child.processId()), SIGKILL);
            QVERIFY(child.waitForFinished(10000));
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);

            // The last save the child saw return.
            qint64 returned = 0;
            output += child.readAllStandardOutput();
            for (const QByteArray& line : output.split('\n')) {
                if (line.startsWith("saved "))
                    returned = line.mid(6).toLongLong();
            }
            if (!QFileInfo::exists(path)) {
                QCOMPARE(last, 0); // killed before its first save ever finished
                QCOMPARE(returned, 0);
                continue;
            }
            // Read by the app's own strict reader, as the next start would.
            QString error;
            const std::optional<WorkspaceSnapshot> s = json::decodeText<WorkspaceSnapshot>(TempDir::read(path), &error);
            QVERIFY2(s, qPrintable(QStringLiteral("round %1: %2").arg(round).arg(error)));
            bool ok = false;
            const qint64 n = s->noteToSelf.value_or(QString()).toLongLong(&ok);
            QVERIFY(ok);
            QVERIFY2(n >= last,
                qPrintable(QStringLiteral("round %1: generation %2 after %3; %4")
                               .arg(round)
                               .arg(n)
                               .arg(last)
                               .arg(QString::fromLatin1(child.readAll()))));
            QCOMPARE(*s, generation(n));
            QVERIFY2(n >= returned,
                qPrintable(
                    QStringLiteral("round %1: save %2 returned, file holds %3").arg(round).arg(returned).arg(n)));
            if (n > last)
                ++killsAfterProgress;
            last = n;
        }
        // The next start reads the last file whole and clears what killed saves left behind.
        {
            Workspace next(path);
            QCOMPARE(next.data(), generation(last));
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                QStringList { QStringLiteral("workspace.json") });
        }
        // The kills landed while the child was saving, not only before its first save.
        QVERIFY2(killsAfterProgress > kills / 4, qPrintable(QString::number(killsAfterProgress)));
        qInfo("%d kills, %d after new saves, last generation %lld", kills, killsAfterProgress, last);
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(childVariable))
        return persistLoop(qEnvironmentVariable(childVariable));
    TestWorkspaceCrash test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestWorkspaceCrash.moc"
