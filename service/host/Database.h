#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <memory>

namespace kavori::service {

// The service's SQLite file through QtSql: one named connection per service instance, the schema
// made on open, every write committed before its reply goes out.
class Database {
public:
    Database() = default;
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    bool open(const QString& path, QString* error);
    // Opens another connection to a database the service has opened, on the calling thread: for
    // work off the serving thread. Nothing is made or migrated.
    bool openExisting(const QString& path, QString* error);
    void close();
    QSqlDatabase& connection() { return m_db; }

    // Prepares, binds the values in order and runs one statement. False on failure, with the
    // driver's error logged; the query stays positioned before the first row.
    bool run(QSqlQuery& query, const QString& sql, std::initializer_list<QVariant> values = {});
    // Runs a statement for its first column of the first row; an invalid QVariant when there is none.
    QVariant scalar(const QString& sql, std::initializer_list<QVariant> values = {});

    // A statement run by KeptQuery: prepared once and kept, instead of parsed again each time.
    class KeptQuery {
    public:
        explicit KeptQuery(QSqlQuery* query = nullptr)
            : m_query(query)
        {
        }
        // Done with: a read holds no read transaction open while the statement waits for reuse.
        ~KeptQuery()
        {
            if (m_query)
                m_query->finish();
        }
        KeptQuery(const KeptQuery&) = delete;
        KeptQuery& operator=(const KeptQuery&) = delete;
        explicit operator bool() const { return m_query; }
        QSqlQuery& operator*() const { return *m_query; }
        QSqlQuery* operator->() const { return m_query; }

    private:
        QSqlQuery* m_query;
    };
    // run() for the few statements every request runs (the caller's session, a task, the task
    // list's version): the statement is prepared the first time and kept. Empty on failure. One
    // KeptQuery of a given statement at a time: running it again starts it afresh.
    KeptQuery runKept(const QString& sql, std::initializer_list<QVariant> values = {});

    // Runs work in one transaction on a connection of its own to the file at path, made and closed
    // on the calling thread: a write of tens of megabytes, off the serving thread. Committed when
    // work returns true, else rolled back; false then, or when the connection fails (logged).
    static bool transactOnOwnConnection(const QString& path, const std::function<bool(QSqlDatabase&)>& work);
    // Prepares, binds the values in order and runs one statement on the given connection, as run() does.
    static bool runOn(QSqlDatabase& db, QSqlQuery& query, const QString& sql, const QVariantList& values);

    bool begin() { return m_db.transaction(); }
    // A transaction that holds the write lock from its start: what it reads before writing cannot
    // be changed by another connection in between, and its statements share one lock instead of
    // taking the file's locks once each.
    bool beginWrite();
    bool commit() { return m_db.commit(); }
    void rollback() { m_db.rollback(); }

private:
    bool connectTo(const QString& path, QString* error);
    bool migrate(QString* error);

    QString m_name;
    QSqlDatabase m_db;
    QHash<QString, std::shared_ptr<QSqlQuery>> m_kept;
};

} // namespace kavori::service
