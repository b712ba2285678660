/*
 * Turns a password into one text holding the scheme, iteration count, salt and PBKDF2 key, and
 * checks a password against such a text. Checking takes its settings from the text itself, so a
 * new default leaves stored hashes usable.
 */
#include "Passwords.h"

#include "Http.h"

#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

namespace kavori::service::passwords {

namespace {
constexpr int defaultIterations = 210000;
constexpr int keyBytes = 32;
constexpr int saltBytes = 16;
} // namespace

QString hash(const QString& password, int iterations)
{
    if (iterations <= 0)
        iterations = defaultIterations;
    QByteArray salt(saltBytes, Qt::Uninitialized);
    // A fresh random salt each time gives the same password a different text.
    for (char& c : salt)
        c = char(QRandomGenerator::system()->bounded(256));
    const QByteArray key
        = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, iterations, keyBytes);
    return QStringLiteral("pbkdf2-sha256$%1$%2$%3")
        .arg(iterations)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(key.toBase64()));
}

bool verify(const QString& stored, const QString& password)
{
    // Base64 has no "$", so a well-formed text splits into exactly four parts.
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts[0] != QLatin1String("pbkdf2-sha256"))
        return false;
    bool ok = false;
    const int iterations = parts[1].toInt(&ok);
    // The upper bound limits how long one check can run.
    if (!ok || iterations < 1 || iterations > 10'000'000)
        return false;
    const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
    const QByteArray expected = QByteArray::fromBase64(parts[3].toLatin1());
    if (salt.isEmpty() || expected.isEmpty())
        return false;
    // Derives as many bytes as were stored, so the key length may change too.
    const QByteArray key = QPasswordDigestor::deriveKeyPbkdf2(
        QCryptographicHash::Sha256, password.toUtf8(), salt, iterations, quint64(expected.size()));
    return http::sameSecret(key, expected);
}

} // namespace kavori::service::passwords
