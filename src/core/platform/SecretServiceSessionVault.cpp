#include "SecretServiceSessionVault.h"

#include "FileSessionVault.h"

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

    CloudResult<std::optional<QByteArray>> result() const
    {
        if (failed)
            return CloudFailure { 0, SecretServiceSessionVault::unlockMessage() };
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
    if (!value) {
        // Nothing stored, or an item whose keyring stayed locked (its unlock prompt dismissed, or
        // no one to show it): the lookup tells neither from the other, and the second is no
        // "nothing saved" that a sign-out would then delete.
        GHashTable* attributes = secret_attributes_build(
            schema(), "service", service.constData(), "account", account.constData(), nullptr);
        ErrorHolder searched;
        GList* items
            = secret_service_search_sync(nullptr, schema(), attributes, SECRET_SEARCH_ALL, nullptr, &searched.error);
        g_hash_table_unref(attributes);
        const bool kept = items != nullptr;
        g_list_free_full(items, g_object_unref);
        if (searched.error || kept)
            return Found { true, std::nullopt };
        return Found {};
    }
    gsize length = 0;
    const gchar* data = secret_value_get(value, &length);
    QByteArray bytes(data, qsizetype(length));
    secret_value_unref(value);
    return Found { false, std::move(bytes) };
}

} // namespace

// One read, shared by the thread that asks the keyring and the vault that waits for it.
struct SecretServiceSessionVault::Lookup {
    QMutex lock;
    QWaitCondition answered;
    std::optional<Found> found;
    // Set once the vault has stopped waiting and wants the answer posted; cleared when it no
    // longer does (a write, another read, the vault's end).
    SecretServiceSessionVault* waiting = nullptr;
};

// The writes, shared by the vault and its writing thread. Writes are numbered as the vault
// accepts them; only the newest one not yet begun waits, the ones it replaced count as done.
struct SecretServiceSessionVault::Writer {
    QMutex lock;
    QWaitCondition changed;
    std::optional<std::optional<QByteArray>> next;
    quint64 accepted = 0;
    quint64 done = 0; // every write up to this one is stored, failed or replaced
    Outcome last = Outcome::stored; // the outcome of write `done`
    // Cleared at the vault's end: nothing more is begun, and the write under way is called off.
    SecretServiceSessionVault* vault = nullptr;
    GCancellable* cancellable = g_cancellable_new();

    ~Writer() { g_object_unref(cancellable); }
};

namespace {

// Runs on the writing thread, like lookUp().
bool store(const QByteArray& service, const QByteArray& account, const QByteArray& label,
    const std::optional<QByteArray>& bytes, GCancellable* cancellable)
{
    ErrorHolder e;
    if (!bytes) {
        // Not secret_password_clear_sync(): it passes over an item whose keyring is locked and
        // reports success, and the signed-out session would come back at the next start. The
        // keyring is asked to unlock (its prompt) and whatever stays locked fails the removal.
        GHashTable* attributes = secret_attributes_build(
            schema(), "service", service.constData(), "account", account.constData(), nullptr);
        GList* items = secret_service_search_sync(nullptr, schema(), attributes,
            SecretSearchFlags(SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK), cancellable, &e.error);
        g_hash_table_unref(attributes);
        bool removed = !e.error;
        for (GList* at = items; at && removed; at = at->next) {
            SecretItem* item = SECRET_ITEM(at->data);
            ErrorHolder deleted;
            removed = !secret_item_get_locked(item) && secret_item_delete_sync(item, cancellable, &deleted.error);
        }
        g_list_free_full(items, g_object_unref);
        return removed;
    }
    SecretValue* value = secret_value_new(bytes->constData(), bytes->size(), "application/json");
    secret_password_store_binary_sync(schema(), SECRET_COLLECTION_DEFAULT, label.constData(), value, cancellable,
        &e.error, "service", service.constData(), "account", account.constData(), nullptr);
    secret_value_unref(value);
    return !e.error;
}

} // namespace

QString SecretServiceSessionVault::unlockMessage()
{
    // Named among the texts that speak of this computer, where its translations are kept.
    return QCoreApplication::translate(
        "PlatformTexts", "Unlock your computer’s keyring to access your Kavori account.");
}

QString SecretServiceSessionVault::saveMessage()
{
    return QCoreApplication::translate("SecretServiceSessionVault", "Couldn’t save your sign-in securely.");
}

QString SecretServiceSessionVault::removeMessage()
{
    return QCoreApplication::translate("SecretServiceSessionVault", "Couldn’t remove the saved sign-in.");
}

SecretServiceSessionVault::SecretServiceSessionVault(QString service, QString account, std::chrono::milliseconds wait)
    : m_service(std::move(service))
    , m_account(std::move(account))
    , m_wait(wait)
    , m_mailbox(std::make_unique<QObject>())
{
}

SecretServiceSessionVault::~SecretServiceSessionVault()
{
    dropPending();
    if (m_writer) {
        QMutexLocker locker(&m_writer->lock);
        m_writer->vault = nullptr;
        m_writer->changed.wakeAll();
        locker.unlock();
        g_cancellable_cancel(m_writer->cancellable);
    }
}

void SecretServiceSessionVault::dropPending()
{
    if (!m_pending)
        return;
    QMutexLocker locker(&m_pending->lock);
    m_pending->waiting = nullptr;
    locker.unlock();
    m_pending.reset();
}

void SecretServiceSessionVault::deliver(const std::shared_ptr<Lookup>& lookup)
{
    if (m_pending != lookup)
        return;
    m_pending.reset();
    QMutexLocker locker(&lookup->lock);
    const Found found = *lookup->found;
    locker.unlock();
    if (m_lateRead)
        m_lateRead(found.result());
}

std::shared_ptr<SecretServiceSessionVault::Lookup> SecretServiceSessionVault::startLookup()
{
    auto lookup = std::make_shared<Lookup>();
    // A thread of its own rather than the pool's: a keyring that never answers keeps it, and the
    // application waits for its pool when it ends.
    std::thread([lookup, service = m_service.toUtf8(), account = m_account.toUtf8()] {
        Found found = lookUp(service, account);
        QMutexLocker locker(&lookup->lock);
        lookup->found = std::move(found);
        lookup->answered.wakeAll();
        if (SecretServiceSessionVault* vault = lookup->waiting)
            QMetaObject::invokeMethod(
                vault->m_mailbox.get(), [vault, lookup] { vault->deliver(lookup); }, Qt::QueuedConnection);
    }).detach();
    return lookup;
}

CloudResult<std::optional<QByteArray>> SecretServiceSessionVault::read()
{
    dropPending();
    // The keyring may still hold an older session than the one on its way there.
    if (hasWritesUnderWay())
        return m_written;
    const std::shared_ptr<Lookup> lookup = startLookup();
    QMutexLocker locker(&lookup->lock);
    const QDeadlineTimer deadline(m_wait);
    while (!lookup->found)
        if (!lookup->answered.wait(&lookup->lock, deadline))
            break;
    if (lookup->found)
        return lookup->found->result();
    lookup->waiting = this;
    m_pending = lookup;
    return CloudFailure { 0, unlockMessage() };
}

bool SecretServiceSessionVault::readAgain()
{
    if (m_pending)
        return true; // the read under way answers
    if (hasWritesUnderWay()) {
        QMetaObject::invokeMethod(
            m_mailbox.get(),
            [this, written = m_written] {
                if (m_lateRead)
                    m_lateRead(written);
            },
            Qt::QueuedConnection);
        return true;
    }
    const std::shared_ptr<Lookup> lookup = startLookup();
    QMutexLocker locker(&lookup->lock);
    m_pending = lookup;
    if (lookup->found) // answered already: posted all the same, like any late answer
        QMetaObject::invokeMethod(
            m_mailbox.get(), [this, lookup] { deliver(lookup); }, Qt::QueuedConnection);
    else
        lookup->waiting = this;
    return true;
}

CloudResult<void> SecretServiceSessionVault::resultOf(Outcome outcome)
{
    switch (outcome) {
    case Outcome::stored:
        return {};
    case Outcome::saveFailed:
        return CloudFailure { 0, saveMessage() };
    case Outcome::removeFailed:
        return CloudFailure { 0, removeMessage() };
    }
    return {};
}

CloudResult<void> SecretServiceSessionVault::write(const std::optional<QByteArray>& bytes)
{
    dropPending();
    m_written = bytes;
    if (!m_writer) {
        m_writer = std::make_shared<Writer>();
        m_writer->vault = this;
        // Its own thread for the reason the reads have theirs; it ends with the vault, once the
        // write under way (called off by then) returns.
        std::thread([writer = m_writer, service = m_service.toUtf8(), account = m_account.toUtf8(),
                        label = QStringLiteral("Kavori sign-in (%1)").arg(m_service).toUtf8()] {
            QMutexLocker locker(&writer->lock);
            for (;;) {
                while (writer->vault && !writer->next)
                    writer->changed.wait(&writer->lock);
                if (!writer->vault)
                    return;
                const std::optional<QByteArray> bytes = *std::exchange(writer->next, std::nullopt);
                const quint64 number = writer->accepted;
                locker.unlock();
                const bool stored = store(service, account, label, bytes, writer->cancellable);
                locker.relock();
                writer->done = number;
                writer->last = stored ? Outcome::stored : bytes ? Outcome::saveFailed : Outcome::removeFailed;
                writer->changed.wakeAll();
                // A write waiting already replaces this one: only its own failure would count.
                if (!stored && !writer->next && writer->vault) {
                    SecretServiceSessionVault* vault = writer->vault;
                    const Outcome outcome = writer->last;
                    QMetaObject::invokeMethod(
                        vault->m_mailbox.get(),
                        [vault, number, outcome] { vault->deliverWriteFailure(number, outcome); },
                        Qt::QueuedConnection);
                }
            }
        }).detach();
    }
    QMutexLocker locker(&m_writer->lock);
    m_writer->next = bytes;
    ++m_writer->accepted;
    m_writer->changed.wakeAll();
    return {};
}

bool SecretServiceSessionVault::hasWritesUnderWay() const
{
    if (!m_writer)
        return false;
    QMutexLocker locker(&m_writer->lock);
    return m_writer->done != m_writer->accepted;
}

void SecretServiceSessionVault::deliverWriteFailure(quint64 write, Outcome outcome)
{
    {
        QMutexLocker locker(&m_writer->lock);
        if (write != m_writer->accepted)
            return; // written again since: that write decides
    }
    if (m_lateWrite)
        m_lateWrite(resultOf(outcome).error());
}

std::optional<CloudResult<void>> SecretServiceSessionVault::finishWrites(std::chrono::milliseconds wait)
{
    if (!m_writer)
        return CloudResult<void> {};
    QMutexLocker locker(&m_writer->lock);
    const QDeadlineTimer deadline(wait);
    while (m_writer->done != m_writer->accepted)
        if (!m_writer->changed.wait(&m_writer->lock, deadline))
            break;
    if (m_writer->done != m_writer->accepted)
        return std::nullopt;
    const Outcome last = m_writer->last;
    locker.unlock();
    return resultOf(last);
}

bool SecretServiceSessionVault::isServiceAvailable(std::chrono::milliseconds wait)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    const QDeadlineTimer deadline(wait);
    const auto ask = [&](const QString& method, const QVariantList& arguments) {
        QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
            QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus"), method);
        call.setArguments(arguments);
        const qint64 left = deadline.remainingTime();
        if (left <= 0)
            return QDBusMessage();
        const QDBusMessage reply = bus.call(call, QDBus::Block, int(left));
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

bool SecretServiceSessionVault::moveSession(SessionVault& from, SessionVault& to, std::chrono::milliseconds wait)
{
    const CloudResult<std::optional<QByteArray>> saved = from.read();
    if (!saved.ok() || !*saved)
        return true; // nothing to move (or nothing readable: the file vault reports it itself)
    const CloudResult<std::optional<QByteArray>> there = to.read();
    if (!there.ok())
        return false;
    if (!*there) {
        if (!to.write(**saved).ok())
            return false;
        // Stored for certain before the file goes.
        const std::optional<CloudResult<void>> stored = to.finishWrites(wait);
        if (!stored || !stored->ok())
            return false;
    }
    // The keyring holds the session now; the copy in clear leaves the disk.
    (void)from.write(std::nullopt);
    return true;
}

std::shared_ptr<SessionVault> SecretServiceSessionVault::chooseDefault(
    const QString& service, const QString& filePath, QThread* home)
{
    auto file = std::make_shared<FileSessionVault>(filePath);
    if (!isServiceAvailable())
        return file;
    auto keyring = std::make_shared<SecretServiceSessionVault>(service);
    if (!moveSession(*file, *keyring))
        return file;
    // What was posted to it so far goes along.
    if (home)
        keyring->m_mailbox->moveToThread(home);
    return keyring;
}

} // namespace kavori
