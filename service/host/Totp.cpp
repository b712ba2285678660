/*
 * Computes and checks six-digit codes that change with time. The base32 secret is decoded to key
 * bytes, the Unix time divided by 30 gives a step, and codeForStep turns key and step into the
 * digits. One step is computed to show a code and three to check one; verify is matchingStep
 * without the step number. Nothing is kept between calls.
 */
#include "Totp.h"

#include "core/kit/Digits.h"
#include "service/http/Http.h"

#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <cstring>
#include <optional>

namespace kavori::service::totp {

namespace {

constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";

// Gathers five bits a character and emits a byte whenever eight are ready. "MZXQ" gives 12, 25, 23
// and 16, which make the bytes 0x66 and 0x6f; the four bits left over are dropped. Lower case is
// accepted, and padding, spaces and hyphens are skipped.
std::optional<QByteArray> base32Decode(const QString& text)
{
    QByteArray out;
    quint32 buffer = 0;
    int bits = 0;
    for (const QChar c : text) {
        if (c == QLatin1Char('=') || c == QLatin1Char(' ') || c == QLatin1Char('-'))
            continue;
        const char upper = char(c.toUpper().unicode() < 128 ? c.toUpper().unicode() : 0);
        // A zero must not reach strchr, which would find the alphabet's terminator and return it
        // as a 33rd letter.
        const char* at = upper ? std::strchr(alphabet, upper) : nullptr;
        if (!at)
            return std::nullopt;
        buffer = (buffer << 5) | quint32(at - alphabet);
        bits += 5;
        if (bits >= 8) {
            bits -= 8;
            out.append(char((buffer >> bits) & 0xff));
        }
    }
    if (out.isEmpty())
        return std::nullopt;
    return out;
}

QString codeForStep(const QByteArray& key, quint64 step)
{
    QByteArray counter(8, '\0');
    for (int i = 7; i >= 0; --i, step >>= 8)
        counter[i] = char(step & 0xff);
    const QByteArray mac = QMessageAuthenticationCode::hash(counter, key, QCryptographicHash::Sha1);
    // The offset is 0 to 15 and a SHA-1 result has 20 bytes, so the four bytes read stay inside
    // it.
    const int offset = mac[mac.size() - 1] & 0x0f;
    const quint32 value = (quint32(quint8(mac[offset]) & 0x7f) << 24) | (quint32(quint8(mac[offset + 1])) << 16)
        | (quint32(quint8(mac[offset + 2])) << 8) | quint32(quint8(mac[offset + 3]));
    // Leading zeros are kept: 1234005678 leaves 5678 and is written "005678".
    return QStringLiteral("%1").arg(value % 1000000, 6, 10, QLatin1Char('0'));
}

} // namespace

QString code(const QString& base32Secret, qint64 unixSeconds)
{
    const auto key = base32Decode(base32Secret);
    if (!key || unixSeconds < 0)
        return {};
    return codeForStep(*key, quint64(unixSeconds) / 30);
}

bool verify(const QString& base32Secret, const QString& code, qint64 unixSeconds)
{
    return matchingStep(base32Secret, code, unixSeconds).has_value();
}

std::optional<qint64> matchingStep(const QString& base32Secret, const QString& code, qint64 unixSeconds)
{
    const auto key = base32Decode(base32Secret);
    // Digits of any script count as the ASCII digits they stand for.
    const QString given = text::asciiDigits(code.trimmed().remove(QLatin1Char(' ')));
    // Below 30 seconds the step is 0, and the unsigned step - 1 would wrap round.
    if (!key || given.size() != 6 || unixSeconds < 30)
        return std::nullopt;
    const quint64 step = quint64(unixSeconds) / 30;
    std::optional<qint64> match;
    // At 95 seconds the step is 3, so 2, 3 and 4 are tried. The loop does not stop at a match; if
    // two steps share a code, the later one is returned.
    for (quint64 s = step - 1; s <= step + 1; ++s) {
        if (http::sameSecret(codeForStep(*key, s).toLatin1(), given.toLatin1()))
            match = qint64(s);
    }
    return match;
}

QString newSecret()
{
    QString out;
    for (int i = 0; i < 32; ++i)
        out += QLatin1Char(alphabet[QRandomGenerator::system()->bounded(32)]);
    return out;
}

} // namespace kavori::service::totp
