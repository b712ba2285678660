#include "core/kit/Uuid.h"
#include "core/notes/DocumentLibrary.h"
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

constexpr auto childVariable = "KAVORI_TEST_IMPORT_LOOP";

// The text of import n: sizes differ, so a cut copy never passes for a whole one.
QByteArray content(qint64 n)
{
    return QByteArray::number(n).repeated(int(200000 + n % 97 * 1000));
}

// The child: imports one file after another into the library until it is killed.
int importLoop(const QString& folder)
{
    DocumentLibrary library(QDir(folder).filePath(QStringLiteral("library")));
    if (!library.isReadable())
        return 1;
    const QString source = QDir(folder).filePath(QStringLiteral("in"));
    for (qint64 n = qint64(library.documents().size());; ++n) {
        const QString path = QDir(source).filePath(QStringLiteral("%1.txt").arg(n));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content(n)) != content(n).size())
            return 1;
        file.close();
        const std::optional<Document> imported = library.importFile(path);
        if (!imported)
            return 1;
        // Once the import has returned, the document must survive whatever happens next.
        std::printf("imported %s\n", qPrintable(uuidText(imported->id)));
        std::fflush(stdout);
    }
}

} // namespace

class TestDocumentLibraryCrash : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Imports killed at any moment leave no half-copied folder and no index temporary once the
    // library opens again, and every import that returned is listed with its whole file.
    void killedImportsLeaveNothingBehind()
    {
        TempDir dir;
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("in"))));
        const QString root = dir.filePath(QStringLiteral("library"));
        QSet<QString> returned;
        constexpr int kills = 60;
        for (int round = 0; round < kills; ++round) {
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QString::fromLatin1(childVariable), dir.path());
            child.setProcessEnvironment(env);
            child.start(QCoreApplication::applicationFilePath(), {});
            QVERIFY(child.waitForStarted(5000));
            QByteArray output;
            // Every other kill waits for an import to return first, so kills land among imports.
            while (round % 2 == 1 && !output.contains('\n')) {
                QVERIFY2(child.waitForReadyRead(20000), "the child did not import");
                output += child.readAllStandardOutput();
            }
            std::this_thread::sleep_for(std::chrono::microseconds(QRandomGenerator::global()->bounded(30000)));
            ::kill(pid_t(child.processId()), SIGKILL);
            QVERIFY(child.waitForFinished(10000));
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);
            output += child.readAllStandardOutput();
            for (const QByteArray& line : output.split('\n')) {
                if (line.startsWith("imported "))
                    returned.insert(QString::fromLatin1(line.mid(9)));
            }
        }

        DocumentLibrary library(root);
        QVERIFY(library.isReadable());
        QSet<QString> listed;
        for (const Document& document : library.documents()) {
            listed.insert(uuidText(document.id));
            const QByteArray stored = TempDir::read(library.fileURL(document));
            QCOMPARE(qint64(stored.size()), document.byteCount);
            QCOMPARE(stored, content(QFileInfo(document.name).completeBaseName().toLongLong()));
        }
        QVERIFY2(listed.contains(returned), "an import that returned is missing");
        QStringList folders = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QCOMPARE(QSet<QString>(folders.begin(), folders.end()), listed);
        QCOMPARE(QDir(root).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("manifest.json") });
        QVERIFY2(returned.size() >= kills / 4, qPrintable(QString::number(returned.size())));
        qInfo("%d kills, %lld imports returned, %lld listed", kills, qint64(returned.size()), qint64(listed.size()));
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(childVariable))
        return importLoop(qEnvironmentVariable(childVariable));
    TestDocumentLibraryCrash test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestDocumentLibraryCrash.moc"
