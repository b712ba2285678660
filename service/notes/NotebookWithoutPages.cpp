#include "NotebookWithoutPages.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <simdjson.h>

namespace kavori::service {

namespace {

// A member's key as JSON text, quotes included.
QByteArray quotedKey(std::string_view key)
{
    const QByteArray array = QJsonDocument(QJsonArray { QString::fromUtf8(key.data(), qsizetype(key.size())) })
                                 .toJson(QJsonDocument::Compact);
    return array.sliced(1, array.size() - 2); // without the brackets
}

} // namespace

NotebookWithoutPages::NotebookWithoutPages() = default;
NotebookWithoutPages::~NotebookWithoutPages() = default;

std::optional<NotebookWithoutPages::Listing> NotebookWithoutPages::read(QByteArrayView text)
{
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    // An empty text (a stored notebook with no text at all) has no data pointer, which the
    // parser's copy must not be handed; it is no object either way.
    if (text.isEmpty())
        return std::nullopt;
    if (!m_parser)
        m_parser = std::make_unique<simdjson::dom::parser>();
    // simdjson validates UTF-8, structure, numbers and nesting depth, on a copy of the text that
    // it may read a little past.
    simdjson::dom::object root;
    if (m_parser->parse(text.data(), size_t(text.size()), true).get(root))
        return std::nullopt;
    // The kept members, written small and read by Qt: a parsed copy's keys, values and order.
    QByteArray kept = "{";
    for (const simdjson::dom::key_value_pair member : root) {
        if (member.key == "pages")
            continue;
        if (kept.size() > 1)
            kept += ',';
        kept += quotedKey(member.key);
        kept += ':';
        kept += QByteArray::fromStdString(simdjson::to_string(member.value));
    }
    kept += '}';
    QJsonParseError error {};
    const QJsonDocument members = QJsonDocument::fromJson(kept, &error);
    if (error.error != QJsonParseError::NoError || !members.isObject())
        return std::nullopt;
    Listing listing;
    const QJsonValue title = members.object().value(QLatin1StringView("title"));
    if (title.isString())
        listing.title = title.toString();
    listing.document = members.toJson(QJsonDocument::Compact);
    return listing;
}

} // namespace kavori::service
