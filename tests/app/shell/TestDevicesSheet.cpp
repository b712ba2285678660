// The signed-in devices sheet over a scripted service: the device symbol rule, the rows, the
// loading and empty states, removing a device, and ending every session with its confirmation.
#include "app/shell/SignedInDevicesSheet.h"
#include "app/ui/Appearance.h"
#include "app/ui/CapsuleBadge.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/SignOutQuestion.h"
#include "app/ui/TokenLabel.h"
#include "app/ui/TokenSymbol.h"
#include "core/account/AccountSession.h"
#include "core/cloud/CloudAPI.h"
#include "core/cloud/SavedSession.h"
#include "core/kit/Json.h"
#include "core/workspace/Workspace.h"
#include "tests/support/InMemorySessionVault.h"
#include "tests/support/ScriptedServer.h"
#include "tests/support/TempDir.h"

#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace kavori;
using Reply = test::ScriptedServer::Reply;

namespace {

// Braced in the order status, body, headers. Error replies go through here too, so a 404 or 500
// carries its message in a JSON body just as a 200 carries its data.
Reply answer(int status, const QByteArray& body)
{
    return { status, body, { { "Content-Type", "application/json" } } };
}

// Each entry covers another shape of data: "a" is the current device with a time, "b" names a
// phone and a browser at once and has an empty time, and "c" has only an id, spelled `_id`, so its
// label must come from the sheet.
const QByteArray threeDevices = R"({"devices": [
    {"id": "a", "label": "Work laptop", "current": true, "lastSeenAt": "2026-12-13T08:30:00.000Z"},
    {"id": "b", "label": "Pixel · ANDROID browser", "lastSeenAt": ""},
    {"_id": "c"}]})";

// Finds a button by its exact caption, case included, and gives null when none matches. Callers
// click the result directly, so the captions here must follow those of the dialogs.
QPushButton* dialogButton(QMessageBox* box, const QString& text)
{
    for (QAbstractButton* b : box->buttons()) {
        if (b->text() == text)
            return qobject_cast<QPushButton*>(b);
    }
    return nullptr;
}

} // namespace

// The server and network manager last for the whole run, while the workspace, API and session are
// built afresh for each test. What a test leaves in its session therefore can't reach the next
// one.
class TestDevicesSheet : public QObject {
    Q_OBJECT

    test::ScriptedServer m_server;
    QNetworkAccessManager m_network;
    // Declared in the order they are built: the session takes references to the other two. Members
    // are destroyed in reverse, so it would also go first without `cleanup()`.
    std::unique_ptr<Workspace> m_workspace;
    std::unique_ptr<CloudAPI> m_api;
    std::unique_ptr<AccountSession> m_session;
    // The scripted answers: devices list, removal, ending every session.
    Reply m_devices;
    // The server's handler reads these replies when a request arrives, not when the sheet opens. A
    // test can load the list first and then set how the removal will be answered.
    Reply m_remove;
    Reply m_revokeAll;

    // The sheet reports a close through a callback, which adds one to `*closes`. The counter must
    // outlive the sheet; with null, closes go uncounted.
    std::unique_ptr<SignedInDevicesSheet> makeSheet(int* closes = nullptr)
    {
        auto sheet = std::make_unique<SignedInDevicesSheet>(*m_session, KavoriAccent::ocean, [closes] {
            if (closes)
                ++*closes;
        });
        // Must be set before `show()`: Qt then treats the sheet as visible without putting a
        // window on the screen. A test that needs an active window has to undo it, as
        // `doneAndEscapeClose` does.
        sheet->setAttribute(Qt::WA_DontShowOnScreen);
        sheet->show();
        return sheet;
    }

    // Reads the device ids back from the rows' object names, in display order. `section` takes
    // everything after the first colon, so a name ending in ":b" gives "b", and an id with a colon
    // of its own stays whole.
    static QStringList rowIDs(const SignedInDevicesSheet& sheet)
    {
        QStringList ids;
        for (QWidget* row : sheet.rows())
            ids.append(row->objectName().section(QLatin1Char(':'), 1));
        return ids;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Comes before anything that might look up a standard path, so the tests stay out of the
        // user's own files.
        test::useIsolatedStandardPaths();
        QString error;
        QVERIFY2(m_server.start(&error), qPrintable(error));
        m_server.handler = [this](const test::ScriptedServer::Seen& seen) {
            // Listing and removing share a path, so the method tells them apart. The match is by
            // prefix because a removal adds the id as a query: "/api/account/devices?id=b".
            if (seen.target.startsWith(QLatin1String("/api/account/devices")))
                return seen.method == "DELETE" ? m_remove : m_devices;
            if (seen.target == u"/api/account/sessions/revoke-all")
                return m_revokeAll;
            // Other requests get an empty success, so they don't disturb a test that is not about
            // them.
            return answer(200, "{}");
        };
    }

    void init()
    {
        // Tests overwrite these replies, so the defaults are put back before each test and each
        // data row.
        m_devices = answer(200, threeDevices);
        m_remove = answer(200, R"({"ok": true})");
        m_revokeAll = answer(200, R"({"ok": true})");
        // Several tests compare the exact number of requests or look at the last one, so the log
        // must start empty.
        m_server.seen.clear();
        // The saved session has to be in the vault before the API and session are built on it;
        // that is how the account starts signed in without a sign-in request.
        auto vault = std::make_shared<test::InMemorySessionVault>();
        SavedSession saved;
        saved.user = CloudUser { QStringLiteral("user-1"), QStringLiteral("Ada"), QStringLiteral("ada@example.org") };
        (void)vault->write(json::encode(saved));
        m_workspace = std::make_unique<Workspace>(WorkspaceSnapshot {}, Clock::system());
        m_api = std::make_unique<CloudAPI>(m_server.origin(), &m_network, vault,
            CloudEnvironment { nullptr, nullptr, m_server.authorities(), QStringLiteral("1.0.0") });
        m_session = std::make_unique<AccountSession>(*m_api, *m_workspace);
        // Every test relies on a signed-in user; failing here points at the setup rather than at
        // the sheet.
        QVERIFY(m_session->user());
    }

    void cleanup()
    {
        // Taken down in reverse order of building, the session before the API and workspace it
        // refers to. The sheets are locals of their tests, so they are gone by now.
        m_session.reset();
        m_api.reset();
        m_workspace.reset();
    }

    void deviceIcon_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("symbol");
        QTest::newRow("iPhone") << QStringLiteral("Ada’s iPhone") << QStringLiteral("iphone");
        // Upper case on purpose: the match ignores case.
        QTest::newRow("Android and browser") << QStringLiteral("Chrome on ANDROID") << QStringLiteral("iphone");
        QTest::newRow("mobile") << QStringLiteral("Mobile app") << QStringLiteral("iphone");
        QTest::newRow("iPad and browser") << QStringLiteral("Safari on iPad") << QStringLiteral("ipad");
        QTest::newRow("tablet") << QStringLiteral("Kavori Tablet") << QStringLiteral("ipad");
        QTest::newRow("browser only") << QStringLiteral("Firefox browser") << QStringLiteral("globe");
        // "web" counts anywhere in the label, not just as a word of its own.
        QTest::newRow("web inside a word") << QStringLiteral("Cobweb") << QStringLiteral("globe");
        QTest::newRow("computer") << QStringLiteral("Kavori for Linux · ada-desktop")
                                  << QStringLiteral("laptopcomputer");
        // A label with no known word, or none at all, falls back to the computer.
        QTest::newRow("empty") << QString() << QStringLiteral("laptopcomputer");
    }

    void deviceIcon()
    {
        QFETCH(QString, label);
        QFETCH(QString, symbol);
        QCOMPARE(SignedInDevicesSheet::deviceIcon(label), symbol);
    }

    void rowsShowTheDevices()
    {
        auto sheet = makeSheet();
        // The list arrives over the network, so this polls until it is in. It also checks the
        // server's order and that `_id` serves as the id of "c".
        QTRY_COMPARE(rowIDs(*sheet), (QStringList { "a", "b", "c" }));
        // Dividers stand between rows only: three rows have two, and a single row has none.
        QCOMPARE(sheet->dividerCount(), 2);
        QCOMPARE(sheet->placeholderText(), QString());
        const QList<QWidget*> rows = sheet->rows();

        // This computer: badge, accent icon, no "Remove"; its last-seen text exactly as sent.
        QVERIFY(rows[0]->findChild<CapsuleBadge*>(QStringLiteral("thisDeviceBadge")));
        // Compared with the colour of the scheme in force, so the test holds in light and dark
        // alike.
        QCOMPARE(rows[0]->findChild<TokenSymbol*>()->currentColor(),
            accent::color(KavoriAccent::ocean, Appearance::shared().scheme()));
        QCOMPARE(sheet->removeButton(QStringLiteral("a")), nullptr);
        QCOMPARE(rows[0]->findChild<TokenLabel*>(QStringLiteral("deviceLastSeen"))->text(),
            QStringLiteral("2026-12-13T08:30:00.000Z"));

        // The others: soft icon, "Remove", a single line when there is no last-seen text.
        QCOMPARE(rows[1]->findChild<TokenSymbol*>()->name(), QStringLiteral("iphone"));
        QCOMPARE(rows[1]->findChild<TokenSymbol*>()->currentColor(), kavoriInkSoft(Appearance::shared().scheme()));
        QVERIFY(!rows[1]->findChild<CapsuleBadge*>());
        // An empty `lastSeenAt` counts as none: the label is absent, not present with empty text.
        QVERIFY(!rows[1]->findChild<TokenLabel*>(QStringLiteral("deviceLastSeen")));
        QVERIFY(sheet->removeButton(QStringLiteral("b")));
        QCOMPARE(
            rows[2]->findChild<TokenLabel*>(QStringLiteral("deviceLabel"))->text(), QStringLiteral("Signed-in device"));
        QVERIFY(sheet->removeButton(QStringLiteral("c")));
        // Device labels come from the server, and a QLabel left at its default format would render
        // text that looks like markup. Plain text shows it literally.
        for (QLabel* label : sheet->findChildren<QLabel*>())
            QCOMPARE(label->textFormat(), Qt::PlainText);
    }

    void oneDeviceHasNoDivider()
    {
        m_devices = answer(200, R"({"devices": [{"id": "a", "label": "Laptop", "current": true}]})");
        auto sheet = makeSheet();
        QTRY_COMPARE(rowIDs(*sheet), QStringList { "a" });
        QCOMPARE(sheet->dividerCount(), 0);
    }

    void loadingThenEmpty()
    {
        m_devices = answer(200, R"({"devices": []})");
        // Set before the sheet exists, because opening it sends the request. Holding the reply
        // keeps the loading state still while it is checked.
        m_server.holdNext(QStringLiteral("/api/account/devices"));
        auto sheet = makeSheet();
        QVERIFY(sheet->loading());
        QCOMPARE(sheet->placeholderText(), QStringLiteral("Loading devices…"));
        QVERIFY(!sheet->refreshButton()->isEnabled());
        // The request must have reached the server before its held reply can be given.
        QTRY_COMPARE(m_server.seen.size(), 1);
        QVERIFY(m_server.answerHeld(QStringLiteral("/api/account/devices"), m_devices));
        QTRY_VERIFY(!sheet->loading());
        QCOMPARE(sheet->placeholderText(), QStringLiteral("No active device sessions were returned."));
        QVERIFY(sheet->refreshButton()->isEnabled());
    }

    void refreshKeepsTheList()
    {
        auto sheet = makeSheet();
        QTRY_COMPARE(sheet->rows().size(), 3);
        m_server.holdNext(QStringLiteral("/api/account/devices"));
        QTest::mouseClick(sheet->refreshButton(), Qt::LeftButton);
        QVERIFY(sheet->loading());
        QVERIFY(!sheet->refreshButton()->isEnabled());
        // Only a first load shows the loading text; a refresh leaves the old rows up until the new
        // list replaces them.
        QCOMPARE(sheet->rows().size(), 3);
        QCOMPARE(sheet->placeholderText(), QString());
        // Two requests: the first load and this refresh.
        QTRY_COMPARE(m_server.seen.size(), 2);
        QVERIFY(
            m_server.answerHeld(QStringLiteral("/api/account/devices"), answer(200, R"({"devices": [{"id": "a"}]})")));
        QTRY_COMPARE(rowIDs(*sheet), QStringList { "a" });
        QVERIFY(sheet->refreshButton()->isEnabled());
    }

    // A new list sets the rows in place: a device still listed keeps its row, whose keyboard
    // focus stays, and shows what changed; rows come and go only with their devices.
    void reloadKeepsRowsAndFocus()
    {
        auto sheet = makeSheet();
        QTRY_COMPARE(sheet->rows().size(), 3);
        // A QPointer turns null when its widget is deleted, so a kept row can be told from a new
        // one built in its place.
        const QPointer<QWidget> first = sheet->rows()[0];
        const QPointer<QWidget> second = sheet->rows()[1];
        const QPointer<QWidget> third = sheet->rows()[2];
        QPointer<KavoriButton> remove = sheet->removeButton(QStringLiteral("c"));
        remove->setFocus();
        QCOMPARE(sheet->focusWidget(), remove.data());
        // From a, b, c to a, c, d: "b" goes, "c" moves from index 2 to 1 with a new label and
        // time, and "d" is new.
        m_devices = answer(200, R"({"devices": [
            {"id": "a", "label": "Work laptop", "current": true},
            {"id": "c", "label": "Home browser", "lastSeenAt": "2026-12-14T09:00:00.000Z"},
            {"id": "d", "label": "Tablet"}]})");
        // Called directly, since clicking the refresh button could take the focus this test
        // follows.
        sheet->refresh();
        QTRY_COMPARE(rowIDs(*sheet), (QStringList { "a", "c", "d" }));
        // Polled because the dropped row may be deleted only when the event loop runs.
        QTRY_VERIFY(!second);
        QVERIFY(first && third && remove);
        QCOMPARE(sheet->rows()[0], first.data());
        QCOMPARE(sheet->rows()[1], third.data());
        QCOMPARE(sheet->removeButton(QStringLiteral("c")), remove.data());
        QCOMPARE(sheet->focusWidget(), remove.data());
        QCOMPARE(third->findChild<TokenLabel*>(QStringLiteral("deviceLabel"))->text(), QStringLiteral("Home browser"));
        QCOMPARE(third->findChild<TokenSymbol*>()->name(), QStringLiteral("globe"));
        QCOMPARE(third->findChild<TokenLabel*>(QStringLiteral("deviceLastSeen"))->text(),
            QStringLiteral("2026-12-14T09:00:00.000Z"));
        // This device's last-seen line went with its text.
        QVERIFY(!first->findChild<TokenLabel*>(QStringLiteral("deviceLastSeen")));
        QCOMPARE(sheet->dividerCount(), 2);
        QCOMPARE(sheet->rows()[2]->findChild<TokenSymbol*>()->name(), QStringLiteral("ipad"));
    }

    void failedLoadShowsNothing()
    {
        m_devices = answer(500, R"({"error": "Database away."})");
        auto sheet = makeSheet();
        QTRY_VERIFY(!m_server.seen.isEmpty());
        QTRY_VERIFY(!sheet->loading());
        QCOMPARE(sheet->placeholderText(), QStringLiteral("No active device sessions were returned."));
        // A failed load is reported through the session's `authError`; the sheet's own status line
        // stays unset.
        QCOMPARE(sheet->statusMessage(), std::nullopt);
        QCOMPARE(m_session->authError(), std::optional<QString>(QStringLiteral("Database away.")));
    }

    void removeRefusedThenAccepted()
    {
        auto sheet = makeSheet();
        QTRY_COMPARE(sheet->rows().size(), 3);
        m_remove = answer(404, R"({"error": "That device is already signed out."})");
        QTest::mouseClick(sheet->removeButton(QStringLiteral("b")), Qt::LeftButton);
        // Checked straight after the click, before the reply can be handled: the removal is marked
        // as running at once.
        QCOMPARE(sheet->revokingID(), std::optional<QString>(QStringLiteral("b")));
        QCOMPARE(sheet->removeButton(QStringLiteral("b")), nullptr); // a spinner while it runs
        QTRY_COMPARE(sheet->revokingID(), std::nullopt);
        QCOMPARE(sheet->statusMessage(), std::optional<QString>(QStringLiteral("That device is already signed out.")));
        QCOMPARE(sheet->findChild<TokenLabel*>(QStringLiteral("devicesStatus"))->text(),
            QStringLiteral("That device is already signed out."));
        QCOMPARE(rowIDs(*sheet), (QStringList { "a", "b", "c" }));
        QVERIFY(sheet->removeButton(QStringLiteral("b")));

        m_remove = answer(200, R"({"ok": true})");
        QTest::mouseClick(sheet->removeButton(QStringLiteral("b")), Qt::LeftButton);
        // Starting a removal clears the old message.
        QCOMPARE(sheet->statusMessage(), std::nullopt);
        QTRY_COMPARE(rowIDs(*sheet), (QStringList { "a", "c" }));
        QCOMPARE(sheet->statusMessage(), std::nullopt);
        // The removal is the last request, so the row went without a new fetch. The scripted list
        // still holds "b", and a reload would have brought it back.
        QCOMPARE(m_server.seen.last().target, QStringLiteral("/api/account/devices?id=b"));
        QCOMPARE(sheet->dividerCount(), 1);
    }

    void cancelChangesNothing()
    {
        int closes = 0;
        auto sheet = makeSheet(&closes);
        QTRY_COMPARE(sheet->rows().size(), 3);
        QTest::mouseClick(sheet->signOutAllButton(), Qt::LeftButton);
        QVERIFY(sheet->confirmRevokeAll());
        QMessageBox* box = sheet->confirmDialog();
        QCOMPARE(box->text(), QStringLiteral("Sign out on all devices?"));
        QCOMPARE(box->informativeText(), QStringLiteral("This ends every active session, including this computer."));
        dialogButton(box, QStringLiteral("Cancel"))->click();
        QTRY_VERIFY(!sheet->confirmRevokeAll());
        // Nothing signals that a request was not sent, so a wrong one gets a moment to arrive
        // before the log is checked.
        QTest::qWait(50);
        QCOMPARE(closes, 0);
        QVERIFY(m_session->user());
        for (const auto& seen : m_server.seen)
            QVERIFY(seen.target != u"/api/account/sessions/revoke-all");
    }

    // The sheet stays open and says why, so it is plain that this computer is still signed in.
    void failedSignOutEverywhereShowsTheError()
    {
        int closes = 0;
        auto sheet = makeSheet(&closes);
        QTRY_COMPARE(sheet->rows().size(), 3);
        m_revokeAll = answer(500, R"({"error": "Couldn’t sign out your devices right now."})");
        QTest::mouseClick(sheet->signOutAllButton(), Qt::LeftButton);
        dialogButton(sheet->confirmDialog(), QStringLiteral("Sign out everywhere"))->click();
        // Read before the event loop runs again, while the request is still unanswered.
        QVERIFY(!sheet->signOutAllButton()->isEnabled()); // the session is busy
        QTRY_VERIFY(sheet->statusMessage().has_value());
        QCOMPARE(*sheet->statusMessage(), QStringLiteral("Couldn’t sign out your devices right now."));
        QCOMPARE(closes, 0);
        QVERIFY(m_session->user());
        QVERIFY(sheet->signOutAllButton()->isEnabled());
    }

    void signOutEverywhereCloses()
    {
        int closes = 0;
        auto sheet = makeSheet(&closes);
        QTRY_COMPARE(sheet->rows().size(), 3);
        QTest::mouseClick(sheet->signOutAllButton(), Qt::LeftButton);
        dialogButton(sheet->confirmDialog(), QStringLiteral("Sign out everywhere"))->click();
        // The close comes only after the server has agreed, and the user and device list are
        // already cleared by then.
        QTRY_COMPARE(closes, 1);
        QVERIFY(!m_session->user());
        QVERIFY(m_session->devices().empty());
    }

    // Signing out everywhere signs this computer out too: with a change that has not reached the
    // account it asks first, and staying sends nothing and keeps the change.
    void signOutEverywhereAsksFirstWhenWorkIsUnsent_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("stay") << QStringLiteral("Stay Signed In");
        QTest::newRow("sign out anyway") << QStringLiteral("Sign Out Anyway");
    }
    void signOutEverywhereAsksFirstWhenWorkIsUnsent()
    {
        // This local hides the `answer()` helper for the rest of the function; it holds the
        // caption of the button to press.
        QFETCH(QString, answer);
        int closes = 0;
        auto sheet = makeSheet(&closes);
        QTRY_COMPARE(sheet->rows().size(), 3);
        // Kept as a copy, so the "stay" case can compare the queue with exactly what was put in.
        const std::vector<PendingWrite> queued { PendingWrite { QUuid::createUuid(), PendingWriteKind::saveSession } };
        m_workspace->editData([&](WorkspaceSnapshot& d) { d.pending = queued; });
        QTest::mouseClick(sheet->signOutAllButton(), Qt::LeftButton);
        dialogButton(sheet->confirmDialog(), QStringLiteral("Sign out everywhere"))->click();
        QMessageBox* question = nullptr;
        // An assignment, not a comparison: it is retried until the question is open, and leaves
        // the box in `question`.
        QTRY_VERIFY((question = SignOutQuestion::openQuestion(sheet.get())));
        QCOMPARE(question->informativeText(),
            QStringLiteral("Signing out now removes them from this computer. Stay signed in to let them reach your "
                           "account first."));
        dialogButton(question, answer)->click();
        // Searches the log anew at each call, so it sees requests that arrive after this point.
        const auto revoked = [&] {
            return std::any_of(m_server.seen.begin(), m_server.seen.end(),
                [](const auto& seen) { return seen.target == u"/api/account/sessions/revoke-all"; });
        };
        if (answer == u"Stay Signed In") {
            QTRY_VERIFY(!SignOutQuestion::openQuestion(sheet.get()));
            QTest::qWait(50);
            QVERIFY(!revoked());
            QCOMPARE(closes, 0);
            QVERIFY(m_session->user());
            QCOMPARE(m_workspace->data().pending, queued);
            return;
        }
        QTRY_COMPARE(closes, 1);
        QVERIFY(revoked());
        QVERIFY(!m_session->user());
        // Leaving anyway drops the unsent change, as the question warned.
        QVERIFY(m_workspace->data().pending.empty());
    }

    void doneAndEscapeClose()
    {
        int closes = 0;
        auto sheet = makeSheet(&closes);
        // The attribute takes effect when a widget is shown, so the sheet is hidden, changed and
        // shown again. Only a real window can become active, which the wait below needs.
        sheet->hide();
        sheet->setAttribute(Qt::WA_DontShowOnScreen, false);
        sheet->show();
        sheet->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(sheet.get()));
        QTest::mouseClick(sheet->doneButton(), Qt::LeftButton);
        // The callback merely counts and leaves the sheet up, so the same sheet can take Escape
        // next and bring the count to 2.
        QCOMPARE(closes, 1);
        // Escape is sent to a focused child, to check that it closes the sheet from inside a
        // control as well.
        sheet->refreshButton()->setFocus();
        QTest::keyClick(sheet->refreshButton(), Qt::Key_Escape);
        QCOMPARE(closes, 2);
    }
};

// Provides `main()` with a QApplication, which widgets need. The moc include must follow because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestDevicesSheet)
#include "TestDevicesSheet.moc"
