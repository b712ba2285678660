#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <memory>
#include <optional>

namespace simdjson::dom {
class parser;
}

namespace kavori::service {

// Reads stored notebooks as a list sends them to a caller that holds their pages already: every
// member but "pages", written as a parsed copy writes them (compact, keys in order), and the title.
// Each text is checked in full, but only the members kept become values: the pages, nearly all of
// a heavy notebook's bytes, are never built into objects. One reader serves a run of notebooks and
// keeps its buffers between them.
class NotebookWithoutPages {
public:
    struct Listing {
        QString title; // empty unless the title is a string
        QByteArray document;
    };

    NotebookWithoutPages();
    ~NotebookWithoutPages();
    NotebookWithoutPages(const NotebookWithoutPages&) = delete;
    NotebookWithoutPages& operator=(const NotebookWithoutPages&) = delete;

    // Nothing when the text is not a JSON object.
    std::optional<Listing> read(QByteArrayView text);

private:
    std::unique_ptr<simdjson::dom::parser> m_parser;
};

} // namespace kavori::service
