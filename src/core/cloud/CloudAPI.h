#pragma once

#include "AccountDevice.h"
#include "AccountNotification.h"
#include "AccountStorageUsage.h"
#include "AdminSnapshot.h"
#include "CloudUser.h"
#include "DocumentReadingPlace.h"
#include "NotePageVersion.h"
#include "SavedSession.h"
#include "SharedNotebookSummary.h"
#include "SystemStatusSnapshot.h"
#include "TOTPStatusInfo.h"
#include "core/kit/CloudError.h"
#include "core/platform/SessionVault.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QMap>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QSslConfiguration>
#include <QUrl>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

class QNetworkAccessManager;
class QNetworkReply;

namespace kavori {

class Wakeup;

class Clock;
class DeviceInfo;

// A PKCE proof (RFC 7636, S256): the verifier stays with the sign-in attempt, the challenge is
// sent when it starts.
struct PKCEProof {
    QString verifier;
    QString challenge;
    bool operator==(const PKCEProof&) const = default;
};

// A started Discord sign-in: the service's own address to open, and the attempt's state.
struct DiscordStart {
    QUrl authorizeURL;
    QString state;
    bool operator==(const DiscordStart&) const = default;
};

// What a Discord callback address carries.
struct DiscordCallback {
    QString code;
    QString state;
    bool operator==(const DiscordCallback&) const = default;
};

// The profile fields the service returns; each absent when not sent or blank.
struct AccountProfile {
    std::optional<QString> name;
    std::optional<QString> email;
    std::optional<QString> image;
    bool operator==(const AccountProfile&) const = default;
};

// What the client takes from its surroundings; tests replace each part.
struct CloudEnvironment {
    // The clock for cookie expiry and the plan label; the system clock when null.
    Clock* clock = nullptr;
    // Names the machine in the User-Agent: the application hands over the Linux reader. When
    // null, the machine is named from empty readings, and nothing of it is read.
    std::shared_ptr<const DeviceInfo> device;
    // Certificate authorities trusted besides the system's; the compiled-in service CA when
    // unset. Never a way around certificate checks: only more trust anchors.
    std::optional<QList<QSslCertificate>> extraAuthorities;
    // The application's version; QCoreApplication's when empty.
    QString appVersion;
    // The largest reply body taken from the service, by what a route can honestly carry: one
    // notebook (a read, or the service's copy with a refused save) is at most 32 MB of JSON; a
    // page of the notebook list (up to 50 notebooks, read entry by entry) and the account export
    // are large by nature; every other reply, lists of places and versions included, is small.
    qint64 maxReplyBytes = qint64(16) << 20;
    qint64 maxOneNotebookReplyBytes = qint64(48) << 20;
    qint64 maxNotebookReplyBytes = qint64(512) << 20;
    // The account export goes to its file as it arrives, so its bound is not memory but the most
    // an account holds: the paid plan's 50 GiB of storage, written compact, and some room.
    qint64 maxExportBytes = qint64(64) << 30;
    // Every request ends by this time, however the reply trickles in.
    std::chrono::milliseconds requestDeadline { 300000 };
};

// The one HTTPS client of the account service.
//
// Every request goes to the compiled-in service origin under "/api/", carries the cookies of the
// saved session (the client's own jar; the network stack neither attaches nor stores cookies),
// never follows a redirect and uses no cache. Every refusal becomes a CloudFailure with a ready
// message; a failed transfer keeps the network stack's error. While the saved session cannot
// be read or written, every request fails with that error until the session is cleared.
//
// Lives on the main thread. Each asynchronous call takes a stop token: when it is stopped, the
// waiting request is aborted and every later request fails at once without being sent.
//
// Long on purpose: the service has many routes, one short method each, grouped in
// CloudAPI<Area>.cpp. Kept one class: every route shares the one request path and its state
// (saved session, cookie jar, stopped flag).
class CloudAPI final : public QObject {
    Q_OBJECT
public:
    // A built request and its method.
    struct Request {
        QNetworkRequest request;
        QByteArray method;
    };

    // network: null makes the client's own manager (the application's case); a given one is
    // used as it is, with every request still carrying the client's own rules.
    CloudAPI(QUrl origin, QNetworkAccessManager* network, std::shared_ptr<SessionVault> vault,
        CloudEnvironment environment = {}, QObject* parent = nullptr);
    ~CloudAPI() override;

    // Waits until reply has finished, resuming on the event-loop turn after, so no caller runs
    // inside the reply's own signal. When the client goes first, the reply is aborted and the
    // wait ends then: the manager's replies may go with the client without ever finishing.
    QCoro::Task<> waitForReply(QNetworkReply* reply);

    // The compiled-in service origin (KAVORI_SERVICE_ORIGIN).
    static QUrl serviceOrigin();
    // The compiled-in extra certificate authority (KAVORI_SERVICE_CA); empty when the file is
    // missing or unreadable.
    static QList<QSslCertificate> serviceAuthorities();
    // Begins reading the system's certificate authorities on the thread pool, once per process.
    // The first request waits for what is left of it (and begins it when nothing did); the app
    // begins it after its first frame, where it takes no processor time from the window.
    static void startReadingSystemAuthorities();

    QUrl origin() const { return m_origin; }
    // The manager every request travels through; the live stream and the export use it directly.
    QNetworkAccessManager* network() const { return m_network; }
    // The error that blocks every request, when the saved session failed to load or save.
    const std::optional<CloudError>& vaultFailure() const { return m_vaultFailure; }
    // The vault's read stopped waiting at construction (a locked keyring) and may still answer:
    // vaultFailure() holds the vault's message meanwhile. A write of the saved session ends the
    // wait, its answer then changes nothing.
    bool isVaultReadPending() const { return m_vaultReadPending; }
    // The held failure is the vault's read failing in a way a later read may not (a keyring
    // locked, its unlock prompt dismissed): readVaultAgain() may bring the saved session.
    bool canReadVaultAgain() const;
    // The held failure is the vault failing to read at all (not a saved session that could not be
    // decoded): its message stays until the user acts, and nothing saved may be cleared for it.
    bool vaultFailureIsRead() const { return m_vaultFailure && m_vaultFailureIsRead; }
    // Reads the saved session again after such a failure, without waiting: true when the answer
    // is coming (as vaultReadFinished(), the read pending meanwhile), false when there is nothing
    // to read again.
    bool readVaultAgain();
    // Waits at most `wait` for the saved session's last writes to reach the vault (the app's
    // end); false when they have not.
    bool finishVaultWrites(std::chrono::milliseconds wait);
    const SavedSession& savedSession() const { return m_saved; }
    std::optional<CloudUser> cachedUser() const { return m_saved.user; }
    // "KavoriMac/<version> (<device label>)".
    QString userAgent() const;
    QString appVersion() const;
    QString deviceLabel() const;

Q_SIGNALS:
    // The read still under way at construction answered: the saved session, or the vault's
    // failure, is now as if read at construction.
    void vaultReadFinished();

public:
    // --- requests --------------------------------------------------------------------------

    // What a route promises in a successful reply. Every route of the service answers with an
    // object; the two lists of the account (devices, notifications) may also come as a bare array.
    enum class ReplyShape { object, objectOrArray };

    // A request for a path under "/api/" of the service (a query may follow). Fails with the held
    // vault failure, or with "Invalid Kavori request." for any other address: a path outside
    // "/api/" once resolved, a "." or ".." segment, an encoded slash, another host or scheme.
    CloudResult<Request> authorizedRequest(const QString& path, const QByteArray& method, const QByteArray& accept);
    // Sends a JSON request and returns the parsed reply, of the promised shape (an empty object for
    // a 204 or 205 without a body). Any status outside 200–299 fails with the service's message; a
    // 2xx reply that is empty, is no JSON or is not of that shape fails as undecodable, so nothing is
    // taken for done on it.
    QCoro::Task<CloudResult<QJsonValue>> json(QString path, QByteArray method, std::optional<QJsonObject> body = {},
        std::stop_token stop = {}, ReplyShape shape = ReplyShape::object);
    // A request body as json() encodes it; fails for a number JSON cannot carry. Safe on any thread.
    static CloudResult<QByteArray> encodeBody(const QJsonObject& body);
    // json() with its body encoded by encodeBody() already, off the main thread for a large one.
    QCoro::Task<CloudResult<QJsonValue>> jsonEncoded(QString path, QByteArray method, CloudResult<QByteArray> body,
        std::stop_token stop = {}, ReplyShape shape = ReplyShape::object);
    // A GET like json() that names the copy the caller holds by its entity tag (If-None-Match).
    // No value when the service answers 304 Not Modified; etag is the reply's tag, empty when the
    // service sends none (a service that ignores the header answers in full). CloudAPIConditional.cpp
    struct TaggedValue {
        std::optional<QJsonValue> value;
        QByteArray etag;
    };
    QCoro::Task<CloudResult<TaggedValue>> jsonIfChanged(QString path, QByteArray etag, std::stop_token stop = {});
    // json() with the reply's entity tag beside its value (empty when the service sends none).
    QCoro::Task<CloudResult<TaggedValue>> jsonTagged(
        QString path, QByteArray method, QJsonObject body, std::stop_token stop = {});
    // jsonIfChanged() with the reply's body handed over as the service sent it, for a reply too
    // large to hold whole as a QJsonValue beside what the caller makes of it. CloudAPIRawReads.cpp
    struct TaggedBytes {
        std::optional<QByteArray> body;
        QByteArray etag;
    };
    QCoro::Task<CloudResult<TaggedBytes>> bytesIfChanged(QString path, QByteArray etag, std::stop_token stop = {});
    // Posts a URL-encoded form to a sign-in callback. Statuses 200–399 succeed; an error named by
    // the reply's "url" fails first.
    QCoro::Task<CloudResult<QJsonObject>> form(QString path, QMap<QString, QString> values, std::stop_token stop = {});

    // The URL-encoded body of a form: fields sorted by name, every character but A–Z, a–z, 0–9
    // and "-._~" percent-encoded (a space as %20).
    static QByteArray encodeForm(const QMap<QString, QString>& values);
    // The failure named by the "error" query item of a callback address, if any.
    static std::optional<CloudFailure> callbackError(const QString& address);
    // A path segment for a service record id: only 24 ASCII hexadecimal digits are accepted.
    static std::optional<QString> objectPath(const QString& prefix, const QString& id);

    // --- saved session ---------------------------------------------------------------------

    // Stores the user in the saved session; on failure the previous session is back in memory.
    // A vault that stores later reports its failure later: it is then held like any failed write,
    // the user kept in memory.
    // A device token the service gave with the sign-in is stored with it.
    CloudResult<void> remember(const CloudUser& user, const std::optional<QString>& deviceToken = std::nullopt);
    // Deletes the saved session; the only way out of a held vault failure. A removal that fails
    // later blocks nothing, as a failed removal never did. The device token stays where the vault
    // can store it (this device has signed in before, whoever signs in next); where it cannot (a
    // full disk), the session goes without it.
    CloudResult<void> clear();
    // The token this device sends with its sign-ins, if the service gave one.
    std::optional<QString> deviceToken() const { return m_saved.deviceToken; }

    // --- sign-in ---------------------------------------------------------------------------

    // The user the service's session names, or none.
    QCoro::Task<CloudResult<std::optional<CloudUser>>> fetchSessionUser(std::stop_token stop = {});
    QCoro::Task<CloudResult<QString>> fetchCSRFToken(std::stop_token stop = {});
    // True when a code was mailed; false when none went out, as the code mailed before still works.
    QCoro::Task<CloudResult<bool>> sendLoginOTP(QString email, std::stop_token stop = {});
    QCoro::Task<CloudResult<void>> signUp(QString name, QString email, std::stop_token stop = {});
    QCoro::Task<CloudResult<CloudUser>> signInWithOTP(
        QString email, QString code, QString totpCode, std::stop_token stop = {});
    QCoro::Task<CloudResult<CloudUser>> signInWithPassword(
        QString email, QString password, QString totpCode, std::stop_token stop = {});
    // Tells the service when it can, first and whatever the vault's state (a full disk, a failed
    // save), and always deletes the saved session afterwards; fails only when the deletion does.
    QCoro::Task<CloudResult<void>> signOut(std::stop_token stop = {});

    // --- Discord sign-in -------------------------------------------------------------------

    static PKCEProof generatePKCEProof();
    static QString pkceChallenge(const QString& verifier);
    // Starts an attempt; the returned address is checked to lie on the service's own origin.
    QCoro::Task<CloudResult<DiscordStart>> startDiscordAuth(
        std::optional<QString> challenge, std::stop_token stop = {});
    // Checks a callback address against the state of the attempt in progress. Without an
    // attempt (an empty expected state) every callback is refused.
    static CloudResult<DiscordCallback> parseDiscordCallback(const QUrl& address, const QString& expectedState);
    QCoro::Task<CloudResult<CloudUser>> exchangeDiscordAuth(
        QString code, QString state, QString proof, QString totpCode, bool confirmLink, std::stop_token stop = {});

    // --- account, devices and notifications ------------------------------------------------

    QCoro::Task<CloudResult<void>> reportCurrentDevice(
        QString label, QString appVersion, QString timeZone, std::stop_token stop = {});
    QCoro::Task<CloudResult<AccountProfile>> fetchAccountProfile(std::stop_token stop = {});
    // "Free", "Plus" or "Pro".
    QCoro::Task<CloudResult<QString>> fetchPlanLabel(std::stop_token stop = {});
    QCoro::Task<CloudResult<CloudUser>> updateProfile(
        QString name, std::optional<QString> country = {}, std::stop_token stop = {});
    QCoro::Task<CloudResult<QJsonArray>> fetchAccountDevices(std::stop_token stop = {});
    QCoro::Task<CloudResult<std::vector<AccountDevice>>> fetchParsedDevices(std::stop_token stop = {});
    static std::optional<AccountDevice> parseAccountDevice(const QJsonObject& object);
    QCoro::Task<CloudResult<void>> revokeDevice(QString id, std::stop_token stop = {});
    QCoro::Task<CloudResult<void>> revokeAllSessions(std::stop_token stop = {});
    QCoro::Task<CloudResult<QJsonArray>> fetchNotifications(std::stop_token stop = {});
    QCoro::Task<CloudResult<std::vector<AccountNotification>>> fetchParsedNotifications(std::stop_token stop = {});
    static std::optional<AccountNotification> parseAccountNotification(const QJsonObject& object);
    QCoro::Task<CloudResult<void>> markAllNotificationsRead(std::stop_token stop = {});
    // How writing a downloaded export went: the file system's words when the file could not be
    // written, nothing when it holds the export.
    using ExportFileError = std::optional<QString>;
    // The account's data export, byte for byte, written to the file at path as it arrives: into a
    // temporary file beside it, renamed over it once the whole export came, so it is never held
    // in memory whole. Anything but one JSON object is refused. On any failure, of the service,
    // the transfer or the file, the file at path is as it was.
    QCoro::Task<CloudResult<ExportFileError>> exportAccountJSON(QString path, std::stop_token stop = {});

    // --- progress ----------------------------------------------------------------------------

    // Spends one of the user's streak freezes; a 2xx answer of the service is success, its content
    // not read. Nothing is queued for a retry.
    QCoro::Task<CloudResult<void>> useStreakFreeze(std::stop_token stop = {});
    // Asks the service to put a task (its service id) in the user's calendar from startISO (sent
    // unchanged) for the duration held within 15…480 minutes; the reply is not read
    // (CloudAPICalendar.cpp).
    static constexpr qint64 minCalendarMinutes = 15;
    static constexpr qint64 maxCalendarMinutes = 480;
    static QJsonObject calendarTaskBody(const QString& taskID, const QString& startISO, qint64 durationMinutes);
    QCoro::Task<CloudResult<void>> scheduleCalendarTask(
        QString taskID, QString startISO, qint64 durationMinutes, std::stop_token stop = {});
    // --- administrator reads (CloudAPIAdmin.cpp) -------------------------------------------

    // The four admin reads in turn, each failure keeping that read's defaults; fails with the
    // first failure only when all four fail.
    QCoro::Task<CloudResult<AdminSnapshot>> fetchAdminSnapshot(std::stop_token stop = {});
    // --- study help and AI -----------------------------------------------------------------

    // Breaks a task title into step titles, in the service's order (CloudAPIAssist.cpp).
    QCoro::Task<CloudResult<std::vector<QString>>> suggestTaskSteps(QString title, std::stop_token stop = {});
    // Answers a question about one page's text; an answer of no usable shape reads
    // "No study answer returned.".
    QCoro::Task<CloudResult<QString>> studyHelp(QString question, QString pageText, std::stop_token stop = {});
    // Turns a PNG image (standard base64, a data-URL header is removed) into LaTeX, possibly empty.
    QCoro::Task<CloudResult<QString>> convertMathToLatex(QString pngBase64, std::stop_token stop = {});
    // The same call with a text sent as the image unchanged.
    QCoro::Task<CloudResult<QString>> convertMathExpressionToLatex(QString expression, std::stop_token stop = {});
    // How the replies and bodies of those calls are read and written.
    static std::vector<QString> readSuggestedSteps(const QJsonValue& reply);
    static QJsonObject studyHelpBody(const QString& question, const QString& pageText);
    static QString readStudyAnswer(const QJsonValue& reply);
    static QString mathImageText(const QString& pngBase64);
    static QString readLatex(const QJsonValue& reply);
    // --- settings: two-step sign-in, account deletion, storage, service status -------------

    QCoro::Task<CloudResult<TOTPStatusInfo>> fetchTOTPStatus(std::stop_token stop = {});
    QCoro::Task<CloudResult<TOTPStatusInfo>> startTOTPSetup(std::stop_token stop = {});
    // The code is trimmed and sent as it is; the service does the checking.
    QCoro::Task<CloudResult<TOTPStatusInfo>> verifyTOTPSetup(QString code, std::stop_token stop = {});
    QCoro::Task<CloudResult<void>> disableTOTP(QString code, std::stop_token stop = {});
    QCoro::Task<CloudResult<QStringList>> regenerateBackupCodes(QString code, std::stop_token stop = {});
    // "DELETE" in any letter case stands for "delete my account"; on success the saved session
    // is cleared, and a failure to clear it is the call's failure.
    QCoro::Task<CloudResult<void>> deleteAccount(QString confirmation, std::stop_token stop = {});
    // Proves the account afresh before a security change the service guards (its refusal has the
    // code "reauth_required"): the password, or a code from the authenticator app or the e-mail
    // that emailIdentityCode() asks for. The proof allows one change within a few minutes.
    QCoro::Task<CloudResult<void>> confirmIdentity(
        std::optional<QString> password, std::optional<QString> code, std::stop_token stop = {});
    // True when a code was mailed; false when none went out, as the code mailed before still works.
    QCoro::Task<CloudResult<bool>> emailIdentityCode(std::stop_token stop = {});
    QCoro::Task<CloudResult<AccountStorageUsage>> fetchStorageUsage(std::stop_token stop = {});
    QCoro::Task<CloudResult<SystemStatusSnapshot>> fetchSystemStatus(std::stop_token stop = {});
    // --- notes: page history, shared notebooks, share links, reading places (CloudAPINotes.cpp)

    // The saved versions of one page, in the service's order; a blank page id asks for "p1".
    QCoro::Task<CloudResult<std::vector<NotePageVersion>>> fetchNoteHistory(
        QString noteID, QString pageId, std::stop_token stop = {});
    // The notebooks other accounts share with the user, in the service's order.
    QCoro::Task<CloudResult<std::vector<SharedNotebookSummary>>> fetchSharedNotebooks(std::stop_token stop = {});
    // A link to the notebook to show and copy; the role is "write" only when asked for exactly.
    QCoro::Task<CloudResult<QString>> createShareLink(QString noteID, QString role, std::stop_token stop = {});
    QCoro::Task<CloudResult<std::vector<DocumentReadingPlace>>> fetchReadingPlaces(std::stop_token stop = {});
    // Records the page last turned to (held to 0…1999), at atMs or now.
    QCoro::Task<CloudResult<void>> saveReadingPlace(
        QString noteID, qint64 page, std::optional<qint64> atMs = {}, std::stop_token stop = {});
    // How those calls write their requests and read the replies.
    // A value for a query: everything but A–Z, a–z, 0–9 and "-._~" percent-encoded.
    static QString encodeQueryValue(const QString& value);
    static QString noteHistoryPath(const QString& noteID, const QString& pageId);
    static std::vector<NotePageVersion> readNoteHistory(const QJsonValue& reply);
    static std::vector<SharedNotebookSummary> readSharedNotebooks(const QJsonValue& reply);
    static QJsonObject shareLinkBody(const QString& noteID, const QString& role);
    // The reply's "url", else the origin's invite link for its "token", else the notebook's own
    // address; the token and the id percent-encoded.
    static QString readShareLink(const QJsonValue& reply, const QUrl& origin, const QString& noteID);
    static std::vector<DocumentReadingPlace> readReadingPlaces(const QJsonValue& reply);
    static QJsonObject readingPlaceBody(const QString& noteID, qint64 page, qint64 atMs);
    // Adds the notebook of a share link (or its bare token) to the user's shared notebooks, in the
    // link's role; the notebook as the service then lists it.
    QCoro::Task<CloudResult<SharedNotebookSummary>> acceptShareLink(QString link, std::stop_token stop = {});
    // The notebook a share link would add, read without accepting it: nothing changes at the
    // service, and its owner sees no one until the link is accepted.
    QCoro::Task<CloudResult<SharedNotebookSummary>> previewShareLink(QString link, std::stop_token stop = {});
    // The token of a share link ".../invite/<token>" or a bare token; none for anything else.
    static std::optional<QString> shareLinkToken(const QString& link);

private:
    const QSslConfiguration& tlsConfiguration();
    struct HttpReply {
        int status = 0;
        QByteArray body;
        QList<QByteArray> setCookies;
        QByteArray etag;
    };
    // A reply read as json() returns it: the parsed body for 2xx, else the service's refusal.
    static CloudResult<QJsonValue> jsonResult(const HttpReply& answer, ReplyShape shape = ReplyShape::object);

    // Sends the request and reads its reply. With a sink, the body is handed to it a piece at a
    // time as it arrives instead of being kept in the reply; the sink returns false to end the
    // transfer (the call then fails as cancelled).
    using BodySink = std::function<bool(QByteArrayView)>;
    QCoro::Task<CloudResult<HttpReply>> send(
        Request request, QByteArray body, std::stop_token stop, BodySink sink = {});
    // The largest reply the request's route may send.
    qint64 replyLimit(const Request& request) const;
    // authorizedRequest() without the held vault failure; saveJar: cookies that expired meanwhile
    // are dropped from the vault too, not only from memory.
    CloudResult<Request> buildRequest(
        const QString& path, const QByteArray& method, const QByteArray& accept, bool saveJar);
    // Ends the session at the service with the cookies in memory, writing nothing to the vault;
    // false when the service could not be told.
    QCoro::Task<bool> endServiceSession(std::stop_token stop);
    // A JSON request sent and its cookies taken, the reply as it came.
    QCoro::Task<CloudResult<HttpReply>> exchange(
        QString path, QByteArray method, std::optional<CloudResult<QByteArray>> body, std::stop_token stop);
    CloudResult<void> persist();
    // Takes in what the vault read: the saved session, or the failure to hold.
    void load(const CloudResult<std::optional<QByteArray>>& stored);
    void takeLateRead(const CloudResult<std::optional<QByteArray>>& stored);
    void takeLateWriteFailure(const CloudError& error);
    // A sign-out's document keeping the device token failed to store: removes the saved session
    // without it. False when the failed write was not that document.
    bool dropKeptToken(const CloudError& error);
    CloudResult<void> absorbCookies(const HttpReply& reply, const QUrl& url);
    // A GET naming the copy held (etag, when any). The reply is unchanged when it is a 304 to a
    // tag that was sent; its tag is then the sent one unless the service gave another.
    QCoro::Task<CloudResult<HttpReply>> getIfChanged(QString path, QByteArray etag, std::stop_token stop);
    static bool unchanged(const HttpReply& reply, const QByteArray& etag)
    {
        return reply.status == 304 && !etag.isEmpty();
    }
    Instant now() const;
    // One share-link call ("accept" or "preview") and the notebook it names.
    QCoro::Task<CloudResult<SharedNotebookSummary>> shareLinkCall(QString action, QString link, std::stop_token stop);

    QUrl m_origin;
    QNetworkAccessManager* m_network = nullptr;
    std::shared_ptr<SessionVault> m_vault;
    Clock* m_clock = nullptr;
    QString m_appVersion;
    QString m_deviceLabel;
    // The system's authorities plus the service's own; built on the first request.
    std::optional<QSslConfiguration> m_tls;
    bool m_tlsLacksService = false;
    std::optional<QList<QSslCertificate>> m_extraAuthorities;
    qint64 m_maxReplyBytes = 0;
    qint64 m_maxOneNotebookReplyBytes = 0;
    qint64 m_maxNotebookReplyBytes = 0;
    qint64 m_maxExportBytes = 0;
    std::chrono::milliseconds m_requestDeadline {};
    SavedSession m_saved;
    std::optional<CloudError> m_vaultFailure;
    // The held failure is the vault's read failing (not a decoding or a write).
    bool m_vaultFailureIsRead = false;
    bool m_vaultReadPending = false;
    // The last write given to the vault deletes the saved session.
    bool m_lastWriteRemoves = false;
    // ...by writing a document that keeps the device token, not yet known to be stored.
    bool m_removalKeepsToken = false;
    // The replies being waited for, each with the wake-up of its wait.
    struct ReplyWait {
        QPointer<QNetworkReply> reply;
        Wakeup* done = nullptr;
    };
    std::vector<ReplyWait> m_replyWaits;
    // Set while the client is being destroyed: every request fails at once without being sent.
    bool m_closing = false;
};

} // namespace kavori
