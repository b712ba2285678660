#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

namespace kavori::service {

// The title of a stored notebook's text, read without building the document: the text is checked
// in full as strict JSON (UTF-8, structure, strings, numbers, nesting at most 1024 deep) in one
// pass that holds nothing but the title, so a notebook of millions of values costs no more memory
// than its text. Nothing when the text is not one JSON object; an empty title unless its last
// "title" member is a string.
std::optional<QString> notebookTitle(QByteArrayView text);
// The same title as the text writes it, a JSON string with its quotes (a view into the text), read
// in the same pass: empty unless the title is a string.
std::optional<QByteArrayView> notebookTitleText(QByteArrayView text);

} // namespace kavori::service
