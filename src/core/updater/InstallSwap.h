#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace kavori::installSwap {

// Replacing an install folder with a new one so that, whatever moment the process is killed at,
// a whole install can be found at the install path (or, on a file system that cannot exchange
// two names, put back there by repair()). Used by the install script through the
// kavori-install-swap helper, by scripts/install.sh and by every start.
//
// The names beside an install "<target>":
//   <target>.partial  a copy on its way in or a replaced install on its way out; never used
//   <target>.new      a whole install waiting to be swapped in (or, after a swap cut short, the
//                     install it replaced)
//   <target>.old      the install a swap replaced, kept until the new one has started

enum class Method {
    exchange, // one renameat2(RENAME_EXCHANGE), falling back to renames where unsupported
    renames, // two renames back to back: the fallback, chosen directly by tests
};

QString partialPath(const QString& target);
QString freshPath(const QString& target);
QString backupPath(const QString& target);

// Whether the folder holds an install that can start: the installer's marker and the program.
bool isWholeInstall(const QString& folder);

// Puts the whole install at fresh in place of target; the install that was at target ends at
// backup, which must not exist. A missing target just receives fresh. The error text, or
// nothing on success; on failure target holds what it held before.
std::optional<QString> replace(
    const QString& fresh, const QString& target, const QString& backup, Method method = Method::exchange);

// Mends a swap cut short: when target is missing or an empty folder, moves the whole install
// found at <target>.new, else at <target>.old, to target. Never touches a target that holds
// anything. True when target is a whole install afterwards.
bool repair(const QString& target);

// Removes what a swap cut short leaves beside the whole install target: <target>.new and
// <target>.partial. Nothing happens when target is not a whole install. True when something
// was removed.
bool removeLeftovers(const QString& target);

// Removes a folder beside target by renaming it to <target>.partial first, so a removal cut
// short leaves only a name every start removes.
bool removeBeside(const QString& target, const QString& folder);

// The helper's command line (arguments without the program name):
//   swap FRESH TARGET BACKUP   replace()
//   repair TARGET              repair(); fails when no whole install is left at TARGET
// Returns the exit status; reasons go to standard error.
int run(const QStringList& arguments);

} // namespace kavori::installSwap
