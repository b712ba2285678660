#pragma once

#include "core/account/SessionLink.h"
#include "core/kit/Async.h"
#include "core/notes/Notebook.h"
#include "core/notes/NotebookMerge.h"
#include "core/notes/ReplacedRecordings.h"
#include "core/tasks/Flashcard.h"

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
//
// Long on purpose: the uploads and the pull share the marks of unsent edits, the uploads on their
// way and the bases of the merges. Split in two, the rule that a pull never replaces an edit the
// service has not confirmed would be kept by two classes, each seeing half of the state.
class NotebookSync {
public:
    NotebookSync(CloudAPI& api, Workspace& workspace, Clock& clock, LibrarySync& library, SessionLink link);
    ~NotebookSync();

    // Saves the notebook (the stored copy with this one's title, cover and pages); on failure the
    // message goes to the session's error and the workspace's status line.
    QCoro::Task<void> uploadNotebook(Notebook notebook, std::stop_token stop = {});
    QCoro::Task<void> trashCloudNotebook(QString id, qint64 baseRevision, std::stop_token stop = {});
    QCoro::Task<void> restoreCloudNotebook(QString id, std::stop_token stop = {});

    // When the pages of notebooks listed without them are read: before the pull ends, or after
    // the pass by readBodiesInBackground(), so that the shelf stands without waiting for them.
    enum class Bodies { now, afterPass };
    // One step of the sync pass: register folders, the notebook list, then the first upload of
    // local notebooks that never reached the service. Never fails. `afterPass` asks for the light
    // list (every notebook without its pages): a notebook not held here stands on the shelf as a
    // blank stand-in until its pages are read.
    QCoro::Task<void> pullNotebooks(std::stop_token stop = {}, Bodies bodies = Bodies::now);
    // Reads the pages owed to notebooks listed without them, one notebook at a time, in the
    // background; nothing when none are owed or a reading is under way.
    void readBodiesInBackground();
    // True while that reading runs.
    bool isReadingBodies() const { return m_bodyReading.isRunning(); }
    // True while the notebook here stands in for the service's copy whose pages are not read yet.
    bool isBodyOwed(const QString& notebookID) const;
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
    // service said when it was last opened, or when it refused an edit of it (kept in the
    // workspace file, so it holds after a restart before the service is reached).
    bool isReadOnlyShare(const QString& notebookID) const;
    // True when the notebook is another account's, shared with this one in any role: only its
    // owner makes links to it.
    bool isSharedByOther(const QString& notebookID) const;
    // Called when the service refuses an edit of a shared notebook for good: the notebook, and the
    // message that says where the edit was kept.
    std::function<void(const QString& notebookID, const QString& message)> onEditRefused;

    // The folder of this computer's lecture recordings; without one (the default) no file there
    // is touched.
    void setRecordingsFolder(QString folder) { m_recordingsFolder = std::move(folder); }
    // Removes from it the recordings a newer recording of their page replaced, once the account
    // holds the newer one, as the uploads, pulls and openings of this sign-in saw it (see
    // ReplacedRecordings). Called once the workspace file holds what they brought: after a pass.
    // Nothing while the workspace is not read whole or its last save failed. The number removed.
    int removeReplacedRecordings();
    // The same once the saves asked for so far are written (a pass's own among them), without
    // waiting here.
    void removeReplacedRecordingsOnceSaved();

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
    // Stores the role the service gave this account on a notebook shared with it.
    void setShareRole(const QString& notebookID, const QString& role);
    // A successful save of the notebook (saved under serviceID, which may rename it).
    void confirmSent(const QString& localID, const QString& serviceID);
    // The steps of a pull. The register: read (unchanged, the copy last read), merged into the
    // folders here, pushed back when that merge changed it; the placements of the notebooks, or
    // none when the sign-in ended.
    QCoro::Task<std::optional<QMap<QString, QString>>> pullRegister(SessionTicket ticket, std::stop_token stop);
    struct RegisterMerge {
        QMap<QString, QString> folderByNote;
        bool pushNeeded = false;
    };
    RegisterMerge mergeRegisterFolders(const QJsonObject& libraryReply);
    // The list, read when it changed and merged; false when it could not be read or merged whole.
    QCoro::Task<bool> pullList(
        QMap<QString, QString> folderByNote, bool light, SessionTicket ticket, std::stop_token stop);
    // Every page of the list (none when the service reports the one last merged unchanged).
    struct ListRead {
        QByteArray tag;
        std::vector<QByteArray> pages;
        // False when the pages may end before the list does: its tag is not kept.
        bool whole = true;
    };
    QCoro::Task<std::optional<ListRead>> readListPages(
        QString query, QByteArray sentTag, SessionTicket ticket, std::stop_token stop);
    // Merges the list's pages into the workspace; false when one is not a list. `whole` turns false
    // when a notebook listed without pages it needs is left out (outside a light list).
    bool mergeListPages(std::vector<QByteArray>& pages, const QMap<QString, QString>& folderByNote,
        const QSet<QString>& trashed, bool light, bool& whole);
    // What the workspace stores of a listed notebook (or one read whole), given the copy here;
    // none to keep the copy here as it is.
    std::optional<Notebook> mergeListedEntry(
        const QJsonObject& entry, Notebook listed, const Notebook* local, const QMap<QString, QString>& folderByNote);
    // A newer copy of a notebook with no edit on its way here is taken: another device changed it.
    bool takesNewer(const Notebook& local, qint64 serviceRevision) const;
    // A newer copy of a notebook whose last upload failed here (none on its way) is merged page by
    // page: pages with the unsent edits keep them, the others take the service's version, and
    // the merge goes up on top of the service's revision with the retry of the upload.
    bool mergesNewer(const Notebook& local, qint64 serviceRevision) const;
    QCoro::Task<void> readOwedBodies(std::stop_token stop);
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
    // Notebooks listed without the pages this device needs, for this sign-in; and their reading.
    QSet<QString> m_bodiesOwed;
    TaskHandle m_bodyReading;
    // The recordings the account links, as this sign-in saw them, and where the recordings are.
    ReplacedRecordings m_heldRecordings;
    QString m_recordingsFolder;
    std::shared_ptr<void> m_alive = std::make_shared<int>(0);
};

} // namespace kavori
