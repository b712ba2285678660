#pragma once

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <functional>

namespace kavori::test {

// A network manager that makes chosen requests fail the way a misbehaving service or a bad
// connection does; every other request goes through unchanged.
class FaultyNetwork final : public QNetworkAccessManager {
    Q_OBJECT
public:
    enum class Fault {
        none,
        // The service answers 500 without doing anything.
        serverError,
        // The connection drops before the request reaches the service.
        dropped,
        // No answer in time; the request never reached the service.
        timeout,
        // The service does the work but the reply is lost on the way back.
        lostReply,
        // No connection at all.
        refused,
        // The service answers normally, but the answer arrives late.
        delayed,
        // The service answers 401 without doing anything: it does not take the session.
        unauthorised,
        // The service does the work, and its answer is held back until the request is aborted
        // (the application quits before it comes).
        unanswered,
    };
    // Decides the fault of each request from its method and path (with query).
    using Policy = std::function<Fault(const QByteArray& method, const QString& path)>;

    explicit FaultyNetwork(QObject* parent = nullptr);

    Policy policy;
    // How many requests of each kind were failed, and how many went through.
    int faulted = 0;
    int passed = 0;
    // How many answers held back (unanswered) the service has given.
    int answersHeldBack = 0;

    // Fails a pseudo-random share of requests with a mix of the faults above (deterministic
    // for a seed): 500s, dropped connections, time-outs and, when asked, lost replies of creates.
    static Policy randomShare(double share, quint32 seed, bool lostCreateReplies = false);

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* outgoingData) override;
};

} // namespace kavori::test
