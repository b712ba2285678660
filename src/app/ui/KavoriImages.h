#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace kavori {

// The brand pictures among the application's resources, each read once and then kept (a
// failed read is kept as no picture). Screens draw the logo mark where there is none.
struct KavoriImages {
    static const QImage& logo(); // "logo-3x.png", else "kavori_logo.png"
    static const QImage& discord(); // "discord.png"

    // The first of the named files in folder that reads as a picture with a width and height.
    static QImage load(const QStringList& names, const QString& folder = QStringLiteral(":/images"));
};

} // namespace kavori
