/*
 * Builds notebooks that hold at least one page, and tells shared ones by their share role.
 */
#include "Notebook.h"

namespace kavori {

Notebook Notebook::make(QString id, QString title, QString cover, std::optional<QString> coverLabel,
    std::optional<QString> folderID, Instant updatedAt, std::vector<NotePage> pages, std::optional<QString> sourceName,
    std::optional<QString> sourceType, qint64 revision, std::optional<QString> ownerId, bool isCloudSynced)
{
    if (pages.empty())
        pages.push_back(NotePage::defaultPage());
    // Values are matched by position, so they must follow the struct's field order; the fields
    // after `isCloudSynced` start unset.
    return { std::move(id), std::move(title), std::move(cover), std::move(coverLabel), std::move(folderID), updatedAt,
        std::move(pages), std::move(sourceName), std::move(sourceType), revision, std::move(ownerId), isCloudSynced };
}

bool isSharedWithUser(const Notebook& notebook)
{
    // A role that is set but empty still counts as shared.
    return notebook.shareRole.has_value();
}

} // namespace kavori
