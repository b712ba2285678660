#pragma once

#include <QString>
#include <QStringList>

namespace kavori::service {

class Database;

// One-time recovery codes of two-step sign-in. Only salted SHA-256 digests are stored; the
// codes themselves exist once, in the reply that issues them.
namespace backupcodes {

bool ensureTable(Database& db);
// Replaces the account's codes with ten new ones and returns them; empty when they cannot be stored.
QStringList issue(Database& db, const QString& userId);
// Uses up a code of the account; spaces, dashes and letter case do not matter.
bool consume(Database& db, const QString& userId, const QString& code);
void removeAll(Database& db, const QString& userId);
int remaining(Database& db, const QString& userId);

} // namespace backupcodes
} // namespace kavori::service
