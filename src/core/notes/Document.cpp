/*
 * Maps document kinds to and from their stored text and derives what the interface shows for a
 * document. JSON reading and writing both go through rawValue, so a kind reads back from the text
 * it was written as.
 */
#include "Document.h"

#include "core/kit/Text.h"

namespace kavori {

namespace documentKind {

QString rawValue(DocumentKind kind)
{
    switch (kind) {
    case DocumentKind::pdf:
        return QStringLiteral("pdf");
    case DocumentKind::markdown:
        return QStringLiteral("markdown");
    case DocumentKind::text:
        return QStringLiteral("text");
    }
    // Reached only by a value outside the enum, which yields a null string.
    return {};
}

std::optional<DocumentKind> fromRaw(QStringView text)
{
    // The match is exact, so "PDF" gives none here. A new kind must join this list or its stored
    // text won't read back.
    for (DocumentKind kind : { DocumentKind::pdf, DocumentKind::markdown, DocumentKind::text }) {
        if (text == rawValue(kind))
            return kind;
    }
    return std::nullopt;
}

std::optional<DocumentKind> forExtension(const QString& extension)
{
    const QString lower = text::folded(extension);
    if (lower == u"pdf")
        return DocumentKind::pdf;
    if (lower == u"md" || lower == u"markdown")
        return DocumentKind::markdown;
    if (lower == u"txt")
        return DocumentKind::text;
    return std::nullopt;
}

} // namespace documentKind

bool readJson(const QJsonValue& v, DocumentKind& out, json::ReadContext& ctx)
{
    if (!v.isString())
        return ctx.fail(QStringLiteral("expected a document kind"));
    const std::optional<DocumentKind> kind = documentKind::fromRaw(v.toString());
    if (!kind)
        return ctx.fail(QStringLiteral("unknown document kind"));
    // Set only on success; a failed read leaves out as it was.
    out = *kind;
    return true;
}

void writeJson(json::Writer& w, DocumentKind kind)
{
    w.writeString(QStringView(documentKind::rawValue(kind)));
}

QString Document::title() const
{
    // The last dot counts, so "a.b.pdf" gives "a.b"; a dot at index 0, as in ".pdf", keeps the
    // whole name.
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot > 0 ? name.left(dot) : name;
}

QString Document::symbolName() const
{
    return kind == DocumentKind::pdf ? QStringLiteral("doc.richtext") : QStringLiteral("doc.text");
}

} // namespace kavori
