// How the service reads requests on a connection: where each ends, what it is judged and the plain
// form it is handed on in, the same whether the bytes come whole, one at a time or split anywhere.
#include "service/http/RequestFraming.h"

#include <QTest>

using kavori::service::RequestFraming;
using Verdict = RequestFraming::Verdict;

// Feeds raw request bytes to the framing and checks the verdict, the plain form handed on and the
// running counts. Tables give the bytes and the expected results; a test body builds a fresh
// framing, gives it the bytes whole, cut in two or in small pieces, and writes what comes out as
// one comparable string. The framing keeps its state between calls, so the parts of a stream must
// go to one object in order. The metatype lets a verdict stand as a table column.
Q_DECLARE_METATYPE(RequestFraming::Verdict)

namespace {

// What the framing made of the bytes: each piece written out in order, body pieces run together.
QByteArray plainOf(RequestFraming& framing)
{
    QByteArray out;
    // Taking the pieces also empties the framing's store. Callers run this after each take and
    // join the results, so a piece left behind would show up twice.
    for (const RequestFraming::Piece& piece : framing.takePieces()) {
        switch (piece.kind) {
        case RequestFraming::Piece::Kind::Continue:
            out += "[continue]";
            break;
        case RequestFraming::Piece::Kind::Head:
        case RequestFraming::Piece::Kind::Body:
            out += piece.bytes;
            break;
        case RequestFraming::Piece::Kind::End:
            out += piece.closes ? "[end, closes]" : "[end]";
            break;
        }
    }
    return out;
}

// What each route takes: a form 100 bytes, and only when it is posted; anything else the
// framing's own bound.
qint64 routeLimit(QByteArrayView method, QByteArrayView target)
{
    // The && binds before the ?:, so method and target must both match for the small bound.
    // Testing for "/form?" allows a query, while "/formal" matches neither test. The large figure
    // lies above the 1000 given to the framing, whose own bound then decides.
    return method == "POST" && (target == "/form" || target.startsWith("/form?")) ? 100 : 1'000'000;
}

// The verdict and plain form of the bytes taken in two parts, cut at `cut`.
std::pair<Verdict, QByteArray> framedInTwo(QByteArrayView bytes, qsizetype cut)
{
    // The rows below are built around these bounds: 1000 bytes for a body with a stated length,
    // 500 for a chunked one, 1024 for a head. The route function can lower the body bound once the
    // head is known.
    RequestFraming framing(1000, 500, 1024, routeLimit);
    framing.take(bytes.first(cut));
    // Pieces from the first part are drained before the second goes in. The first verdict is not
    // looked at: a fault in the first part must still be reported by the second take, even when
    // that part is empty.
    QByteArray plain = plainOf(framing);
    const Verdict verdict = framing.take(bytes.sliced(cut));
    return { verdict, plain + plainOf(framing) };
}

// A POST of so many fields whose body is itself a request.
QByteArray manyFields(int fields)
{
    const QByteArray hidden = "GET /hidden HTTP/1.1\r\nHost: x\r\n\r\n";
    QByteArray head = "POST / HTTP/1.1\r\nContent-Length: " + QByteArray::number(hidden.size()) + "\r\n";
    // Content-Length is the first field, so the loop adds one fewer than asked: 100 gives F1 to
    // F99. The heads stay below 1024 bytes (822 for 100 fields, 831 for 101), so a HeadTooLarge
    // verdict here comes from the number of fields, not from the size.
    for (int n = 1; n < fields; ++n)
        head += "F" + QByteArray::number(n) + ": v\r\n";
    return head + "\r\n" + hidden;
}

} // namespace

class TestRequestFraming : public QObject {
    Q_OBJECT

private slots:
    // A row gives the bytes, the verdict after all of them, the number of requests that ended and
    // whether one is left unfinished. Rows are also run cut at every position, so a verdict must
    // not depend on how bytes arrive.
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
        // The head comes to 950 bytes, within its own bound, so the length behind the pad must
        // still be found and judged.
        QTest::newRow("length behind padding")
            << QByteArray("PUT / HTTP/1.1\r\nX-Pad: " + pad + "\r\nContent-Length: 99999\r\n\r\n")
            << Verdict::BodyTooLarge << 0 << true;
        QTest::newRow("too large behind one that fits") << QByteArray(
            "POST / HTTP/1.1\r\nContent-Length: 3\r\n\r\nabcPOST / HTTP/1.1\r\nContent-Length: 5000\r\n\r\n")
                                                        << Verdict::BodyTooLarge << 1 << true;
        // A number too big for 64 bits must not wrap round into a small length; it is judged too
        // large, not malformed.
        QTest::newRow("a length past any number")
            << QByteArray("PUT / HTTP/1.1\r\nContent-Length: 99999999999999999999999\r\n\r\n") << Verdict::BodyTooLarge
            << 0 << true;
        // Chunk sizes are hexadecimal, so 100 is 256 bytes. The first chunk fits; the second size
        // line would make 512, past the 500 for chunked bodies, and is refused before its data
        // arrives.
        QTest::newRow("chunks past their share") << QByteArray(
            "PUT / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n100\r\n" + QByteArray(256, 'c') + "\r\n100\r\n")
                                                 << Verdict::BodyTooLarge << 0 << true;
        // Each route's own bound, from the head, before its body is read.
        QTest::newRow("a form within its route's bound")
            << QByteArray("POST /form HTTP/1.1\r\nContent-Length: 100\r\n\r\n" + QByteArray(100, 'f')) << Verdict::Fine
            << 1 << false;
        QTest::newRow("a form past its route's bound")
            << QByteArray("POST /form?next=1 HTTP/1.1\r\nContent-Length: 101\r\n\r\n") << Verdict::BodyTooLarge << 0
            << true;
        QTest::newRow("the same length to another route")
            << QByteArray("PUT /form HTTP/1.1\r\nContent-Length: 101\r\n\r\n" + QByteArray(101, 'f')) << Verdict::Fine
            << 1 << false;
        QTest::newRow("a chunked form past its route's bound") << QByteArray(
            "POST /form HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n40\r\n" + QByteArray(64, 'c') + "\r\n40\r\n")
                                                               << Verdict::BodyTooLarge << 0 << true;
        // The blank line that ends a head is missing, yet the verdict falls: the framing does not
        // wait for a head to end before refusing it.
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
        // Two readings part here. Accepting the lone line feed gives a chunk of one byte, Z, then
        // size A with ten data bytes: 0FFFFFFF and its line end. Waiting for the full line end
        // makes everything up to it one size line, A the single data byte, and 0FFFFFFF a size of
        // 268,435,455. Refusing the line avoids having to match either.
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
        // The value is just 5, so the refusal is for the count of digits. Sixteen hexadecimal
        // digits are what a 64-bit number holds.
        QTest::newRow("a size line past sixteen digits") << chunked + "00000000000000005\r\nhello\r\n"
                                                         << Verdict::Malformed << 0 << true;
        QTest::newRow("an empty size line") << chunked + "\r\n" << Verdict::Malformed << 0 << true;
        QTest::newRow("chunk data ended by a lone line feed") << chunked + "5\r\nhello\n0\r\n\r\n"
                                                              << Verdict::Malformed << 0 << true;
        QTest::newRow("chunk data running past its size") << chunked + "5\r\nhello!\r\n0\r\n\r\n"
                                                          << Verdict::Malformed << 0 << true;
        // The second line begins with a space. Read as a continuation it belongs to X-Note and the
        // request has no body; read as a field it gives a length of 5. The bytes hello would be a
        // body or the start of another request.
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
        // The zero byte is added as a char because a QByteArray made from a string literal ends at
        // the first zero, which would cut off the rest of the head.
        QTest::newRow("a control character in the head") << QByteArray("GET / HTTP/1.1\r\nX-Note: a") + '\0'
                + "b\r\n\r\n" << Verdict::Malformed << 0 << true;
        // By length the body is the five bytes of the last chunk's line and the blank line; by
        // chunks it is empty. The two fields together are refused even though both readings end at
        // the same byte.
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
        // Lines that only look blank before a request line are no request, and no blank lines.
        const QByteArray get = "GET /api/status HTTP/1.1\r\nHost: localhost\r\n\r\n";
        // Real blank lines before a request are skipped, but a space or tab makes the line a
        // request line that does not parse. Percent encoding gives each row a printable, distinct
        // name, such as %20%0A%0A for the first.
        for (const char* blankLooking : { " \n\n", "\t\r\n\r\n", " \r\n\r\n", "\r\n \n\n" })
            QTest::addRow("%s, then a request", QByteArray(blankLooking).toPercentEncoding().constData())
                << blankLooking + get << Verdict::Malformed << 0 << true;
        QTest::newRow("two spaces in the request line")
            << QByteArray("GET  / HTTP/1.1\r\n\r\n") << Verdict::Malformed << 0 << true;
        QTest::newRow("no version") << QByteArray("GET /\r\n\r\n") << Verdict::Malformed << 0 << true;
        QTest::newRow("another version") << QByteArray("GET / HTTP/2.0\r\n\r\n") << Verdict::Malformed << 0 << true;
        // The HTTP server drops every field of a head with more than it takes, and would read the
        // body as requests.
        QTest::newRow("as many fields as the server takes") << manyFields(100) << Verdict::Fine << 1 << false;
        QTest::newRow("one field more, hiding a request in the body")
            << manyFields(101) << Verdict::HeadTooLarge << 0 << true;
        // The prefix is 23 bytes and the closing line ends are 4, so 997 pad bytes make 1024, the
        // largest head allowed, and 998 make the 1025 that is refused. The blank line counts
        // towards the head.
        const QByteArray line = "GET / HTTP/1.1\r\nX-Pad: ";
        QTest::newRow("a head of the limit") << line + QByteArray(1024 - line.size() - 4, 'p') + "\r\n\r\n"
                                             << Verdict::Fine << 1 << false;
        QTest::newRow("a head one byte past the limit") << line + QByteArray(1024 - line.size() - 3, 'p') + "\r\n\r\n"
                                                        << Verdict::HeadTooLarge << 0 << true;
        // What follows a closing request is neither counted nor taken as an unfinished one, so
        // completed is 1 and midRequest false. The HTTP/1.0 row expects the same without a
        // Connection field.
        QTest::newRow("a request that closes, then another")
            << QByteArray("GET / HTTP/1.1\r\nConnection: close\r\n\r\n") + get << Verdict::Fine << 1 << false;
        QTest::newRow("HTTP/1.0, then another")
            << QByteArray("GET / HTTP/1.0\r\n\r\n") + get << Verdict::Fine << 1 << false;
    }

    void judgesEachRequest()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Verdict, verdict);
        QFETCH(int, completed);
        QFETCH(bool, midRequest);
        RequestFraming whole(1000, 500, 1024, routeLimit);
        QCOMPARE(whole.take(bytes), verdict);
        const QByteArray plain = plainOf(whole);
        // Cut anywhere, the same verdict and the same requests handed on.
        for (qsizetype cut = 0; cut <= bytes.size(); ++cut) {
            // The loop runs from 0 up to the full size, so an empty first part and an empty second
            // part are covered too.
            const auto [cutVerdict, cutPlain] = framedInTwo(bytes, cut);
            QCOMPARE(cutVerdict, verdict);
            QCOMPARE(cutPlain, plain);
        }
        RequestFraming piecemeal(1000, 500, 1024, routeLimit);
        Verdict last = Verdict::Fine;
        // Only the last verdict is compared, which leans on a refusal staying in force: a framing
        // that went back to Fine on a later byte would fail here. The view points at the loop's
        // own copy of the byte, so it is good only during the call.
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

    // The body bytes that have arrived, chunks' data as it comes: what the service's budget for
    // bodies held at once counts.
    void countsBodyBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("arrived");
        const QByteArray chunked = "PUT / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n";
        QTest::newRow("a length, whole") << QByteArray("PUT / HTTP/1.1\r\nContent-Length: 5\r\n\r\nhello") << qint64(5);
        // The count runs on across requests and goes by arrival: 5 from the first and 2 of the
        // stated 300 make 7.
        QTest::newRow("a second length, begun") << QByteArray(
            "PUT / HTTP/1.1\r\nContent-Length: 5\r\n\r\nhelloPUT / HTTP/1.1\r\nContent-Length: 300\r\n\r\nab")
                                                << qint64(7);
        QTest::newRow("a head alone") << QByteArray("PUT / HTTP/1.1\r\nContent-Length: 300\r\n\r\n") << qint64(0);
        // Size lines and line ends are left out: 5 bytes of the first chunk and 3 of the 26 (1a)
        // stated for the second make 8, though that chunk is unfinished.
        QTest::newRow("chunks begun") << chunked + "5\r\nhello\r\n1a\r\nabc" << qint64(8);
        QTest::newRow("chunks, whole") << chunked + "5\r\nhello\r\n3\r\nabc\r\n0\r\n\r\n" << qint64(8);
        QTest::newRow("no body") << QByteArray("GET / HTTP/1.1\r\n\r\n") << qint64(0);
    }

    void countsBodyBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, arrived);
        RequestFraming framing(1000, 500, 1024);
        QCOMPARE(framing.take(bytes), Verdict::Fine);
        QCOMPARE(framing.bodyBytesArrived(), arrived);
    }

    // The plain form each request is handed on in: the request line, each field once as
    // name, colon, space and value, an exact length in place of chunks, the body; whatever the
    // caller's line ends and spacing, and however the bytes are cut.
    void writesEachRequestPlainly_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("plain");
        QTest::newRow("spacing and line feeds alone")
            << QByteArray("GET /a?b=c HTTP/1.1\nHost:localhost \nX-Note:\t two  words\t\n\n")
            << QByteArray("GET /a?b=c HTTP/1.1\r\nHost: localhost\r\nX-Note: two  words\r\n\r\n[end]");
        QTest::newRow("a length, leading zeros")
            << QByteArray("PUT /n HTTP/1.1\r\nContent-Length: 005\r\nX-A: 1\r\n\r\nhello")
            << QByteArray("PUT /n HTTP/1.1\r\nContent-Length: 5\r\nX-A: 1\r\n\r\nhello[end]");
        // The length takes the place of Transfer-Encoding, between X-A and X-B. Since 3 + 2 = 5 is
        // known only after the last chunk, the head cannot be handed on before the whole body is
        // in.
        QTest::newRow("chunks, gathered with their length in place")
            << QByteArray("PUT /n HTTP/1.1\r\nX-A: 1\r\nTransfer-Encoding: chunked\r\nX-B: 2\r\n\r\n"
                          "3\r\nabc\r\n2\r\nde\r\n0\r\n\r\n")
            << QByteArray("PUT /n HTTP/1.1\r\nX-A: 1\r\nContent-Length: 5\r\nX-B: 2\r\n\r\nabcde[end]");
        QTest::newRow("no chunks but the last")
            << QByteArray("PUT /n HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n")
            << QByteArray("PUT /n HTTP/1.1\r\nContent-Length: 0\r\n\r\n[end]");
        // The sender may hold its body back until it gets an interim answer, so the continue piece
        // comes ahead of the head. Expect is then left out of the plain form.
        QTest::newRow("a body awaited") << QByteArray(
            "PUT /n HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 2\r\n\r\nhi")
                                        << QByteArray("[continue]PUT /n HTTP/1.1\r\nContent-Length: 2\r\n\r\nhi[end]");
        QTest::newRow("a body awaited over HTTP/1.0, which knows no interim answer")
            << QByteArray("PUT /n HTTP/1.0\r\nExpect: 100-continue\r\nContent-Length: 2\r\n\r\nhi")
            << QByteArray("PUT /n HTTP/1.0\r\nContent-Length: 2\r\n\r\nhi[end, closes]");
        // The close option is found inside a comma-separated list and in mixed case, and wins over
        // the keep-alive beside it.
        QTest::newRow("closing, and what follows unread")
            << QByteArray("GET / HTTP/1.1\r\nConnection: keep-alive, Close\r\n\r\nGET /next HTTP/1.1\r\n\r\n")
            << QByteArray("GET / HTTP/1.1\r\nConnection: keep-alive, Close\r\n\r\n[end, closes]");
        QTest::newRow("HTTP/1.0, and what follows unread")
            << QByteArray("GET / HTTP/1.0\r\n\r\nGET /next HTTP/1.1\r\n\r\n")
            << QByteArray("GET / HTTP/1.0\r\n\r\n[end, closes]");
        QTest::newRow("blank lines between requests")
            << QByteArray("\r\nGET /a HTTP/1.1\r\n\r\n\r\n\nGET /b HTTP/1.1\r\n\r\n")
            << QByteArray("GET /a HTTP/1.1\r\n\r\n[end]GET /b HTTP/1.1\r\n\r\n[end]");
    }

    void writesEachRequestPlainly()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, plain);
        for (qsizetype cut = 0; cut <= bytes.size(); ++cut) {
            const auto [verdict, written] = framedInTwo(bytes, cut);
            QCOMPARE(verdict, Verdict::Fine);
            QCOMPARE(written, plain);
        }
    }

    // Each request handed on once, in order, however the bytes are split: what the service follows to
    // hand requests sent one behind another to the HTTP server in turn.
    void handsEachRequestOnOnce_data()
    {
        QTest::addColumn<int>("pieceSize");
        // The stream is 1460 bytes, made of requests of 45, 42 and 59 bytes. Pieces of 45 end
        // exactly with the first request, pieces of 7 split every request, pieces of 400 hold
        // several at once, and 2000 takes the stream in one go.
        for (int size : { 1, 7, 45, 120, 400, 443, 2000 })
            QTest::addRow("pieces of %d bytes", size) << size;
    }

    void handsEachRequestOnOnce()
    {
        QFETCH(int, pieceSize);
        const QByteArray get = "GET /api/status HTTP/1.1\r\nHost: localhost\r\n\r\n";
        const QByteArray put = "PUT / HTTP/1.1\r\nContent-Length: 5\r\n\r\nhello";
        const QByteArray chunked = "PUT / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n";
        QByteArray stream;
        QByteArray expected;
        qint64 bodies = 0;
        for (int n = 0; n < 30; ++n) {
            // The three kinds take turns, so state left over from one, such as a chunked body,
            // would spoil the next. Thirty requests give ten of each, and bodies of 80 bytes in
            // all.
            stream += n % 3 == 0 ? get : n % 3 == 1 ? put : chunked;
            expected += (n % 3 == 0          ? get
                                : n % 3 == 1 ? put
                                             : "PUT / HTTP/1.1\r\nContent-Length: 3\r\n\r\nabc")
                + "[end]";
            bodies += n % 3 == 0 ? 0 : n % 3 == 1 ? 5 : 3;
        }
        RequestFraming framing(1000, 500, 1024);
        QByteArray handed;
        for (qsizetype at = 0; at < stream.size(); at += pieceSize) {
            // The last piece may be shorter, as sliced needs the range to lie inside the stream:
            // with 400, the fourth piece is 260 bytes.
            QCOMPARE(
                framing.take(QByteArrayView(stream).sliced(at, std::min<qsizetype>(pieceSize, stream.size() - at))),
                Verdict::Fine);
            handed += plainOf(framing);
        }
        QCOMPARE(handed, expected);
        QCOMPARE(framing.completed(), 30);
        QVERIFY(!framing.midRequest());
        QCOMPARE(framing.bodyBytesArrived(), bodies);
    }
};

QTEST_GUILESS_MAIN(TestRequestFraming)
#include "TestRequestFraming.moc"
