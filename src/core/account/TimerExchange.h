#pragma once

#include "core/account/SessionLink.h"
#include "core/kit/CloudError.h"
#include "core/kit/Instant.h"
#include "core/workspace/RemoteTimer.h"

#include <QByteArray>
#include <QCoroTask>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

namespace kavori {

class CloudAPI;
class Clock;
class Workspace;

// Keeps the focus timer in step across the user's devices: pushes every local timer change,
// listens to the service's live event stream and applies changes made elsewhere, and pulls the
// state when the stream is down. Applied states never fire the workspace's timer callback, so
// nothing echoes back.
class TimerExchange final : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::seconds firstRetryDelay { 2 };
    static constexpr std::chrono::seconds longestRetryDelay { 30 };

    TimerExchange(CloudAPI& api, Workspace& workspace, Clock& clock, SessionLink link, QObject* parent = nullptr);
    ~TimerExchange() override;

    // The local timer changed: sends it as it is now. Until the account has taken it the change
    // stays owed: the next pass or the stream's return sends it again, and no older state from the
    // account replaces it.
    QCoro::Task<void> pushRuntime(std::stop_token stop = {});
    // Sends the local timer again when a change of it has not reached the account.
    QCoro::Task<void> sendUnsent(std::stop_token stop = {});
    // Reads the shared timer and applies it unless this device sent it; fails with the request's
    // failure (the sync pass ignores it).
    QCoro::Task<CloudResult<void>> pullRuntime(std::stop_token stop = {});
    // Reads the live event stream until stopped, reconnecting after 2 s, doubling up to 30 s after
    // each failed attempt; a stream that had connected waits 2 s again.
    QCoro::Task<void> runStream(std::stop_token stop);

    // True while a stream reply with a success status is being read.
    bool streamConnected() const { return m_streamConnected; }
    // Sign-out clears the flag itself (the stream task may still be winding down).
    void setStreamConnected(bool connected);

    // Applies a pulled or streamed state of another device when the account took it after the
    // state shown here; false when it was left aside. While a change made here is on its way or
    // owed, the newest such state waits: the service's answer tells which of the two came last.
    bool applyIfCurrent(const RemoteTimer& timer);
    // Drops what was learnt of the account just left (its stamps, a change owed to it, a state
    // waiting); a push still on its way drops its answer.
    void forget();
    // A change of this device's timer has not reached the account.
    bool localStateUnsent() const { return m_localUnsent; }
    // A push is on its way, or waits for the one before it.
    bool pushUnderWay() const { return m_pushing; }

    // One stream line → the timer it carries; none for anything but a "data:" line holding a JSON
    // object from another device.
    static std::optional<RemoteTimer> parseSSEDataLine(QByteArrayView line, const QString& deviceID, Instant now);

    // Splits a byte stream into lines ("\n", "\r\n" or "\r"); a partial line waits for the next
    // piece. Public for the tests of partial reads.
    class LineBuffer {
    public:
        // Appends the bytes and calls onLine for every line they complete, without its ending.
        void feed(QByteArrayView bytes, const std::function<void(QByteArrayView)>& onLine);
        // Lines longer than this are dropped whole: a stream line is one small JSON object.
        static constexpr qsizetype maxLine = 1024 * 1024;

    private:
        QByteArray m_pending;
        bool m_skipping = false; // inside an over-long line, dropping until its end
        bool m_afterCR = false; // the previous piece ended with "\r": a leading "\n" belongs to it
    };

Q_SIGNALS:
    void streamConnectedChanged(bool connected);

private:
    // Sends the local timer as it is now, one push at a time.
    QCoro::Task<void> sendLocalState(std::stop_token stop);
    // One push; only sendLocalState() calls it, so the reply answers the newest push.
    QCoro::Task<void> pushOnce(std::stop_token stop);
    // Applies a state from elsewhere as this device's current one.
    void adopt(const RemoteTimer& timer);
    // One connection: false when it never connected (status outside 2xx or no reply).
    QCoro::Task<bool> readStreamOnce(std::stop_token stop);
    // The service's clock against this device's, from a reply that carries "serverTimeMs".
    void learnServiceTime(const QJsonObject& reply);

    CloudAPI& m_api;
    Workspace& m_workspace;
    Clock& m_clock;
    SessionLink m_link;
    bool m_streamConnected = false;
    // When this device's timer last changed (a change here or an applied state), in ms since 1970
    // on the service's clock; a change sent late carries it.
    double m_localUpdatedAtMs = 0;
    // The service's stamp of the state shown here (this device's own, once answered, or an applied
    // one). The service stamps the states of an account in rising order, so a state stamped no
    // later is one the account has already left.
    double m_shownStampMs = 0;
    // The newest state of another device that arrived while a change made here was on its way or
    // owed.
    std::optional<RemoteTimer> m_waiting;
    // The service's clock minus this device's, in ms; 0 until a reply tells.
    double m_serviceOffsetMs = 0;
    bool m_localUnsent = false;
    // The last push did not reach the service: the next one goes late.
    bool m_lastPushFailed = false;
    bool m_pushing = false;
    // The state changed after the push under way took it.
    bool m_pushWanted = false;
    std::shared_ptr<void> m_alive = std::make_shared<int>(0);
};

} // namespace kavori
