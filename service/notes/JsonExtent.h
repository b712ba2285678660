#pragma once

#include <QByteArrayView>
#include <QtGlobal>

namespace kavori::service {

// How many values a JSON text holds and how deeply they nest, counted in one light pass that
// builds nothing: what reading the text into values would cost is known before it is read. Names
// of members count as values (they cost as much once read). Counting stops past `mostValues`. The
// text is not checked: a text that is no JSON is refused by whatever reads it next.
struct JsonExtent {
    qint64 values = 0;
    int depth = 0;
};
JsonExtent jsonExtent(QByteArrayView text, qint64 mostValues);

// Where the string opened by the quote at `open` ends (its closing quote), past escaped
// characters; -1 when the text ends first.
qsizetype jsonStringEnd(QByteArrayView text, qsizetype open);

} // namespace kavori::service
