/*
 * Builds workspace snapshots in memory, turns them into the JSON bytes of a workspace file and
 * opens a Workspace on a path in a chosen way. Both fullSnapshot and defaultFileWith start from
 * defaultSnapshot, so they share its device id. The functions are inline, so several test programs
 * or sources can include them without clashing definitions. The background way of opening waits on
 * the event loop and so needs a running Qt application.
 */
#pragma once

// The snapshots, files and ways of opening a workspace that the workspace file tests share.

#include "core/kit/DayKey.h"
#include "core/kit/Json.h"
#include "core/kit/Uuid.h"
#include "core/workspace/Workspace.h"
#include "tests/support/FailingDevice.h"
#include "tests/support/FakeClock.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorkspaceProbe.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>
#include <algorithm>
#include <csignal>
#include <limits>
#include <sys/resource.h>
#include <tuple>
#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kavori::test::workspacefile {

// Kept constant so that the snapshots built here agree on the device id from one call to the next.
inline constexpr auto fixedDeviceID = "0A1B2C3D-4E5F-4A6B-8C7D-8E9FA0B1C2D3";

inline WorkspaceSnapshot defaultSnapshot()
{
    WorkspaceSnapshot s;
    s.deviceID = QString::fromLatin1(fixedDeviceID);
    return s;
}

inline QByteArray encoded(const WorkspaceSnapshot& s)
{
    // The result is dereferenced unchecked, so the snapshot passed in must be one that can be
    // encoded.
    return *json::encode(s);
}

// The default file with one key replaced (valueText given) or removed (valueText null).
inline QByteArray defaultFileWith(const char* key, const QByteArray& valueText)
{
    // QJsonObject keeps its keys sorted, so the key order of the result may differ from that of
    // encoded().
    QJsonObject o = QJsonDocument::fromJson(encoded(defaultSnapshot())).object();
    // The brackets let a bare value such as 5 be parsed as the array [5] and taken out again.
    // valueText must be valid JSON: text that fails to parse gives an empty array, whose at(0) is
    // undefined, and inserting an undefined value removes the key.
    if (valueText.isNull())
        o.remove(QLatin1StringView(key));
    else
        o.insert(QLatin1StringView(key), QJsonDocument::fromJson("[" + valueText + "]").array().at(0));
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// The completed flag comes before the due date here, the reverse of the order in the makeTask
// call.
inline FocusTask task(const QString& title, bool completed = false, std::optional<QString> dueDate = std::nullopt)
{
    return makeTask(title, dueDate, completed, QStringLiteral("Inbox"));
}

// A snapshot with every field set, nested records and every optional field included.
inline WorkspaceSnapshot fullSnapshot()
{
    // Several ids are made anew on each call, so two full snapshots are never equal. A test has to
    // keep the one it wrote to compare it with what it reads back.
    WorkspaceSnapshot s = defaultSnapshot();
    FocusTask t = task(QStringLiteral("Review \"organic\" chemistry — ch. 4 ✓"));
    t.remoteID = QStringLiteral("65a1b2c3d4e5f60718293a4b");
    t.revision = QStringLiteral("2024-05-01T08:30:00.250Z");
    t.note = QStringLiteral("line one\nline two\ttab");
    t.dueDate = QStringLiteral("2025-01-02");
    // 9223372036854775807 has no exact double, so a number that passed through one on its way to
    // or from the file would come back changed.
    t.estimatedMinutes = std::numeric_limits<qint64>::max();
    t.subtasks = std::vector<FocusSubtask> { { newUuidText(), QStringLiteral("Step 🧪"), true } };
    t.scheduledAt = Instant { 757400000.123456789 };
    // A negative instant with a fraction that binary cannot hold exactly; sign and fraction both
    // have to survive.
    t.reminderAt = Instant { -0.1 };
    t.pageLink = TaskPageLink { QStringLiteral("nb-chem"), QStringLiteral("p1"), 3 };
    t.recurrence = QStringLiteral("weekly");
    FocusTask bare = task(QStringLiteral("Bare"));
    // Set but empty, which must stay distinct from a list that was never set.
    bare.subtasks = std::vector<FocusSubtask> {};
    s.tasks = { t, bare };
    s.records = { { newUuid(), Instant { 757390000.75 }, 1500, QStringLiteral("Read"), QStringLiteral("r1"),
        QStringLiteral("65a1b2c3d4e5f60718293a4b"), true } };
    PendingWrite w { newUuid(), PendingWriteKind::updateTask };
    w.taskID = t.id;
    w.remoteTaskID = t.remoteID;
    // This write copies its values from t, so t must be filled in first. The minutes and the
    // recurrence differ from the task's, which shows up any mix-up between the two records.
    w.expectedUpdatedAt = t.revision;
    w.title = t.title;
    w.note = t.note;
    w.priority = QStringLiteral("high");
    w.completed = true;
    w.project = t.project;
    w.dueDate = t.dueDate;
    w.estimatedMinutes = 40;
    w.subtasks = std::vector<FocusSubtask> {};
    w.scheduledAt = t.scheduledAt;
    w.pageLink = t.pageLink;
    w.recurrence = QStringLiteral("daily");
    PendingWrite session { newUuid(), PendingWriteKind::saveSession };
    session.sessionStartedAt = Instant { 757380000.5 };
    session.sessionEndedAt = Instant { 757381500.5 };
    session.sessionNote = QStringLiteral("done");
    s.pending = { w, session };
    // The conflict takes its id from the write and holds a full copy of it, so a whole write is
    // encoded one level deeper. Its service id is an empty string although the task has one.
    s.conflicts = std::vector<TaskConflict> { { w.id, t.id, QString(), t.title, w, Instant { 757390001 } } };
    s.parkingLot = { { newUuid(), QStringLiteral("buy milk"), Instant { 1.5 } } };
    s.habits = { { newUuid(), QStringLiteral("Walk"), { QStringLiteral("2025-01-01") }, 1735689600123 } };
    s.exams
        = { { newUuid(), QStringLiteral("Final"), QStringLiteral("Chemistry"), QStringLiteral("2025-02-01"), 30, 17 } };
    s.flashcards = { { newUuid(), QStringLiteral("nb-chem"), QStringLiteral("Front"), QStringLiteral("Back"), 4,
        Instant { 757500000.25 } } };
    // The second folder refers to the first by id, and the notebook below refers to the second, so
    // the references form a chain.
    s.folders = { { QStringLiteral("f1"), QStringLiteral("Science"), std::nullopt },
        { QStringLiteral("f2"), QStringLiteral("Chem"), QStringLiteral("f1") } };
    NotePage page { QStringLiteral("p1"), QStringLiteral("Alkenes"), QStringLiteral("grid"), QStringLiteral("white") };
    // 0.30000000000000004 needs all 17 significant digits to be read back as the same double, and
    // 1e-9 brings in exponent notation.
    page.strokes = { { QStringLiteral("s1"), QStringLiteral("pen"), QStringLiteral("#112233"), 0.0035,
        QStringLiteral("italic"), { { 0.1, 0.2, 0.5 }, { 0.30000000000000004, 1e-9, 1 } } } };
    page.textBoxes = { { QStringLiteral("b1"), 0.1, 0.2, 0.5, QStringLiteral("two\nlines"), true, false, true } };
    page.typedText = QStringLiteral("typed");
    page.backgroundImageBase64 = QStringLiteral("/9j/4AAQ");
    page.aspect = 1.4142135623730951;
    page.format = QStringLiteral("portrait");
    page.extent = 2.5;
    // The rows differ in length, two cells and then one, so a reader that assumes a rectangular
    // table would fail.
    page.tables = std::vector<NoteTable> { { QStringLiteral("t1"), 0.1, 0.5, 0.8, 0.2,
        { { QStringLiteral("A"), QStringLiteral("B") }, { QStringLiteral("1") } } } };
    page.live = NoteLive { QStringLiteral("today"), QStringLiteral("2025-01-01"), 50, 120, QStringLiteral("Today") };
    page.recordingFileName = QStringLiteral("lecture.m4a");
    Notebook nb { QStringLiteral("nb-chem"), QStringLiteral("Organic"), QStringLiteral("olive"), QStringLiteral("CH"),
        QStringLiteral("f2"), Instant { 757390000.001 }, { page }, QStringLiteral("notes.pdf"), QStringLiteral("pdf"),
        7, QStringLiteral("owner-1"), true };
    s.notebooks = { nb };
    // A copy of the finished notebook with its own id and no folder, so the trash also covers the
    // case of an unset folder.
    Notebook trashed = nb;
    trashed.id = QStringLiteral("nb-old");
    trashed.folderID.reset();
    s.trashedNotebooks = { trashed };
    s.stats = CloudStats { Instant { 757382400 }, 45, 3, QMap<QString, qint64> { { QStringLiteral("2025-01-01"), 45 } },
        QMap<QString, qint64> { { QStringLiteral("2024-12-31"), 10 } }, 2, 88 };
    s.focusMinutes = 50;
    s.breakMinutes = 10;
    s.weeklyGoalMinutes = 600;
    s.accentName = QStringLiteral("matcha");
    s.themeMode = QStringLiteral("dark");
    s.alertSound = QStringLiteral("none");
    s.ambientSound = QStringLiteral("rain");
    // Computed in double this is 0.30000000000000004 and not 0.3, so rounding on the way to the
    // file would show.
    s.ambientVolume = 0.1 + 0.2;
    s.lastTaskVersion = QStringLiteral("v42");
    s.language = QStringLiteral("pt-BR");
    s.todayCardOrder = std::vector<QString> { QStringLiteral("focus"), QStringLiteral("tasks") };
    s.hiddenTodayCards = std::vector<QString> {};
    s.noteToSelf = QStringLiteral("Be kind");
    s.aiHelpEnabled = true;
    s.touchIDLockEnabled = false;
    s.eveningNoteEnabled = true;
    s.eveningNoteHour = 21;
    s.dndDuringFocus = false;
    s.streakFreezes = 2;
    return s;
}

// Hidden entries and directories are listed too, so leftovers beside the workspace file are
// noticed. Sorting by name makes the result comparable with a fixed list.
inline QStringList filesIn(const QString& dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// The name uses local time to the second: 09:05:07 on 1 January 2025 gives
// "workspace.json.damaged-20250101-090507". The clock must not have moved on since the file was
// set aside.
inline QString damagedName(const FakeClock& clock)
{
    return QStringLiteral("workspace.json.damaged-")
        + clock.now().toDateTime().toLocalTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

// The file opened: read in the background, or read at once and saved, after an edit
// ("edited") or as it is. None when the background read never finished.
inline std::unique_ptr<Workspace> opened(const QString& path, FakeClock& clock, QStringView how)
{
    if (how == u"background") {
        auto ws = std::make_unique<Workspace>(path, Workspace::Loading::heavyPartsLater, clock);
        bool loaded = false;
        ws->finishLoadingInBackground([&] { loaded = true; });
        // qWaitFor handles events while it waits, which lets the callback arrive. On a timeout the
        // result is null, so callers must check it.
        return QTest::qWaitFor([&] { return loaded; }) ? std::move(ws) : nullptr;
    }
    auto ws = std::make_unique<Workspace>(path, clock);
    // Needs a file with at least one notebook. Any text other than "background" or "edited" skips
    // this step and saves the file as it was read.
    if (how == u"edited")
        ws->editData([](WorkspaceSnapshot& d) { d.notebooks[0].title = QStringLiteral("First edit"); });
    ws->persist();
    return ws;
}

} // namespace kavori::test::workspacefile
