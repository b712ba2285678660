#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace kavori::test {

// Writes a PDF of pageCount A4 pages with QPdfWriter. Page k (1-based) holds the line
// "Page k of n", then the lines of extraLines(k) if given, so finds and page reports can be
// checked against known text.
bool writePdf(const QString& path, int pageCount, const std::function<QStringList(int)>& extraLines = {});

} // namespace kavori::test
