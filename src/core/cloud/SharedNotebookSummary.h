#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

namespace kavori {

// A notebook another account shares with the user, as the shared shelf lists it.
struct SharedNotebookSummary {
    QString id;
    QString title = QStringLiteral("Shared notebook");
    QString ownerId;
    QString ownerName = QStringLiteral("Collaborator");
    // One of the six cover names.
    QString cover = QStringLiteral("terracotta");
    std::optional<QString> updatedAt;

    bool operator==(const SharedNotebookSummary&) const = default;

    template <class Io, class Self> static void fields(Io& io, Self& s)
    {
        io("id", s.id);
        io("title", s.title);
        io("ownerId", s.ownerId);
        io("ownerName", s.ownerName);
        io("cover", s.cover);
        io("updatedAt", s.updatedAt);
    }

    // Reads one element of the shared-notebooks reply; none for an element without a text
    // "noteId" or "id".
    static std::optional<SharedNotebookSummary> fromJson(const QJsonObject& element);
};

} // namespace kavori
