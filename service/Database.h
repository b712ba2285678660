#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <functional>
#include <initializer_list>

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
    void close();
    QSqlDatabase& connection() { return m_db; }

    // Prepares, binds the values in order and runs one statement. False on failure, with the
    // driver's error logged; the query stays positioned before the first row.
    bool run(QSqlQuery& query, const QString& sql, std::initializer_list<QVariant> values = {});
    // Runs a statement for its first column of the first row; an invalid QVariant when there is none.
    QVariant scalar(const QString& sql, std::initializer_list<QVariant> values = {});

    // Runs work in one transaction on a connection of its own to the file at path, made and closed
    // on the calling thread: a write of tens of megabytes, off the serving thread. Committed when
    // work returns true, else rolled back; false then, or when the connection fails (logged).
    static bool transactOnOwnConnection(const QString& path, const std::function<bool(QSqlDatabase&)>& work);
    // Prepares, binds the values in order and runs one statement on the given connection, as run() does.
    static bool runOn(QSqlDatabase& db, QSqlQuery& query, const QString& sql, const QVariantList& values);

    bool begin() { return m_db.transaction(); }
    bool commit() { return m_db.commit(); }
    void rollback() { m_db.rollback(); }

private:
    bool migrate(QString* error);

    QString m_name;
    QSqlDatabase m_db;
};

} // namespace kavori::service
