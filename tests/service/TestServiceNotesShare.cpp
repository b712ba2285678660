// Page history, reading places, share roles and the share link's web page, as clients and a
// browser see them: each account reaches another's notebook only through a share or a live link.
#include "tests/support/ServiceFixture.h"

#include <QJsonArray>
#include <QTest>
#include <QUrl>
#include <memory>

using kavori::service::LocalService;
using kavori::test::ServiceTestClient;

namespace {

// A notebook save whose pages hold the given typed texts, one page each ("p1", "p2", …).
QJsonObject save(const QString& id, qint64 base, const QString& title, const QStringList& pageTexts,
    const QString& cover = QStringLiteral("#3D6B88"))
{
    // Page ids count from 1 while the index counts from 0, so { "one", "same" } becomes p1 and p2.
    // The history requests below name pages by these ids. An empty text still makes a page.
    QJsonArray pages;
    for (qsizetype i = 0; i < pageTexts.size(); ++i)
        pages.append(QJsonObject {
            { "id", QStringLiteral("p%1").arg(i + 1) }, { "text", pageTexts[i] }, { "strokes", QJsonArray {} } });
    // The base revision is the one the save builds on: 0 for a notebook that does not exist yet,
    // then the number the previous save reached. Saves on bases 0, 1 and 2 therefore leave
    // revisions 1, 2 and 3.
    return { { "noteId", id }, { "baseRevision", base },
        { "document", QJsonObject { { "title", title }, { "coverColor", cover }, { "pages", pages } } } };
}

// Keeps the order of the reply, so comparing the result with a list checks the order of the
// versions as well as their wording. A version without a summary gives an empty string and is not
// dropped, so the lengths still match.
QStringList summaries(const QJsonArray& versions)
{
    QStringList out;
    for (const QJsonValue& v : versions)
        out << v.toObject()["summary"].toString();
    return out;
}

// The token of a share URL ".../invite/<token>".
QString tokenOf(const QString& url)
{
    return url.section(u'/', -1);
}

} // namespace

// The tests share one running service, started once in initTestCase, so what one test stores is
// still there for the next. They stay apart because each signs in new accounts, and notebook ids
// belong to an account: the same id can be used again with base revision 0. The lifetime test
// needs other options and starts a service of its own.
class TestServiceNotesShare : public QObject {
    Q_OBJECT

    std::unique_ptr<kavori::test::ServiceFixture> m_f;
    // Never reset, not even between the rows of a data-driven test, since a repeated address would
    // sign in to an account that already holds notebooks and places.
    int m_accounts = 0;

    // A signed-in client together with the user id that other accounts use to name this owner. The
    // client is null when signing in failed, so the tests check it before the first request. The
    // unique_ptr makes the struct move-only, which is why share() takes it by reference.
    struct Account {
        std::unique_ptr<ServiceTestClient> client;
        QString id;
    };

    // Signs in a new account through the shared fixture. The display name matters only to the
    // tests that look for it in replies, such as "saved by Bea" in a history summary.
    Account signedIn(const QString& name = QStringLiteral("User"))
    {
        const QString email = QStringLiteral("s%1@example.com").arg(++m_accounts);
        auto c = m_f->signedIn(email, false, name);
        if (!c)
            return {};
        // The id is looked up in the service itself instead of being read from a reply. An address
        // the service does not know gives an empty id.
        return { std::move(c), m_f->service->userId(email).value_or(QString()) };
    }

    // A link for the owner's notebook in the role, accepted by the guest.
    QString share(Account& owner, Account& guest, const QString& noteId, const QString& role)
    {
        // Runs both halves of sharing: the owner asks for a link, then the guest accepts its
        // token. QCOMPARE returns without a value when it fails, so it cannot be used in a
        // function that returns a string. The callers prove the share by what the guest can reach
        // afterwards.
        const auto link = owner.client->json("POST", QStringLiteral("/api/notes/share"),
            { { "noteId", noteId }, { "action", "link" }, { "role", role } });
        const QString token = link.json["token"].toString();
        guest.client->json("POST", QStringLiteral("/api/notes/share"), { { "action", "accept" }, { "token", token } });
        return token;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Comes before the fixture is built, so that any standard path looked up from then on is
        // already the isolated one.
        kavori::test::useIsolatedStandardPaths();
        m_f = std::make_unique<kavori::test::ServiceFixture>();
        QString error;
        // A failure here makes Qt Test leave out the test functions, so they can use m_f->service
        // without checking that it started.
        QVERIFY2(m_f->start(&error), qPrintable(error));
    }

    // Qt Test runs endpointsWantASession once for each row here, pairing the two by the _data
    // suffix. The column names and types have to match the QFETCH calls exactly.
    void endpointsWantASession_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::newRow("history") << QByteArray("GET") << "/api/notes/history?id=a&page=p1";
        QTest::newRow("places") << QByteArray("GET") << "/api/notes/places";
        QTest::newRow("save place") << QByteArray("PUT") << "/api/notes/places";
        QTest::newRow("revoke") << QByteArray("DELETE") << "/api/notes/share";
    }
    void endpointsWantASession()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        ServiceTestClient anonymous(*m_f->service);
        // The body is an empty object, which a signed-in client gets a 400 for when revoking.
        // Answering 401 here shows that the session is checked before the contents of the request.
        QCOMPARE(anonymous.send(method, path, "{}", "application/json").status, 401);
    }

    // Three saves change p1 and leave p2 alone, which shows that versions are kept for a page that
    // changed and not for each save of the notebook.
    void historyKeepsChangedPagesNewestFirst()
    {
        Account a = signedIn();
        QVERIFY(a.client);
        QCOMPARE(a.client->json("PUT", "/api/notes", save("h", 0, "H", { "one", "same" })).status, 200);
        // Without moving the clock, the saves could carry the same time, and the strict comparison
        // of savedAt below would have nothing to tell them apart by.
        m_f->clock.advance(std::chrono::seconds(5));
        QCOMPARE(a.client->json("PUT", "/api/notes", save("h", 1, "H", { "one two", "same" })).status, 200);
        m_f->clock.advance(std::chrono::seconds(5));
        QCOMPARE(a.client->json("PUT", "/api/notes", save("h", 2, "H", { "one two three", "same" })).status, 200);

        const auto first = a.client->get("/api/notes/history?id=h&page=p1");
        QCOMPARE(first.status, 200);
        const QJsonArray versions = first.json["versions"].toArray();
        // The newest text, "one two three", comes first with 3 words and the first text, "one",
        // comes last. The revisions checked next, 3 and 1, tie these entries to the saves that
        // made them.
        QCOMPARE(summaries(versions), (QStringList { "3 words", "2 words", "1 word" }));
        QCOMPARE(versions[0].toObject()["revision"].toInteger(), 3);
        QCOMPARE(versions[2].toObject()["revision"].toInteger(), 1);
        // The times are compared as text, so this also needs a format whose alphabetical order is
        // the order in time. The two saves lie ten seconds apart.
        QVERIFY(versions[0].toObject()["savedAt"].toString() > versions[2].toObject()["savedAt"].toString());
        QCOMPARE(versions[0].toObject()["id"].toString().size(), 24);
        // A page that none of the saves changed has its first version only.
        QCOMPARE(a.client->get("/api/notes/history?id=h&page=p2").json["versions"].toArray().size(), 1);
        // A page id the notebook does not have gives an empty list with no error, whereas leaving
        // the page parameter out altogether is a bad request.
        QCOMPARE(a.client->get("/api/notes/history?id=h&page=nope").json["versions"].toArray().size(), 0);
        QCOMPARE(a.client->get("/api/notes/history?id=h").status, 400);
    }

    // Goes three saves past the limit, so the oldest versions have to drop out while the newest
    // stay.
    void historyKeepsTheLastFiftySaves()
    {
        Account a = signedIn();
        QVERIFY(a.client);
        // Each round saves a different text, because an unchanged page would add no version.
        // Starting from i + 1 letters, every "w" becomes "w ", so i = 0 gives one word and i = 52
        // gives 53. The loop index is also the right base revision, as each save raises the
        // revision by one.
        for (int i = 0; i < 53; ++i)
            QCOMPARE(
                a.client->json("PUT", "/api/notes", save("many", i, "M", { QString(i + 1, u'w').replace(u'w', "w ") }))
                    .status,
                200);
        const QJsonArray versions = a.client->get("/api/notes/history?id=many&page=p1").json["versions"].toArray();
        // Of the 53 versions, those with 1, 2 and 3 words are gone. That leaves 53 down to 4
        // words, which is 50 entries.
        QCOMPARE(versions.size(), 50);
        QCOMPARE(versions.first().toObject()["summary"].toString(), QStringLiteral("53 words"));
        QCOMPARE(versions.last().toObject()["summary"].toString(), QStringLiteral("4 words"));
    }

    // Each row is a page as a client would send it and the summary the history has to show for it.
    // Most parts of a page are left out in the simple rows, so these also cover saving a page
    // without strokes or text.
    void pageSummaries_data()
    {
        QTest::addColumn<QJsonObject>("page");
        QTest::addColumn<QString>("summary");
        QTest::newRow("empty") << QJsonObject { { "id", "p1" } } << "Empty page";
        // Spaces and line breaks alone do not count as words, so this page reads the same as one
        // without any text.
        QTest::newRow("blank text") << QJsonObject { { "id", "p1" }, { "text", " \n " } } << "Empty page";
        // Words are added up over the typed text and the text boxes: "one" gives 1 and "box words"
        // gives 2, hence "3 words". The picture is named without a number, and the parts keep this
        // fixed order whatever the order of the keys.
        QTest::newRow("ink, boxes, words, picture")
            << QJsonObject { { "id", "p1" }, { "strokes", QJsonArray { QJsonObject {}, QJsonObject {} } },
                   { "texts", QJsonArray { QJsonObject { { "text", "box words" } } } }, { "text", "one" },
                   { "tables", QJsonArray { QJsonObject {} } }, { "image", QJsonObject { { "data", "AAAA" } } } }
            << QString::fromUtf8("2 strokes · 1 text box · 1 table · 3 words · picture");
        // Covers the singular, as a count of 1 must not read "1 strokes".
        QTest::newRow("one stroke") << QJsonObject { { "id", "p1" }, { "strokes", QJsonArray { QJsonObject {} } } }
                                    << "1 stroke";
    }
    // A new account for each row makes "sum" a new notebook every time. Base revision 0 is then
    // right, and the history holds exactly the one version under test.
    void pageSummaries()
    {
        QFETCH(QJsonObject, page);
        QFETCH(QString, summary);
        Account a = signedIn();
        QVERIFY(a.client);
        const QJsonObject body { { "noteId", "sum" }, { "baseRevision", 0 },
            { "document", QJsonObject { { "title", "S" }, { "pages", QJsonArray { page } } } } };
        QCOMPARE(a.client->json("PUT", "/api/notes", body).status, 200);
        const QJsonArray versions = a.client->get("/api/notes/history?id=sum&page=p1").json["versions"].toArray();
        QCOMPARE(versions.size(), 1);
        QCOMPARE(versions[0].toObject()["summary"].toString(), summary);
    }

    // Two accounts hold a notebook with the id "own", so the id alone cannot decide whose history
    // is answered. The request means the caller's own notebook unless it names an owner.
    void historyIsPerAccount()
    {
        Account owner = signedIn();
        Account guest = signedIn(QStringLiteral("Bea"));
        Account stranger = signedIn();
        QVERIFY(owner.client && guest.client && stranger.client);
        QCOMPARE(owner.client->json("PUT", "/api/notes", save("own", 0, "O", { "a" })).status, 200);
        // The stranger's own notebook of the same id is another notebook.
        QCOMPARE(stranger.client->json("PUT", "/api/notes", save("own", 0, "Mine", { "b c" })).status, 200);
        QCOMPARE(summaries(stranger.client->get("/api/notes/history?id=own&page=p1").json["versions"].toArray()),
            QStringList { "2 words" });
        const QString ofOwner = QStringLiteral("/api/notes/history?id=own&page=p1&owner=") + owner.id;
        // The answer is 404 and not 403, so the stranger does not learn from it that the owner has
        // such a notebook.
        QCOMPARE(stranger.client->get(ofOwner).status, 404);

        share(owner, guest, "own", "write");
        QCOMPARE(guest.client->get(ofOwner).status, 200);
        // Builds on revision 1, which the owner's first save left. The save goes through the
        // shared path, where ownerId says whose notebook is meant; otherwise the body is the same
        // as for a notebook of one's own.
        QJsonObject body = save("own", 1, "O", { "a b" });
        body["ownerId"] = owner.id;
        QCOMPARE(guest.client->json("PUT", "/api/notes/shared", body).status, 200);
        const QJsonArray versions = owner.client->get("/api/notes/history?id=own&page=p1").json["versions"].toArray();
        // The guest's save lands in the owner's history and is marked with the guest's name, while
        // the owner's own save carries no name. The same name is also given separately in "by", so
        // a client need not take the summary apart.
        QCOMPARE(summaries(versions), (QStringList { QString::fromUtf8("2 words — saved by Bea"), "1 word" }));
        QCOMPARE(versions[0].toObject()["by"].toString(), QStringLiteral("Bea"));
    }

    void readShareRefusesWritesWithAMessage()
    {
        Account owner = signedIn(QStringLiteral("Olga"));
        Account reader = signedIn();
        QVERIFY(owner.client && reader.client);
        QCOMPARE(owner.client->json("PUT", "/api/notes", save("ro", 0, "Read me", { "x" }, "#7B6894")).status, 200);
        share(owner, reader, "ro", "read");

        const QJsonArray shared = reader.client->get("/api/notes/shared").json["notes"].toArray();
        // The reader's account is new, so the one entry can only come from the share accepted
        // above.
        QCOMPARE(shared.size(), 1);
        const QJsonObject item = shared[0].toObject();
        QCOMPARE(item["noteId"].toString(), QStringLiteral("ro"));
        QCOMPARE(item["ownerId"].toString(), owner.id);
        QCOMPARE(item["ownerName"].toString(), QStringLiteral("Olga"));
        QCOMPARE(item["role"].toString(), QStringLiteral("read"));
        QCOMPARE(item["document"].toObject()["coverColor"].toString(), QStringLiteral("#7B6894"));
        // The reader is told the owner's name and id, but the entry must not give away the owner's
        // email address.
        QVERIFY(!item.contains("email"));

        const QString sharedPath = QStringLiteral("/api/notes/shared?owner=%1&id=ro").arg(owner.id);
        const QJsonObject opened = reader.client->get(sharedPath).json["note"].toObject();
        QCOMPARE(opened["document"].toObject()["title"].toString(), QStringLiteral("Read me"));
        // The notebook opened from its owner names the owner as the list does, to be kept with the share.
        QCOMPARE(opened["ownerName"].toString(), QStringLiteral("Olga"));
        QCOMPARE(opened["role"].toString(), QStringLiteral("read"));
        // The owner reading it this way is not told their own name.
        QVERIFY(!owner.client->get(sharedPath).json["note"].toObject().contains("ownerName"));
        // Uses the current revision, 1, so that the refusal can only come from the read role and
        // not from an outdated base.
        QJsonObject body = save("ro", 1, "Changed", { "y" });
        body["ownerId"] = owner.id;
        const auto refused = reader.client->json("PUT", "/api/notes/shared", body);
        // A reader gets 403 with a message, unlike a stranger's 404: the notebook's existence is
        // already known to them, and the text explains why the save failed.
        QCOMPARE(refused.status, 403);
        QCOMPARE(refused.json["error"].toString(), QStringLiteral("This notebook was shared with you to read only."));
        QCOMPARE(
            owner.client->get("/api/notes?id=ro").json["note"].toObject()["document"].toObject()["title"].toString(),
            QStringLiteral("Read me"));
        // A refused save must leave no trace in the history either, so the version of the owner's
        // first save is still the only one.
        QCOMPARE(owner.client->get("/api/notes/history?id=ro&page=p1").json["versions"].toArray().size(), 1);
    }

    // A reading place is kept per account and notebook, and the "at" time sent by the client
    // decides which of two places wins, not the order in which they arrive.
    void readingPlacesRoundTripPerAccount()
    {
        Account a = signedIn();
        Account b = signedIn();
        QVERIFY(a.client && b.client);
        QCOMPARE(
            a.client->json("PUT", "/api/notes/places", { { "noteId", "n1" }, { "page", 4 }, { "at", 1000 } }).status,
            200);
        // An id with a colon, a space and a letter outside ASCII has to come back unchanged, and
        // page 0 has to count as a real page and not as a missing one.
        QCOMPARE(a.client->json("PUT", "/api/notes/places", { { "noteId", "doc:ü x" }, { "page", 0 }, { "at", 1000 } })
                     .status,
            200);
        // An older place does not move the reader back; a newer one does.
        a.client->json("PUT", "/api/notes/places", { { "noteId", "n1" }, { "page", 2 }, { "at", 900 } });
        // The place sent with time 900 arrived last but is older than 1000, so n1 still stands at
        // page 4. The list still has two entries, as a second place for the same notebook adds
        // none.
        QJsonArray places = a.client->get("/api/notes/places").json["places"].toArray();
        QCOMPARE(places.size(), 2);
        QCOMPARE(places[1].toObject()["noteId"].toString(), QStringLiteral("n1"));
        QCOMPARE(places[1].toObject()["page"].toInt(), 4);
        // Time 1100 is later than the stored 1000, so this one replaces page 4. The entry for n1
        // stays last in the list even though it is now the newer of the two.
        a.client->json("PUT", "/api/notes/places", { { "noteId", "n1" }, { "page", 7 }, { "at", 1100 } });
        places = a.client->get("/api/notes/places").json["places"].toArray();
        QCOMPARE(places.last().toObject()["page"].toInt(), 7);
        QCOMPARE(places.first().toObject()["noteId"].toString(), QString::fromUtf8("doc:ü x"));
        QVERIFY(b.client->get("/api/notes/places").json["places"].toArray().isEmpty());
    }

    // Each row breaks one rule and is otherwise well formed, so a refusal points to that rule.
    void badReadingPlacesAreRefused_data()
    {
        QTest::addColumn<QJsonObject>("body");
        QTest::newRow("no id") << QJsonObject { { "page", 1 } };
        QTest::newRow("blank id") << QJsonObject { { "noteId", " " }, { "page", 1 } };
        QTest::newRow("no page") << QJsonObject { { "noteId", "n" } };
        QTest::newRow("page past the largest") << QJsonObject { { "noteId", "n" }, { "page", 2000 } };
        QTest::newRow("negative page") << QJsonObject { { "noteId", "n" }, { "page", -1 } };
        // Must be refused rather than cut down to page 1, which would quietly store a place the
        // client never sent.
        QTest::newRow("fractional page") << QJsonObject { { "noteId", "n" }, { "page", 1.5 } };
        QTest::newRow("time as text") << QJsonObject { { "noteId", "n" }, { "page", 1 }, { "at", "now" } };
    }
    void badReadingPlacesAreRefused()
    {
        QFETCH(QJsonObject, body);
        Account a = signedIn();
        QVERIFY(a.client);
        const auto refused = a.client->json("PUT", "/api/notes/places", body);
        QCOMPARE(refused.status, 400);
        QVERIFY(!refused.json["error"].toString().isEmpty());
        // The account is new, so an empty list proves that the refused body stored nothing, not
        // even in part.
        QVERIFY(a.client->get("/api/notes/places").json["places"].toArray().isEmpty());
    }

    // The saved notebook carries markup, quotes and a placeholder in its title, page text and text
    // box. The page a signed-out browser gets must show all of that as plain text and say nothing
    // about who owns the notebook.
    void shareLinkOpensAReadOnlyPage()
    {
        Account owner = signedIn(QStringLiteral("Olga"));
        QVERIFY(owner.client);
        QJsonObject body = save("web", 0, "<b>Tom & \"Jerry\"</b>", { "<script>alert(1)</script>\nline two", "" });
        // Reading from a QJsonObject or QJsonArray this way gives copies. The changed first page
        // therefore has to be put back into the array, the array into the document and the
        // document into the body, or the save would go out without the box and the picture.
        QJsonObject document = body["document"].toObject();
        QJsonArray pages = document["pages"].toArray();
        QJsonObject first = pages[0].toObject();
        // The "%1" has to come through untouched. If the page were filled in by repeated
        // QString::arg calls, a placeholder inside a user's text could be replaced by a later
        // value.
        first["texts"] = QJsonArray { QJsonObject { { "text", "box <i>text</i> %1 'q'" } } };
        first["image"] = QJsonObject { { "data", "SECRETPICTURE" } };
        pages[0] = first;
        document["pages"] = pages;
        body["document"] = document;
        QCOMPARE(owner.client->json("PUT", "/api/notes", body).status, 200);

        const auto link = owner.client->json(
            "POST", "/api/notes/share", { { "noteId", "web" }, { "action", "link" }, { "role", "read" } });
        QCOMPARE(link.status, 200);
        // The url in the reply is a full https address. Only its path is requested below, since
        // the test client is bound to the service object and not to a host name.
        const QUrl url(link.json["url"].toString());
        QCOMPARE(url.scheme(), QStringLiteral("https"));
        QCOMPARE(url.path(), QStringLiteral("/invite/") + link.json["token"].toString());

        ServiceTestClient browser(*m_f->service); // signed out, as anyone the link is sent to
        const auto page = browser.get(url.path(QUrl::FullyEncoded));
        QCOMPARE(page.status, 200);
        // A missing header gives an empty value here, so the check fails cleanly instead of
        // reading past the end of the list.
        QVERIFY(page.header("content-type").value(0).startsWith("text/html"));
        QVERIFY(page.header("content-security-policy").value(0).contains("default-src 'none'"));
        const QString html = QString::fromUtf8(page.body);
        QVERIFY(html.contains(QStringLiteral("<h1>&lt;b&gt;Tom &amp; &quot;Jerry&quot;&lt;/b&gt;</h1>")));
        QVERIFY(html.contains(QStringLiteral("&lt;script&gt;alert(1)&lt;/script&gt;\nline two")));
        QVERIFY(html.contains(QStringLiteral("box &lt;i&gt;text&lt;/i&gt; %1 &#39;q&#39;")));
        QVERIFY(html.contains(QStringLiteral("<h2>Page 1</h2>")));
        // The second page was saved with no text, yet it keeps its heading, so the numbering on
        // the web matches the notebook.
        QVERIFY(html.contains(QStringLiteral("<h2>Page 2</h2>")));
        // Searched without the closing bracket, so a script tag with attributes would be found
        // too. The escaped text does not match, as it starts with "&lt;" instead.
        QVERIFY(!html.contains(QStringLiteral("<script")));
        // The picture's data is a marker that occurs nowhere else, so finding it would mean the
        // picture had been written into the page. The next checks do the same for the owner's
        // name, id and address.
        QVERIFY(!html.contains(QStringLiteral("SECRETPICTURE")));
        QVERIFY(!html.contains(QStringLiteral("Olga")));
        QVERIFY(!html.contains(owner.id));
        QVERIFY(!html.contains(QStringLiteral("@example.com")));
        // The page hands the same link to the app, which adds the notebook to the reader's account.
        QVERIFY(html.contains(QStringLiteral("<a class=\"open\" href=\"kavori://invite/")
            + link.json["token"].toString() + QStringLiteral("\">Open in Kavori</a>")));
    }

    void deadLinksAreNotFound()
    {
        Account owner = signedIn();
        Account other = signedIn();
        QVERIFY(owner.client && other.client);
        QCOMPARE(owner.client->json("PUT", "/api/notes", save("gone", 0, "G", { "x" })).status, 200);
        QCOMPARE(owner.client->json("PUT", "/api/notes", save("kept", 0, "K", { "x" })).status, 200);
        // Asks for a read link as the owner and gives back only its token, as the rest of the
        // reply does not matter here.
        const auto link = [&](const QString& id) {
            return owner.client
                ->json("POST", "/api/notes/share", { { "noteId", id }, { "action", "link" }, { "role", "read" } })
                .json["token"]
                .toString();
        };
        ServiceTestClient browser(*m_f->service);
        QCOMPARE(browser.get("/invite/unknown-token").status, 404);
        QVERIFY(browser.get("/invite/unknown-token").body.contains("This link doesn’t work any more"));

        // Only the owner takes a link back.
        const QString revoked = link("kept");
        // Someone else's attempt gets the same 404 as an unknown link, and the request after it
        // shows that the link still works.
        QCOMPARE(other.client->json("DELETE", "/api/notes/share", { { "token", revoked } }).status, 404);
        QCOMPARE(browser.get("/invite/" + revoked).status, 200);
        QCOMPARE(owner.client->json("DELETE", "/api/notes/share", { { "token", revoked } }).status, 200);
        QCOMPARE(browser.get("/invite/" + revoked).status, 404);
        // Taking the same link back twice is not a silent success: the second time there is
        // nothing left to revoke.
        QCOMPARE(owner.client->json("DELETE", "/api/notes/share", { { "token", revoked } }).status, 404);

        // Every link of a notebook at once.
        const QString one = link("kept");
        const QString two = link("kept");
        QCOMPARE(owner.client->json("DELETE", "/api/notes/share", { { "noteId", "kept" } }).status, 200);
        QCOMPARE(browser.get("/invite/" + one).status, 404);
        QCOMPARE(browser.get("/invite/" + two).status, 404);
        // A revoke has to name a token or a notebook. An empty body must not be read as "all my
        // links".
        QCOMPARE(owner.client->json("DELETE", "/api/notes/share", QJsonObject {}).status, 400);

        // A notebook in the trash is not shown.
        const QString trashed = link("gone");
        QCOMPARE(owner.client->json("DELETE", "/api/notes", { { "noteId", "gone" } }).status, 200);
        QCOMPARE(browser.get("/invite/" + trashed).status, 404);
    }

    // Old page versions take up storage too and are reported apart from the notebooks themselves.
    void savedVersionsCountInTheStorageUsed()
    {
        Account owner = signedIn();
        QVERIFY(owner.client);
        QCOMPARE(owner.client->json("PUT", "/api/notes", save("big", 0, "B", { QString(3000, u'a') })).status, 200);
        QCOMPARE(owner.client->json("PUT", "/api/notes", save("big", 1, "B", { QString(5000, u'b') })).status, 200);
        const QJsonObject usage = owner.client->get("/api/storage").json;
        const qint64 notebooks = qint64(usage["notebooksBytes"].toDouble());
        const qint64 other = qint64(usage["otherBytes"].toDouble());
        // The notebook counts only its current text: 5000 letters of one byte each plus the JSON
        // around them, which stays under 6000. Had the earlier 3000 been counted here as well, the
        // sum would pass 8000.
        QVERIFY2(notebooks > 5000 && notebooks < 6000, qPrintable(QString::number(notebooks)));
        QVERIFY2(other > 8000, qPrintable(QString::number(other))); // both versions of the page
        QCOMPARE(qint64(usage["usedBytes"].toDouble()), notebooks + other);
    }

    // Only the exact string "write" grants writing. Each other value falls back to "read" instead
    // of being refused, so an unexpected role can never give more access than intended.
    void onlyAWriteLinkLetsItsHoldersWrite_data()
    {
        QTest::addColumn<QJsonValue>("role");
        QTest::addColumn<QString>("granted");
        QTest::newRow("write") << QJsonValue(QStringLiteral("write")) << "write";
        QTest::newRow("read") << QJsonValue(QStringLiteral("read")) << "read";
        // Undefined stands for leaving the key out of the request, while the null row sends the
        // key with a null value.
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << "read";
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << "read";
        QTest::newRow("unknown word") << QJsonValue(QStringLiteral("owner")) << "read";
        QTest::newRow("other letter case") << QJsonValue(QStringLiteral("WRITE")) << "read";
        QTest::newRow("number") << QJsonValue(1) << "read";
        QTest::newRow("flag") << QJsonValue(true) << "read";
        QTest::newRow("list") << QJsonValue(QJsonArray { QStringLiteral("write") }) << "read";
    }

    void onlyAWriteLinkLetsItsHoldersWrite()
    {
        QFETCH(QJsonValue, role);
        QFETCH(QString, granted);
        Account owner = signedIn();
        Account guest = signedIn();
        QVERIFY(owner.client && guest.client);
        QCOMPARE(owner.client->json("PUT", "/api/notes", save("roles", 0, "R", { "x" })).status, 200);
        QJsonObject ask { { "noteId", "roles" }, { "action", "link" } };
        if (!role.isUndefined())
            ask.insert("role", role);
        const QString token = owner.client->json("POST", "/api/notes/share", ask).json["token"].toString();
        QVERIFY(!token.isEmpty());
        const auto accepted
            = guest.client->json("POST", "/api/notes/share", { { "action", "accept" }, { "token", token } });
        QCOMPARE(accepted.status, 200);
        // The reply to accepting already states the role in force, so a client learns from it
        // whether to allow editing.
        QCOMPARE(accepted.json["note"].toObject()["role"].toString(), granted);

        // Revision 1 is current here, so the outcome depends on the role alone: 200 for a writer
        // and 403 for a reader.
        QJsonObject body = save("roles", 1, "Changed", { "y" });
        body["ownerId"] = owner.id;
        QCOMPARE(guest.client->json("PUT", "/api/notes/shared", body).status, granted == u"write" ? 200 : 403);
    }

    // The two guests come in through separate links, one for writing and one for reading, so that
    // revoking one link can be told apart from closing the notebook to everybody.
    void revokingTakesBackTheAccessALinkGave()
    {
        Account owner = signedIn(QStringLiteral("Olga"));
        Account first = signedIn(QStringLiteral("Ann"));
        Account second = signedIn(QStringLiteral("Ben"));
        Account stranger = signedIn();
        QVERIFY(owner.client && first.client && second.client && stranger.client);
        QCOMPARE(owner.client->json("PUT", "/api/notes", save("team", 0, "T", { "x" })).status, 200);
        const QString firstLink = share(owner, first, "team", "write");
        share(owner, second, "team", "read");
        const QString path = QStringLiteral("/api/notes/shared?owner=%1&id=team").arg(owner.id);
        QCOMPARE(first.client->get(path).status, 200);
        QCOMPARE(second.client->get(path).status, 200);

        // The owner sees who shares it; nobody else does.
        const QJsonArray people = owner.client->get("/api/notes/share?noteId=team").json["collaborators"].toArray();
        // Collaborators are listed in the order they joined, Ann before Ben, each with the role of
        // the link they used.
        QCOMPARE(people.size(), 2);
        QCOMPARE(people[0].toObject()["name"].toString(), QStringLiteral("Ann"));
        QCOMPARE(people[0].toObject()["role"].toString(), QStringLiteral("write"));
        QCOMPARE(people[1].toObject()["userId"].toString(), second.id);
        QCOMPARE(people[1].toObject()["role"].toString(), QStringLiteral("read"));
        QVERIFY(!people[0].toObject().contains("email"));
        QCOMPARE(stranger.client->get("/api/notes/share?noteId=team").status, 404);
        // Even a collaborator with the write role gets the stranger's 404 here, as the list of
        // people is for the owner alone.
        QCOMPARE(first.client->get("/api/notes/share?noteId=team").status, 404);

        // Taking the first link back ends the access of whoever came in through it.
        QCOMPARE(owner.client->json("DELETE", "/api/notes/share", { { "token", firstLink } }).status, 200);
        QCOMPARE(first.client->get(path).status, 404);
        QJsonObject body = save("team", 1, "Mine now", { "y" });
        body["ownerId"] = owner.id;
        // Without the share the answer is 404, not the 403 a reader gets: the notebook no longer
        // exists for this account, and it is gone from the shared list as well.
        QCOMPARE(first.client->json("PUT", "/api/notes/shared", body).status, 404);
        QVERIFY(first.client->get("/api/notes/shared").json["notes"].toArray().isEmpty());
        QCOMPARE(second.client->get(path).status, 200);

        // The owner removes one collaborator by name, then a notebook's links take everyone with them.
        QCOMPARE(stranger.client->json("DELETE", "/api/notes/share", { { "noteId", "team" }, { "userId", second.id } })
                     .status,
            404);
        QCOMPARE(second.client->get(path).status, 200);
        QCOMPARE(
            owner.client->json("DELETE", "/api/notes/share", { { "noteId", "team" }, { "userId", second.id } }).status,
            200);
        QCOMPARE(second.client->get(path).status, 404);
        // Being removed does not shut an account out for good, as a link accepted afterwards lets
        // it in again. This also gives the next revoke a collaborator to take away.
        share(owner, second, "team", "read");
        QCOMPARE(second.client->get(path).status, 200);
        QCOMPARE(owner.client->json("DELETE", "/api/notes/share", { { "noteId", "team" } }).status, 200);
        QCOMPARE(second.client->get(path).status, 404);
        QVERIFY(owner.client->get("/api/notes/share?noteId=team").json["collaborators"].toArray().isEmpty());
    }

    // Asking for a notebook's read-only link again (each opening of the share sheet) answers the
    // live one; a write link, another notebook, a revoked link each get a link of their own.
    void askingAgainAnswersTheLiveReadLink()
    {
        Account owner = signedIn();
        Account reader = signedIn();
        QVERIFY(owner.client && reader.client);
        QCOMPARE(owner.client->json("PUT", "/api/notes", save("once", 0, "O", { "x" })).status, 200);
        QCOMPARE(owner.client->json("PUT", "/api/notes", save("other", 0, "P", { "x" })).status, 200);
        // Gives an empty object when the request fails, so its token is empty. That is why the
        // tokens kept below are checked for being non-empty: an empty one would also count as
        // different from the first.
        const auto ask = [&](const QString& noteId, const QString& role) {
            const auto reply = owner.client->json(
                "POST", "/api/notes/share", { { "noteId", noteId }, { "action", "link" }, { "role", role } });
            return reply.status == 200 ? reply.json : QJsonObject();
        };
        const QJsonObject first = ask("once", "read");
        const QString token = first["token"].toString();
        QVERIFY(!token.isEmpty());
        for (int i = 0; i < 3; ++i) {
            const QJsonObject again = ask("once", "read");
            QCOMPARE(again["token"].toString(), token);
            QCOMPARE(again["url"].toString(), first["url"].toString());
        }
        QVERIFY(ask("other", "read")["token"].toString() != token);
        const QString write = ask("once", "write")["token"].toString();
        QVERIFY(!write.isEmpty() && write != token);
        // Write links are not reused: each ask makes a new one, even while an earlier write link
        // is live.
        QVERIFY(ask("once", "write")["token"].toString() != write);

        // The link answered again is the one that works, and taking it back ends it: the next ask
        // makes a new one.
        ServiceTestClient browser(*m_f->service);
        QCOMPARE(browser.get("/invite/" + token).status, 200);
        QCOMPARE(owner.client->json("DELETE", "/api/notes/share", { { "token", token } }).status, 200);
        QCOMPARE(browser.get("/invite/" + token).status, 404);
        const QString fresh = ask("once", "read")["token"].toString();
        QVERIFY(!fresh.isEmpty() && fresh != token);
        QCOMPARE(browser.get("/invite/" + fresh).status, 200);
        QCOMPARE(reader.client->json("POST", "/api/notes/share", { { "action", "accept" }, { "token", fresh } }).status,
            200);
        QCOMPARE(reader.client->get(QStringLiteral("/api/notes/shared?owner=%1&id=once").arg(owner.id))
                     .json["note"]
                     .toObject()["role"]
                     .toString(),
            QStringLiteral("read"));
    }

    // Covers both ways in while the notebook lies in the trash: a link not yet accepted and a
    // share that already exists.
    void aTrashedNotebookTakesNoShares()
    {
        Account owner = signedIn();
        Account writer = signedIn();
        Account late = signedIn();
        QVERIFY(owner.client && writer.client && late.client);
        QCOMPARE(owner.client->json("PUT", "/api/notes", save("bin", 0, "B", { "x" })).status, 200);
        share(owner, writer, "bin", "write");
        // Made before the notebook is trashed and not accepted yet, so the refusal below comes
        // from the trash and not from a bad token.
        const QString token
            = owner.client
                  ->json("POST", "/api/notes/share", { { "noteId", "bin" }, { "action", "link" }, { "role", "write" } })
                  .json["token"]
                  .toString();
        QCOMPARE(owner.client->json("DELETE", "/api/notes", { { "noteId", "bin" } }).status, 200);

        QCOMPARE(
            late.client->json("POST", "/api/notes/share", { { "action", "accept" }, { "token", token } }).status, 404);
        // Built once and sent twice, first while the notebook is in the trash and again after it
        // is restored, so only the state of the notebook differs between the two answers.
        QJsonObject body = save("bin", 1, "Written in the bin", { "y" });
        body["ownerId"] = owner.id;
        QCOMPARE(writer.client->json("PUT", "/api/notes/shared", body).status, 404);

        // Restored, it is shared as before; the save on revision 1 shows nothing was written meanwhile.
        QCOMPARE(
            owner.client->json("POST", "/api/notes/trash", { { "action", "restore" }, { "noteId", "bin" } }).status,
            200);
        QCOMPARE(writer.client->json("PUT", "/api/notes/shared", body).status, 200);
    }

    void linksEndAfterTheSetLifetime()
    {
        // The lifetime is an option given at start, and the clock is moved by a week, so this runs
        // on a service of its own and leaves the shared one untouched. The fixture ends with the
        // function.
        kavori::test::ServiceFixture expiring;
        LocalService::Options options = expiring.options();
        options.shareLinkDays = 7;
        QString error;
        QVERIFY2(expiring.start(options, &error), qPrintable(error));
        const auto owner = expiring.signedIn("o@example.com", false, "O");
        const auto guest = expiring.signedIn("g@example.com", false, "G");
        QVERIFY(owner && guest);
        ServiceTestClient browser(*expiring.service);
        QCOMPARE(owner->json("PUT", "/api/notes", save("week", 0, "W", { "x" })).status, 200);
        const QString token
            = owner->json(
                       "POST", "/api/notes/share", { { "noteId", "week" }, { "action", "link" }, { "role", "read" } })
                  .json["token"]
                  .toString();
        // Seven days are 168 hours. This stops at hour 167, where the link still opens, and the
        // two hours added next lead to 169, just past its end.
        expiring.clock.advance(std::chrono::hours(24 * 7 - 1));
        QCOMPARE(browser.get("/invite/" + token).status, 200);
        expiring.clock.advance(std::chrono::hours(2));
        QCOMPARE(browser.get("/invite/" + token).status, 404);
        // An ended link cannot be accepted either. The 404 in place of a 401 also shows that the
        // guest's session is still valid after the week, so it is the link that ran out.
        QCOMPARE(guest->json("POST", "/api/notes/share", { { "action", "accept" }, { "token", token } }).status, 404);
        // An ended link is not answered again: asking makes a live one.
        const QString renewed
            = owner->json(
                       "POST", "/api/notes/share", { { "noteId", "week" }, { "action", "link" }, { "role", "read" } })
                  .json["token"]
                  .toString();
        QVERIFY(!renewed.isEmpty() && renewed != token);
        QCOMPARE(browser.get("/invite/" + renewed).status, 200);
    }
};

// The guiless main sets up a QCoreApplication, so the test runs without a display. Because the
// Q_OBJECT class is declared in a .cpp file, the moc output has to be included at its end, and its
// name follows that of the source file.
QTEST_GUILESS_MAIN(TestServiceNotesShare)
#include "TestServiceNotesShare.moc"
