#pragma once

#include "AppLanguage.h"
#include "CompletedRoundDraft.h"
#include "FocusTask.h"
#include "ParkingLotItem.h"
#include "TaskConflict.h"
#include "ThemeMode.h"
#include "WorkspaceFile.h"
#include "WorkspaceSaver.h"
#include "WorkspaceSnapshot.h"
#include "core/kit/Clock.h"
#include "core/kit/Instant.h"
#include "core/kit/Json.h"
#include "core/notes/Notebook.h"
#include "core/tasks/DayCalendar.h"
#include "core/tasks/Flashcard.h"
#include "core/tasks/ImportedTaskDraft.h"
#include "core/workspace/FocusStatistics.h"
#include "core/workspace/RemoteTimer.h"
#include "core/workspace/SessionSuggestion.h"
#include "core/workspace/TaskEdit.h"
#include "core/workspace/TodayCardKind.h"
#include "core/workspace/WeeklyReview.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QThread>
#include <QUuid>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <typeinfo>
#include <vector>

class QFile;
class QIODevice;

namespace kavori {

// The one object that holds all local state for the life of the process: the persisted snapshot,
// the unresolved conflicts, the focus-timer runtime, the selected task, the undo slot and the
// status line. It reads the workspace file once, at construction (or its heavy parts just after,
// see Loading), and writes the whole snapshot back on every persist(), through a copy written on
// a thread of its own (WorkspaceSaver). Main thread only.
//
// Every tracked field has a getter named after it, a <field>Changed() signal and a setter that
// notifies only when the value really changes. In-place edits of data (editData) always notify.
//
// Long on purpose: every screen edits the one snapshot through it, so each operation lives here,
// grouped by area in Workspace<Area>.cpp; the file's bytes are WorkspaceFile's job.
class Workspace final : public QObject {
    Q_OBJECT

public:
    // Reads the workspace file at storageURL (none: no file is read or written). A file that is
    // missing, unreadable or not a valid workspace gives the default snapshot; a file that exists
    // but cannot be used is moved aside before the first save so the user's data survives.
    explicit Workspace(std::optional<QString> storageURL, Clock& clock = Clock::system(), QObject* parent = nullptr);
    // How much of the file the constructor reads: all of it, or (when the file allows) only the
    // members before the notebooks and the focus history, most of a large file; finishLoading()
    // then reads the whole file once the window is up.
    // inBackground reads all of it and also encodes it for the first save, as
    // finishLoadingInBackground() does on its own thread.
    enum class Loading { whole, heavyPartsLater, inBackground };
    Workspace(
        std::optional<QString> storageURL, Loading loading, Clock& clock = Clock::system(), QObject* parent = nullptr);
    // The file's reading begun on a thread of its own, so that start-up connects to the display
    // and loads its fonts meanwhile; the constructor given it waits only for what is left of it.
    class StartedRead;
    static std::unique_ptr<StartedRead> startReading(std::optional<QString> storageURL, Loading loading);
    explicit Workspace(std::unique_ptr<StartedRead> read, Clock& clock = Clock::system(), QObject* parent = nullptr);
    // The interface language a started read's file holds, for a start that ends without a
    // workspace of its own (the file is only read: nothing beside it is touched).
    static AppLanguage storedLanguage(std::unique_ptr<StartedRead> read);
    // A workspace without a file that starts from the given snapshot (used by sample mode).
    Workspace(WorkspaceSnapshot initial, Clock& clock, QObject* parent = nullptr);
    // Sample mode: the sample snapshot, no file read or written, one round already done today.
    static std::unique_ptr<Workspace> makeSample(Clock& clock = Clock::system(), QObject* parent = nullptr);
    ~Workspace() override;

    // workspace.json in the data folder. Creates nothing: the start creates the folder.
    static QString defaultStorageURL();

    // Reads what the constructor left for later, then notifies dataChanged; nothing once done.
    // Parts that do not decode count as a damaged file: the default snapshot, file set aside.
    // Every change and persist() call it first, so a half-read workspace is never saved.
    void finishLoading();
    bool isLoaded() const { return !m_headOnly; }
    // finishLoading() on another thread: the file is read, decoded and encoded there and handed
    // over here, then `then` runs (at once when nothing is left to read). A change or save before
    // the hand-over waits for that read and takes it (finishLoading()); `then` still runs.
    void finishLoadingInBackground(std::function<void()> then = {});

    // --- the persisted snapshot ----------------------------------------------------------------

    const WorkspaceSnapshot& data() const { return m_data; }
    // Replaces the snapshot; notifies only when it differs. Does not persist.
    void setData(WorkspaceSnapshot data);
    // Edits the snapshot in place and always notifies. Does not persist: call persist() after.
    template <class Edit> void editData(Edit&& edit)
    {
        finishLoading();
        std::forward<Edit>(edit)(m_data);
        repairNonFiniteNumbers(m_data);
        Q_EMIT dataChanged();
    }
    // editData for the task list or the focus records alone: only that list is checked again,
    // so a change per service reply stays cheap beside heavy notebooks.
    template <class Edit> void editTasks(Edit&& edit)
    {
        finishLoading();
        std::forward<Edit>(edit)(m_data.tasks);
        repairNonFiniteNumbers(m_data.tasks);
        Q_EMIT dataChanged();
    }
    template <class Edit> void editRecords(Edit&& edit)
    {
        finishLoading();
        std::forward<Edit>(edit)(m_data.records);
        repairNonFiniteNumbers(m_data.records);
        Q_EMIT dataChanged();
    }
    // editTasks and editRecords for what a burst of service replies brings (a task's new version,
    // a round's service id): saved like any edit, but the screens hear of the burst once, from
    // announceQuietEdits(), instead of once per reply. Any notifying edit meanwhile announces them
    // too, since the screens then read the whole snapshot.
    template <class Edit> void editTasksQuietly(Edit&& edit)
    {
        finishLoading();
        std::forward<Edit>(edit)(m_data.tasks);
        repairNonFiniteNumbers(m_data.tasks);
        noteQuietEdit();
    }
    // editTasksQuietly for the one task at index at: only that task is checked again, so a
    // burst of replies does not read the whole list once per reply.
    template <class Edit> void editTaskQuietly(size_t at, Edit&& edit)
    {
        finishLoading();
        std::forward<Edit>(edit)(m_data.tasks.at(at));
        repairNonFiniteNumbers(m_data.tasks[at]);
        noteQuietEdit();
    }
    template <class Edit> void editRecordsQuietly(Edit&& edit)
    {
        finishLoading();
        std::forward<Edit>(edit)(m_data.records);
        repairNonFiniteNumbers(m_data.records);
        noteQuietEdit();
    }
    // Notifies dataChanged once if a quiet edit has not been announced yet.
    void announceQuietEdits();

    // Saves the snapshot to the workspace file, then calls onPendingChanged when the write queue
    // is not empty. The file is written atomically on a thread of its own from a copy of the
    // snapshot, so the window answers while a large workspace goes to disk; waitForSaves() waits
    // for it, as the end does. A failed encode or write leaves the previous file as it was, sets
    // saveError, and the next persist() tries again with the whole snapshot; a failed write is
    // also tried again through the clock and at the end, whatever the snapshot holds by then.
    void persist();
    // Waits until every save asked for is in the file (or has failed): for a quit, and for what
    // reads the file right after a change.
    void waitForSaves();
    // Why the last save failed, for the window to show; none once a save succeeds.
    const std::optional<QString>& saveError() const { return m_saveError; }
    // Runs then once every save asked for so far has been written or has failed, without waiting
    // here: at once when none is under way. saveError() then tells how the last of them ended.
    void afterSaves(std::function<void()> then);
    // A save that failed to write is tried again after these waits, each twice the last up to
    // the longest, until one succeeds (space came back); the next change and the end try too.
    static constexpr std::chrono::milliseconds firstSaveRetryDelay { 5000 };
    static constexpr std::chrono::milliseconds longestSaveRetryDelay { 120000 };

    // --- tracked runtime fields ----------------------------------------------------------------

    const std::vector<TaskConflict>& conflicts() const { return m_conflicts; }
    void setConflicts(std::vector<TaskConflict> conflicts);

    const std::optional<FocusTask>& lastCompletedTaskForUndo() const { return m_lastCompletedTaskForUndo; }
    void setLastCompletedTaskForUndo(std::optional<FocusTask> task);

    const std::optional<QUuid>& activeTaskID() const { return m_activeTaskID; }
    void setActiveTaskID(std::optional<QUuid> id);

    bool isBreak() const { return m_isBreak; }
    void setIsBreak(bool isBreak);
    bool running() const { return m_running; }
    void setRunning(bool running);
    bool midSession() const { return m_midSession; }
    void setMidSession(bool midSession);

    qint64 durationSeconds() const { return m_durationSeconds; }
    void setDurationSeconds(qint64 seconds);
    // While a round runs and nobody shows the countdown (see setCountdownShown), the value is read
    // from the round's end instead of being stored each second.
    qint64 remainingSeconds() const;
    void setRemainingSeconds(qint64 seconds);
    qint64 completedRoundsToday() const { return m_completedRoundsToday; }
    void setCompletedRoundsToday(qint64 rounds);

    const std::optional<Instant>& currentRoundStartedAt() const { return m_currentRoundStartedAt; }
    void setCurrentRoundStartedAt(std::optional<Instant> at);

    const std::optional<CompletedRoundDraft>& completedDraft() const { return m_completedDraft; }
    void setCompletedDraft(std::optional<CompletedRoundDraft> draft);

    const std::optional<QString>& remoteOrigin() const { return m_remoteOrigin; }
    void setRemoteOrigin(std::optional<QString> origin);
    const std::optional<QString>& lastReceipt() const { return m_lastReceipt; }
    void setLastReceipt(std::optional<QString> receipt);

    // --- preferences and derived values --------------------------------------------------------

    // The stored language and theme resolved to a case; setting stores the raw text and persists.
    AppLanguage selectedLanguage() const;
    void setSelectedLanguage(AppLanguage language);
    ThemeMode selectedThemeMode() const;
    void setSelectedThemeMode(ThemeMode mode);

    // Today's day key in the local time zone, computed at each call.
    QString todayKey() const;

    Clock& clock() const { return m_clock; }

    // --- callbacks: installed by the application and the account session; an empty one is skipped

    std::function<void()> onRuntimeChanged;
    std::function<void()> onPendingChanged;
    std::function<void(const QString& line)> onRoundCompleted;
    std::function<void()> onLibraryChanged;
    std::function<void(const Notebook& notebook)> onNotebookUploadNeeded;
    std::function<void(const QString& notebookID, bool trashed, qint64 revision)> onNotebookTrashChanged;
    std::function<void()> onHubChanged;
    std::function<void(const std::optional<ParkingLotItem>& item)> onParkingLotChanged;
    std::function<void()> onPreferencesChanged;

    // --- test seam -------------------------------------------------------------------------------

    // Each save writes its bytes through the device this returns for the open save file (the save
    // file itself when unset), so a test can make the write fail part-way.
    // A sync pass holds its saves back and saves once at its end: what it brings from the service
    // can be fetched again after a quit. While a hold is open, persistHeld() only notes that a save
    // is owed (its callback still fires); the last release saves once. persist() always saves at
    // once, the owed save included, so nothing the user does waits for a pass. Without a hold,
    // persistHeld() is persist().
    void persistHeld();
    void holdPersists() { ++m_persistHolds; }
    void releasePersists();

    // While suspended, persist writes nothing (its callback still fires): the sample preview
    // stands in for the user's workspace in memory only.
    void setSavingSuspended(bool suspended) { m_savingSuspended = suspended; }
    bool isSavingSuspended() const { return m_savingSuspended; }

    using WriteDevice = WorkspaceFile::WriteDevice;
    // Only tests set it, switching a failing device on and off between saves of one workspace's
    // life; nothing the application does wraps the save file. It is called on the saver's thread.
    void setWriteDeviceForTesting(WriteDevice device);

    // What saving costs, as the workspace counts it.
    struct SaveStatistics {
        // Lists and notebooks the last save encoded; the unchanged ones reuse their text.
        int encodedPieces = 0;
        // Saves that laid the snapshot out to compare or write it; a save with nothing changed
        // since the file was last found to hold the snapshot does not.
        int laidOut = 0;
        // Lists and notebooks the file holds as last saved or read, and how much of their text is
        // kept in memory besides.
        int savedPieces = 0;
        qsizetype keptTextBytes = 0;
        // Strokes of the pages kept as the file holds them that have points of their own, apart
        // from those of the snapshot's page of the same id: a copy shares what has not changed.
        int inkHeldTwice = 0;
    };
    SaveStatistics saveStatistics() const;

    // Operations

    // --- task lists and task edits --------------------------------------------------------------

    // Tasks due today or earlier, or with no due day, completed ones included, in list order.
    std::vector<FocusTask> todayTasks() const;
    // Tasks due after today, completed ones included.
    std::vector<FocusTask> laterTasks() const;
    // Open tasks due before today.
    std::vector<FocusTask> overdueTasks() const;
    // The selected task, else the first open task of today; none when there is neither.
    std::optional<FocusTask> activeTask() const;

    // Adds a task from quick-add text at the front of the list; none when the text names nothing.
    std::optional<FocusTask> addTask(const QString& title, std::optional<QString> dueDate = std::nullopt,
        std::optional<qint64> estimatedMinutes = std::nullopt, std::optional<QString> project = std::nullopt);
    void updateTask(const QUuid& id, const TaskEdit& edit);
    void toggleTask(const QUuid& id);
    void deleteTask(const QUuid& id);
    void addSubtask(const QUuid& taskID, const QString& title);
    void toggleSubtask(const QUuid& taskID, const QString& subtaskID);
    void deleteSubtask(const QUuid& taskID, const QString& subtaskID);
    // Moves every open overdue task to today; saves even when none moved.
    void moveOverdueToToday();
    void scheduleTask(const QUuid& id, std::optional<Instant> at);
    SessionSuggestion suggestNextSession() const;
    // Selects any id without checking it; nothing is saved.
    void selectTask(const QUuid& id);
    // Adds the drafts that are not duplicates, in order, at the front; returns how many.
    qint64 importTasks(const std::vector<ImportedTaskDraft>& drafts);

    // --- task schedule, reminder, page link and step lists ------------------------------------

    void setTaskSchedule(const QUuid& id, std::optional<Instant> scheduledAt);
    // Local only: a reminder is never queued for the service.
    void setTaskReminder(const QUuid& id, std::optional<Instant> reminderAt);
    void setTaskPageLink(const QUuid& id, std::optional<TaskPageLink> link);
    // Appends the titles that are not blank and not already steps (ignoring case).
    void appendSubtasks(const QUuid& id, const std::vector<QString>& titles);

    // --- focus timer ------------------------------------------------------------------------------

    // Starts a fresh round or resumes a paused one; selects the task when one is given.
    void start(std::optional<QUuid> taskID = std::nullopt);
    void pause();
    void startOrPause();
    // Ends the round under way at `now` ("End session" and the tick loop); idle timers ignore it.
    void finishCurrentRound(Instant now);
    // Stores the finished round as a record and a queued session, then starts a break or goes idle.
    void saveCompletedDraft(bool startBreak);
    void discardCompletedDraft();
    void reset();
    // Focus length 1…240 minutes; ignored while a round is under way.
    void setFocusPreset(qint64 minutes);
    // Break length 1…60 minutes; a round under way keeps its length.
    void setBreakMinutes(qint64 minutes);
    // Mirrors the shared timer state of another device without publishing it back or saving.
    void applyRemoteTimer(const RemoteTimer& t);
    // Each view that shows the running countdown says whether it shows it now (a window minimised
    // or hidden does not); a view's word ends with its life. While views have spoken and none
    // shows it, the tick loop wakes only when the round ends (and once a minute, to notice a wall
    // clock set forward) instead of every second; the seconds are caught up once one shows it.
    void setCountdownShown(QObject* view, bool shown);
    bool isCountdownShown() const { return m_countdownShown; }
    // Replaces the quarter-second tick loop; it wakes only at the steps where the whole seconds
    // left change (once a second) or the round ends.
    void startTickLoop();
    void reconcileWallClockTick(Instant now);
    void tickOneSecond(Instant now);
    // Remaining time as "MM:SS"; minutes are not capped.
    QString formattedRemaining() const;
    // Elapsed share of the round, 0…1.
    double progressFraction() const;

    // --- parking lot, habits, exams, flashcards -------------------------------------------------

    void parkThought(const QString& text);
    // Turns the thought into a task; the thought stays parked when no task could be made of it.
    void promoteParkedThought(const QUuid& id);
    void removeParkedThought(const QUuid& id);
    void addHabit(const QString& title);
    void toggleHabitToday(const QUuid& id);
    void deleteHabit(const QUuid& id);
    void addExam(const QString& title, const QString& subject, const QString& dateKey);
    void updateExam(
        const QUuid& id, std::optional<QString> title, std::optional<QString> subject, std::optional<QString> dateKey);
    void deleteExam(const QUuid& id);
    // The exam with the fewest days left that has not passed; the earlier in the list on a tie.
    std::optional<Exam> nextUpcomingExam() const;
    void addFlashcard(const QString& notebookID, const QString& front, const QString& back);
    void reviewFlashcard(const QUuid& id, FlashcardRating rating);

    // --- notebooks, pages, text boxes and folders ----------------------------------------------

    Notebook createNotebook(const QString& title, const QString& cover, const QString& templateName,
        std::optional<QString> folderID = std::nullopt);
    void addPage(const QString& notebookID, const QString& templateName);
    void deletePage(const QString& notebookID, qint64 pageIndex);
    void movePage(const QString& notebookID, qint64 from, qint64 to);
    void trashNotebook(const QString& id);
    void restoreNotebook(const QString& id);
    void addTextBox(const QString& notebookID, qint64 pageIndex, const QString& text);
    void moveTextBox(const QString& notebookID, qint64 pageIndex, const QString& boxID, double x, double y);
    // An empty text deletes the box.
    void updateTextBox(const QString& notebookID, qint64 pageIndex, const QString& boxID, const QString& text);
    void deleteTextBox(const QString& notebookID, qint64 pageIndex, const QString& boxID);
    // A top-level folder; none when the name is blank or already used (ignoring case).
    std::optional<NoteFolder> createFolder(const QString& name);
    void moveNotebook(const QString& id, std::optional<QString> folderID);
    // Its notebooks go to the top level and its subfolders up to its parent.
    void deleteFolder(const QString& id);
    // Links a recording rescued after a crash to the page with this id and saves. No screen sends
    // that edit, so a notebook the service stored (heldByAccount) is marked as holding one it has
    // not received: the next pass sends it; a rescued take the page linked before is noted in
    // replacedRescues, for the sync to remove once the account holds a newer one. False, changing
    // nothing, when the notebook or the page is gone.
    bool linkRescuedRecording(const QString& notebookID, const QString& pageID, const QString& fileName);
    static bool heldByAccount(const Notebook& notebook) { return notebook.isCloudSynced && notebook.revision > 0; }

    // --- notebook page objects ----------------------------------------------------------------

    std::optional<NoteFolder> createNestedFolder(const QString& name, std::optional<QString> parentID);
    // true sets a style; false and none both clear it.
    void updateTextBoxStyle(const QString& notebookID, qint64 pageIndex, const QString& boxID,
        std::optional<bool> isBold, std::optional<bool> isItalic, std::optional<bool> isUnderline);
    void addTable(const QString& notebookID, qint64 pageIndex, qint64 rows, qint64 cols);
    void updateTableCell(const QString& notebookID, qint64 pageIndex, const QString& tableID, qint64 row, qint64 col,
        const QString& value);
    void deleteTable(const QString& notebookID, qint64 pageIndex, const QString& tableID);
    // Appends a page with a snapshot of today's focus figures ("today", "week" or "session").
    void addLivingPage(const QString& notebookID, const QString& kind);

    // --- write queue and conflicts --------------------------------------------------------------

    // Refreshes the task's queued create with the steps and appends one update carrying them.
    // Does not persist.
    void queueSubtasksWrite(const FocusTask& task, const std::vector<FocusSubtask>& steps);
    // The service refused the write as a conflict; records (or refreshes) its conflict.
    void recordConflict(const PendingWrite& write);
    // The task's queued writes go out without a version check.
    void resolveConflictKeepMine(const QUuid& id);
    // The task's queued task writes are dropped and the service's copy, when given, replaces it.
    void resolveConflictKeepTheirs(const QUuid& id, std::optional<FocusTask> remoteTask);

    // --- Today cards, greeting and undo -------------------------------------------------------

    std::vector<TodayCardKind> orderedTodayCards() const;
    std::vector<TodayCardKind> availableHiddenTodayCards() const;
    void addTodayCard(TodayCardKind card);
    void hideTodayCard(TodayCardKind card);
    void moveTodayCard(TodayCardKind card, qint64 offset);
    // The preferences the account shares besides the Today layout. Each change is kept as owed to
    // the account until it takes it, and goes out through onPreferencesChanged.
    void setWeeklyGoalMinutes(qint64 minutes);
    // Unchanged, nothing happens: a note that came from the account is not sent back.
    void setNoteToSelf(const std::optional<QString>& note);
    QString dynamicGreeting(const QString& firstName, Instant now, const DayCalendar& calendar = DayCalendar()) const;
    // Toggles the task and remembers it for one undo when this completed it.
    void toggleTaskWithUndo(const QUuid& id);
    void undoLastTaskCompletion();

    // --- statistics and weekly review, at the clock's current time -----------------------------

    qint64 localTodayMinutes() const;
    qint64 todayFocusMinutes() const;
    qint64 streakDays() const;
    qint64 focusScore() const;
    std::vector<WeekDayMinutes> weekDaysMinutes(qint64 weekOffset) const;
    std::vector<MonthDayMinutes> monthDaysMinutes(qint64 monthOffset) const;
    std::vector<SubjectMinutes> focusMinutesBySubject(qint64 days) const;
    WeeklyReviewSummary last7DaysSummary(const DayCalendar& calendar = DayCalendar()) const;

private:
    // Trash (toTrash) or restore: the notebook goes to the front of the other list.
    void moveNotebookBetweenShelfAndTrash(const QString& id, bool toTrash);
    // The index of the notebook with this id (with that page, for the second), once the whole
    // workspace is read; none when there is no such notebook or page.
    std::optional<size_t> loadedNotebook(const QString& id);
    std::optional<size_t> notebookWithPage(const QString& id, qint64 pageIndex);
    // Applies edit to one text box of a page, stamps the notebook's update time and saves;
    // nothing when the notebook, the page or the box is missing.
    void editTextBox(
        const QString& notebookID, qint64 pageIndex, const QString& boxID, const std::function<void(TextBox&)>& edit);
    void syncConflictsToSnapshot();
    void cancelTickLoop();
    void scheduleNextTick();
    std::chrono::milliseconds nextTickDelay() const;
    // Stores the seconds left of a running round while nobody shows the countdown: the loop does
    // not store them then (see remainingSeconds).
    void catchUpRemaining(Instant now);
    void loadRoundLength(bool isBreak);
    // A shared preference changed here by edit: marked as owed to the account, saved, then sent.
    void changeSharedPreferences(const std::function<void(WorkspaceSnapshot&)>& edit);
    // The origin of the service timer state under which the shown draft's round ended.
    std::optional<QString> m_completedDraftOrigin;

public:
Q_SIGNALS:
    void dataChanged();
    void conflictsChanged();
    void lastCompletedTaskForUndoChanged();
    void activeTaskIDChanged();
    void isBreakChanged();
    void runningChanged();
    void midSessionChanged();
    void durationSecondsChanged();
    void remainingSecondsChanged();
    void completedRoundsTodayChanged();
    void currentRoundStartedAtChanged();
    void completedDraftChanged();
    void remoteOriginChanged();
    void lastReceiptChanged();
    void saveErrorChanged();

private:
    // Replaces every number that JSON cannot carry, so one bad value never blocks later saves.
    static void repairNonFiniteNumbers(WorkspaceSnapshot& snapshot);
    // The first open task of the Today list, in stored order.
    static std::optional<QUuid> firstOpenTodayTaskID(const std::vector<FocusTask>& tasks, const QString& today);
    static void repairNonFiniteNumbers(std::vector<FocusTask>& tasks);
    static void repairNonFiniteNumbers(FocusTask& task);
    static void repairNonFiniteNumbers(std::vector<FocusRecord>& records);
    // Counts each announced change for the next save; the quiet edits before it are announced too.
    void countAnnouncedChange();
    // Counts a quiet edit for the next save and for announceQuietEdits().
    void noteQuietEdit()
    {
        ++m_dataRevision;
        m_quietEditUnannounced = true;
    }
    void loadFromStorage(Loading loading);
    // The members before the heavy lists, read from the file's first bytes only; none when the
    // file does not start that way (written in an older order, damaged, or a long head).
    static std::optional<WorkspaceSnapshot> readLeadingMembers(QFile& file);
    // Decodes the heavy parts into the snapshot, each part parsed strictly on its own.
    // The arrays are the file text's notebooks, trashed notebooks and focus records.
    static bool readHeavyParts(const QByteArray& text, const std::vector<json::SplitText::Array>& arrays,
        WorkspaceSnapshot& into, QString* error);
    void initialiseRuntimeFromData();
    // Moves a damaged workspace file aside before the first save; false when it could not be.
    bool setDamagedFileAside();
    // What reading the file gave; thread-safe (touches no workspace).
    struct FileRead {
        std::optional<WorkspaceSnapshot> snapshot; // none: the default snapshot
        bool damaged = false; // the file exists but cannot be used
        bool headOnly = false;
        // With Loading::inBackground, when the file holds exactly the snapshot's encoding.
        std::optional<WorkspaceFile::Saved> saved;
    };
    static FileRead readFile(const QString& path, Loading loading);
    void adoptRead(FileRead read);
    // Takes what the read on a thread gave, and tells it.
    void adoptLoaded(FileRead& read);
    using Stored = WorkspaceFile::Stored;
    void makeSaver();
    // Hands the snapshot to the saver unless the file holds it or a save of it is on its way.
    void store();
    // What a save on the saver's thread ended with; then those waiting for it are told.
    void takeSaveOutcome(const WorkspaceSaver::Outcome& outcome);
    void noteSaveOutcome(const WorkspaceSaver::Outcome& outcome);
    // After a failed save: tries again through the clock, each wait longer than the last.
    void scheduleSaveRetry();
    void setSaveError(std::optional<QString> error);

    Clock& m_clock;
    WorkspaceSnapshot m_data;
    std::vector<TaskConflict> m_conflicts;
    std::optional<FocusTask> m_lastCompletedTaskForUndo;
    std::optional<QUuid> m_activeTaskID;
    bool m_isBreak = false;
    bool m_running = false;
    bool m_midSession = false;
    qint64 m_durationSeconds = 1500;
    qint64 m_remainingSeconds = 1500;
    qint64 m_completedRoundsToday = 0;
    std::optional<Instant> m_currentRoundStartedAt;
    std::optional<CompletedRoundDraft> m_completedDraft;
    std::optional<QString> m_remoteOrigin;
    std::optional<QString> m_lastReceipt;

    // Fixed for the life of the object; not tracked.
    std::optional<QString> m_storageURL;
    // The tick loop's timer and the wall-clock end of the running round (focus timer).
    std::optional<Clock::TimerId> m_tickTask;
    std::optional<Instant> m_roundTargetEndDate;
    // The views that said whether they show the countdown, and whether one of them (or none
    // having said anything) shows it.
    QHash<QObject*, bool> m_countdownViews;
    bool m_countdownShown = true;

    // The file at m_storageURL exists but could not be used: set aside before the first save.
    bool m_damagedFilePending = false;
    // Setting the damaged file aside failed: never write over it in this run.
    bool m_writeBlocked = false;
    bool m_savingSuspended = false;
    int m_persistHolds = 0;
    bool m_persistOwed = false;
    std::optional<QString> m_saveError;
    // afterSaves() callers waiting for the save of a revision, oldest first.
    std::vector<std::pair<quint64, std::function<void()>>> m_afterSaves;
    // The last save failed to write (a full disk): the file is behind the snapshot until a save
    // succeeds, which the retry below and the end try again.
    bool m_saveFailed = false;
    std::optional<Clock::TimerId> m_saveRetry;
    std::chrono::milliseconds m_saveRetryDelay = firstSaveRetryDelay;
    bool m_ending = false;
    int m_laidOut = 0;
    // The save handed now releases the heap's free memory once written (a sync pass's end).
    bool m_releaseMemoryAfterSave = false;
    // Counts the snapshot's changes (each announced by dataChanged); the count the file was last
    // found to hold lets a save of an unchanged snapshot skip laying it out and comparing it.
    quint64 m_dataRevision = 0;
    // A quiet edit was made since the last dataChanged.
    bool m_quietEditUnannounced = false;
    std::optional<quint64> m_storedRevision;

    // Only the file's head is in: finishLoading() still has to read the whole file.
    bool m_headOnly = false;

    // The save of the snapshot repaired after a save found a number JSON cannot carry.
    std::optional<quint64> m_repairedRevision;
    // Saves the file, whose bytes as last written or read it keeps: an unchanged snapshot is not
    // written again, and is compared with the file only when the file changed meanwhile. None
    // without a file.
    std::unique_ptr<WorkspaceSaver> m_saver;
    // The background reader under way, and what waits for it.
    QPointer<QThread> m_loader;
    std::shared_ptr<FileRead> m_loaderResult; // the read m_loader makes, until it is taken
    std::vector<std::function<void()>> m_whenLoaded;
};

// A read of the workspace file under way (Workspace::startReading). Let go unused, it waits for
// the read to end.
class Workspace::StartedRead {
public:
    StartedRead() = default;
    StartedRead(const StartedRead&) = delete;
    StartedRead& operator=(const StartedRead&) = delete;
    ~StartedRead();

private:
    friend class Workspace;
    std::optional<QString> m_storageURL;
    std::future<FileRead> m_result; // none without a file
};

} // namespace kavori
