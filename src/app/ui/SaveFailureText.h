#pragma once

#include <QString>

// What the window says while saves fail; kept apart from the banner so it is tested without painting.
namespace kavori::saveFailure {

// "Kavori couldn’t save your changes: <reason>. They stay open here; the next change tries
// again." The reason is the system's, trimmed and without a closing full stop of its own; an
// empty one reads as an unknown error.
QString message(const QString& reason);

} // namespace kavori::saveFailure
