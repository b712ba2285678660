#pragma once

#include "NotesCloudLink.h"
#include "core/notes/Document.h"
#include "core/notes/Notebook.h"

#include <QString>
#include <optional>

namespace kavori {

// What one tile or card of a shelf shows, copied out of its record so the grid never holds a
// pointer into the workspace. `key` is the notebook id, or the document id as text.
struct ShelfCard {
    QString key;
    QString title;
    QString cover;
    std::optional<QString> coverLabel; // upper case, none when empty
    std::optional<QString> folderID;
    QString symbol; // header symbol of a card
    QString badge;
    std::optional<QString> sourceLine;
    QString footer; // page count of a tile, size or reading place of a card, owner of a shared card

    bool operator==(const ShelfCard&) const = default;

    static ShelfCard forNotebook(const Notebook& book);
    static ShelfCard forDocument(const Document& document);
    static ShelfCard forCloudDocument(const Notebook& book, std::optional<qint64> savedPage);
    static ShelfCard forShared(const SharedShelfItem& item);
};

} // namespace kavori
