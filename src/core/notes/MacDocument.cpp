/*
 * Converts document kinds to and from their stored strings, recognises them by file extension, and
 * derives a document's title and symbol. An unknown stored string fails the read instead of
 * falling back to a default kind.
 */
#include "MacDocument.h"

#include "kit/Text.h"

namespace kavori {

namespace documentKind {

QString rawValue(MacDocumentKind kind)
{
    switch (kind) {
    case MacDocumentKind::pdf: return QStringLiteral("pdf");
    case MacDocumentKind::markdown: return QStringLiteral("markdown");
    case MacDocumentKind::text: return QStringLiteral("text");
    }
    return {};
}

std::optional<MacDocumentKind> fromRaw(QStringView text)
{
    // Matching against rawValue keeps each spelling in one place, but a new kind must join this
    // list too, or it would be written and never read back.
    for (MacDocumentKind kind : {MacDocumentKind::pdf, MacDocumentKind::markdown, MacDocumentKind::text}) {
        if (text == rawValue(kind))
            return kind;
    }
    return std::nullopt;
}

std::optional<MacDocumentKind> forExtension(const QString& extension)
{
    const QString lower = text::folded(extension);
    if (lower == u"pdf")
        return MacDocumentKind::pdf;
    if (lower == u"md" || lower == u"markdown")
        return MacDocumentKind::markdown;
    if (lower == u"txt")
        return MacDocumentKind::text;
    return std::nullopt;
}

} // namespace documentKind

bool readJson(const QJsonValue& v, MacDocumentKind& out, json::ReadContext& ctx)
{
    if (!v.isString())
        return ctx.fail(QStringLiteral("expected a document kind"));
    const std::optional<MacDocumentKind> kind = documentKind::fromRaw(v.toString());
    if (!kind)
        return ctx.fail(QStringLiteral("unknown document kind"));
    out = *kind;
    return true;
}

void writeJson(json::Writer& w, MacDocumentKind kind)
{
    w.writeString(QStringView(documentKind::rawValue(kind)));
}

QString MacDocument::title() const
{
    // A dot at the very start doesn't count as an extension: "notes.v2.md" gives "notes.v2", while
    // ".md" stays whole.
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot > 0 ? name.left(dot) : name;
}

QString MacDocument::symbolName() const
{
    return kind == MacDocumentKind::pdf ? QStringLiteral("doc.richtext") : QStringLiteral("doc.text");
}

} // namespace kavori
