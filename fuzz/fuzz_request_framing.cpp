// The service's one reader of requests, with Qt's HTTP server behind it: random and mutated bytes,
// taken whole by the reader alone and handed to the service's guard cut in up to three parts. The
// server sees exactly the requests the reader framed, in order and as the reader wrote them out
// (method, target, fields, body), answers each once, in order, and nothing else; when the reader
// refuses, the refusal comes after those answers and the connection closes, as it does after a
// request that asks for it; anything the guard does not hand on closes the connection.
#include "Check.h"
#include "EchoServer.h"
#include "HandingServer.h"
#include "MemorySocket.h"
#include "QuietLogging.h"
#include "service/http/BodyBudget.h"
#include "service/http/ConnectionLimits.h"
#include "service/http/FramedSocket.h"
#include "service/http/GuardedConnection.h"
#include "service/http/RequestFraming.h"

#include <QCoreApplication>
#include <QPointer>
#include <cstdint>
#include <memory>
#include <optional>

using namespace kavori;
using service::RequestFraming;

namespace {

// The service's own head limit, so heads at it, past it, and long fields are reached; bodies stay
// small, as their size changes nothing the reader decides but the verdict.
constexpr qint64 maxRequestBytes = 2048;
constexpr qsizetype maxHeadBytes = 64 * 1024;

struct Harness {
    fuzz::EchoServer server;
    fuzz::HandingServer listener;
    std::shared_ptr<service::ConnectionLimits> limits = std::make_shared<service::ConnectionLimits>(1 << 20, 1 << 20);
    std::shared_ptr<service::BodyBudget> bodies = std::make_shared<service::BodyBudget>(1LL << 40);
};

Harness* harness = nullptr;

// A request as the reader wrote it out.
struct Plain {
    QByteArray head;
    QByteArray body;
};

// Everything posted meanwhile, and what that posts in turn: a few turns for each request.
void settle(qsizetype requests)
{
    for (qsizetype round = 0; round < 8 + 4 * requests; ++round) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

QHttpServerRequest::Method methodOf(QByteArrayView name)
{
    using Method = QHttpServerRequest::Method;
    const std::pair<const char*, Method> known[] = { { "GET", Method::Get }, { "PUT", Method::Put },
        { "DELETE", Method::Delete }, { "POST", Method::Post }, { "HEAD", Method::Head },
        { "OPTIONS", Method::Options }, { "PATCH", Method::Patch }, { "CONNECT", Method::Connect } };
    for (const auto& [text, method] : known) {
        if (name == text)
            return method;
    }
    return Method::Unknown;
}

// Checks that the server read the request as it was written out: the request line's method and
// target, every field in order, the body.
void checkRead(const fuzz::EchoServer::Seen& seen, const Plain& plain)
{
    QList<QByteArray> lines = plain.head.split('\n');
    FUZZ_CHECK(lines.size() >= 3 && lines.back().isEmpty() && lines[lines.size() - 2] == "\r");
    const QList<QByteArray> requestLine = lines.front().chopped(1).split(' ');
    FUZZ_CHECK(requestLine.size() == 3);
    FUZZ_CHECK(seen.method == methodOf(requestLine[0]));
    const QUrl target = QUrl::fromEncoded(requestLine[1]);
    if (target.isValid() && seen.url.isValid())
        FUZZ_CHECK(seen.url.path() == target.path() && seen.url.query() == target.query());
    QList<QPair<QByteArray, QByteArray>> fields;
    for (qsizetype i = 1; i < lines.size() - 2; ++i) {
        const QByteArray line = lines[i].chopped(1);
        const qsizetype colon = line.indexOf(": ");
        FUZZ_CHECK(colon > 0);
        fields.append({ line.first(colon), line.sliced(colon + 2) });
    }
    FUZZ_CHECK(fields.size() <= RequestFraming::maxFields);
    FUZZ_CHECK(seen.fields == fields);
    FUZZ_CHECK(seen.body == plain.body);
}

// The answers written to the caller: each status, and the body of each.
struct Answer {
    QByteArray status;
    QByteArray body;
};

std::optional<QList<Answer>> answersIn(QByteArrayView sent)
{
    QList<Answer> answers;
    while (!sent.isEmpty()) {
        const qsizetype headEnd = sent.indexOf("\r\n\r\n");
        if (headEnd < 0 || !sent.startsWith("HTTP/1.1 "))
            return std::nullopt;
        const QByteArray head = sent.first(headEnd).toByteArray();
        qint64 length = 0;
        for (const QByteArray& line : head.split('\n')) {
            if (line.toLower().startsWith("content-length: "))
                length = line.sliced(16).trimmed().toLongLong();
        }
        if (sent.size() < headEnd + 4 + length)
            return std::nullopt;
        answers.append({ head.sliced(9, 3), sent.sliced(headEnd + 4, length).toByteArray() });
        sent = sent.sliced(headEnd + 4 + length);
    }
    return answers;
}

QByteArray refusalStatus(RequestFraming::Verdict verdict)
{
    switch (verdict) {
    case RequestFraming::Verdict::Fine:
        break;
    case RequestFraming::Verdict::BodyTooLarge:
        return "413";
    case RequestFraming::Verdict::HeadTooLarge:
        return "431";
    case RequestFraming::Verdict::Malformed:
        return "400";
    }
    return {};
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::quietLogging();
    new QCoreApplication(*argc, *argv);
    harness = new Harness;
    harness->server.bind(&harness->listener);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2 || size > (80 << 10))
        return 0;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data) + 2, qsizetype(size) - 2);
    qsizetype first = bytes.isEmpty() ? 0 : qsizetype(data[0]) * bytes.size() / 255;
    qsizetype second = bytes.isEmpty() ? 0 : qsizetype(data[1]) * bytes.size() / 255;
    if (first > second)
        std::swap(first, second);

    // The reader alone, given the bytes whole.
    RequestFraming reader(maxRequestBytes, maxRequestBytes / 4, maxHeadBytes);
    const RequestFraming::Verdict verdict = reader.take(bytes);
    QList<Plain> framed;
    qint64 heads = 0; // the bytes of every head written out
    bool partial = false; // the last request has begun, not ended
    for (const RequestFraming::Piece& piece : reader.takePieces()) {
        switch (piece.kind) {
        case RequestFraming::Piece::Kind::Continue:
            break;
        case RequestFraming::Piece::Kind::Head:
            framed.append({ piece.bytes, {} });
            heads += piece.bytes.size();
            partial = true;
            break;
        case RequestFraming::Piece::Kind::Body:
            FUZZ_CHECK(partial);
            framed.back().body += piece.bytes;
            break;
        case RequestFraming::Piece::Kind::End:
            FUZZ_CHECK(partial);
            partial = false;
            break;
        }
    }
    if (partial)
        framed.removeLast();

    // The service: the guard, and the server behind it.
    harness->server.seen.clear();
    auto record = std::make_shared<fuzz::MemorySocket::Record>();
    auto* caller = new fuzz::MemorySocket(record);
    QPointer<fuzz::MemorySocket> callerAlive(caller);
    auto* guard = new service::GuardedConnection(
        caller, "127.0.0.1", { maxRequestBytes, maxHeadBytes, 600000, 600000, 0 }, harness->limits, harness->bodies);
    QPointer<service::FramedSocket> served(guard->served());
    harness->listener.hand(served);
    for (const QByteArrayView part :
        { bytes.first(first), bytes.sliced(first, second - first), bytes.sliced(second) }) {
        if (callerAlive && !part.isEmpty())
            caller->receive(part);
        settle(framed.size());
    }

    const QList<fuzz::EchoServer::Seen>& seen = harness->server.seen;
    FUZZ_CHECK(seen.size() <= framed.size());
    for (qsizetype i = 0; i < seen.size(); ++i)
        checkRead(seen[i], framed[i]);
    const std::optional<QList<Answer>> answers = answersIn(record->sent);
    FUZZ_CHECK(answers);
    QList<Answer> finals;
    for (const Answer& answer : *answers) {
        if (answer.status != "100")
            finals.append(answer);
    }
    for (qsizetype i = 0; i < seen.size(); ++i)
        FUZZ_CHECK(i < finals.size() && finals[i].status == "200" && finals[i].body == QByteArray::number(i + 1));
    const bool ended = record->closed || record->aborted;
    if (seen.size() < framed.size()) {
        // Too many, or too much, sent ahead: refused whole, at once.
        FUZZ_CHECK(framed.size() > 64 || heads > maxHeadBytes);
        FUZZ_CHECK(record->aborted && finals.size() == seen.size());
    } else if (verdict != RequestFraming::Verdict::Fine) {
        FUZZ_CHECK(finals.size() == seen.size() + 1 && finals.back().status == refusalStatus(verdict));
        FUZZ_CHECK(record->closed);
    } else if (reader.closed()) {
        FUZZ_CHECK(finals.size() == seen.size() && record->closed);
    } else {
        FUZZ_CHECK(finals.size() == seen.size() && !ended);
    }

    delete served.data();
    settle(0);
    FUZZ_CHECK(!callerAlive);
    return 0;
}
