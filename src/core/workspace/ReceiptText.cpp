/*
 * Recognises the two fixed receipts by their English text and translates them at display time;
 * other text passes through unchanged.
 */
#include "ReceiptText.h"

#include <QCoreApplication>

namespace kavori::receiptText {

QString shown(const QString& receipt)
{
    if (receipt == QLatin1String(sessionSaved))
        return QCoreApplication::translate("AccountSession", sessionSaved);
    // Read as UTF-8 because the text contains an em dash, which a Latin-1 comparison would not
    // match.
    if (receipt == QString::fromUtf8(savedLocally))
        return QCoreApplication::translate("kavori::Workspace", savedLocally);
    return receipt;
}

} // namespace kavori::receiptText
