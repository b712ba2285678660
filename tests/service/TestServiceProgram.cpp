// The kavori-service program itself: --add-user and what it prints on start.
#include "service/server/LocalService.h"
#include "tests/support/ServiceTestClient.h"
#include "tests/support/TempDir.h"

#include <QProcess>
#include <QTcpServer>
#include <QTest>

using kavori::service::LocalService;

// Each test launches the built program as a child process on a temporary data directory of its
// own.
class TestServiceProgram : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { kavori::test::useIsolatedStandardPaths(); }

    // The program runs to its end first. A LocalService opened in this process on the same
    // directory then accepts the sign-in, which shows the account was written to disk.
    void addUserReadsThePasswordFromStandardInput()
    {
        kavori::test::TempDir dir;
        QProcess program;
        program.start(QStringLiteral(KAVORI_SERVICE_PROGRAM),
            { QStringLiteral("--data"), dir.path(), QStringLiteral("--add-user"), QStringLiteral("Admin@Example.com"),
                QStringLiteral("--name"), QStringLiteral("Admin"), QStringLiteral("--admin") });
        QVERIFY(program.waitForStarted());
        program.write("Zebra-Umbrella-42\n");
        // End of input lets the program finish even if it reads beyond the first line.
        program.closeWriteChannel();
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitCode(), 0);

        LocalService service({ dir.path(), 0, {} });
        QString error;
        QVERIFY2(service.start(&error), qPrintable(error));
        kavori::test::ServiceTestClient client(service);
        QCOMPARE(
            client.signInWithPassword(QStringLiteral("admin@example.com"), QStringLiteral("Zebra-Umbrella-42")).status,
            200);
        const QJsonObject user
            = client.get(QStringLiteral("/api/auth/session")).json.value(QStringLiteral("user")).toObject();
        QCOMPARE(user.value(QStringLiteral("isAdmin")), QJsonValue(true));
        QCOMPARE(user.value(QStringLiteral("name")).toString(), QStringLiteral("Admin"));
    }

    void addUserRefusesAShortPassword()
    {
        kavori::test::TempDir dir;
        QProcess program;
        program.start(QStringLiteral(KAVORI_SERVICE_PROGRAM),
            { QStringLiteral("--data"), dir.path(), QStringLiteral("--add-user"), QStringLiteral("a@example.com") });
        QVERIFY(program.waitForStarted());
        // Five characters, below the minimum of 8 that the error message names.
        program.write("short\n");
        program.closeWriteChannel();
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitCode(), 1);
        QVERIFY(program.readAllStandardError().contains("8 to 1024 characters"));
    }

    void startPrintsWhereTheCertificatesAndTheMailboxAre()
    {
        kavori::test::TempDir dir;
        // Listening on port 0 makes the system pick a free port. The probe has to close before the
        // program can bind that number.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        const quint16 port = probe.serverPort();
        probe.close();

        QProcess program;
        program.start(QStringLiteral(KAVORI_SERVICE_PROGRAM),
            { QStringLiteral("--data"), dir.path(), QStringLiteral("--port"), QString::number(port) });
        QVERIFY(program.waitForStarted());
        QByteArray out;
        // Each read removes what it returns and the macro evaluates this expression repeatedly, so
        // the chunks are gathered in out for the checks below.
        QTRY_VERIFY_WITH_TIMEOUT((out += program.readAllStandardOutput()).contains("mailbox"), 30000);
        program.kill();
        program.waitForFinished();
        QVERIFY(out.contains(QStringLiteral("https://localhost:%1").arg(port).toUtf8()));
        QVERIFY(out.contains(dir.filePath(QStringLiteral("tls/ca.pem")).toUtf8()));
        QVERIFY(out.contains(dir.filePath(QStringLiteral("mailbox.log")).toUtf8()));
    }
};

QTEST_GUILESS_MAIN(TestServiceProgram)
#include "TestServiceProgram.moc"
