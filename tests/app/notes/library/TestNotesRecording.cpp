#include "NotesViewScreen.h"

using namespace kavori;
using namespace kavori::test;
using namespace kavori::test::notesview;

// Lecture recordings: stored on the page they began on, saved when leaving or quitting.
class TestNotesRecording : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void recordingIsStoredOnThePageItBeganOn_data()
    {
        QTest::addColumn<int>("turnBefore");
        QTest::addColumn<int>("turnDuring");
        QTest::addColumn<int>("expected");
        QTest::newRow("started on page 1, stopped on page 3") << 0 << 2 << 0;
        QTest::newRow("bar opened on page 1, started on page 3") << 2 << 0 << 2;
        QTest::newRow("started on page 2, page 2 moved later meanwhile") << 1 << -1 << 2;
    }

    void recordingIsStoredOnThePageItBeganOn()
    {
        QFETCH(int, turnBefore);
        QFETCH(int, turnDuring);
        QFETCH(int, expected);
        Screen s;
        s.state().openNotebook("chem", 0);
        NotebookPageView* page = s.view->pageView();
        page->button(QStringLiteral("mic"))->click();
        QVERIFY(s.view->audioBar());
        page->turnPage(turnBefore);
        const QString beganOn = s.stored("chem").pages[size_t(turnBefore)].id;
        s.view->audioBar()->recordButton()->click();
        QVERIFY(s.audio->recorder);
        // The file is named for the page it is recorded for.
        QVERIFY2(s.audio->recordedPaths.back().contains(beganOn), qPrintable(s.audio->recordedPaths.back()));
        if (turnDuring >= 0)
            page->turnPage(turnDuring);
        else
            page->movePageLater();
        s.fixture.cloud.uploads.clear();
        s.view->audioBar()->recordButton()->click();
        const Notebook& chem = s.stored("chem");
        for (int i = 0; i < int(chem.pages.size()); ++i)
            QCOMPARE(chem.pages[size_t(i)].recordingFileName.has_value(), i == expected);
        QCOMPARE(chem.pages[size_t(expected)].id, beganOn);
        QVERIFY(chem.pages[size_t(expected)].recordingFileName->contains(beganOn));
        QCOMPARE(s.fixture.cloud.uploads, QStringList { "chem" });
    }

    void leavingTheNotebookStopsAndSavesTheRecording_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("back to the library") << "library";
        QTest::newRow("the Library button") << "button";
        QTest::newRow("another notebook") << "other";
        QTest::newRow("leaving the Notes screen") << "screen";
    }

    void leavingTheNotebookStopsAndSavesTheRecording()
    {
        QFETCH(QString, how);
        Screen s;
        s.state().openNotebook("chem", 1);
        const QString pageID = s.stored("chem").pages[1].id;
        QVERIFY(s.startRecording());
        QVERIFY(s.audio->recorder && !s.audio->recorder->stopped);
        QPointer<NotebookPageView> page = s.view->pageView();
        if (how == "library")
            s.state().closeNotebook();
        else if (how == "button")
            page->button(QStringLiteral("back"))->click();
        else if (how == "other")
            s.state().openNotebook("loose", 0);
        else
            s.view.reset();
        // The microphone is closed: the recorder was stopped once and is gone.
        QCOMPARE(s.audio->recorderStops, 1);
        QTRY_VERIFY(!s.audio->recorder);
        QTRY_VERIFY(!page);
        const Notebook& chem = s.stored("chem");
        QCOMPARE(chem.pages[1].id, pageID);
        QVERIFY(chem.pages[1].recordingFileName);
        QCOMPARE(QFileInfo(s.audio->recordedPaths.back()).fileName(), *chem.pages[1].recordingFileName);
    }

    void recordingFinishedAfterTheViewIsGoneIsStillSaved()
    {
        // Writing the file's end takes the real recorder a moment after stop: the notebook may be
        // closed and the screen gone by then, and nothing of either may be called.
        Screen s;
        s.audio->finishOnStop = false;
        s.state().openNotebook("chem", 2);
        QVERIFY(s.startRecording());
        AudioRecorder* recorder = s.audio->recorder;
        s.view.reset();
        QCOMPARE(s.audio->recorderStops, 1);
        QVERIFY(!s.stored("chem").pages[2].recordingFileName);
        FakeAudioEngine::finishRecording(*recorder, true);
        QVERIFY(s.stored("chem").pages[2].recordingFileName);
        QCOMPARE(s.fixture.cloud.uploads.count("chem"), 1);
        settle();
    }

    void quittingTheAppStopsAndSavesTheRecording_data()
    {
        // Quit in the app menu, Ctrl+Q, the tray panel's Quit and an update's restart all ask
        // QCoreApplication::quit(); closing the only window asks the same without a tray.
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("fileFinishesLater");
        QTest::newRow("Quit") << "quit" << false;
        QTest::newRow("closing the last window") << "close" << false;
        QTest::newRow("Quit while the file's end takes a moment") << "quit" << true;
        QTest::newRow("Quit twice while the file's end takes a moment") << "quit twice" << true;
    }

    void quittingTheAppStopsAndSavesTheRecording()
    {
        QFETCH(QString, how);
        QFETCH(bool, fileFinishesLater);
        Screen s;
        s.audio->finishOnStop = !fileFinishesLater;
        s.state().openNotebook("chem", 0);
        QVERIFY(s.startRecording());
        // The page shown when the app quits is not the one the recording began on.
        s.view->pageView()->turnPage(2);
        const QString beganOn = s.stored("chem").pages[0].id;

        // What the page holds at the moment the event loop ends, after which nothing more is
        // written.
        std::optional<QString> linkedAtExit;
        int stopsAtExit = -1;
        QObject context;
        connect(qApp, &QCoreApplication::aboutToQuit, &context, [&] {
            linkedAtExit = s.stored("chem").pages[0].recordingFileName;
            stopsAtExit = s.audio->recorderStops;
        });
        const bool quitOnClose = QApplication::quitOnLastWindowClosed();
        QApplication::setQuitOnLastWindowClosed(how == "close");
        QTimer::singleShot(0, &context, [&] {
            if (how == "close")
                s.view->close();
            else
                QCoreApplication::quit();
            if (how == "quit twice")
                QCoreApplication::quit();
        });
        bool finishedWhileRunning = false;
        if (fileFinishesLater) {
            QTimer::singleShot(300, &context, [&] {
                // The loop still runs: the quit waits for the file.
                QVERIFY(s.audio->recorder && s.audio->recorder->stopped);
                finishedWhileRunning = true;
                FakeAudioEngine::finishRecording(*s.audio->recorder, true);
            });
        }
        // A quit that never comes back fails here instead of hanging.
        QTimer::singleShot(5000, &context, [] { QCoreApplication::exit(3); });
        const int code = QApplication::exec();
        QApplication::setQuitOnLastWindowClosed(quitOnClose);

        QCOMPARE(code, 0);
        QCOMPARE(finishedWhileRunning, fileFinishesLater);
        QCOMPARE(stopsAtExit, 1);
        QVERIFY(linkedAtExit);
        QCOMPARE(QFileInfo(s.audio->recordedPaths.back()).fileName(), *linkedAtExit);
        QVERIFY(linkedAtExit->contains(beganOn));
        const Notebook& chem = s.stored("chem");
        QVERIFY(!chem.pages[2].recordingFileName);
        QCOMPARE(s.fixture.cloud.uploads.count("chem"), 1);
        // Nothing is held any more: the next quit ends the loop at once.
        QTimer::singleShot(0, &context, [] { QCoreApplication::quit(); });
        QTimer::singleShot(5000, &context, [] { QCoreApplication::exit(3); });
        QCOMPARE(QApplication::exec(), 0);
    }

    void aQuitWithoutARecordingIsNotHeld()
    {
        Screen s;
        s.state().openNotebook("chem", 0);
        s.view->pageView()->button(QStringLiteral("mic"))->click();
        QVERIFY(s.view->audioBar());
        QObject context;
        QTimer::singleShot(0, &context, [] { QCoreApplication::quit(); });
        QTimer::singleShot(5000, &context, [] { QCoreApplication::exit(3); });
        QCOMPARE(QApplication::exec(), 0);
        QCOMPARE(s.audio->recorderStops, 0);
    }

    // Recording a page again replaces its recording: the earlier file goes from the recordings
    // folder once the new link has reached the account (until then another device may still link
    // the earlier one), unless another page (in the trash too) still names it.
    void recordingAgainRemovesTheReplacedFile_data()
    {
        QTest::addColumn<QString>("alsoNamedBy");
        QTest::addColumn<bool>("reaches");
        QTest::addColumn<bool>("removed");
        QTest::newRow("named by no other page") << "" << true << true;
        QTest::newRow("named by another notebook's page too") << "cells" << true << false;
        QTest::newRow("named by a notebook in the trash") << "trash" << true << false;
        QTest::newRow("the new link has not reached the account") << "" << false << false;
    }

    void recordingAgainRemovesTheReplacedFile()
    {
        QFETCH(QString, alsoNamedBy);
        QFETCH(bool, reaches);
        QFETCH(bool, removed);
        Screen s;
        s.state().openNotebook("chem", 0);
        LectureAudioBar* bar = s.startRecording();
        QVERIFY(bar && bar->controller().isRecording());
        bar->recordButton()->click();
        const std::optional<QString> first = s.stored("chem").pages[0].recordingFileName;
        QVERIFY(first);
        const QString firstPath = QDir(bar->controller().folder()).filePath(*first);
        QVERIFY(QFile::exists(firstPath));
        if (alsoNamedBy == u"cells") {
            s.fixture.workspace->editData(
                [&](WorkspaceSnapshot& data) { data.notebooks[1].pages[0].recordingFileName = first; });
        } else if (alsoNamedBy == u"trash") {
            s.fixture.workspace->editData([&](WorkspaceSnapshot& data) {
                Notebook trashed = notebook("old", "Old lectures");
                trashed.pages[0].recordingFileName = first;
                data.trashedNotebooks.push_back(trashed);
            });
        }

        s.fixture.cloud.sendsReach = reaches;
        s.fixture.cloud.sendGate.held = true;
        s.fixture.cloud.uploads.clear();
        bar->recordButton()->click();
        QVERIFY(bar->controller().isRecording());
        bar->recordButton()->click();
        const std::optional<QString> second = s.stored("chem").pages[0].recordingFileName;
        QVERIFY(second && second != first);
        QVERIFY(QFile::exists(QDir(bar->controller().folder()).filePath(*second)));
        QCOMPARE(bar->controller().currentFileName(), second);
        // The new link is on its way: the earlier recording is still there.
        QCOMPARE(s.fixture.cloud.uploads, QStringList { "chem" });
        QVERIFY(QFile::exists(firstPath));
        s.fixture.cloud.sendGate.open();
        QTRY_COMPARE(QFile::exists(firstPath), !removed);
    }

    // A recording made again while its link cannot reach the account keeps the earlier one; the
    // next new link that reaches it takes every recording it replaced, and a copy rescued after a
    // crash stays.
    void recordingsKeptOfflineGoOnceALinkReachesTheAccount()
    {
        Screen s;
        s.state().openNotebook("chem", 0);
        LectureAudioBar* bar = s.startRecording();
        QVERIFY(bar);
        bar->recordButton()->click();
        const QDir folder(bar->controller().folder());
        const QString first = *s.stored("chem").pages[0].recordingFileName;
        const QString rescued = QStringLiteral("lecture-%1-1.ogg").arg(s.stored("chem").pages[0].id);
        QFile copy(folder.filePath(rescued));
        QVERIFY(copy.open(QIODevice::WriteOnly));
        copy.close();

        s.fixture.cloud.sendsReach = false;
        bar->recordButton()->click();
        bar->recordButton()->click();
        const QString second = *s.stored("chem").pages[0].recordingFileName;
        QVERIFY(second != first);
        QVERIFY(folder.exists(first));

        s.fixture.cloud.sendsReach = true;
        bar->recordButton()->click();
        bar->recordButton()->click();
        const QString third = *s.stored("chem").pages[0].recordingFileName;
        QVERIFY(third != second);
        QTRY_VERIFY(!folder.exists(first));
        QVERIFY(!folder.exists(second));
        QVERIFY(folder.exists(third));
        QVERIFY(folder.exists(rescued));
    }

    void aFailedRecordingLeavesThePagesEarlierOne_data()
    {
        QTest::addColumn<bool>("failsWhileRecording");
        QTest::newRow("the recorder fails mid-way (disk full)") << true;
        QTest::newRow("finishing the file fails") << false;
    }

    void aFailedRecordingLeavesThePagesEarlierOne()
    {
        QFETCH(bool, failsWhileRecording);
        WorkspaceSnapshot data = library();
        data.notebooks[0].pages[0].recordingFileName = QStringLiteral("lecture-earlier.m4a");
        Screen s(data);
        s.state().openNotebook("chem", 0);
        LectureAudioBar* bar = s.startRecording();
        QVERIFY(bar && bar->controller().isRecording());
        if (failsWhileRecording)
            s.audio->recorder->onFinished(false);
        else
            s.audio->finishSucceeds = false;
        s.fixture.cloud.uploads.clear();
        bar->recordButton()->click();
        QVERIFY(!bar->controller().isRecording());
        QCOMPARE(s.stored("chem").pages[0].recordingFileName, std::optional<QString>("lecture-earlier.m4a"));
        QVERIFY(s.fixture.cloud.uploads.isEmpty());
        QCOMPARE(bar->errorText(), QStringLiteral("Recording ended unexpectedly."));
        // The bar still offers the page's earlier recording.
        QCOMPARE(bar->controller().currentFileName(), std::optional<QString>("lecture-earlier.m4a"));
    }
};

QTEST_MAIN(TestNotesRecording)
#include "TestNotesRecording.moc"
