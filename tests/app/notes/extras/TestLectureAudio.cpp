// Lecture audio: recording names, the controller over a fake audio seam, and the bar's texts.
#include "FakeAudioEngine.h"
#include "app/notes/extras/LectureAudioBar.h"
#include "app/notes/extras/LectureAudioBarRules.h"
#include "app/notes/extras/LectureAudioController.h"
#include "app/notes/extras/LectureRecordings.h"
#include "app/notes/extras/QtAudioEngine.h"
#include "app/notes/extras/RecordedAudio.h"
#include "app/notes/page/PageRecording.h"
#include "app/ui/KavoriButton.h"
#include "core/workspace/Workspace.h"
#include "tests/support/FakeClock.h"
#include "tests/support/TempDir.h"

#include <QAudioDevice>
#include <QDir>
#include <QMediaDevices>
#include <QSignalSpy>
#include <QTest>

using namespace kavori;
using kavori::test::FakeAudioEngine;
using kavori::test::FakeClock;

namespace {

// 2025-01-01 00:00:00 UTC, the fake clock's start.
constexpr qint64 startSeconds = 1735689600;

// A controller over a fake engine, a fake clock and a temporary folder. The controller is declared
// after those three, so it is destroyed before them.
struct Harness {
    kavori::test::TempDir dir;
    FakeClock clock;
    FakeAudioEngine engine;
    std::unique_ptr<LectureAudioController> controller;
    std::vector<QString> saved;

    Harness() { controller = std::make_unique<LectureAudioController>(engine, clock, dir.path()); }
    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    void start(const QString& pageID = QStringLiteral("p1"))
    {
        controller->startRecording(pageID, [this](const QString& name) { saved.push_back(name); });
    }
};

// One Ogg page of a stream, its checksum left out (only players check it).
QByteArray oggPage(qint64 granule, const QByteArray& body)
{
    // The two zero bytes after the capture pattern are the version and the header type.
    QByteArray page("OggS");
    page.append(char(0)).append(char(0));
    // The granule position goes in with its lowest byte first: 96312 is 0x17838, so the bytes are
    // 38 78 01 and then five zeros.
    for (int i = 0; i < 8; ++i)
        page.append(char((granule >> (8 * i)) & 0xff));
    page.append(QByteArray(12, '\0')); // serial, sequence, checksum
    QByteArray lacing;
    qsizetype left = body.size();
    // A lacing value below 255 ends the packet. A 300-byte body gives 255 and 45, and a body of
    // exactly 255 bytes gives 255 and a closing 0. The number of values must fit in one byte, so a
    // body can hold at most 65024 bytes.
    while (left >= 255) {
        lacing.append(char(255));
        left -= 255;
    }
    lacing.append(char(left));
    page.append(char(lacing.size())).append(lacing).append(body);
    return page;
}

// An Opus stream's head and tags pages: mono, 312 samples of pre-skip.
QByteArray oggHead()
{
    QByteArray head("OpusHead");
    // The pre-skip is split low byte first: 312 is 0x138, which gives 0x38 and then 0x01.
    head.append(char(1)).append(char(1)).append(char(312 & 0xff)).append(char(312 >> 8));
    head.append(QByteArray::fromHex("80bb0000")).append(QByteArray(3, '\0'));
    // Both pages carry granule 0 because neither holds audio, so a copy made of these alone counts
    // as empty.
    return oggPage(0, head) + oggPage(0, QByteArray("OpusTags") + QByteArray(8, '\0'));
}

} // namespace

// Tests of lecture recording from the file names up to the bar. A slot with a _data partner runs
// once per row, and the tests build their own folders, clocks and engines, so none depends on what
// another left behind.
class TestLectureAudio : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QTest calls this once before the other slots, so the changed paths hold for all of them.
    void initTestCase() { kavori::test::useIsolatedStandardPaths(); }

    // The rows pin the cleaning of the id: letters, digits, '-' and '_' stay, while '/', '.' and
    // accented letters go. An id with nothing left becomes "page". Seconds are cut, not rounded,
    // so 987.6 gives 987 and 1.9 gives 1.
    void recordingNames_data()
    {
        QTest::addColumn<QString>("pageID");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("name");
        QTest::newRow("filtered") << "p-7/a.b" << 987.6 << "lecture-p-7ab-987.m4a";
        QTest::newRow("underscore kept") << "Page_2" << 5.0 << "lecture-Page_2-5.m4a";
        QTest::newRow("nothing usable") << "é/ü." << 12.0 << "lecture-page-12.m4a";
        QTest::newRow("empty") << "" << 1.9 << "lecture-page-1.m4a";
    }
    void recordingNames()
    {
        QFETCH(QString, pageID);
        QFETCH(double, seconds);
        QFETCH(QString, name);
        QCOMPARE(lectureRecordings::fileName(pageID, seconds), name);
    }

    void aNameInUseTakesTheNextFreeSecond()
    {
        kavori::test::TempDir dir;
        dir.write(QStringLiteral("lecture-p1-100.m4a"), "a");
        dir.write(QStringLiteral("lecture-p1-101.m4a"), "b");
        // 100.4 is cut to 100; 100 and 101 are taken for p1, so 102 is the first free second.
        QCOMPARE(lectureRecordings::freeFileName(dir.path(), QStringLiteral("p1"), 100.4),
            QStringLiteral("lecture-p1-102.m4a"));
        // Names of another page do not count as taken, so p2 still gets 100.
        QCOMPARE(lectureRecordings::freeFileName(dir.path(), QStringLiteral("p2"), 100.4),
            QStringLiteral("lecture-p2-100.m4a"));
    }

    // A recording cut short by a crash or a kill leaves its partial file; a start removes those
    // and nothing else (finished recordings, whatever page links them or not).
    void aStartRemovesPartialRecordingsOnly()
    {
        kavori::test::TempDir dir;
        const QString finished = dir.write(QStringLiteral("lecture-p1-100.m4a"), "finished");
        QCOMPARE(lectureRecordings::partialPath(finished), finished + QStringLiteral(".mp4"));
        dir.write(QStringLiteral("lecture-p1-101.m4a.mp4"), QByteArray(9000, 'a'));
        dir.write(QStringLiteral("lecture-page-102.m4a.mp4"), "");
        // A finished recording stays even when it is empty; the name decides here, not the size.
        dir.write(QStringLiteral("lecture-p2-103.m4a"), "");
        dir.write(QStringLiteral("holiday.mp4"), "someone's video");
        const QStringList kept { QStringLiteral("holiday.mp4"), QStringLiteral("lecture-p1-100.m4a"),
            QStringLiteral("lecture-p2-103.m4a") };

        // The result is the number of files removed: the two .m4a.mp4 names, one with content and
        // one empty.
        QCOMPARE(lectureRecordings::removeLeftovers(dir.path()), 2);
        // Hidden files are listed too, so a stray one would fail the comparison. Sorting by name
        // matches the order of kept.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), kept);
        QCOMPARE(lectureRecordings::removeLeftovers(dir.path()), 0);
        // A folder that does not exist counts as having nothing to remove, not as an error.
        QCOMPARE(lectureRecordings::removeLeftovers(dir.filePath(QStringLiteral("never made"))), 0);
    }

    // A kill mid-recording leaves the MPEG-4 partial (no index) and the crash-safe Ogg copy. A
    // start keeps a copy that holds audio, cut to its last whole page, under a name of its own;
    // it removes the copies of finished recordings and those with nothing in them. Copies an
    // earlier version named ".m4a.ogv" are kept the same way.
    void aStartKeepsWhatACrashLeftOfARecording_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::newRow("copy named .m4a.ogg") << QStringLiteral(".m4a.ogg");
        QTest::newRow("copy of an earlier version, .m4a.ogv") << QStringLiteral(".m4a.ogv");
    }
    void aStartKeepsWhatACrashLeftOfARecording()
    {
        QFETCH(QString, suffix);
        kavori::test::TempDir dir;
        // An Opus granule counts samples at 48 kHz including the pre-skip, so the 312 is added
        // here to make the audio come out at exactly two seconds.
        const QByteArray audio = oggHead() + oggPage(2 * 48000 + 312, QByteArray(300, 'a'));
        const QString copy = lectureRecordings::companionPath(dir.filePath(QStringLiteral("lecture-p1-100.m4a")));
        // The name for new copies ends in .ogg in both rows; the other suffix is only ever met
        // when reading a folder.
        QCOMPARE(copy, dir.filePath(QStringLiteral("lecture-p1-100.m4a.ogg")));
        // The last page is torn. Its header and single lacing value take 28 bytes, so a cut at 60
        // leaves 32 of its 200 body bytes, and the rescued file has to end before it.
        dir.write(QStringLiteral("lecture-p1-100") + suffix, audio + oggPage(3 * 48000, QByteArray(200, 'b')).left(60));
        dir.write(QStringLiteral("lecture-p1-100.m4a.mp4"), QByteArray(9000, 'm'));
        // Finished whole before the kill: the copy is of no use.
        dir.write(QStringLiteral("lecture-p1-101.m4a"), "finished");
        dir.write(QStringLiteral("lecture-p1-101") + suffix, audio);
        // Killed before any audio reached the copy.
        dir.write(QStringLiteral("lecture-p2-102") + suffix, oggHead());
        dir.write(QStringLiteral("lecture-p2-103") + suffix, "");
        // A name a rescue took before is not replaced.
        dir.write(QStringLiteral("lecture-p3-104.ogg"), "earlier");
        dir.write(QStringLiteral("lecture-p3-104") + suffix, audio);

        const std::vector<lectureRecordings::CutShort> found = lectureRecordings::findCutShort(dir.path());
        QStringList copies;
        QStringList rescued;
        // The results are split into two lists, so that the choice of copies and the choice of new
        // names fail separately.
        for (const lectureRecordings::CutShort& cut : found) {
            copies << cut.copyName;
            rescued << cut.fileName;
        }
        // Three of the five copies are left out: the one beside a finished recording, the one with
        // head pages only and the empty one.
        QCOMPARE(copies,
            (QStringList { QStringLiteral("lecture-p1-100") + suffix, QStringLiteral("lecture-p3-104") + suffix }));
        // lecture-p3-104.ogg already exists, so that copy is given the next free second, 105.
        QCOMPARE(rescued, (QStringList { QStringLiteral("lecture-p1-100.ogg"), QStringLiteral("lecture-p3-105.ogg") }));
        // Found, not yet renamed: found again the same way until kept.
        QCOMPARE(lectureRecordings::findCutShort(dir.path()), found);
        for (const lectureRecordings::CutShort& cut : found)
            QVERIFY(lectureRecordings::keepCutShort(dir.path(), cut));
        // Four unwanted files are absent from the listing below, yet one is counted here, so the
        // other three are not part of this count.
        QCOMPARE(lectureRecordings::removeLeftovers(dir.path()), 1);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
            (QStringList { QStringLiteral("lecture-p1-100.ogg"), QStringLiteral("lecture-p1-101.m4a"),
                QStringLiteral("lecture-p3-104.ogg"), QStringLiteral("lecture-p3-105.ogg") }));
        // Equal to the bytes before the torn page, which shows that the cut fell on the page
        // boundary.
        QCOMPARE(kavori::test::TempDir::read(dir.filePath(QStringLiteral("lecture-p1-100.ogg"))), audio);
        QCOMPARE(
            kavori::test::TempDir::read(dir.filePath(QStringLiteral("lecture-p3-104.ogg"))), QByteArray("earlier"));
        // Read back through the Ogg reader: (96312 - 312) / 48000 gives 2.0 seconds, and the whole
        // pages now span the entire file, so there is nothing further to cut.
        const std::optional<recordedAudio::OggAudio> kept
            = recordedAudio::oggOpus(dir.filePath(QStringLiteral("lecture-p1-100.ogg")));
        QVERIFY(kept);
        QCOMPARE(kept->seconds, 2.0);
        QCOMPARE(kept->wholeBytes, qint64(audio.size()));
        // A kept recording no longer has a copy's name, so a later start does not take it for one
        // again.
        QVERIFY(lectureRecordings::findCutShort(dir.path()).empty());
    }

    // A start rescues a recording a kill cut short in two steps, the link to its page and the
    // copy's new name; a start that ends anywhere between leaves what the next start finds and
    // links. Earlier versions renamed first and linked after: what such a start left renamed is
    // linked too, unless the page took a newer recording since. The recording a page held before
    // goes with the link, unless the account holds the notebook: the account and other devices
    // link it until the rescued link reaches them, which the notebook's mark sends.
    void aStartThatEndsMidRescueLeavesTheRecordingToTheNext_data()
    {
        // One of "find", "link" or "rename": the last step the interrupted start completed. The
        // test body acts on "link" and "rename"; "find" needs no action, since finding changes
        // nothing.
        QTest::addColumn<QString>("endedAfter");
        QTest::addColumn<QString>("pageHeld"); // seconds of the page's earlier recording, if any
        // Whether the page ends up pointing at the rescued recording. If not, it keeps the one it
        // held.
        QTest::addColumn<bool>("linked");
        QTest::addColumn<bool>("accountHolds"); // the service stored the notebook
        QTest::newRow("finding the copy") << "find"
                                          << "" << true << false;
        QTest::newRow("linking the page") << "link"
                                          << "" << true << false;
        // From here on pageHeld matters. The rescued recording carries second 100, so a page
        // holding 50 has an older one and is relinked, while a page holding 500 has a newer one
        // and is left alone.
        QTest::newRow("an earlier version's rename") << "rename"
                                                     << "" << true << false;
        QTest::newRow("an earlier version's rename, the page held an older one") << "rename"
                                                                                 << "50" << true << false;
        QTest::newRow("an earlier version's rename, the page recorded again since") << "rename"
                                                                                    << "500" << false << false;
        QTest::newRow("finding the copy, the page held an older one") << "find"
                                                                      << "50" << true << false;
        // When the account holds the notebook the page is still relinked, but the older file has
        // to stay on disk.
        QTest::newRow("finding the copy, the account holds the page's older one") << "find"
                                                                                  << "50" << true << true;
        QTest::newRow("an earlier version's rename, the account holds the page's older one") << "rename"
                                                                                             << "50" << true << true;
    }
    // Builds a saved workspace and a cut-short copy, plays a start that ends early, then runs a
    // full start and checks the link in memory, the link on disk and the files left over.
    void aStartThatEndsMidRescueLeavesTheRecordingToTheNext()
    {
        QFETCH(QString, endedAfter);
        QFETCH(QString, pageHeld);
        QFETCH(bool, linked);
        QFETCH(bool, accountHolds);
        kavori::test::TempDir dir;
        // Kept apart from workspace.json, because the folder's complete listing is compared at the
        // end.
        const QString folder = dir.filePath(QStringLiteral("Recordings"));
        QVERIFY(QDir().mkpath(folder));
        const QString file = dir.filePath(QStringLiteral("workspace.json"));
        FakeClock clock;
        QString notebookID;
        QString key;
        QString held;
        {
            // This workspace only prepares the saved state. It is gone before the later ones open
            // the same file, so they see what a new process would see.
            Workspace ws(file, clock);
            const Notebook book = ws.createNotebook(QStringLiteral("Lectures"), "olive", "ruled");
            notebookID = book.id;
            // The page id is made by the workspace, so the file names below have to be built from
            // its key instead of being written out.
            key = lectureRecordings::pageKey(book.pages.front().id);
            if (!pageHeld.isEmpty()) {
                // For a pageHeld of 50 this gives lecture-<key>-50.m4a.
                held = QStringLiteral("lecture-%1-%2.m4a").arg(key, pageHeld);
                QFile earlier(QDir(folder).filePath(held));
                QVERIFY(earlier.open(QIODevice::WriteOnly));
                earlier.write("earlier");
                earlier.close();
                QVERIFY(pageRecording::attach(ws, held, notebookID, book.pages.front().id));
            }
            if (accountHolds) {
                // Set after attach(), so that the unsent mark checked at the end has to come from
                // the rescue and not from this earlier link.
                ws.editData([](WorkspaceSnapshot& d) {
                    d.notebooks.front().isCloudSynced = true;
                    d.notebooks.front().revision = 3;
                });
            }
            // Without this the later workspaces would not find the prepared notebook in the file.
            ws.persist();
        }
        // This copy ends on a whole page, so a plain rename gives the same bytes as a proper
        // rescue, and one comparison at the end serves all rows.
        const QByteArray audio = oggHead() + oggPage(2 * 48000 + 312, QByteArray(300, 'a'));
        const QString copyName = QStringLiteral("lecture-%1-100.m4a.ogg").arg(key);
        const QString rescued = QStringLiteral("lecture-%1-100.ogg").arg(key);
        {
            // The inner scope closes the file, so its bytes are written out before the folder is
            // searched.
            QFile copy(QDir(folder).filePath(copyName));
            QVERIFY(copy.open(QIODevice::WriteOnly));
            copy.write(audio);
        }

        // The start that ends early.
        {
            const std::vector<lectureRecordings::CutShort> found = lectureRecordings::findCutShort(folder);
            // The copy is found whatever the page already holds; the question of older or newer
            // belongs to the linking.
            QCOMPARE(found.size(), size_t(1));
            QCOMPARE(found.front().fileName, rescued);
            if (endedAfter == u"link") {
                Workspace ws(file, clock);
                ws.finishLoading();
                // The page is linked to a name that does not exist on disk yet. That is the state
                // between the two steps, and the next start must finish the renaming.
                QVERIFY(pageRecording::attach(ws, rescued, notebookID, ws.data().notebooks.front().pages.front().id));
            } else if (endedAfter == u"rename") {
                // The opposite state: the file has its new name but the page knows nothing of it,
                // and no copy is left to find.
                QVERIFY(QDir(folder).rename(copyName, rescued));
            }
        }

        // The next start, as the application's.
        Workspace ws(file, clock);
        const std::vector<lectureRecordings::CutShort> found = lectureRecordings::findCutShort(folder);
        // Covers the rows where the copy is still there. After a rename the list is empty, and the
        // link has to come from the call below.
        pageRecording::linkRescued(ws, folder, found);
        pageRecording::linkLeftUnlinkedOnceLoaded(ws, folder);
        // Both linking calls were made before loading ended, so their outcome is looked at only
        // from here on.
        ws.finishLoading();
        const QString expected = linked ? rescued : held;
        QCOMPARE(ws.data().notebooks.front().pages.front().recordingFileName, std::optional<QString>(expected));
        // A second workspace on the same file shows that the link reached the disk and not only
        // the memory of ws.
        Workspace reread(file, clock);
        reread.finishLoading();
        QCOMPARE(reread.data().notebooks.front().pages.front().recordingFileName, std::optional<QString>(expected));
        // The recording is whole under its new name, the copy gone; an earlier recording it
        // replaced went with the link, a newer one stayed.
        QCOMPARE(kavori::test::TempDir::read(QDir(folder).filePath(rescued)), audio);
        QStringList left { rescued };
        // The earlier file stays in two cases: the page still uses it, or the account still links
        // to it. A row with either one must name a pageHeld, or an empty name would be expected in
        // the folder.
        if (!linked || accountHolds)
            left << held;
        // Names compare as text, so -100 comes before -50.
        left.sort();
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name), left);
        // Marked for the next pass to send, when the account holds the notebook.
        QCOMPARE(reread.data().notebooks.front().hasUnsentChanges.value_or(false), accountHolds && linked);
        // A start after that finds nothing more to do.
        QVERIFY(lectureRecordings::findCutShort(folder).empty());
        // Zero also when the page kept its newer recording. The rescued file then stays unlinked
        // in the folder, and repeated starts must not link it after all.
        QCOMPARE(pageRecording::linkLeftUnlinked(ws, folder), 0);
    }

    // A key may itself contain dashes, so the seconds are what follows the last one:
    // lecture-p-7ab-987 gives p-7ab, and a UUID keeps its four dashes. Without seconds, as in
    // lecture-p1, there is no key.
    void pageKeysOfRecordingNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");
        QTest::newRow("uuid") << lectureRecordings::fileName(QStringLiteral("0C97D845-CE09-456B-A1E0-E1B8DE724989"),
            1797417652) << QStringLiteral("0C97D845-CE09-456B-A1E0-E1B8DE724989");
        QTest::newRow("rescued") << QStringLiteral("lecture-p-7ab-987.ogg") << QStringLiteral("p-7ab");
        // The key is the cleaned id, not the original. Matching a file to a page therefore has to
        // compare keys, since "p-7/a.b" cannot be recovered from "p-7ab".
        QTest::newRow("cleaned id") << lectureRecordings::fileName(QStringLiteral("p-7/a.b"), 987.6)
                                    << QStringLiteral("p-7ab");
        QTest::newRow("not ours") << QStringLiteral("holiday.ogg") << QString();
        QTest::newRow("no seconds") << QStringLiteral("lecture-p1.ogg") << QString();
    }

    void pageKeysOfRecordingNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, key);
        // A name without a key is compared as an empty string, so the last two rows expect no key
        // at all.
        QCOMPARE(lectureRecordings::pageKeyOf(name).value_or(QString()), key);
    }

    // A name is plain when it can only mean an entry directly inside a folder. Separators of
    // either kind, the dot entries, the empty name and control characters are refused, even where
    // the file system would accept them.
    void plainFileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("plain");
        QTest::newRow("recording") << "lecture-p1-5.m4a" << true;
        QTest::newRow("parent") << ".." << false;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("climbs out") << "../../.bashrc" << false;
        QTest::newRow("absolute") << "/etc/passwd" << false;
        QTest::newRow("backslash") << "a\\b.m4a" << false;
        QTest::newRow("control") << QStringLiteral("a\nb.m4a") << false;
    }
    void plainFileNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, plain);
        QCOMPARE(lectureRecordings::isPlainFileName(name), plain);
        // pathIn() has to agree with the check row by row, so a caller that goes through it gets
        // no path for a refused name.
        QCOMPARE(lectureRecordings::pathIn(QStringLiteral("/r"), name).has_value(), plain);
    }

    // Minutes do not roll over into hours: 3725 seconds are 62 minutes and 5 seconds, shown as
    // 62:05. Fractions are dropped, so 59.9 stays at 00:59.
    void formatTime_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "00:00";
        QTest::newRow("floor") << 59.9 << "00:59";
        QTest::newRow("minute") << 61.99 << "01:01";
        QTest::newRow("hour") << 3600.0 << "60:00";
        QTest::newRow("past an hour") << 3725.0 << "62:05";
        QTest::newRow("negative") << -5.0 << "00:00";
        // NaN and infinity need their own handling, because converting them to an integer is
        // undefined in C++.
        QTest::newRow("not a number") << std::nan("") << "00:00";
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << "00:00";
    }
    void formatTime()
    {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(LectureAudioController::formatTime(seconds), text);
    }

    // One full pass over a single controller: record, stop, play, and let the file end. The later
    // steps rely on the name and state the earlier ones left.
    void recordStopAndPlay()
    {
        Harness h;
        h.start(QStringLiteral("p-1"));
        QVERIFY(h.controller->isRecording());
        // The clock has not moved yet, so the name carries its start second.
        const QString name = QStringLiteral("lecture-p-1-%1.m4a").arg(startSeconds);
        QCOMPARE(h.engine.recordedPaths, std::vector<QString> { h.path(name) });

        // The timer copies the recorder's time every quarter second.
        h.engine.recorderTime = 1.2;
        // 249 ms is one short of the tick, so the elapsed time still reads 0 although the recorder
        // is already at 1.2. The next millisecond completes the 250.
        h.clock.advance(std::chrono::milliseconds(249));
        QCOMPARE(h.controller->elapsedSeconds(), 0.0);
        h.clock.advance(std::chrono::milliseconds(1));
        QCOMPARE(h.controller->elapsedSeconds(), 1.2);

        // Set after the last tick, so a total of 2.4 shows that stopping reads the recorder once
        // more and does not reuse the copied 1.2.
        h.engine.recorderTime = 2.4;
        h.controller->stopRecording();
        QVERIFY(!h.controller->isRecording());
        QCOMPARE(h.saved, std::vector<QString> { name });
        QCOMPARE(h.controller->currentFileName(), std::optional(name));
        QCOMPARE(h.controller->totalDuration(), 2.4);
        QCOMPARE(h.controller->elapsedSeconds(), 0.0);
        // The quarter-second timer has to end with the recording; one left pending would go on
        // ticking on a stopped controller.
        QCOMPARE(h.clock.pendingCount(), 0);
        // A second stop does nothing, so the recording is not saved twice.
        h.controller->stopRecording();
        QCOMPARE(h.saved.size(), size_t(1));

        // Chosen to differ from the recorded 2.4, so the total below can only have come from the
        // player.
        h.engine.durations.insert(h.path(name), 90);
        h.engine.playerTime = 7;
        h.controller->togglePlayback();
        QVERIFY(h.controller->isPlaying());
        QCOMPARE(h.controller->totalDuration(), 90.0);
        h.clock.advance(std::chrono::milliseconds(250));
        QCOMPARE(h.controller->elapsedSeconds(), 7.0);
        h.engine.finishPlaying();
        // Waited for instead of checked at once, which leaves the controller free to handle the
        // end from the event loop, after the player's callback has returned.
        QTRY_VERIFY(!h.controller->isPlaying());
        QCOMPARE(h.controller->elapsedSeconds(), 0.0);
        // Reaching the end resets the position but keeps the file and its length, so it can be
        // played again.
        QCOMPARE(h.controller->currentFileName(), std::optional(name));
        QCOMPARE(h.controller->totalDuration(), 90.0);
        QCOMPARE(h.clock.pendingCount(), 0);
    }

    void aSecondRecordingInTheSameSecondGetsItsOwnFile()
    {
        Harness h;
        h.start();
        h.controller->stopRecording();
        // The clock stands still, so the seconds are the same. The second name moves on by one
        // because the fake recorder left the first file in the folder.
        h.start();
        h.controller->stopRecording();
        QCOMPARE(h.saved.size(), size_t(2));
        QCOMPARE(h.saved[0], QStringLiteral("lecture-p1-%1.m4a").arg(startSeconds));
        QCOMPARE(h.saved[1], QStringLiteral("lecture-p1-%1.m4a").arg(startSeconds + 1));
    }

    void togglePlaybackStopsAndStartsAgainFromZero()
    {
        Harness h;
        h.dir.write(QStringLiteral("a.m4a"), "x");
        h.controller->syncPageRecording(QStringLiteral("a.m4a"));
        h.controller->togglePlayback();
        h.engine.playerTime = 3;
        // 500 ms covers two ticks, so the player's time has been copied by now.
        h.clock.advance(std::chrono::milliseconds(500));
        QCOMPARE(h.controller->elapsedSeconds(), 3.0);
        h.controller->togglePlayback();
        QVERIFY(!h.controller->isPlaying());
        QCOMPARE(h.controller->elapsedSeconds(), 0.0);
        h.controller->togglePlayback();
        QVERIFY(h.controller->isPlaying());
        // The fake player still reports 3, but no tick has passed since the restart, so 0 shows
        // that the position was reset and not carried over.
        QCOMPARE(h.controller->elapsedSeconds(), 0.0);
    }

    // Covers three cases in turn: the same name again, a name without a file, and a page change
    // during a recording.
    void syncFollowsThePageButNotWhileRecording()
    {
        Harness h;
        h.dir.write(QStringLiteral("a.m4a"), "x");
        h.engine.durations.insert(h.path(QStringLiteral("a.m4a")), 30);
        h.controller->syncPageRecording(QStringLiteral("a.m4a"));
        QCOMPARE(h.controller->totalDuration(), 30.0);
        // The length comes from a player made during the sync. Syncing the same name again must
        // not open the file once more.
        const int made = h.engine.playersMade;
        h.controller->syncPageRecording(QStringLiteral("a.m4a"));
        QCOMPARE(h.engine.playersMade, made);

        h.controller->syncPageRecording(QStringLiteral("missing.m4a"));
        // The name is kept even though the file is missing, and the error appears only when
        // playback is asked for.
        QCOMPARE(h.controller->currentFileName(), std::optional(QStringLiteral("missing.m4a")));
        QCOMPARE(h.controller->totalDuration(), 0.0);
        h.controller->togglePlayback();
        QCOMPARE(h.controller->errorMessage(), std::optional(QStringLiteral("Audio file not found on this computer.")));
        QVERIFY(!h.controller->isPlaying());

        h.start();
        h.controller->syncPageRecording(QStringLiteral("a.m4a"));
        // The sync is ignored while recording, and the new recording's own name is not shown yet
        // either, so the previous name stays.
        QCOMPARE(h.controller->currentFileName(), std::optional(QStringLiteral("missing.m4a")));
        QVERIFY(h.controller->isRecording());
    }

    void aNameFromANotebookStaysInsideTheFolder()
    {
        Harness h;
        // A file outside the recordings folder that the name would reach.
        kavori::test::TempDir outside;
        const QString target = outside.write(QStringLiteral("secret.m4a"), "x");
        // The target really exists, so a refusal has to come from the form of the name and not
        // from a missing file.
        const QString climbing = QDir(h.dir.path()).relativeFilePath(target);
        // Guards the test itself: if the relative path did not climb, the checks below would prove
        // nothing.
        QVERIFY(climbing.startsWith(QLatin1String("..")));
        h.controller->syncPageRecording(climbing);
        QCOMPARE(h.controller->totalDuration(), 0.0);
        h.controller->togglePlayback();
        // The engine was not even asked to open the file, and the message is the same as for a
        // missing one.
        QCOMPARE(h.engine.playersMade, 0);
        QCOMPARE(h.controller->errorMessage(), std::optional(QStringLiteral("Audio file not found on this computer.")));
    }

    // The access value travels as an int and is cast back in the test, so the enum needs no
    // registration as a column type. In the first two rows the recorder would work, so their
    // message can only come from the access check.
    void failuresSetTheirText_data()
    {
        QTest::addColumn<int>("access");
        QTest::addColumn<QString>("recorderError");
        QTest::addColumn<bool>("starts");
        QTest::addColumn<QString>("message");
        QTest::newRow("denied") << int(MicrophoneAccess::denied) << "" << true
                                << "Microphone access is disabled in System Settings.";
        QTest::newRow("restricted") << int(MicrophoneAccess::restricted) << "" << true
                                    << "Microphone access is disabled in System Settings.";
        QTest::newRow("no recorder") << int(MicrophoneAccess::authorized) << "No encoder." << true
                                     << "Recording failed: No encoder.";
        QTest::newRow("no microphone") << int(MicrophoneAccess::authorized) << "" << false
                                       << "Could not start microphone recording.";
    }
    void failuresSetTheirText()
    {
        QFETCH(int, access);
        QFETCH(QString, recorderError);
        QFETCH(bool, starts);
        QFETCH(QString, message);
        Harness h;
        h.dir.write(QStringLiteral("a.m4a"), "x");
        h.controller->syncPageRecording(QStringLiteral("a.m4a"));
        // Playback runs before the failing start, so that the check below has something to see
        // being stopped.
        h.controller->togglePlayback();
        QVERIFY(h.controller->isPlaying());
        h.engine.access = MicrophoneAccess(access);
        h.engine.recorderError = recorderError;
        h.engine.recordStarts = starts;
        h.start();
        // A failed start has stopped the playback all the same.
        QVERIFY(!h.controller->isPlaying());
        QVERIFY(!h.controller->isRecording());
        QCOMPARE(h.controller->errorMessage(), std::optional(message));
        QVERIFY(h.saved.empty());
    }

    // Two ways to fail: the engine gives no player, and its reason is put into the message; or it
    // gives one whose play() returns false, which has a fixed text.
    void playbackFailures_data()
    {
        QTest::addColumn<QString>("playerError");
        QTest::addColumn<bool>("starts");
        QTest::addColumn<QString>("message");
        QTest::newRow("no player") << "Unreadable." << true << "Playback failed: Unreadable.";
        QTest::newRow("does not start") << "" << false << "Could not play lecture audio.";
    }
    void playbackFailures()
    {
        QFETCH(QString, playerError);
        QFETCH(bool, starts);
        QFETCH(QString, message);
        Harness h;
        h.dir.write(QStringLiteral("a.m4a"), "x");
        h.controller->syncPageRecording(QStringLiteral("a.m4a"));
        // Set after the sync, which makes a player of its own for the length, so that only the
        // button press meets the error.
        h.engine.playerError = playerError;
        h.engine.playStarts = starts;
        h.controller->togglePlayback();
        QVERIFY(!h.controller->isPlaying());
        QCOMPARE(h.controller->errorMessage(), std::optional(message));
        // The next press clears the line first.
        h.engine.playerError.clear();
        h.engine.playStarts = true;
        h.controller->togglePlayback();
        QCOMPARE(h.controller->errorMessage(), std::nullopt);
    }

    void anUnsuccessfulFinishKeepsRecording()
    {
        Harness h;
        h.start();
        // Calls the recorder's callback directly, as an engine would on a failure nobody asked
        // for. The message may arrive through the event loop, so it is waited for.
        h.engine.recorder->onFinished(false);
        QTRY_COMPARE(h.controller->errorMessage(), std::optional(QStringLiteral("Recording ended unexpectedly.")));
        // The error is only shown. The recording stays open until someone stops it.
        QVERIFY(h.controller->isRecording());
    }

    void thePermissionQuestion()
    {
        Harness h;
        h.engine.access = MicrophoneAccess::notDetermined;
        h.start();
        QVERIFY(h.controller->isWaitingForMicrophone());
        // A second start while the first waits is ignored.
        h.start(QStringLiteral("other"));
        QCOMPARE(h.engine.permissionRequests, 1);
        // After a refusal the controller no longer waits, which is why the start below can ask
        // again.
        h.engine.answerPermission(false);
        QCOMPARE(h.controller->errorMessage(),
            std::optional(QStringLiteral("Microphone permission is required to record lectures.")));
        QVERIFY(!h.controller->isRecording());

        h.start();
        // The fake's access stays at notDetermined, so it is the granted answer itself that starts
        // the recording, not a second look at the access.
        h.engine.answerPermission(true);
        QVERIFY(h.controller->isRecording());
        // A single path, and it names p1: the ignored start for "other" was dropped and not
        // queued.
        QCOMPARE(h.engine.recordedPaths.size(), size_t(1));
        QVERIFY(h.engine.recordedPaths[0].endsWith(QStringLiteral("lecture-p1-%1.m4a").arg(startSeconds)));
    }

    void aBarClosedWhileWaitingRecordsNothing()
    {
        kavori::test::TempDir dir;
        FakeClock clock;
        FakeAudioEngine engine;
        engine.access = MicrophoneAccess::notDetermined;
        // Declared before the bar, like closed, because the bar's callbacks write to both.
        std::vector<QString> saved;
        bool closed = false;
        {
            LectureAudioBar bar(
                engine, clock, QStringLiteral("p1"), std::nullopt, KavoriAccent::ocean,
                [&](const QString& n) { saved.push_back(n); }, [&] { closed = true; }, dir.path());
            bar.recordButton()->click();
            QVERIFY(bar.controller().isWaitingForMicrophone());
            bar.closeButton()->click();
            QVERIFY(closed);
            // The late yes arrives while the bar still exists, so closing it must already have
            // called off the start.
            engine.answerPermission(true);
            QVERIFY(!bar.controller().isRecording());
        }
        // Checked after the bar is gone, so that its destruction is covered as well: nothing
        // recorded, nothing saved and no file made.
        QVERIFY(engine.recordedPaths.empty());
        QVERIFY(saved.empty());
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    // The texts are pure functions of the state, so they are tested without a widget. An empty
    // playback text stands for no button.
    void barTexts_data()
    {
        QTest::addColumn<bool>("recording");
        QTest::addColumn<bool>("playing");
        QTest::addColumn<double>("elapsed");
        QTest::addColumn<double>("total");
        QTest::addColumn<bool>("hasFile");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("timer");
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("playback");
        QTest::newRow("no recording") << false << false << 0.0 << 0.0 << false << "Record lecture"
                                      << "00:00"
                                      << "Record"
                                      << "";
        QTest::newRow("page's file") << false << false << 0.0 << 90.0 << true << "Lecture audio"
                                     << "01:30"
                                     << "Re-record"
                                     << "Play";
        // A total of 0 with a file present still offers Play; pressing it is what brings up the
        // error.
        QTest::newRow("unreadable file") << false << false << 0.0 << 0.0 << true << "Lecture audio"
                                         << "00:00"
                                         << "Re-record"
                                         << "Play";
        // While recording, the old file's length is ignored and its Play button is hidden. 4502
        // seconds are 75 minutes and 2 seconds.
        QTest::newRow("recording") << true << false << 4502.0 << 90.0 << true << "Recording lecture…"
                                   << "75:02"
                                   << "Stop"
                                   << "";
        // Position and length are shown together only during playback; at rest the length stands
        // alone.
        QTest::newRow("playing") << false << true << 7.4 << 90.0 << true << "Lecture audio"
                                 << "00:07 / 01:30"
                                 << "Re-record"
                                 << "Stop";
    }
    void barTexts()
    {
        QFETCH(bool, recording);
        QFETCH(bool, playing);
        QFETCH(double, elapsed);
        QFETCH(double, total);
        QFETCH(bool, hasFile);
        const lectureAudioBar::State s { recording, playing, elapsed, total, hasFile };
        QTEST(lectureAudioBar::title(s), "title");
        QTEST(lectureAudioBar::timerLabel(s), "timer");
        QTEST(lectureAudioBar::recordButtonTitle(s), "record");
        QTEST(lectureAudioBar::playbackButtonTitle(s).value_or(QString()), "playback");
    }

    // Drives the bar through its buttons alone and compares the visible texts after each step,
    // with time moved by the fake clock.
    void theBarRecordsAttachesAndPlays()
    {
        kavori::test::TempDir dir;
        FakeClock clock;
        FakeAudioEngine engine;
        std::vector<QString> savedOnFirstPage;
        LectureAudioBar bar(
            engine, clock, QStringLiteral("p1"), std::nullopt, KavoriAccent::ocean,
            [&](const QString& n) { savedOnFirstPage.push_back(n); }, [] {}, dir.path());
        bar.resize(700, 45);
        bar.show();
        QCOMPARE(bar.titleText(), QStringLiteral("Record lecture"));
        QCOMPARE(bar.timerText(), QStringLiteral("00:00"));
        // Without a recording the button does not exist at all; it is not merely disabled.
        QVERIFY(!bar.playbackButton());
        QCOMPARE(bar.recordButton()->text(), QStringLiteral("Record"));

        bar.recordButton()->click();
        QCOMPARE(bar.titleText(), QStringLiteral("Recording lecture…"));
        QVERIFY(!bar.playbackButton());
        QCOMPARE(bar.recordButton()->text(), QStringLiteral("Stop"));
        engine.recorderTime = 3.3;
        clock.advance(std::chrono::milliseconds(250));
        QCOMPARE(bar.timerText(), QStringLiteral("00:03"));

        // Turning the page mid-way keeps recording, and the file belongs to the first page.
        bar.setPage(QStringLiteral("p2"), std::nullopt);
        // Installed in the middle of a recording. The callback in force when it started has to be
        // the one that is called, or the file would be attached to the wrong page.
        bar.setOnRecordingSaved([](const QString&) { QFAIL("the second page's callback"); });
        QVERIFY(bar.controller().isRecording());
        // No tick follows this change, so the 00:05 below is read at the moment of stopping.
        engine.recorderTime = 5;
        bar.recordButton()->click();
        QCOMPARE(savedOnFirstPage.size(), size_t(1));
        QCOMPARE(bar.titleText(), QStringLiteral("Lecture audio"));
        QCOMPARE(bar.timerText(), QStringLiteral("00:05"));
        QCOMPARE(bar.recordButton()->text(), QStringLiteral("Re-record"));
        QVERIFY(bar.playbackButton());
        QCOMPARE(bar.playbackButton()->text(), QStringLiteral("Play"));

        bar.playbackButton()->click();
        QCOMPARE(bar.playbackButton()->text(), QStringLiteral("Stop"));
        engine.playerTime = 2;
        clock.advance(std::chrono::milliseconds(250));
        // No length was set for this path, so the fake player reports 0, and the total stays at
        // the five seconds measured while recording.
        QCOMPARE(bar.timerText(), QStringLiteral("00:02 / 00:05"));
        engine.finishPlaying();
        QTRY_COMPARE(bar.playbackButton()->text(), QStringLiteral("Play"));
        QCOMPARE(bar.timerText(), QStringLiteral("00:05"));

        // Another page with another recording name stops nothing running but follows the page.
        bar.setPage(QStringLiteral("p3"), QStringLiteral("gone.m4a"));
        // The new page names a file that is not in the folder. The bar still offers Play for it,
        // and the press shows the error.
        bar.playbackButton()->click();
        QCOMPARE(bar.errorText(), QStringLiteral("Audio file not found on this computer."));
        QCOMPARE(bar.titleText(), QStringLiteral("Lecture audio"));
    }

    // Both callbacks write to one list, so their order is tested too. The save must come before
    // the close, since the owner may remove the bar once it is told of the closing.
    void closingWhileRecordingSavesFirst()
    {
        kavori::test::TempDir dir;
        FakeClock clock;
        FakeAudioEngine engine;
        std::vector<QString> events;
        LectureAudioBar bar(
            engine, clock, QStringLiteral("p1"), std::nullopt, KavoriAccent::ocean,
            [&](const QString& n) { events.push_back(QStringLiteral("saved ") + n); },
            [&] { events.push_back(QStringLiteral("closed")); }, dir.path());
        bar.recordButton()->click();
        bar.closeButton()->click();
        QCOMPARE(events,
            (std::vector<QString> {
                QStringLiteral("saved lecture-p1-%1.m4a").arg(startSeconds), QStringLiteral("closed") }));
        // Closing stops the recorder exactly once.
        QCOMPARE(engine.recorderStops, 1);
    }

    // Runs the real engine where no input device exists, which makes the failing start repeatable.
    void theRealEngineWithoutAMicrophone()
    {
        if (!QMediaDevices::audioInputs().isEmpty())
            QSKIP("this computer has a microphone");
        kavori::test::TempDir dir;
        FakeClock clock;
        QtAudioEngine engine;
        LectureAudioController controller(engine, clock, dir.path());
        std::vector<QString> saved;
        controller.startRecording(QStringLiteral("p1"), [&](const QString& n) { saved.push_back(n); });
        QVERIFY(!controller.isRecording());
        // Either text is accepted, because it depends on the platform's audio backend whether
        // making the recorder or starting it fails.
        QVERIFY(controller.errorMessage() == QStringLiteral("Could not start microphone recording.")
            || controller.errorMessage()->startsWith(QStringLiteral("Recording failed: ")));
        QVERIFY(saved.empty());
        // Nothing else breaks: a missing file still reads as missing.
        controller.syncPageRecording(QStringLiteral("none.m4a"));
        // The failed recording must leave the controller usable, and the earlier error gives way
        // to the new one.
        controller.togglePlayback();
        QCOMPARE(controller.errorMessage(), std::optional(QStringLiteral("Audio file not found on this computer.")));
    }

    void theRealEngineRefusesAnUnreadableFile()
    {
        QtAudioEngine engine;
        const AudioMade<AudioPlayer> player = engine.makePlayer(QStringLiteral("/nonexistent/lecture.m4a"));
        // A failure means both parts together: no player and a reason. The controller puts that
        // reason after "Playback failed: ", so an empty one would leave the message unfinished.
        QVERIFY(!player.made);
        QVERIFY(!player.error.isEmpty());
    }

    void removingTheBarSavesTheRecording()
    {
        kavori::test::TempDir dir;
        FakeClock clock;
        FakeAudioEngine engine;
        std::vector<QString> saved;
        {
            LectureAudioBar bar(
                engine, clock, QStringLiteral("p1"), std::nullopt, KavoriAccent::ocean,
                [&](const QString& n) { saved.push_back(n); }, [] {}, dir.path());
            // Neither stop nor close is pressed. The end of the scope destroys the bar in the
            // middle of a recording, and that alone has to save it; saved is declared outside so
            // that it is still there to receive the name.
            bar.recordButton()->click();
        }
        QCOMPARE(saved.size(), size_t(1));
    }
};

// Creates the application object that the widgets need and runs the slots. The class with Q_OBJECT
// is defined in a .cpp, so its moc output has to be included after it.
QTEST_MAIN(TestLectureAudio)
#include "TestLectureAudio.moc"
