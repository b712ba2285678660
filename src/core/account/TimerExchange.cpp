#include "TimerExchange.h"

#include "core/cloud/CloudAPI.h"
#include "core/cloud/TimerWire.h"
#include "core/kit/Async.h"
#include "core/kit/Clock.h"
#include "core/workspace/Workspace.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QScopeGuard>
#include <algorithm>
#include <cmath>

namespace kavori {

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

} // namespace

TimerExchange::TimerExchange(CloudAPI& api, Workspace& workspace, Clock& clock, SessionLink link, QObject* parent)
    : QObject(parent)
    , m_api(api)
    , m_workspace(workspace)
    , m_clock(clock)
    , m_link(std::move(link))
{
}

TimerExchange::~TimerExchange() = default;

void TimerExchange::setStreamConnected(bool connected)
{
    if (m_streamConnected == connected)
        return;
    m_streamConnected = connected;
    Q_EMIT streamConnectedChanged(connected);
}

void TimerExchange::forget()
{
    m_alive = std::make_shared<int>(0);
    m_pushing = false;
    m_pushWanted = false;
    m_localUnsent = false;
    m_lastPushFailed = false;
    m_waiting.reset();
    m_shownStampMs = 0;
    m_localUpdatedAtMs = 0;
    m_serviceOffsetMs = 0;
}

QCoro::Task<void> TimerExchange::pushRuntime(std::stop_token stop)
{
    if (!m_link.currentUser())
        co_return;
    // Stamped when it happens, on the service's clock: a change that goes out late (made offline)
    // keeps its own time, which the service weighs against the changes of the other devices.
    m_localUpdatedAtMs = std::max(m_localUpdatedAtMs, m_clock.now().unixMs() + m_serviceOffsetMs);
    m_localUnsent = true;
    co_await sendLocalState(stop);
}

QCoro::Task<void> TimerExchange::sendUnsent(std::stop_token stop)
{
    // A push under way carries it; one that fails leaves it owed.
    if (m_localUnsent && !m_pushing)
        co_await sendLocalState(stop);
}

QCoro::Task<void> TimerExchange::sendLocalState(std::stop_token stop)
{
    if (!m_link.currentUser())
        co_return;
    // The service keeps whichever state reaches it last, stamped on arrival: two pushes in flight
    // at once could arrive in the reverse order and leave a state the user already left. One push
    // at a time; a change made meanwhile goes out, as the state is then, once it is answered.
    m_pushWanted = true;
    if (m_pushing)
        co_return;
    m_pushing = true;
    std::weak_ptr<void> alive = m_alive;
    const auto done = qScopeGuard([this, alive] {
        if (alive.expired())
            return;
        m_pushing = false;
        // Stopped before the newest state went out.
        if (m_pushWanted)
            m_localUnsent = true;
    });
    while (m_pushWanted && !stop.stop_requested() && m_link.currentUser()) {
        m_pushWanted = false;
        co_await pushOnce(stop);
        if (alive.expired())
            co_return;
    }
}

QCoro::Task<void> TimerExchange::pushOnce(std::stop_token stop)
{
    const std::optional<FocusTask> task = m_workspace.activeTask();
    LocalTimerState state;
    state.running = m_workspace.running();
    state.midSession = m_workspace.midSession();
    state.isBreak = m_workspace.isBreak();
    state.durationSeconds = m_workspace.durationSeconds();
    state.remainingSeconds = m_workspace.remainingSeconds();
    state.focusMinutes = m_workspace.data().focusMinutes;
    state.breakMinutes = m_workspace.data().breakMinutes;
    state.taskID = task ? task->remoteID : std::nullopt;
    state.taskName = task ? task->title : QString();
    state.deviceID = m_workspace.data().deviceID;
    state.now = m_clock.now();
    state.origin = m_workspace.remoteOrigin();
    QJsonObject body = runtimeBody(state);
    // A change that did not go out when it was made carries its time: a service that keeps it lets
    // a later change of another device stand against it. One that goes out at once is stamped on
    // its arrival, as ever.
    if (m_lastPushFailed)
        body.insert(QStringLiteral("changedAtMs"), m_localUpdatedAtMs);
    std::weak_ptr<void> alive = m_alive;
    // A lost push is repaired by the next change, or by the next pass.
    const CloudResult<QJsonValue> sent = co_await m_api.json(QStringLiteral("/api/focus-runtime"), "PUT", body, stop);
    if (alive.expired())
        co_return;
    // Unanswered, it may or may not have been taken: it goes out again, late, and the service weighs
    // it against whatever reached it meanwhile.
    m_localUnsent = !sent;
    m_lastPushFailed = !sent;
    if (!sent || !sent->isObject())
        co_return;
    const QJsonObject answer = sent->toObject();
    learnServiceTime(answer);
    const std::optional<RemoteTimer> waiting = std::exchange(m_waiting, std::nullopt);
    const std::optional<double> stamped = changeTimeOf(answer);
    // The user has changed the timer again meanwhile: that change goes out next and is taken after
    // everything the service holds now.
    if (m_pushWanted) {
        if (stamped)
            m_localUpdatedAtMs = std::max(m_localUpdatedAtMs, *stamped);
        co_return;
    }
    if (std::optional<RemoteTimer> later = parseRemoteTimer(answer, state.deviceID, m_clock.now())) {
        // The service kept another device's change, made after this one: it stands here too.
        adopt(*later);
    } else if (stamped) {
        // The service's own stamp replaces the estimate.
        m_localUpdatedAtMs = *stamped;
        m_shownStampMs = *stamped;
    }
    // A state of another device that arrived meanwhile stands only if the service took it after
    // this one; this device never sends it on as its own.
    if (waiting && waiting->updatedAtMs > m_shownStampMs)
        adopt(*waiting);
}

void TimerExchange::learnServiceTime(const QJsonObject& reply)
{
    const QJsonValue serverMs = reply.value(QStringLiteral("serverTimeMs"));
    if (serverMs.isDouble() && std::isfinite(serverMs.toDouble()))
        m_serviceOffsetMs = serverMs.toDouble() - m_clock.now().unixMs();
}

bool TimerExchange::applyIfCurrent(const RemoteTimer& timer)
{
    // A state the account has already left (a late event, a pull answered before the newest
    // change) would stop or restart a round for nothing.
    if (timer.updatedAtMs <= m_shownStampMs)
        return false;
    // Until the service answers for the change made here, it is unknown which of the two it took
    // last.
    if (m_pushing || m_localUnsent) {
        if (!m_waiting || timer.updatedAtMs > m_waiting->updatedAtMs)
            m_waiting = timer;
        return false;
    }
    adopt(timer);
    return true;
}

void TimerExchange::adopt(const RemoteTimer& timer)
{
    m_localUpdatedAtMs = timer.updatedAtMs;
    m_shownStampMs = timer.updatedAtMs;
    m_localUnsent = false;
    m_waiting.reset();
    m_workspace.applyRemoteTimer(timer);
}

QCoro::Task<CloudResult<void>> TimerExchange::pullRuntime(std::stop_token stop)
{
    const SessionTicket ticket = SessionTicket::take(m_link, m_alive);
    CloudResult<QJsonValue> reply = co_await m_api.json(QStringLiteral("/api/focus-runtime"), "GET", {}, stop);
    if (!reply)
        co_return reply.error();
    if (!ticket.valid() || !reply->isObject())
        co_return {};
    learnServiceTime(reply->toObject());
    if (std::optional<RemoteTimer> timer
        = parseRemoteTimer(reply->toObject(), m_workspace.data().deviceID, m_clock.now()))
        applyIfCurrent(*timer);
    // A change made here that the account has not taken goes out; the answer settles it against
    // the state just read.
    co_await sendUnsent(stop);
    co_return {};
}

std::optional<RemoteTimer> TimerExchange::parseSSEDataLine(QByteArrayView line, const QString& deviceID, Instant now)
{
    if (!line.startsWith("data:"))
        return std::nullopt;
    QByteArrayView rest = line.sliced(5);
    while (!rest.isEmpty() && isSpace(rest.front()))
        rest = rest.sliced(1);
    while (!rest.isEmpty() && isSpace(rest.back()))
        rest.chop(1);
    if (rest.isEmpty())
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(rest.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return parseRemoteTimer(document.object(), deviceID, now);
}

void TimerExchange::LineBuffer::feed(QByteArrayView bytes, const std::function<void(QByteArrayView)>& onLine)
{
    if (bytes.isEmpty())
        return;
    qsizetype start = 0;
    if (m_afterCR && !bytes.isEmpty() && bytes.front() == '\n')
        start = 1;
    m_afterCR = false;
    for (qsizetype i = start; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != '\n' && c != '\r')
            continue;
        if (m_skipping) {
            m_skipping = false;
        } else if (m_pending.isEmpty()) {
            onLine(bytes.sliced(start, i - start));
        } else {
            m_pending.append(bytes.sliced(start, i - start));
            const QByteArray line = std::exchange(m_pending, {});
            onLine(line);
        }
        if (c == '\r') {
            if (i + 1 < bytes.size()) {
                if (bytes[i + 1] == '\n')
                    ++i;
            } else {
                m_afterCR = true;
            }
        }
        start = i + 1;
    }
    if (m_skipping || start >= bytes.size())
        return;
    if (m_pending.size() + (bytes.size() - start) > maxLine) {
        m_pending.clear();
        m_skipping = true;
        return;
    }
    m_pending.append(bytes.sliced(start));
}

QCoro::Task<bool> TimerExchange::readStreamOnce(std::stop_token stop)
{
    CloudResult<CloudAPI::Request> built
        = m_api.authorizedRequest(QStringLiteral("/api/focus-runtime/stream"), "GET", "text/event-stream");
    if (!built || stop.stop_requested())
        co_return false;
    // Keep-alive comments arrive well within this, so a silent connection is a dead one.
    built->request.setTransferTimeout(60000);
    // The manager owns its replies and may go first at shutdown: held weakly, deleted when done.
    const QPointer<QNetworkReply> reply = m_api.network()->get(built->request);
    QNetworkReply* r = reply.data();
    const auto release = qScopeGuard([reply] {
        if (reply)
            reply->deleteLater();
    });

    std::weak_ptr<void> alive = m_alive;
    bool connected = false;
    bool refused = false;
    LineBuffer lines;
    const auto checkStatus = [&] {
        if (connected || refused || alive.expired())
            return;
        const QVariant status = r->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (!status.isValid())
            return;
        if (status.toInt() >= 200 && status.toInt() <= 299) {
            connected = true;
            setStreamConnected(true);
        } else {
            refused = true;
            QMetaObject::invokeMethod(r, &QNetworkReply::abort, Qt::QueuedConnection);
        }
    };
    const auto readAvailable = [&] {
        checkStatus();
        if (!connected) {
            r->readAll();
            return;
        }
        lines.feed(r->readAll(), [&](QByteArrayView line) {
            if (stop.stop_requested() || alive.expired())
                return;
            const std::optional<RemoteTimer> timer = parseSSEDataLine(line, m_workspace.data().deviceID, m_clock.now());
            if (timer && applyIfCurrent(*timer))
                return;
            // The account is reachable (the state a stream opens with, once the connection is
            // back, or a change of another device) and a change made here has not reached it:
            // it goes out, and the answer settles it against the state just heard.
            if (m_localUnsent && !m_pushing && line.startsWith("data:"))
                TaskHandle::start([this, alive](std::stop_token s) -> QCoro::Task<> {
                    if (!alive.expired())
                        co_await sendUnsent(s);
                });
        });
    };
    const QMetaObject::Connection onHead = connect(r, &QNetworkReply::metaDataChanged, r, checkStatus);
    const QMetaObject::Connection onBytes = connect(r, &QNetworkReply::readyRead, r, readAvailable);
    {
        std::stop_callback abortOnStop(
            stop, [r] { QMetaObject::invokeMethod(r, &QNetworkReply::abort, Qt::QueuedConnection); });
        co_await m_api.waitForReply(r);
    }
    if (!reply || alive.expired())
        co_return connected;
    disconnect(onHead);
    disconnect(onBytes);
    if (!refused && !stop.stop_requested())
        readAvailable();
    co_return connected;
}

QCoro::Task<void> TimerExchange::runStream(std::stop_token stop)
{
    std::weak_ptr<void> alive = m_alive;
    std::chrono::seconds delay = firstRetryDelay;
    while (!stop.stop_requested() && !alive.expired()) {
        // Nothing is sent while nobody is signed in (signed out, sample preview): the task only waits.
        bool hadConnected = false;
        if (m_link.currentUser())
            hadConnected = co_await readStreamOnce(stop);
        if (alive.expired())
            co_return;
        if (hadConnected)
            delay = firstRetryDelay;
        setStreamConnected(false);
        Clock& clock = m_clock;
        co_await sleepFor(clock, delay, stop);
        delay = std::min(delay * 2, std::chrono::seconds(longestRetryDelay));
    }
}

} // namespace kavori
