#pragma once

#include "core/cloud/DocumentReadingPlace.h"
#include "core/cloud/SharedNotebookSummary.h"
#include "core/kit/CloudError.h"
#include "core/notes/Notebook.h"

#include <QCoroTask>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace kavori {

class AccountSession;

// The shared shelf lists what the service sends; the reading places are its last pages read.
using SharedShelfItem = SharedNotebookSummary;
using ShelfReadingPlace = DocumentReadingPlace;

// What the Notes screen asks of the account: opening a notebook (its own or a shared one), the
// upload after a page edit, and the two shelf lists. The screen holds these calls instead of the
// session so that tests can answer them.
struct NotesCloudLink {
    std::function<QCoro::Task<void>(QString id)> loadNotebook;
    std::function<QCoro::Task<void>(QString ownerId, QString id)> loadSharedNotebook;
    // Starts the upload of the whole notebook; nobody waits for it.
    std::function<void(const Notebook& notebook)> uploadNotebook;
    // Uploads the whole notebook and tells, once done, whether the account now holds this copy:
    // false while it has not reached it (offline, refused, or waiting behind an upload on its way).
    // Without an account there is nothing to reach, and it is true.
    std::function<QCoro::Task<bool>(Notebook notebook)> sendNotebook;
    std::function<QCoro::Task<CloudResult<std::vector<SharedShelfItem>>>()> fetchSharedNotebooks;
    std::function<QCoro::Task<CloudResult<std::vector<ShelfReadingPlace>>>()> fetchReadingPlaces;
    // Starts saving the page last turned to; nobody waits for it and a failure is dropped.
    std::function<void(const QString& id, qint64 page)> saveReadingPlace;

    // The calls of a signed-in session.
    static NotesCloudLink forSession(AccountSession& session);
};

} // namespace kavori
