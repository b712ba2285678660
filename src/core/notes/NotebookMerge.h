#pragma once

#include "core/notes/Notebook.h"

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QString>
#include <QStringView>
#include <array>
#include <optional>
#include <vector>

// Merging two copies of one notebook's pages that were edited apart (this device's and the
// service's), with what both started from when it is known. Everything is compared as the service
// keeps it, so fields it drops or rounds make no difference.
namespace kavori {

// What one page held, as digests: the whole page, its typed text and each stroke, text box and table.
// A SHA-1 digest, held in place: the sync keeps a fingerprint of every notebook it sent or took
// for the whole run, one digest per stroke, so a digest is no allocation of its own.
using ContentDigest = std::array<char, 20>;

struct PageFingerprint {
    // One element's digest under the digest of its id (with its kind's prefix).
    struct Element {
        ContentDigest key {};
        ContentDigest digest {};

        bool operator==(const Element&) const = default;
    };

    ContentDigest page {};
    ContentDigest text {};
    // Sorted by key: one block per page instead of a key and a value allocated per element.
    std::vector<Element> elements;

    // The digest of the element with this prefixed id ("s/" strokes, "t/" text boxes, "b/"
    // tables), or null when the page held none.
    const ContentDigest* element(QStringView prefixedId) const;
    bool operator==(const PageFingerprint&) const = default;
};

// The pages of a notebook at one service revision: what a later merge compares both sides with.
struct NotebookFingerprint {
    qint64 revision = 0;
    QHash<QString, PageFingerprint> pages;

    bool operator==(const NotebookFingerprint&) const = default;
};

// A fingerprint as text for the workspace file, and back; none when the text is not one.
QString encodeFingerprint(const NotebookFingerprint& fingerprint);
std::optional<NotebookFingerprint> decodeFingerprint(const QString& text);

PageFingerprint fingerprintPage(const NotePage& page);
NotebookFingerprint fingerprintNotebook(const std::vector<NotePage>& pages, qint64 revision);
// The same, from the pages of a document as the service sent it (no record built on the way).
NotebookFingerprint fingerprintServicePages(const QJsonArray& pages, qint64 revision);

// The pages of both copies merged; `base` is what both started from, or null when unknown.
//
// Pages are matched by id. A page changed on one side only takes that side; a page deleted on one
// side and unchanged on the other goes; a page deleted on one side and changed on the other stays.
// A page changed on both sides (or any differing page when the base is unknown) keeps the elements
// of both: strokes, text boxes and tables by id, each taken as for pages, and an element changed on
// both sides is kept twice — this device's in place, the service's beside it under a derived id
// (a text box a little lower, so the two can be told apart). Typed text changed on both sides keeps
// both texts, this device's first, unless one simply continues the other. The order is this
// device's, with pages only the service has placed after the page they follow there.
//
// Deterministic: the same three inputs always give the same pages.
std::vector<NotePage> mergeNotebookPages(
    const std::vector<NotePage>& local, const std::vector<NotePage>& service, const NotebookFingerprint* base);

// True when the two lists hold the same pages as the service would keep them.
bool samePagesForService(const std::vector<NotePage>& a, const std::vector<NotePage>& b);

// Fields the service's copy of a page does not carry (a recording's file name, a name or paper an
// older copy lacks) are taken from this device's page of the same id; and so is a recording begun
// after the one the service's page links (recorded again here, its link not sent yet).
void keepLocalOnlyPageFields(std::vector<NotePage>& pages, const std::vector<NotePage>& local);

} // namespace kavori
