/*
 * Turns an error's kind into the sentence the user sees, translated when message() is called
 * rather than when the error is made.
 */
#include "DocumentError.h"

#include "core/kit/Digits.h"

#include <QCoreApplication>

namespace kavori {

QString DocumentError::message() const
{
    switch (m_kind) {
    case Kind::fileTooLarge:
        // The limit fills %1 after translation, so the lookup key stays the same for every limit.
        return QCoreApplication::translate("DocumentError", "This file is too large. Choose a file smaller than %1 MB.")
            .arg(text::shownNumber(m_limitMB));
    case Kind::unsupportedFormat:
        return QCoreApplication::translate("DocumentError", "Choose a PDF, Markdown (.md), or plain text (.txt) file.");
    case Kind::unreadableFile:
        return QCoreApplication::translate(
            "DocumentError", "This file couldn’t be read. It may be empty, damaged, or password-protected.");
    case Kind::storageUnavailable:
        return QCoreApplication::translate(
            "DocumentError", "Your local document library couldn’t be opened. Existing files were kept untouched.");
    case Kind::system:
        // Already worded by whoever made the error, so it is passed on as it stands.
        return m_description;
    }
    return {};
}

} // namespace kavori
