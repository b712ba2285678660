#pragma once

#include "core/account/SessionLink.h"
#include "core/cloud/CloudAPI.h"
#include "core/workspace/Workspace.h"
#include "service/server/LocalService.h"
#include "tests/support/FakeClock.h"
#include "tests/support/InMemorySessionVault.h"
#include "tests/support/ServiceFixture.h"
#include "tests/support/TempDir.h"

#include <QBuffer>
#include <QCoroTask>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>
#include <functional>
#include <memory>

namespace kavori::test {

template <class T> QCoro::Task<std::optional<T>> wrapped(QCoro::Task<T> task)
{
    co_return co_await std::move(task);
}

// Runs a coroutine to its end in a local event loop.
template <class T> T await(QCoro::Task<T>&& task)
{
    if constexpr (std::is_void_v<T>)
        QCoro::waitFor(std::move(task));
    else
        return *QCoro::waitFor(wrapped(std::move(task)));
}

// A network manager that records every request and can refuse chosen ones (no connection).
class RecordingNetwork final : public QNetworkAccessManager {
public:
    struct Seen {
        QByteArray method;
        QString target; // path and query
        QJsonObject body;
        QByteArray ifNoneMatch; // the entity tag the request named
        int status = 0; // the reply's status, once it ended
        QByteArray etag; // and its entity tag
        qint64 received = 0; // and the bytes of its body
        qsizetype number = 0; // the request's place among all sent
        QStringList othersOpen; // the targets of requests still unanswered when it was sent
    };
    QList<Seen> seen;
    std::function<bool(const Seen&)> refuse;
    // Chosen requests reach the service, which answers, but the answer is lost on its way back.
    std::function<bool(const Seen&)> loseReply;

    QList<Seen> matching(const QByteArray& method, const QString& prefix) const
    {
        QList<Seen> list;
        for (const Seen& s : seen) {
            if (s.method == method && s.target.startsWith(prefix))
                list.append(s);
        }
        return list;
    }
    int count(const QByteArray& method, const QString& prefix) const { return int(matching(method, prefix).size()); }

    // The manager's own destructor ends the replies still open, which then signal: by then the
    // list they report to is gone, so they stop reporting first.
    ~RecordingNetwork() override
    {
        for (QNetworkReply* reply : findChildren<QNetworkReply*>())
            reply->disconnect(this);
    }

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* outgoingData) override
    {
        Seen s;
        s.method = op == CustomOperation ? request.attribute(QNetworkRequest::CustomVerbAttribute).toByteArray()
            : op == GetOperation         ? QByteArray("GET")
            : op == PutOperation         ? QByteArray("PUT")
            : op == PostOperation        ? QByteArray("POST")
            : op == DeleteOperation      ? QByteArray("DELETE")
                                         : QByteArray("HEAD");
        s.target = request.url().path()
            + (request.url().hasQuery() ? u'?' + request.url().query(QUrl::FullyEncoded) : QString());
        if (outgoingData)
            s.body = QJsonDocument::fromJson(outgoingData->peek(outgoingData->bytesAvailable())).object();
        s.ifNoneMatch = request.rawHeader("If-None-Match");
        s.number = ++m_sent;
        const qsizetype number = s.number;
        s.othersOpen = m_open.values();
        seen.append(s);
        m_open.insert(number, s.target);
        if (refuse && refuse(s)) {
            QNetworkRequest nowhere = request;
            QUrl url = request.url();
            url.setPort(1); // nothing listens there: the connection is refused
            nowhere.setUrl(url);
            return QNetworkAccessManager::createRequest(op, nowhere, outgoingData);
        }
        QNetworkReply* reply = QNetworkAccessManager::createRequest(op, request, outgoingData);
        connect(reply, &QNetworkReply::finished, this, [this, number] { m_open.remove(number); });
        const bool lost = loseReply && loseReply(s);
        // The reply's status and size land on this request's entry (found again by its number).
        connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply, number, lost] {
            if (lost) {
                reply->abort(); // the service has done the work; its answer never arrives
                return;
            }
            if (Seen* s = byNumber(number)) {
                s->status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                s->etag = reply->rawHeader("ETag");
            }
        });
        connect(reply, &QNetworkReply::downloadProgress, this, [this, number](qint64 got, qint64) {
            if (Seen* s = byNumber(number))
                s->received = got;
        });
        return reply;
    }

private:
    Seen* byNumber(qsizetype number)
    {
        for (qsizetype i = seen.size() - 1; i >= 0; --i) {
            if (seen[i].number == number)
                return &seen[i];
        }
        return nullptr;
    }
    qsizetype m_sent = 0;
    QHash<qsizetype, QString> m_open;
};

// One device of a signed-in user: its client, network, workspace and what the exchanges read of
// the session.
struct Device {
    RecordingNetwork network;
    std::unique_ptr<CloudAPI> api;
    std::unique_ptr<Workspace> ws;
    std::optional<QString> user;
    std::optional<QString> authError;
    quint64 generation = 1;
    SessionLink link;

    // With a file, the workspace is read from and saved to it, and reopenWorkspace() starts it
    // again from what was saved, as a restart of the application does.
    Device(const service::LocalService& service, const QList<QSslCertificate>& authorities, Clock& clock,
        std::optional<QString> file = std::nullopt)
        : workspaceFile(std::move(file))
        , m_clock(clock)
    {
        network.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
        api = std::make_unique<CloudAPI>(service.baseUrl(), &network, std::make_shared<test::InMemorySessionVault>(),
            CloudEnvironment { nullptr, nullptr, authorities, QStringLiteral("1.0.0") });
        ws = std::make_unique<Workspace>(workspaceFile, clock);
        link.userID = [this] { return user; };
        link.setAuthError = [this](std::optional<QString> message) { authError = std::move(message); };
        link.generation = [this] { return generation; };
    }

    bool signIn(const QString& email, const QString& password)
    {
        const CloudResult<CloudUser> signedIn = await(api->signInWithPassword(email, password, QString()));
        if (!signedIn)
            return false;
        user = signedIn->id;
        network.seen.clear();
        return true;
    }
    void signOut()
    {
        user.reset();
        ++generation;
    }
    void reopenWorkspace()
    {
        ws.reset();
        ws = std::make_unique<Workspace>(workspaceFile, m_clock);
    }

    std::optional<QString> workspaceFile;

private:
    Clock& m_clock;
};

// The in-process local service (the shared fixture, on the real time like a deployed service)
// with accounts and the devices signed in to them.
class ExchangeService : public ServiceFixture {
public:
    QList<QSslCertificate> authorities;

    bool start()
    {
        useIsolatedStandardPaths();
        if (!startBesideDevices())
            return false;
        authorities = caCertificates();
        return !authorities.isEmpty();
    }

    bool addUser(const QString& email)
    {
        QString error;
        return service->addPasswordUser(email, password, QStringLiteral("Test"), false, &error);
    }

    // A device signed in as the account (made when missing).
    std::unique_ptr<Device> device(const QString& email, std::optional<QString> workspaceFile = std::nullopt)
    {
        if (!service->userId(email) && !addUser(email))
            return nullptr;
        auto d = std::make_unique<Device>(*service, authorities, clock, std::move(workspaceFile));
        if (!d->signIn(email, password))
            return nullptr;
        return d;
    }
};

} // namespace kavori::test
