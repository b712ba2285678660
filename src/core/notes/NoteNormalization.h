#pragma once

#include <QString>

// Translations between the desktop's notebook vocabulary and the account service's, and the
// service-safe form of identifiers.
namespace kavori {

// Only ASCII letters, digits and "-" remain (any other user-perceived character becomes one
// "-"), hyphens are trimmed from both ends and the result is cut to 64 characters. An empty
// result becomes fallbackPrefix + "-" + 8 random upper-case hex digits; the prefix is used as
// given.
QString sanitizeNoteIdentifier(const QString& identifier, const QString& fallbackPrefix);

// The colour written to the service for a cover name or colour: "#" and six upper-case hex
// digits, terracotta's colour for anything unknown.
QString notebookCoverHex(const QString& coverOrColour);
// One of the six cover names for a cover name or colour received from the service.
QString normalizeNotebookCoverName(const QString& coverOrColour);

// The service's name for a desktop page template.
QString serverNoteTemplate(const QString& desktopTemplate);
// The desktop's name for a template received from the service; unknown names stay as received.
QString displayNoteTemplate(const QString& serverTemplate);

// The colour upper-cased when it is "#" and six ASCII hex digits after trimming, else fallback.
QString sanitizeHexColor(const QString& colour, const QString& fallback);

// A name that stays inside the folder it is looked up in: non-empty, without "/", a backslash or NUL,
// and not "." or "..". A page's recording name from outside this computer must pass it.
bool isPlainFileName(const QString& name);

} // namespace kavori
