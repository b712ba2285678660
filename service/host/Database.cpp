#include "Database.h"

#include <QAtomicInteger>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSqlError>
#include <span>

namespace kavori::service {

Q_LOGGING_CATEGORY(lcDatabase, "kavori.service.db")

namespace {

// Version 1 of the schema. Instants that are compared are whole milliseconds since 1970; the texts
// that travel (revisions, dates) are kept exactly as sent.
const char* const schema[] = {
    "CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY, value TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS users ("
    " id TEXT PRIMARY KEY, email TEXT NOT NULL UNIQUE, name TEXT, image TEXT, country TEXT,"
    " password_hash TEXT, verified INTEGER NOT NULL DEFAULT 0, is_admin INTEGER NOT NULL DEFAULT 0,"
    " totp_secret TEXT, totp_last_step INTEGER NOT NULL DEFAULT 0, discord_id TEXT UNIQUE, tier INTEGER NOT NULL "
    "DEFAULT 0, tier_expires_at TEXT,"
    " task_version INTEGER NOT NULL DEFAULT 0, created_at TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS sessions ("
    " id TEXT PRIMARY KEY, token_hash TEXT NOT NULL UNIQUE,"
    " user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,"
    " label TEXT, app_version TEXT, time_zone TEXT, user_agent TEXT,"
    " created_at TEXT NOT NULL, last_seen_at TEXT NOT NULL, last_seen_ms INTEGER NOT NULL, expires_ms INTEGER NOT "
    "NULL)",
    "CREATE TABLE IF NOT EXISTS email_codes ("
    " email TEXT PRIMARY KEY, code_hash TEXT NOT NULL, expires_ms INTEGER NOT NULL,"
    " attempts INTEGER NOT NULL DEFAULT 0, sent_ms INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS email_code_failures (email TEXT NOT NULL, failed_ms INTEGER NOT NULL)",
    "CREATE INDEX IF NOT EXISTS email_code_failures_by_email ON email_code_failures(email, failed_ms)",
    // Wrong authenticator codes and passwords given for an account, from sign-in or a signed-in setting.
    "CREATE TABLE IF NOT EXISTS proof_failures (user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,"
    " failed_ms INTEGER NOT NULL)",
    "CREATE INDEX IF NOT EXISTS proof_failures_by_user ON proof_failures(user_id, failed_ms)",
    // When a session last proved its account afresh (password, e-mailed or authenticator code).
    "CREATE TABLE IF NOT EXISTS session_proofs (session_id TEXT PRIMARY KEY REFERENCES sessions(id) ON DELETE "
    "CASCADE, proved_ms INTEGER NOT NULL)",
    // Devices that signed in to an account, by the nonce of the token each was given, with the session
    // it last signed in with and when: a token ends with that session's removal, with "sign out
    // everywhere", and with age.
    "CREATE TABLE IF NOT EXISTS sign_in_devices (nonce TEXT PRIMARY KEY,"
    " user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE, session_id TEXT, signed_in_ms INTEGER NOT NULL)",
    "CREATE INDEX IF NOT EXISTS sign_in_devices_by_user ON sign_in_devices(user_id, signed_in_ms)",
    "CREATE TABLE IF NOT EXISTS discord_attempts ("
    " id TEXT PRIMARY KEY, challenge TEXT NOT NULL, completion_hash TEXT, discord_id TEXT, discord_name TEXT,"
    " discord_email TEXT, expires_ms INTEGER NOT NULL, failures INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS notifications ("
    " id TEXT PRIMARY KEY, user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,"
    " title TEXT NOT NULL, body TEXT NOT NULL, created_at TEXT NOT NULL, read_at TEXT)",
    "CREATE TABLE IF NOT EXISTS tasks ("
    " seq INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT NOT NULL UNIQUE,"
    " user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE, client_id TEXT, doc TEXT NOT NULL,"
    " created_at TEXT NOT NULL, updated_at TEXT NOT NULL, updated_ms INTEGER NOT NULL, deleted INTEGER NOT NULL "
    "DEFAULT 0)",
    "CREATE UNIQUE INDEX IF NOT EXISTS tasks_by_client ON tasks(user_id, client_id) WHERE client_id IS NOT NULL",
    "CREATE INDEX IF NOT EXISTS tasks_by_user ON tasks(user_id, deleted, seq)",
    "CREATE TABLE IF NOT EXISTS focus_sessions ("
    " seq INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT NOT NULL UNIQUE,"
    " user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE, client_id TEXT,"
    " started_at TEXT NOT NULL, ended_at TEXT NOT NULL, ended_ms INTEGER NOT NULL, duration_minutes INTEGER NOT NULL,"
    " note TEXT, task_id TEXT, abandoned INTEGER NOT NULL DEFAULT 0, created_at TEXT NOT NULL, updated_at TEXT NOT "
    "NULL)",
    "CREATE UNIQUE INDEX IF NOT EXISTS focus_sessions_by_client ON focus_sessions(user_id, client_id) WHERE client_id "
    "IS NOT NULL",
    "CREATE INDEX IF NOT EXISTS focus_sessions_by_user ON focus_sessions(user_id, ended_ms)",
    "CREATE TABLE IF NOT EXISTS streak_freezes (user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,"
    " day TEXT NOT NULL, used_ms INTEGER NOT NULL, PRIMARY KEY (user_id, day))",
    "INSERT OR IGNORE INTO meta (key, value) VALUES ('schema', '1')",
};

const char* const connectionPragmas[]
    = { "PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", "PRAGMA foreign_keys=ON", "PRAGMA busy_timeout=5000" };

// Runs the statements in turn; false at the first that fails, with `failure` (its %1 the
// database's reason) in error.
bool runEach(QSqlQuery& q, std::span<const char* const> statements, const QString& failure, QString* error)
{
    for (const char* statement : statements) {
        if (!q.exec(QString::fromLatin1(statement))) {
            if (error)
                *error = failure.arg(q.lastError().text());
            return false;
        }
    }
    return true;
}

// Prepares, binds the values in order and runs one statement; false, with the reason logged,
// when either step fails.
bool prepareAndRun(QSqlDatabase& db, QSqlQuery& query, const QString& sql, std::span<const QVariant> values)
{
    query = QSqlQuery(db);
    if (!query.prepare(sql)) {
        qCWarning(lcDatabase) << "prepare failed:" << query.lastError().text();
        return false;
    }
    for (const QVariant& v : values)
        query.addBindValue(v);
    if (!query.exec()) {
        qCWarning(lcDatabase) << "statement failed:" << query.lastError().text();
        return false;
    }
    return true;
}

} // namespace

Database::~Database()
{
    close();
}

bool Database::open(const QString& path, QString* error)
{
    static QAtomicInteger<int> counter;
    m_name = QStringLiteral("kavori-service-%1").arg(counter.fetchAndAddRelaxed(1));
    // The file holds authenticator secrets: created owner-only before SQLite opens it, so no
    // byte of it is ever readable by others; SQLite gives its journal files the same mode.
    if (!path.startsWith(QLatin1Char(':')) && !QFileInfo::exists(path)) {
        QFile create(path);
        if (!create.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner)) {
            if (error)
                *error = QStringLiteral("Couldn’t create the database %1: %2").arg(path, create.errorString());
            return false;
        }
    }
    if (!connectTo(path, error))
        return false;
    // A database made by an older version may still be readable by others: narrowed here.
    for (const char* suffix : { "", "-wal", "-shm" }) {
        if (QFile::exists(path + QLatin1String(suffix)))
            QFile::setPermissions(path + QLatin1String(suffix), QFile::ReadOwner | QFile::WriteOwner);
    }
    return migrate(error);
}

bool Database::openExisting(const QString& path, QString* error)
{
    static QAtomicInteger<int> counter;
    m_name = QStringLiteral("kavori-service-reader-%1").arg(counter.fetchAndAddRelaxed(1));
    return connectTo(path, error);
}

bool Database::connectTo(const QString& path, QString* error)
{
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    m_db.setDatabaseName(path);
    if (!m_db.open()) {
        if (error)
            *error = QStringLiteral("Couldn’t open the database %1: %2").arg(path, m_db.lastError().text());
        return false;
    }
    // WAL with normal sync: a reply goes out once its write is committed to the log, which a
    // crash of the service cannot undo; the log reaches the disk at each checkpoint instead of at
    // every write, so a burst of writes does not wait for the disk once per request. Only a power
    // cut can take back the last writes, never leave the file damaged.
    QSqlQuery q(m_db);
    return runEach(q, connectionPragmas, QStringLiteral("Couldn’t set up the database: %1"), error);
}

void Database::close()
{
    if (m_name.isEmpty())
        return;
    m_kept.clear();
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
    m_name.clear();
}

bool Database::migrate(QString* error)
{
    if (!m_db.transaction()) {
        if (error)
            *error = m_db.lastError().text();
        return false;
    }
    QSqlQuery q(m_db);
    if (!runEach(q, schema, QStringLiteral("Couldn’t prepare the database: %1"), error)) {
        m_db.rollback();
        return false;
    }
    // Columns added after tables were first made: a database from an earlier version gains them.
    struct AddedColumn {
        const char* table;
        const char* column;
        const char* type;
    };
    static constexpr AddedColumn added[] = {
        // The title and subject of a round's task, so every device files the round as the one that made it.
        { "focus_sessions", "task_title", "TEXT" },
        { "focus_sessions", "subject", "TEXT" },
        // The session a wrong code or password came from; none for a sign-in.
        { "proof_failures", "session_id", "TEXT" },
        // Who gave a wrong e-mailed code, and whether a stranger to the account; and how often the
        // code that is out has been mailed.
        { "email_code_failures", "guesser", "TEXT" },
        { "email_code_failures", "stranger", "INTEGER NOT NULL DEFAULT 1" },
        { "email_codes", "mails", "INTEGER NOT NULL DEFAULT 1" },
    };
    for (const AddedColumn& c : added) {
        QSet<QString> columns;
        if (q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(QLatin1String(c.table)))) {
            while (q.next())
                columns.insert(q.value(1).toString());
        }
        if (columns.contains(QLatin1String(c.column)))
            continue;
        if (!q.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                        .arg(QLatin1String(c.table), QLatin1String(c.column), QLatin1String(c.type)))) {
            if (error)
                *error = QStringLiteral("Couldn’t prepare the database: %1").arg(q.lastError().text());
            m_db.rollback();
            return false;
        }
    }
    return m_db.commit();
}

bool Database::run(QSqlQuery& query, const QString& sql, std::initializer_list<QVariant> values)
{
    return prepareAndRun(m_db, query, sql, { values.begin(), values.size() });
}

bool Database::transactOnOwnConnection(const QString& path, const std::function<bool(QSqlDatabase&)>& work)
{
    static QAtomicInteger<int> counter;
    const QString name = QStringLiteral("kavori-service-own-%1").arg(counter.fetchAndAddRelaxed(1));
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            ok = true;
            for (const char* pragma : connectionPragmas)
                ok = ok && q.exec(QString::fromLatin1(pragma));
            ok = ok && db.transaction();
            if (!ok)
                qCWarning(lcDatabase) << "set-up failed:" << q.lastError().text() << db.lastError().text();
            if (ok) {
                ok = work(db) && db.commit();
                if (!ok)
                    db.rollback();
            }
        } else {
            qCWarning(lcDatabase) << "open failed:" << db.lastError().text();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

bool Database::runOn(QSqlDatabase& db, QSqlQuery& query, const QString& sql, const QVariantList& values)
{
    return prepareAndRun(db, query, sql, { values.constData(), size_t(values.size()) });
}

Database::KeptQuery Database::runKept(const QString& sql, std::initializer_list<QVariant> values)
{
    std::shared_ptr<QSqlQuery>& kept = m_kept[sql];
    if (!kept) {
        auto query = std::make_shared<QSqlQuery>(m_db);
        if (!query->prepare(sql)) {
            qCWarning(lcDatabase) << "prepare failed:" << query->lastError().text();
            m_kept.remove(sql);
            return KeptQuery();
        }
        kept = std::move(query);
    }
    QSqlQuery& query = *kept;
    query.finish();
    int at = 0;
    for (const QVariant& v : values)
        query.bindValue(at++, v);
    if (!query.exec()) {
        qCWarning(lcDatabase) << "statement failed:" << query.lastError().text();
        query.finish();
        return KeptQuery();
    }
    return KeptQuery(&query);
}

bool Database::beginWrite()
{
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        qCWarning(lcDatabase) << "begin failed:" << q.lastError().text();
        return false;
    }
    return true;
}

QVariant Database::scalar(const QString& sql, std::initializer_list<QVariant> values)
{
    QSqlQuery q;
    if (!run(q, sql, values) || !q.next())
        return {};
    return q.value(0);
}

} // namespace kavori::service
