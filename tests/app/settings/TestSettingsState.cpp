// The settings state's local preferences: the evening reminder, the weekly goal, focus and
// break lengths, the tone preview, the switches, search selection and the daily reminder timer.
#include "FakeReminderScheduler.h"
#include "app/platform/ReminderDelivery.h"
#include "app/settings/DesktopDailyReminder.h"
#include "app/settings/EveningNoteReminder.h"
#include "app/settings/SettingsState.h"
#include "core/account/AccountSession.h"
#include "core/cloud/CloudAPI.h"
#include "core/workspace/Workspace.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FakeSystemctl.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/InMemorySessionVault.h"
#include "tests/support/RecordingNotifier.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace kavori;
using namespace kavori::test;

namespace {

// Takes the place of the sound player and notes each requested tone by name, in order, so a test
// can tell both what was played and that nothing was.
struct RecordingSounds {
    QStringList played;
    // The returned function holds a pointer to this object, so the object must stay in place and
    // outlive whoever received the function.
    std::function<void(const QString&)> player()
    {
        return [this](const QString& name) { played.append(name); };
    }
};

// A settings state over a real workspace in a temporary folder, with fakes around it. Members are
// destroyed in reverse order, so the state goes before the sounds, reminders and session it uses,
// and the session goes before the workspace and the clock. Keep that order when adding a member.
struct Fixture {
    TempDir dir;
    FakeClock clock;
    std::unique_ptr<Workspace> ws;
    // Never reached: these tests make no service call.
    CloudAPI api { QUrl(QStringLiteral("https://127.0.0.1:9")), nullptr, std::make_shared<test::InMemorySessionVault>(),
        CloudEnvironment { &clock } };
    std::unique_ptr<AccountSession> session;
    FakeReminderScheduler reminders;
    RecordingSounds sounds;
    std::unique_ptr<SettingsState> state;

    Fixture()
    {
        // Called before the workspace and the session are built, so that nothing they do can run
        // ahead of the redirected paths.
        useIsolatedStandardPaths();
        ws = std::make_unique<Workspace>(dir.filePath(QStringLiteral("workspace.json")), clock);
        session = std::make_unique<AccountSession>(api, *ws);
        // The services are left without a confirmAppLock function. The switches test depends on
        // that, and the app lock test builds its own state for the same reason.
        state
            = std::make_unique<SettingsState>(*ws, *session, SettingsServices { nullptr, &reminders, sounds.player() });
    }

    // The file once every save handed on before now is written.
    QJsonObject fileOnDisk() const
    {
        // Saves are handed on and finish later, so reading without this wait could return the file
        // as it was before the change under test.
        ws->waitForSaves();
        QFile f(dir.filePath(QStringLiteral("workspace.json")));
        // A file that cannot be opened reads as an empty object, so a lookup in it returns the
        // default passed to the conversion.
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(f.readAll()).object();
    }
};

} // namespace

// The settings tests each build their own Fixture, so nothing carries over between them. They call
// a setter on the state and then look at what it left behind: the workspace in memory, the file on
// disk, and what the fakes recorded. The last three tests leave the settings state out and drive
// the evening reminder through ReminderDelivery with a clock that moves only when told to.
class TestSettingsState : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void eveningReminderSwitchAndHour()
    {
        Fixture f;
        f.state->setEveningNoteEnabled(true);
        // Switching on also stores an hour, 20, although the test has chosen none.
        QCOMPARE(f.ws->data().eveningNoteHour, std::optional<qint64>(20));
        QCOMPARE(f.fileOnDisk().value("eveningNoteEnabled").toBool(), true);
        // Reminders are kept under their identifier, so a changed hour has to replace the entry.
        // The count is still 1 after the move to 22 below.
        QCOMPARE(f.reminders.pending.size(), 1);
        const auto reminder = f.reminders.pending.value(eveningNote::identifier);
        QCOMPARE(reminder.hour, 20);
        QCOMPARE(reminder.minute, 0);
        QCOMPARE(reminder.title, QStringLiteral("Evening note"));
        QCOMPARE(reminder.body, QStringLiteral("Take a minute to wrap up today and leave a note for tomorrow."));

        f.state->setEveningNoteHour(22);
        QCOMPARE(f.reminders.pending.size(), 1);
        QCOMPARE(f.reminders.pending.value(eveningNote::identifier).hour, 22);
        // An hour past the end of the range is limited before it is stored: 25 is saved as 23.
        f.state->setEveningNoteHour(25);
        QCOMPARE(f.ws->data().eveningNoteHour, std::optional<qint64>(23));

        // Switching off withdraws the pending reminder but keeps the chosen hour, so switching on
        // again can use it.
        f.state->setEveningNoteEnabled(false);
        QVERIFY(f.reminders.pending.isEmpty());
        QCOMPARE(f.ws->data().eveningNoteHour, std::optional<qint64>(23));
    }

    void storedEarlyHourSchedulesTheShownHour()
    {
        Fixture f;
        // Written straight into the workspace, as a file from elsewhere might hold it, without
        // passing through setEveningNoteHour.
        f.ws->editData([](WorkspaceSnapshot& s) { s.eveningNoteHour = 5; });
        f.state->setEveningNoteEnabled(true);
        // The reminder is set for the hour that the panel shows, 17, while the stored 5 stays
        // untouched. Only an explicit choice, the 18 below, overwrites it.
        QCOMPARE(f.reminders.pending.value(eveningNote::identifier).hour, 17);
        QCOMPARE(f.ws->data().eveningNoteHour, std::optional<qint64>(5));
        f.state->setEveningNoteHour(18);
        QCOMPARE(f.ws->data().eveningNoteHour, std::optional<qint64>(18));
    }

    // A new weekly goal is saved first, marked on disk as owed to the account (a quit before the
    // account takes it still sends it), and then pushed as a preference, so the next pull cannot
    // bring the old goal back.
    void weeklyGoalPersistsThenPushes()
    {
        Fixture f;
        std::optional<qint64> goalOnDiskAtPush;
        bool owedOnDiskAtPush = false;
        int pushes = 0;
        // Runs at the moment of the push and reads the file right there. Had the push come before
        // the save was handed on, the old goal and a missing mark would be seen here, which a
        // check after the setter returns could not reveal.
        f.ws->onPreferencesChanged = [&] {
            ++pushes;
            goalOnDiskAtPush = qint64(f.fileOnDisk().value("weeklyGoalMinutes").toDouble());
            owedOnDiskAtPush = f.fileOnDisk().value("preferencesUnsent").toBool();
        };
        f.state->setWeeklyGoalMinutes(600);
        // One change makes exactly one push; the extra mark on disk must not trigger another.
        QCOMPARE(pushes, 1);
        QCOMPARE(goalOnDiskAtPush, std::optional<qint64>(600));
        QVERIFY(owedOnDiskAtPush);
    }

    void focusLengthWaitsForAnIdleTimer()
    {
        Fixture f;
        f.ws->start();
        QVERIFY(f.ws->running());
        // Ignored while the timer runs, so the length stays at 25. Only the focus length is held
        // back: the break length below is taken at once.
        f.state->setFocusMinutes(45);
        QCOMPARE(f.ws->data().focusMinutes, 25);
        f.state->setBreakMinutes(10);
        QCOMPARE(f.ws->data().breakMinutes, 10);
        // Resetting makes the timer idle again, after which the same call takes effect.
        f.ws->reset();
        f.state->setFocusMinutes(45);
        QCOMPARE(f.ws->data().focusMinutes, 45);
    }

    void tonePreviewPlaysOnlyTheNineTones_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("played");
        QTest::newRow("birds") << "kavori_birds" << QStringList { "kavori_birds" };
        QTest::newRow("silent") << "none" << QStringList();
        // The stored name must be one of the known tones before it reaches the player, so text
        // from an edited file is never handed on as a sound name.
        QTest::newRow("path-like text") << "../../etc/passwd" << QStringList();
        // The comparison respects letter case, so "Kavori_Bell" is not taken for a known tone.
        QTest::newRow("letter case differs") << "Kavori_Bell" << QStringList();
    }
    void tonePreviewPlaysOnlyTheNineTones()
    {
        Fixture f;
        QFETCH(QString, stored);
        // Set directly because setAlertSound plays the tone itself, which would add an entry to
        // the list that the preview is checked against.
        f.ws->editData([&](WorkspaceSnapshot& s) { s.alertSound = stored; });
        f.state->previewAlertSound();
        QTEST(f.sounds.played, "played");
    }

    void choosingAToneStoresAndPlaysIt()
    {
        Fixture f;
        f.state->setAlertSound(QStringLiteral("kavori_harp"));
        QCOMPARE(f.fileOnDisk().value("alertSound").toString(), QStringLiteral("kavori_harp"));
        QCOMPARE(f.sounds.played, QStringList { "kavori_harp" });
        // "none" is stored like any other choice but plays nothing, so the count stays at the one
        // tone from before.
        f.state->setAlertSound(QStringLiteral("none"));
        QCOMPARE(f.ws->data().alertSound, QStringLiteral("none"));
        QCOMPARE(f.sounds.played.size(), 1);
    }

    void switchesWriteExplicitValues()
    {
        Fixture f;
        // The setting is optional: before the first choice it holds no value, which is not the
        // same as false.
        QVERIFY(!f.ws->data().aiHelpEnabled);
        f.state->setAIHelpEnabled(true);
        f.state->setAIHelpEnabled(false);
        QCOMPARE(f.ws->data().aiHelpEnabled, std::optional<bool>(false));
        // The default given to toBool is true, so a key missing from the file would fail the
        // check. Only a written false passes.
        QCOMPARE(f.fileOnDisk().value("aiHelpEnabled").toBool(true), false);

        // Without a way to check the owner's password the lock is never switched on.
        f.state->appLockAvailable = true;
        // The lock is marked as available, so the refusal can come only from the missing
        // confirmAppLock function.
        f.state->setAppLockEnabled(true);
        QVERIFY(!f.ws->data().touchIDLockEnabled.value_or(false));
        QCOMPARE(f.state->appLockError, std::optional(DeviceOwnerAuthenticator::unavailableMessage()));
    }

    // Switching the lock on asks for the password once and leaves the lock off unless it was
    // verified; switching off asks nothing.
    void appLockGoesOnOnlyOnceThePasswordIsVerified_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("available");
        QTest::addColumn<int>("checks");
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("error");
        using Kind = AppLockAuthResult::Kind;
        QTest::newRow("verified") << int(Kind::success) << true << 1 << true << QString();
        QTest::newRow("cancelled") << int(Kind::cancelled) << true << 1 << false << QString();
        QTest::newRow("cannot be verified")
            << int(Kind::failure) << true << 1 << false << "The lock stays off: PAM could not check the password";
        // The answer would have been success, but with the check unavailable it is never asked
        // for: zero calls, the lock stays off and the message says why.
        QTest::newRow("no check on this computer")
            << int(Kind::success) << false << 0 << false << DeviceOwnerAuthenticator::unavailableMessage();
    }
    void appLockGoesOnOnlyOnceThePasswordIsVerified()
    {
        QFETCH(int, kind);
        QFETCH(bool, available);
        QFETCH(int, checks);
        QFETCH(bool, on);
        QFETCH(QString, error);
        Fixture f;
        int asked = 0;
        SettingsServices services { nullptr, &f.reminders, f.sounds.player() };
        // The co_return makes this a coroutine, so the state receives its answer as a task. It
        // captures the test's variables by reference, and they are declared before the state and
        // so outlive it.
        services.confirmAppLock = [&]() -> QCoro::Task<AppLockAuthResult> {
            ++asked;
            co_return AppLockAuthResult { AppLockAuthResult::Kind(kind),
                kind == int(AppLockAuthResult::Kind::failure) ? QStringLiteral("PAM could not check the password")
                                                              : QString() };
        };
        // A second state over the fixture's workspace and session, because the fixture's own was
        // built without a way to confirm.
        SettingsState state(*f.ws, *f.session, services);
        state.appLockAvailable = available;
        state.setAppLockEnabled(true);
        // The answer arrives asynchronously. This keeps the event loop turning until the
        // confirmation has ended; the checks below would otherwise look too early.
        QTRY_VERIFY(!state.confirmingAppLock);
        QCOMPARE(asked, checks);
        // A lock that was never set counts as off here, since a cancelled or failed check need not
        // write anything.
        QCOMPARE(f.ws->data().touchIDLockEnabled.value_or(false), on);
        QCOMPARE(f.fileOnDisk().value("touchIDLockEnabled").toBool(false), on);
        // Only a failed check brings a message along, which is shown after "The lock stays off: ".
        // Cancelling leaves no error, because the user chose it.
        QCOMPARE(state.appLockError.value_or(QString()), error);

        // Switching off never asks, and clears a refusal's message.
        state.setAppLockEnabled(false);
        QCOMPARE(asked, checks);
        // Here an unset value would count as on, so switching off must write an explicit false.
        QVERIFY(!f.ws->data().touchIDLockEnabled.value_or(true));
        QVERIFY(!state.appLockError);
    }

    void accentThemeAndLanguage()
    {
        Fixture f;
        f.state->setAccentName(QStringLiteral("ocean"));
        f.state->setThemeMode(ThemeMode::dark);
        f.state->setLanguage(AppLanguage::ptBR);
        // Read once after all three changes, since the read waits for every save handed on so far.
        // The texts are those of the file, so the language is expected as "pt-BR" and not as the
        // enumerator's name.
        const QJsonObject disk = f.fileOnDisk();
        QCOMPARE(disk.value("accentName").toString(), QStringLiteral("ocean"));
        QCOMPARE(disk.value("themeMode").toString(), QStringLiteral("dark"));
        QCOMPARE(disk.value("language").toString(), QStringLiteral("pt-BR"));
    }

    void searchMovesTheSelectionAndClearingKeepsIt()
    {
        Fixture f;
        f.state->setSearchQuery(QStringLiteral("2fa"));
        QCOMPARE(f.state->selectedTab, SettingsTab::security);
        // Clearing the query brings all tabs back but does not return to the one that was open
        // before the search.
        f.state->setSearchQuery(QString());
        QCOMPARE(f.state->selectedTab, SettingsTab::security);
    }

    void codeFieldsKeepSixAsciiDigits()
    {
        Fixture f;
        // The digits are 12345678, of which the first six are kept. The field itself holds the
        // filtered text, not what was typed.
        f.state->setTotpVerifyCode(QStringLiteral("12 34-56 78"));
        QCOMPARE(f.state->totpVerifyCode, QStringLiteral("123456"));
        f.state->setTotpDisableCode(QStringLiteral("abc"));
        QCOMPARE(f.state->totpDisableCode, QString());
    }

    void deletionSheetOpensEmpty()
    {
        Fixture f;
        f.state->openDeleteAccountSheet();
        f.state->setDeleteConfirmText(QStringLiteral("delete my account"));
        // The sheet is left with the full phrase and an error in it. If either survived closing
        // and reopening, the account could be deleted without the phrase being typed again.
        f.state->deleteAccountError = QStringLiteral("Couldn’t delete account: no");
        f.state->closeDeleteAccountSheet();
        f.state->openDeleteAccountSheet();
        QVERIFY(f.state->showDeleteAccountSheet);
        QVERIFY(f.state->deleteConfirmText.isEmpty());
        QVERIFY(!f.state->deleteAccountError);
        QVERIFY(!f.state->canConfirmDeletion());
    }

    void dailyReminderFiresEveryDayAtItsHour()
    {
        // Half past seven in the evening, local time. 29 minutes later it is 19:59 and nothing may
        // show; one more minute reaches 20:00 and the first notice.
        FakeClock clock(Instant::fromDateTime(QDateTime(QDate(2025, 1, 1), QTime(19, 30))));
        RecordingNotifier notifier;
        ReminderDelivery delivery(clock, notifier);
        DesktopDailyReminder reminder(delivery);
        eveningNote::sync(reminder, true, 20);
        clock.advance(std::chrono::minutes(29));
        QVERIFY(notifier.shown.empty());
        clock.advance(std::chrono::minutes(1));
        QCOMPARE(notifier.shown.size(), size_t(1));
        QCOMPARE(notifier.shown.front().identifier, eveningNote::identifier);
        QCOMPARE(notifier.shown.front().title, QStringLiteral("Evening note"));
        QCOMPARE(notifier.shown.front().body,
            QStringLiteral("Take a minute to wrap up today and leave a note for tomorrow."));
        // A full day later it is 20:00 again, and the second notice shows that the reminder sets
        // itself up anew after firing.
        clock.advance(std::chrono::hours(24));
        QCOMPARE(notifier.shown.size(), size_t(2));
        eveningNote::sync(reminder, false, 20);
        QVERIFY(!reminder.isPending(eveningNote::identifier));
        // Passes the hour once more after the reminder was switched off, so the count must stay at
        // two.
        clock.advance(std::chrono::hours(24));
        QCOMPARE(notifier.shown.size(), size_t(2));
    }

    // Where the user's systemd runs, the reminder is a daily timer that arrives with Kavori closed.
    void eveningNoteIsADailyTimerOfTheDesktop()
    {
        TempDir dir;
        FakeSystemctl systemctl;
        SystemdUserTimers timers({ dir.filePath(QStringLiteral("units")), dir.filePath(QStringLiteral("notices")),
                                     QStringLiteral("/opt/kavori/bin/kavori") },
            systemctl.runner());
        FakeClock clock(Instant::fromDateTime(QDateTime(QDate(2025, 1, 1), QTime(19, 30))));
        RecordingNotifier notifier;
        // Handing the timers to the delivery is what moves the reminder out of this process; the
        // test above leaves them out and is notified directly.
        ReminderDelivery delivery(clock, notifier, &timers);
        DesktopDailyReminder reminder(delivery);
        const QString timerFile
            = dir.filePath(QStringLiteral("units/kavori-reminder-kavori.evening.note.reminder.timer"));
        // Reads the timer file anew on each call and returns what follows "OnCalendar=", 11
        // characters long, up to the end of that line. A missing file or entry gives an empty
        // text.
        const auto calendar = [&] {
            const QByteArray text = TempDir::read(timerFile);
            const qsizetype at = text.indexOf("OnCalendar=");
            return at < 0 ? QString() : QString::fromUtf8(text.mid(at + 11, text.indexOf('\n', at) - at - 11));
        };

        eveningNote::sync(reminder, true, 20);
        QCOMPARE(calendar(), QStringLiteral("*-*-* 20:00:00"));
        QVERIFY(!TempDir::read(timerFile).contains("RemainAfterElapse=no")); // it stays for the next day
        QVERIFY(reminder.isPending(eveningNote::identifier));
        // The timer shows it, not this process.
        clock.advance(std::chrono::hours(25));
        // From 19:30, 25 hours pass 20:00 twice, so a reminder still kept by this process would
        // have shown up two times.
        QVERIFY(notifier.shown.empty());

        eveningNote::sync(reminder, true, 22);
        QCOMPARE(calendar(), QStringLiteral("*-*-* 22:00:00"));
        // The new hour replaced the old timer, so one identifier is listed and not two.
        QCOMPARE(timers.scheduled(QString()), QStringList { eveningNote::identifier });
        // The notice kept for the timer must carry the same title and text as the one shown in
        // process.
        const auto notice = timers.takeDue(eveningNote::identifier);
        QVERIFY(notice);
        QCOMPARE(notice->title, QStringLiteral("Evening note"));
        QCOMPARE(notice->body, QStringLiteral("Take a minute to wrap up today and leave a note for tomorrow."));

        eveningNote::sync(reminder, false, 22);
        QVERIFY(timers.scheduled(QString()).isEmpty());
        QVERIFY(!reminder.isPending(eveningNote::identifier));

        // At start: a stored hour out of range gives 17:00; switched off, a timer an earlier run
        // left goes.
        eveningNote::restore(reminder, true, 5);
        QCOMPARE(calendar(), QStringLiteral("*-*-* 17:00:00"));
        // Lets the work of the first restore finish and then empties the record, so that the calls
        // checked below can only come from the next run.
        QVERIFY(settle(timers));
        systemctl.take();
        // A fresh reminder object over the same delivery takes the part of the next start: it has
        // no memory of its own, but the timer is already there.
        DesktopDailyReminder nextRun(delivery);
        // The next start with the same preferences leaves the timer as it is.
        eveningNote::restore(nextRun, true, 5);
        // Gives queued work a chance to run first; without it the list could be empty merely
        // because a call had not been made yet.
        QCoreApplication::processEvents();
        QVERIFY(systemctl.calls.isEmpty());
        eveningNote::restore(nextRun, false, 17);
        QVERIFY(timers.scheduled(QString()).isEmpty());
        QVERIFY(notifier.shown.empty());
    }

    // Its hour changed while the unit folder's disk is full: the desktop keeps the earlier timer,
    // and this process does not show the new hour beside it, every day.
    void anEveningNoteChangedOnAFullDiskArrivesOnceADay()
    {
        TempDir dir;
        FakeSystemctl systemctl;
        SystemdUserTimers timers({ dir.filePath(QStringLiteral("units")), dir.filePath(QStringLiteral("notices")),
                                     QStringLiteral("/opt/kavori/bin/kavori") },
            systemctl.runner());
        FakeClock clock(Instant::fromDateTime(QDateTime(QDate(2025, 1, 1), QTime(19, 30))));
        RecordingNotifier notifier;
        ReminderDelivery delivery(clock, notifier, &timers);
        DesktopDailyReminder reminder(delivery);
        // The result tells whether the reminder was taken on, and the refused change below relies
        // on it being false.
        QVERIFY(eveningNote::sync(reminder, true, 20));
        const QByteArray timer
            = TempDir::read(dir.filePath(QStringLiteral("units/kavori-reminder-kavori.evening.note.reminder.timer")));
        {
            // No file may grow past 16 bytes while this object lives, so writing the new timer
            // fails. The block ends the limit before the files are read again.
            FileSizeLimit full(16);
            // If the limit could not be put in place, the write would succeed and the test would
            // prove nothing about a full disk.
            QVERIFY(full.isActive());
            QVERIFY(!eveningNote::sync(reminder, true, 22));
        }
        // Compared byte for byte with the copy taken before, so a cut-off or half-replaced timer
        // would show.
        QCOMPARE(
            TempDir::read(dir.filePath(QStringLiteral("units/kavori-reminder-kavori.evening.note.reminder.timer"))),
            timer);
        QVERIFY(timer.contains("OnCalendar=*-*-* 20:00:00"));
        QVERIFY(reminder.isPending(eveningNote::identifier));
        // From 19:30, 49 hours pass 20:00 three times and 22:00 twice, so a reminder kept here at
        // either hour would have been shown.
        clock.advance(std::chrono::hours(49));
        QVERIFY(notifier.shown.empty());
    }
};

// Supplies the application object whose event loop the waiting and event processing above need.
QTEST_MAIN(TestSettingsState)
#include "TestSettingsState.moc"
