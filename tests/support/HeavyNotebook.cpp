/*
 * Builds the notebook from fixed formulas, so the same title gives the same document each time.
 */
#include "HeavyNotebook.h"

#include <QJsonArray>

namespace kavori::test {

QJsonObject heavyNotebook(const QString& title)
{
    QJsonArray pages;
    // 614400 bytes become 819200 Base64 characters; over 34 pages that is about 27.9 million,
    // which makes up most of the size.
    const QByteArray picture = QByteArray(600 * 1024, 'x').toBase64();
    for (int p = 0; p < 34; ++p) {
        QJsonArray strokes;
        for (int k = 0; k < 40; ++k) {
            QJsonArray points;
            // 34 pages of 40 strokes with 60 points give 81600 points of three numbers each.
            for (int i = 0; i < 60; ++i)
                points.append(QJsonArray { 12.25 + i * 0.37 + k, 100.5 + p + i * 0.11, 0.5 + (i % 5) * 0.1 });
            strokes.append(QJsonObject { { "color", "#1d1d1f" }, { "width", 2.5 }, { "points", points } });
        }
        pages.append(QJsonObject { { "id", QStringLiteral("page-%1").arg(p) }, { "strokes", strokes },
            { "text", QStringLiteral("Lecture notes, page %1").arg(p + 1) },
            { "image", QJsonObject { { "data", QString::fromLatin1(picture) }, { "width", 1200 } } } });
    }
    return QJsonObject { { "title", title }, { "pages", pages } };
}

} // namespace kavori::test
