// Lecture recording through the real engine (Qt Multimedia) against a sound server of the test's
// own: a private PulseAudio daemon whose default source is a null sink's monitor with a tone played
// into that sink, and whose default sink is another null sink. The test records two seconds, attaches the file to a page and
// plays it back.
#include "FileSizeLimit.h"
#include "LectureAudioBar.h"
#include "LectureAudioController.h"
#include "QtAudioEngine.h"
#include "RecordedAudio.h"
#include "TempDir.h"
#include "kit/SystemClock.h"
#include "page/PageRecording.h"
#include "ui/KavoriButton.h"
#include "workspace/Workspace.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

using namespace kavori;

namespace {

// A workspace holding one notebook of blank pages, to record onto.
WorkspaceSnapshot oneNotebook(const QString& id, const QString& title, int pages)
{
    Notebook book;
    book.id = id;
    book.title = title;
    for (int n = 0; n < pages; ++n)
        book.pages.push_back(NotePage::defaultPage()); // each with an id of its own
    WorkspaceSnapshot data;
    data.notebooks = { book };
    return data;
}

} // namespace

class TestLectureRecordingDevice : public QObject {
    Q_OBJECT

    kavori::test::TempDir m_dir;
    QProcess m_server;
    QString m_skipReason;

    bool pactl(const QStringList& arguments)
    {
        QProcess p;
        p.start(QStringLiteral("pactl"), arguments);
        return p.waitForFinished(5000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

private Q_SLOTS:
    void initTestCase()
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        if (daemon.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty()) {
            m_skipReason = QStringLiteral("pulseaudio and pactl are not installed (scripts/deps.sh installs them)");
            return;
        }
        // Everything the daemon keeps goes to the test's folder; the desktop's own server, if
        // any, is left alone.
        const QString home = m_dir.filePath(QStringLiteral("home"));
        const QString runtime = m_dir.filePath(QStringLiteral("runtime"));
        QDir().mkpath(home);
        QDir().mkpath(runtime);
        const QString socket = m_dir.filePath(QStringLiteral("native"));
        qputenv("HOME", home.toUtf8());
        qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
        qputenv("PULSE_RUNTIME_PATH", runtime.toUtf8());
        qputenv("PULSE_SERVER", ("unix:" + socket).toUtf8());
        m_server.setProcessChannelMode(QProcess::MergedChannels);
        m_server.start(daemon,
            { QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                QStringLiteral("--use-pid-file=no"), QStringLiteral("--log-target=stderr"),
                QStringLiteral("--load=module-native-protocol-unix socket=%1 auth-anonymous=1").arg(socket),
                // The virtual microphone: a null sink's monitor, with a tone played into the sink.
                QStringLiteral("--load=module-null-sink sink_name=kavori_room rate=44100 channels=1"),
                QStringLiteral("--load=module-sine sink=kavori_room frequency=440"),
                // Monitors are not offered as microphones; a remapped source over it is.
                QStringLiteral("--load=module-remap-source master=kavori_room.monitor source_name=kavori_microphone"),
                QStringLiteral("--load=module-null-sink sink_name=kavori_speakers") });
        if (!m_server.waitForStarted(5000)) {
            m_skipReason = QStringLiteral("the PulseAudio daemon could not be started here");
            return;
        }
        bool ready = false;
        for (int i = 0; i < 50 && !ready && m_server.state() == QProcess::Running; ++i) {
            QTest::qWait(100);
            ready = QFileInfo::exists(socket) && pactl({ QStringLiteral("info") });
        }
        if (!ready) {
            m_skipReason = QStringLiteral("the PulseAudio daemon does not run in this sandbox: ")
                + QString::fromLocal8Bit(m_server.readAll()).trimmed().right(300);
            return;
        }
        QVERIFY(pactl({ QStringLiteral("set-default-source"), QStringLiteral("kavori_microphone") }));
        QVERIFY(pactl({ QStringLiteral("set-default-sink"), QStringLiteral("kavori_speakers") }));
    }

    void cleanupTestCase()
    {
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            if (!m_server.waitForFinished(5000))
                m_server.kill();
        }
    }

    void recordsTwoSecondsAttachesAndPlaysBack()
    {
        if (!m_skipReason.isEmpty())
            QSKIP(qPrintable(m_skipReason));
        SystemClock clock;
        QtAudioEngine engine;
        const QString folder = m_dir.filePath(QStringLiteral("Recordings"));
        QDir().mkpath(folder);
        Workspace workspace(m_dir.filePath(QStringLiteral("workspace.json")), clock);
        workspace.setData(oneNotebook(QStringLiteral("lectures"), QStringLiteral("Lectures"), 2));
        const QString bookID = workspace.data().notebooks.front().id;
        const QString pageID = workspace.data().notebooks.front().pages[1].id;

        LectureAudioBar bar(engine, clock, pageID, std::nullopt, KavoriAccent::pomodoro,
            [&](const QString& name) { QVERIFY(pageRecording::attach(workspace, name, bookID, pageID)); }, [] {}, folder);
        bar.resize(720, 45);
        bar.show();
        bar.recordButton()->click();
        QVERIFY2(bar.controller().isRecording(), qPrintable(bar.errorText()));
        // The timer counts recorded audio, whose first samples come late on a loaded machine.
        QTRY_VERIFY_WITH_TIMEOUT(bar.controller().elapsedSeconds() >= 2.0, 15000);
        bar.recordButton()->click();
        QVERIFY(!bar.controller().isRecording());

        // Once the file is finished it is on the page it was recorded for.
        QTRY_VERIFY_WITH_TIMEOUT(workspace.data().notebooks.front().pages[1].recordingFileName.has_value(), 10000);
        QVERIFY2(bar.errorText().isEmpty(), qPrintable(bar.errorText()));
        const QString name = *workspace.data().notebooks.front().pages[1].recordingFileName;
        QFile file(QDir(folder).filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray head = file.read(12);
        QCOMPARE(head.mid(4, 4), QByteArray("ftyp")); // an MPEG-4 file
        // Finished, whatever its length: the index that makes it playable is written last.
        const QByteArray rest = file.readAll();
        QVERIFY2(rest.contains("moov") && rest.contains("mdat"), qPrintable(QString::number(file.size())));
        QCOMPARE(bar.controller().currentFileName(), std::optional<QString>(name));
        QVERIFY2(bar.controller().totalDuration() > 0 && bar.controller().totalDuration() < 3.5,
            qPrintable(QString::number(bar.controller().totalDuration())));

        // And it plays back to its end.
        QVERIFY(bar.playbackButton());
        bar.playbackButton()->click();
        QVERIFY2(bar.controller().isPlaying(), qPrintable(bar.errorText()));
        QTRY_VERIFY_WITH_TIMEOUT(!bar.controller().isPlaying(), 8000);
        QVERIFY2(bar.errorText().isEmpty(), qPrintable(bar.errorText()));
        QCOMPARE(bar.controller().currentFileName(), std::optional<QString>(name));
    }

    // The disk fills up during the lecture: whether or not the recorder notices, the file holds
    // no whole audio, so the user is told and the page keeps the recording it had.
    void aFullDiskKeepsThePagesEarlierRecording()
    {
        if (!m_skipReason.isEmpty())
            QSKIP(qPrintable(m_skipReason));
        SystemClock clock;
        QtAudioEngine engine;
        const QString folder = m_dir.filePath(QStringLiteral("Full"));
        QDir().mkpath(folder);
        Workspace workspace(m_dir.filePath(QStringLiteral("full.json")), clock);
        workspace.setData(oneNotebook(QStringLiteral("full"), QStringLiteral("Full"), 1));
        const QString bookID = workspace.data().notebooks.front().id;
        const QString pageID = workspace.data().notebooks.front().pages[0].id;
        const QString earlier = QStringLiteral("lecture-earlier-1700000000.m4a");
        const QByteArray earlierBytes("an earlier lecture");
        m_dir.write(QStringLiteral("Full/") + earlier, earlierBytes);
        QVERIFY(pageRecording::attach(workspace, earlier, bookID, pageID));

        int saved = 0;
        LectureAudioBar bar(
            engine, clock, pageID, earlier, KavoriAccent::pomodoro,
            [&](const QString& name) {
                ++saved;
                pageRecording::attach(workspace, name, bookID, pageID);
            },
            [] {}, folder);
        bar.show();
        bar.recordButton()->click();
        QVERIFY2(bar.controller().isRecording(), qPrintable(bar.errorText()));
        {
            // No file of this process may grow past a few kilobytes: the recording's audio and
            // its index no longer fit, as on a disk with 48 KB free.
            test::FileSizeLimit full(3000);
            QVERIFY(full.isActive());
            QTest::qWait(2000);
            bar.recordButton()->click();
            QTRY_COMPARE_WITH_TIMEOUT(bar.errorText(), QStringLiteral("Recording ended unexpectedly."), 20000);
        }
        QVERIFY(!bar.controller().isRecording());
        QCOMPARE(saved, 0);
        QCOMPARE(workspace.data().notebooks.front().pages[0].recordingFileName, std::optional<QString>(earlier));
        QCOMPARE(bar.controller().currentFileName(), std::optional<QString>(earlier));
        QCOMPARE(kavori::test::TempDir::read(QDir(folder).filePath(earlier)), earlierBytes);
        // Nothing of the failed recording stays behind.
        QTRY_COMPARE_WITH_TIMEOUT(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList { earlier }, 10000);
    }

    void quittingWhileRecordingWritesTheWholeFileFirst()
    {
        if (!m_skipReason.isEmpty())
            QSKIP(qPrintable(m_skipReason));
        SystemClock clock;
        QtAudioEngine engine;
        const QString folder = m_dir.filePath(QStringLiteral("Quit"));
        QDir().mkpath(folder);
        Workspace workspace(m_dir.filePath(QStringLiteral("quit.json")), clock);
        workspace.setData(oneNotebook(QStringLiteral("quit"), QStringLiteral("Quit"), 1));
        const QString bookID = workspace.data().notebooks.front().id;
        const QString pageID = workspace.data().notebooks.front().pages[0].id;

        LectureAudioBar bar(engine, clock, pageID, std::nullopt, KavoriAccent::pomodoro,
            [&](const QString& name) { QVERIFY(pageRecording::attach(workspace, name, bookID, pageID)); }, [] {}, folder);
        bar.show();
        bar.recordButton()->click();
        QVERIFY2(bar.controller().isRecording(), qPrintable(bar.errorText()));

        // The app is quit mid-lecture, once a second and a half of audio is recorded; once its
        // event loop has ended the file is what it is.
        QObject context;
        std::optional<QString> linkedAtExit;
        connect(qApp, &QCoreApplication::aboutToQuit, &context,
            [&] { linkedAtExit = workspace.data().notebooks.front().pages[0].recordingFileName; });
        double recorded = 0;
        connect(&bar.controller(), &LectureAudioController::elapsedSecondsChanged, &context, [&] {
            if (recorded == 0 && bar.controller().elapsedSeconds() >= 1.5) {
                recorded = bar.controller().elapsedSeconds();
                QCoreApplication::quit();
            }
        });
        QTimer::singleShot(30000, &context, [] { QCoreApplication::exit(3); });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!bar.controller().isRecording());
        QVERIFY2(linkedAtExit, qPrintable(bar.errorText()));

        // The whole file: the MPEG-4 index that the recorder writes last is there, and the
        // saved workspace names it.
        QFile file(QDir(folder).filePath(*linkedAtExit));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes.mid(4, 4), QByteArray("ftyp"));
        QVERIFY(bytes.contains("moov"));
        // Holding the audio recorded until the quit.
        const std::optional<double> held = recordedAudio::seconds(file.fileName());
        QVERIFY2(held && *held >= recorded - 0.5,
            qPrintable(QStringLiteral("%1 of %2 s").arg(held.value_or(-1)).arg(recorded)));
        Workspace reread(m_dir.filePath(QStringLiteral("quit.json")), clock);
        QCOMPARE(reread.data().notebooks.front().pages[0].recordingFileName, linkedAtExit);
    }
};

QTEST_MAIN(TestLectureRecordingDevice)
#include "TestLectureRecordingDevice.moc"
