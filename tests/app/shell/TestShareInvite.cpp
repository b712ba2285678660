// A share link's "Open in Kavori" (kavori://invite/<token>) redeemed by the app for two accounts
// against the in-process local service: the reader is asked first, and only on agreeing does the
// Shared shelf gain the notebook (and the owner see the reader); the owner's own link, a revoked
// or unknown link, a signed-out or locked app and an address that is no share link each end in a
// message and change nothing.
#include "app/shell/ShareInviteHandler.h"
#include "core/cloud/CloudAPI.h"
#include "core/notes/CloudNotePayload.h"
#include "tests/support/RunTask.h"
#include "tests/support/ServiceFixture.h"

#include <QFile>
#include <QJsonArray>
#include <QTest>

using namespace kavori;
using kavori::test::run;

namespace {

// What the handler did, as the app would show it.
struct Outcome {
    // Texts in the order shown; redeem() checks the title separately and leaves it out here.
    QStringList messages;
    QList<SharedNotebookSummary> openedShared;
    QStringList openedOwn;
    QStringList questions;
    // The two counters rise when the handler asks for a preview or an acceptance, before the
    // service has answered, so a refused request counts too. A zero therefore proves that no
    // request was made.
    int previews = 0;
    int accepts = 0;
};

} // namespace

// The slots share one service and two accounts, and Qt Test runs them in the order declared, so
// what one test adds to Ben's shelf is still there for the next. Each test therefore uses a
// notebook id of its own ("chem", "bio", "mine", "gone"). The first one needs Ben's shelf empty;
// later ones look for their own id instead.
class TestShareInvite : public QObject {
    Q_OBJECT

    test::ServiceFixture m_service;
    // Both clients are declared after m_service, so they are destroyed before the service they
    // talk to.
    std::unique_ptr<CloudAPI> m_ann; // owns the notebook
    std::unique_ptr<CloudAPI> m_ben; // opens Ann's link
    QString m_annId;
    QString m_benId;

    std::unique_ptr<CloudAPI> signedIn(const QString& name, const QString& email)
    {
        return test::ServiceAccounts::signedIn(*m_service.service, name, email);
    }

    // Ann's notebook on the service and a fresh read link to it, as kavori://invite/<token>.
    QString inviteFor(const QString& id, const QString& title)
    {
        Notebook n;
        n.id = id;
        n.title = title;
        n.cover = QStringLiteral("olive");
        n.pages = { NotePage::defaultPage() };
        // The notebook has to be on the service before a link to it can be asked for. Either step
        // failing gives an empty string, which callers check with QVERIFY, as that macro's bare
        // return does not fit a function with a result.
        if (!run(m_ann->json(QStringLiteral("/api/notes"), "PUT", buildCloudNotePayload(n, {}))))
            return {};
        const CloudResult<QString> link = run(m_ann->createShareLink(id, QStringLiteral("read")));
        if (!link)
            return {};
        return QStringLiteral("kavori://invite/") + link->section(u'/', -1);
    }

    // Runs the handler as the app wires it, for the reader (or the owner) in the given state.
    Outcome redeem(const QString& url, CloudAPI& api, const QString& userId, bool signedIn = true, bool unlocked = true,
        bool agree = true)
    {
        // The lambdas below hold this local by reference. That holds good because waitFor()
        // returns only once the handler's task has ended, before the outcome is handed back.
        Outcome outcome;
        ShareInviteHandler::Inputs inputs;
        inputs.isSignedIn = [signedIn] { return signedIn; };
        // Being signed out rules out access whatever the lock says, so signedIn = false with
        // unlocked = true still gives false.
        inputs.isWorkspaceAccessible = [signedIn, unlocked] { return signedIn && unlocked; };
        inputs.userId = [userId] { return userId; };
        inputs.preview = [&api, &outcome](QString link) {
            ++outcome.previews;
            return api.previewShareLink(std::move(link));
        };
        inputs.accept = [&api, &outcome](QString link) {
            ++outcome.accepts;
            return api.acceptShareLink(std::move(link));
        };
        // The question is taken by value so that the coroutine's own frame keeps it; outcome and
        // agree are reached through the closure, which has to outlive the task.
        inputs.confirm = [&outcome, agree](QString question) -> QCoro::Task<bool> {
            outcome.questions << question;
            co_return agree;
        };
        inputs.openShared = [&outcome](const SharedNotebookSummary& item) { outcome.openedShared << item; };
        inputs.openOwn = [&outcome](const QString& id) { outcome.openedOwn << id; };
        inputs.showMessage = [&outcome](const QString& title, const QString& message) {
            // A failed QCOMPARE returns from this lambda only: the test is marked as failed, the
            // message is not recorded, and redeem() carries on.
            QCOMPARE(title, QStringLiteral("Shared notebook"));
            outcome.messages << message;
        };
        ShareInviteHandler handler(inputs);
        // Runs an event loop until the task is finished, so the service's replies can arrive while
        // this call blocks.
        QCoro::waitFor(handler.handle(QUrl(url)));
        return outcome;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Comes first, so that nothing after it touches the user's real settings or data.
        test::useIsolatedStandardPaths();
        QString error;
        QVERIFY2(m_service.startOnSystemClock(&error), qPrintable(error));
        m_ann = signedIn(QStringLiteral("Ann"), QStringLiteral("ann@example.com"));
        m_ben = signedIn(QStringLiteral("Ben"), QStringLiteral("ben@example.com"));
        QVERIFY(m_ann && m_ben);
        // The results are dereferenced unchecked, so this waits until both sign-ins are known to
        // have worked and the accounts exist.
        m_annId = *m_service.service->userId(QStringLiteral("ann@example.com"));
        m_benId = *m_service.service->userId(QStringLiteral("ben@example.com"));
    }

    void readerAddsTheNotebookToTheSharedShelf()
    {
        const QString url = inviteFor(QStringLiteral("chem"), QStringLiteral("Organic chemistry"));
        QVERIFY(!url.isEmpty());
        // Making the link has put nothing on Ben's shelf yet; only accepting it does.
        QVERIFY(run(m_ben->fetchSharedNotebooks())->empty());

        const Outcome outcome = redeem(url, *m_ben, m_benId);
        QCOMPARE(
            outcome.questions, QStringList { QStringLiteral("Add “Organic chemistry” by Ann to your Shared shelf?") });
        // Success is shown by opening the notebook, with no message besides.
        QCOMPARE(outcome.messages, QStringList());
        QCOMPARE(outcome.openedShared.size(), 1);
        const SharedNotebookSummary& opened = outcome.openedShared.first();
        QCOMPARE(opened.id, QStringLiteral("chem"));
        QCOMPARE(opened.ownerId, m_annId);
        QCOMPARE(opened.ownerName, QStringLiteral("Ann"));
        QCOMPARE(opened.title, QStringLiteral("Organic chemistry"));

        // The shelf lists it from now on, once however often the link is opened.
        QCOMPARE(redeem(url, *m_ben, m_benId).openedShared.size(), 1);
        const CloudResult<std::vector<SharedNotebookSummary>> shelf = run(m_ben->fetchSharedNotebooks());
        QVERIFY(shelf);
        QCOMPARE(shelf->size(), size_t(1));
        QCOMPARE(shelf->front().id, QStringLiteral("chem"));
    }

    // Declining leaves everything as it was: not on the reader's shelf, and the owner sees no one.
    void nothingIsRedeemedBeforeTheReaderAgrees()
    {
        // The percent sign checks that a title reaches the question unchanged, even with a
        // character that QString::arg() uses to mark its placeholders.
        const QString url = inviteFor(QStringLiteral("bio"), QStringLiteral("Cell biology 100%"));
        QVERIFY(!url.isEmpty());
        // Asks as Ann, since the list of readers is the owner's to see. A failed read gives -1, so
        // it can't pass for "no collaborators".
        const auto collaborators = [this] {
            const CloudResult<QJsonValue> read = run(m_ann->json(QStringLiteral("/api/notes/share?noteId=bio"), "GET"));
            return read ? read->toObject().value(QStringLiteral("collaborators")).toArray().size() : -1;
        };
        QCOMPARE(collaborators(), 0);

        const Outcome declined = redeem(url, *m_ben, m_benId, true, true, false);
        QCOMPARE(
            declined.questions, QStringList { QStringLiteral("Add “Cell biology 100%” by Ann to your Shared shelf?") });
        // One preview is needed even when the reader declines, because the question names the
        // title and the owner.
        QCOMPARE(declined.previews, 1);
        QCOMPARE(declined.accepts, 0);
        QVERIFY(declined.openedShared.isEmpty());
        QVERIFY(declined.messages.isEmpty());
        const CloudResult<std::vector<SharedNotebookSummary>> shelf = run(m_ben->fetchSharedNotebooks());
        QVERIFY(shelf);
        // The shelf itself need not be empty, as "chem" from the earlier test may be on it.
        for (const SharedNotebookSummary& item : *shelf)
            QVERIFY(item.id != QStringLiteral("bio"));
        QCOMPARE(collaborators(), 0);

        // The same link again: declining did not use it up, and agreeing now takes the owner's
        // count from 0 to 1.
        const Outcome agreed = redeem(url, *m_ben, m_benId);
        QCOMPARE(agreed.accepts, 1);
        QCOMPARE(agreed.openedShared.size(), 1);
        QCOMPARE(collaborators(), 1);
    }

    void ownersLinkOpensTheirOwnNotebook()
    {
        const QString url = inviteFor(QStringLiteral("mine"), QStringLiteral("Physics"));
        QVERIFY(!url.isEmpty());
        const Outcome outcome = redeem(url, *m_ann, m_annId);
        QCOMPARE(outcome.messages,
            QStringList { QStringLiteral("“Physics” is your own notebook: it is on your Notebooks shelf.") });
        QCOMPARE(outcome.openedOwn, QStringList { QStringLiteral("mine") });
        QVERIFY(outcome.questions.isEmpty()); // one's own notebook needs no asking
        QCOMPARE(outcome.accepts, 0);
        QVERIFY(outcome.openedShared.isEmpty());
        // A notebook is not listed as shared with its own owner.
        QVERIFY(run(m_ann->fetchSharedNotebooks())->empty());
    }

    void revokedOrUnknownLinksSaySo_data()
    {
        QTest::addColumn<bool>("revoke");
        QTest::newRow("revoked") << true;
        QTest::newRow("never made") << false;
    }
    void revokedOrUnknownLinksSaySo()
    {
        QFETCH(bool, revoke);
        // Shaped like a real token, so the handler passes it on and it is the service that turns
        // it down.
        QString url = QStringLiteral("kavori://invite/AAAAAAAAAAAAAAAAAAAAAAAA");
        if (revoke) {
            url = inviteFor(QStringLiteral("gone"), QStringLiteral("Gone"));
            QVERIFY(!url.isEmpty());
            const QString token = url.section(u'/', -1);
            // Checked, because an unrevoked link would still open and the row would test the wrong
            // thing.
            QVERIFY(run(m_ann->json(
                QStringLiteral("/api/notes/share"), "DELETE", QJsonObject { { QStringLiteral("token"), token } })));
        }
        const Outcome outcome = redeem(url, *m_ben, m_benId);
        QCOMPARE(outcome.previews, 1);
        QCOMPARE(outcome.accepts, 0);
        QVERIFY(outcome.questions.isEmpty());
        // The reason keeps its own full stop inside the brackets, hence the ".)." at the end. Both
        // rows expect the same text, so a revoked link reads just like one never made.
        QCOMPARE(outcome.messages,
            QStringList {
                QStringLiteral("Couldn’t open the shared notebook (That share link doesn’t work any more.).") });
        QVERIFY(outcome.openedShared.isEmpty());
        const CloudResult<std::vector<SharedNotebookSummary>> shelf = run(m_ben->fetchSharedNotebooks());
        QVERIFY(shelf);
        for (const SharedNotebookSummary& item : *shelf)
            QVERIFY(item.id != QStringLiteral("gone"));
    }

    void nothingIsAskedOfTheServiceWhenTheAppCannotTakeIt_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<bool>("unlocked");
        QTest::addColumn<QString>("message");
        // A well-formed token, so the first two rows can be stopped only by the state of the app.
        const QString token = QStringLiteral("kavori://invite/AAAAAAAAAAAAAAAAAAAAAAAA");
        const QString notALink = QStringLiteral("That isn’t a Kavori share link.");
        // Neither signed in nor unlocked: the advice to sign in wins over the advice to unlock.
        QTest::newRow("signed out") << token << false << false
                                    << QStringLiteral("Sign in to Kavori, then open the share link again to add the "
                                                      "notebook to your Shared shelf.");
        QTest::newRow("locked") << token << true << false
                                << QStringLiteral("Unlock Kavori, then open the share link again.");
        QTest::newRow("short token") << QStringLiteral("kavori://invite/abc") << true << true << notALink;
        QTest::newRow("no token") << QStringLiteral("kavori://invite") << true << true << notALink;
        // Anything after the token makes the whole address no share link; the token in front is
        // not cut out and used.
        QTest::newRow("extra path") << QStringLiteral("kavori://invite/AAAAAAAAAAAAAAAAAAAAAAAA/../../api") << true
                                    << true << notALink;
        // %2F, %3F and %23 are the encoded forms of "/", "?" and "#", none of which a token may
        // hold.
        QTest::newRow("escaped characters")
            << QStringLiteral("kavori://invite/AAAAAAAAAAAAAAAA%2F%3F%23") << true << true << notALink;
        // Addresses that are no invites at all are passed over in silence; an empty message here
        // stands for none expected.
        QTest::newRow("another host") << QStringLiteral("kavori://today") << true << true << QString();
        QTest::newRow("another scheme") << QStringLiteral("https://invite/AAAAAAAAAAAAAAAAAAAAAAAA") << true << true
                                        << QString();
    }
    void nothingIsAskedOfTheServiceWhenTheAppCannotTakeIt()
    {
        QFETCH(QString, url);
        QFETCH(bool, signedIn);
        QFETCH(bool, unlocked);
        QFETCH(QString, message);
        // The reader would agree here, so zero accepts comes from the handler stopping early and
        // not from a refusal.
        const Outcome outcome = redeem(url, *m_ben, m_benId, signedIn, unlocked);
        QCOMPARE(outcome.previews, 0);
        QCOMPARE(outcome.accepts, 0);
        QCOMPARE(outcome.messages, message.isEmpty() ? QStringList() : QStringList { message });
        QVERIFY(outcome.openedShared.isEmpty());
        QVERIFY(outcome.openedOwn.isEmpty());
    }

    void mixedCaseSchemeAndHostAreInvites()
    {
        // QUrl lowercases the scheme and host as it parses. The token "x" is too short to redeem,
        // yet the address still counts as an invite, which is what lets a malformed link get a
        // message.
        QVERIFY(ShareInviteHandler::isInviteURL(QUrl(QStringLiteral("KAVORI://Invite/x"))));
        // The host has to match whole; beginning with "invite" is not enough.
        QVERIFY(!ShareInviteHandler::isInviteURL(QUrl(QStringLiteral("kavori://invites/x"))));
    }
};

// Creates the application object that the event loops need, then runs the slots. The include after
// it is there because a Q_OBJECT class declared in a .cpp file needs its moc output in the same
// file.
QTEST_MAIN(TestShareInvite)
#include "TestShareInvite.moc"
