// Lecture recording through the real engine (Qt Multimedia) against a sound server of the test's
// own: a private PulseAudio daemon whose default source is a null sink's monitor, and whose default
// sink is another null sink. The cases record, finish, quit and kill recordings and play them back.
#include "app/notes/extras/LectureAudioBar.h"
#include "app/notes/extras/LectureAudioController.h"
#include "app/notes/extras/LectureRecordings.h"
#include "app/notes/extras/QtAudioEngine.h"
#include "app/notes/extras/RecordedAudio.h"
#include "app/notes/page/PageRecording.h"
#include "app/ui/KavoriButton.h"
#include "core/kit/SystemClock.h"
#include "core/workspace/Workspace.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <cstdio>
#include <gst/pbutils/pbutils.h>
#include <signal.h>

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

constexpr auto childFolderVariable = "KAVORI_TEST_RECORD_INTO";
constexpr auto childPageVariable = "KAVORI_TEST_RECORD_PAGE";

// The child: records the page's lecture until it is killed, telling how much audio it has.
int recordUntilKilled(const QString& folder, const QString& pageID)
{
    SystemClock clock;
    QtAudioEngine engine;
    LectureAudioController controller(engine, clock, folder);
    QObject::connect(&controller, &LectureAudioController::elapsedSecondsChanged, &controller, [&controller] {
        std::printf("recorded %f\n", controller.elapsedSeconds());
        std::fflush(stdout);
    });
    controller.startRecording(pageID, [](const QString&) {});
    if (!controller.isRecording())
        return 1;
    return QCoreApplication::exec();
}

// The seconds of audio a file decodes to; none when it does not decode to its end.
std::optional<double> decodedSeconds(const QString& path)
{
    QAudioDecoder decoder;
    decoder.setSource(QUrl::fromLocalFile(path));
    double seconds = 0;
    bool finished = false;
    bool failed = false;
    QObject::connect(&decoder, &QAudioDecoder::bufferReady, &decoder, [&] {
        const QAudioBuffer buffer = decoder.read();
        if (buffer.format().sampleRate() > 0)
            seconds += double(buffer.frameCount()) / buffer.format().sampleRate();
    });
    QObject::connect(&decoder, &QAudioDecoder::finished, &decoder, [&] { finished = true; });
    QObject::connect(
        &decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), &decoder, [&] { failed = true; });
    decoder.start();
    QTest::qWaitFor([&] { return finished || failed; }, 20000);
    if (!finished || failed)
        return std::nullopt;
    return seconds;
}

// The channels of a file's audio stream as its decoder sees them; none when it has no audio
// stream. Qt's decoder hands out two channels even for a one-channel file, so GStreamer is asked.
std::optional<int> channelsOf(const QString& path)
{
    if (!gst_init_check(nullptr, nullptr, nullptr))
        return std::nullopt;
    GstDiscoverer* discoverer = gst_discoverer_new(10 * GST_SECOND, nullptr);
    if (!discoverer)
        return std::nullopt;
    gchar* uri = gst_filename_to_uri(QFile::encodeName(path).constData(), nullptr);
    GstDiscovererInfo* info = gst_discoverer_discover_uri(discoverer, uri, nullptr);
    std::optional<int> channels;
    if (info) {
        GList* streams = gst_discoverer_info_get_audio_streams(info);
        if (streams && !streams->next)
            channels = int(gst_discoverer_audio_info_get_channels(GST_DISCOVERER_AUDIO_INFO(streams->data)));
        gst_discoverer_stream_info_list_free(streams);
        gst_object_unref(info);
    }
    g_free(uri);
    gst_object_unref(discoverer);
    return channels;
}

} // namespace

class TestLectureRecordingDevice : public QObject {
    Q_OBJECT

    kavori::test::TempDir m_dir;
    QProcess m_server;
    QString m_skipReason;

    bool pactl(const QStringList& arguments, QByteArray* output = nullptr)
    {
        QProcess p;
        p.start(QStringLiteral("pactl"), arguments);
        const bool ok = p.waitForFinished(5000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        if (output)
            *output = p.readAllStandardOutput().trimmed();
        return ok;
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
                // The virtual microphone: a null sink's monitor, silent unless a case plays a tone
                // into the sink.
                QStringLiteral("--load=module-null-sink sink_name=kavori_room rate=44100 channels=1"),
                // Monitors are not offered as microphones; a remapped source over it is.
                QStringLiteral("--load=module-remap-source master=kavori_room.monitor source_name=kavori_microphone"),
                // A stereo microphone at another rate, in a room of its own.
                QStringLiteral("--load=module-null-sink sink_name=kavori_stereo_room rate=48000 channels=2"),
                QStringLiteral("--load=module-remap-source master=kavori_stereo_room.monitor "
                               "source_name=kavori_stereo_microphone"),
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

    void recordsTwoSecondsAttachesAndPlaysBack_data()
    {
        QTest::addColumn<QString>("microphone");
        QTest::newRow("mono microphone") << QStringLiteral("kavori_microphone");
        QTest::newRow("stereo microphone") << QStringLiteral("kavori_stereo_microphone");
    }

    void recordsTwoSecondsAttachesAndPlaysBack()
    {
        if (!m_skipReason.isEmpty())
            QSKIP(qPrintable(m_skipReason));
        QFETCH(QString, microphone);
        QVERIFY(pactl({ QStringLiteral("set-default-source"), microphone }));
        const auto restore = qScopeGuard([&] {
            pactl({ QStringLiteral("set-default-source"), QStringLiteral("kavori_microphone") });
        });
        SystemClock clock;
        QtAudioEngine engine;
        const QString folder = m_dir.filePath(QStringLiteral("Recordings/") + microphone);
        QDir().mkpath(folder);
        Workspace workspace(m_dir.filePath(microphone + QStringLiteral(".json")), clock);
        workspace.setData(oneNotebook(QStringLiteral("lectures"), QStringLiteral("Lectures"), 2));
        const QString bookID = workspace.data().notebooks.front().id;
        const QString pageID = workspace.data().notebooks.front().pages[1].id;

        LectureAudioBar bar(
            engine, clock, pageID, std::nullopt, KavoriAccent::pomodoro,
            [&](const QString& name) { QVERIFY(pageRecording::attach(workspace, name, bookID, pageID)); }, [] {},
            folder);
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
        // One channel, whatever the microphone gives.
        QCOMPARE(channelsOf(file.fileName()), std::optional<int>(1));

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

        LectureAudioBar bar(
            engine, clock, pageID, std::nullopt, KavoriAccent::pomodoro,
            [&](const QString& name) { QVERIFY(pageRecording::attach(workspace, name, bookID, pageID)); }, [] {},
            folder);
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
        const int code = QApplication::exec();
        QVERIFY2(code == 0,
            qPrintable(QStringLiteral("still running: recording %1, %2 s recorded; %3")
                           .arg(bar.controller().isRecording())
                           .arg(bar.controller().elapsedSeconds())
                           .arg(bar.errorText())));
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

    // The app is killed mid-lecture: the MPEG-4 file has no index yet, but the crash-safe copy
    // written beside it survives up to the last moments, and the next start links it to the page.
    void aRecordingKilledMidLectureIsLinkedToItsPageAtTheNextStart()
    {
        if (!m_skipReason.isEmpty())
            QSKIP(qPrintable(m_skipReason));
        SystemClock clock;
        const QString folder = m_dir.filePath(QStringLiteral("Killed"));
        QDir().mkpath(folder);
        Workspace workspace(m_dir.filePath(QStringLiteral("killed.json")), clock);
        workspace.setData(oneNotebook(QStringLiteral("killed"), QStringLiteral("Killed"), 2));
        workspace.persist();
        const QString pageID = workspace.data().notebooks.front().pages[1].id;
        // A tone in the room: the copy's encoder compresses silence to almost nothing, so only
        // sound fills what its writer hands to the disk.
        QByteArray tone;
        QVERIFY(pactl({ QStringLiteral("load-module"), QStringLiteral("module-sine"),
                          QStringLiteral("sink=kavori_room"), QStringLiteral("frequency=440") },
            &tone));
        const auto silence = qScopeGuard([&] {
            pactl({ QStringLiteral("unload-module"), QString::fromLatin1(tone) });
        });

        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(childFolderVariable), folder);
        env.insert(QString::fromLatin1(childPageVariable), pageID);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForStarted(5000));
        // Long enough for the copy's writer to have handed some of it to the disk.
        constexpr double lecture = 14;
        double recorded = 0;
        QByteArray output;
        QDeadlineTimer deadline(60000);
        while (recorded < lecture && !deadline.hasExpired() && child.state() == QProcess::Running) {
            child.waitForReadyRead(1000);
            output += child.readAllStandardOutput();
            const qsizetype end = output.lastIndexOf('\n');
            const qsizetype start = output.lastIndexOf("recorded ", end);
            if (end > 0 && start >= 0)
                recorded = output.mid(start + 9, end - start - 9).toDouble();
        }
        QVERIFY2(recorded >= lecture,
            qPrintable(QString::fromLocal8Bit(output.right(200) + child.readAllStandardError().right(300))));
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        // The next start: what the crash left is kept and linked, the unplayable rest removed.
        const std::vector<lectureRecordings::CutShort> rescued = lectureRecordings::findCutShort(folder);
        lectureRecordings::removeLeftovers(folder);
        QCOMPARE(rescued.size(), size_t(1));
        QCOMPARE(pageRecording::linkRescued(workspace, folder, rescued), 1);
        const std::optional<QString> linked = workspace.data().notebooks.front().pages[1].recordingFileName;
        QCOMPARE(linked, std::optional<QString>(rescued.front().fileName));
        QVERIFY2(linked->endsWith(QLatin1String(".ogg")), qPrintable(*linked));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList { *linked });
        QCOMPARE(Workspace(m_dir.filePath(QStringLiteral("killed.json")), clock)
                     .data()
                     .notebooks.front()
                     .pages[1]
                     .recordingFileName,
            linked);

        // It decodes to its end, holding the lecture up to what the encoder and muxer still held
        // (about a second): each page of the copy goes to the disk as soon as it is whole.
        const std::optional<double> held = decodedSeconds(QDir(folder).filePath(*linked));
        QVERIFY(held);
        qInfo("killed after %.1f s recorded; %.1f s kept", recorded, *held);
        QVERIFY2(*held >= recorded - 4 && *held <= recorded + 1,
            qPrintable(QStringLiteral("%1 of %2 s").arg(*held).arg(recorded)));
        QCOMPARE(channelsOf(QDir(folder).filePath(*linked)), std::optional<int>(1));

        // And the page's audio bar offers it and plays it.
        QtAudioEngine engine;
        LectureAudioBar bar(
            engine, clock, pageID, linked, KavoriAccent::pomodoro, [](const QString&) {}, [] {}, folder);
        bar.show();
        QTRY_VERIFY_WITH_TIMEOUT(bar.controller().totalDuration() > 0, 10000);
        QVERIFY(bar.playbackButton());
        bar.playbackButton()->click();
        QVERIFY2(bar.controller().isPlaying(), qPrintable(bar.errorText()));
        QTRY_VERIFY_WITH_TIMEOUT(bar.controller().elapsedSeconds() > 0.5, 10000);
        QVERIFY2(bar.errorText().isEmpty(), qPrintable(bar.errorText()));
        bar.playbackButton()->click();
        QVERIFY(!bar.controller().isPlaying());
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(childFolderVariable))
        return recordUntilKilled(qEnvironmentVariable(childFolderVariable), qEnvironmentVariable(childPageVariable));
    TestLectureRecordingDevice test;
    return QTest::qExec(&test, argc, argv);
}
#include "TestLectureRecordingDevice.moc"
