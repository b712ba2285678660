/*
 * Keeps the saved sign-in in the desktop keyring through libsecret, and falls back to a file when
 * the keyring can't be used. A read asks the keyring on a thread of its own and waits a limited
 * time; an answer that comes later is posted back and handed to m_lateRead. The two threads share
 * one Lookup, guarded by its lock. A newer read, a write or the vault's end drops the read still
 * pending. At start, a sign-in found in the file is moved to the keyring.
 */
#include "KeychainSessionVault.h"

#include "cloud/FileSessionVault.h"
#include "ui/PlatformTexts.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QMutex>
#include <QWaitCondition>
#include <thread>

// GLib's headers name struct members "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <libsecret/secret.h>
#pragma pop_macro("signals")

namespace kavori {

namespace {

const SecretSchema* schema()
{
    // The entry with a null name ends the attribute list. With SECRET_SCHEMA_NONE the schema's
    // name is matched too, so changing it would make items already saved impossible to find.
    static const SecretSchema s = { "org.kavori.app.SavedSession", SECRET_SCHEMA_NONE,
        {
            { "service", SECRET_SCHEMA_ATTRIBUTE_STRING },
            { "account", SECRET_SCHEMA_ATTRIBUTE_STRING },
            { nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING },
        },
        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr };
    return &s;
}

struct ErrorHolder {
    GError* error = nullptr;
    ~ErrorHolder()
    {
        if (error)
            g_error_free(error);
    }
};

// What the keyring answered: the item's bytes, none when there is no item, or a failure.
struct Found {
    bool failed = false;
    std::optional<QByteArray> bytes;

    // Called on the vault's side, not the reading thread, because the failure text goes through
    // translations.
    CloudResult<std::optional<QByteArray>> result() const
    {
        if (failed)
            return CloudFailure { 0, KeychainSessionVault::unlockMessage() };
        return bytes;
    }
};

// Runs on the reading thread: nothing here touches Qt's translations or objects.
Found lookUp(const QByteArray& service, const QByteArray& account)
{
    ErrorHolder e;
    SecretValue* value = secret_password_lookup_binary_sync(
        schema(), nullptr, &e.error, "service", service.constData(), "account", account.constData(), nullptr);
    if (e.error)
        return Found { true, std::nullopt };
    // No value and no error means the keyring has no such item, which is a successful, empty
    // answer.
    if (!value)
        return Found {};
    gsize length = 0;
    const gchar* data = secret_value_get(value, &length);
    // Copied, because the data belongs to the secret value released on the next line.
    QByteArray bytes(data, qsizetype(length));
    secret_value_unref(value);
    return Found { false, std::move(bytes) };
}

} // namespace

// One read, shared by the thread that asks the keyring and the vault that waits for it.
struct KeychainSessionVault::Lookup {
    QMutex lock;
    QWaitCondition answered;
    std::optional<Found> found;
    // Set once the vault has stopped waiting and wants the answer posted; cleared when it no
    // longer does (a write, another read, the vault's end).
    KeychainSessionVault* waiting = nullptr;
};

KeychainSessionVault::KeychainSessionVault(QString service, QString account, std::chrono::milliseconds wait)
    : m_service(std::move(service))
    , m_account(std::move(account))
    , m_wait(wait)
    , m_mailbox(std::make_unique<QObject>())
{
}

KeychainSessionVault::~KeychainSessionVault()
{
    dropPending();
}

void KeychainSessionVault::dropPending()
{
    if (!m_pending)
        return;
    // The reader posts while holding this lock, so once it is taken here the reader has either
    // finished posting or will find no one waiting. An answer already queued is turned away by
    // deliver().
    QMutexLocker locker(&m_pending->lock);
    m_pending->waiting = nullptr;
    locker.unlock();
    m_pending.reset();
}

void KeychainSessionVault::deliver(const std::shared_ptr<Lookup>& lookup)
{
    if (m_pending != lookup)
        return;
    // Cleared before the callback, which may start another read. The queued call holds its own
    // reference, so the lookup lives on.
    m_pending.reset();
    QMutexLocker locker(&lookup->lock);
    const Found found = *lookup->found;
    locker.unlock();
    if (m_lateRead)
        m_lateRead(found.result());
}

QString KeychainSessionVault::unlockMessage()
{
    return PlatformTexts::unlockKeyringToAccess();
}

QString KeychainSessionVault::saveMessage()
{
    return QCoreApplication::translate("KeychainSessionVault", "Couldn’t save your sign-in securely.");
}

QString KeychainSessionVault::removeMessage()
{
    return QCoreApplication::translate("KeychainSessionVault", "Couldn’t remove the saved sign-in.");
}

CloudResult<std::optional<QByteArray>> KeychainSessionVault::read()
{
    dropPending();
    auto lookup = std::make_shared<Lookup>();
    // A thread of its own rather than the pool's: a keyring that never answers keeps it, and the
    // application waits for its pool when it ends.
    std::thread([lookup, service = m_service.toUtf8(), account = m_account.toUtf8()] {
        Found found = lookUp(service, account);
        QMutexLocker locker(&lookup->lock);
        lookup->found = std::move(found);
        lookup->answered.wakeAll();
        if (KeychainSessionVault* vault = lookup->waiting)
            QMetaObject::invokeMethod(
                vault->m_mailbox.get(), [vault, lookup] { vault->deliver(lookup); }, Qt::QueuedConnection);
    }).detach();

    QMutexLocker locker(&lookup->lock);
    const QDeadlineTimer deadline(m_wait);
    // The loop covers wake-ups without an answer, and the fixed deadline keeps them from
    // lengthening the wait. An answer may land just as time runs out, so found is checked once
    // more below.
    while (!lookup->found)
        if (!lookup->answered.wait(&lookup->lock, deadline))
            break;
    if (lookup->found)
        return lookup->found->result();
    // Still under the lock held since the last check, so an answer can't slip between the two.
    // With a wait of 100 ms, an answer at 40 ms is returned directly; one at 300 ms gives a
    // failure at 100 ms and reaches m_lateRead afterwards.
    lookup->waiting = this;
    m_pending = lookup;
    return CloudFailure { 0, unlockMessage() };
}

CloudResult<void> KeychainSessionVault::write(const std::optional<QByteArray>& bytes)
{
    // Otherwise a late answer could report what the keyring held before this write.
    dropPending();
    ErrorHolder e;
    const QByteArray service = m_service.toUtf8();
    const QByteArray account = m_account.toUtf8();
    if (!bytes) {
        secret_password_clear_sync(
            schema(), nullptr, &e.error, "service", service.constData(), "account", account.constData(), nullptr);
        // Only an error counts as failure: clearing an item that does not exist succeeds.
        if (e.error)
            return CloudFailure { 0, removeMessage() };
        return {};
    }
    SecretValue* value = secret_value_new(bytes->constData(), bytes->size(), "application/json");
    const QByteArray label = QStringLiteral("Kavori sign-in (%1)").arg(m_service).toUtf8();
    // An item with the same attributes is replaced, so saving again does not pile up copies.
    secret_password_store_binary_sync(schema(), SECRET_COLLECTION_DEFAULT, label.constData(), value, nullptr,
        &e.error, "service", service.constData(), "account", account.constData(), nullptr);
    secret_value_unref(value);
    if (e.error)
        return CloudFailure { 0, saveMessage() };
    return {};
}

// Asks the bus, not the keyring itself, whether the service runs or could be started on demand.
bool KeychainSessionVault::isServiceAvailable(std::chrono::milliseconds wait)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    const QDeadlineTimer deadline(wait);
    const auto ask = [&](const QString& method, const QVariantList& arguments) {
        QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
            QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus"), method);
        call.setArguments(arguments);
        // Both questions share one deadline: of a wait of 1000 ms, a first call taking 700 ms
        // leaves 300 ms for the second.
        const qint64 left = deadline.remainingTime();
        if (left <= 0)
            return QDBusMessage();
        const QDBusMessage reply = bus.call(call, QDBus::Block, int(left));
        // Errors and empty replies become an invalid message, so callers may take the first
        // argument once they have checked the type.
        return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() ? reply : QDBusMessage();
    };
    const QString name = QStringLiteral("org.freedesktop.secrets");
    const QDBusMessage registered = ask(QStringLiteral("NameHasOwner"), { name });
    if (registered.type() == QDBusMessage::ReplyMessage && registered.arguments().first().toBool())
        return true;
    const QDBusMessage activatable = ask(QStringLiteral("ListActivatableNames"), {});
    return activatable.type() == QDBusMessage::ReplyMessage
        && activatable.arguments().first().toStringList().contains(name);
}

// True means the destination can be used from now on; false leaves the source as it was. A session
// already in the destination is kept, not overwritten.
bool KeychainSessionVault::moveSession(SessionVault& from, SessionVault& to)
{
    const CloudResult<std::optional<QByteArray>> saved = from.read();
    if (!saved.ok() || !*saved)
        return true; // nothing to move (or nothing readable: the file vault reports it itself)
    const CloudResult<std::optional<QByteArray>> there = to.read();
    if (!there.ok())
        return false;
    if (!*there && !to.write(**saved).ok())
        return false;
    // The keyring holds the session now; the copy in clear leaves the disk.
    (void)from.write(std::nullopt);
    return true;
}

std::shared_ptr<SessionVault> KeychainSessionVault::chooseDefault(const QString& service, const QString& filePath)
{
    auto file = std::make_shared<FileSessionVault>(filePath);
    if (!isServiceAvailable())
        return file;
    auto keyring = std::make_shared<KeychainSessionVault>(service);
    // The file still holds the sign-in when the move fails, so going on with it keeps the user
    // signed in.
    if (!moveSession(*file, *keyring))
        return file;
    return keyring;
}

} // namespace kavori
