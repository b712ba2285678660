#pragma once

#include <QJsonObject>
#include <QString>

namespace kavori {

// One saved version of a notebook page, as the service's page history lists it.
struct NotePageVersion {
    QString id;
    // The service's time text, unchanged; the history sheet formats it.
    QString savedAt;
    QString summary;

    bool operator==(const NotePageVersion&) const = default;

    template <class Io, class Self> static void fields(Io& io, Self& s)
    {
        io("id", s.id);
        io("savedAt", s.savedAt);
        io("summary", s.summary);
    }

    // Reads one element of the history reply. position is the element's index in the whole reply
    // array: an element without an id is named after it ("v-3").
    static NotePageVersion fromJson(const QJsonObject& element, qsizetype position);
};

} // namespace kavori
