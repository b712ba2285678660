#pragma once

#include "app/ui/KavoriAccent.h"
#include "core/notes/Document.h"

#include <QStringList>
#include <QWidget>
#include <optional>

class QTimer;
class QTextCursor;

namespace kavori {

class DocumentLibrary;
class FindCapsule;
class TextPageView;

// The reader's page for a Markdown or plain-text document: a filter bar, then the whole text on
// one scrolling page, narrowed to the paragraphs that contain the filter text. Markdown headings
// show in heading fonts and paragraphs with their inline styles; nothing in the text is ever
// read as HTML, and only http, https and mailto links open.
class TextDocumentPage : public QWidget {
    Q_OBJECT
public:
    TextDocumentPage(
        const Document& document, DocumentLibrary& library, KavoriAccent accent, QWidget* parent = nullptr);

    // Reads the text from the library; a failure shows its message in place of the text.
    void load();

    const QString& textContent() const { return m_textContent; }
    const std::optional<QString>& loadError() const { return m_loadError; }
    QString searchQuery() const;
    void setSearchQuery(const QString& query);
    // The blocks the page shows for the text and the filter, in order.
    const QStringList& filteredBlocks() const { return m_filtered; }
    void finishRendering();

    FindCapsule* filterCapsule() const { return m_filter; }
    TextPageView* pageView() const { return m_page; }

Q_SIGNALS:
    // A link with a safe target was activated.
    void linkActivated(const QUrl& url);

private:
    void setText(const QString& text);
    void refilter();
    // Lays the shown blocks (or the message in their place) into the page from its start.
    void showBlocks();
    // Colours the page's links, code and message for the current appearance, in place.
    void recolour();
    // Appends blocks until a slice of time is used up; true when blocks are left.
    bool appendSome(int maxBlocks);
    void appendBlock(QTextCursor& cursor, const QString& block, bool first);

    Document m_document;
    DocumentLibrary& m_library;
    KavoriAccent m_accent;
    QString m_textContent;
    std::optional<QString> m_loadError;
    QStringList m_blocks;
    QStringList m_lowerBlocks;
    QStringList m_filtered;
    int m_appended = 0;
    FindCapsule* m_filter;
    TextPageView* m_page;
    QTimer* m_more;
};

} // namespace kavori
