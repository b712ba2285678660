#pragma once

#include "core/kit/Instant.h"
#include "core/kit/Json.h"

#include <QString>
#include <QUuid>
#include <optional>

namespace kavori {

// The kind of an imported document; its text form is stored in the library index.
enum class DocumentKind { pdf, markdown, text };

namespace documentKind {
QString rawValue(DocumentKind kind);
std::optional<DocumentKind> fromRaw(QStringView text);
// The kind for a file extension compared in lower case; none for anything unsupported.
std::optional<DocumentKind> forExtension(const QString& extension);
} // namespace documentKind

bool readJson(const QJsonValue& v, DocumentKind& out, json::ReadContext& ctx);
void writeJson(json::Writer& w, DocumentKind kind);

// One imported document, as listed in the library index.
struct Document {
    QUuid id; // also the name of the document's folder
    QString name; // the stored file's name, with its extension
    DocumentKind kind = DocumentKind::pdf;
    qint64 byteCount = 0;
    Instant addedAt;
    std::optional<qint64> pageCount; // PDF only
    qint64 lastPage = 0; // 0-based PDF page last viewed

    // The name without its extension: "Lecture 3.pdf" shows as "Lecture 3".
    QString title() const;
    // The symbol drawn for the kind.
    QString symbolName() const;

    bool operator==(const Document&) const = default;
    template <class Io, class Self> static void fields(Io& io, Self& s)
    {
        io("id", s.id);
        io("name", s.name);
        io("kind", s.kind);
        io("byteCount", s.byteCount);
        io("addedAt", s.addedAt);
        io("pageCount", s.pageCount);
        io("lastPage", s.lastPage);
    }
};

} // namespace kavori
