#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

namespace kavori::service {

// A notebook save's text taken apart without reading it into values: the text with its
// document's pages left out ("pages":[] in their place) and the text of each page, so that each
// can be read into values on its own and a heavy notebook is never held as values whole. When the
// text has no single document with at most one pages array, nothing is taken apart: `rest` is the
// whole text. The text is not checked here; whoever reads the parts does.
struct NotebookSaveText {
    QByteArray rest; // the text itself (shared) when it is not taken apart
    QList<QByteArrayView> pages; // views into the text
    bool hasPages = false; // the document has a pages array, left out of `rest`
};
NotebookSaveText splitNotebookSave(const QByteArray& text);

} // namespace kavori::service
