// Renders the design system offscreen in both appearances into PNG files for a visual check:
// ui_gallery <output folder>
#include "FakeDesktopAppearance.h"
#include "Gallery.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriCheckCircle.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriIcons.h"
#include "app/ui/PillSegments.h"

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QPainter>
#include <QTimer>

using namespace kavori;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    KavoriFont::installBundledFonts();
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);
    // Declared before the Appearance that keeps its address, so it is destroyed after it.
    FakeDesktopAppearance desktop;
    desktop.set(std::nullopt, true); // no animation: the grab shows end states
    Appearance appearance(&desktop);
    // makeGallery receives no appearance argument, so the shared one is set before any page is
    // built.
    Appearance::setShared(&appearance);
    for (const auto& [name, mode] : { std::pair { QStringLiteral("light"), ThemeMode::light },
             std::pair { QStringLiteral("dark"), ThemeMode::dark } }) {
        appearance.setThemeMode(mode);
        QWidget* page = gallery::makeGallery(QStringLiteral("Design system — %1").arg(name));
        page->resize(900, 820);
        page->show();
        // Lets the pending show, layout and paint events run before the page is grabbed.
        QApplication::processEvents();
        page->grab().save(QStringLiteral("%1/gallery-%2.png").arg(out, name));
        // The small controls at four times their size, drawn as on a high-density screen.
        QImage zoom(QSize(420, 150) * 4, QImage::Format_ARGB32_Premultiplied);
        zoom.fill(kavoriPaper(appearance.scheme()));
        {
            // The inner block ends the painter before the image is saved. With the scale of 4,
            // coordinates below stay in widget units: 420 by 150 covers the 1680 by 600 pixels.
            QPainter zp(&zoom);
            zp.scale(4, 4);
            auto* row = page->findChild<QWidget*>(QStringLiteral("openRow"));
            // Only the top 44 units of the row are drawn, so the shift by 50 leaves a gap of 6.
            // DrawChildren without the window background flag lets the paper fill show through.
            row->render(&zp, QPoint(0, 0), QRegion(0, 0, 420, 44), QWidget::DrawChildren);
            zp.translate(0, 50);
            for (QWidget* w : page->findChildren<KavoriCheckCircle*>()) {
                // findChildren searches the whole tree; circles nested inside other widgets are
                // skipped and only the page's direct children are drawn.
                if (w->parentWidget() != page)
                    continue;
                w->render(&zp, QPoint(0, 0), QRegion(), QWidget::DrawChildren);
                // Shifts add up: after three circles the pen is at 78, and the pills start at 98.
                zp.translate(26, 0);
            }
            zp.translate(20, 0);
            auto* pills = page->findChild<PillSegments*>();
            pills->render(&zp, QPoint(0, 0), QRegion(), QWidget::DrawChildren);
        }
        zoom.save(QStringLiteral("%1/zoom-%2.png").arg(out, name));
        // Each appearance gets a newly built page, made after its theme mode is set.
        delete page;
    }
    // The symbol set, large, with names, to judge each drawing.
    const QStringList names = icons::names();
    const int columns = 8;
    // Rounds the row count up: 17 names need (17 + 7) / 8 = 3 rows, 240 pixels high.
    QImage sheet(columns * 110, int((names.size() + columns - 1) / columns) * 80, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(kavoriPaper(ColorScheme::light));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(KavoriFont::ui(10, QFont::Normal));
    for (int i = 0; i < names.size(); ++i) {
        // Integer division picks the row: symbol 10 lands in column 2, row 1, at (220, 80).
        const QPointF origin((i % columns) * 110, (i / columns) * 80);
        // A 40-wide symbol inset by 35 sits centred in its 110-wide cell, and ends at 48, above
        // the name that starts at 54.
        icons::paint(p, QRectF(origin + QPointF(35, 8), QSizeF(40, 40)), names[i], kavoriInk(ColorScheme::light));
        p.setPen(kavoriInkSoft(ColorScheme::light));
        p.drawText(QRectF(origin + QPointF(0, 54), QSizeF(110, 20)), Qt::AlignCenter, names[i]);
    }
    p.end();
    sheet.save(QStringLiteral("%1/icons.png").arg(out));
    return 0;
}
