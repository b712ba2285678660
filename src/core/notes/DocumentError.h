#pragma once

#include <QString>

namespace kavori {

// The document library's one error type; message() is what the user sees.
class DocumentError {
public:
    enum class Kind {
        fileTooLarge,
        unsupportedFormat,
        unreadableFile,
        storageUnavailable,
        system, // a failure of the file system, described by the system
    };

    static DocumentError fileTooLarge(qint64 limitMB) { return { Kind::fileTooLarge, limitMB, {} }; }
    static DocumentError unsupportedFormat() { return { Kind::unsupportedFormat, 0, {} }; }
    static DocumentError unreadableFile() { return { Kind::unreadableFile, 0, {} }; }
    static DocumentError storageUnavailable() { return { Kind::storageUnavailable, 0, {} }; }
    static DocumentError system(const QString& description) { return { Kind::system, 0, description }; }

    Kind kind() const { return m_kind; }
    qint64 limitMB() const { return m_limitMB; }
    QString message() const;

    // By case, and by limit for fileTooLarge.
    bool operator==(const DocumentError& other) const { return m_kind == other.m_kind && m_limitMB == other.m_limitMB; }

private:
    DocumentError(Kind kind, qint64 limitMB, QString description)
        : m_kind(kind)
        , m_limitMB(limitMB)
        , m_description(std::move(description))
    {
    }

    Kind m_kind;
    qint64 m_limitMB;
    QString m_description;
};

} // namespace kavori
