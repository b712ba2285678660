// Not a test: draws the application icon's PNG sizes from its SVG, into the hicolor tree
// beside it. Run after changing the drawing: app_icon_render <resources/app-icon/hicolor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: app_icon_render HICOLOR_DIR\n";
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    QSvgRenderer svg(root.filePath(QStringLiteral("scalable/apps/org.kavori.app.svg")));
    if (!svg.isValid())
        return 1;
    for (int size : { 16, 22, 24, 32, 48, 64, 128, 256, 512 }) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        svg.render(&painter, QRectF(0, 0, size, size));
        painter.end();
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        root.mkpath(folder);
        if (!image.save(root.filePath(folder + QStringLiteral("/org.kavori.app.png"))))
            return 1;
    }
    return 0;
}
