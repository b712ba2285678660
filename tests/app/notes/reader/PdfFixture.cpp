/*
 * Draws the pages one after another through a single painter on a PDF writer, and returns false if
 * the painting cannot begin or end.
 */
#include "PdfFixture.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <functional>

namespace kavori::test {

bool writePdf(const QString& path, int pageCount, const std::function<QStringList(int)>& extraLines)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(72);
    writer.setTitle(QStringLiteral("Fixture"));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(14);
    painter.setFont(font);
    for (int page = 1; page <= pageCount; ++page) {
        // The writer already starts on a first page, so a break here would leave it blank.
        if (page > 1)
            writer.newPage();
        int y = 60;
        painter.drawText(60, y, QStringLiteral("Page %1 of %2").arg(page).arg(pageCount));
        if (extraLines) {
            for (const QString& line : extraLines(page)) {
                // Extra lines sit at 84, 108 and so on, with no wrapping.
                y += 24;
                painter.drawText(60, y, line);
            }
        }
    }
    return painter.end();
}

} // namespace kavori::test
