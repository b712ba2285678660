#pragma once

#include "account/SessionLink.h"
#include "notes/Notebook.h"
#include "notes/NotebookMerge.h"
#include "tasks/Flashcard.h"

#include <QCoroTask>
#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QMap>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

namespace kavori {

class CloudAPI;
class Clock;
class LibrarySync;
class Workspace;

// Notebooks between the workspace and the account service: whole-notebook uploads with their
// base revision (after a conflict, one read of the service's copy, a page-by-page merge of both and
// one retry of the merge), the service's trash, the
// pull that merges the service's list and register into the workspace, and opening one notebook.
//
// At most one upload per notebook is on its way: a request for a notebook that is already being
// sent waits, and only the newest copy goes out once the running upload ends, so no edit is lost
// to an older reply. A notebook whose upload has not succeeded is marked in the workspace file
// (with what the service held when the edit began), so that after a restart too it is sent again by
// the next pull or when it is opened, and merged with a newer copy instead of being replaced by it.
class NotebookSync {
public:
    NotebookSync(CloudAPI& api, Workspace& workspace, Clock& clock, LibrarySync& library, SessionLink link);
    ~NotebookSync();

    // Saves the notebook (the stored copy with this one's title, cover and pages); on failure the
    // message goes to the session's error and the workspace's status line.
    QCoro::Task<void> uploadNotebook(Notebook notebook, std::stop_token stop = {});
    QCoro::Task<void> trashCloudNotebook(QString id, qint64 baseRevision, std::stop_token stop = {});
    QCoro::Task<void> restoreCloudNotebook(QString id, std::stop_token stop = {});

    // One step of the sync pass: register folders, the first page of the notebook list, then the
    // first upload of local notebooks that never reached the service. Never fails.
    QCoro::Task<void> pullNotebooks(std::stop_token stop = {});
    // Fetches one notebook whole and stores it with its cards.
    QCoro::Task<void> loadNotebook(QString id, std::stop_token stop = {});
    QCoro::Task<std::optional<Notebook>> loadSharedNotebook(QString ownerId, QString id, std::stop_token stop = {});

    // Marks the edits whose uploads are still on their way in the workspace file, as owed to the
    // service: the application is quitting. The owner calls it while it is whole; the destructor
    // calls it too.
    void keepUnsentEdits();

    // True while an upload of the notebook is on its way (a request for it now only queues a copy).
    bool isUploading(const QString& notebookID) const { return m_inFlight.contains(notebookID); }
    // True while the notebook has an edit the service has not confirmed (a failed or running upload).
    bool hasUnsavedUpload(const QString& notebookID) const;
    // True when the notebook is another account's, shared with this one to read only: as the
    // service said when it was last opened, or when it refused an edit of it.
    bool isReadOnlyShare(const QString& notebookID) const { return m_readOnly.contains(notebookID); }
    // Called when the service refuses an edit of a shared notebook for good: the notebook, and the
    // message that says where the edit was kept.
    std::function<void(const QString& notebookID, const QString& message)> onEditRefused;

private:
    // The pages a conflict merged, and what was sent before it: a copy waiting behind the upload
    // was edited on top of what was sent and is merged the same way before it goes.
    struct ConflictMerge {
        NotebookFingerprint sent;
        std::vector<NotePage> merged;
    };
    QCoro::Task<void> sendOnce(Notebook notebook, std::stop_token stop);
    // A conflict on this upload: the service's copy is read and merged with this one, and the
    // merge is saved on top of it. Returns the merge once saved.
    QCoro::Task<std::optional<ConflictMerge>> mergeAfterConflict(
        Notebook copy, QString conflictMessage, bool shared, std::stop_token stop);
    // A write the service refuses for good (a read-only share, a notebook no longer there): the
    // edit becomes the user's own notebook and the shared one goes back to the service's copy.
    QCoro::Task<void> keepRefusedEdit(Notebook copy, QString message, std::stop_token stop);
    // Remembers what the service holds of a notebook at a revision, for a later conflict's merge.
    void rememberBase(const QString& id, NotebookFingerprint fingerprint);
    void applySavedNoteMetadata(const QJsonValue& reply, const QString& localNotebookID);
    // The local notebook with this id when it holds an edit the service's copy lacks.
    std::optional<Notebook> unsentEdit(const QString& id, const Notebook& service) const;
    void mergeCloudFlashcards(const std::vector<Flashcard>& cards, const QString& notebookID);
    // Stores a notebook read from the service in place of the local copy with that id (or at the
    // front), keeping the local folder and the pages' recording file names.
    void storeOpened(Notebook notebook, const QString& localID);
    // Takes the unsaved marks of this sign-in from the workspace file once: those of an earlier
    // run or sign-in of this account are still owed, and another account's notebooks are gone.
    void forgetEarlierSignIn();
    // An edit of the notebook the service has not confirmed, kept in the workspace file with the
    // service's copy it was made on; and its confirmation.
    void markUnsent(const QString& id);
    void markSent(const QString& id);
    // A successful save of the notebook (saved under serviceID, which may rename it).
    void confirmSent(const QString& localID, const QString& serviceID);
    // A list the service reports unchanged: only the register's placements are applied again.
    void keepUnchangedList(const QMap<QString, QString>& folderByNote);
    // Uploads the local notebooks that never reached the service and are not in its list.
    QCoro::Task<void> uploadNeverSent(SessionTicket ticket, std::stop_token stop);

    CloudAPI& m_api;
    Workspace& m_workspace;
    Clock& m_clock;
    LibrarySync& m_library;
    SessionLink m_link;
    // Uploads under way by notebook id, with the newest copy waiting behind each.
    QHash<QString, std::optional<Notebook>> m_inFlight;
    // Notebooks whose latest upload has not succeeded.
    QSet<QString> m_unsaved;
    quint64 m_unsavedGeneration = 0;
    bool m_unsavedRead = false;
    // The entity tag of the last list merged and the notebooks it held, for the sign-in whose
    // generation is m_listGeneration.
    QByteArray m_listTag;
    QSet<QString> m_listIDs;
    quint64 m_listGeneration = 0;
    // The library register as last read, and its entity tag, for the sign-in whose generation is
    // m_registerGeneration.
    QJsonObject m_register;
    QByteArray m_registerTag;
    quint64 m_registerGeneration = 0;
    // What this device last saw of each notebook at the service (uploaded or taken), by id: a
    // conflict's merge tells from it which side changed a page. Kept for this run only.
    QHash<QString, NotebookFingerprint> m_bases;
    QHash<QString, ConflictMerge> m_merges;
    // Shared notebooks this account may only read.
    QSet<QString> m_readOnly;
    std::shared_ptr<void> m_alive = std::make_shared<int>(0);
};

} // namespace kavori
