#pragma once

#include "core/kit/Instant.h"
#include "core/notes/NotePage.h"

#include <QString>
#include <optional>
#include <vector>

namespace kavori {

// One notebook. `pages` is never empty: `make` and the file reader put a default page in an
// empty list. `revision` 0 means the service never stored it.
struct Notebook {
    QString id;
    QString title;
    QString cover;
    std::optional<QString> coverLabel;
    std::optional<QString> folderID;
    Instant updatedAt;
    std::vector<NotePage> pages;
    std::optional<QString> sourceName;
    std::optional<QString> sourceType;
    qint64 revision = 0;
    std::optional<QString> ownerId;
    bool isCloudSynced = false;
    // Set while this copy holds an edit the service has not confirmed (an upload failed or was
    // cut short by a quit): the next start sends it, and merges it with a newer copy instead of
    // taking that copy over it. `revision` stays the service's revision the edit was made on.
    std::optional<bool> hasUnsentChanges;
    // With an unsent edit: what the service held at `revision`, as the sync's merge compares it
    // (see encodeFingerprint), so the first merge after a start tells which side changed what.
    std::optional<QString> serviceBase;
    // Set while this copy stands in for the service's notebook whose pages were not read yet (a
    // notebook listed without them): its pages, edited or not, are never sent over the service's,
    // only merged into them once read; kept in the file so that holds after a restart too.
    std::optional<bool> awaitingPages;
    // Set while the notebook is another account's, shared with this one: the role the service
    // gave this account ("read" to read only, "write", or empty when it named none). Kept in the
    // file, so that after a restart, before the service is reached, the notebook is still read
    // only and still kept off the user's own shelf.
    std::optional<QString> shareRole;
    // With a share: the owner's name as the service gave it when the notebook was last opened,
    // so that the Shared shelf names the owner offline too.
    std::optional<QString> ownerName;

    bool operator==(const Notebook&) const = default;

    static Notebook make(QString id, QString title, QString cover, std::optional<QString> coverLabel,
        std::optional<QString> folderID, Instant updatedAt, std::vector<NotePage> pages,
        std::optional<QString> sourceName, std::optional<QString> sourceType, qint64 revision,
        std::optional<QString> ownerId, bool isCloudSynced);

    template <class Io, class Self> static void fields(Io& io, Self& s)
    {
        io("id", s.id);
        io("title", s.title);
        io("cover", s.cover);
        io("coverLabel", s.coverLabel);
        io("folderID", s.folderID);
        io("updatedAt", s.updatedAt);
        io("pages", s.pages);
        io("sourceName", s.sourceName);
        io("sourceType", s.sourceType);
        io.orElse("revision", s.revision, [] { return qint64(0); });
        io("ownerId", s.ownerId);
        io.orElse("isCloudSynced", s.isCloudSynced, [&s] { return s.revision > 0; });
        io("hasUnsentChanges", s.hasUnsentChanges);
        io("serviceBase", s.serviceBase);
        io("awaitingPages", s.awaitingPages);
        io("shareRole", s.shareRole);
        io("ownerName", s.ownerName);
        if constexpr (Io::reading) {
            if (s.pages.empty())
                s.pages.push_back(NotePage::defaultPage());
        }
    }
};

// A notebook another account shares with the user: it belongs on the Shared shelf, not among the
// user's own notebooks.
bool isSharedWithUser(const Notebook& notebook);

} // namespace kavori
