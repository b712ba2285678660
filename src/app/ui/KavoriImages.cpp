/*
 * Finds and loads pictures from a folder, keeping the result of each fixed request in a
 * function-local static.
 */
#include "KavoriImages.h"

#include "KavoriFont.h"

#include <QDir>

namespace kavori {

QImage KavoriImages::load(const QStringList& names, const QString& folder)
{
    KavoriFont::installBundledFonts(); // also registers the resources
    const QDir dir(folder);
    for (const QString& name : names) {
        const QImage image(dir.filePath(name));
        // A file that is missing or cannot be decoded gives a null image of width 0, so the next
        // name gets its turn.
        if (image.width() > 0 && image.height() > 0)
            return image;
    }
    return {};
}

const QImage& KavoriImages::logo()
{
    static const QImage image = load({ QStringLiteral("logo-3x.png"), QStringLiteral("kavori_logo.png") });
    return image;
}

const QImage& KavoriImages::discord()
{
    static const QImage image = load({ QStringLiteral("discord.png") });
    return image;
}

} // namespace kavori
