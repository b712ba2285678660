#pragma once

#include <QString>
#include <QTemporaryDir>

namespace kavori::test {

// A temporary folder removed with the test; also points the standard locations into it so no
// test touches the real home folder.
class TempDir {
public:
    TempDir();
    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }
    // Writes bytes to a file under the folder, creating parent folders.
    QString write(const QString& name, const QByteArray& bytes) const;
    static QByteArray read(const QString& path);

private:
    QTemporaryDir m_dir;
};

// Sets XDG_DATA_HOME and friends to a private folder before any test runs (QStandardPaths test mode).
void useIsolatedStandardPaths();

} // namespace kavori::test
