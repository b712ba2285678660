#include "KeychainSessionVault.h"

#include "cloud/FileSessionVault.h"
#include "ui/PlatformTexts.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>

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

} // namespace

KeychainSessionVault::KeychainSessionVault(QString service, QString account)
    : m_service(std::move(service))
    , m_account(std::move(account))
{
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
    ErrorHolder e;
    const QByteArray service = m_service.toUtf8();
    const QByteArray account = m_account.toUtf8();
    SecretValue* value = secret_password_lookup_binary_sync(
        schema(), nullptr, &e.error, "service", service.constData(), "account", account.constData(), nullptr);
    if (e.error)
        return CloudFailure { 0, unlockMessage() };
    if (!value)
        return std::optional<QByteArray>();
    gsize length = 0;
    const gchar* data = secret_value_get(value, &length);
    QByteArray bytes(data, qsizetype(length));
    secret_value_unref(value);
    return std::optional<QByteArray>(std::move(bytes));
}

CloudResult<void> KeychainSessionVault::write(const std::optional<QByteArray>& bytes)
{
    ErrorHolder e;
    const QByteArray service = m_service.toUtf8();
    const QByteArray account = m_account.toUtf8();
    if (!bytes) {
        secret_password_clear_sync(
            schema(), nullptr, &e.error, "service", service.constData(), "account", account.constData(), nullptr);
        if (e.error)
            return CloudFailure { 0, removeMessage() };
        return {};
    }
    SecretValue* value = secret_value_new(bytes->constData(), bytes->size(), "application/json");
    const QByteArray label = QStringLiteral("Kavori sign-in (%1)").arg(m_service).toUtf8();
    secret_password_store_binary_sync(schema(), SECRET_COLLECTION_DEFAULT, label.constData(), value, nullptr,
        &e.error, "service", service.constData(), "account", account.constData(), nullptr);
    secret_value_unref(value);
    if (e.error)
        return CloudFailure { 0, saveMessage() };
    return {};
}

bool KeychainSessionVault::isServiceAvailable()
{
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    if (!bus)
        return false;
    const QString name = QStringLiteral("org.freedesktop.secrets");
    if (bus->isServiceRegistered(name).value())
        return true;
    const QDBusReply<QStringList> activatable = bus->call(QStringLiteral("ListActivatableNames"));
    return activatable.isValid() && activatable.value().contains(name);
}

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
    if (!moveSession(*file, *keyring))
        return file;
    return keyring;
}

} // namespace kavori
