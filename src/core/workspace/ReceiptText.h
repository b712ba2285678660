#pragma once

#include <QString>
#include <QtGlobal>

// The receipts the workspace keeps for its own fixed events are held as their English source
// text and worded in the interface language when shown, so a change of language reaches a
// receipt already on screen. Other receipts (a service's message) are shown as they are.
namespace kavori::receiptText {

inline constexpr const char* sessionSaved = QT_TRANSLATE_NOOP("AccountSession", "Session saved to your account");
inline constexpr const char* savedLocally
    = QT_TRANSLATE_NOOP("kavori::Workspace", "Saved locally \u2014 syncing to account");

// The receipt in the interface language.
QString shown(const QString& receipt);

} // namespace kavori::receiptText
