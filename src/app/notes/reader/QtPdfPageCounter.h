#pragma once

#include "core/notes/PdfPageCounter.h"

namespace kavori {

// Counts a PDF's pages with QtPdf, the reader that shows them.
class QtPdfPageCounter final : public PdfPageCounter {
public:
    std::optional<qint64> pageCount(const QString& path) const override;

    // The one the application hands its document library; lives for the whole process.
    static const QtPdfPageCounter& shared();
};

} // namespace kavori
