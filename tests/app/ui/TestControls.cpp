/*
 * Drives the app's buttons, pill bar, check circle, card, mark, hover lift and dial ticks as Qt
 * Test cases, and judges them by size hints, signals, animated values and rendered pixels. Before
 * a test function or data row runs, init() installs a new shared Appearance built on a fake
 * desktop, and cleanup() takes it away again. Tests switch the colour scheme through the
 * Appearance and reduce motion through the fake desktop. Drawing is checked either by sampling
 * chosen points or by comparing a whole image with a reference drawn another way. Animated values
 * are polled with the QTRY macros, while a plain QCOMPARE straight after a change demands that it
 * landed at once.
 */
#include "CountingPaintDevice.h"
#include "FakeDesktopAppearance.h"
#include "ScreenPixels.h"
#include "app/ui/Appearance.h"
#include "app/ui/Colors.h"
#include "app/ui/HoverLift.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriCard.h"
#include "app/ui/KavoriCheckCircle.h"
#include "app/ui/KavoriDialTicks.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriIcons.h"
#include "app/ui/KavoriMark.h"
#include "app/ui/MotionEffect.h"
#include "app/ui/PillSegments.h"
#include "tests/support/PixelDifference.h"

#include <QApplication>
#include <QEnterEvent>
#include <QFile>
#include <QFontInfo>
#include <QGraphicsDropShadowEffect>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTest>
#include <QVBoxLayout>
#include <QVariantAnimation>

using namespace kavori;

namespace {

// Sends the enter or leave event straight to the widget, so its handler has run by the time this
// returns. The real pointer is not moved and the widget need not be shown.
void hover(QWidget* w, bool in)
{
    if (in) {
        // Local, scene and global positions are the same dummy point: this event says that the
        // pointer came in, not where it is.
        QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(w, &e);
    } else {
        QEvent e(QEvent::Leave);
        QApplication::sendEvent(w, &e);
    }
}

// Renders the widget with grab(), which works for a widget that was never shown, and reads one
// pixel. The point is in layout points while the image is in device pixels, hence the scaling: at
// a ratio of 2, (6, 20) reads pixel (12, 40).
QColor pixel(QWidget* w, QPoint at)
{
    return w->grab().toImage().pixelColor(at * w->devicePixelRatioF());
}

// Sum of the three channel differences, from 0 for equal colours to 765 for black against white.
// (255, 255, 255) against (250, 253, 255) gives 5 + 2 + 0 = 7. Alpha is left out, so transparency
// has to be checked with qAlpha instead.
int distance(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// The pill bar as the Tasks screen shows it: two groups of tabs.
void setTabs(PillSegments& pills)
{
    // The number after the labels places the divider: pillSelectsByClickAndKeys passes 1 and finds
    // it between segments 1 and 2, so 2 puts it after "Upcoming". pillLabelsAreCopiedOnceSettled
    // counts on there being eight labels here.
    pills.setOptions({ QStringLiteral("All"), QStringLiteral("Today"), QStringLiteral("Upcoming"),
                         QStringLiteral("Calendar"), QStringLiteral("Review"), QStringLiteral("Habits"),
                         QStringLiteral("Subjects"), QStringLiteral("Brain dump") },
        2);
}

} // namespace

// Private slots are run as tests by Qt Test, apart from init(), cleanup() and those ending in
// _data, which supply the rows for the slot of the same name. A failing QVERIFY or QCOMPARE
// returns from the slot it stands in, so anything that must be undone needs a destructor or a
// scope guard.
class TestControls : public QObject {
    Q_OBJECT

    FakeDesktopAppearance* m_desktop = nullptr;
    // Built on m_desktop. Both are owned here and made anew for each test row, so a scheme or
    // motion setting changed by one row does not reach the next.
    Appearance* m_appearance = nullptr;

private Q_SLOTS:
    // Runs before each test function, and before each row of one that has data. Light mode is set
    // explicitly so that colour checks start from a known scheme.
    void init()
    {
        m_desktop = new FakeDesktopAppearance;
        m_appearance = new Appearance(m_desktop);
        m_appearance->setThemeMode(ThemeMode::light);
        // Must be in place before a test builds its first widget, since drawing code looks colours
        // up through Appearance::shared().
        Appearance::setShared(m_appearance);
    }

    // Runs after the test's local widgets are gone, also when a check failed.
    void cleanup()
    {
        // The shared pointer is cleared before its object is deleted, so it never points at a dead
        // Appearance. The Appearance then goes before the desktop it was built on.
        Appearance::setShared(nullptr);
        delete m_appearance;
        delete m_desktop;
    }

    // QFontInfo tells which font was really matched, whereas QFont only repeats what was asked
    // for. A family or weight that failed to load would therefore show up here as a substitute.
    void bundledFontIsUsed()
    {
        QVERIFY(KavoriFont::installBundledFonts());
        for (QFont::Weight w : { QFont::Thin, QFont::ExtraLight, QFont::Normal, QFont::DemiBold, QFont::Bold }) {
            const QFont f = KavoriFont::ui(20, w);
            QCOMPARE(QFontInfo(f).family(), QStringLiteral("Inter"));
            QCOMPARE(QFontInfo(f).weight(), int(w));
        }
        QCOMPARE(KavoriFont::headlineLarge().weight(), QFont::Bold);
        QCOMPARE(KavoriFont::caption().weight(), QFont::Medium);
        // 16 layout points are 16 pixels at scale 1.
        QCOMPARE(QFontInfo(KavoriFont::bodyLarge()).pixelSize(), 16);
    }

    // In a proportional face "1" is narrower than "0" or "8", so a running countdown would shift
    // sideways as its digits change. Equal widths for "11:11" and "00:00" show that the digits are
    // laid out in cells of one size.
    void timerDigitsKeepTheirWidth()
    {
        const QFont font = KavoriFont::ui(48, QFont::ExtraLight);
        QCOMPARE(fixedDigitsWidth(font, QStringLiteral("11:11")), fixedDigitsWidth(font, QStringLiteral("00:00")));
        QCOMPARE(fixedDigitsWidth(font, QStringLiteral("1")), fixedDigitsWidth(font, QStringLiteral("8")));
    }

    void trailingNumberBesideTheTitle_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("left to right") << Qt::LeftToRight;
        QTest::newRow("right to left") << Qt::RightToLeft;
    }

    // A count after a button's title: 6 points after it (before it on the left, right to left),
    // digits of one width, drawn at 0.75 of the title's opacity, never over the title.
    void trailingNumberBesideTheTitle()
    {
        QFETCH(Qt::LayoutDirection, direction);
        MotionSettingScope motion(false, ColorScheme::light);
        std::unique_ptr<KavoriButton> button(KavoriButton::quiet(QStringLiteral("Parking lot"), 13));
        button->setLayoutDirection(direction);
        // The width without a number is the base that the later widths are measured against.
        const int plain = button->sizeHint().width();
        button->setTrailingNumber(QStringLiteral("1"));
        const int one = button->sizeHint().width();
        button->setTrailingNumber(QStringLiteral("8"));
        QCOMPARE(button->sizeHint().width(), one);
        // The number must add its 6-point gap and at least 5 points for the digit: a button 90
        // wide without it has to become 101 or wider.
        QVERIFY(one >= plain + 6 + 5);
        // The number is held apart from the title, so code that reads text() still gets the title
        // alone.
        QCOMPARE(button->text(), QStringLiteral("Parking lot"));

        button->resize(button->sizeHint());
        QImage image(button->size(), QImage::Format_ARGB32_Premultiplied);
        // On a transparent canvas the alpha of a pixel is the opacity of the ink there, which is
        // what the loop below measures.
        image.fill(Qt::transparent);
        // DrawChildren without DrawWindowBackground keeps the window's background from filling the
        // canvas, which would make the alpha useless.
        button->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        // The strongest ink of the title and of the number: the title's glyphs are fully opaque
        // somewhere, the number's reach 0.75 at most.
        const bool rightToLeft = direction == Qt::RightToLeft;
        const int cell = int(fixedDigitsWidth(KavoriFont::ui(13, QFont::Medium), QStringLiteral("8")));
        // The number's side begins one digit cell plus 10 points in from the trailing edge. For a
        // button 110 wide and a cell of 8, the split is at 110 - 10 - 8 = 92 left to right, and at
        // 10 + 8 = 18 right to left.
        const int split = rightToLeft ? 10 + cell : image.width() - 10 - cell;
        const auto onNumberSide = [&](int x) { return rightToLeft ? x < split : x >= split; };
        int title = 0;
        int number = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                // The reference picks which of the two running maxima this pixel may raise.
                int& side = onNumberSide(x) ? number : title;
                side = std::max(side, qAlpha(image.pixel(x, y)));
            }
        QCOMPARE(title, 255);
        // 0.75 of 255 is 191.25, so 192 leaves room for rounding up. The lower bound makes sure
        // that a digit was drawn on this side at all, as an empty area would give 0.
        QVERIFY2(number > 170 && number <= 192, qPrintable(QString::number(number)));
    }

    void iconsExistForTheirNames_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* n : { "checkmark", "play.fill", "exclamationmark.triangle.fill", "sun.max", "timer",
                 "checkmark.circle", "book.closed", "chart.bar", "shield.lefthalf.filled", "gearshape", "xmark",
                 "pause.fill", "stop.fill", "lock.fill", "square.and.arrow.down", "calendar.badge.plus" })
            QTest::newRow(n) << QString::fromLatin1(n);
    }

    // Checks the name by lookup, by painting and as a QIcon. Having the name is not enough: more
    // than 20 of the 576 pixels must carry some ink, so a symbol that loads but renders blank
    // fails.
    void iconsExistForTheirNames()
    {
        QFETCH(QString, name);
        QVERIFY(icons::has(name));
        QImage image(24, 24, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        icons::paint(p, QRectF(0, 0, 24, 24), name, Qt::red);
        // Ends painting before the image is read.
        p.end();
        int painted = 0;
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x)
                painted += qAlpha(image.pixel(x, y)) > 0;
        QVERIFY(painted > 20);
        QVERIFY(!icons::icon(name, Qt::black).isNull());
    }

    // A symbol drawn again comes out as a fresh drawing of it would: at either device scale, on
    // whole or part pixels, translucent or under the painter's opacity, and in a new colour (the
    // other appearance's ink) where it was drawn before in another.
    void iconDrawnAgainMatchesAFreshDrawing_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<qreal>("opacity");
        // The soft ink of both schemes is used as drawing colour, while the canvas stays light
        // paper in all rows.
        const QColor lightInk = kavoriInkSoft(ColorScheme::light);
        const QColor darkInk = kavoriInkSoft(ColorScheme::dark);
        QTest::newRow("1x whole pixels") << 1.0 << QRectF(4, 5, 13, 13) << lightInk << 1.0;
        QTest::newRow("2x whole pixels") << 2.0 << QRectF(4, 5, 13, 13) << lightInk << 1.0;
        QTest::newRow("2x dark ink") << 2.0 << QRectF(4, 5, 13, 13) << darkInk << 1.0;
        QTest::newRow("1x part pixels") << 1.0 << QRectF(4.5, 5.25, 13, 13) << darkInk << 1.0;
        // These values stay between device pixels even at 2x: 7.75 becomes 15.5 and 3.3 becomes
        // 6.6. A left edge of 4.5 would land on whole pixel 9.
        QTest::newRow("2x part pixels") << 2.0 << QRectF(7.75, 3.3, 13.5, 13.5) << lightInk << 1.0;
        QTest::newRow("translucent colour") << 2.0 << QRectF(4, 5, 13, 13) << QColor(200, 30, 30, 110) << 1.0;
        QTest::newRow("painter opacity") << 1.0 << QRectF(4, 5, 24, 24) << lightInk << 0.45;
    }

    void iconDrawnAgainMatchesAFreshDrawing()
    {
        QFETCH(qreal, scale);
        QFETCH(QRectF, rect);
        QFETCH(QColor, color);
        QFETCH(qreal, opacity);
        const QString name = QStringLiteral("gearshape");
        const QColor paper = kavoriPaper(ColorScheme::light);
        // The image is sized in device pixels and told its ratio, so painters on it still work in
        // points: 40 points at 2x are 80 pixels. It is filled with opaque paper, so translucent
        // rows are compared after blending.
        const auto canvas = [&] {
            QImage image(QSize(40, 40) * scale, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(scale);
            image.fill(paper);
            return image;
        };
        // Each call starts from a new canvas, so two calls with the same ink can differ only
        // through something icons::paint keeps between calls.
        const auto viaIcons = [&](const QColor& ink) {
            QImage image = canvas();
            QPainter p(&image);
            p.setOpacity(opacity);
            icons::paint(p, rect, name, ink);
            return image;
        };
        // The symbol's own drawing, straight from its source.
        QFile file(QStringLiteral(":/icons/%1.svg").arg(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray svg = file.readAll();
        // The symbol files name their colour "currentColor", so the wanted ink is written into the
        // source. HexRgb drops the alpha, which the painter's opacity has to supply below.
        svg.replace("currentColor", color.name(QColor::HexRgb).toLatin1());
        QSvgRenderer renderer(svg);
        renderer.setAspectRatioMode(Qt::KeepAspectRatio);
        QImage fresh = canvas();
        {
            // The inner scope ends this painter before the image is compared.
            QPainter p(&fresh);
            p.setRenderHint(QPainter::Antialiasing);
            // Puts back the alpha that the hex colour lost: an alpha of 110 gives 110 / 255, about
            // 0.43, times the row's own opacity.
            p.setOpacity(opacity * color.alphaF());
            renderer.render(&p, rect);
        }

        // Drawn first in another colour at the same place, then in this one twice.
        viaIcons(QColor(0, 120, 255));
        // The blue drawing before this one would show through here if a kept symbol were looked up
        // without regard to its colour.
        const QImage first = viaIcons(color);
        const QImage again = viaIcons(color);
        // Two drawings by the same route must agree exactly; the tolerance below is only for the
        // comparison with a different route.
        QCOMPARE(again, first);
        const int worst = test::colourDifference(first, fresh);
        // Blending a symbol drawn apart rounds once more than drawing it in place: a few of its
        // edge pixels may land a colour step or two off.
        QVERIFY2(worst <= 2, qPrintable(QStringLiteral("differs by %1").arg(worst)));
        // Two blank images would also pass the comparisons above, so the symbol must have changed
        // the paper.
        QVERIFY(first != canvas());
    }

    // An icon button inside a window draws its symbol where a fresh drawing of the symbol lies, on
    // the screen and in a picture of the window, and in the other appearance's ink once that
    // changes.
    void iconButtonDrawsItsSymbolInPlace()
    {
        // Brings light mode back on leaving the function, including when a failed check returns
        // early from the loop.
        const auto light = qScopeGuard([] { Appearance::shared().setThemeMode(ThemeMode::light); });
        Appearance::shared().setThemeMode(ThemeMode::light);
        // A window with a known, opaque background. It asks for the scheme each time it paints, so
        // the paper changes together with the symbol's ink.
        struct Paper final : QWidget {
            void paintEvent(QPaintEvent*) override
            {
                QPainter(this).fillRect(rect(), kavoriPaper(Appearance::shared().scheme()));
            }
        } window;
        window.resize(60, 44);
        // The window is both parent and a local declared earlier, so the unique_ptr deletes the
        // button first and the button leaves its parent. Declared the other way round, the window
        // would delete the button and the pointer would then delete it again.
        std::unique_ptr<KavoriButton> button(KavoriButton::icon(QStringLiteral("gearshape"), 28, 13, &window));
        // This position is worked into the rectangle of the expected drawing below; change both
        // together.
        button->move(13, 7);
        // Without its focus ring: only the symbol is drawn.
        button->setFocusPolicy(Qt::NoFocus);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (const ColorScheme scheme : { ColorScheme::light, ColorScheme::dark }) {
            Appearance::shared().setThemeMode(scheme == ColorScheme::dark ? ThemeMode::dark : ThemeMode::light);
            // repaint() draws before it returns, whereas update() would only queue a paint.
            window.repaint();
            QFile file(QStringLiteral(":/icons/gearshape.svg"));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QByteArray svg = file.readAll();
            // Rebuilt for each scheme, because the ink is part of the SVG text.
            svg.replace("currentColor", kavoriInkSoft(scheme).name(QColor::HexRgb).toLatin1());
            QSvgRenderer renderer(svg);
            renderer.setAspectRatioMode(Qt::KeepAspectRatio);
            const qreal dpr = window.devicePixelRatioF();
            QImage expected(window.size() * dpr, QImage::Format_RGB32);
            expected.setDevicePixelRatio(dpr);
            expected.fill(kavoriPaper(scheme));
            {
                // The circle leaves (28 - 14) / 2 = 7 points on each side of the symbol. With the
                // button at (13, 7) the symbol starts at (20, 14) in the window.
                QPainter p(&expected);
                p.setRenderHint(QPainter::Antialiasing);
                // A 13-point symbol is drawn 14 points wide, centred in the 28-point circle.
                renderer.render(&p, QRectF(13 + 7, 7 + 7, 14, 14));
            }
            const ScreenPixels pixels = screenPixels(&window);
            // Both pictures have to match, so old ink or a shifted symbol in either one fails the
            // row.
            for (const QImage& image : { pixels.shown, pixels.fresh }) {
                QCOMPARE(image.size(), expected.size());
                const int worst = test::colourDifference(image, expected);
                QVERIFY2(worst <= 2, qPrintable(QStringLiteral("differs by %1").arg(worst)));
            }
        }
    }

    void unknownIconsDrawNothing()
    {
        QVERIFY(!icons::has(QStringLiteral("no.such.symbol")));
        // A name that holds a path must not be resolved to a resource outside the icon set.
        QVERIFY(!icons::has(QStringLiteral("../fonts/Inter-Bold.otf")));
        QVERIFY(icons::icon(QStringLiteral("no.such.symbol"), Qt::black).isNull());
    }

    // Pins the heights: 40 by default, 28 when compact, and an explicit height taken as given. An
    // icon button is a square with the side it was asked for.
    void primaryButtonSizes()
    {
        std::unique_ptr<KavoriButton> regular(KavoriButton::primary(QStringLiteral("Start"), KavoriAccent::pomodoro));
        std::unique_ptr<KavoriButton> compact(
            KavoriButton::primary(QStringLiteral("Start"), KavoriAccent::pomodoro, true));
        std::unique_ptr<KavoriButton> tall(
            KavoriButton::primary(QStringLiteral("Start"), KavoriAccent::pomodoro, false, 46));
        QCOMPARE(regular->sizeHint().height(), 40);
        QCOMPARE(compact->sizeHint().height(), 28);
        QCOMPARE(tall->sizeHint().height(), 46);
        QVERIFY(regular->sizeHint().width() > compact->sizeHint().width());
        std::unique_ptr<KavoriButton> icon(KavoriButton::icon(QStringLiteral("play.fill"), 26));
        QCOMPARE(icon->sizeHint(), QSize(26, 26));
    }

    void buttonColoursFollowAppearance()
    {
        std::unique_ptr<KavoriButton> b(KavoriButton::primary(QStringLiteral("Go"), KavoriAccent::ocean));
        b->resize(b->sizeHint());
        // Six points in from the left at mid height lies on the button's fill, beside the label.
        const QPoint inside(6, b->height() / 2);
        QVERIFY(distance(pixel(b.get(), inside), accent::color(KavoriAccent::ocean, ColorScheme::light)) < 6);
        // The same button is grabbed again without being rebuilt, so its colour has to be looked
        // up when it draws and not stored when it is made.
        m_appearance->setThemeMode(ThemeMode::dark);
        QVERIFY(distance(pixel(b.get(), inside), accent::color(KavoriAccent::ocean, ColorScheme::dark)) < 6);
    }

    void hoverWashAndDisabled()
    {
        m_desktop->set(std::nullopt, true); // no animation: states land at once
        std::unique_ptr<KavoriButton> b(KavoriButton::secondary(QStringLiteral("Keep theirs")));
        b->resize(b->sizeHint());
        // Four points below the top edge the fill is sampled clear of the label, whose glyphs
        // would otherwise decide the colour.
        const QPoint inside(b->width() / 2, 4);
        const QColor rest = pixel(b.get(), inside);
        hover(b.get(), true);
        QVERIFY(b->isHovered());
        const QColor hovered = pixel(b.get(), inside);
        QVERIFY(distance(rest, hovered) > 0);
        QVERIFY(hovered.lightness() < rest.lightness()); // ink wash darkens in light mode
        hover(b.get(), false);
        // Exact equality: with motion reduced, nothing of the wash may linger after the pointer
        // leaves.
        QCOMPARE(pixel(b.get(), inside), rest);

        // Disabled: dimmed, and no wash under the pointer.
        b->setEnabled(false);
        // Taken before the pointer enters, so the comparison below isolates the wash from the
        // dimming.
        const QColor dimmed = pixel(b.get(), inside);
        hover(b.get(), true);
        QCOMPARE(pixel(b.get(), inside), dimmed);
    }

    void focusRingStandsOut_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<ThemeMode>("mode");
        // Two schemes times six kinds gives twelve rows, named like "check done, dark".
        for (const ThemeMode mode : { ThemeMode::light, ThemeMode::dark }) {
            const char* scheme = mode == ThemeMode::light ? "light" : "dark";
            for (const char* kind : { "primary", "secondary", "quiet", "icon", "check", "check done" })
                QTest::addRow("%s, %s", kind, scheme) << QString::fromLatin1(kind) << mode;
        }
    }

    // A keyboard user sees which control Tab reached, whatever the control's fill.
    void focusRingStandsOut()
    {
        QFETCH(QString, kind);
        QFETCH(ThemeMode, mode);
        m_desktop->set(std::nullopt, true); // no animation: states land at once
        // Set before the control is built, because the check circle is handed a fixed accent
        // colour worked out from the current scheme.
        m_appearance->setThemeMode(mode);
        QWidget window;
        auto* box = new QVBoxLayout(&window);
        // Something else in the window that can hold focus. Without it the control could already
        // be focused when its picture at rest is taken, and the two pictures would not differ.
        auto* other = new QLineEdit(&window);
        box->addWidget(other);
        QAbstractButton* b = nullptr;
        if (kind == u"primary")
            b = KavoriButton::primary(QStringLiteral("Start focus"), KavoriAccent::ocean, false, std::nullopt, &window);
        else if (kind == u"secondary")
            b = KavoriButton::secondary(QStringLiteral("Keep theirs"), false, &window);
        else if (kind == u"quiet")
            b = KavoriButton::quiet(QStringLiteral("Delete task"), 13, &window);
        else if (kind == u"icon")
            b = KavoriButton::icon(QStringLiteral("xmark"), 30, 13, &window);
        else
            b = new KavoriCheckCircle(
                kind == u"check done", accent::color(KavoriAccent::ocean, m_appearance->scheme()), &window);
        box->addWidget(b, 0, Qt::AlignLeft);
        window.show();
        window.activateWindow();
        // Keyboard focus is given only inside the active window, so the hasFocus() checks below
        // depend on this wait.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        other->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(other->hasFocus());
        const QImage rest = b->grab().toImage();
        // The reason is Tab, because the ring is meant for someone moving by keyboard.
        b->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(b->hasFocus());
        const QImage focused = b->grab().toImage();
        // The loop indexes both images with the same coordinates, so their sizes must agree first.
        QCOMPARE(focused.size(), rest.size());
        // Keeps the largest change of any single pixel, so a thin ring counts as much as a broad
        // one. A pixel going from (240, 235, 230) to (180, 190, 200) changes by 60 + 45 + 30 = 135
        // and is enough on its own.
        int strongest = 0;
        for (int y = 0; y < rest.height(); ++y) {
            for (int x = 0; x < rest.width(); ++x)
                strongest = std::max(strongest, distance(rest.pixelColor(x, y), focused.pixelColor(x, y)));
        }
        QVERIFY2(strongest >= 100, qPrintable(QString::number(strongest)));
    }

    void pressShrinksUnlessReduced_data()
    {
        QTest::addColumn<bool>("reduce");
        QTest::addColumn<qreal>("pressedScale");
        QTest::newRow("motion on") << false << 0.97;
        QTest::newRow("reduce motion") << true << 1.0;
    }

    // Holds the button down long enough for its scale to arrive, then lets go. Under reduce motion
    // the pressed scale is 1.0, so there the press must leave the size alone.
    void pressShrinksUnlessReduced()
    {
        QFETCH(bool, reduce);
        QFETCH(qreal, pressedScale);
        m_desktop->set(std::nullopt, reduce);
        std::unique_ptr<KavoriButton> b(KavoriButton::secondary(QStringLiteral("Keep theirs")));
        b->resize(b->sizeHint());
        b->show();
        QSignalSpy clicked(b.get(), &QAbstractButton::clicked);
        QTest::mousePress(b.get(), Qt::LeftButton, {}, b->rect().center());
        // Polled with the event loop running, since the scale moves there over time when motion is
        // on.
        QTRY_COMPARE(b->currentScale(), pressedScale);
        QTest::mouseRelease(b.get(), Qt::LeftButton, {}, b->rect().center());
        QTRY_COMPARE(b->currentScale(), 1.0);
        // Press and release together make one click, whether or not the button shrank in between.
        QCOMPARE(clicked.count(), 1);
    }

    void buttonTextIsPlain()
    {
        std::unique_ptr<KavoriButton> b(KavoriButton::secondary(QStringLiteral("R&D")));
        b->show();
        QSignalSpy clicked(b.get(), &QAbstractButton::clicked);
        QTest::keyClick(b.get(), Qt::Key_D, Qt::AltModifier); // no mnemonic from a user's "&"
        QCOMPARE(clicked.count(), 0);
        // Space must still click. This also shows that key events reach the button, so the count
        // of 0 above is not just a lost key.
        QTest::keyClick(b.get(), Qt::Key_Space);
        QCOMPARE(clicked.count(), 1);
    }

    void iconButtonHitAreaIsCircle()
    {
        std::unique_ptr<KavoriButton> b(KavoriButton::icon(QStringLiteral("play.fill"), 26));
        b->show();
        QSignalSpy clicked(b.get(), &QAbstractButton::clicked);
        // (1, 1) lies inside the 26-point square but outside its circle: from the centre (13, 13)
        // it is 12 across and 12 up, about 17 points away, against a radius of 13.
        QTest::mouseClick(b.get(), Qt::LeftButton, {}, QPoint(1, 1));
        QCOMPARE(clicked.count(), 0);
        QTest::mouseClick(b.get(), Qt::LeftButton, {}, QPoint(13, 13));
        QCOMPARE(clicked.count(), 1);
    }

    void pillSelectsByClickAndKeys()
    {
        PillSegments pills;
        // With 1 the divider falls between "25" and "50".
        pills.setOptions({ QStringLiteral("15"), QStringLiteral("25"), QStringLiteral("50") }, 1);
        pills.resize(pills.sizeHint());
        pills.show();
        QSignalSpy activated(&pills, &PillSegments::activated);
        // An index of -1 stands for no selection.
        QCOMPARE(pills.selectedIndex(), -1);
        QVERIFY(pills.pillRect().isEmpty()); // nothing selected: no raised pill

        // The segment rectangles do not depend on the selection, so one copy serves all the clicks
        // below.
        const PillGeometry g = pills.geometry();
        QVERIFY(g.divider.has_value());
        QVERIFY(g.divider->left() > g.segments[1].right() && g.divider->right() < g.segments[2].left());
        QCOMPARE(QRectF(pills.rect()), g.track);

        QTest::mouseClick(&pills, Qt::LeftButton, {}, g.segments[2].center().toPoint());
        QCOMPARE(pills.selectedIndex(), 2);
        QCOMPARE(activated.count(), 1);
        QTest::mouseClick(&pills, Qt::LeftButton, {}, g.segments[2].center().toPoint());
        QCOMPARE(activated.count(), 2); // the selected segment reports again
        QTest::mouseClick(&pills, Qt::LeftButton, {}, g.divider->center().toPoint());
        QCOMPARE(activated.count(), 2); // the divider is not a segment

        // Left steps from segment 2 to 1 straight across the divider. At the first segment Left
        // stays put and does not wrap round to the last, and Home and End jump to the two ends.
        QTest::keyClick(&pills, Qt::Key_Left);
        QCOMPARE(pills.selectedIndex(), 1);
        QTest::keyClick(&pills, Qt::Key_Home);
        QCOMPARE(pills.selectedIndex(), 0);
        QTest::keyClick(&pills, Qt::Key_Left);
        QCOMPARE(pills.selectedIndex(), 0);
        QTest::keyClick(&pills, Qt::Key_End);
        QCOMPARE(pills.selectedIndex(), 2);
    }

    void pillGlidesUnlessReduced_data()
    {
        QTest::addColumn<bool>("reduce");
        QTest::newRow("motion on") << false;
        QTest::newRow("reduce motion") << true;
    }

    void pillGlidesUnlessReduced()
    {
        QFETCH(bool, reduce);
        m_desktop->set(std::nullopt, reduce);
        PillSegments pills;
        pills.setOptions({ QStringLiteral("Day"), QStringLiteral("Week"), QStringLiteral("Month") });
        // The first selection puts the pill in place without a glide, which gives the next
        // selection a settled starting point.
        pills.setSelectedIndex(0);
        const QRectF target = pills.geometry().segments[2];
        pills.setSelectedIndex(2);
        // Neither branch runs the event loop before its first check. Reduced motion must therefore
        // land inside setSelectedIndex itself, while a glide must still be short of its target.
        if (reduce) {
            QCOMPARE(pills.pillRect(), target);
        } else {
            QVERIFY(pills.pillRect().left() < target.left());
            QTRY_COMPARE(pills.pillRect(), target);
        }
    }

    // A pill with nowhere to glide from (the first selection, or a width that placed the segments
    // anew) shows at its place at once and the bar is not drawn again for the glide's duration.
    void pillWithNowhereToGlideFromDrawsOnce_data()
    {
        QTest::addColumn<bool>("resized");
        QTest::newRow("first selection") << false;
        QTest::newRow("resized while gliding") << true;
    }

    void pillWithNowhereToGlideFromDrawsOnce()
    {
        QFETCH(bool, resized);
        // Motion is switched on explicitly, as under reduce motion there would be no glide to rule
        // out and the test would prove nothing.
        m_desktop->set(std::nullopt, false);
        PillSegments pills;
        pills.setOptions({ QStringLiteral("Day"), QStringLiteral("Week"), QStringLiteral("Month") });
        pills.setWrapping(true);
        pills.resize(pills.sizeHint());
        pills.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pills));
        if (resized) {
            pills.setSelectedIndex(0);
            // Lets the bar paint its first selection before the glide begins.
            QTest::qWait(50);
            pills.setSelectedIndex(2); // gliding
        }
        struct Paints : QObject {
            int count = 0;
            bool eventFilter(QObject*, QEvent* event) override
            {
                // Adds 1 for a paint event and 0 for others. Returning false passes the event on,
                // so the bar still draws itself.
                count += event->type() == QEvent::Paint;
                return false;
            }
        } paints;
        // Installed only now, so paints already delivered while the bar was shown and set up are
        // not counted.
        pills.installEventFilter(&paints);
        // Halving the width makes the wrapping bar lay its segments out again, so the place the
        // pill was gliding from no longer exists. The height comes from heightForWidth to fit the
        // new rows.
        if (resized)
            pills.resize(pills.width() / 2, pills.heightForWidth(pills.width() / 2));
        else
            pills.setSelectedIndex(1);
        const QRectF target = pills.geometry().segments[resized ? 2 : 1];
        // Checked before the event loop runs: the pill is already at its place, not on the way.
        QCOMPARE(pills.pillRect(), target);
        QTest::qWait(400); // longer than a glide
        QCOMPARE(pills.pillRect(), target);
        // Update requests made together are merged into one paint event. A glide would ask for a
        // new one at each step, and the count would climb during the wait.
        QCOMPARE(paints.count, 1);
    }

    void pillHoverRestylesText()
    {
        PillSegments pills;
        pills.setOptions({ QStringLiteral("Day"), QStringLiteral("Week") });
        pills.resize(pills.sizeHint());
        pills.show();
        const QPoint over = pills.geometry().segments[1].center().toPoint();
        // The move is sent through the window and handled by the event loop, so the hovered index
        // is polled.
        QTest::mouseMove(&pills, over);
        QTRY_COMPARE(pills.hoveredIndex(), 1);
        QCOMPARE(pills.selectedIndex(), -1); // hovering selects nothing
    }

    // A settled bar copies its labels from pictures drawn once onto the track's and the pill's
    // colours: at every device scale, in both schemes, hovered, selected, right to left and wrapped
    // into rows, and into the window's own pixel format, the bar must give the same pixels as one
    // that draws every label in place.
    void pillLabelsCopiedMatchLabelsDrawn_data()
    {
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("hovered");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<int>("width"); // 0: one row
        QTest::addColumn<int>("format");
        // Image formats travel through the table as plain ints and are cast back where the image
        // is made. For the selected and hovered columns, -1 means none.
        const int premultiplied = QImage::Format_ARGB32_Premultiplied;
        const int window = QImage::Format_RGB32;
        QTest::newRow("1x") << 1.0 << false << 0 << -1 << Qt::LeftToRight << 0 << premultiplied;
        QTest::newRow("2x window") << 2.0 << false << 0 << -1 << Qt::LeftToRight << 0 << window;
        QTest::newRow("2x dark hovered") << 2.0 << true << 3 << 5 << Qt::LeftToRight << 0 << window;
        QTest::newRow("2x nothing selected") << 2.0 << false << -1 << 1 << Qt::LeftToRight << 0 << premultiplied;
        // At 1.5x an odd position falls between device pixels, as 3 points become 4.5, which makes
        // it the harder case for copying a picture exactly.
        QTest::newRow("1.5x last selected") << 1.5 << false << 7 << 6 << Qt::LeftToRight << 0 << window;
        QTest::newRow("2x right to left") << 2.0 << false << 2 << 0 << Qt::RightToLeft << 0 << window;
        QTest::newRow("2x dark wrapped") << 2.0 << true << 4 << 1 << Qt::LeftToRight << 360 << window;
    }

    void pillLabelsCopiedMatchLabelsDrawn()
    {
        QFETCH(qreal, dpr);
        QFETCH(bool, dark);
        QFETCH(int, selected);
        QFETCH(int, hovered);
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(int, width);
        QFETCH(int, format);
        // Comes before the bar is built, so its labels are measured and drawn with the bundled
        // face.
        KavoriFont::installBundledFonts();
        m_appearance->setThemeMode(dark ? ThemeMode::dark : ThemeMode::light);
        const ColorScheme scheme = dark ? ColorScheme::dark : ColorScheme::light;
        PillSegments pills;
        pills.setLayoutDirection(direction);
        setTabs(pills);
        pills.setWrapping(width > 0);
        pills.resize(width > 0 ? QSize(width, pills.heightForWidth(width)) : pills.sizeHint());
        pills.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pills));
        // Makes sure that the row with a width really wraps and the others stay on one row;
        // otherwise the wrapped case would be tested in name only.
        QCOMPARE(pills.geometry().rows > 1, width > 0);
        pills.setSelectedIndex(selected);
        // Labels are copied only once the pill rests, so the drawing must wait for it. With
        // nothing selected there is no pill, and the first half of the condition keeps -1 from
        // being used as an index.
        QTRY_VERIFY(selected < 0 || pills.pillRect() == pills.geometry().segments[size_t(selected)]);
        if (hovered >= 0) {
            const QPointF at = pills.geometry().segments[size_t(hovered)].center();
            // A move with no button held, sent directly to the bar, so the hovered index can be
            // checked without polling.
            QMouseEvent move(QEvent::MouseMove, at, pills.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(&pills, &move);
            QCOMPARE(pills.hoveredIndex(), hovered);
        }
        // Renders at the row's own scale and format, independent of the screen the test runs on.
        // The background is the scheme's paper.
        const auto draw = [&] {
            QImage image(pills.size() * dpr, QImage::Format(format));
            image.setDevicePixelRatio(dpr);
            image.fill(kavoriPaper(scheme));
            QPainter p(&image);
            pills.render(&p);
            return image;
        };
        // The cache limit belongs to the whole process, so it is put back on leaving, even when a
        // check fails, or later tests would run without a pixmap cache.
        const int limit = QPixmapCache::cacheLimit();
        const auto restore = qScopeGuard([limit] { QPixmapCache::setCacheLimit(limit); });
        // Starts from an empty cache, so the pictures used below are made by this row and not left
        // over from another.
        QPixmapCache::clear();
        draw(); // the pictures are kept from the first drawing on
        const QImage copied = draw();
        // A cache that keeps nothing: every label drawn in place.
        QPixmapCache::setCacheLimit(0);
        const QImage drawn = draw();
        // Guards against two blank images agreeing: the bar must have changed more than 1000
        // pixels of the paper.
        QVERIFY(test::pixelsUnlike(drawn, kavoriPaper(scheme).rgb()) > 1000);
        // No tolerance here: a label copied one colour step off would make the text flicker
        // between a settled and a gliding bar.
        QCOMPARE(test::colourDifference(copied, drawn), 0);
    }

    // Repainting a settled bar shapes no label: each is copied, the selected one too. While the
    // pill glides beneath them they are drawn in place, as the colour under them changes.
    void pillLabelsAreCopiedOnceSettled_data()
    {
        QTest::addColumn<bool>("gliding");
        QTest::addColumn<int>("texts");
        QTest::addColumn<int>("pictures");
        // Each of the eight labels reaches the device either as text or as a picture. Settled
        // gives 0 texts and 8 pictures, and gliding gives the reverse.
        QTest::newRow("settled") << false << 0 << 8;
        QTest::newRow("gliding") << true << 8 << 0;
    }

    void pillLabelsAreCopiedOnceSettled()
    {
        QFETCH(bool, gliding);
        QFETCH(int, texts);
        QFETCH(int, pictures);
        m_desktop->set(std::nullopt, false);
        PillSegments pills;
        setTabs(pills);
        pills.resize(pills.sizeHint());
        pills.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pills));
        // A first selection does not glide, so the bar is already settled here without waiting.
        pills.setSelectedIndex(0);
        if (gliding) {
            pills.setSelectedIndex(6);
            // Confirms that the glide is under way. No event loop runs between this and the
            // render, so it cannot finish in between.
            QVERIFY(pills.pillRect() != pills.geometry().segments[6]);
        }
        // Counts the text and picture calls the bar makes while rendering, which pixels alone
        // could not tell apart.
        test::CountingPaintDevice device(800);
        pills.render(&device);
        QCOMPARE(device.engine.texts, texts);
        QCOMPARE(device.engine.pictures, pictures);
    }

    void checkCircleClicksAndHitArea()
    {
        m_desktop->set(std::nullopt, true);
        KavoriCheckCircle check(false, accent::color(KavoriAccent::pomodoro, ColorScheme::light));
        check.show();
        QCOMPARE(check.size(), QSize(19, 19));
        QSignalSpy clicked(&check, &QAbstractButton::clicked);
        // From the centre of the 19-point square, (1, 1) is 8.5 away in both directions, about 12
        // points in all, against a radius of 9.5.
        QTest::mouseClick(&check, Qt::LeftButton, {}, QPoint(1, 1)); // corner, outside the ring
        QCOMPARE(clicked.count(), 0);
        QTest::mouseClick(&check, Qt::LeftButton, {}, QPoint(9, 9));
        QCOMPARE(clicked.count(), 1);
        // A click is only reported; the circle does not tick itself. Whoever receives the signal
        // calls setDone().
        QVERIFY(!check.isDone()); // the screen decides
        QTest::keyClick(&check, Qt::Key_Space);
        QCOMPARE(clicked.count(), 2);

        const QColor centreOpen = pixel(&check, QPoint(9, 9));
        check.setDone(true);
        // With motion reduced the progress jumps to its end inside setDone().
        QCOMPARE(check.doneProgress(), 1.0);
        const QColor centreDone = pixel(&check, QPoint(9, 3)); // inside the disc, above the tick
        QVERIFY(distance(centreDone, accent::color(KavoriAccent::pomodoro, ColorScheme::light)) < 30);
        QVERIFY(distance(centreOpen, centreDone) > 60);
    }

    void checkmarkColourPerAppearance_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QColor>("mark");
        // The tick is white in the light scheme and nearly black in the dark one.
        QTest::newRow("light") << false << QColor(255, 255, 255);
        QTest::newRow("dark") << true << QColor(33, 26, 24);
    }

    void checkmarkColourPerAppearance()
    {
        QFETCH(bool, dark);
        QFETCH(QColor, mark);
        m_appearance->setThemeMode(dark ? ThemeMode::dark : ThemeMode::light);
        m_desktop->set(std::nullopt, true);
        const ColorScheme scheme = dark ? ColorScheme::dark : ColorScheme::light;
        // Built already done, so there is no progress to wait for before the grab.
        KavoriCheckCircle check(true, accent::color(KavoriAccent::pomodoro, scheme));
        const QImage image = check.grab().toImage();
        // Some pixel of the disc carries the checkmark's own colour.
        bool found = false;
        // Stops at the first match. The limit of 12 accepts a pixel slightly blended at the tick's
        // edge: (252, 252, 252) is 9 away from white.
        for (int y = 0; y < image.height() && !found; ++y)
            for (int x = 0; x < image.width() && !found; ++x)
                found = distance(image.pixelColor(x, y), mark) < 12;
        QVERIFY(found);
    }

    // Leaves the fake desktop as init() made it, with motion on. The first check comes before the
    // event loop has run, so the progress cannot be complete yet.
    void checkCircleAnimatesUnlessReduced()
    {
        KavoriCheckCircle check(false, Qt::red);
        check.setDone(true);
        QVERIFY(check.doneProgress() < 1);
        QTRY_COMPARE(check.doneProgress(), 1.0);
    }

    void cardLayout()
    {
        QWidget host;
        auto* column = new QVBoxLayout(&host);
        // Without margins the column hands its full 400 points to the card, which the width check
        // relies on.
        column->setContentsMargins(0, 0, 0, 0);
        auto* card = new KavoriCard(&host);
        auto* a = new QLabel(QStringLiteral("one"));
        auto* b = new QLabel(QStringLiteral("two"));
        card->addWidget(a);
        card->addWidget(b);
        column->addWidget(card);
        host.resize(400, 200);
        host.show();
        // Lets the pending layout work finish, so the positions below are final.
        QApplication::processEvents();
        QCOMPARE(card->width(), 400); // as wide as offered
        QCOMPARE(a->x(), 20);
        QCOMPARE(a->y(), 20);
        // QRect's bottom() is the last row inside, one less than y plus height, hence the extra 1.
        // A first label at y 20 and 16 high has its bottom at 35; the second then sits at 50, and
        // 50 - 35 - 1 = 14.
        QCOMPARE(b->y() - a->geometry().bottom() - 1, 14);
        QCOMPARE(b->x(), 20); // leading-aligned
        // The outline runs along the edge; the surface fills the inside.
        QVERIFY(distance(pixel(card, QPoint(200, 0)), kavoriOutline(ColorScheme::light)) < 40);
        // x = 200 is the middle of the card, well clear of the short labels at its left edge.
        QVERIFY(distance(pixel(card, QPoint(200, card->height() / 2)), kavoriSurface(ColorScheme::light)) < 6);
    }

    void markFollowsAccentLeafStaysGreen()
    {
        KavoriMark mark(KavoriAccent::ocean, 100);
        // At 100 by 100 the centre is (50, 50), so offsets from it read directly as image
        // positions: the leaf's centre is (50 + 8, 50 - 42) = (58, 8).
        mark.resize(100, 100);
        const QImage image = mark.grab().toImage();
        QVERIFY(distance(image.pixelColor(50, 60), accent::color(KavoriAccent::ocean, ColorScheme::light)) < 6);
        // The leaf's centre: 8 right of and 42 above the centre.
        QVERIFY(distance(image.pixelColor(58, 8), accent::color(KavoriAccent::matcha, ColorScheme::light)) < 6);
        // The fruit is 92 high and moved 6 down: clear above y = 6 at the sides of the leaf.
        QCOMPARE(qAlpha(image.pixel(20, 5)), 0);
    }

    void hoverLiftDeepensTheShadow_data()
    {
        QTest::addColumn<bool>("reduce");
        QTest::newRow("motion on") << false;
        QTest::newRow("reduce motion") << true;
    }

    // Follows one hover up and back down. At rest the shadow has blur 4 and offset 2; lifted it
    // has blur 10 and offset 5, and the tile grows to 1.03 only when motion is on.
    void hoverLiftDeepensTheShadow()
    {
        QFETCH(bool, reduce);
        m_desktop->set(std::nullopt, reduce);
        QWidget tile;
        HoverLift* lift = HoverLift::attach(&tile, 1.03);
        QCOMPARE(lift->shadow()->blurRadius(), 4.0);
        QCOMPARE(lift->shadow()->offset(), QPointF(0, 2));
        QCOMPARE(lift->shadow()->scale(), 1.0);
        hover(&tile, true);
        QVERIFY(lift->isHovered());
        if (!reduce) {
            // Part way up: the shadow and the size both between rest and lifted.
            auto* animation = lift->findChild<QVariantAnimation*>();
            // Paused so that the clock cannot carry the values to their end between the checks.
            // Setting the time to 40 ms then gives the same point of the lift on each run, and
            // resume() lets it finish.
            animation->pause();
            animation->setCurrentTime(40);
            QVERIFY(lift->shadow()->blurRadius() > 4 && lift->shadow()->blurRadius() < 10);
            QVERIFY(lift->shadow()->scale() > 1.0 && lift->shadow()->scale() < 1.03);
            animation->resume();
        }
        QTRY_COMPARE(lift->shadow()->blurRadius(), 10.0);
        // Reaching the final blur must also mean that the animation has stopped, not that it keeps
        // running on a finished value.
        QVERIFY(!lift->isAnimating());
        QCOMPARE(lift->shadow()->offset(), QPointF(0, 5));
        // 0.12 of 255 is 30.6, which rounds to 31.
        QCOMPARE(lift->shadow()->color().alpha(), qRound(0.12 * 255));
        // Under reduce motion the shadow follows but the tile does not grow.
        QCOMPARE(lift->shadow()->scale(), reduce ? 1.0 : 1.03);
        hover(&tile, false);
        QTRY_COMPARE(lift->shadow()->offset(), QPointF(0, 2));
        QCOMPARE(lift->shadow()->scale(), 1.0);
    }

    // The dial is 320 wide, so its centre is (160, 160) and a pixel's radius straight above it is
    // 160 - y. y = 4 is radius 156, within the tick; y = 40 is radius 120, inside the ring of
    // ticks, where nothing may be drawn.
    void dialTicksAreDrawn()
    {
        KavoriDialTicks ticks(320, 152, 155, 160);
        // Without this the grab would be filled with the window colour, and the alpha checks could
        // not tell a tick from the background.
        ticks.setAttribute(Qt::WA_TranslucentBackground); // grab without a window background
        ticks.resize(320, 320);
        const QImage image = ticks.grab().toImage();
        // The 12 o'clock tick runs from radius 152 to 160 above the centre.
        QVERIFY(qAlpha(image.pixel(160, 4)) > 0);
        QCOMPARE(qAlpha(image.pixel(160, 40)), 0);
        QCOMPARE(qAlpha(image.pixel(160, 160)), 0);
    }
};

// Supplies main() with a QApplication, which widgets need before they can be built. The moc output
// is included after it because the class with Q_OBJECT is declared in a source file and not in a
// header.
QTEST_MAIN(TestControls)
#include "TestControls.moc"
