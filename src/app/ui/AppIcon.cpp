#include "AppIcon.h"

#include <QDir>
#include <QFile>

#include <limits>

static void initAppIconResources()
{
    Q_INIT_RESOURCE(kavori_app_icon);
}

namespace kavori {

namespace {

// The largest picture of the windows' icon (see appWindowIcon).
constexpr int windowIconLargest = 128;

// The bundled pictures of the icon, those up to `largest` pixels wide, and the drawing itself
// (256 pixels) when asked; each is decoded as it is added.
QIcon bundledIcon(int largest, bool withDrawing)
{
    initAppIconResources();
    QIcon bundled;
    const QString root = QStringLiteral(":/app-icon/hicolor/");
    for (const QString& size : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString png = root + size + QStringLiteral("/apps/org.kavori.app.png");
        // The folder is named for the size ("48x48").
        if (QFile::exists(png) && size.section(u'x', 0, 0).toInt() <= largest)
            bundled.addFile(png);
    }
    if (withDrawing)
        bundled.addFile(root + QStringLiteral("scalable/apps/org.kavori.app.svg"));
    return bundled;
}

} // namespace

QIcon appIcon()
{
    return QIcon::fromTheme(QStringLiteral("org.kavori.app"), bundledIcon(std::numeric_limits<int>::max(), true));
}

QIcon appWindowIcon()
{
    const QIcon theme = QIcon::fromTheme(QStringLiteral("org.kavori.app"));
    QIcon icon;
    for (const QSize& size : theme.availableSizes()) {
        if (size.width() <= windowIconLargest && size.height() <= windowIconLargest)
            icon.addPixmap(theme.pixmap(size, 1.0));
    }
    return icon.isNull() ? bundledIcon(windowIconLargest, false) : icon;
}

} // namespace kavori
