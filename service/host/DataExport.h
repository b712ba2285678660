#pragma once

class QIODevice;
class QJsonArray;
class QJsonObject;
class QString;

// The account's data export: each area writes its part from its own tables, and the account
// routes put the parts together.
namespace kavori::service {

class Database;
class ServiceContext;

// Every task of the account.
QJsonArray taskListForExport(ServiceContext& ctx, const QString& userId); // TaskRoutes.cpp
// Every finished focus session of the account.
QJsonArray focusSessionListForExport(ServiceContext& ctx, const QString& userId); // FocusSessionRoutes.cpp
// Writes every notebook of the account, whole with its pages (those in the trash marked), as the
// items of a JSON array, one notebook at a time; false when reading or writing fails.
bool writeNotebooksForExport(Database& db, const QString& userId, QIODevice& out); // NotesRoutes.cpp
// The folder tree and each notebook's folder as the library register holds them.
QJsonObject libraryForExport(ServiceContext& ctx, const QString& userId); // NotesRoutes.cpp
// The account's habits and exams as the hub holds them.
QJsonObject hubForExport(ServiceContext& ctx, const QString& userId); // HubRoutes.cpp

} // namespace kavori::service
