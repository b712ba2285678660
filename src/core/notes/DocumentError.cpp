#include "DocumentError.h"

namespace kavori {

QString DocumentError::message() const
{
    switch (m_kind) {
    case Kind::fileTooLarge:
        return QStringLiteral("This file is too large. Choose a file smaller than %1 MB.").arg(m_limitMB);
    case Kind::unsupportedFormat:
        return QStringLiteral("Choose a PDF, Markdown (.md), or plain text (.txt) file.");
    case Kind::unreadableFile:
        return QStringLiteral("This file couldn’t be read. It may be empty, damaged, or password-protected.");
    case Kind::storageUnavailable:
        return QStringLiteral("Your local document library couldn’t be opened. Existing files were kept untouched.");
    case Kind::system:
        return m_description;
    }
    return {};
}

} // namespace kavori
