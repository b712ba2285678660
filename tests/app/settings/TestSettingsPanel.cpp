// The settings panel driven with the keyboard and the mouse: search and the rail, the code
// field rule through the widget, the deletion sheet's keys, the rail row badge and closing.
#include "FakeReminderScheduler.h"
#include "app/platform/InterfaceLanguage.h"
#include "app/settings/DeleteAccountSheet.h"
#include "app/settings/EveningNoteReminder.h"
#include "app/settings/PooledRows.h"
#include "app/settings/SecurityPane.h"
#include "app/settings/SettingsPanel.h"
#include "app/settings/SettingsRailRow.h"
#include "app/settings/SettingsStepper.h"
#include "app/settings/StoragePane.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriSpinner.h"
#include "core/account/AccountSession.h"
#include "core/cloud/CloudAPI.h"
#include "core/updater/Updater.h"
#include "core/workspace/KavoriAlertTone.h"
#include "core/workspace/Workspace.h"
#include "tests/app/ui/FakeDesktopAppearance.h"
#include "tests/support/FakeClock.h"
#include "tests/support/InMemorySessionVault.h"
#include "tests/support/RecordingNotifier.h"
#include "tests/support/TempDir.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QVariantAnimation>

using namespace kavori;
using namespace kavori::test;

namespace {

// The panel with everything it needs, built afresh by each test that wants one. Member order
// matters: the clock comes before the workspace and the API that take it, those two before the
// session, and the panel last. The panel is therefore destroyed first, while all it was built from
// still exists. Objects a test passes in through SettingsServices are borrowed in the same way and
// have to be declared before the fixture.
struct Fixture {
    TempDir dir;
    FakeClock clock;
    Workspace ws { std::nullopt, clock };
    // Never reached: an address nothing listens on.
    CloudAPI api { QUrl(QStringLiteral("https://127.0.0.1:9")), nullptr, std::make_shared<test::InMemorySessionVault>(),
        CloudEnvironment { &clock } };
    AccountSession session { api, ws };
    // Goes up by one each time the panel calls its close callback, so 0 means Settings stayed open
    // and 1 that it closed exactly once.
    int closed = 0;
    std::unique_ptr<SettingsPanel> panel;

    Fixture(bool header = true, SettingsServices services = {})
    {
        useIsolatedStandardPaths();
        // The callback captures this, so a fixture has to stay at the address where it was built;
        // the tests keep it as a local.
        panel = std::make_unique<SettingsPanel>(
            ws, session, KavoriAccent::ocean, std::move(services), header, [this] { ++closed; });
        panel->resize(780, 560);
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    }

    // Finds a button by its exact text and skips hidden ones, since panes keep widgets they are
    // not showing. Null therefore means "not on screen", which lets a test assert that a button is
    // absent. The text is the translated one, so the lookup depends on the interface language.
    KavoriButton* buttonLabelled(const QString& text) const
    {
        for (KavoriButton* b : panel->findChildren<KavoriButton*>()) {
            if (b->text() == text && b->isVisible())
                return b;
        }
        return nullptr;
    }

    // Same rule as buttonLabelled: the whole text has to match, and a label that exists but is
    // hidden counts as absent.
    QLabel* labelSaying(const QString& text) const
    {
        for (QLabel* l : panel->findChildren<QLabel*>()) {
            if (l->text() == text && l->isVisible())
                return l;
        }
        return nullptr;
    }

    // Read from the panel on every call, because choosing another tab can change which pane is
    // current.
    QWidget* pane() const { return panel->pane(); }

    // Matches on the accessible name, because a line edit's text is whatever has been typed into
    // it.
    QLineEdit* fieldNamed(const QString& name) const
    {
        for (QLineEdit* field : panel->findChildren<QLineEdit*>()) {
            if (field->accessibleName() == name && field->isVisible())
                return field;
        }
        return nullptr;
    }
};

} // namespace

// Effects that arrive through the event loop are awaited with the QTRY macros. Where nothing is
// supposed to happen, a test first runs the loop for a fixed time and then checks once, because a
// QTRY on an unchanged value passes immediately. The interface language outlives a single test, so
// each test that changes it has to put English back for the lookups by English text in the others.
class TestSettingsPanel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Takes the rail through 9, 1, 9 and 0 rows. A query that leaves one row also selects its tab,
    // clearing the query brings the rows back without undoing that selection, and a query with no
    // match leaves the selection alone.
    void typingASearchFiltersTheRailAndSelects()
    {
        Fixture f;
        QCOMPARE(f.panel->railRows().size(), 9);
        f.panel->searchField()->setFocus();
        QTest::keyClicks(f.panel->searchField(), QStringLiteral("2fa"));
        QTRY_COMPARE(f.panel->railRows().size(), 1);
        QCOMPARE(f.panel->state().selectedTab, SettingsTab::security);
        QTRY_VERIFY(qobject_cast<SecurityPane*>(f.panel->pane()));

        f.panel->searchField()->clear();
        QTRY_COMPARE(f.panel->railRows().size(), 9);
        QCOMPARE(f.panel->state().selectedTab, SettingsTab::security);

        // No row matches this, so there is nothing to select: the rail is empty while the security
        // tab remains the current one.
        QTest::keyClicks(f.panel->searchField(), QStringLiteral("update"));
        QTRY_COMPARE(f.panel->railRows().size(), 0);
        QCOMPARE(f.panel->state().selectedTab, SettingsTab::security);
    }

    void clickingARailRowShowsItsPane()
    {
        Fixture f;
        QWidget* storage = nullptr;
        for (QWidget* row : f.panel->railRows()) {
            if (row->accessibleName() == QLatin1String("Storage"))
                storage = row;
        }
        QVERIFY(storage);
        QTest::mouseClick(storage, Qt::LeftButton);
        QTRY_COMPARE(f.panel->state().selectedTab, SettingsTab::storage);
        // Wrapping the literal in QByteArray makes this compare characters; two plain char
        // pointers would be compared by address.
        QTRY_VERIFY(f.panel->pane() && f.panel->pane()->metaObject()->className() == QByteArray("kavori::StoragePane"));
    }

    // A sync pass changes the sync state twice, the live stream comes and goes, a round starts,
    // the plan or the panel's own state changes: every pane keeps its widgets and sets them in
    // place, whichever of these it shows.
    void changesKeepThePanesWidgets_data()
    {
        // The tab travels as an int and is cast back in the test. The change is a keyword that
        // picks a branch there; "state" has no branch of its own and lands in the final else,
        // which only emits changed().
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("change");
        QTest::newRow("account, sync pass") << int(SettingsTab::account) << QStringLiteral("sync");
        QTest::newRow("account, live stream") << int(SettingsTab::account) << QStringLiteral("stream");
        QTest::newRow("notifications, sync pass") << int(SettingsTab::notifications) << QStringLiteral("sync");
        QTest::newRow("sync & data, sync pass") << int(SettingsTab::syncData) << QStringLiteral("sync");
        QTest::newRow("sync & data, live stream") << int(SettingsTab::syncData) << QStringLiteral("stream");
        QTest::newRow("account, round started") << int(SettingsTab::account) << QStringLiteral("round");
        QTest::newRow("account, plan") << int(SettingsTab::account) << QStringLiteral("plan");
        QTest::newRow("account, draft name") << int(SettingsTab::account) << QStringLiteral("name");
        QTest::newRow("security, set-up started") << int(SettingsTab::security) << QStringLiteral("totp");
        QTest::newRow("notifications, evening note") << int(SettingsTab::notifications) << QStringLiteral("evening");
        QTest::newRow("appearance, accent") << int(SettingsTab::appearance) << QStringLiteral("accent");
        QTest::newRow("focus & sound, focus length") << int(SettingsTab::focusSound) << QStringLiteral("minutes");
        QTest::newRow("storage, state") << int(SettingsTab::storage) << QStringLiteral("state");
        QTest::newRow("status, state") << int(SettingsTab::status) << QStringLiteral("state");
        QTest::newRow("desktop app, state") << int(SettingsTab::desktopApp) << QStringLiteral("state");
    }
    // Proves that nothing was rebuilt from two sides: guarded pointers show that no widget present
    // before the change was deleted, and an event filter counts widgets added during it. A pane
    // that replaced a widget would fail both.
    void changesKeepThePanesWidgets()
    {
        QFETCH(int, tab);
        QFETCH(QString, change);
        Fixture f;
        f.panel->state().selectTab(SettingsTab(tab));
        QTRY_VERIFY(f.panel->pane() && f.panel->state().selectedTab == SettingsTab(tab));
        // What the pane loads as it appears (nothing answers here) has come back.
        QTest::qWait(300);
        // A class local to a function cannot carry Q_OBJECT. None is needed here, since overriding
        // the virtual eventFilter takes no signals or slots.
        struct ChildrenAdded : QObject {
            int children = 0;
            bool eventFilter(QObject*, QEvent* event) override
            {
                // Widgets only: a control may start an animation or a timer of its own.
                if (event->type() == QEvent::ChildAdded && static_cast<QChildEvent*>(event)->child()->isWidgetType())
                    ++children;
                // False lets the event go on to its receiver, so watching the pane does not alter
                // how it behaves.
                return false;
            }
        } added;
        // A QPointer turns null when its widget is deleted, so a rebuild is noticed even if the
        // new widget happened to get the old one's address.
        QPointer<SettingsPane> pane = f.panel->pane();
        QList<QPointer<QWidget>> widgets;
        for (QWidget* w : pane->findChildren<QWidget*>())
            widgets.append(w);
        // Without a lower limit, a pane that was still empty would pass every check below with
        // nothing to compare.
        QVERIFY(widgets.size() > 10);
        // ChildAdded is sent to the new child's parent, not further up, so the filter has to sit
        // on every widget inside the pane as well as on the pane itself.
        for (QWidget* w : std::as_const(widgets))
            w->installEventFilter(&added);
        pane->installEventFilter(&added);
        SettingsState& st = f.panel->state();
        // Sync, stream and plan only emit the session's signal without altering any value, so
        // these rows test the pane's reaction to the notice alone. The others make a real change
        // through the workspace or the settings state.
        if (change == u"sync")
            Q_EMIT f.session.syncStateChanged();
        else if (change == u"stream")
            Q_EMIT f.session.streamConnectedChanged();
        else if (change == u"round")
            f.ws.start();
        else if (change == u"plan")
            Q_EMIT f.session.planLabelChanged();
        else if (change == u"name")
            st.setDraftName(QStringLiteral("Ada"));
        else if (change == u"totp") {
            // Set-up information that holds a secret, with two-step sign-in still off, is what
            // brings up the code field. The member is written directly, so changed() has to be
            // emitted by hand afterwards.
            st.totpSetupInfo = TOTPStatusInfo { false, QStringLiteral("SECRET"), std::nullopt, {} };
            Q_EMIT st.changed();
        } else if (change == u"evening")
            st.setEveningNoteEnabled(true);
        else if (change == u"accent")
            st.setAccentName(QStringLiteral("matcha"));
        else if (change == u"minutes")
            st.setFocusMinutes(45);
        else
            Q_EMIT st.changed();
        // Gives updates that are queued rather than immediate time to run, so that a late rebuild
        // is counted too.
        QTest::qWait(50);
        QVERIFY(pane);
        QCOMPARE(f.panel->pane(), pane.data());
        pane->removeEventFilter(&added);
        for (const QPointer<QWidget>& w : std::as_const(widgets)) {
            QVERIFY(w);
            w->removeEventFilter(&added);
        }
        // Zero is expected even where new content shows next. The Save button, the code field and
        // the reminder time must therefore already exist in the pane as hidden widgets that are
        // merely made visible.
        QCOMPARE(added.children, 0);
        // What changed shows.
        if (change == u"name")
            QVERIFY(f.buttonLabelled(QStringLiteral("Save")));
        else if (change == u"totp")
            QVERIFY(f.fieldNamed(QStringLiteral("6-digit code")));
        else if (change == u"evening")
            QVERIFY(f.labelSaying(QStringLiteral("Reminder time")));
    }

    // Typing into a field whose change updates the pane (the display name brings up Save)
    // keeps the same field, its focus and its caret, keystroke after keystroke.
    void typingKeepsTheFieldFocusAndCaret()
    {
        Fixture f;
        f.panel->state().selectTab(SettingsTab::account);
        QLineEdit* name = nullptr;
        QTRY_VERIFY((name = f.fieldNamed(QStringLiteral("Display name"))));
        // Guards the same field through the whole test: if the pane replaced it, this would turn
        // null or differ from what fieldNamed finds.
        QPointer<QLineEdit> field(name);
        QVERIFY(!f.buttonLabelled(QStringLiteral("Save")));
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        QTest::keyClicks(field, QStringLiteral("Ada"));
        QTRY_VERIFY(f.buttonLabelled(QStringLiteral("Save")));
        // Lets any update set off by the last keystroke finish, so the checks see the field after
        // the pane has reacted, not before.
        QTest::qWait(20);
        QCOMPARE(f.fieldNamed(QStringLiteral("Display name")), field.data());
        QVERIFY(field->hasFocus());
        QCOMPARE(field->text(), QStringLiteral("Ada"));
        QCOMPARE(field->cursorPosition(), 3);
        QCOMPARE(f.panel->state().draftName, QStringLiteral("Ada"));

        // In the middle of the text, each keystroke lands after the one before.
        field->setCursorPosition(1);
        // From "Ada" with the caret at 1, x and y give "Axyda" and a caret at 3. If the pane put
        // the text back after each key and sent the caret to the end, y would land last and the
        // result would be "Axday".
        QTest::keyClicks(field, QStringLiteral("xy"));
        QTest::qWait(20);
        QVERIFY(field);
        QVERIFY(field->hasFocus());
        QCOMPARE(field->text(), QStringLiteral("Axyda"));
        QCOMPARE(field->cursorPosition(), 3);
        QCOMPARE(f.panel->state().draftName, QStringLiteral("Axyda"));

        // Clearing it back to the stored name hides Save and still leaves the field as it was.
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTRY_VERIFY(!f.buttonLabelled(QStringLiteral("Save")));
        QVERIFY(field);
        QVERIFY(field->hasFocus());
        QCOMPARE(f.fieldNamed(QStringLiteral("Display name")), field.data());
    }

    // "Saved." under the display name (and a failure text there) takes no room the pane did not
    // keep for it: no scroll bar comes and goes, and the name field stays where it was, in the
    // same pixels, before, while and after it shows, whatever the card's height.
    void nameStatusMovesNothing_data()
    {
        QTest::addColumn<int>("height");
        // Fifteen heights, from 560 down to 420 in steps of 10. A status line that took extra room
        // would bring up a scroll bar only where the content just about fits, so a single height
        // could miss it.
        for (int height = 560; height >= 420; height -= 10)
            QTest::addRow("card %d high", height) << height;
    }
    void nameStatusMovesNothing()
    {
        QFETCH(int, height);
        Fixture f;
        f.panel->resize(780, height);
        SettingsState& st = f.panel->state();
        st.selectTab(SettingsTab::account);
        QLineEdit* name = nullptr;
        QTRY_VERIFY((name = f.fieldNamed(QStringLiteral("Display name"))));
        // What the pane loads as it appears (nothing answers here) has come back.
        QTest::qWait(300);
        auto* scroll = f.panel->findChild<QScrollArea*>();
        QVERIFY(scroll);
        // What has to be identical before, while and after the status shows: the field's place in
        // the panel, whether the vertical scroll bar is visible, and the field as drawn.
        struct Look {
            QRect field;
            bool scrollBar = false;
            QImage pixels;
        };
        // Delivers pending layout requests first, since a geometry read before them could still be
        // the old one. The field's corner is mapped to the panel, so a shift of the pane or of its
        // scroll position counts as movement too.
        const auto look = [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            const QRect field(name->mapTo(f.panel.get(), QPoint(0, 0)), name->size());
            return Look { field, scroll->verticalScrollBar()->isVisible(), f.panel->grab(field).toImage() };
        };
        const Look before = look();
        // Two empty rectangles would compare equal and prove nothing.
        QVERIFY(!before.field.isEmpty());
        for (const QString& status : { QStringLiteral("Saved."), QStringLiteral("Couldn’t update name.") }) {
            // The two texts come from different members: "Saved." from the nameSaved flag with no
            // status set, a failure from the text in nameSaveStatus. Each pass sets one and clears
            // both again, so the second starts from the same state as the first.
            st.nameSaved = status == u"Saved.";
            st.nameSaveStatus = st.nameSaved ? std::nullopt : std::optional(status);
            Q_EMIT st.changed();
            QTRY_VERIFY(f.labelSaying(status));
            const Look shown = look();
            QCOMPARE(shown.scrollBar, before.scrollBar);
            QCOMPARE(shown.field, before.field);
            QVERIFY(shown.pixels == before.pixels);
            st.nameSaved = false;
            st.nameSaveStatus.reset();
            Q_EMIT st.changed();
            QTRY_VERIFY(!f.labelSaying(status));
            const Look after = look();
            QCOMPARE(after.scrollBar, before.scrollBar);
            QCOMPARE(after.field, before.field);
            QVERIFY(after.pixels == before.pixels);
        }
    }

    // The rule under test keeps digits only and stops at six, and the state's code follows what
    // the field shows.
    void codeFieldKeepsSixDigitsAsTyped()
    {
        Fixture f;
        f.panel->state().selectTab(SettingsTab::security);
        f.panel->state().totpSetupInfo = TOTPStatusInfo { false, QStringLiteral("SECRET"), std::nullopt, {} };
        Q_EMIT f.panel->state().changed();
        QLineEdit* field = nullptr;
        QTRY_VERIFY((field = f.fieldNamed(QStringLiteral("6-digit code"))));
        field->setFocus();
        // The letters, the space and the dash are dropped as they are typed, leaving 12345: one
        // digit short, so Return has nothing to send yet.
        QTest::keyClicks(field, QStringLiteral("ab12 34-5"));
        QTRY_COMPARE(field->text(), QStringLiteral("12345"));
        QCOMPARE(f.panel->state().totpVerifyCode, QStringLiteral("12345"));
        // Return with five digits starts nothing.
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(!f.panel->state().totpBusy);
        // Only the 6 still fits after 12345; 7, 8 and 9 are refused, so the code becomes 123456
        // and does not shift along to the latest six digits.
        QTest::keyClicks(f.fieldNamed(QStringLiteral("6-digit code")), QStringLiteral("6789"));
        QTRY_COMPARE(f.panel->state().totpVerifyCode, QStringLiteral("123456"));
        QTRY_COMPARE(f.fieldNamed(QStringLiteral("6-digit code"))->text(), QStringLiteral("123456"));
        // The field keeps the focus across the pane's rebuilds.
        QTRY_VERIFY(f.fieldNamed(QStringLiteral("6-digit code"))->hasFocus());
    }

    // Covers what unlocks the deletion and which keys act: the typed phrase enables the button,
    // Return starts nothing even then, and Escape puts the sheet away and clears the state's flag
    // for it.
    void deletionSheetKeys()
    {
        Fixture f;
        f.panel->hide();
        // A state of its own: the panel would present the sheet itself.
        SettingsState st(f.ws, f.session);
        st.openDeleteAccountSheet();
        // The sheet works on st, so it is declared after it and destroyed before it.
        DeleteAccountSheet sheet(st);
        sheet.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));
        QVERIFY(!sheet.deleteButton()->isEnabled());
        // The capital D and the surrounding spaces are deliberate: the phrase is accepted
        // regardless of them. The lower-case form without spaces is used in the failure test.
        QTest::keyClicks(sheet.field(), QStringLiteral("  Delete my account "));
        QVERIFY(sheet.deleteButton()->isEnabled());
        // The button is enabled at this point, so this shows that Return in the field does not
        // press it; a deletion has to be started on the button itself.
        QTest::keyClick(sheet.field(), Qt::Key_Return);
        QVERIFY(!st.deletingAccount);
        QVERIFY(sheet.isVisible());
        QTest::keyClick(&sheet, Qt::Key_Escape);
        QVERIFY(!sheet.isVisible());
        QVERIFY(!st.showDeleteAccountSheet);
    }

    // Compares the search field's and the pane area's geometry under three queries that leave one
    // row, no row and all rows, so neither an emptied rail nor a refilled one may shift its
    // neighbours.
    void typingASearchKeepsTheLayout()
    {
        Fixture f;
        QScrollArea* paneArea = f.panel->findChild<QScrollArea*>();
        QVERIFY(paneArea);
        QTest::qWait(20);
        const QRect field = f.panel->searchField()->geometry();
        const QRect pane = paneArea->geometry();
        f.panel->searchField()->setFocus();
        for (const QString& query : { QStringLiteral("2fa"), QStringLiteral("update"), QString() }) {
            f.panel->searchField()->setText(query);
            QTest::qWait(20);
            QCOMPARE(f.panel->searchField()->geometry(), field);
            QCOMPARE(paneArea->geometry(), pane);
        }
        // The rail rows are kept, not rebuilt: a focused row keeps its focus while the state moves.
        QWidget* row = f.panel->railRows().at(2);
        row->setFocus();
        // The row at index 2 is Notifications, and Space on a focused row selects it. A rail
        // rebuilt by that change would have dropped the focus, which the last check would notice.
        QTest::keyClick(row, Qt::Key_Space);
        QTRY_COMPARE(f.panel->state().selectedTab, SettingsTab::notifications);
        QTest::qWait(20);
        QVERIFY(row->hasFocus());
    }

    void longNotebookTitleStaysInside()
    {
        Fixture f;
        // The parts add up: 2 MB of notebooks and 1 MB of files make the 3 MB used. The limit is 5
        // × 1024³ bytes, more than a 32-bit int can hold, hence the LL suffix.
        AccountStorageUsage usage;
        usage.usedBytes = 3 * 1024 * 1024;
        usage.limitBytes = 5368709120LL;
        usage.notebooksBytes = 2 * 1024 * 1024;
        usage.filesBytes = 1024 * 1024;
        // Three hundred W's are far wider than the 780-pixel panel, so the title has to be cut.
        // Left at its natural width it would push the size beside it out of view.
        usage.largestNotebooks.push_back(
            StorageNotebookItem { QStringLiteral("nb-1"), QString(300, QLatin1Char('W')), 2 * 1024 * 1024 });
        f.panel->state().storageUsage = usage;
        f.panel->state().selectTab(SettingsTab::storage);
        QTRY_VERIFY(qobject_cast<StoragePane*>(f.panel->pane()));
        QTest::qWait(30);
        QScrollArea* area = f.panel->findChild<QScrollArea*>();
        // The viewport's right edge in global coordinates, so widgets at any depth of nesting can
        // be measured against it. A point at x = width() lies just past the last pixel, which is
        // why the comparisons below allow equality.
        const int visibleRight = area->viewport()->mapToGlobal(QPoint(area->viewport()->width(), 0)).x();
        KavoriButton* refresh = f.buttonLabelled(QStringLiteral("Refresh"));
        QVERIFY(refresh);
        QVERIFY(refresh->mapToGlobal(QPoint(refresh->width(), 0)).x() <= visibleRight);
        // A pane wider than the viewport would leave part of its content reachable only by
        // scrolling sideways.
        QVERIFY(f.pane()->width() <= area->viewport()->width());
        // Every size stays in view beside the cut title.
        int sizes = 0;
        for (QLabel* l : f.panel->findChildren<QLabel*>()) {
            if (!l->isVisible() || !l->text().endsWith(QLatin1String("MB")))
                continue;
            ++sizes;
            QVERIFY2(l->mapToGlobal(QPoint(l->width(), 0)).x() <= visibleRight, qPrintable(l->text()));
        }
        // The loop skips every label that is hidden or does not end in "MB", so without this count
        // it could pass having checked none.
        QVERIFY(sizes >= 3);
    }

    // After a failed call the sheet stays usable: the typed phrase is kept, the field keeps its
    // height, and the message gets a place of its own between field and button.
    void deletionFailureKeepsTheFieldAndNamesTheAction()
    {
        Fixture f;
        f.panel->hide();
        SettingsState st(f.ws, f.session);
        st.openDeleteAccountSheet();
        DeleteAccountSheet sheet(st);
        sheet.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));
        // Measured before the failure, since the message line appears later and must not squeeze
        // the field.
        const int fieldHeight = sheet.field()->height();
        QTest::keyClicks(sheet.field(), QStringLiteral("delete my account"));
        QTest::mouseClick(sheet.deleteButton(), Qt::LeftButton);
        // Nothing listens on the client's address: the call fails at once.
        QTRY_VERIFY_WITH_TIMEOUT(st.deleteAccountError.has_value(), 10000);
        QVERIFY(st.deleteAccountError->startsWith(QStringLiteral("Couldn’t delete account: ")));
        QLabel* line = nullptr;
        // QTRY_VERIFY evaluates its whole argument again on each try, so the lambda searches
        // afresh until the label appears, and the assignment leaves the match in line for the
        // checks that follow. The combo box lookups further down work the same way.
        QTRY_VERIFY((line = [&]() -> QLabel* {
            for (QLabel* l : sheet.findChildren<QLabel*>())
                if (l->isVisible() && l->text() == *st.deleteAccountError)
                    return l;
            return nullptr;
        }()));
        QTest::qWait(20);
        QCOMPARE(sheet.field()->height(), fieldHeight);
        // With the next check this fixes the order from top to bottom, without overlap: field,
        // message, button.
        QVERIFY(line->geometry().bottom() <= sheet.deleteButton()->geometry().top());
        QVERIFY(sheet.field()->geometry().bottom() <= line->geometry().top());
        QCOMPARE(sheet.field()->text(), QStringLiteral("delete my account"));
    }

    void accentChosenInAppearanceTakesEffectAtOnce()
    {
        Fixture f;
        f.panel->state().selectTab(SettingsTab::appearance);
        f.panel->state().setAccentName(QStringLiteral("matcha"));
        // An accent has a colour per scheme, so the expected one is worked out for the scheme in
        // use rather than written down as a fixed value.
        const QColor matcha = accent::color(KavoriAccent::matcha, Appearance::shared().scheme());
        QTRY_COMPARE(static_cast<SettingsRailRow*>(f.panel->railRows().at(3))->accent(), matcha);
    }

    // Both list boxes are drawn as the app's fields (the container well, not the platform's
    // box), and a choice made with the keyboard is stored.
    void listBoxesLookOwnAndStoreTheChoice_data()
    {
        QTest::addColumn<SettingsTab>("tab");
        QTest::addColumn<QString>("name");
        QTest::newRow("language") << SettingsTab::appearance << QStringLiteral("Language");
        QTest::newRow("chime") << SettingsTab::focusSound << QStringLiteral("Chime");
    }

    void listBoxesLookOwnAndStoreTheChoice()
    {
        QFETCH(SettingsTab, tab);
        QFETCH(QString, name);
        // Set before the fixture so the panel is built under the dark scheme, whose colour the
        // pixel check expects, and with motion reduced. Declared first, it also outlasts the
        // panel.
        MotionSettingScope scope(true, ColorScheme::dark);
        Fixture f;
        f.panel->state().selectTab(tab);
        QComboBox* box = nullptr;
        QTRY_VERIFY((box = [&]() -> QComboBox* {
            for (QComboBox* b : f.panel->findChildren<QComboBox*>()) {
                if (b->accessibleName() == name && b->isVisible())
                    return b;
            }
            return nullptr;
        }()));
        // Samples the fill 5 pixels in from the left edge at half height. The grabbed image is in
        // device pixels, so the point is scaled: at a ratio of 2, x is 10.
        const QColor well = box->grab().toImage().pixelColor(QPoint(5, box->height() / 2) * box->devicePixelRatio());
        QVERIFY2(well == kavoriContainerHigh(ColorScheme::dark), qPrintable(well.name()));

        box->setFocus();
        // The entries follow the order of allCases(), so the index reached with Down also picks
        // the expected stored value: a language in one row, an alert sound's raw value in the
        // other.
        const int next = box->currentIndex() + 1;
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(box->currentIndex(), next);
        if (tab == SettingsTab::appearance) {
            QCOMPARE(f.ws.selectedLanguage(), appLanguage::allCases().at(next));
            // Puts English back, as the other tests find widgets by their English text.
            f.ws.setSelectedLanguage(AppLanguage::en);
        } else {
            QCOMPARE(f.ws.data().alertSound, alertTone::rawValue(alertTone::allCases().at(next)));
        }
    }

    void updateRowFollowsTheUpdater()
    {
        TempDir pending;
        UpdaterOptions options;
        options.currentVersion = QStringLiteral("1.4.0");
        options.feedURL = QUrl(QStringLiteral("https://127.0.0.1:9/feed.json"));
        options.pendingUpdateRoot = pending.path();
        Updater updater(options);
        SettingsServices services;
        // A plain pointer to a local object, so the updater has to be declared before the fixture
        // that uses it.
        services.updater = &updater;
        services.buildNumber = QStringLiteral("214");
        Fixture f(true, services);
        f.panel->state().selectTab(SettingsTab::desktopApp);
        QTRY_VERIFY(f.buttonLabelled(QStringLiteral("Check for Updates")));
        // Accepts the version from the updater's options or the application's own; in both cases
        // the build number follows in brackets.
        QVERIFY(f.labelSaying(QStringLiteral("1.4.0 (214)"))
            || f.labelSaying(QCoreApplication::applicationVersion() + " (214)"));
        // Starts the check and goes on without waiting, so the "Checking…" state can be observed.
        // The updater is passed as a parameter because a coroutine keeps its parameters in its own
        // frame, while a lambda's captures live in the lambda object, which is gone at the end of
        // this statement.
        [](Updater& u) -> QCoro::Task<> { co_await u.checkForUpdates(true); }(updater);
        QTRY_VERIFY(f.buttonLabelled(QStringLiteral("Checking…")));
        // Disabled while a check is running, so a second one cannot be started from this button.
        QVERIFY(!f.buttonLabelled(QStringLiteral("Checking…"))->isEnabled());
        // The failure comes back into the open pane: the button is usable again.
        QTRY_VERIFY_WITH_TIMEOUT(f.buttonLabelled(QStringLiteral("Check for Updates")), 10000);
        QVERIFY(f.buttonLabelled(QStringLiteral("Check for Updates"))->isEnabled());
    }

    // A capsule keeps its padding once shown: its fill reaches past the text on both sides.
    void shortcutCapsulesKeepTheirPadding_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("short") << "Ctrl+K";
        QTest::newRow("three keys") << "Ctrl+Shift+P";
        QTest::newRow("range") << QString::fromUtf8("Ctrl+1 – Ctrl+5");
    }
    void shortcutCapsulesKeepTheirPadding()
    {
        QFETCH(QString, key);
        Fixture f;
        f.panel->state().selectTab(SettingsTab::desktopApp);
        QLabel* capsule = nullptr;
        QTRY_VERIFY((capsule = f.labelSaying(key)));
        QTRY_VERIFY(capsule->isVisible());
        // Handles any layout still pending, so the size measured below is the final one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QFontMetrics metrics(capsule->font());
        // At least 8 pixels of padding on each side: a key 60 pixels wide needs a capsule of 76 or
        // more. The height check below does the same with 3 pixels above and below.
        QVERIFY2(capsule->width() >= metrics.horizontalAdvance(key) + 2 * 8,
            qPrintable(QStringLiteral("%1 px wide for %2 px of text")
                           .arg(capsule->width())
                           .arg(metrics.horizontalAdvance(key))));
        QVERIFY(capsule->height() >= metrics.height() + 2 * 3);
        // The fill shows in the padding at the left, midway down (inside the rounded end).
        const QImage picture = capsule->grab().toImage();
        // The colour behind the capsule, read from a single pixel 3 to the left of it in the
        // parent's own picture, so the test does not depend on the theme.
        const QColor ground = capsule->parentWidget()
                                  ->grab(QRect(capsule->geometry().topLeft() - QPoint(3, 0), QSize(1, 1)))
                                  .toImage()
                                  .pixelColor(0, 0);
        const qreal dpr = picture.devicePixelRatio();
        // Four logical pixels in lies within the 8 pixels of left padding and so clear of the
        // text. Both coordinates are scaled to device pixels, giving x = 8 at a ratio of 2.
        const QColor inPadding = picture.pixelColor(int(4 * dpr), int(capsule->height() / 2 * dpr));
        QVERIFY2(inPadding != ground, qPrintable(inPadding.name() + " on " + ground.name()));
    }

    void allowNotificationsSendsATest_data()
    {
        QTest::addColumn<int>("answer"); // 1 shown, 0 refused, -1 never answered
        QTest::addColumn<QString>("subtitle");
        QTest::newRow("shown") << 1 << "Your desktop showed the test notification.";
        // A refusal and no answer at all end in the same text, as the pane treats silence as not
        // shown.
        QTest::newRow("not shown") << 0
                                   << "Your desktop didn’t show the test notification. Check that notifications for "
                                      "Kavori are on in your desktop’s settings.";
        QTest::newRow("no answer") << -1
                                   << "Your desktop didn’t show the test notification. Check that notifications for "
                                      "Kavori are on in your desktop’s settings.";
    }
    void allowNotificationsSendsATest()
    {
        QFETCH(int, answer);
        QFETCH(QString, subtitle);
        int sent = 0;
        std::function<void(bool)> pending;
        SettingsServices services;
        // Captures sent and pending by reference; both are declared before the fixture and so
        // outlive the panel that calls this.
        services.sendTestNotification = [&](std::function<void(bool)> done) {
            ++sent;
            pending = std::move(done);
        };
        Fixture f(true, services);
        f.panel->state().selectTab(SettingsTab::notifications);
        KavoriButton* allow = nullptr;
        QTRY_VERIFY((allow = f.buttonLabelled(QStringLiteral("Allow notifications"))));
        QVERIFY(allow->isEnabled());
        QTest::mouseClick(allow, Qt::LeftButton);
        QCOMPARE(sent, 1);
        QTRY_VERIFY(f.buttonLabelled(QStringLiteral("Allow notifications"))->isBusy());
        // For the unanswered case the fake clock jumps 6 seconds, which is past the pane's waiting
        // time, so the test does not spend that time for real.
        if (answer >= 0)
            pending(answer == 1);
        else
            f.clock.advance(std::chrono::seconds(6));
        QTRY_VERIFY(f.labelSaying(subtitle));
        QVERIFY(!f.buttonLabelled(QStringLiteral("Allow notifications"))->isBusy());
        // A late answer changes nothing.
        if (answer < 0) {
            // Answers true on purpose: if the late answer still counted, the text would switch to
            // the one saying that the notification was shown.
            pending(true);
            QTest::qWait(20);
            QVERIFY(f.labelSaying(subtitle));
        }
    }

    // The test notification goes through the desktop notifier the panel is handed, as one that
    // stands on its own, and the pane reads it as shown once the desktop answers.
    void testNotificationGoesThroughTheNotifier()
    {
        RecordingNotifier notifier;
        SettingsServices services;
        services.sendTestNotification = SettingsPanel::testNotificationSender(notifier);
        Fixture f(true, services);
        f.panel->state().selectTab(SettingsTab::notifications);
        KavoriButton* allow = nullptr;
        QTRY_VERIFY((allow = f.buttonLabelled(QStringLiteral("Allow notifications"))));
        QTest::mouseClick(allow, Qt::LeftButton);
        QCOMPARE(notifier.shown,
            (std::vector<RecordingNotifier::Shown> { { QString(), QStringLiteral("Kavori notifications are on"),
                QStringLiteral("Banners like this one appear when a focus round or break ends.") } }));
        QTRY_VERIFY(f.buttonLabelled(QStringLiteral("Allow notifications"))->isBusy());
        // Handing the notification over is not enough: the success text has to wait for the
        // desktop's answer, which the next line gives.
        QVERIFY(!f.labelSaying(QStringLiteral("Your desktop showed the test notification.")));
        QCOMPARE(notifier.answerShown(), 1);
        QTRY_VERIFY(f.labelSaying(QStringLiteral("Your desktop showed the test notification.")));
        QVERIFY(!f.buttonLabelled(QStringLiteral("Allow notifications"))->isBusy());
    }

    // A new evening-note time the desktop could not take (a full disk) leaves the earlier
    // reminder, which still comes: the pane goes on showing that time and says why, and the next
    // change that is taken clears the message.
    void anEveningNoteTimeTheDesktopRefusedKeepsTheEarlierAndSaysSo()
    {
        const QString refused = QStringLiteral("The reminder could not be changed, so the earlier one stays. Check "
                                               "that your disk has free space, then try "
                                               "again.");
        FakeReminderScheduler reminders;
        SettingsServices services;
        services.reminders = &reminders;
        Fixture f(true, services);
        f.panel->state().selectTab(SettingsTab::notifications);
        f.panel->state().setEveningNoteEnabled(true);
        SettingsStepper* hour = nullptr;
        QTRY_VERIFY((hour = f.panel->findChild<SettingsStepper*>()) && hour->isVisible());
        QCOMPARE(hour->value(), 20);
        hour->setFocus();

        // While this is set the scheduler does not take a new time. Up asks for 21, yet the
        // stepper, the stored hour and the pending reminder must all stay at 20; if one moved, the
        // pane would promise a time at which nothing comes.
        reminders.keepEarlier = true;
        QTest::keyClick(hour, Qt::Key_Up);
        QTRY_VERIFY(f.labelSaying(refused));
        QCOMPARE(hour->value(), 20);
        QCOMPARE(f.ws.data().eveningNoteHour, std::optional<qint64>(20));
        QCOMPARE(reminders.pending.value(eveningNote::identifier).hour, 20);

        reminders.keepEarlier = false;
        // One step from the kept 20 gives 21. Had the refused 21 been remembered somewhere, this
        // step would arrive at 22.
        QTest::keyClick(hour, Qt::Key_Up);
        QTRY_COMPARE(hour->value(), 21);
        QVERIFY(!f.labelSaying(refused));
        QCOMPARE(f.ws.data().eveningNoteHour, std::optional<qint64>(21));
        QCOMPARE(reminders.pending.value(eveningNote::identifier).hour, 21);
    }

    // The evening note's time reads in the interface language's digits, as the row's subtitle
    // beside it does ("٢٠:٠٠" under "بين ١٧:٠٠ و٢٣:٠٠" in Arabic), and follows a change of language.
    void eveningNoteTimeReadsInTheLanguagesDigits_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("time");
        // Not every language with a script of its own changes the digits: Arabic shows its own,
        // while Hindi is expected with the same ones as German.
        QTest::newRow("Arabic") << int(AppLanguage::ar) << "٢٠:٠٠";
        QTest::newRow("Hindi") << int(AppLanguage::hi) << "20:00";
        QTest::newRow("German") << int(AppLanguage::de) << "20:00";
    }
    void eveningNoteTimeReadsInTheLanguagesDigits()
    {
        QFETCH(int, language);
        QFETCH(QString, time);
        Fixture f;
        f.panel->state().selectTab(SettingsTab::notifications);
        f.panel->state().setEveningNoteEnabled(true);
        // Returns an empty text while the stepper is missing or hidden, so QTRY_COMPARE keeps
        // trying instead of reading through a null pointer.
        const auto shownTime = [&f] {
            auto* hour = f.panel->findChild<SettingsStepper*>();
            return hour && hour->isVisible() ? hour->text() : QString();
        };
        QTRY_COMPARE(shownTime(), QStringLiteral("20:00"));
        InterfaceLanguage::apply(AppLanguage(language));
        // A failed check returns from the function at once, so English is restored by a guard
        // rather than by a last line that might not be reached. The guard is declared after the
        // fixture and therefore runs while the panel still exists.
        const auto english = qScopeGuard([] { InterfaceLanguage::apply(AppLanguage::en); });
        QTRY_COMPARE(shownTime(), time);
    }

    // The rail's hover wash comes in with the hover ease-out, and at once under reduce motion.
    void railRowHoverEases_data()
    {
        QTest::addColumn<bool>("reduce");
        QTest::newRow("motion on") << false;
        QTest::newRow("reduce motion") << true;
    }
    // Enter and leave events are sent straight to a row that is never shown, so no real pointer is
    // involved.
    void railRowHoverEases()
    {
        QFETCH(bool, reduce);
        MotionSettingScope motion(reduce);
        SettingsRailRow row(QStringLiteral("bell"), QStringLiteral("Notifications"), 0, false, QColor(Qt::red));
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(&row, &enter);
        QVERIFY(row.isHovering());
        if (reduce) {
            QCOMPARE(row.hoverAmount(), 1.0);
        } else {
            auto* animation = row.findChild<QVariantAnimation*>();
            QVERIFY(animation && animation->state() == QAbstractAnimation::Running);
            // Paused and moved by hand, the animation is checked at exact times whatever the speed
            // of the machine.
            animation->pause();
            animation->setCurrentTime(0);
            QCOMPARE(row.hoverAmount(), 0.0);
            animation->setCurrentTime(60);
            // An ease-out is quickest at its start, so 60 ms in the wash must be past 0.3 but not
            // yet complete.
            QVERIFY(row.hoverAmount() > 0.3 && row.hoverAmount() < 1.0);
            animation->resume();
            QTRY_COMPARE(row.hoverAmount(), 1.0);
            QCOMPARE(animation->state(), QAbstractAnimation::Stopped);
        }
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&row, &leave);
        // Under reduce motion the wash must be gone at once. The check after it waits, and so
        // covers the eased way back as well.
        if (reduce)
            QCOMPARE(row.hoverAmount(), 0.0);
        QTRY_COMPARE(row.hoverAmount(), 0.0);
    }

    // While the two-step status loads, a small spinner turns beside the section's heading; the
    // status badge takes its place once it is in. It holds still under reduce motion.
    void twoStepHeadingSpinsWhileLoading_data()
    {
        QTest::addColumn<bool>("reduce");
        QTest::newRow("motion on") << false;
        QTest::newRow("reduce motion") << true;
    }
    void twoStepHeadingSpinsWhileLoading()
    {
        QFETCH(bool, reduce);
        MotionSettingScope motion(reduce);
        {
            Fixture f;
            // Looks in the current pane only and ignores hidden spinners. The pane can be null
            // while the tab is being changed.
            const auto spinner = [&]() -> KavoriSpinner* {
                if (!f.pane())
                    return nullptr;
                for (KavoriSpinner* s : f.pane()->findChildren<KavoriSpinner*>()) {
                    if (s->isVisible())
                        return s;
                }
                return nullptr;
            };
            f.panel->state().selectTab(SettingsTab::security);
            QTRY_VERIFY(qobject_cast<SecurityPane*>(f.pane()));
            // The pane's own load finds no service; a load in progress is then shown as it would
            // be while a real one waits.
            QTRY_VERIFY(!f.panel->state().loadingTOTP && f.panel->state().totpError);
            QVERIFY(!spinner());
            // Set only once the pane's own load has ended; one still under way could change the
            // flag at a moment the test does not control.
            f.panel->state().loadingTOTP = true;
            Q_EMIT f.panel->state().changed();
            QTRY_VERIFY(spinner());
            KavoriSpinner* turning = spinner();
            QVERIFY(f.labelSaying(QStringLiteral("Two-step sign-in (TOTP)")));
            // Beside the heading, on its line.
            QLabel* heading = f.labelSaying(QStringLiteral("Two-step sign-in (TOTP)"));
            const int headingMiddle = heading->mapTo(f.panel.get(), heading->rect().center()).y();
            const int spinnerMiddle = turning->mapTo(f.panel.get(), turning->rect().center()).y();
            // Middles are compared because the heading and the spinner may differ in height; up to
            // 4 pixels apart still counts as one line.
            QVERIFY(std::abs(headingMiddle - spinnerMiddle) <= 4);
            // While the status is unknown the badge must not claim that two-step sign-in is off.
            QVERIFY(!f.labelSaying(QStringLiteral("Off")));
            if (reduce) {
                QVERIFY(!turning->isTurning());
                QTest::qWait(200);
                QCOMPARE(turning->angle(), 0);
            } else {
                QVERIFY(turning->isTurning());
                const int first = turning->angle();
                // Two changes in a row are required, since a single one could come from a one-off
                // update rather than from continuous turning.
                QTRY_VERIFY(turning->angle() != first);
                const int second = turning->angle();
                QTRY_VERIFY(turning->angle() != second);
            }

            // The status comes in: the badge replaces the spinner and nothing turns any more.
            QPointer<KavoriSpinner> gone = turning;
            f.panel->state().loadingTOTP = false;
            f.panel->state().totpStatus = TOTPStatusInfo { true, std::nullopt, std::nullopt, {} };
            Q_EMIT f.panel->state().changed();
            QTRY_VERIFY(f.labelSaying(QStringLiteral("Enabled")));
            QVERIFY(!spinner());
            // The pane may delete the spinner or keep it hidden. Either is accepted, but a hidden
            // one must not go on animating.
            QVERIFY(!gone || !gone->isTurning());
        }
    }

    void railRowBadge_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("badge");
        // A count of 0 gives an empty badge text, and 250 is written in full rather than shortened
        // to something like "99+".
        QTest::newRow("none") << 0 << "";
        QTest::newRow("three") << 3 << "3";
        QTest::newRow("uncapped") << 250 << "250";
    }
    void railRowBadge()
    {
        QFETCH(int, count);
        SettingsRailRow row(QStringLiteral("bell"), QStringLiteral("Notifications"), count, false, Qt::blue);
        // QTEST compares with the data column of that name directly, which is why "badge" is not
        // fetched above.
        QTEST(row.badgeText(), "badge");
        QCOMPARE(row.height(), 30);
    }

    // Every rail title shows whole in every language: the rail widens for a long one (German's
    // "Benachrichtigungen" with its badge) and stays as it is where the titles fit.
    void railTitlesShowWhole_data()
    {
        QTest::addColumn<int>("language");
        for (AppLanguage language : appLanguage::allCases())
            QTest::newRow(qPrintable(appLanguage::rawValue(language))) << int(language);
    }
    void railTitlesShowWhole()
    {
        QFETCH(int, language);
        // Applied before the fixture, so the panel is built in this language from the start.
        // Changing it under an open panel is left to languageChangeKeepsTheRailRows.
        InterfaceLanguage::apply(AppLanguage(language));
        const auto english = qScopeGuard([] { InterfaceLanguage::apply(AppLanguage::en); });
        Fixture f;
        const QList<QWidget*> rows = f.panel->railRows();
        QVERIFY(rows.size() >= 9);
        int widest = 0;
        for (QWidget* w : rows) {
            auto* row = qobject_cast<SettingsRailRow*>(w);
            QVERIFY(row);
            QVERIFY2(row->width() >= row->neededWidth(),
                qPrintable(QStringLiteral("%1: %2 < %3").arg(row->text()).arg(row->width()).arg(row->neededWidth())));
            widest = std::max(widest, row->neededWidth());
        }
        // 184 is the rail's normal row width. If the widest title needs 170, the rows stay at 184;
        // if one needs 200, the check in the loop demands at least that much from every row.
        if (widest <= 184)
            QCOMPARE(rows.first()->width(), 184);
    }

    // A change of language sets the rail's titles in place: the rows stay, the one holding the
    // keyboard focus keeps it, and the rail widens for the longer titles.
    void languageChangeKeepsTheRailRows()
    {
        Fixture f;
        const QList<QWidget*> before = f.panel->railRows();
        QList<QPointer<QWidget>> kept;
        for (QWidget* row : before)
            kept.append(row);
        auto* notifications = qobject_cast<SettingsRailRow*>(before.at(2));
        QCOMPARE(notifications->text(), QStringLiteral("Notifications"));
        notifications->setFocus();
        InterfaceLanguage::apply(AppLanguage::de);
        const auto english = qScopeGuard([] { InterfaceLanguage::apply(AppLanguage::en); });
        // The same pointers in the same order right after the change. The texts are awaited
        // further down, as they may follow a little later.
        QCOMPARE(f.panel->railRows(), before);
        for (const QPointer<QWidget>& row : kept)
            QVERIFY(row);
        QTRY_COMPARE(notifications->text(), QStringLiteral("Benachrichtigungen"));
        QCOMPARE(notifications->accessibleName(), QStringLiteral("Benachrichtigungen"));
        QTRY_VERIFY(notifications->width() >= notifications->neededWidth());
        // focusWidget() gives the child that holds the panel's focus even when the window is not
        // the active one, so this does not depend on the desktop activating it.
        QCOMPARE(f.panel->focusWidget(), notifications);
    }

    // Desktop app lists each shortcut as the menus write it in the interface language ("Strg+K",
    // "Strg+Umschalt+P" in German), not as English text; a change of language rewrites them.
    void shortcutsReadAsTheMenusWriteThem_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("chips");
        QTest::newRow("English") << int(AppLanguage::en)
                                 << QStringList { "Ctrl+K", "Ctrl+N", "Ctrl+Shift+P", "Ctrl+D", "Ctrl+,",
                                        "Ctrl+1 – Ctrl+5" };
        QTest::newRow("German") << int(AppLanguage::de)
                                << QStringList { "Strg+K", "Strg+N", "Strg+Umschalt+P", "Strg+D", "Strg+,",
                                       "Strg+1 – Strg+5" };
        QTest::newRow("Arabic") << int(AppLanguage::ar)
                                << QStringList { "Ctrl+K", "Ctrl+N", "Ctrl+Shift+P", "Ctrl+D", "Ctrl+,",
                                       "Ctrl+1 – Ctrl+5" };
        QTest::newRow("Hindi") << int(AppLanguage::hi)
                               << QStringList { "Ctrl+K", "Ctrl+N", "Ctrl+Shift+P", "Ctrl+D", "Ctrl+,",
                                      "Ctrl+1 – Ctrl+5" };
    }
    void shortcutsReadAsTheMenusWriteThem()
    {
        QFETCH(int, language);
        QFETCH(QStringList, chips);
        const auto english = qScopeGuard([] { InterfaceLanguage::apply(AppLanguage::en); });
        Fixture f;
        f.panel->state().selectTab(SettingsTab::desktopApp);
        // Collects the visible chips by object name, in the order findChildren returns them, which
        // the expected lists follow. text() returns a copy, so removing the marks leaves the label
        // itself untouched.
        const auto shown = [&f] {
            QStringList texts;
            for (QLabel* chip : f.panel->findChildren<QLabel*>(QStringLiteral("shortcutChip"))) {
                if (chip->isVisible())
                    texts << chip->text().remove(QChar(0x200E)); // the marks that keep it left to right
            }
            return texts;
        };
        // The pane has to be complete in English first; otherwise the language change could come
        // before the chips, and rewriting existing ones would go untested.
        QTRY_COMPARE(shown().size(), chips.size());
        // The pane open while the language changes.
        InterfaceLanguage::apply(AppLanguage(language));
        QTRY_COMPARE(shown(), chips);
        // The menus' own text for the same keys.
        QCOMPARE(chips.first(), QKeySequence(Qt::CTRL | Qt::Key_K).toString(QKeySequence::NativeText));
        QCOMPARE(chips.at(2), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P).toString(QKeySequence::NativeText));
    }

    // The offline write queue's count is written whole, in the language's digits, without a
    // grouping separator, however long the queue.
    void queueCountIsWrittenWhole_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("shown");
        QTest::newRow("English 999") << int(AppLanguage::en) << 999 << "999";
        // The first count long enough to be grouped: "1,440" would fail here, as "1.000" would in
        // the German row below.
        QTest::newRow("English 1440") << int(AppLanguage::en) << 1440 << "1440";
        QTest::newRow("German 1000") << int(AppLanguage::de) << 1000 << "1000";
        QTest::newRow("German 12345") << int(AppLanguage::de) << 12345 << "12345";
        QTest::newRow("Arabic 1440") << int(AppLanguage::ar) << 1440 << "١٤٤٠";
        QTest::newRow("Arabic 10080") << int(AppLanguage::ar) << 10080 << "١٠٠٨٠";
    }
    void queueCountIsWrittenWhole()
    {
        QFETCH(int, language);
        QFETCH(int, count);
        QFETCH(QString, shown);
        InterfaceLanguage::apply(AppLanguage(language));
        const auto english = qScopeGuard([] { InterfaceLanguage::apply(AppLanguage::en); });
        Fixture f;
        // Fills the queue directly with the wanted number of writes and gives each an id of its
        // own, so that no two entries are the same.
        f.ws.editData([count](WorkspaceSnapshot& d) {
            d.pending.resize(size_t(count));
            for (PendingWrite& write : d.pending)
                write.id = QUuid::createUuid();
        });
        f.panel->state().selectTab(SettingsTab::syncData);
        QTRY_VERIFY(f.labelSaying(shown));
    }

    // Escape in an open list box's list closes the list; the next one closes Settings.
    void escapeInAnOpenListClosesOnlyTheList()
    {
        Fixture f(true);
        f.panel->state().selectTab(SettingsTab::appearance);
        QComboBox* box = nullptr;
        QTRY_VERIFY((box = [&]() -> QComboBox* {
            for (QComboBox* b : f.panel->findChildren<QComboBox*>()) {
                if (b->accessibleName() == u"Language" && b->isVisible())
                    return b;
            }
            return nullptr;
        }()));
        box->setFocus();
        box->showPopup();
        QTRY_VERIFY(box->view()->isVisible());
        // Sent to the list and not to the box, because an open popup is what receives the keys.
        // The second Escape goes to the box once the list is gone.
        QTest::keyClick(box->view(), Qt::Key_Escape);
        QTRY_VERIFY(!box->view()->isVisible());
        // Time for the first Escape to reach the panel if it were passed on, so that a close
        // arriving late would still be counted.
        QTest::qWait(20);
        QCOMPARE(f.closed, 0);
        QTest::keyClick(box, Qt::Key_Escape);
        QTRY_COMPARE(f.closed, 1);
    }

    // A pane's list keeps its rows by position across updates: a shorter list hides the rows past
    // its end, a longer one makes only the rows it lacks, a divider stands above every shown row
    // but the first, a field in a kept row keeps the focus, and an update says whether what
    // shows changed.
    void pooledRowsStayAcrossUpdates_data()
    {
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<QList<bool>>("changes");
        // The number made equals the largest count in the row, because hidden rows are used again:
        // 2, 0, 2 makes two rows, not four.
        QTest::addColumn<int>("made");
        QTest::newRow("shorter") << QList<int> { 3, 1 } << QList<bool> { true, true } << 3;
        QTest::newRow("longer") << QList<int> { 1, 3 } << QList<bool> { true, true } << 3;
        QTest::newRow("same length") << QList<int> { 2, 2 } << QList<bool> { true, false } << 2;
        QTest::newRow("empty, then back") << QList<int> { 2, 0, 2 } << QList<bool> { true, true, true } << 2;
        // Going from nothing to nothing shows no difference, so even the very first update reports
        // no change.
        QTest::newRow("never any") << QList<int> { 0, 0 } << QList<bool> { false, false } << 0;
    }

    void pooledRowsStayAcrossUpdates()
    {
        QFETCH(QList<int>, counts);
        QFETCH(QList<bool>, changes);
        QFETCH(int, made);
        struct Parts {
            QLineEdit* field = nullptr;
        };
        QWidget host;
        auto* layout = new QVBoxLayout(&host);
        // The factory given here supplies the dividers; the rows themselves come from the one
        // passed to show().
        PooledRows<Parts> rows(layout, 0, [] { return new QWidget; });
        host.show();
        // Waits for an active window and not just an exposed one, since hasFocus() below is true
        // only in the active window.
        QVERIFY(QTest::qWaitForWindowActive(&host));
        QList<QPointer<QWidget>> madeRows;
        QPointer<QLineEdit> focused;
        for (qsizetype step = 0; step < counts.size(); ++step) {
            const size_t count = size_t(counts[step]);
            const bool changed = rows.show(count, [&madeRows](Parts& parts) {
                parts.field = new QLineEdit;
                madeRows.append(parts.field);
                return parts.field;
            });
            QCOMPARE(changed, changes[step]);
            // size() counts the rows made so far, shown or hidden. In the "shorter" case it stays
            // at 3 after the second step although only row 0 is visible.
            QCOMPARE(rows.size(), size_t(madeRows.size()));
            for (size_t i = 0; i < rows.size(); ++i) {
                QCOMPARE(rows.widget(i), madeRows[qsizetype(i)].data());
                QCOMPARE(rows[i].field, madeRows[qsizetype(i)].data());
                QCOMPARE(rows.widget(i)->isVisible(), i < count);
                QCOMPARE(rows.divider(i)->isVisible(), i > 0 && i < count);
            }
            // With no rows shown, the focused field is hidden and loses the focus, so the next
            // step that shows rows has to set it anew.
            if (count == 0) {
                focused = nullptr;
            } else if (focused) {
                QVERIFY(focused->hasFocus());
            } else {
                focused = rows[0].field;
                focused->setFocus();
                QTRY_VERIFY(focused->hasFocus());
            }
        }
        QCOMPARE(madeRows.size(), made);
    }

    void escapeClosesOnlyWithAHeader()
    {
        {
            Fixture f(true);
            f.panel->setFocus();
            QTest::keyClick(f.panel.get(), Qt::Key_Escape);
            QTRY_COMPARE(f.closed, 1);
        }
        {
            Fixture f(false);
            f.panel->setFocus();
            QTest::keyClick(f.panel.get(), Qt::Key_Escape);
            // Waits before checking, because a count that is still 0 would satisfy a QTRY at once
            // and miss a close that comes later.
            QTest::qWait(20);
            QCOMPARE(f.closed, 0);
        }
    }
};

// The class is declared in this .cpp, so moc's output for it has to be included below, after the
// full declaration.
QTEST_MAIN(TestSettingsPanel)
#include "TestSettingsPanel.moc"
