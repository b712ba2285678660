#pragma once

#include <QString>

namespace kavori {

// The document library's one error type; message() is what the user sees.
class MacDocumentError {
public:
    enum class Kind {
        fileTooLarge,
        unsupportedFormat,
        unreadableFile,
        storageUnavailable,
        system, // a failure of the file system, described by the system
    };

    static MacDocumentError fileTooLarge(qint64 limitMB) { return {Kind::fileTooLarge, limitMB, {}}; }
    static MacDocumentError unsupportedFormat() { return {Kind::unsupportedFormat, 0, {}}; }
    static MacDocumentError unreadableFile() { return {Kind::unreadableFile, 0, {}}; }
    static MacDocumentError storageUnavailable() { return {Kind::storageUnavailable, 0, {}}; }
    static MacDocumentError system(const QString& description) { return {Kind::system, 0, description}; }

    Kind kind() const { return m_kind; }
    qint64 limitMB() const { return m_limitMB; }
    QString message() const;

    // By case, and by limit for fileTooLarge.
    bool operator==(const MacDocumentError& other) const
    {
        return m_kind == other.m_kind && m_limitMB == other.m_limitMB;
    }

private:
    MacDocumentError(Kind kind, qint64 limitMB, QString description)
        : m_kind(kind), m_limitMB(limitMB), m_description(std::move(description))
    {
    }

    Kind m_kind;
    qint64 m_limitMB;
    QString m_description;
};

} // namespace kavori
