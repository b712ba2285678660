// A first sign-in on a device that already holds notebooks: every notebook goes up, and the
// workspace file is written whole at most twice in the first minute however many there are, not
// once per upload nor once more to mark the workspace as the account's. And
// what a sign-out and a new sign-in bring back of a page.
#include "ConvergenceHarness.h"
#include "tests/support/WorkspaceProbe.h"

#include <QDir>

using namespace kavori;
using namespace kavori::test;

namespace {

Notebook localNotebook(int n)
{
    Notebook notebook;
    notebook.id = QStringLiteral("local-%1").arg(n);
    notebook.title = QStringLiteral("Notebook %1").arg(n);
    notebook.cover = QStringLiteral("olive");
    notebook.updatedAt = Instant { 757382400.0 };
    NotePage page = NotePage::defaultPage();
    page.typedText = QStringLiteral("Lecture notes %1").arg(n);
    notebook.pages.push_back(page);
    return notebook;
}

// A device folder whose workspace file holds count notebooks that never reached the service.
QString deviceWithNotebooks(Fleet& fleet, int count)
{
    const QString folder = fleet.dir.filePath(QStringLiteral("new-device"));
    QDir().mkpath(folder);
    Workspace seed(folder + QStringLiteral("/workspace.json"), fleet.clock);
    seed.editData([&](WorkspaceSnapshot& data) {
        for (int n = 0; n < count; ++n)
            data.notebooks.push_back(localNotebook(n));
    });
    seed.persist();
    return folder;
}

} // namespace

class TestFirstSignIn : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { WorkspaceProbe::pinTimeZoneToUtc(); }

    void notebooksGoUpWithAtMostTwoSaves_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("one notebook") << 1;
        QTest::newRow("twenty notebooks") << 20;
        QTest::newRow("sixty notebooks") << 60;
        QTest::newRow("five hundred notebooks") << 500;
    }

    void notebooksGoUpWithAtMostTwoSaves()
    {
        QFETCH(int, count);
        Fleet fleet;
        QVERIFY(fleet.start(0));
        SyncDevice device(*fleet.service, fleet.authorities, deviceWithNotebooks(fleet, count), fleet.clock, 7);
        QCOMPARE(device.ws->data().notebooks.size(), size_t(count));
        const std::shared_ptr<int> saves = countSaves(*device.ws);

        QVERIFY(device.signIn(Fleet::email(), Fleet::password));
        QVERIFY(waitUntil([&] { return !device.session->isSyncInFlight(); }, 30000));
        // The rest of the first minute: the sync loop's passes over what the first one brought.
        for (int half = 0; half < 2; ++half) {
            fleet.clock.advance(AccountSession::loopInterval);
            QVERIFY(waitUntil([&] { return !device.session->isSyncInFlight(); }, 30000));
        }

        QVERIFY2(*saves <= 2, qPrintable(QStringLiteral("%1 saves").arg(*saves)));
        QVERIFY(*saves >= 1);
        // Every notebook reached the service, and the file says so: a restart sends none again.
        // The file is marked as the account's too, though that mark had no save of its own.
        QVERIFY(device.session->user());
        const QString account = device.session->user()->id;
        device.restart();
        QCOMPARE(device.ws->data().accountID, std::optional<QString>(account));
        QCOMPARE(device.ws->data().notebooks.size(), size_t(count));
        for (const Notebook& n : device.ws->data().notebooks) {
            QVERIFY2(n.isCloudSynced, qPrintable(n.id));
            QVERIFY(n.revision >= 1);
            const CloudResult<QJsonValue> copy = run(
                fleet.reader->api->json(QStringLiteral("/api/notes?id=") + n.id + QStringLiteral("&meta=1"), "GET"));
            QVERIFY2(copy, qPrintable(n.id));
        }
    }

    // A device without the account's notebooks: the first pass lists them without their pages,
    // so the shelf stands when sign-in ends; the pages follow, each notebook read once, and are in
    // the workspace file.
    void freshDeviceShowsTheShelfThenThePages()
    {
        Fleet fleet;
        QVERIFY(fleet.start(1));
        SyncDevice& writer = fleet[0];
        QVERIFY(waitUntil([&] { return !writer.session->isSyncInFlight(); }, 30000));
        constexpr int count = 4;
        for (int n = 0; n < count; ++n) {
            Notebook notebook = localNotebook(n);
            notebook.pages.push_back(NotePage::defaultPage());
            writer.ws->editData([&](WorkspaceSnapshot& data) { data.notebooks.push_back(notebook); });
            writer.ws->onNotebookUploadNeeded(writer.ws->data().notebooks.back());
        }
        QVERIFY(waitUntil(
            [&] {
                const auto& all = writer.ws->data().notebooks;
                return std::all_of(all.begin(), all.end(), [](const Notebook& n) { return n.isCloudSynced; });
            },
            30000));

        SyncDevice device(*fleet.service, fleet.authorities, deviceWithNotebooks(fleet, 0), fleet.clock, 7);
        QVERIFY(device.signIn(Fleet::email(), Fleet::password));
        QCOMPARE(device.ws->data().notebooks.size(), size_t(count));
        for (const Notebook& n : device.ws->data().notebooks)
            QCOMPARE(n.title, QStringLiteral("Notebook %1").arg(n.id.mid(6)));
        QVERIFY(waitUntil([&] { return !device.session->isSyncInFlight(); }, 30000));
        const auto pagesOf = [](const Notebook& n) {
            QStringList texts;
            for (const NotePage& page : n.pages)
                texts << page.id + u'=' + page.typedText.value_or(QString());
            return texts;
        };
        const auto expectPages = [&](const Workspace& ws) {
            QCOMPARE(ws.data().notebooks.size(), size_t(count));
            for (const Notebook& n : ws.data().notebooks) {
                const auto mine = std::find_if(writer.ws->data().notebooks.begin(), writer.ws->data().notebooks.end(),
                    [&](const Notebook& w) { return w.id == n.id; });
                QVERIFY2(mine != writer.ws->data().notebooks.end(), qPrintable(n.id));
                QCOMPARE(pagesOf(n), pagesOf(*mine));
                QVERIFY(!device.session->notebooks().isBodyOwed(n.id));
            }
        };
        expectPages(*device.ws);
        // Nothing was sent back over the service's pages.
        for (const Notebook& n : writer.ws->data().notebooks)
            QCOMPARE(n.revision, 1);
        device.restart();
        expectPages(*device.ws);
    }

    // Outside a sync pass nothing holds saves back: an upload's new revision is in the file at once.
    void anUploadOutsideAPassSavesAtOnce()
    {
        Fleet fleet;
        QVERIFY(fleet.start(1));
        SyncDevice& device = fleet[0];
        QVERIFY(waitUntil([&] { return !device.session->isSyncInFlight(); }, 30000));
        device.ws->editData([](WorkspaceSnapshot& data) { data.notebooks.push_back(localNotebook(1)); });
        device.ws->persist();
        const std::shared_ptr<int> saves = countSaves(*device.ws);

        // As a notebook edit asks the session for its upload.
        device.ws->onNotebookUploadNeeded(device.ws->data().notebooks.back());
        QVERIFY(waitUntil([&] { return device.ws->data().notebooks.back().isCloudSynced; }, 30000));

        QCOMPARE(*saves, 1);
        device.restart();
        QCOMPARE(device.ws->data().notebooks.size(), size_t(1));
        QVERIFY(device.ws->data().notebooks.front().isCloudSynced);
        QCOMPARE(device.ws->data().notebooks.front().revision, 1);
    }

    // The link from a page to its lecture recording belongs to the page: signing out clears the
    // account's notebooks from this computer, and signing in again brings the page back still
    // naming its recording (the file itself never left the recordings folder).
    void recordingLinkSurvivesSigningOutAndIn()
    {
        Fleet fleet;
        QVERIFY(fleet.start(1));
        SyncDevice& device = fleet[0];
        QVERIFY(waitUntil([&] { return !device.session->isSyncInFlight(); }, 30000));
        const QString recording = QStringLiteral("Lecture 2024-05-01 09.30.m4a");
        Notebook notebook = localNotebook(1);
        notebook.pages.push_back(NotePage::defaultPage());
        notebook.pages[1].recordingFileName = recording;
        device.ws->editData([&](WorkspaceSnapshot& data) { data.notebooks.push_back(notebook); });
        device.ws->persist();
        device.ws->onNotebookUploadNeeded(device.ws->data().notebooks.back());
        QVERIFY(waitUntil([&] { return device.ws->data().notebooks.back().isCloudSynced; }, 30000));

        run(device.session->signOut());
        QVERIFY(device.ws->data().notebooks.empty());
        QVERIFY(device.signIn(Fleet::email(), Fleet::password));
        QVERIFY(waitUntil(
            [&] { return !device.session->isSyncInFlight() && device.ws->data().notebooks.size() == 1; }, 30000));
        const Notebook& back = device.ws->data().notebooks.front();
        QCOMPARE(back.id, notebook.id);
        QCOMPARE(back.pages.size(), size_t(2));
        QCOMPARE(back.pages[0].recordingFileName, std::nullopt);
        QCOMPARE(back.pages[1].recordingFileName, std::optional<QString>(recording));
        // And it is what the workspace file says after a restart.
        device.restart();
        QCOMPARE(device.ws->data().notebooks.front().pages[1].recordingFileName, std::optional<QString>(recording));
    }
};

QTEST_GUILESS_MAIN(TestFirstSignIn)
#include "TestFirstSignIn.moc"
