// Two accounts against the in-process local service: one shares a notebook to read, the other
// finds it on the Notes screen's shared shelf (only there), opens it from its owner, and cannot
// write it, also after a restart; a share link opened in the app adds the notebook to the shelf
// and opens it.
#include "SignedInDevice.h"
#include "app/notes/library/NotebooksShelf.h"
#include "app/notes/library/NotesView.h"
#include "app/notes/library/SharedShelf.h"
#include "app/notes/library/ShelfCardModel.h"
#include "app/notes/library/ShelfGridView.h"
#include "app/notes/page/NotebookPageView.h"
#include "app/notes/page/TextBoxEditorSheet.h"
#include "app/shell/ShareInviteHandler.h"
#include "app/ui/KavoriCard.h"
#include "app/ui/TokenLabel.h"
#include "core/account/AccountSession.h"
#include "core/account/NotebookSync.h"
#include "core/cloud/CloudAPI.h"
#include "core/notes/DocumentLibrary.h"
#include "core/workspace/Workspace.h"
#include "tests/support/InMemorySessionVault.h"
#include "tests/support/RunTask.h"
#include "tests/support/ServiceFixture.h"

#include <QAbstractButton>
#include <QCoroTask>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QTest>
#include <algorithm>

using namespace kavori;
using namespace kavori::test;

class TestNotesSharedEndToEnd : public QObject {
    Q_OBJECT

    ServiceFixture m_service;

    // Puts the owner's notebook on the service and makes a read-only link to it; `token` is the
    // link's last part, as a reader hands it back.
    void shareForReading(SignedInDevice& owner, const QString& notebookId, QString* token)
    {
        const auto stored = std::find_if(owner.workspace->data().notebooks.begin(),
            owner.workspace->data().notebooks.end(), [&](const Notebook& n) { return n.id == notebookId; });
        QVERIFY(stored != owner.workspace->data().notebooks.end());
        runVoid(owner.session->notebooks().uploadNotebook(*stored));
        // The new notebook may already be on its way from the session's own sync: the call above
        // then only queues this copy, and the link needs the notebook stored.
        QTRY_VERIFY_WITH_TIMEOUT(!owner.session->notebooks().isUploading(notebookId), 10000);
        const auto link = run(owner.api->createShareLink(notebookId, QStringLiteral("read")));
        QVERIFY(link.ok());
        *token = link->section(u'/', -1);
    }

private Q_SLOTS:
    void initTestCase()
    {
        useIsolatedStandardPaths();
        QString error;
        QVERIFY2(m_service.startOnSystemClock(&error), qPrintable(error));
    }

    void readShareShowsOnTheSharedShelfAndRefusesWrites()
    {
        SignedInDevice owner;
        SignedInDevice reader;
        QVERIFY(owner.signIn(m_service, QStringLiteral("owner@example.com"), QStringLiteral("Marie Laurent")));
        QVERIFY(reader.signIn(m_service, QStringLiteral("reader@example.com"), QStringLiteral("Sam Okafor")));

        // The owner's notebook reaches the service, then a read-only link goes to the reader.
        const Notebook made = owner.workspace->createNotebook(QStringLiteral("Cell biology"), "olive", "ruled");
        owner.workspace->addTextBox(made.id, 0, QStringLiteral("Mitosis has four phases"));
        QString token;
        shareForReading(owner, made.id, &token);
        if (QTest::currentTestFailed())
            return;
        const auto accepted = run(reader.api->json(
            QStringLiteral("/api/notes/share"), "POST", QJsonObject { { "action", "accept" }, { "token", token } }));
        QVERIFY(accepted.ok());

        // The reader's Notes screen lists it on the shared shelf with the owner's name.
        QTemporaryDir documents;
        DocumentLibrary library(documents.path());
        NotesView view(*reader.workspace, library, *reader.session, NotesCloudLink::forSession(*reader.session),
            NotesViewHooks {});
        view.resize(1000, 700);
        view.show();
        QSignalSpy fetched(&view.state(), &NotesViewState::fetchFinished);
        view.state().setShelfKind(ShelfKind::shared);
        QVERIFY(fetched.wait(10000));
        QCOMPARE(view.state().sharedError(), std::nullopt);
        SharedShelf* shelf = view.sharedShelf();
        QCOMPARE(shelf->model()->rowCount(), 1);
        QCOMPARE(shelf->model()->card(0).title, QStringLiteral("Cell biology"));
        QCOMPARE(shelf->model()->card(0).footer, QStringLiteral("Marie Laurent"));

        // Opening it fetches the owner's copy.
        shelf->grid()->setFocus();
        shelf->grid()->setCurrentIndex(shelf->model()->index(0));
        QTest::keyClick(shelf->grid(), Qt::Key_Return);
        QVERIFY(fetched.wait(10000));
        QCOMPARE(view.state().route(), NotesRoute::pageView);
        const Notebook* opened = view.state().openNotebook();
        QVERIFY(opened);
        QCOMPARE(opened->ownerId, std::optional<QString>(owner.userId));
        QCOMPARE(opened->pages.front().textBoxes.front().text, QStringLiteral("Mitosis has four phases"));

        // The open page says it is read only, and its editing tools are off.
        NotebookPageView* page = view.pageView();
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(!page->isRefreshing() && page->readOnlyBadge()->isVisible(), 10000);
        QCOMPARE(page->readOnlyBadge()->text(), QStringLiteral("Read only"));
        for (const char* tool : { "plus.rectangle.on.rectangle", "tablecells", "character.textbox" })
            QVERIFY2(!page->button(QLatin1String(tool))->isEnabled(), tool);
        page->addPage();
        page->insertTextOnPage(QStringLiteral("scribble"));
        QCOMPARE(view.state().openNotebook()->pages.size(), size_t(1));
        QCOMPARE(view.state().openNotebook()->pages.front().textBoxes.size(), size_t(1));
        QVERIFY(page->refusalBand()->isHidden());

        // A write that reaches the service anyway (made elsewhere in the app) is refused; the
        // message, in full, shows on the page where the user is, and the owner's notebook is unchanged.
        reader.workspace->addTextBox(made.id, 0, QStringLiteral("scribble"));
        view.state().uploadNotebookIfPresent(made.id);
        QTRY_VERIFY_WITH_TIMEOUT(reader.session->authError().has_value(), 10000);
        QVERIFY(reader.session->authError()->contains(QStringLiteral("read only")));
        QTRY_VERIFY_WITH_TIMEOUT(page->refusalBand()->isVisible(), 5000);
        QVERIFY(page->refusalText()->text().contains(QStringLiteral("read only")));
        QVERIFY(page->refusalText()->text().endsWith(
            QStringLiteral("Your changes were kept in “Cell biology (my copy)”.")));
        QCOMPARE(page->refusalText()->textFormat(), Qt::PlainText);
        QVERIFY(page->refusalText()->wordWrap());
        runVoid(owner.session->notebooks().loadNotebook(made.id));
        const auto& ownerPages = owner.workspace->data().notebooks.front().pages;
        QCOMPARE(ownerPages.front().textBoxes.size(), size_t(1));
    }

    // A share link's "Open in Kavori" as the app handles it: the reader agrees to add the notebook,
    // the account accepts the link, the Notes screen turns to the Shared shelf, which now lists the
    // notebook, and opens it from its owner.
    void aRedeemedLinkOpensFromTheSharedShelf()
    {
        SignedInDevice owner;
        SignedInDevice reader;
        QVERIFY(owner.signIn(m_service, QStringLiteral("lena@example.com"), QStringLiteral("Lena Park")));
        QVERIFY(reader.signIn(m_service, QStringLiteral("tom@example.com"), QStringLiteral("Tom Reyes")));
        const Notebook made = owner.workspace->createNotebook(QStringLiteral("Organic chemistry"), "olive", "ruled");
        QString token;
        shareForReading(owner, made.id, &token);
        if (QTest::currentTestFailed())
            return;

        QTemporaryDir documents;
        DocumentLibrary library(documents.path());
        std::optional<SharedShelfItem> requested;
        NotesViewHooks hooks;
        hooks.takeRequestedSharedNotebook = [&requested] { return std::exchange(requested, std::nullopt); };
        NotesView view(
            *reader.workspace, library, *reader.session, NotesCloudLink::forSession(*reader.session), std::move(hooks));
        view.resize(1000, 700);
        view.show();
        QCOMPARE(view.state().shelfKind(), ShelfKind::notebooks);

        ShareInviteHandler::Inputs inputs;
        inputs.isSignedIn = [] { return true; };
        inputs.isWorkspaceAccessible = [] { return true; };
        inputs.userId = [&reader] { return reader.userId; };
        inputs.preview = [&reader](QString l) { return reader.api->previewShareLink(std::move(l)); };
        inputs.accept = [&reader](QString l) { return reader.api->acceptShareLink(std::move(l)); };
        // The user is asked before anything is accepted, and agrees.
        QStringList questions;
        inputs.confirm = [&questions](QString question) -> QCoro::Task<bool> {
            questions << question;
            co_return true;
        };
        inputs.openShared = [&](const SharedNotebookSummary& item) {
            requested = item;
            view.serveRequestedNotebook();
        };
        QStringList messages;
        inputs.showMessage = [&messages](const QString&, const QString& message) { messages << message; };
        ShareInviteHandler handler(inputs);
        QCoro::waitFor(handler.handle(QUrl(QStringLiteral("kavori://invite/") + token)));
        QCOMPARE(messages, QStringList());
        QCOMPARE(
            questions, QStringList { QStringLiteral("Add “Organic chemistry” by Lena Park to your Shared shelf?") });

        QCOMPARE(view.state().shelfKind(), ShelfKind::shared);
        QTRY_COMPARE_WITH_TIMEOUT(view.state().route(), NotesRoute::pageView, 10000);
        const Notebook* opened = view.state().openNotebook();
        QVERIFY(opened);
        QCOMPARE(opened->id, made.id);
        QCOMPARE(opened->ownerId, std::optional<QString>(owner.userId));
        // Back from the notebook, the shelf lists it.
        QTRY_COMPARE_WITH_TIMEOUT(view.state().sharedNotebooks().size(), size_t(1), 10000);
        view.state().backToLibrary();
        QCOMPARE(view.state().shelfKind(), ShelfKind::shared);
        QTRY_COMPARE_WITH_TIMEOUT(view.sharedShelf()->model()->rowCount(), 1, 10000);
        QCOMPARE(view.sharedShelf()->model()->card(0).title, QStringLiteral("Organic chemistry"));
        QCOMPARE(view.sharedShelf()->model()->card(0).footer, QStringLiteral("Lena Park"));
    }

    // A read-only share opened on the Shared shelf is another account's notebook: it never joins
    // the reader's own Notebooks shelf, and after a restart without the service it still opens
    // read only, its editing tools off.
    void aReadShareStaysOffTheOwnShelfAndReadOnlyAfterARestart()
    {
        SignedInDevice owner;
        SignedInDevice reader;
        QVERIFY(owner.signIn(m_service, QStringLiteral("ines@example.com"), QStringLiteral("Ines Duarte")));
        QVERIFY(reader.signIn(m_service, QStringLiteral("kofi@example.com"), QStringLiteral("Kofi Mensah")));
        const Notebook made = owner.workspace->createNotebook(QStringLiteral("Genetics"), "olive", "ruled");
        QString token;
        shareForReading(owner, made.id, &token);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(run(reader.api->json(QStringLiteral("/api/notes/share"), "POST",
                        QJsonObject { { "action", "accept" }, { "token", token } }))
                    .ok());
        // The reader has a notebook of their own too.
        const Notebook mine = reader.workspace->createNotebook(QStringLiteral("My plans"), "blue", "grid");

        QTemporaryDir documents;
        DocumentLibrary library(documents.path());
        {
            NotesView view(*reader.workspace, library, *reader.session, NotesCloudLink::forSession(*reader.session),
                NotesViewHooks {});
            view.resize(1000, 700);
            view.show();
            QSignalSpy fetched(&view.state(), &NotesViewState::fetchFinished);
            view.state().setShelfKind(ShelfKind::shared);
            QVERIFY(fetched.wait(10000));
            QCOMPARE(view.sharedShelf()->model()->rowCount(), 1);
            view.state().openShared(view.state().sharedNotebooks().front());
            QTRY_COMPARE_WITH_TIMEOUT(view.state().route(), NotesRoute::pageView, 10000);
            QTRY_VERIFY_WITH_TIMEOUT(
                !view.pageView()->isRefreshing() && view.pageView()->readOnlyBadge()->isVisible(), 10000);
            view.state().backToLibrary();
            view.state().setShelfKind(ShelfKind::notebooks);
            QCOMPARE(view.notebooksShelf()->model()->rowCount(), 1);
            QCOMPARE(view.notebooksShelf()->model()->card(0).key, mine.id);
        }

        // Restarted from the workspace file, without the service.
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("workspace.json"));
        {
            Workspace saved(file, m_service.clock);
            saved.setData(reader.workspace->data());
            saved.persist();
            saved.waitForSaves();
            QCOMPARE(saved.saveError(), std::nullopt);
        }
        Workspace restarted(file, m_service.clock);
        CloudAPI offline(
            QUrl(QStringLiteral("https://127.0.0.1:9")), nullptr, std::make_shared<test::InMemorySessionVault>());
        AccountSession session(offline, restarted);
        NotesView view(restarted, library, session, NotesCloudLink::forSession(session), NotesViewHooks {});
        view.resize(1000, 700);
        view.show();
        QCOMPARE(view.notebooksShelf()->model()->rowCount(), 1);
        QCOMPARE(view.notebooksShelf()->model()->card(0).key, mine.id);
        // The Shared shelf can't fetch its list: it shows the share kept here, under a calm note.
        QSignalSpy fetched(&view.state(), &NotesViewState::fetchFinished);
        view.state().setShelfKind(ShelfKind::shared);
        QVERIFY(fetched.wait(10000));
        SharedShelf* shelf = view.sharedShelf();
        QVERIFY(view.state().sharedError().has_value());
        QVERIFY(!shelf->failedCard()->isVisible());
        QVERIFY(shelf->storedNote()->isVisible());
        QVERIFY(shelf->grid()->isVisible());
        QCOMPARE(shelf->model()->rowCount(), 1);
        QCOMPARE(shelf->model()->card(0).key, made.id);
        QCOMPARE(shelf->model()->card(0).title, QStringLiteral("Genetics"));
        // Its owner is named as the service named them when the share was opened.
        QCOMPARE(shelf->model()->card(0).footer, QStringLiteral("Ines Duarte"));
        const QRect tile = shelf->grid()->visualRect(shelf->model()->index(0, 0));
        QTest::mouseClick(shelf->grid()->viewport(), Qt::LeftButton, {}, tile.center());
        QTRY_COMPARE(view.state().route(), NotesRoute::pageView);
        QCOMPARE(view.state().openNotebook()->id, made.id);
        NotebookPageView* page = view.pageView();
        QVERIFY(page);
        QTRY_VERIFY(page->readOnlyBadge()->isVisible());
        for (const char* tool : { "plus.rectangle.on.rectangle", "tablecells", "mic", "character.textbox" })
            QVERIFY2(!page->button(QLatin1String(tool))->isEnabled(), tool);
        page->insertTextOnPage(QStringLiteral("scribble"));
        QVERIFY(view.state().openNotebook()->pages.front().textBoxes.empty());
    }

    // The user's own notebook, synced so that it carries its owner, opened from its tile on the
    // Notebooks shelf and as the sidebar and the palette ask for it: it stays on the user's own
    // shelf and never joins the Shared shelf, also when the workspace already held it marked shared.
    void anOwnSyncedNotebookStaysOnTheOwnShelfWhenOpened_data()
    {
        QTest::addColumn<bool>("fromTile");
        QTest::addColumn<bool>("strayRole");
        QTest::newRow("library tile") << true << false;
        QTest::newRow("sidebar or palette") << false << false;
        QTest::newRow("held marked shared, sidebar or palette") << false << true;
    }
    void anOwnSyncedNotebookStaysOnTheOwnShelfWhenOpened()
    {
        QFETCH(bool, fromTile);
        QFETCH(bool, strayRole);
        static int accounts = 0;
        SignedInDevice me;
        QVERIFY(
            me.signIn(m_service, QStringLiteral("chem%1@example.com").arg(++accounts), QStringLiteral("Priya Nair")));
        const Notebook made = me.workspace->createNotebook(QStringLiteral("Chem notes"), "olive", "ruled");
        runVoid(me.session->notebooks().uploadNotebook(made));
        QTRY_VERIFY_WITH_TIMEOUT(!me.session->notebooks().isUploading(made.id), 10000);
        runVoid(me.session->notebooks().pullNotebooks());
        me.workspace->editData([&](WorkspaceSnapshot& d) {
            for (Notebook& n : d.notebooks) {
                if (n.id != made.id)
                    continue;
                // What the sync gives it: its owner, the user.
                n.ownerId = me.userId;
                if (strayRole)
                    n.shareRole = QStringLiteral("write");
            }
        });

        QTemporaryDir documents;
        DocumentLibrary library(documents.path());
        std::optional<std::pair<QString, int>> requested;
        NotesViewHooks hooks;
        hooks.takeRequestedNotebook = [&requested] { return std::exchange(requested, std::nullopt); };
        NotesView view(*me.workspace, library, *me.session, NotesCloudLink::forSession(*me.session), std::move(hooks));
        view.resize(1000, 700);
        view.show();
        if (fromTile) {
            NotebooksShelf* shelf = view.notebooksShelf();
            QCOMPARE(shelf->model()->rowCount(), 1);
            const QRect tile = shelf->grid()->visualRect(shelf->model()->index(0, 0));
            QTest::mouseClick(shelf->grid()->viewport(), Qt::LeftButton, {}, tile.center());
        } else {
            requested = std::pair { made.id, 0 };
            view.serveRequestedNotebook();
        }
        QTRY_COMPARE_WITH_TIMEOUT(view.state().route(), NotesRoute::pageView, 10000);
        QCOMPARE(view.state().openNotebook()->id, made.id);
        QTRY_VERIFY_WITH_TIMEOUT(!view.state().loadingNotebookID() && !view.pageView()->isRefreshing(), 10000);
        QVERIFY(!view.pageView()->readOnlyBadge()->isVisible());

        view.state().backToLibrary();
        view.state().setShelfKind(ShelfKind::notebooks);
        QCOMPARE(view.notebooksShelf()->model()->rowCount(), 1);
        QCOMPARE(view.notebooksShelf()->model()->card(0).key, made.id);
        QSignalSpy fetched(&view.state(), &NotesViewState::fetchFinished);
        view.state().setShelfKind(ShelfKind::shared);
        QVERIFY(fetched.wait(10000));
        QCOMPARE(view.sharedShelf()->model()->rowCount(), 0);
        const auto stored = std::find_if(me.workspace->data().notebooks.begin(), me.workspace->data().notebooks.end(),
            [&](const Notebook& n) { return n.id == made.id; });
        QVERIFY(stored != me.workspace->data().notebooks.end());
        QCOMPARE(stored->shareRole, std::nullopt);
    }

    void anotherAccountSeesNothingShared()
    {
        SignedInDevice stranger;
        QVERIFY(stranger.signIn(m_service, QStringLiteral("stranger@example.com"), QStringLiteral("Nobody")));
        QTemporaryDir documents;
        DocumentLibrary library(documents.path());
        NotesView view(*stranger.workspace, library, *stranger.session, NotesCloudLink::forSession(*stranger.session),
            NotesViewHooks {});
        view.show();
        QSignalSpy fetched(&view.state(), &NotesViewState::fetchFinished);
        view.state().setShelfKind(ShelfKind::shared);
        QVERIFY(fetched.wait(10000));
        QVERIFY(view.sharedShelf()->emptyCard()->isVisible());
    }
};

QTEST_MAIN(TestNotesSharedEndToEnd)
#include "TestNotesSharedEndToEnd.moc"
