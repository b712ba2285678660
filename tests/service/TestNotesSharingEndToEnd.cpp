// Two accounts' clients against the in-process local service over real TLS: a notebook shared
// read-only reaches the other account's shared list and refuses its writes with the service's
// words; reading places and page history come back through the client's calls; and the share
// link opens in a plain browser GET as an escaped, read-only page.
#include "core/cloud/CloudAPI.h"
#include "core/notes/CloudNotePayload.h"
#include "tests/support/InMemorySessionVault.h"
#include "tests/support/RunTask.h"
#include "tests/support/ServiceAccounts.h"
#include "tests/support/ServiceFixture.h"

#include <QCoroNetworkReply>
#include <QDateTime>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>
#include <map>

using namespace kavori;
using kavori::test::run;

namespace {

// Gives the failure text for QVERIFY2, as bytes because that macro takes a C string. A successful
// result yields an empty text, so error() is only read when there is one.
template <class R> QByteArray why(const R& result)
{
    return result ? QByteArray() : errorDescription(result.error()).toUtf8();
}

// The page id is fixed so that historyAfterThreeSaves can ask for this page by name. The other
// page fields come from the default page.
Notebook notebook(const QString& id, const QString& title, const QString& pageText)
{
    NotePage page = NotePage::defaultPage();
    page.id = QStringLiteral("page-a");
    page.typedText = pageText;
    Notebook n;
    n.id = id;
    n.title = title;
    n.cover = QStringLiteral("olive");
    n.pages = { page };
    return n;
}

} // namespace

// The tests share one running service and run in declaration order. shareLinkOpensInABrowser
// relies on the "biology" notebook that readShareIsListedAndRefusesWrites uploads, so it cannot
// run alone or be moved before it.
class TestNotesSharingEndToEnd : public QObject {
    Q_OBJECT

    test::ServiceFixture m_f;
    QList<QSslCertificate> m_authorities;
    std::unique_ptr<CloudAPI> m_ann; // owns the notebook
    std::unique_ptr<CloudAPI> m_ben; // is given a read share
    QString m_annId;

    std::unique_ptr<CloudAPI> signedIn(const QString& name, const QString& email)
    {
        return test::ServiceAccounts::signedIn(*m_f.service, name, email);
    }

    // Saves the notebook as the notebook sync does, against its base revision.
    CloudResult<QJsonValue> upload(CloudAPI& api, const Notebook& n, std::optional<QString> ownerId = {})
    {
        QJsonObject payload = buildCloudNotePayload(n, {});
        // An owner id marks a write to somebody else's notebook, which goes to the shared address
        // together with the revision it is based on. Without one the notebook is saved as the
        // caller's own.
        if (ownerId) {
            payload.insert(QStringLiteral("ownerId"), *ownerId);
            // The base is at least 1: a notebook with revision 0 sends 1, while revision 3 is sent
            // as it is.
            payload.insert(QStringLiteral("baseRevision"), std::max<qint64>(n.revision, 1));
        }
        return run(
            api.json(ownerId ? QStringLiteral("/api/notes/shared") : QStringLiteral("/api/notes"), "PUT", payload));
    }

    // What a browser gets for the address, without any cookie.
    std::pair<int, QString> browse(const QString& address)
    {
        // A new manager for each call starts with an empty cookie jar, so no session can carry
        // over from an earlier request.
        QNetworkAccessManager browser;
        QNetworkRequest request { QUrl(address) };
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        // The service's certificate comes from its own authority, which the default configuration
        // does not know; without this the TLS handshake would fail.
        tls.setCaCertificates(m_authorities);
        request.setSslConfiguration(tls);
        // The manager is the reply's parent and would delete it too. Declared after the manager,
        // the reply is destroyed first and so is deleted only once.
        std::unique_ptr<QNetworkReply> reply(browser.get(request));
        QCoro::waitFor(qCoro(reply.get()).waitForFinished());
        // If no HTTP answer came, the attribute is invalid and toInt() gives 0, so a failed
        // connection cannot pass for a 200 or a 404.
        return { reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
            QString::fromUtf8(reply->readAll()) };
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Comes before the service and the clients are started, so that none of them works with
        // the user's real folders.
        test::useIsolatedStandardPaths();
        service::LocalService::Options options = m_f.options();
        options.clock = nullptr; // the app's clients check the session against real time
        QString error;
        QVERIFY2(m_f.start(options, &error), qPrintable(error));
        m_authorities = test::ServiceAccounts::authorities(*m_f.service);
        QVERIFY(!m_authorities.isEmpty());
        m_ann = signedIn(QStringLiteral("Ann"), QStringLiteral("ann@example.com"));
        m_ben = signedIn(QStringLiteral("Ben"), QStringLiteral("ben@example.com"));
        QVERIFY(m_ann && m_ben);
        // The account has to exist by now, because the looked-up id is dereferenced without a
        // check; signing Ann in above sees to that.
        m_annId = *m_f.service->userId(QStringLiteral("ann@example.com"));
    }

    void readShareIsListedAndRefusesWrites()
    {
        // The title contains & and angle brackets. It must come back unchanged through the API
        // here and escaped in the page that shareLinkOpensInABrowser reads.
        const Notebook n
            = notebook(QStringLiteral("biology"), QStringLiteral("Cells & <Tissues>"), QStringLiteral("Mitosis"));
        const CloudResult<QJsonValue> saved = upload(*m_ann, n);
        QVERIFY2(saved, why(saved).constData());

        const CloudResult<QString> link = run(m_ann->createShareLink(n.id, QStringLiteral("read")));
        QVERIFY2(link, why(link).constData());
        // The trailing slash is stripped from the base address, as the expected text would
        // otherwise contain a double slash before "invite".
        QVERIFY(
            link->startsWith(m_f.service->baseUrl().toString(QUrl::StripTrailingSlash) + QStringLiteral("/invite/")));
        // Nothing is shared before the link is accepted.
        QVERIFY(run(m_ben->fetchSharedNotebooks())->empty());
        const CloudResult<SharedNotebookSummary> accepted = run(m_ben->acceptShareLink(*link));
        QVERIFY2(accepted, why(accepted).constData());
        QCOMPARE(accepted->id, n.id);
        QCOMPARE(accepted->ownerId, m_annId);
        QCOMPARE(accepted->ownerName, QStringLiteral("Ann"));
        QCOMPARE(accepted->cover, QStringLiteral("olive"));
        // A link that was never made is refused with the service's words.
        const CloudResult<SharedNotebookSummary> unknown
            = run(m_ben->acceptShareLink(link->section(u'/', 0, -2) + QStringLiteral("/AAAAAAAAAAAAAAAAAAAAAAAA")));
        QVERIFY(!unknown);
        QCOMPARE(unknown.failure()->status, 404);
        QCOMPARE(unknown.failure()->message, QStringLiteral("That share link doesn’t work any more."));

        const CloudResult<std::vector<SharedNotebookSummary>> shared = run(m_ben->fetchSharedNotebooks());
        QVERIFY2(shared, why(shared).constData());
        // Accepting the link once gives exactly one entry, and the failed attempt with the unknown
        // link has added none.
        QCOMPARE(shared->size(), size_t(1));
        const SharedNotebookSummary& item = shared->front();
        QCOMPARE(item.id, QStringLiteral("biology"));
        QCOMPARE(item.title, QStringLiteral("Cells & <Tissues>"));
        QCOMPARE(item.ownerId, m_annId);
        QCOMPARE(item.ownerName, QStringLiteral("Ann"));
        QCOMPARE(item.cover, QStringLiteral("olive"));
        QVERIFY(item.updatedAt && !item.updatedAt->isEmpty());
        QVERIFY(run(m_ann->fetchSharedNotebooks())->empty()); // her own notebook is not "shared with her"

        Notebook edited = n;
        edited.ownerId = m_annId;
        // Names the revision that is current on the service, so the refusal below is about the
        // read-only share and not about an outdated base.
        edited.revision = 1;
        edited.pages.front().typedText = QStringLiteral("Changed by Ben");
        const CloudResult<QJsonValue> refused = upload(*m_ben, edited, m_annId);
        QVERIFY(!refused);
        QVERIFY(refused.failure());
        // A 403 and not a 404: Ben may know of this notebook, as it is in his shared list, but he
        // may not change it.
        QCOMPARE(refused.failure()->status, 403);
        QCOMPARE(refused.failure()->message, QStringLiteral("This notebook was shared with you to read only."));
        // Ben's own copy under the same id is his own notebook, not Ann's.
        QVERIFY(upload(*m_ben, n));
        // Ann's revision is still 1 after Ben's refused write and after his save under the same
        // id, so neither of them reached her notebook.
        const CloudResult<QJsonValue> annsCopy = run(m_ann->json(QStringLiteral("/api/notes?id=biology"), "GET"));
        QCOMPARE(annsCopy->toObject()["note"].toObject()["revision"].toInteger(), 1);
    }

    void readingPlacesRoundTrip()
    {
        // Places are kept for each account and note. The second id contains a slash, which has to
        // survive the way to the service and back.
        QVERIFY(run(m_ben->saveReadingPlace(QStringLiteral("biology"), 3)));
        QVERIFY(run(m_ben->saveReadingPlace(QStringLiteral("doc/intro.pdf"), 2500)));
        const CloudResult<std::vector<DocumentReadingPlace>> places = run(m_ben->fetchReadingPlaces());
        QVERIFY2(places, why(places).constData());
        QCOMPARE(places->size(), size_t(2));
        // Looked up by note id, so the test does not depend on the order in which the places are
        // returned.
        std::map<QString, int> byNote;
        for (const DocumentReadingPlace& p : *places)
            byNote[p.noteId] = p.page;
        QCOMPARE(byNote[QStringLiteral("biology")], 3);
        // 2500 was sent and 1999 comes back: a page number that is too large is cut down to a
        // limit and not refused.
        QCOMPARE(byNote[QStringLiteral("doc/intro.pdf")], 1999);
        QVERIFY(run(m_ann->fetchReadingPlaces())->empty());
    }

    void historyAfterThreeSaves()
    {
        // The space and the ampersand in the id test that it is passed on properly, both in the
        // payload and in the history request.
        Notebook n = notebook(QStringLiteral("chem & co"), QStringLiteral("Chemistry"), QStringLiteral("one"));
        for (const QString& text :
            { QStringLiteral("one"), QStringLiteral("one two"), QStringLiteral("one two three") }) {
            n.pages.front().typedText = text;
            const CloudResult<QJsonValue> saved = upload(*m_ann, n);
            QVERIFY2(saved, why(saved).constData());
            // The next save has to build on the revision the service has just assigned; with the
            // old number it would be based on an outdated state.
            n.revision = saved->toObject()["note"].toObject()["revision"].toInteger();
        }
        // The service knows the notebook by the id the payload writer made of the local one.
        const QString noteId = buildCloudNotePayload(n, {})["noteId"].toString();
        const CloudResult<std::vector<NotePageVersion>> versions
            = run(m_ann->fetchNoteHistory(noteId, QStringLiteral("page-a")));
        QVERIFY2(versions, why(versions).constData());
        QCOMPARE(versions->size(), size_t(3));
        // Versions come newest first: index 0 is "one two three" with 3 words, and index 2 is
        // "one", which also checks the singular form.
        QCOMPARE(versions->at(0).summary, QStringLiteral("3 words"));
        QCOMPARE(versions->at(2).summary, QStringLiteral("1 word"));
        for (const NotePageVersion& v : *versions)
            QVERIFY2(QDateTime::fromString(v.savedAt, Qt::ISODateWithMs).isValid(), qPrintable(v.savedAt));
        // Another account learns nothing of it.
        const CloudResult<std::vector<NotePageVersion>> stranger
            = run(m_ben->fetchNoteHistory(noteId, QStringLiteral("page-a")));
        // The answer is 404 and not 403, so it does not reveal that the notebook exists.
        QVERIFY(!stranger);
        QCOMPARE(stranger.failure()->status, 404);
    }

    void shareLinkOpensInABrowser()
    {
        const CloudResult<QString> link
            = run(m_ann->createShareLink(QStringLiteral("biology"), QStringLiteral("read")));
        QVERIFY2(link, why(link).constData());
        const auto [status, html] = browse(*link);
        QCOMPARE(status, 200);
        // The title "Cells & <Tissues>" must appear with its special characters as entities.
        // Inserted raw, it would be read as markup, which the check for "<Tissues>" below rules
        // out.
        QVERIFY(html.contains(QStringLiteral("<h1>Cells &amp; &lt;Tissues&gt;</h1>")));
        QVERIFY(html.contains(QStringLiteral("<h2>Page 1</h2>")));
        QVERIFY(html.contains(QStringLiteral("Mitosis")));
        QVERIFY(!html.contains(QStringLiteral("<Tissues>")));
        // Anyone with the link can open the page, so it must not show the owner's email.
        QVERIFY(!html.contains(QStringLiteral("ann@example.com")));

        // section(u'/', 0, -2) keeps everything before the last slash. The link thus loses its
        // token and gets one that was never issued, while the rest of the address stays valid.
        const auto [missing, _] = browse(link->section(u'/', 0, -2) + QStringLiteral("/not-a-token"));
        QCOMPARE(missing, 404);
    }
};

QTEST_GUILESS_MAIN(TestNotesSharingEndToEnd)
#include "TestNotesSharingEndToEnd.moc"
