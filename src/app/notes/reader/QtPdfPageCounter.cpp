#include "QtPdfPageCounter.h"

#include <QPdfDocument>

namespace kavori {

std::optional<qint64> QtPdfPageCounter::pageCount(const QString& path) const
{
    QPdfDocument pdf;
    const QPdfDocument::Error loaded = pdf.load(path);
    // A password-protected PDF does not load without its password.
    if (loaded != QPdfDocument::Error::None || pdf.status() != QPdfDocument::Status::Ready || pdf.pageCount() < 1)
        return std::nullopt;
    return pdf.pageCount();
}

const QtPdfPageCounter& QtPdfPageCounter::shared()
{
    static const QtPdfPageCounter counter;
    return counter;
}

} // namespace kavori
