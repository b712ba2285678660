// How the service follows requests on a connection: where each ends and what it is judged, the
// same whether the bytes come whole or one at a time.
#include "service/http/RequestFraming.h"

#include <QTest>

using kavori::service::RequestFraming;
using Verdict = RequestFraming::Verdict;

Q_DECLARE_METATYPE(RequestFraming::Verdict)

class TestRequestFraming : public QObject {
    Q_OBJECT

private slots:
    void judgesEachRequest_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Verdict>("verdict");
        QTest::addColumn<int>("completed");
        QTest::addColumn<bool>("midRequest");
        const QByteArray pad(900, 'p');
        QTest::newRow("a request without body")
            << QByteArray("GET / HTTP/1.1\r\nHost: x\r\n\r\n") << Verdict::Fine << 1 << false;
        QTest::newRow("two in a row, with a body")
            << QByteArray("POST / HTTP/1.1\r\nContent-Length: 5\r\n\r\nhelloGET / HTTP/1.1\r\n\r\n") << Verdict::Fine
            << 2 << false;
        QTest::newRow("half a head") << QByteArray("PUT / HTTP/1.1\r\nContent-Len") << Verdict::Fine << 0 << true;
        QTest::newRow("half a body") << QByteArray("PUT / HTTP/1.1\r\nContent-Length: 10\r\n\r\nhalf") << Verdict::Fine
                                     << 0 << true;
        QTest::newRow("line feeds alone")
            << QByteArray("GET / HTTP/1.1\nHost: x\n\nGET / HTTP/1.1\n\n") << Verdict::Fine << 2 << false;
        QTest::newRow("blank lines before the request")
            << QByteArray("\r\n\r\nGET / HTTP/1.1\r\n\r\n") << Verdict::Fine << 1 << false;
        QTest::newRow("chunked, then another")
            << QByteArray("PUT / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n"
                          "PUT / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n")
            << Verdict::Fine << 2 << false;
        QTest::newRow("any method, body too large")
            << QByteArray("PROPFIND / HTTP/1.1\r\nContent-Length: 1001\r\n\r\n") << Verdict::BodyTooLarge << 0 << true;
        QTest::newRow("length behind padding")
            << QByteArray("PUT / HTTP/1.1\r\nX-Pad: " + pad + "\r\nContent-Length: 99999\r\n\r\n")
            << Verdict::BodyTooLarge << 0 << true;
        QTest::newRow("too large behind one that fits") << QByteArray(
            "POST / HTTP/1.1\r\nContent-Length: 3\r\n\r\nabcPOST / HTTP/1.1\r\nContent-Length: 5000\r\n\r\n")
                                                        << Verdict::BodyTooLarge << 1 << true;
        QTest::newRow("a length past any number")
            << QByteArray("PUT / HTTP/1.1\r\nContent-Length: 99999999999999999999999\r\n\r\n") << Verdict::BodyTooLarge
            << 0 << true;
        QTest::newRow("chunks past their share") << QByteArray(
            "PUT / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n100\r\n" + QByteArray(256, 'c') + "\r\n100\r\n")
                                                 << Verdict::BodyTooLarge << 0 << true;
        QTest::newRow("head past the limit")
            << QByteArray("GET / HTTP/1.1\r\nX-Pad: " + pad + pad) << Verdict::HeadTooLarge << 0 << true;
        QTest::newRow("two lengths that differ")
            << QByteArray("PUT / HTTP/1.1\r\nContent-Length: 5\r\nContent-Length: 6\r\n\r\n") << Verdict::Malformed << 0
            << true;
        QTest::newRow("a length that is no number")
            << QByteArray("PUT / HTTP/1.1\r\nContent-Length: -5\r\n\r\n") << Verdict::Malformed << 0 << true;
        QTest::newRow("chunk sizes in capitals, no trailer")
            << QByteArray("PUT / HTTP/1.1\r\nTransfer-Encoding: Chunked\r\n\r\nA\r\n0123456789\r\n0\r\n\r\n")
            << Verdict::Fine << 1 << false;
        // Framing that the HTTP server could read otherwise than this reader: refused whole.
        const QByteArray chunked = "PUT / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n";
        QTest::newRow("an extension with a lone line feed, then filler") << chunked
                + "1;\nZ\r\nA\r\n0FFFFFFF\r\n\r\n0\r\n\r\n" + QByteArray(100, 'a') + "\n\n" + QByteArray(100, 'a')
                + "\n\n" << Verdict::Malformed << 0 << true;
        QTest::newRow("a chunk extension") << chunked + "5;x=y\r\nhello\r\n0\r\n\r\n"
                                           << Verdict::Malformed << 0 << true;
        QTest::newRow("a size line ended by a lone line feed") << chunked + "5\nhello\r\n0\r\n\r\n"
                                                               << Verdict::Malformed << 0 << true;
        QTest::newRow("a lone carriage return in a size line") << chunked + "5\rXhello\r\n0\r\n\r\n"
                                                               << Verdict::Malformed << 0 << true;
        QTest::newRow("a space after the size") << chunked + "5 \r\nhello\r\n" << Verdict::Malformed << 0 << true;
        QTest::newRow("a space before the size") << chunked + " 5\r\nhello\r\n" << Verdict::Malformed << 0 << true;
        QTest::newRow("a size line past sixteen digits") << chunked + "00000000000000005\r\nhello\r\n"
                                                         << Verdict::Malformed << 0 << true;
        QTest::newRow("an empty size line") << chunked + "\r\n" << Verdict::Malformed << 0 << true;
        QTest::newRow("chunk data ended by a lone line feed") << chunked + "5\r\nhello\n0\r\n\r\n"
                                                              << Verdict::Malformed << 0 << true;
        QTest::newRow("chunk data running past its size") << chunked + "5\r\nhello!\r\n0\r\n\r\n"
                                                          << Verdict::Malformed << 0 << true;
        QTest::newRow("a folded header line")
            << QByteArray("PUT / HTTP/1.1\r\nX-Note: a\r\n Content-Length: 5\r\n\r\nhello") << Verdict::Malformed << 0
            << true;
        QTest::newRow("a folded trailer line") << chunked + "0\r\nX-Note: a\r\n\tb\r\n\r\n"
                                               << Verdict::Malformed << 0 << true;
        // The HTTP server takes the two bytes after the last chunk as the request's end.
        QTest::newRow("a trailer") << chunked + "0\r\nTrailer: t\r\n\r\n" << Verdict::Malformed << 0 << true;
        QTest::newRow("a lone line feed after the last chunk") << chunked + "0\r\n\nGET / HTTP/1.1\r\n\r\n"
                                                               << Verdict::Malformed << 0 << true;
        QTest::newRow("a lone carriage return in the head")
            << QByteArray("GET / HTTP/1.1\rHost: x\r\n\r\n") << Verdict::Malformed << 0 << true;
        QTest::newRow("a blank line of a lone carriage return")
            << QByteArray("PUT / HTTP/1.1\r\nContent-Length: 5\r\n\rXhello\r\n\r\n") << Verdict::Malformed << 0 << true;
        QTest::newRow("a control character in the head") << QByteArray("GET / HTTP/1.1\r\nX-Note: a") + '\0'
                + "b\r\n\r\n" << Verdict::Malformed << 0 << true;
        QTest::newRow("a length beside chunks")
            << QByteArray("PUT / HTTP/1.1\r\nContent-Length: 5\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\nhello")
            << Verdict::Malformed << 0 << true;
        QTest::newRow("the same length twice")
            << QByteArray("PUT / HTTP/1.1\r\nContent-Length: 5\r\nContent-Length: 5\r\n\r\nhello") << Verdict::Malformed
            << 0 << true;
        QTest::newRow("chunks twice") << QByteArray(
            "PUT / HTTP/1.1\r\nTransfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n")
                                      << Verdict::Malformed << 0 << true;
        QTest::newRow("another coding before the chunks")
            << QByteArray("PUT / HTTP/1.1\r\nTransfer-Encoding: gzip, chunked\r\n\r\n0\r\n\r\n") << Verdict::Malformed
            << 0 << true;
        QTest::newRow("a space before the colon")
            << QByteArray("PUT / HTTP/1.1\r\nContent-Length : 5\r\n\r\nhello") << Verdict::Malformed << 0 << true;
        QTest::newRow("a line that is no field")
            << QByteArray("PUT / HTTP/1.1\r\nContent-Length 5\r\n\r\nhello") << Verdict::Malformed << 0 << true;
        QTest::newRow("an upgrade") << QByteArray("GET / HTTP/1.1\r\nConnection: upgrade\r\nUpgrade: h2c\r\n\r\n")
                                    << Verdict::Malformed << 0 << true;
        QTest::newRow("a tunnel") << QByteArray("CONNECT x:443 HTTP/1.1\r\n\r\n") << Verdict::Malformed << 0 << true;
        QTest::newRow("a chunk size that is no number")
            << QByteArray("PUT / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n") << Verdict::Malformed << 0
            << true;
    }

    void judgesEachRequest()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Verdict, verdict);
        QFETCH(int, completed);
        QFETCH(bool, midRequest);
        RequestFraming whole(1000, 500, 1024);
        QCOMPARE(whole.take(bytes), verdict);
        RequestFraming piecemeal(1000, 500, 1024);
        Verdict last = Verdict::Fine;
        for (char c : bytes)
            last = piecemeal.take(QByteArrayView(&c, 1));
        QCOMPARE(last, verdict);
        if (verdict == Verdict::Fine) {
            QCOMPARE(whole.completed(), completed);
            QCOMPARE(piecemeal.completed(), completed);
            QCOMPARE(whole.midRequest(), midRequest);
            QCOMPARE(piecemeal.midRequest(), midRequest);
        } else {
            QCOMPARE(whole.completed(), completed);
            // Judged once, it stays judged.
            QCOMPARE(whole.take("GET / HTTP/1.1\r\n\r\n"), verdict);
        }
    }

    // The body bytes announced so far, and those of requests arrived whole: what the service's
    // budget for bodies held at once counts, chunks as each begins.
    void countsBodyBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("announced");
        QTest::addColumn<qint64>("completed");
        QTest::addColumn<qint64>("arrived");
        const QByteArray chunked = "PUT / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n";
        QTest::newRow("a length, whole") << QByteArray("PUT / HTTP/1.1\r\nContent-Length: 5\r\n\r\nhello") << qint64(5)
                                         << qint64(5) << qint64(5);
        QTest::newRow("a second length, begun") << QByteArray(
            "PUT / HTTP/1.1\r\nContent-Length: 5\r\n\r\nhelloPUT / HTTP/1.1\r\nContent-Length: 300\r\n\r\nab")
                                                << qint64(305) << qint64(5) << qint64(7);
        QTest::newRow("a head alone") << QByteArray("PUT / HTTP/1.1\r\nContent-Length: 300\r\n\r\n") << qint64(300)
                                      << qint64(0) << qint64(0);
        QTest::newRow("chunks begun") << chunked + "5\r\nhello\r\n1a\r\nabc" << qint64(31) << qint64(0) << qint64(8);
        QTest::newRow("chunks, whole") << chunked + "5\r\nhello\r\n3\r\nabc\r\n0\r\n\r\n"
                                       << qint64(8) << qint64(8) << qint64(8);
        QTest::newRow("no body") << QByteArray("GET / HTTP/1.1\r\n\r\n") << qint64(0) << qint64(0) << qint64(0);
    }

    void countsBodyBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, announced);
        QFETCH(qint64, completed);
        QFETCH(qint64, arrived);
        RequestFraming framing(1000, 500, 1024);
        QCOMPARE(framing.take(bytes), Verdict::Fine);
        QCOMPARE(framing.bodyBytesAnnounced(), announced);
        QCOMPARE(framing.bodyBytesCompleted(), completed);
        QCOMPARE(framing.bodyBytesArrived(), arrived);
    }

    // Where each request ends in the connection's bytes, told once, however the bytes are split:
    // what the service follows to hand requests sent one behind another to the HTTP server in
    // turn.
    void tellsWhereEachRequestEnds_data()
    {
        QTest::addColumn<int>("pieceSize");
        for (int size : { 1, 7, 45, 120, 400, 443, 2000 })
            QTest::addRow("pieces of %d bytes", size) << size;
    }

    void tellsWhereEachRequestEnds()
    {
        QFETCH(int, pieceSize);
        const QByteArray get = "GET /api/status HTTP/1.1\r\nHost: localhost\r\n\r\n";
        const QByteArray put = "PUT / HTTP/1.1\r\nContent-Length: 5\r\n\r\nhello";
        const QByteArray chunked = "PUT / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n";
        QByteArray stream;
        QList<RequestFraming::Ended> expected;
        qint64 bodies = 0;
        for (int n = 0; n < 30; ++n) {
            const QByteArray& request = n % 3 == 0 ? get : n % 3 == 1 ? put : chunked;
            stream += request;
            bodies += n % 3 == 0 ? 0 : n % 3 == 1 ? 5 : 3;
            expected.append({ stream.size(), bodies });
        }
        RequestFraming framing(1000, 500, 1024);
        QList<RequestFraming::Ended> ended;
        for (qsizetype at = 0; at < stream.size(); at += pieceSize) {
            QCOMPARE(
                framing.take(QByteArrayView(stream).sliced(at, std::min<qsizetype>(pieceSize, stream.size() - at))),
                Verdict::Fine);
            ended += framing.takeEnded();
        }
        QCOMPARE(ended.size(), expected.size());
        for (qsizetype i = 0; i < ended.size(); ++i) {
            QCOMPARE(ended[i].end, expected[i].end);
            QCOMPARE(ended[i].bodyBytes, expected[i].bodyBytes);
        }
        QVERIFY(framing.takeEnded().isEmpty());
        QCOMPARE(framing.bodyBytesArrived(), bodies);
    }
};

QTEST_GUILESS_MAIN(TestRequestFraming)
#include "TestRequestFraming.moc"
