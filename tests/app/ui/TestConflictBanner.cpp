/*
 * Clicks the buttons of a sync conflict banner and checks what it shows and which actions it
 * calls, before, during and after a resolution. A Fixture keeps the list of conflicts and gives
 * the banner actions that log their calls, take the settled conflict off the list and pass the
 * list back to the banner. The slow actions are coroutines that wait on a Gate. A test therefore
 * clicks, looks at the state while the action is held, then opens the gate, runs the event loop
 * and looks at the outcome.
 */
#include "FakeDesktopAppearance.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriInsetDivider.h"
#include "app/ui/KavoriSpinner.h"
#include "app/ui/SyncConflictBanner.h"

#include <QApplication>
#include <QCoroSignal>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

using namespace kavori;

namespace {

// Holds a sync pass or a fetch open until the test lets it finish.
class Gate : public QObject {
    Q_OBJECT
public:
    // The signal is not remembered: it wakes the coroutines waiting at that moment, so open() has
    // to come after the click that starts the wait, and a later wait needs another open().
    void open() { Q_EMIT opened(); }
Q_SIGNALS:
    void opened();
};

// Fresh ids make each conflict distinct even when titles are alike; the fields not set here keep
// their defaults.
TaskConflict conflict(const QString& title)
{
    TaskConflict c;
    c.id = QUuid::createUuid();
    c.taskID = QUuid::createUuid();
    c.localTitle = title;
    return c;
}

// The workspace and session as the banner sees them, recording every call.
struct Fixture {
    Gate gate;
    QStringList calls;
    std::vector<TaskConflict> conflicts;
    SyncConflictBanner* banner = nullptr;
    // Declared last, so destroyed first: the host takes the banner, its child, with it while the
    // gate, calls and conflicts that the actions use still exist.
    QWidget host;

    explicit Fixture(int count)
    {
        for (int i = 0; i < count; ++i)
            conflicts.push_back(conflict(QStringLiteral("Task %1").arg(i + 1)));
        ConflictActions actions;
        // An ordinary function, not a coroutine: the conflict is off the list before the call
        // returns. The position is logged before the removal, since afterwards indexOf() would
        // give 0.
        actions.resolveKeepMine = [this](const QUuid& id) {
            calls << QStringLiteral("mine %1").arg(indexOf(id));
            remove(id);
        };
        // Logs at both ends, so a test can tell a sync pass still running ("sync") from one that
        // has finished ("synced").
        actions.syncAll = [this]() -> QCoro::Task<> {
            calls << QStringLiteral("sync");
            co_await qCoro(&gate, &Gate::opened);
            calls << QStringLiteral("synced");
        };
        // Unlike keeping mine, this takes the conflict off the list only once the gate opens, so
        // its entry stays in the banner while it is being settled.
        actions.resolveKeepTheirs = [this](const QUuid& id) -> QCoro::Task<> {
            calls << QStringLiteral("theirs %1").arg(indexOf(id));
            co_await qCoro(&gate, &Gate::opened);
            remove(id);
            calls << QStringLiteral("adopted");
        };
        auto* layout = new QVBoxLayout(&host);
        banner = new SyncConflictBanner(std::move(actions), KavoriAccent::ocean, &host);
        layout->addWidget(banner);
        layout->addStretch(1); // as the screens that show it
        banner->setConflicts(conflicts);
        host.resize(560, 400);
        host.show();
        // Lets the showing and the layout settle before a test reads sizes or clicks.
        QApplication::processEvents();
    }

    // The place in the current list, counted from 1, with 0 for a conflict no longer in it. Places
    // shift as conflicts go: once Task 1 is settled, Task 2 is at 1.
    int indexOf(const QUuid& id) const
    {
        for (size_t i = 0; i < conflicts.size(); ++i)
            if (conflicts[i].id == id)
                return int(i) + 1;
        return 0;
    }

    // The banner doesn't see changes to the list by itself; it has to be given the list again
    // after each one.
    void remove(const QUuid& id)
    {
        std::erase_if(conflicts, [&](const TaskConflict& c) { return c.id == id; });
        banner->setConflicts(conflicts);
    }

    // Visibility is judged relative to the banner, so buttons hidden in an entry being settled are
    // left out, and an index into the result counts only the shown ones.
    QList<KavoriButton*> buttons(const QString& name) const
    {
        QList<KavoriButton*> shown;
        for (KavoriButton* b : banner->findChildren<KavoriButton*>(name))
            if (b->isVisibleTo(banner))
                shown << b;
        return shown;
    }

    int visibleDividers() const
    {
        int n = 0;
        for (auto* d : banner->findChildren<KavoriInsetDivider*>())
            n += d->isVisibleTo(banner);
        return n;
    }

    // A real mouse click rather than a direct call, so a button that is not taking input ignores
    // it as it would for a user. Events are then run so that work queued by the click is done
    // before the test looks.
    void click(KavoriButton* b)
    {
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        QApplication::processEvents();
    }
};

} // namespace

class TestConflictBanner : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The wrapped explanation keeps every line at any width, also after the column narrows
    // (the task inspector opening beside the list).
    void explanationKeepsAllItsLines_data()
    {
        QTest::addColumn<QList<int>>("widths");
        QTest::newRow("wide") << QList<int> { 560 };
        QTest::newRow("narrow") << QList<int> { 280 };
        QTest::newRow("narrowed") << QList<int> { 560, 300 };
        QTest::newRow("narrowed and widened") << QList<int> { 560, 280, 560 };
    }
    void explanationKeepsAllItsLines()
    {
        QFETCH(QList<int>, widths);
        Fixture f(1);
        auto* explanation = f.banner->findChild<QLabel*>(QStringLiteral("explanation"));
        QVERIFY(explanation);
        // The heights are checked after every step, so the row 560, 300 checks the first layout
        // and then the narrowed one.
        for (int width : widths) {
            f.host.resize(width, 400);
            QApplication::processEvents();
            // Less than the height needed at this width would cut off the last lines, and more
            // would leave a gap.
            QCOMPARE(explanation->height(), explanation->heightForWidth(explanation->width()));
            // The host is 400 high, but the stretch below the banner takes the spare height, so
            // the banner itself should get just what its width needs.
            QCOMPARE(f.banner->height(), f.banner->heightForWidth(f.banner->width()));
        }
    }

    // Runs before each row, so no test depends on the theme another one left behind.
    void init() { Appearance::shared().setThemeMode(ThemeMode::light); }

    // Dividers stand between entries, so there is one fewer than there are conflicts: 0, 1 and 2
    // for the three rows.
    void headingAndEntries_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<int>("dividers");
        QTest::newRow("one") << 1 << "Sync conflict on a task" << 0;
        QTest::newRow("two") << 2 << "2 tasks have sync conflicts" << 1;
        QTest::newRow("three") << 3 << "3 tasks have sync conflicts" << 2;
    }

    void headingAndEntries()
    {
        QFETCH(int, count);
        QFETCH(QString, heading);
        QFETCH(int, dividers);
        Fixture f(count);
        QVERIFY(f.banner->isVisible());
        QCOMPARE(f.banner->headingText(), heading);
        QCOMPARE(f.banner->entryCount(), count);
        QCOMPARE(f.buttons(QStringLiteral("keepMine")).size(), count);
        QCOMPARE(f.buttons(QStringLiteral("keepTheirs")).size(), count);
        QCOMPARE(f.visibleDividers(), dividers);
        bool explained = false;
        for (QLabel* l : f.banner->findChildren<QLabel*>())
            explained |= l->text()
                == u"This task changed on another device while you were editing it on this computer. Choose which "
                   u"version to keep.";
        QVERIFY(explained);
    }

    void noConflictsTakesNoSpace()
    {
        Fixture f(0);
        QVERIFY(!f.banner->isVisible());
        QCOMPARE(f.banner->height() > 0 && f.banner->isVisible(), false);
    }

    void keepMineRemovesAtOnceThenSyncs()
    {
        Fixture f(2);
        // Kept now because the conflict leaves the list on the click, while the banner goes on
        // naming it as the one being resolved.
        const QUuid first = f.conflicts[0].id;
        f.click(f.buttons(QStringLiteral("keepMine"))[0]);
        QCOMPARE(f.calls, (QStringList { QStringLiteral("mine 1"), QStringLiteral("sync") }));
        QCOMPARE(f.banner->entryCount(), 1); // gone before the sync pass ends
        QCOMPARE(f.banner->resolvingID(), std::optional(first));
        // The remaining entry shows its buttons, but they wait for the running resolution.
        QCOMPARE(f.buttons(QStringLiteral("keepTheirs")).size(), 1);
        // Ignored, as the sync pass is still held at the gate: the log stays at its two calls.
        f.click(f.buttons(QStringLiteral("keepTheirs"))[0]);
        QCOMPARE(f.calls.size(), 2);

        f.gate.open();
        QApplication::processEvents();
        QCOMPARE(f.calls.last(), QStringLiteral("synced"));
        QCOMPARE(f.banner->resolvingID(), std::nullopt);
        // The same click now works. The conflict that began as the second is the only one left, so
        // it is logged as "theirs 1".
        f.click(f.buttons(QStringLiteral("keepTheirs"))[0]);
        QCOMPARE(f.calls.last(), QStringLiteral("theirs 1"));
    }

    // With the last conflict gone the banner hides at once, but hiding must not end the
    // resolution: the id stays set until the gate lets the sync pass finish.
    void keepMineOnTheLastConflictHidesTheBanner()
    {
        Fixture f(1);
        f.click(f.buttons(QStringLiteral("keepMine"))[0]);
        QVERIFY(!f.banner->isVisible());
        QVERIFY(f.banner->resolvingID().has_value()); // the sync pass still runs
        f.gate.open();
        QApplication::processEvents();
        QVERIFY(!f.banner->resolvingID().has_value());
    }

    void keepTheirsShowsSpinner()
    {
        Fixture f(3);
        // Index 1 among the buttons is the second entry, which indexOf() logs as 2.
        f.click(f.buttons(QStringLiteral("keepTheirs"))[1]);
        QCOMPARE(f.calls, QStringList { QStringLiteral("theirs 2") });
        // The entry being settled shows a spinner instead of its buttons; the others keep theirs.
        QCOMPARE(f.buttons(QStringLiteral("keepTheirs")).size(), 2);
        // Three entries, one of them showing its spinner, leave two of each button.
        QCOMPARE(f.buttons(QStringLiteral("keepMine")).size(), 2);
        f.click(f.buttons(QStringLiteral("keepMine"))[0]);
        QCOMPARE(f.calls.size(), 1); // one resolution at a time

        f.gate.open();
        QApplication::processEvents();
        QCOMPARE(f.calls.last(), QStringLiteral("adopted"));
        QCOMPARE(f.banner->entryCount(), 2);
        QCOMPARE(f.banner->resolvingID(), std::nullopt);
        // Still two, but for another reason: the settled entry is gone, and both entries left show
        // their buttons.
        QCOMPARE(f.buttons(QStringLiteral("keepMine")).size(), 2);
    }

    // The spinner of the entry being settled turns, and holds still under reduced motion.
    void spinnerStillsUnderReducedMotion_data()
    {
        QTest::addColumn<bool>("reduce");
        QTest::newRow("motion") << false;
        QTest::newRow("reduced motion") << true;
    }
    void spinnerStillsUnderReducedMotion()
    {
        QFETCH(bool, reduce);
        // Made before the fixture, so the setting is in place before the banner and its spinners
        // are built.
        MotionSettingScope motion(reduce);
        Fixture f(2);
        f.click(f.buttons(QStringLiteral("keepTheirs"))[0]);
        QList<KavoriSpinner*> spinners;
        for (KavoriSpinner* s : f.banner->findChildren<KavoriSpinner*>())
            if (s->isVisibleTo(f.banner))
                spinners << s;
        // The other entry is not being settled, so it must show no spinner; only visible ones are
        // counted.
        QCOMPARE(spinners.size(), 1);
        KavoriSpinner* spinner = spinners.first();
        QVERIFY(spinner->isVisible());
        QCOMPARE(spinner->isTurning(), !reduce);
        const int start = spinner->angle();
        // Stillness can only be shown by waiting a while and finding the same angle, whereas
        // turning is polled for and ends as soon as the angle differs.
        if (reduce) {
            QTest::qWait(200);
            QCOMPARE(spinner->angle(), start);
        } else {
            QTRY_VERIFY(spinner->angle() != start);
        }
        // Lets the held action run to its end while the fixture is still there.
        f.gate.open();
        QApplication::processEvents();
    }

    void resolutionOutlivesTheBanner()
    {
        Gate gate;
        bool finished = false;
        // The banner has no parent here, so the test can delete it itself. The two other actions
        // stay empty, as resolve() with false takes only the keep-theirs path.
        auto* banner = new SyncConflictBanner(ConflictActions { {}, {},
                                                  [&](const QUuid&) -> QCoro::Task<> {
                                                      co_await qCoro(&gate, &Gate::opened);
                                                      finished = true;
                                                  } },
            KavoriAccent::pomodoro);
        const TaskConflict c = conflict(QStringLiteral("Essay"));
        banner->setConflicts({ c });
        banner->resolve(c.id, false);
        // The action is still waiting at the gate. A coroutine lambda reads its captures from the
        // lambda object, so that object must outlive the banner for the last step to set finished.
        delete banner;
        gate.open();
        QTRY_VERIFY(finished);
    }

    // The banner keeps each conflict's entry, with its buttons, through every kind of change; an
    // entry follows its own conflict and still settles it.
    void changesKeepTheEntries_data()
    {
        // The text picks the branch taken in the test; "resolving" and "settled" share one and
        // differ only in whether the gate is opened.
        QTest::addColumn<QString>("change");
        QTest::newRow("another conflict arrives") << "add";
        QTest::newRow("its title changes") << "retitle";
        QTest::newRow("the accent changes") << "accent";
        QTest::newRow("another conflict is being settled") << "resolving";
        QTest::newRow("another conflict is settled") << "settled";
    }
    void changesKeepTheEntries()
    {
        QFETCH(QString, change);
        Fixture f(2);
        const QUuid second = f.conflicts[1].id;
        // These pointers turn null when their object is deleted, which is how an entry that was
        // rebuilt instead of kept would be noticed.
        QPointer<KavoriButton> mine = f.buttons(QStringLiteral("keepMine"))[1];
        QPointer<QWidget> entry = mine->parentWidget();
        QString title = QStringLiteral("Task 2");
        if (change == u"add") {
            // Put in front, so the watched conflict moves from place 2 to 3 and its entry must
            // follow the conflict rather than the place.
            f.conflicts.insert(f.conflicts.begin(), conflict(QStringLiteral("Task 0")));
            f.banner->setConflicts(f.conflicts);
        } else if (change == u"retitle") {
            title = QStringLiteral("Task 2, renamed");
            f.conflicts[1].localTitle = title;
            f.banner->setConflicts(f.conflicts);
        } else if (change == u"accent") {
            f.banner->setAccent(KavoriAccent::pomodoro);
        } else {
            f.click(f.buttons(QStringLiteral("keepTheirs"))[0]);
            if (change == u"settled") {
                f.gate.open();
                QApplication::processEvents();
            }
        }
        // Widgets dropped with deleteLater() live until this event is delivered. Without this line
        // a discarded entry could still be alive, and the checks below would pass wrongly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(mine);
        QVERIFY(entry);
        QVERIFY(mine->isVisibleTo(f.banner));
        bool titled = false;
        // The title is looked for as the accessible name of a widget inside the entry, so this
        // also checks that assistive tools are given it.
        for (QWidget* w : entry->findChildren<QWidget*>())
            titled |= w->accessibleName() == title;
        QVERIFY(titled);
        if (change == u"resolving")
            return; // its buttons wait for the running resolution
        // The expected place depends on the change: 3 after "add", 2 after "retitle" or "accent",
        // 1 after "settled".
        const int position = f.indexOf(second);
        f.click(mine);
        // Only the last two calls are compared, because "settled" has already logged "theirs 1"
        // and "adopted".
        QCOMPARE(f.calls.mid(f.calls.size() - 2), (QStringList { QStringLiteral("mine %1").arg(position), "sync" }));
        f.gate.open();
        QApplication::processEvents();
    }

    void titlesArePlainText()
    {
        Fixture f(0);
        // A label left to detect its format by itself would take this title for rich text and drop
        // the tags, so each label must be set to plain text.
        TaskConflict c = conflict(QStringLiteral("<b>Tom</b> & Jerry"));
        f.conflicts = { c };
        f.banner->setConflicts(f.conflicts);
        // No label of the banner renders the title as markup.
        for (QLabel* l : f.banner->findChildren<QLabel*>())
            QCOMPARE(l->textFormat(), Qt::PlainText);
        QVERIFY(f.banner->isVisible());
    }
};

// Gate and the test class declare Q_OBJECT in a source file, so their generated code has to be
// included here, after both.
QTEST_MAIN(TestConflictBanner)
#include "TestConflictBanner.moc"
