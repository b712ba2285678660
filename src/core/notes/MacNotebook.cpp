/*
 * Builds a notebook from its parts and guarantees at least one page: an empty list receives a
 * default page, any other list is kept as given.
 */
#include "MacNotebook.h"

namespace kavori {

MacNotebook MacNotebook::make(QString id, QString title, QString cover, std::optional<QString> coverLabel,
                              std::optional<QString> folderID, Instant updatedAt, std::vector<MacNotePage> pages,
                              std::optional<QString> sourceName, std::optional<QString> sourceType, qint64 revision,
                              std::optional<QString> ownerId, bool isCloudSynced)
{
    if (pages.empty())
        pages.push_back(MacNotePage::defaultPage());
    // Values are matched by position, so swapping neighbouring strings would still compile.
    return {std::move(id), std::move(title), std::move(cover), std::move(coverLabel), std::move(folderID), updatedAt,
            std::move(pages), std::move(sourceName), std::move(sourceType), revision, std::move(ownerId), isCloudSynced};
}

} // namespace kavori
