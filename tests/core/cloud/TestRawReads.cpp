// Replies taken from the network stack as they arrive: a body of any size comes through whole and
// byte for byte, through the unparsed read and through json() alike; the unparsed read keeps the
// entity tag rules and fails a refusal with the service's message.
#include "tests/support/RunTask.h"
#include "tests/support/ScriptedCloud.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace kavori;
using kavori::test::run;
using Reply = test::ScriptedServer::Reply;

namespace {

// A JSON object of about `size` bytes whose every byte depends on its place.
QByteArray bodyOf(qsizetype size)
{
    QByteArray text = "{\"notes\":[";
    for (int i = 0; text.size() < size; ++i)
        text += (i ? "," : "") + QByteArray::number(qint64(i) * 7919 % 1000003);
    return text + "]}";
}

} // namespace

class TestRawReads : public QObject {
    Q_OBJECT
    test::ScriptedCloud m_cloud;

private Q_SLOTS:
    void init() { QVERIFY(m_cloud.reset()); }

    void bodyArrivesWhole_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("short") << QByteArray("{\"notes\":[]}");
        // Many network reads, each taken as it comes.
        QTest::newRow("several megabytes") << bodyOf(6 << 20);
    }

    void bodyArrivesWhole()
    {
        QFETCH(QByteArray, body);
        m_cloud.server.on(QStringLiteral("/api/notes"),
            { 200, body, { { "Content-Type", "application/json" }, { "ETag", "\"v7\"" } } });

        const CloudResult<CloudAPI::TaggedBytes> raw
            = run(m_cloud.api->bytesIfChanged(QStringLiteral("/api/notes?page=1"), {}));
        QVERIFY(raw);
        QVERIFY(raw->body);
        QCOMPARE(raw->body->size(), body.size());
        QVERIFY(*raw->body == body);
        QCOMPARE(raw->etag, QByteArray("\"v7\""));

        // json() reads through the same path, and takes an empty 200 for no page at all.
        const CloudResult<QJsonValue> parsed = run(m_cloud.api->json(QStringLiteral("/api/notes?page=1"), "GET"));
        if (body.isEmpty()) {
            QVERIFY(parsed.failure());
            QCOMPARE(parsed.failure()->message,
                QStringLiteral("The Kavori service sent a reply that could not be decoded."));
            return;
        }
        QVERIFY(parsed);
        QCOMPARE(*parsed, QJsonValue(QJsonDocument::fromJson(body).object()));
    }

    // A 304 answers only a tag that was sent: then the caller's copy stands, otherwise it is no
    // reply this client understands.
    void notModifiedNeedsATag_data()
    {
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<bool>("unchanged");
        QTest::newRow("tag sent") << QByteArray("\"v7\"") << true;
        QTest::newRow("no tag sent") << QByteArray() << false;
    }

    void notModifiedNeedsATag()
    {
        QFETCH(QByteArray, sent);
        QFETCH(bool, unchanged);
        m_cloud.server.on(QStringLiteral("/api/notes"), { 304, {}, {} });
        const CloudResult<CloudAPI::TaggedBytes> raw
            = run(m_cloud.api->bytesIfChanged(QStringLiteral("/api/notes?page=1"), sent));
        QCOMPARE(m_cloud.server.seenFor(QStringLiteral("/api/notes")).last().header("If-None-Match"), sent);
        QCOMPARE(bool(raw), unchanged);
        if (unchanged) {
            QCOMPARE(raw->body, std::nullopt);
            QCOMPARE(raw->etag, sent); // the service sent none: the caller's tag stands
        }
    }

    void refusalFailsWithTheServiceMessage()
    {
        m_cloud.server.onJson(QStringLiteral("/api/notes"), 403, R"({"error":"Notes are off for this account."})");
        const CloudResult<CloudAPI::TaggedBytes> raw
            = run(m_cloud.api->bytesIfChanged(QStringLiteral("/api/notes?page=1"), {}));
        QVERIFY(!raw);
        QVERIFY(raw.failure());
        QCOMPARE(raw.failure()->status, 403);
        QCOMPARE(raw.failure()->message, QStringLiteral("Notes are off for this account."));
    }
};

QTEST_GUILESS_MAIN(TestRawReads)
#include "TestRawReads.moc"
