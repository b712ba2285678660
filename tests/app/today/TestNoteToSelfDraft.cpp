/*
 * Checks how a typed note travels between a draft and the workspace that stores it, with time
 * moved by hand on a fake clock. Each test puts a draft over a fresh workspace and calls load()
 * before it types or changes anything, so the draft starts from the stored note. An edit then
 * waits in the draft until the save delay has run out, or until a flush or a clear cuts the wait
 * short. Signal spies and a call counter tell one write from several, and a note typed here from
 * one that came from elsewhere.
 */
#include "app/today/NoteToSelfDraft.h"
#include "core/workspace/Workspace.h"
#include "tests/support/FakeClock.h"

#include <QSignalSpy>
#include <QTest>

using namespace kavori;
using namespace std::chrono_literals;

// Lets an optional string be a column of a test table, where an empty optional stands for no note.
Q_DECLARE_METATYPE(std::optional<QString>)

class TestNoteToSelfDraft : public QObject {
    Q_OBJECT

    static std::unique_ptr<Workspace> workspace(test::FakeClock& clock, std::optional<QString> note)
    {
        // The note goes in with the starting snapshot, so a test can begin with a stored note that
        // no draft has written. The callers declare the clock before the workspace, so it is
        // destroyed after it.
        WorkspaceSnapshot data;
        data.noteToSelf = std::move(note);
        return std::make_unique<Workspace>(data, clock);
    }

private Q_SLOTS:
    // One write, 0.35 s after the last keystroke, of the text as it stood then; it is owed to the
    // account and sent once.
    void typingSavesOnceAfterAPause()
    {
        test::FakeClock clock;
        auto ws = workspace(clock, std::nullopt);
        int sent = 0;
        ws->onPreferencesChanged = [&] { ++sent; };
        NoteToSelfDraft draft(*ws);
        draft.load();
        // Made after load(), so it counts only what the edits cause.
        QSignalSpy changes(ws.get(), &Workspace::dataChanged);
        draft.edit(QStringLiteral("R"));
        clock.advance(200ms);
        draft.edit(QStringLiteral("Re"));
        // 549 ms after "R" but 349 ms after "Re": a delay still counting from the first edit would
        // have fired at 350 ms and failed the next check.
        clock.advance(349ms);
        QCOMPARE(changes.count(), 0);
        QVERIFY(!ws->data().noteToSelf);
        clock.advance(1ms);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(ws->data().noteToSelf, std::optional<QString>(QStringLiteral("Re")));
        QVERIFY(!draft.hasPendingSave());
        QCOMPARE(sent, 1);
        QCOMPARE(ws->data().preferencesUnsent, std::optional<bool>(true));
    }

    void storedValue_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<std::optional<QString>>("stored");
        QTest::newRow("spaces kept around text")
            << QStringLiteral("  call mum  ") << std::optional<QString>(QStringLiteral("  call mum  "));
        QTest::newRow("blanks are no note") << QStringLiteral(" \n\t ") << std::optional<QString>();
        QTest::newRow("empty is no note") << QString() << std::optional<QString>();
    }
    void storedValue()
    {
        QFETCH(QString, typed);
        QFETCH(std::optional<QString>, stored);
        test::FakeClock clock;
        // Starting from a stored note makes the rows without one prove a removal, not just that
        // nothing was written.
        auto ws = workspace(clock, QStringLiteral("old"));
        NoteToSelfDraft draft(*ws);
        draft.load();
        draft.edit(typed);
        clock.advance(NoteToSelfDraft::saveDelay);
        QCOMPARE(ws->data().noteToSelf, stored);
    }

    // Blanks stored as no note: the draft then empties too, so the placeholder returns.
    void blankDraftEmptiesWhenTheNoteGoes()
    {
        test::FakeClock clock;
        auto ws = workspace(clock, QStringLiteral("before"));
        NoteToSelfDraft draft(*ws);
        draft.load();
        QSignalSpy replaced(&draft, &NoteToSelfDraft::replaced);
        draft.edit(QStringLiteral("   "));
        clock.advance(NoteToSelfDraft::saveDelay);
        QVERIFY(!ws->data().noteToSelf);
        QCOMPARE(draft.text(), QString());
        QCOMPARE(replaced.count(), 1);
    }

    // Leaving the screen before the delayed save writes at once; the cancelled save writes nothing.
    void flushWritesPendingDraftOnce()
    {
        test::FakeClock clock;
        auto ws = workspace(clock, std::nullopt);
        NoteToSelfDraft draft(*ws);
        draft.load();
        draft.edit(QStringLiteral("Revise"));
        clock.advance(100ms);
        // Made after the edit, so the one change counted below is the flush's own.
        QSignalSpy changes(ws.get(), &Workspace::dataChanged);
        draft.flush();
        QCOMPARE(ws->data().noteToSelf, std::optional<QString>(QStringLiteral("Revise")));
        QCOMPARE(changes.count(), 1);
        // No timer is left on the clock; the second that follows passes the old due time of 350 ms
        // and still brings no further change.
        QCOMPARE(clock.pendingCount(), 0);
        clock.advance(1s);
        QCOMPARE(changes.count(), 1);
    }

    void flushWithoutChangeWritesNothing()
    {
        test::FakeClock clock;
        auto ws = workspace(clock, QStringLiteral("same"));
        NoteToSelfDraft draft(*ws);
        draft.load();
        QCOMPARE(draft.text(), QStringLiteral("same"));
        QSignalSpy changes(ws.get(), &Workspace::dataChanged);
        draft.flush();
        QCOMPARE(changes.count(), 0);
    }

    // A note pulled by a sync replaces the draft, and is not sent back; a same-text store changes
    // nothing.
    void noteFromElsewhereReplacesDraft()
    {
        test::FakeClock clock;
        auto ws = workspace(clock, std::nullopt);
        int sent = 0;
        ws->onPreferencesChanged = [&] { ++sent; };
        NoteToSelfDraft draft(*ws);
        draft.load();
        QSignalSpy replaced(&draft, &NoteToSelfDraft::replaced);
        ws->editData([](WorkspaceSnapshot& d) { d.noteToSelf = QStringLiteral("from phone"); });
        QCOMPARE(draft.text(), QStringLiteral("from phone"));
        QCOMPARE(replaced.count(), 1);
        // An edit of another field changes the workspace too, but the note's text is the same, so
        // the draft must not announce a replacement.
        ws->editData([](WorkspaceSnapshot& d) { d.focusMinutes = 30; });
        QCOMPARE(replaced.count(), 1);
        clock.advance(NoteToSelfDraft::saveDelay);
        QCOMPARE(ws->data().noteToSelf, std::optional<QString>(QStringLiteral("from phone")));
        QCOMPARE(sent, 0);
        QVERIFY(!ws->data().preferencesUnsent);
    }

    // "Clear" drops the stored note at once and the follow-up save writes no note again.
    void clearWithinTheDelay()
    {
        test::FakeClock clock;
        auto ws = workspace(clock, QStringLiteral("old"));
        NoteToSelfDraft draft(*ws);
        draft.load();
        draft.edit(QStringLiteral("old and new"));
        clock.advance(100ms);
        draft.clear();
        QVERIFY(!ws->data().noteToSelf);
        QCOMPARE(draft.text(), QString());
        // One second takes in both the cancelled edit's due time, 350 ms after typing, and a full
        // delay counted from the clear. A surviving save would bring back "old and new".
        clock.advance(1s);
        QVERIFY(!ws->data().noteToSelf);
    }
};

// Runs the tests on a QCoreApplication, without a display, so nothing here may create a widget.
QTEST_GUILESS_MAIN(TestNoteToSelfDraft)
#include "TestNoteToSelfDraft.moc"
