#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

namespace kavori::service {

// Where each answer the HTTP server writes on a connection ends, read from the bytes it writes:
// after its head, the length it announces, or, with none (a live event stream), only when the
// connection closes. An answer whose first bytes have gone may still be far from done; the
// requests behind it wait until it is.
class AnswerFraming {
public:
    // The next request handed to the server: the answer to a HEAD request has no body.
    void expect(bool head) { m_heads.append(head); }
    // Takes the bytes the server wrote next.
    void take(QByteArrayView bytes);
    // Answers written whole so far.
    qint64 ended() const { return m_ended; }
    // An answer ran until the connection closes, or asked for it to close after: nothing more can
    // follow on this connection.
    bool last() const { return m_last; }

private:
    enum class State { Head, Body, UntilClose };

    void endOfHead();
    void endAnswer();

    State m_state = State::Head;
    QByteArray m_head;
    qint64 m_remaining = 0;
    qint64 m_ended = 0;
    bool m_last = false;
    QList<bool> m_heads; // of the requests whose answers have not begun
};

} // namespace kavori::service
