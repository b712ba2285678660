#include "CloudAPI.h"

#include "CookieJar.h"
#include "DeviceDescriptor.h"
#include "ReplyReading.h"
#include "core/kit/Clock.h"
#include "core/kit/CloudHelpers.h"
#include "core/kit/Json.h"
#include "core/kit/Wakeup.h"
#include "core/platform/DeviceInfo.h"
#include "core/platform/SocketOwners.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QHostAddress>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStandardPaths>
#include <QTimer>
#include <QUrlQuery>
#include <chrono>
#include <future>
#include <pwd.h>
#include <thread>
#include <unistd.h>
#include <utility>

#ifndef KAVORI_SERVICE_ORIGIN
#define KAVORI_SERVICE_ORIGIN "https://localhost:8443"
#endif
#ifndef KAVORI_SERVICE_CA
#define KAVORI_SERVICE_CA "<data>/kavori-service/tls/ca.pem"
#endif

namespace kavori {

namespace {

constexpr QLatin1StringView apiPrefix { "/api/" };
constexpr std::chrono::milliseconds requestTimeout { 60000 };
constexpr std::chrono::milliseconds managerTimeout { 25000 };

// A machine that tells nothing, for a client built without a reader of its own.
struct UnnamedDevice final : DeviceInfo {
    QString modelIdentifier() const override { return {}; }
    QString processorBrand() const override { return {}; }
    QString computerName() const override { return {}; }
    QString systemText() const override { return {}; }
};

CloudFailure invalidRequest()
{
    return CloudFailure { 0, QCoreApplication::translate("CloudAPI", "Invalid Kavori request.") };
}

CloudFailure undecodableReply(int status)
{
    return CloudFailure { status,
        QCoreApplication::translate("CloudAPI", "The Kavori service sent a reply that could not be decoded.") };
}

CloudFailure unreachable()
{
    return CloudFailure { 0, QCoreApplication::translate("CloudAPI", "Couldn’t reach Kavori.") };
}

// A computer account's login name, or its number when it has none.
QString accountName(uid_t uid)
{
    passwd entry {};
    passwd* found = nullptr;
    char buffer[4096];
    if (::getpwuid_r(uid, &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_name)
        return QString::fromLocal8Bit(found->pw_name);
    return QString::number(uid);
}

// A service on this computer that belongs to another account closes each connection of this one
// before a byte: the user is told so, rather than that the connection closed.
std::optional<CloudFailure> anotherAccountsService(const QUrl& url, QNetworkReply::NetworkError error)
{
    if (error != QNetworkReply::RemoteHostClosedError && error != QNetworkReply::SslHandshakeFailedError)
        return std::nullopt;
    const QString host = url.host();
    if (host != u"localhost" && !QHostAddress(host).isLoopback())
        return std::nullopt;
    const int port = url.port(443);
    const std::optional<uid_t> owner = SocketOwners::listenerOn(quint16(port));
    if (!owner || *owner == ::geteuid())
        return std::nullopt;
    return CloudFailure { 0,
        QCoreApplication::translate("CloudAPI",
            "The Kavori service on this computer belongs to another account (%1) and serves only that account.")
            .arg(accountName(*owner)) };
}

struct DeleteLater {
    void operator()(QObject* object) const { object->deleteLater(); }
};

// The path part of a path-absolute reference must not hide a step out of "/api/": no "." or
// ".." segment, plain or percent-encoded, and no encoded slash or backslash.
bool pathSegmentsSafe(QStringView pathAndQuery)
{
    qsizetype end = pathAndQuery.size();
    for (const QChar stop : { u'?', u'#' }) {
        const qsizetype at = pathAndQuery.indexOf(stop);
        if (at >= 0 && at < end)
            end = at;
    }
    const QStringView path = pathAndQuery.left(end);
    if (path.contains(u'\\'))
        return false;
    for (const QStringView segment : path.split(u'/')) {
        const QByteArray decoded = QByteArray::fromPercentEncoding(segment.toUtf8());
        if (decoded == "." || decoded == ".." || decoded.contains('/') || decoded.contains('\\'))
            return false;
    }
    return true;
}

// Appends what the reply has ready to body. Room for the whole announced length is taken at
// once (up to a bound, so a false length costs nothing), sparing the copies of growing.
void receiveInto(QByteArray& body, QNetworkReply& reply)
{
    constexpr qint64 reserveAtMost = qint64(256) << 20;
    if (body.isEmpty()) {
        const qint64 announced = reply.header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (announced > 0)
            body.reserve(qsizetype(std::min(announced, reserveAtMost)));
    }
    const qint64 ready = reply.bytesAvailable();
    if (ready <= 0)
        return;
    const qsizetype at = body.size();
    body.resize(at + qsizetype(ready));
    const qint64 got = reply.read(body.data() + at, ready);
    body.resize(at + qsizetype(std::max<qint64>(got, 0)));
}

// True when an HTTP/1 reply with a body arrived without a single header line. The network stack
// hands a reply over so when it refused its header block (more than 100 lines, a malformed name):
// the lines are dropped, the body's end is then unknown, and the reply would only finish when the
// server closes the connection. The service names the type and the length of every reply that has
// a body, so nothing it sends looks like this; a bare 204 or 304 has no body to wait for.
bool headerBlockRefused(const QNetworkReply& reply)
{
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid() || reply.attribute(QNetworkRequest::Http2WasUsedAttribute).toBool())
        return false;
    const int code = status.toInt();
    const bool bodyless = code < 200 || code == 204 || code == 304;
    return !bodyless && reply.rawHeaderList().isEmpty();
}

// Parses a reply body as JSON whose top level is an object or an array.
std::optional<QJsonValue> parseBody(const QByteArray& body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    if (document.isObject())
        return QJsonValue(document.object());
    if (document.isArray())
        return QJsonValue(document.array());
    return std::nullopt;
}

// The system's certificate authorities, read once per process on a thread of their own, which the
// application joins as it ends (so the read never runs on during static destruction, after TLS has
// been torn down). A joined thread has also run its thread-local destructors, which free OpenSSL's
// state for it; a pool thread reports itself done before those run, so a process ending just then
// still held that state (leak checkers count it).
struct SystemAuthoritiesRead {
    std::shared_future<QList<QSslCertificate>> result;
    std::thread reader;
};

SystemAuthoritiesRead& systemAuthoritiesRead()
{
    // Never destroyed: a thread still joinable when its owner is destroyed ends the process, and
    // a program without an application object never joins it.
    static SystemAuthoritiesRead* const read = [] {
        auto* started = new SystemAuthoritiesRead;
        std::promise<QList<QSslCertificate>> promise;
        started->result = promise.get_future().share();
        started->reader = std::thread(
            [promise = std::move(promise)]() mutable { promise.set_value(QSslConfiguration::systemCaCertificates()); });
        qAddPostRoutine([] {
            if (systemAuthoritiesRead().reader.joinable())
                systemAuthoritiesRead().reader.join();
        });
        return started;
    }();
    return *read;
}

const std::shared_future<QList<QSslCertificate>>& systemAuthorities()
{
    return systemAuthoritiesRead().result;
}

} // namespace

CloudAPI::CloudAPI(QUrl origin, QNetworkAccessManager* network, std::shared_ptr<SessionVault> vault,
    CloudEnvironment environment, QObject* parent)
    : QObject(parent)
    , m_origin(std::move(origin))
    , m_network(network)
    , m_vault(std::move(vault))
    , m_clock(environment.clock ? environment.clock : &Clock::system())
    , m_appVersion(DeviceDescriptor::currentAppVersion(
          environment.appVersion.isEmpty() ? DeviceDescriptor::currentAppVersion() : environment.appVersion))
{
    // Read once: the machine does not change while the application runs.
    const UnnamedDevice unnamed;
    m_deviceLabel = DeviceDescriptor::currentLabel(
        environment.device ? *environment.device : static_cast<const DeviceInfo&>(unnamed));

    if (!m_network) {
        // Nothing kept on disk, no cookies of its own (see the request attributes), no redirects.
        m_network = new QNetworkAccessManager(this);
        m_network->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
        m_network->setTransferTimeout(int(managerTimeout.count()));
    }

    m_extraAuthorities = environment.extraAuthorities;
    m_maxReplyBytes = environment.maxReplyBytes;
    m_maxOneNotebookReplyBytes = environment.maxOneNotebookReplyBytes;
    m_maxNotebookReplyBytes = environment.maxNotebookReplyBytes;
    m_maxExportBytes = environment.maxExportBytes;
    m_requestDeadline = environment.requestDeadline;

    load(m_vault->read());
    m_vaultReadPending = m_vault->isReadPending();
    m_vault->setLateReadHandler([this](CloudResult<std::optional<QByteArray>> stored) { takeLateRead(stored); });
    m_vault->setLateWriteHandler([this](CloudError error) { takeLateWriteFailure(error); });
}

CloudAPI::~CloudAPI()
{
    // Requests still waiting end now, as cancelled: the manager's replies may go with this client
    // (or right after it) without ever finishing, which would leave their callers suspended for
    // good. Each caller resumes here and finds its owner gone or its work cancelled.
    m_closing = true;
    // One at a time: each wait leaves the list as it ends, whatever the resumed work does.
    while (!m_replyWaits.empty()) {
        const ReplyWait wait = m_replyWaits.front();
        m_replyWaits.erase(m_replyWaits.begin());
        if (wait.reply)
            wait.reply->abort();
        wait.done->fire();
    }
    // The vault may outlive the client.
    m_vault->setLateReadHandler({});
    m_vault->setLateWriteHandler({});
}

void CloudAPI::load(const CloudResult<std::optional<QByteArray>>& stored)
{
    if (!stored) {
        m_vaultFailure = stored.error();
        m_vaultFailureIsRead = true;
    } else if (stored.value()) {
        QString error;
        if (std::optional<SavedSession> session = json::decode<SavedSession>(**stored, &error)) {
            m_saved = std::move(*session);
        } else {
            m_vaultFailure = VaultError {
                QCoreApplication::translate("CloudAPI", "The saved sign-in couldn’t be read: %1").arg(error)
            };
            m_vaultFailureIsRead = false;
        }
    }
}

bool CloudAPI::canReadVaultAgain() const
{
    return m_vaultFailure && m_vaultFailureIsRead && !m_vaultReadPending && m_vault->canReadAgain();
}

bool CloudAPI::readVaultAgain()
{
    if (!canReadVaultAgain() || !m_vault->readAgain())
        return false;
    m_vaultReadPending = true;
    return true;
}

bool CloudAPI::finishVaultWrites(std::chrono::milliseconds wait)
{
    const QDeadlineTimer deadline(wait);
    const std::optional<CloudResult<void>> done = m_vault->finishWrites(wait);
    // The late failure would come on an event loop that may not run again: the sign-out's
    // document is given up for the plain removal here.
    if (done && !done->ok() && dropKeptToken(done->error()))
        return m_vault->finishWrites(std::chrono::milliseconds(deadline.remainingTime())).has_value();
    return done.has_value();
}

bool CloudAPI::dropKeptToken(const CloudError& error)
{
    if (!m_lastWriteRemoves || !std::exchange(m_removalKeepsToken, false))
        return false;
    // The document that kept the token could not be stored (a full disk, a keyring that refused
    // it), so the session it replaces may still be there: removed instead, the token with it.
    qWarning("The device token couldn't be kept: %s", qPrintable(errorDescription(error)));
    m_saved.deviceToken.reset();
    if (const CloudResult<void> removed = m_vault->write(std::nullopt); !removed)
        qWarning("The saved sign-in couldn't be removed: %s", qPrintable(errorDescription(removed.error())));
    return true;
}

void CloudAPI::takeLateWriteFailure(const CloudError& error)
{
    if (dropKeptToken(error))
        return;
    // As clear() treats a removal failing at once: the sign-out goes on, and nothing is held
    // that would block the next sign-in.
    if (m_lastWriteRemoves) {
        qWarning("The saved sign-in couldn't be removed: %s", qPrintable(errorDescription(error)));
        return;
    }
    // As persist() treats a write failing at once; the memory stays ahead of the document.
    m_vaultFailure = error;
    m_vaultFailureIsRead = false;
}

void CloudAPI::takeLateRead(const CloudResult<std::optional<QByteArray>>& stored)
{
    if (!std::exchange(m_vaultReadPending, false))
        return;
    // Nothing was written meanwhile (a write ends the wait): the session is still the empty one
    // construction left, and the held failure only said the read had not answered yet.
    m_vaultFailure.reset();
    m_vaultFailureIsRead = false;
    m_saved = SavedSession {};
    load(stored);
    Q_EMIT vaultReadFinished();
}

void CloudAPI::startReadingSystemAuthorities()
{
    (void)systemAuthorities();
}

const QSslConfiguration& CloudAPI::tlsConfiguration()
{
    // The system store is read on its own thread (see startReadingSystemAuthorities): reading it
    // takes a while, and the first request waits only for what is left of that.
    // The local service writes its authority when it first starts, which may be after this
    // application did: while there is none, each request looks for it again rather than keeping
    // a configuration that could never reach the service until a restart.
    if (!m_tls || m_tlsLacksService) {
        QList<QSslCertificate> authorities = systemAuthorities().get();
        const QList<QSslCertificate> service = m_extraAuthorities ? *m_extraAuthorities : serviceAuthorities();
        m_tlsLacksService = !m_extraAuthorities && service.isEmpty() && !QStringLiteral(KAVORI_SERVICE_CA).isEmpty();
        authorities += service;
        m_tls = QSslConfiguration::defaultConfiguration();
        m_tls->setCaCertificates(authorities);
    }
    return *m_tls;
}

QUrl CloudAPI::serviceOrigin()
{
    return QUrl(QStringLiteral(KAVORI_SERVICE_ORIGIN));
}

QList<QSslCertificate> CloudAPI::serviceAuthorities()
{
    QString path = QStringLiteral(KAVORI_SERVICE_CA);
    if (path.isEmpty())
        return {};
    const QLatin1StringView dataFolder("<data>/");
    if (path.startsWith(dataFolder)) {
        QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        if (data.isEmpty())
            return {};
        path = data + u'/' + path.mid(dataFolder.size());
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QSslCertificate::fromData(file.readAll(), QSsl::Pem);
}

QString CloudAPI::appVersion() const
{
    return m_appVersion;
}

QString CloudAPI::deviceLabel() const
{
    return m_deviceLabel;
}

QString CloudAPI::userAgent() const
{
    return QStringLiteral("KavoriMac/%1 (%2)").arg(m_appVersion, m_deviceLabel);
}

Instant CloudAPI::now() const
{
    return m_clock->now();
}

// --- requests ------------------------------------------------------------------------------

CloudResult<CloudAPI::Request> CloudAPI::authorizedRequest(
    const QString& path, const QByteArray& method, const QByteArray& accept)
{
    if (m_vaultFailure)
        return *m_vaultFailure;
    return buildRequest(path, method, accept, true);
}

CloudResult<CloudAPI::Request> CloudAPI::buildRequest(
    const QString& path, const QByteArray& method, const QByteArray& accept, bool saveJar)
{
    if (!path.startsWith(apiPrefix) || !pathSegmentsSafe(path))
        return invalidRequest();
    const QUrl reference(path, QUrl::StrictMode);
    if (!reference.isValid() || !reference.isRelative())
        return invalidRequest();
    const QUrl url = m_origin.resolved(reference);
    // Checked again on the resolved, normalised address: the prefix must survive resolution.
    if (!url.isValid() || url.scheme() != u"https" || url.host() != m_origin.host() || !url.userName().isEmpty()
        || !url.path(QUrl::FullyEncoded).startsWith(apiPrefix))
        return invalidRequest();

    QNetworkRequest request(url);
    request.setTransferTimeout(int(requestTimeout.count()));
    request.setSslConfiguration(tlsConfiguration());
    // A kept connection keeps the authorities it was opened with: none is kept while the
    // service's is still missing, so the first request after it appears trusts it.
    if (m_tlsLacksService)
        request.setAttribute(QNetworkRequest::ConnectionCacheExpiryTimeoutSecondsAttribute, 0);
    // The client keeps its own cookies, follows no redirect and caches nothing.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setRawHeader("Accept", accept);
    request.setRawHeader("Origin", m_origin.toString(QUrl::FullyEncoded | QUrl::StripTrailingSlash).toUtf8());
    request.setRawHeader("User-Agent", userAgent().toUtf8());

    if (cookies::dropExpired(m_saved.cookies, now()) && saveJar)
        (void)persist(); // a failed save blocks the next request, not this one
    const QByteArray cookieHeader = cookies::cookieHeader(m_saved.cookies, url.path(QUrl::FullyEncoded));
    if (!cookieHeader.isEmpty())
        request.setRawHeader("Cookie", cookieHeader);
    return Request { request, method };
}

QCoro::Task<CloudResult<CloudAPI::HttpReply>> CloudAPI::send(
    Request request, QByteArray body, std::stop_token stop, BodySink sink)
{
    if (stop.stop_requested() || m_closing)
        co_return TransferError { QNetworkReply::OperationCanceledError, QStringLiteral("Operation canceled") };
    const std::unique_ptr<QNetworkReply, DeleteLater> reply(
        m_network->sendCustomRequest(request.request, request.method, body));
    // A reply that grows past what its route can carry is not what this client asked for.
    const qint64 limit = replyLimit(request);
    enum class Cut { none, tooLarge, tooSlow, unreadable, bySink };
    Cut cut = Cut::none;
    // Each refusal aborts on the next event-loop turn, so no handler runs inside the reply's own signal.
    auto stopReply = [&cut, r = reply.get()](Cut why) {
        if (cut != Cut::none)
            return;
        cut = why;
        QMetaObject::invokeMethod(r, &QNetworkReply::abort, Qt::QueuedConnection);
    };
    // One deadline for the whole request: the transfer timeout starts again with every byte.
    QTimer deadline;
    deadline.setSingleShot(true);
    // The body is taken as it arrives: a large reply is never held both in the network stack's
    // buffers and in the copy read out of them.
    QByteArray received;
    // A body handed to a sink is bounded by its size, not its time: its deadline starts again with
    // every megabyte, so a large export on a slow line is not cut while a dripping one still is.
    qint64 sunk = 0;
    qint64 sunkSinceDeadline = 0;
    const auto toSink = [&sink, &sunk, &sunkSinceDeadline, &deadline, &stopReply, this](QNetworkReply& r) {
        const QByteArray piece = r.read(r.bytesAvailable());
        if (piece.isEmpty())
            return;
        sunk += piece.size();
        sunkSinceDeadline += piece.size();
        if (sunkSinceDeadline >= qint64(1) << 20) {
            sunkSinceDeadline = 0;
            deadline.start(m_requestDeadline);
        }
        if (!sink(piece))
            stopReply(Cut::bySink);
    };
    const QMetaObject::Connection draining = QObject::connect(reply.get(), &QIODevice::readyRead, reply.get(),
        [&received, &cut, &stopReply, &sink, &sunk, &toSink, limit, r = reply.get()] {
            if (cut != Cut::none)
                return;
            if ((sink ? sunk : received.size()) + r->bytesAvailable() > limit) {
                stopReply(Cut::tooLarge);
                return;
            }
            if (sink)
                toSink(*r);
            else
                receiveInto(received, *r);
        });
    const QMetaObject::Connection announced = QObject::connect(
        reply.get(), &QNetworkReply::metaDataChanged, reply.get(), [&stopReply, limit, r = reply.get()] {
            if (headerBlockRefused(*r))
                stopReply(Cut::unreadable);
            else if (r->header(QNetworkRequest::ContentLengthHeader).toLongLong() > limit)
                stopReply(Cut::tooLarge);
        });
    QObject::connect(&deadline, &QTimer::timeout, reply.get(), [&stopReply] { stopReply(Cut::tooSlow); });
    deadline.start(m_requestDeadline);
    {
        // Aborted on the next event-loop turn, so the canceller is never re-entered.
        std::stop_callback abortOnStop(
            stop, [r = reply.get()] { QMetaObject::invokeMethod(r, &QNetworkReply::abort, Qt::QueuedConnection); });
        co_await waitForReply(reply.get());
    }
    deadline.stop();
    QObject::disconnect(draining);
    QObject::disconnect(announced);
    if (cut == Cut::tooLarge)
        co_return CloudFailure { 0,
            QCoreApplication::translate("CloudAPI", "The Kavori service sent a reply that is too large.") };
    if (cut == Cut::unreadable)
        co_return TransferError { QNetworkReply::ProtocolFailure,
            QCoreApplication::translate("CloudAPI", "The Kavori service sent a reply that could not be decoded.") };
    if (cut == Cut::tooSlow)
        co_return TransferError { QNetworkReply::TimeoutError,
            QCoreApplication::translate("CloudAPI", "The Kavori service took too long to answer.") };
    if (cut == Cut::bySink)
        co_return TransferError { QNetworkReply::OperationCanceledError, QStringLiteral("Operation canceled") };
    const QNetworkReply::NetworkError error = reply->error();
    // Network-layer and proxy errors end the transfer whatever arrived before them, and so does a
    // broken reply (a body that cannot be decompressed among them): what arrived is not the reply.
    // Other protocol errors only name the HTTP status (400 is ProtocolInvalidOperationError).
    if (error != QNetworkReply::NoError
        && (error < QNetworkReply::ContentAccessDenied || error == QNetworkReply::ProtocolFailure)) {
        if (std::optional<CloudFailure> foreign = anotherAccountsService(request.request.url(), error))
            co_return std::move(*foreign);
        co_return TransferError { error, reply->errorString() };
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        if (error != QNetworkReply::NoError)
            co_return TransferError { error, reply->errorString() };
        co_return unreachable();
    }
    if (sink) {
        if (sunk + reply->bytesAvailable() > limit)
            co_return CloudFailure { 0,
                QCoreApplication::translate("CloudAPI", "The Kavori service sent a reply that is too large.") };
        toSink(*reply);
        if (cut == Cut::bySink)
            co_return TransferError { QNetworkReply::OperationCanceledError, QStringLiteral("Operation canceled") };
    } else {
        receiveInto(received, *reply);
    }
    // A compressed body that decodes to nothing, or is still compressed, is a failed decoding,
    // never an empty reply.
    const QByteArray encoding = reply->rawHeader("Content-Encoding").trimmed().toLower();
    // (A sink reads the start of what it is handed itself.)
    const bool nothingCame = sink ? sunk == 0 : received.isEmpty();
    if (!encoding.isEmpty() && encoding != "identity"
        && ((nothingCame
                && (error != QNetworkReply::NoError
                    || reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > 0))
            || received.startsWith("\x1f\x8b")))
        co_return TransferError { QNetworkReply::ProtocolFailure,
            QCoreApplication::translate("CloudAPI", "The Kavori service sent a reply that could not be decoded.") };
    HttpReply result;
    result.status = status.toInt();
    result.body = std::move(received);
    const QByteArray setCookie = reply->rawHeader("Set-Cookie");
    if (!setCookie.isEmpty())
        result.setCookies = setCookie.split('\n');
    result.etag = reply->rawHeader("ETag");
    co_return result;
}

QCoro::Task<> CloudAPI::waitForReply(QNetworkReply* reply)
{
    if (reply->isFinished())
        co_return;
    Wakeup done;
    QObject guard; // drops a queued wake-up if this frame goes first
    QObject::connect(
        reply, &QNetworkReply::finished, &guard, [&done] { done.fire(); }, Qt::QueuedConnection);
    m_replyWaits.push_back(ReplyWait { reply, &done });
    co_await done;
    std::erase_if(m_replyWaits, [&done](const ReplyWait& wait) { return wait.done == &done; });
}

qint64 CloudAPI::replyLimit(const Request& request) const
{
    const QUrl url = request.request.url();
    const QString path = url.path();
    const QUrlQuery query(url);
    // Pages of the notebook list are read entry by entry.
    if ((path == QLatin1String("/api/notes") && request.method == "GET" && !query.hasQueryItem(QStringLiteral("id"))))
        return m_maxNotebookReplyBytes;
    // The export is written to its file as it arrives.
    if (path == QLatin1String("/api/account/export"))
        return m_maxExportBytes;
    // One notebook: read, or the service's copy that comes back with a refused save.
    if (path == QLatin1String("/api/notes") || path == QLatin1String("/api/notes/shared")) {
        const bool oneNotebook = request.method == "PUT" || query.hasQueryItem(QStringLiteral("id"));
        return oneNotebook ? std::min(m_maxOneNotebookReplyBytes, m_maxNotebookReplyBytes) : m_maxReplyBytes;
    }
    return m_maxReplyBytes;
}

QCoro::Task<CloudResult<QJsonValue>> CloudAPI::json(
    QString path, QByteArray method, std::optional<QJsonObject> body, std::stop_token stop, ReplyShape shape)
{
    std::optional<CloudResult<QByteArray>> encoded;
    if (body)
        encoded = encodeBody(*body);
    const CloudResult<HttpReply> answer
        = co_await exchange(std::move(path), std::move(method), std::move(encoded), stop);
    if (!answer)
        co_return answer.error();
    co_return jsonResult(*answer, shape);
}

QCoro::Task<CloudResult<QJsonValue>> CloudAPI::jsonEncoded(
    QString path, QByteArray method, CloudResult<QByteArray> body, std::stop_token stop, ReplyShape shape)
{
    const CloudResult<HttpReply> answer = co_await exchange(std::move(path), std::move(method), std::move(body), stop);
    if (!answer)
        co_return answer.error();
    co_return jsonResult(*answer, shape);
}

CloudResult<QByteArray> CloudAPI::encodeBody(const QJsonObject& body)
{
    QByteArray bytes;
    json::Writer writer(bytes);
    writer.writeValue(QJsonValue(body));
    if (writer.failed())
        return EncodingError { writer.error() };
    return bytes;
}

QCoro::Task<CloudResult<CloudAPI::HttpReply>> CloudAPI::exchange(
    QString path, QByteArray method, std::optional<CloudResult<QByteArray>> body, std::stop_token stop)
{
    CloudResult<Request> built = authorizedRequest(path, method, "application/json");
    if (!built)
        co_return built.error();
    QByteArray payload;
    if (body) {
        if (!*body)
            co_return body->error();
        payload = std::move(**body);
        built->request.setRawHeader("Content-Type", "application/json");
    }
    const QUrl url = built->request.url();
    CloudResult<HttpReply> answer = co_await send(std::move(*built), payload, stop);
    if (!answer)
        co_return answer.error();
    if (CloudResult<void> absorbed = absorbCookies(*answer, url); !absorbed)
        co_return absorbed.error();
    co_return answer;
}

CloudResult<QJsonValue> CloudAPI::jsonResult(const HttpReply& received, ReplyShape shape)
{
    const HttpReply* answer = &received;
    const std::optional<QJsonValue> read = parseBody(answer->body);
    if (answer->status >= 200 && answer->status <= 299) {
        // Only these statuses say there is nothing to read; an empty 200 is a reply cut short.
        if (answer->body.isEmpty() && (answer->status == 204 || answer->status == 205))
            return QJsonValue(QJsonObject());
        // A reply that is not what the route promises (a proxy's page, a body cut short, a list
        // where an object belongs) is never read as the service agreeing.
        if (!read || (shape == ReplyShape::object && !read->isObject()))
            return undecodableReply(answer->status);
        return *read;
    }
    const QJsonValue parsed = read.value_or(QJsonValue(QJsonObject()));

    const QJsonObject object = parsed.toObject();
    CloudFailure failure;
    failure.status = answer->status;
    failure.message
        = reply::text(object, "error")
              .value_or(
                  reply::text(object, "message")
                      .value_or(QCoreApplication::translate("CloudAPI", "Something went wrong. Please try again.")));
    failure.code = reply::text(object, "code");
    failure.authenticatorRequired = failure.code == QStringLiteral("TOTP_REQUIRED");
    failure.linkSuggested = failure.code == QStringLiteral("LINK_SUGGESTED");
    failure.maskedEmail = reply::text(object, "maskedEmail");
    if (!object.isEmpty())
        failure.details = object;
    return failure;
}

QCoro::Task<CloudResult<QJsonObject>> CloudAPI::form(QString path, QMap<QString, QString> values, std::stop_token stop)
{
    CloudResult<Request> built = authorizedRequest(path, "POST", "application/json");
    if (!built)
        co_return built.error();
    built->request.setRawHeader("Content-Type", "application/x-www-form-urlencoded");
    const QUrl url = built->request.url();
    CloudResult<HttpReply> answer = co_await send(std::move(*built), encodeForm(values), stop);
    if (!answer)
        co_return answer.error();
    if (CloudResult<void> absorbed = absorbCookies(*answer, url); !absorbed)
        co_return absorbed.error();

    const std::optional<QJsonValue> read = parseBody(answer->body);
    const QJsonObject object = read.value_or(QJsonValue()).toObject();
    // Checked before the status: the service reports sign-in refusals through a callback address.
    if (const std::optional<QString> address = reply::text(object, "url")) {
        if (std::optional<CloudFailure> failure = callbackError(*address))
            co_return *failure;
    }
    // As in json(): a 2xx that is not the object the callbacks answer with is no sign of success.
    // A redirect is the reply itself, whatever its body.
    const bool emptyByStatus = answer->body.isEmpty() && (answer->status == 204 || answer->status == 205);
    if (answer->status >= 200 && answer->status <= 299 && !emptyByStatus && !(read && read->isObject()))
        co_return undecodableReply(answer->status);
    if (answer->status >= 200 && answer->status <= 399)
        co_return object;
    co_return CloudFailure { answer->status,
        reply::text(object, "error")
            .value_or(QCoreApplication::translate("CloudAPI", "Check your sign-in details and try again.")) };
}

QByteArray CloudAPI::encodeForm(const QMap<QString, QString>& values)
{
    QByteArray body;
    for (auto it = values.begin(); it != values.end(); ++it) {
        if (!body.isEmpty())
            body += '&';
        body += QUrl::toPercentEncoding(it.key()) + '=' + QUrl::toPercentEncoding(it.value());
    }
    return body;
}

std::optional<CloudFailure> CloudAPI::callbackError(const QString& address)
{
    const QUrl url(address);
    if (!url.isValid() || !url.hasQuery())
        return std::nullopt;
    QString value;
    bool found = false;
    for (const auto& [name, itemValue] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
        if (name == u"error") {
            value = itemValue;
            found = true;
            break;
        }
    }
    if (!found || value.isEmpty())
        return std::nullopt;
    value.replace(u'_', u' ');

    CloudFailure failure { 401, QCoreApplication::translate("CloudAPI", "Check your sign-in details and try again.") };
    if (value == u"2fa required") {
        failure.message = QCoreApplication::translate("CloudAPI", "Enter the code from your authenticator app.");
        failure.authenticatorRequired = true;
    } else if (value == u"Invalid 2FA code") {
        failure.message
            = QCoreApplication::translate("CloudAPI", "That authenticator code didn’t match. Try the current code.");
    } else if (value == u"Account not verified") {
        failure.message = QCoreApplication::translate("CloudAPI", "Verify your email before signing in.");
    } else if (value == u"rate limited") {
        failure.message
            = QCoreApplication::translate("CloudAPI", "Too many attempts. Please wait before trying again.");
    } else if (value == u"Invalid OTP" || value == u"Expired OTP") {
        failure.message
            = QCoreApplication::translate("CloudAPI", "That email code is invalid or expired. Request a new code.");
    }
    return failure;
}

std::optional<QString> CloudAPI::objectPath(const QString& prefix, const QString& id)
{
    if (!isObjectID(id))
        return std::nullopt;
    // Hexadecimal digits need no escaping; encoded all the same so the rule stays in one place.
    return prefix + u'/' + QString::fromLatin1(QUrl::toPercentEncoding(id));
}

// --- saved session -------------------------------------------------------------------------

CloudResult<void> CloudAPI::persist()
{
    // Only a sign-in is saved: what a signed-out client collects (the sign-in form's token) stays
    // in memory, so the keyring is not touched, nor asked to create itself, before the user signs
    // in. Signing in saves it all with the user.
    if (!m_saved.user)
        return {};
    QString error;
    const std::optional<QByteArray> bytes = json::encode(m_saved, &error);
    if (!bytes) {
        m_vaultFailure
            = VaultError { QCoreApplication::translate("CloudAPI", "The sign-in couldn’t be saved: %1").arg(error) };
        m_vaultFailureIsRead = false;
        return *m_vaultFailure;
    }
    // What is written now is newer than anything a read still under way, or read again, could
    // bring.
    m_vaultReadPending = false;
    m_vaultFailureIsRead = false;
    m_lastWriteRemoves = false;
    m_removalKeepsToken = false;
    CloudResult<void> written = m_vault->write(*bytes);
    if (!written)
        m_vaultFailure = written.error();
    return written;
}

CloudResult<void> CloudAPI::absorbCookies(const HttpReply& reply, const QUrl& url)
{
    if (!cookies::absorb(m_saved.cookies, reply.setCookies, url, now()))
        return {};
    return persist();
}

CloudResult<void> CloudAPI::remember(const CloudUser& user, const std::optional<QString>& deviceToken)
{
    const SavedSession before = m_saved;
    m_saved.user = user;
    if (deviceToken)
        m_saved.deviceToken = deviceToken;
    CloudResult<void> written = persist();
    if (!written)
        m_saved = before;
    return written;
}

CloudResult<void> CloudAPI::clear()
{
    m_vaultReadPending = false;
    // Only the device token outlives a sign-in, in the vault like the session it came with.
    SavedSession left;
    left.deviceToken = m_saved.deviceToken;
    const std::optional<QByteArray> kept = left.deviceToken ? json::encode(left) : std::nullopt;
    m_lastWriteRemoves = true;
    m_removalKeepsToken = kept.has_value();
    CloudResult<void> deleted = m_vault->write(kept);
    if (!deleted && kept) {
        // A full disk takes no new document yet lets the old one go: the session leaves all the
        // same, and the token with it rather than keeping the session behind.
        qWarning("The device token couldn't be kept: %s", qPrintable(errorDescription(deleted.error())));
        left.deviceToken.reset();
        m_removalKeepsToken = false;
        deleted = m_vault->write(std::nullopt);
    }
    if (!deleted)
        return deleted;
    m_saved = std::move(left);
    m_vaultFailure.reset();
    m_vaultFailureIsRead = false;
    return {};
}

} // namespace kavori
