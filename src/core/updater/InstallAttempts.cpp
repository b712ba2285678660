#include "InstallAttempts.h"

#include "core/kit/AtomicFile.h"
#include "core/updater/Updater.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace kavori {

InstallAttempts::InstallAttempts(QString path)
    : m_path(std::move(path))
{
    AtomicFile::removeStaleTemporaries(m_path);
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

bool InstallAttempts::forgetAttempt()
{
    m_attempted.clear();
    m_from.clear();
    if (save())
        return true;
    const QString error = m_error;
    // Left in the file, the attempt would make the next start take a version that never ran for
    // one that could not start. Without the file the failed versions are forgotten too, which at
    // worst offers one of them once more; the smaller record may fit where the old one was.
    QFile file(m_path);
    if (!file.remove() && file.exists()) {
        m_error = file.errorString();
        return false;
    }
    if (save())
        return true;
    m_error = error;
    return false;
}

bool InstallAttempts::isRefused(const QString& version) const
{
    return refusedBy(version).has_value();
}

std::optional<QString> InstallAttempts::refusedBy(const QString& version) const
{
    if (m_failed.contains(version))
        return version;
    const auto refusing = std::find_if(m_failed.cbegin(), m_failed.cend(),
        [&](const QString& failed) { return !Updater::isNewerVersion(version, failed); });
    if (refusing == m_failed.cend())
        return std::nullopt;
    return *refusing;
}

bool InstallAttempts::save()
{
    m_error.clear();
    if (m_attempted.isEmpty() && m_failed.isEmpty()) {
        QFile file(m_path);
        if (file.remove() || !file.exists())
            return true;
        m_error = file.errorString();
        return false;
    }
    QJsonObject stored;
    if (!m_attempted.isEmpty()) {
        stored.insert(QLatin1String("attempted"), m_attempted);
        stored.insert(QLatin1String("from"), m_from);
    }
    if (!m_failed.isEmpty())
        stored.insert(QLatin1String("failed"), QJsonArray::fromStringList(m_failed));
    if (!AtomicFile::makeOwnerOnlyFolder(QFileInfo(m_path).path())) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    // A record cut short by a full disk would let a version that could not start be offered
    // again: the old record stays unless the new one reached the disk whole.
    const std::optional<QString> failure
        = AtomicFile::write(m_path, { QJsonDocument(stored).toJson(QJsonDocument::Compact) });
    m_error = failure.value_or(QString());
    return !failure;
}

} // namespace kavori
