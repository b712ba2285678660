/*
 * Makes, stores and redeems an account's backup codes in a table of its own, which ensureTable
 * must have created first. Issuing and redeeming both pass a code through normalized and then
 * codeDigest, so changing what either returns makes codes already stored unmatchable. A row stands
 * for one unused code, and redeeming deletes it.
 */
#include "BackupCodes.h"

#include "Database.h"
#include "core/kit/Digits.h"
#include "service/http/Http.h"

#include <QRandomGenerator>
#include <QSqlQuery>

namespace kavori::service::backupcodes {

namespace {

constexpr int codeCount = 10;
// No 0/O or 1/I/L, so a code read off paper is typed right.
constexpr char alphabet[] = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";

QString normalized(const QString& code)
{
    QString out;
    for (const QChar c : text::asciiDigits(code)) {
        if (c.isSpace() || c == QLatin1Char('-'))
            continue;
        out.append(c.toUpper());
    }
    return out;
}

// Hashing the user id along with the code gives equal codes of two accounts different digests.
QString codeDigest(const QString& userId, const QString& normalizedCode)
{
    return http::digest((userId + QLatin1Char(':') + normalizedCode).toUtf8());
}

QString newCode()
{
    QString code;
    QRandomGenerator* random = QRandomGenerator::system();
    for (int i = 0; i < 10; ++i) {
        if (i == 5)
            code.append(QLatin1Char('-'));
        // sizeof counts the terminating zero, so 32 - 1 = 31 symbols, picked by index 0 to 30.
        code.append(QLatin1Char(alphabet[random->bounded(int(sizeof(alphabet) - 1))]));
    }
    return code;
}

} // namespace

bool ensureTable(Database& db)
{
    QSqlQuery q;
    return db.run(q,
        QStringLiteral("CREATE TABLE IF NOT EXISTS totp_backup_codes (user_id TEXT NOT NULL REFERENCES users(id) ON "
                       "DELETE CASCADE, code_hash TEXT NOT NULL, PRIMARY KEY (user_id, code_hash))"));
}

QStringList issue(Database& db, const QString& userId)
{
    if (!db.begin())
        return {};
    QSqlQuery q;
    bool ok = db.run(q, QStringLiteral("DELETE FROM totp_backup_codes WHERE user_id = ?"), { userId });
    QStringList codes;
    while (ok && codes.size() < codeCount) {
        const QString code = newCode();
        // A repeated code would break the table's primary key and fail the whole batch.
        if (codes.contains(code))
            continue;
        ok = db.run(q, QStringLiteral("INSERT INTO totp_backup_codes (user_id, code_hash) VALUES (?, ?)"),
            { userId, codeDigest(userId, normalized(code)) });
        codes.append(code);
    }
    // Rolling back also undoes the delete above, so the earlier codes keep working.
    if (!ok || !db.commit()) {
        db.rollback();
        return {};
    }
    return codes;
}

bool consume(Database& db, const QString& userId, const QString& code)
{
    const QString n = normalized(code);
    if (n.size() != 10)
        return false;
    // One delete both checks and uses up the code, so a second try with it finds no row.
    QSqlQuery q;
    return db.run(q, QStringLiteral("DELETE FROM totp_backup_codes WHERE user_id = ? AND code_hash = ?"),
               { userId, codeDigest(userId, n) })
        && q.numRowsAffected() == 1;
}

void removeAll(Database& db, const QString& userId)
{
    QSqlQuery q;
    db.run(q, QStringLiteral("DELETE FROM totp_backup_codes WHERE user_id = ?"), { userId });
}

int remaining(Database& db, const QString& userId)
{
    // A failed query also reads as 0, since scalar then returns an empty QVariant.
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM totp_backup_codes WHERE user_id = ?"), { userId }).toInt();
}

} // namespace kavori::service::backupcodes
