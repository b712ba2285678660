#include "AppIcon.h"

#include <QDir>
#include <QFile>

static void initAppIconResources()
{
    Q_INIT_RESOURCE(kavori_app_icon);
}

namespace kavori {

QIcon appIcon()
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
    return QIcon::fromTheme(QStringLiteral("org.kavori.app"), bundled);
}

} // namespace kavori
