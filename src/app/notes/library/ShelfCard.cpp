/*
 * Copies notebooks, documents and shared items into plain ShelfCard values, with one builder for
 * each kind of source. Fields a builder doesn't set stay empty or none. Cards compare by value, so
 * ShelfCardModel notices a change in a record only when it alters one of the fields copied here.
 */
#include "ShelfCard.h"

#include "ShelfTexts.h"

namespace kavori {

ShelfCard ShelfCard::forNotebook(const Notebook& book)
{
    ShelfCard card;
    card.key = book.id;
    card.title = book.title;
    card.cover = book.cover;
    card.coverLabel = shelfTexts::coverLabelText(book.coverLabel);
    card.folderID = book.folderID;
    card.footer = shelfTexts::notebookFooter(book);
    return card;
}

ShelfCard ShelfCard::forDocument(const Document& document)
{
    ShelfCard card;
    // Code that turns the key back into a document id has to expect this form without braces.
    card.key = document.id.toString(QUuid::WithoutBraces);
    card.title = document.title();
    card.symbol = shelfTexts::documentSymbol(document.kind);
    card.badge = shelfTexts::documentBadge(document.kind);
    card.footer = shelfTexts::documentFooter(document);
    return card;
}

ShelfCard ShelfCard::forCloudDocument(const Notebook& book, std::optional<qint64> savedPage)
{
    ShelfCard card;
    card.key = book.id;
    card.title = book.title;
    card.cover = book.cover;
    card.symbol = QStringLiteral("doc.richtext");
    card.badge = shelfTexts::cloudBadge(book.sourceType);
    card.sourceLine = shelfTexts::cloudSourceLine(book);
    card.footer = shelfTexts::cloudPageFooter(savedPage, qsizetype(book.pages.size()));
    return card;
}

ShelfCard ShelfCard::forShared(const SharedShelfItem& item)
{
    ShelfCard card;
    // SharedShelf finds the item to open by comparing this key with the item's id.
    card.key = item.id;
    card.title = item.title;
    card.cover = item.cover;
    card.symbol = QStringLiteral("person.2");
    card.footer = item.ownerName;
    return card;
}

} // namespace kavori
