// The share link sheet: which links may be opened, and the sheet against the in-process local
// service, whose link a plain HTTPS GET opens as the read-only page of the notebook.
#include "ExtrasServiceFixture.h"
#include "app/notes/extras/ShareLink.h"
#include "app/notes/extras/ShareNotebookSheet.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/TokenLabel.h"
#include "core/account/NotebookSync.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QNetworkReply>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using namespace kavori;
using namespace kavori::test;

class TestShareNotebookSheet : public QObject {
    Q_OBJECT

    ServiceFixture m_service;
    // Each account gets its own number, which keeps the tests apart on the service they share.
    int m_users = 0;

    QString nextEmail() { return QStringLiteral("share%1@example.com").arg(++m_users); }

    // GET of a URL as a browser without an account would send it, trusting the service's CA.
    std::pair<int, QByteArray> browse(const QUrl& url)
    {
        // A manager of its own carries no cookies or sign-in from the test's session, so the page
        // is seen as a stranger would see it.
        QNetworkAccessManager network;
        QNetworkRequest request(url);
        request.setSslConfiguration(m_service.trustingTls());
        QNetworkReply* reply = network.get(request);
        // The spy is connected before the event loop runs, so the signal cannot slip by. After ten
        // seconds without it the result is status 0, which no caller can take for an answer.
        QSignalSpy finished(reply, &QNetworkReply::finished);
        if (!finished.wait(10000))
            return { 0, {} };
        // Only schedules the deletion, so the reply can still be read in the next line.
        reply->deleteLater();
        return { reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll() };
    }

private Q_SLOTS:
    // One service, started before the first test, serves all of them; if it cannot start, none of
    // them runs.
    void initTestCase()
    {
        useIsolatedStandardPaths();
        QString error;
        QVERIFY2(m_service.startOnSystemClock(&error), qPrintable(error));
    }

    // Only http and https links that name a host may be opened, with the scheme in either case.
    // Other schemes are refused even when they are well formed, since an opened link is handed on
    // to the system.
    void openableLinks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("openable");
        QTest::newRow("https") << "https://kavori.example/invite/abc" << true;
        QTest::newRow("http with port") << "http://127.0.0.1:8080/notes?id=n%2F1" << true;
        QTest::newRow("upper-case scheme") << "HTTPS://kavori.example/x" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("custom scheme") << "kavori://open/x" << false;
        QTest::newRow("relative") << "/invite/abc" << false;
        // The scheme is right but the host is empty, so the scheme alone must not decide.
        QTest::newRow("no host") << "https:///path" << false;
        QTest::newRow("not a link") << "share me" << false;
        QTest::newRow("empty") << "" << false;
    }
    void openableLinks()
    {
        QFETCH(QString, text);
        QFETCH(bool, openable);
        QCOMPARE(shareLink::openable(text).has_value(), openable);
    }

    void theLinkOpensAReadOnlyPage()
    {
        SignedInSession s;
        QVERIFY(s.signIn(m_service, nextEmail()));
        // The text holds markup and the title an ampersand, so that the page fetched below shows
        // whether both were escaped.
        const QJsonArray pages { QJsonObject {
            { "id", "p1" }, { "text", "Mitosis <b>phases</b>" }, { "strokes", QJsonArray {} } } };
        const QJsonObject body { { "noteId", "bio" }, { "baseRevision", 0 },
            { "document",
                QJsonObject { { "title", "Biology & more" }, { "coverColor", "#3D6B88" }, { "pages", pages } } } };
        QVERIFY(run(s.api->json(QStringLiteral("/api/notes"), "PUT", body)).ok());

        std::vector<QUrl> opened;
        int closes = 0;
        // The two callbacks stand in for closing the window and for opening a browser, so the test
        // can count the one and collect the links of the other.
        ShareNotebookSheet sheet(
            *s.session, QStringLiteral("bio"), QStringLiteral("Biology & more"), KavoriAccent::ocean, [&] { ++closes; },
            [&](const QUrl& url) { opened.push_back(url); });
        QCOMPARE(sheet.content(), ShareNotebookSheet::Content::loading);
        sheet.show();
        QTRY_VERIFY_WITH_TIMEOUT(!sheet.isLoading(), 10000);
        QCOMPARE(sheet.content(), ShareNotebookSheet::Content::link);
        const QString link = *sheet.shareURL();
        QVERIFY2(link.startsWith(QStringLiteral("https://")), qPrintable(link));

        sheet.copyButton()->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), link);
        QCOMPARE(sheet.copyButton()->text(), QStringLiteral("Copied"));
        // The session's clock is moved by hand, so nothing really waits. One second after the
        // second click the label must be back to Copy, without the event loop running.
        s.clock.advance(std::chrono::milliseconds(1000));
        sheet.copyButton()->click();
        s.clock.advance(std::chrono::milliseconds(1000));
        QCOMPARE(sheet.copyButton()->text(), QStringLiteral("Copy"));

        // The button is asked for as a pointer and checked before it is clicked.
        QVERIFY(sheet.openButton());
        sheet.openButton()->click();
        QCOMPARE(opened, std::vector<QUrl> { QUrl(link) });

        // The link must work without an account: this request knows nothing of the session that
        // made it.
        const auto [status, html] = browse(QUrl(link));
        QCOMPARE(status, 200);
        const QString page = QString::fromUtf8(html);
        QVERIFY(page.contains(QStringLiteral("Biology &amp; more")));
        QVERIFY(page.contains(QStringLiteral("Mitosis &lt;b&gt;phases&lt;/b&gt;")));
        // Every account in these tests has an address at this domain, so looking for the domain
        // alone shows that the owner's address is not on the page.
        QVERIFY(!page.contains(QStringLiteral("@example.com")));

        sheet.doneButton()->click();
        QCOMPARE(closes, 1);

        // Opened again, the sheet shows the same live link: no second one is made unseen.
        ShareNotebookSheet again(
            *s.session, QStringLiteral("bio"), QStringLiteral("Biology & more"), KavoriAccent::ocean, [] {},
            [](const QUrl&) {});
        again.show();
        QTRY_VERIFY_WITH_TIMEOUT(!again.isLoading(), 10000);
        QCOMPARE(again.content(), ShareNotebookSheet::Content::link);
        // A second sheet for the same notebook must get the very link the first one showed, or
        // links already handed out would multiply with each opening.
        QCOMPARE(again.shareURL(), std::optional<QString>(link));
    }

    // Share right after making a notebook: its first upload is still on its way, and the link
    // comes once the notebook is stored instead of "That notebook isn’t there any more."
    void aNotebookStillUploadingGetsItsLink()
    {
        SignedInSession s;
        QVERIFY(s.signIn(m_service, nextEmail()));
        // A session made once the account is signed in knows its user, as the app's does.
        s.session = std::make_unique<AccountSession>(*s.api, *s.workspace);
        QTRY_VERIFY_WITH_TIMEOUT(s.session->user().has_value(), 10000);
        const Notebook made = s.workspace->createNotebook(QStringLiteral("Organic chemistry"), "olive", "ruled");
        // Started but not awaited, so the upload is still under way when the sheet opens. The task
        // is kept in a local variable for the length of the test.
        QCoro::Task<void> upload = s.session->notebooks().uploadNotebook(s.workspace->data().notebooks.front());
        // Without this check the upload might be over already, and the test would pass without
        // ever meeting the case it is for.
        QVERIFY(s.session->notebooks().isUploading(made.id));

        ShareNotebookSheet sheet(
            *s.session, made.id, made.title, KavoriAccent::ocean, [] {}, [](const QUrl&) {});
        sheet.show();
        QVERIFY(sheet.isLoading());
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                // Each poll moves the hand-driven clock on by 100 ms, so waits measured on it come
                // to an end, while the macro runs the event loop for the network. The 15 seconds
                // are real time.
                s.clock.advance(std::chrono::milliseconds(100));
                return !sheet.isLoading();
            }(),
            15000);
        // The link may come only after the upload has ended, not beside it.
        QVERIFY(!s.session->notebooks().isUploading(made.id));
        QCOMPARE(sheet.content(), ShareNotebookSheet::Content::link);
        QVERIFY(sheet.shareURL().has_value());
    }

    // The role makes no difference to the outcome: even an editor may not share, and a notebook
    // whose role is unknown is judged by its owner alone.
    void aNotebookSharedWithTheUserIsSharedByItsOwner_data()
    {
        QTest::addColumn<QString>("role"); // empty: kept before its role was stored
        QTest::newRow("read only") << "read";
        QTest::newRow("editor") << "edit";
        QTest::newRow("role not known yet") << "";
    }

    // Another account's notebook, shared with this one: only its owner makes links to it. The
    // sheet says so at once, with nothing to try again, instead of the service's "That notebook
    // isn’t there any more." while it is there.
    void aNotebookSharedWithTheUserIsSharedByItsOwner()
    {
        QFETCH(QString, role);
        SignedInSession s;
        QVERIFY(s.signIn(m_service, nextEmail()));
        s.session = std::make_unique<AccountSession>(*s.api, *s.workspace);
        // The session has to know its own user before a notebook's owner can be told from it.
        QTRY_VERIFY_WITH_TIMEOUT(s.session->user().has_value(), 10000);
        Notebook shared = s.workspace->createNotebook(QStringLiteral("Lab notes"), "olive", "ruled");
        // This is a copy, so the changes below take effect only when setData puts it back. They
        // turn the user's own new notebook into one that another account owns and has already
        // stored.
        WorkspaceSnapshot data = s.workspace->data();
        data.notebooks.front().ownerId = QStringLiteral("owner-of-the-notebook");
        data.notebooks.front().revision = 3;
        // For the empty row the role stays unset, which is not the same as setting it to an empty
        // text.
        if (!role.isEmpty())
            data.notebooks.front().shareRole = role;
        s.workspace->setData(data);

        ShareNotebookSheet sheet(
            *s.session, shared.id, shared.title, KavoriAccent::ocean, [] {}, [](const QUrl&) { QFAIL("no link"); });
        sheet.show();
        // Asked right after show(), before the event loop has run, so the refusal cannot have come
        // from the service.
        QVERIFY(!sheet.isLoading());
        QCOMPARE(sheet.content(), ShareNotebookSheet::Content::error);
        QCOMPARE(*sheet.errorMessage(), QStringLiteral("Only this notebook’s owner can share it."));
        QCOMPARE(sheet.errorLabel()->text(), *sheet.errorMessage());
        // Trying again could not change who owns the notebook, so the button stays hidden here,
        // unlike after a failed request.
        QVERIFY(!sheet.retryButton()->isVisible());
        QVERIFY(!sheet.shareURL());
    }

    void aFailedRequestOffersTryAgain()
    {
        SignedInSession s;
        QVERIFY(s.signIn(m_service, nextEmail()));
        int closes = 0;
        // A notebook the account does not have.
        ShareNotebookSheet sheet(
            *s.session, QStringLiteral("missing"), QStringLiteral("Gone"), KavoriAccent::ocean, [&] { ++closes; },
            [](const QUrl&) { QFAIL("nothing to open"); });
        sheet.show();
        QTRY_VERIFY_WITH_TIMEOUT(!sheet.isLoading(), 10000);
        QCOMPARE(sheet.content(), ShareNotebookSheet::Content::error);
        QVERIFY(sheet.errorMessage()->startsWith(QStringLiteral("Could not create share link (")));
        QVERIFY(sheet.errorMessage()->endsWith(QStringLiteral(").")));
        QCOMPARE(sheet.errorLabel()->text(), *sheet.errorMessage());
        // Loading again and failing again shows the same page's widgets, set in place.
        const QPointer<KavoriButton> retry = sheet.retryButton();
        const QPointer<TokenLabel> error = sheet.errorLabel();
        const QPointer<KavoriButton> copy = sheet.copyButton();
        sheet.retryButton()->click();
        // The click must switch to loading at once, before any reply can arrive.
        QCOMPARE(sheet.content(), ShareNotebookSheet::Content::loading);
        QTRY_VERIFY_WITH_TIMEOUT(!sheet.isLoading(), 10000);
        QCOMPARE(sheet.content(), ShareNotebookSheet::Content::error);
        // Carries out pending deleteLater() calls now. Otherwise a widget that was replaced could
        // still be alive, and the check below would pass by accident.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(retry && error && copy);
        // Being alive is not enough: the sheet must also still hand out the same widgets, not new
        // ones beside them.
        QCOMPARE(sheet.retryButton(), retry.data());
        QCOMPARE(sheet.errorLabel(), error.data());
        QCOMPARE(sheet.errorLabel()->text(), *sheet.errorMessage());

        QApplication::setActiveWindow(&sheet);
        QVERIFY(QTest::qWaitForWindowActive(&sheet));
        sheet.retryButton()->setFocus();
        QTest::keyClick(&sheet, Qt::Key_Escape);
        // The count is still one after the retry as well, so only Escape has closed the sheet, and
        // only once.
        QCOMPARE(closes, 1);
    }
};

QTEST_MAIN(TestShareNotebookSheet)
#include "TestShareNotebookSheet.moc"
