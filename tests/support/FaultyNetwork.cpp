/*
 * Asks a policy for the fault of each request and lets those without one through to the real
 * manager. The others get a reply object that plays the failure. For faults where the service
 * still does its work, the real request is sent too and its reply is wrapped; for the rest nothing
 * leaves the process. The wrapper ends through forward(), which copies the real answer, or through
 * end(), which makes up an error, and whichever finishes first turns later attempts into no-ops.
 */
#include "FaultyNetwork.h"

#include <QPointer>
#include <QRandomGenerator>
#include <QTimer>
#include <memory>

namespace kavori::test {

namespace {

// A reply that ends with the chosen fault, after the wrapped real reply when there is one.
class FaultReply final : public QNetworkReply {
public:
    FaultReply(FaultyNetwork::Fault fault, QNetworkAccessManager::Operation op, const QNetworkRequest& request,
        QNetworkReply* inner, QObject* parent)
        : QNetworkReply(parent)
        , m_fault(fault)
        , m_inner(inner)
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(op);
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        if (m_inner) {
            // The wrapper owns the real reply, so deleting the wrapper deletes both.
            m_inner->setParent(this);
            connect(m_inner, &QNetworkReply::finished, this, [this, parent] {
                // Counted when the real answer arrives, which is the proof that the service has
                // done the work, even if the caller has aborted by then.
                if (m_fault == FaultyNetwork::Fault::unanswered) {
                    if (auto* network = qobject_cast<FaultyNetwork*>(parent))
                        ++network->answersHeldBack;
                    return; // until abort()
                }
                if (m_fault == FaultyNetwork::Fault::delayed)
                    QTimer::singleShot(20, this, [this] { forward(); });
                else
                    end();
            });
        } else if (fault == FaultyNetwork::Fault::timeout) {
            QTimer::singleShot(30, this, [this] { end(); });
        } else {
            // Even an immediate failure waits for the event loop, so the caller has the reply in
            // hand and its signals connected before finished is emitted.
            QTimer::singleShot(0, this, [this] { end(); });
        }
    }

    void abort() override
    {
        // After the end an abort changes nothing, so finished is not emitted twice.
        if (isFinished())
            return;
        m_aborted = true;
        end();
    }
    qint64 bytesAvailable() const override { return m_body.size() - m_read + QIODevice::bytesAvailable(); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 max) override
    {
        // Hands out what is left of m_body from m_read on; with 40 bytes left and room for 16, it
        // gives 16 and the next read starts there.
        const qint64 n = std::min<qint64>(max, m_body.size() - m_read);
        if (n <= 0)
            return -1;
        memcpy(data, m_body.constData() + m_read, size_t(n));
        m_read += n;
        return n;
    }

private:
    // The inner reply's answer, passed on as it came.
    void forward()
    {
        // The caller may have aborted during the 20 ms delay, in which case the reply has already
        // finished.
        if (isFinished())
            return;
        if (!m_aborted && m_inner) {
            // Body, headers and status are all in place before the first signal, so a slot reading
            // them from metaDataChanged on sees the whole answer.
            m_body = m_inner->readAll();
            for (const auto& [name, value] : m_inner->rawHeaderPairs())
                setRawHeader(name, value);
            setAttribute(
                QNetworkRequest::HttpStatusCodeAttribute, m_inner->attribute(QNetworkRequest::HttpStatusCodeAttribute));
            setError(m_inner->error(), m_inner->errorString());
            Q_EMIT metaDataChanged();
            Q_EMIT readyRead();
            if (error() != NoError)
                Q_EMIT errorOccurred(error());
            setFinished(true);
            Q_EMIT finished();
            return;
        }
        end();
    }

    void end()
    {
        if (isFinished())
            return;
        using F = FaultyNetwork::Fault;
        // An abort outranks the chosen fault: a timeout request aborted early reports a cancelled
        // operation.
        if (m_aborted) {
            setError(OperationCanceledError, QStringLiteral("Operation canceled"));
        } else if (m_fault == F::serverError) {
            m_body = QByteArrayLiteral(R"({"error":"The service is having a moment."})");
            setAttribute(QNetworkRequest::HttpStatusCodeAttribute, 500);
            setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
            setError(InternalServerError, QStringLiteral("Internal server error"));
            Q_EMIT metaDataChanged();
            Q_EMIT readyRead();
        } else if (m_fault == F::unauthorised) {
            m_body = QByteArrayLiteral(R"({"error":"Please sign in again."})");
            setAttribute(QNetworkRequest::HttpStatusCodeAttribute, 401);
            setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
            setError(AuthenticationRequiredError, QStringLiteral("Authentication required"));
            Q_EMIT metaDataChanged();
            Q_EMIT readyRead();
        } else if (m_fault == F::timeout) {
            setError(TimeoutError, QStringLiteral("Socket operation timed out"));
        } else if (m_fault == F::refused) {
            setError(ConnectionRefusedError, QStringLiteral("Connection refused"));
        } else {
            // Shared by dropped and lostReply: the caller sees the same error whether or not the
            // service did the work, as with a real lost connection.
            setError(RemoteHostClosedError, QStringLiteral("Remote host closed the connection"));
        }
        if (error() != NoError)
            Q_EMIT errorOccurred(error());
        // Set before the signal, so that slots see isFinished() as true and an abort() from one of
        // them does nothing.
        setFinished(true);
        Q_EMIT finished();
    }

    FaultyNetwork::Fault m_fault;
    QPointer<QNetworkReply> m_inner;
    QByteArray m_body;
    qint64 m_read = 0;
    bool m_aborted = false;
};

} // namespace

FaultyNetwork::FaultyNetwork(QObject* parent)
    : QNetworkAccessManager(parent)
{
}

FaultyNetwork::Policy FaultyNetwork::randomShare(double share, quint32 seed, bool lostCreateReplies)
{
    // Shared by all copies of the returned policy, so they draw from one sequence. The same
    // requests in the same order meet the same faults.
    auto random = std::make_shared<QRandomGenerator>(seed);
    return [random, share, lostCreateReplies](const QByteArray& method, const QString& path) {
        // The draw lies from 0 up to but not including 1, so a share of 0 fails nothing, 1 fails
        // everything and 0.25 about a quarter.
        if (random->generateDouble() >= share)
            return Fault::none;
        // The path includes the query, so a POST to "/api/tasks?x=1" does not count as a create.
        const bool create = lostCreateReplies && method == "POST"
            && (path == QLatin1String("/api/tasks") || path == QLatin1String("/api/focus-sessions"));
        // bounded(4) gives 0 to 3 and bounded(3) stops at 2, so lostReply can come up for creates
        // alone.
        switch (random->bounded(create ? 4 : 3)) {
        case 0:
            return Fault::serverError;
        case 1:
            return Fault::dropped;
        case 2:
            return Fault::timeout;
        default:
            return Fault::lostReply;
        }
    };
}

QNetworkReply* FaultyNetwork::createRequest(Operation op, const QNetworkRequest& request, QIODevice* outgoingData)
{
    QByteArray method;
    switch (op) {
    case GetOperation:
        method = "GET";
        break;
    case PostOperation:
        method = "POST";
        break;
    case PutOperation:
        method = "PUT";
        break;
    case DeleteOperation:
        method = "DELETE";
        break;
    case HeadOperation:
        method = "HEAD";
        break;
    default:
        // Other verbs, such as PATCH, travel as custom operations with their name in this
        // attribute.
        method = request.attribute(QNetworkRequest::CustomVerbAttribute).toByteArray();
    }
    const QUrl url = request.url();
    const QString path = url.path() + (url.hasQuery() ? QLatin1Char('?') + url.query() : QString());
    const Fault fault = policy ? policy(method, path) : Fault::none;
    if (fault == Fault::none) {
        ++passed;
        return QNetworkAccessManager::createRequest(op, request, outgoingData);
    }
    ++faulted;
    // These three need the service to act, so the real request is sent. It still counts as
    // faulted, not passed.
    QNetworkReply* inner = fault == Fault::lostReply || fault == Fault::delayed || fault == Fault::unanswered
        ? QNetworkAccessManager::createRequest(op, request, outgoingData)
        : nullptr;
    return new FaultReply(fault, op, request, inner, this);
}

} // namespace kavori::test
