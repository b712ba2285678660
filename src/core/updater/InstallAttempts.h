#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace kavori {

// What the updater remembers across starts, in one small file: the version a restart was to
// start (and the one it replaced), and the versions that could not start, which the install
// script replaced by the previous version again. Such a version is never offered again; only a
// newer one is.
class InstallAttempts {
public:
    explicit InstallAttempts(QString path);

    // Read once at start by the version now running. Returns the version that was to start when
    // it could not, and the previous one runs again; the attempt is then settled either way.
    std::optional<QString> settle(const QString& runningVersion);
    // Before the install script starts: version is to replace from. False, with errorString(),
    // when the record could not be written; the file then holds what it held before.
    bool recordAttempt(const QString& version, const QString& from);
    // The script did not start after all. False, with errorString(), when the record could not
    // be rewritten in full: the attempt is then gone from it all the same, with the failed
    // versions, unless not even the file could be removed.
    bool forgetAttempt();
    // Why the last write of the record failed.
    const QString& errorString() const { return m_error; }
    // True when the version could not start here, or is not newer than one that could not.
    bool isRefused(const QString& version) const;
    // The version that could not start and so refuses this one: itself when it is one.
    std::optional<QString> refusedBy(const QString& version) const;
    const QStringList& failedVersions() const { return m_failed; }

private:
    bool save();

    QString m_path;
    QString m_attempted;
    QString m_from;
    QStringList m_failed;
    QString m_error;
};

} // namespace kavori
