#include "InstallAttempts.h"

#include "kit/AtomicFile.h"
#include "updater/Updater.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <algorithm>

namespace kavori {

InstallAttempts::InstallAttempts(QString path)
    : m_path(std::move(path))
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // A damaged file is as good as none: at worst a failed version is offered once more.
    const QJsonObject stored = QJsonDocument::fromJson(file.read(64 * 1024)).object();
    const auto version = [](const QJsonValue& value) {
        const QString text = value.toString();
        return Updater::isValidVersion(text) ? text : QString();
    };
    m_attempted = version(stored.value(QLatin1String("attempted")));
    m_from = version(stored.value(QLatin1String("from")));
    for (const QJsonValue& failed : stored.value(QLatin1String("failed")).toArray()) {
        if (const QString v = version(failed); !v.isEmpty() && !m_failed.contains(v))
            m_failed.append(v);
    }
}

std::optional<QString> InstallAttempts::settle(const QString& runningVersion)
{
    std::optional<QString> failed;
    const bool hadAttempt = !m_attempted.isEmpty();
    if (hadAttempt && m_attempted != runningVersion && m_from == runningVersion) {
        failed = m_attempted;
        if (!m_failed.contains(m_attempted))
            m_failed.append(m_attempted);
    }
    // Versions this one already passed need no memory any more.
    const qsizetype before = m_failed.size();
    m_failed.removeIf([&](const QString& v) { return !Updater::isNewerVersion(v, runningVersion); });
    m_attempted.clear();
    m_from.clear();
    if (hadAttempt || m_failed.size() != before)
        save();
    return failed;
}

bool InstallAttempts::recordAttempt(const QString& version, const QString& from)
{
    m_attempted = version;
    m_from = from;
    return save();
}

void InstallAttempts::forgetAttempt()
{
    m_attempted.clear();
    m_from.clear();
    save();
}

bool InstallAttempts::isRefused(const QString& version) const
{
    return std::any_of(m_failed.cbegin(), m_failed.cend(),
        [&](const QString& failed) { return !Updater::isNewerVersion(version, failed); });
}

bool InstallAttempts::save() const
{
    if (m_attempted.isEmpty() && m_failed.isEmpty()) {
        QFile::remove(m_path);
        return !QFileInfo::exists(m_path);
    }
    QJsonObject stored;
    if (!m_attempted.isEmpty()) {
        stored.insert(QLatin1String("attempted"), m_attempted);
        stored.insert(QLatin1String("from"), m_from);
    }
    if (!m_failed.isEmpty())
        stored.insert(QLatin1String("failed"), QJsonArray::fromStringList(m_failed));
    if (!AtomicFile::makeOwnerOnlyFolder(QFileInfo(m_path).path()))
        return false;
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QJsonDocument(stored).toJson(QJsonDocument::Compact));
    return file.commit();
}

} // namespace kavori
