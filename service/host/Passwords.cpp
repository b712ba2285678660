/*
 * Turns a password into a text that carries its own iteration count and salt, and checks a
 * password against such a text. Both directions go through deriveKey: hash draws a new salt and
 * encodes count, salt and key, while verify reads them back and derives again with those values.
 * An empty key means the derivation failed, which gives an empty text from hash and false from
 * verify.
 */
#include "Passwords.h"

#include "service/http/Http.h"

#include <QRandomGenerator>
#include <QStringList>
#include <openssl/evp.h>

namespace kavori::service::passwords {

namespace {
constexpr int defaultIterations = 210000;
constexpr int keyBytes = 32;
constexpr int saltBytes = 16;

// OpenSSL's PBKDF2 gives the same bytes as any other and takes about a fifth of the time of Qt's
// (80 against 380 ms for the default count here): a sign-in costs the service that much less.
QByteArray deriveKey(const QByteArray& password, const QByteArray& salt, int iterations, int length)
{
    QByteArray key(length, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()),
            reinterpret_cast<const unsigned char*>(salt.constData()), int(salt.size()), iterations, EVP_sha256(),
            length, reinterpret_cast<unsigned char*>(key.data()))
        != 1)
        return {};
    return key;
}
} // namespace

QString hash(const QString& password, int iterations)
{
    if (iterations <= 0)
        iterations = defaultIterations;
    QByteArray salt(saltBytes, Qt::Uninitialized);
    for (char& c : salt)
        c = char(QRandomGenerator::system()->bounded(256));
    const QByteArray key = deriveKey(password.toUtf8(), salt, iterations, keyBytes);
    if (key.isEmpty())
        return {};
    return QStringLiteral("pbkdf2-sha256$%1$%2$%3")
        .arg(iterations)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(key.toBase64()));
}

bool verify(const QString& stored, const QString& password)
{
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts[0] != QLatin1String("pbkdf2-sha256"))
        return false;
    bool ok = false;
    const int iterations = parts[1].toInt(&ok);
    // The count sets how long the derivation runs, so a stored text cannot ask for more than ten
    // million rounds.
    if (!ok || iterations < 1 || iterations > 10'000'000)
        return false;
    // fromBase64 skips characters outside its alphabet by default, so a damaged part shows up only
    // as an empty or different value.
    const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
    const QByteArray expected = QByteArray::fromBase64(parts[3].toLatin1());
    if (salt.isEmpty() || expected.isEmpty() || expected.size() > 1024)
        return false;
    // Derived to the stored key's own length, so a text whose key is not keyBytes long can still
    // match.
    const QByteArray key = deriveKey(password.toUtf8(), salt, iterations, int(expected.size()));
    return !key.isEmpty() && http::sameSecret(key, expected);
}

} // namespace kavori::service::passwords
