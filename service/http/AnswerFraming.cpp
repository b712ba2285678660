#include "AnswerFraming.h"

#include <algorithm>
#include <utility>

namespace kavori::service {

namespace {

// The longest head an answer of the service has: a few fields and cookies.
constexpr qsizetype longestHead = 64 * 1024;

} // namespace

void AnswerFraming::take(QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        switch (m_state) {
        case State::UntilClose:
            return;
        case State::Body: {
            const qint64 n = std::min<qint64>(m_remaining, bytes.size());
            m_remaining -= n;
            bytes = bytes.sliced(n);
            if (m_remaining == 0)
                endAnswer();
            break;
        }
        case State::Head: {
            const qsizetype before = m_head.size();
            const qsizetype searchFrom = std::max<qsizetype>(before - 3, 0);
            // No more than a head can hold: a body written with its head is not copied.
            m_head.append(bytes.first(std::min<qsizetype>(bytes.size(), longestHead + 4 - before)));
            const qsizetype end = m_head.indexOf("\r\n\r\n", searchFrom);
            if (end < 0) {
                // No head of ours runs this long: what follows cannot be framed, so nothing may.
                if (m_head.size() > longestHead) {
                    m_head.clear();
                    m_state = State::UntilClose;
                    m_last = true;
                }
                return;
            }
            bytes = bytes.sliced(end + 4 - before);
            m_head.truncate(end + 2);
            endOfHead();
            break;
        }
        }
    }
}

void AnswerFraming::endOfHead()
{
    const QByteArray head = std::exchange(m_head, {});
    const QList<QByteArray> lines = head.split('\n');
    const QByteArray statusLine = lines.front().trimmed();
    const int status = statusLine.size() >= 12 ? statusLine.mid(9, 3).toInt() : 0;
    if (status >= 100 && status < 200)
        return; // an interim answer: the final one follows
    bool lengthKnown = false;
    qint64 length = 0;
    bool chunked = false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = line.first(colon).trimmed().toLower();
        const QByteArray value = line.sliced(colon + 1).trimmed().toLower();
        if (name == "content-length")
            length = value.toLongLong(&lengthKnown);
        else if (name == "transfer-encoding")
            chunked = true;
        else if (name == "connection" && value.split(',').contains("close"))
            m_last = true;
    }
    const bool toHead = !m_heads.isEmpty() && m_heads.takeFirst();
    if (toHead || status == 204 || status == 304) {
        endAnswer();
        return;
    }
    // Without a length the body runs until the connection closes; the service writes no chunks,
    // and one it did would be read the same way.
    if (!lengthKnown || chunked || length < 0) {
        m_state = State::UntilClose;
        m_last = true;
        return;
    }
    m_remaining = length;
    m_state = State::Body;
    if (m_remaining == 0)
        endAnswer();
}

void AnswerFraming::endAnswer()
{
    ++m_ended;
    m_state = m_last ? State::UntilClose : State::Head;
}

} // namespace kavori::service
