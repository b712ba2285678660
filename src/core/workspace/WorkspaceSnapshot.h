#pragma once

#include "core/notes/NoteFolder.h"
#include "core/notes/Notebook.h"
#include "core/tasks/Exam.h"
#include "core/tasks/Flashcard.h"
#include "core/tasks/Habit.h"
#include "core/workspace/CloudStats.h"
#include "core/workspace/FocusRecord.h"
#include "core/workspace/FocusTask.h"
#include "core/workspace/ParkingLotItem.h"
#include "core/workspace/PendingWrite.h"
#include "core/workspace/TaskConflict.h"

#include <QString>
#include <optional>
#include <vector>

namespace kavori {

// Everything persisted locally: the whole workspace file. Optional fields that are not set stay
// not set (missing key), and each reader of a preference supplies its own fallback.
struct WorkspaceSnapshot {
    std::vector<FocusTask> tasks;
    std::vector<FocusRecord> records;
    std::vector<PendingWrite> pending;
    std::optional<std::vector<TaskConflict>> conflicts;
    std::vector<ParkingLotItem> parkingLot;
    std::vector<Habit> habits;
    std::vector<Exam> exams;
    std::vector<Flashcard> flashcards;
    std::vector<NoteFolder> folders;
    std::vector<Notebook> notebooks;
    std::vector<Notebook> trashedNotebooks;
    std::optional<CloudStats> stats;
    qint64 focusMinutes = 25;
    qint64 breakMinutes = 5;
    qint64 weeklyGoalMinutes = 300;
    QString accentName = QStringLiteral("pomodoro");
    std::optional<QString> themeMode = QStringLiteral("system");
    QString alertSound = QStringLiteral("kavori_chime");
    QString ambientSound = QStringLiteral("off");
    double ambientVolume = 0.45;
    QString deviceID = newDeviceID();
    std::optional<QString> lastTaskVersion;
    std::optional<QString> language = QStringLiteral("en");
    std::optional<std::vector<QString>> todayCardOrder;
    std::optional<std::vector<QString>> hiddenTodayCards;
    std::optional<QString> noteToSelf;
    std::optional<bool> aiHelpEnabled;
    std::optional<bool> touchIDLockEnabled;
    std::optional<bool> eveningNoteEnabled;
    std::optional<qint64> eveningNoteHour;
    std::optional<bool> dndDuringFocus;
    std::optional<qint64> streakFreezes;
    // The account whose data this workspace holds, and the folders removed here whose removal
    // the service's library register has not taken yet.
    std::optional<QString> accountID;
    std::optional<std::vector<QString>> removedFolderIDs;
    // The habits and exams as they stood when the service last acknowledged them (a digest that
    // names the account too), and the service's tag of its copy then: while both still hold, a
    // sync reads the service's lists conditionally instead of sending these.
    std::optional<QString> hubDigest;
    std::optional<QString> hubTag;
    // Set while a change here of the preferences the account shares (the weekly goal, the Today
    // layout, the note to self) has not been taken by the account: until it has, it is sent again
    // and no pull replaces it. Missing means nothing waits.
    std::optional<bool> preferencesUnsent;
    // Copies rescued after a crash that a page here linked until a later rescued take replaced
    // them, kept while the account may still link them. Unlike a rescued copy no page linked,
    // each goes once the account holds a newer recording of its page, whichever start sees that.
    std::optional<std::vector<QString>> replacedRescues;
    // When the shared preferences were last changed here, in ms since 1970: a change sent late is
    // weighed by it against the changes of the other devices. Missing for none yet.
    std::optional<qint64> preferencesChangedAtMs;

    bool operator==(const WorkspaceSnapshot&) const = default;

    // A new random UUID in canonical upper-case text.
    static QString newDeviceID();

    template <class Io, class Self> static void fields(Io& io, Self& s)
    {
        io("tasks", s.tasks);
        io("pending", s.pending);
        io("conflicts", s.conflicts);
        io("parkingLot", s.parkingLot);
        io("habits", s.habits);
        io("exams", s.exams);
        io("flashcards", s.flashcards);
        io("folders", s.folders);
        io("stats", s.stats);
        io("focusMinutes", s.focusMinutes);
        io("breakMinutes", s.breakMinutes);
        io("weeklyGoalMinutes", s.weeklyGoalMinutes);
        io("accentName", s.accentName);
        io("themeMode", s.themeMode);
        io("alertSound", s.alertSound);
        io("ambientSound", s.ambientSound);
        io("ambientVolume", s.ambientVolume);
        io("deviceID", s.deviceID);
        io("lastTaskVersion", s.lastTaskVersion);
        io("language", s.language);
        io("todayCardOrder", s.todayCardOrder);
        io("hiddenTodayCards", s.hiddenTodayCards);
        io("noteToSelf", s.noteToSelf);
        io("aiHelpEnabled", s.aiHelpEnabled);
        io("touchIDLockEnabled", s.touchIDLockEnabled);
        io("eveningNoteEnabled", s.eveningNoteEnabled);
        io("eveningNoteHour", s.eveningNoteHour);
        io("dndDuringFocus", s.dndDuringFocus);
        io("streakFreezes", s.streakFreezes);
        io("accountID", s.accountID);
        io("removedFolderIDs", s.removedFolderIDs);
        io("hubDigest", s.hubDigest);
        io("hubTag", s.hubTag);
        io("preferencesUnsent", s.preferencesUnsent);
        io("replacedRescues", s.replacedRescues);
        io("preferencesChangedAtMs", s.preferencesChangedAtMs);
        // The heavy lists go last in the file: a quick start reads everything before them and
        // leaves them for later (Workspace::Loading).
        io("records", s.records);
        io("notebooks", s.notebooks);
        io("trashedNotebooks", s.trashedNotebooks);
    }
};

} // namespace kavori
