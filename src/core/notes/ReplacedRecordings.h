#pragma once

#include "core/notes/Notebook.h"

#include <QHash>
#include <QJsonArray>
#include <QSet>
#include <QString>
#include <vector>

namespace kavori {

// The lecture recordings on this computer that a newer recording of their page replaced, told
// apart by what the account is known to hold. A page recorded again keeps the earlier file until
// the account holds the new link: until then another device may still link the earlier one, and
// a merge with it could bring that link back here. Once the account holds a newer recording of
// the page and no longer links the earlier one anywhere it was seen, the earlier file goes, however
// the new link got there (the recorder's upload, a later sync pass, a start after a quit).
//
// Only what this run saw counts: the pages the account sent, or saved as they were sent to it.
class ReplacedRecordings {
public:
    // The account holds these pages of the notebook with this id, in the service's form (the
    // "document"'s "pages"); they replace what was seen of that notebook before.
    void noteHeld(const QString& notebookID, const QJsonArray& servicePages);
    // Forgets what was seen (another sign-in).
    void clear();
    bool isEmpty() const { return m_everLinked.isEmpty(); }

    // Removes from the folder each recording that no page here names (in the trash too), that no
    // page the account holds links, and whose page the account holds a newer recording of. Only
    // the recorder's own files ("lecture-<page>-<seconds>.m4a") and copies rescued after a crash
    // (".ogg") that the account once linked or that are among linkedHere (rescued copies a page
    // here linked before a later take replaced them); a rescued copy no page was ever seen to link
    // stays. The number removed.
    int removeFrom(const QString& folder, const std::vector<Notebook>& notebooks,
        const std::vector<Notebook>& trashedNotebooks, const QSet<QString>& linkedHere = {}) const;

    // Whether the name is a copy rescued after a crash ("lecture-<page>-<seconds>.ogg").
    static bool isRescuedCopy(const QString& fileName);

private:
    // The recording each page the account holds links, by notebook id, then page id.
    QHash<QString, QHash<QString, QString>> m_links;
    // Every recording the account was seen to link.
    QSet<QString> m_everLinked;
};

} // namespace kavori
