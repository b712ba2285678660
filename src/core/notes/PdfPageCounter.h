#pragma once

#include <QString>
#include <optional>

namespace kavori {

// Opens a PDF to count its pages. The core stores documents without reading PDFs itself; the
// application hands the document library a reader.
class PdfPageCounter {
public:
    virtual ~PdfPageCounter() = default;
    // The pages of the PDF at path; none when it does not open (damaged, or locked by a
    // password) or has no pages.
    virtual std::optional<qint64> pageCount(const QString& path) const = 0;
};

} // namespace kavori
