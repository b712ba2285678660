#include "AppIcon.h"

#include <QDir>
#include <QFile>

static void initAppIconResources()
{
    Q_INIT_RESOURCE(kavori_app_icon);
}

namespace kavori {

namespace {

// The sizes of the windows' icon (see appWindowIcon).
constexpr int windowIconSizes[] = { 16, 32, 48, 64, 128 };

// The bundled pictures of the icon and the drawing itself (256 pixels); each is decoded as it
// is added.
QIcon bundledIcon()
{
    initAppIconResources();
    QIcon bundled;
    const QString root = QStringLiteral(":/app-icon/hicolor/");
    for (const QString& size : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString png = root + size + QStringLiteral("/apps/org.kavori.app.png");
        if (QFile::exists(png))
            bundled.addFile(png);
    }
    bundled.addFile(root + QStringLiteral("scalable/apps/org.kavori.app.svg"));
    return bundled;
}

} // namespace

QIcon appIcon()
{
    return QIcon::fromTheme(QStringLiteral("org.kavori.app"), bundledIcon());
}

QIcon appWindowIcon()
{
    // The shipped pictures at their own sizes, decoded as they are: no look through the icon
    // theme (about 15 ms of the first frame's next task) and nothing scaled. Window managers ask
    // for these sizes and scale the nearest for any other.
    initAppIconResources();
    QIcon icon;
    for (int side : windowIconSizes)
        icon.addFile(QStringLiteral(":/app-icon/hicolor/%1x%1/apps/org.kavori.app.png").arg(side), QSize(side, side));
    return icon;
}

} // namespace kavori
