// The application palette made from the colour tokens and the style that draws with it: what they
// hold, that they follow every appearance change, and that the standard widgets really draw dark
// in dark.
#include "DrawnPixels.h"
#include "FakeDesktopAppearance.h"
#include "app/ui/AppIcon.h"
#include "app/ui/Appearance.h"
#include "app/ui/ApplicationStyle.h"
#include "app/ui/ApplicationTheme.h"
#include "app/ui/PlatformTexts.h"
#include "app/ui/PopupPlacement.h"
#include "app/ui/TokenLabel.h"
#include "core/platform/SecretServiceSessionVault.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QStyleOption>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <algorithm>
#include <vector>

using namespace kavori;
using namespace kavori::test;

Q_DECLARE_METATYPE(kavori::ColorScheme)
Q_DECLARE_METATYPE(kavori::KavoriAccent)
Q_DECLARE_METATYPE(kavori::popupPlacement::Side)

namespace {

// Mean lightness of what a widget draws, 0 black … 1 white.
// The lightness most of the widget is drawn in: the median pixel, so glyphs and a highlighted
// row (whose share depends on the fonts installed) do not move it the way they move a mean.
qreal backgroundLightness(QWidget* widget)
{
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (image.isNull() || image.width() == 0)
        return -1;
    std::vector<qreal> values;
    values.reserve(size_t(image.width()) * size_t(image.height()));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            values.push_back(QColor(image.pixel(x, y)).lightnessF());
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

QWidget* topLevelOfClass(const char* className)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits(className) && w->isVisible())
            return w;
    return nullptr;
}

} // namespace

class TestApplicationTheme : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void paletteHoldsTheTokens_data()
    {
        QTest::addColumn<ColorScheme>("scheme");
        QTest::addColumn<KavoriAccent>("accent");
        QTest::newRow("light, pomodoro") << ColorScheme::light << KavoriAccent::pomodoro;
        QTest::newRow("dark, pomodoro") << ColorScheme::dark << KavoriAccent::pomodoro;
        QTest::newRow("dark, ocean") << ColorScheme::dark << KavoriAccent::ocean;
    }

    void paletteHoldsTheTokens()
    {
        QFETCH(ColorScheme, scheme);
        QFETCH(KavoriAccent, accent);
        const QPalette p = ApplicationTheme::palette(scheme, accent);
        for (auto group : { QPalette::Active, QPalette::Inactive }) {
            QCOMPARE(p.color(group, QPalette::Window), kavoriPaper(scheme));
            QCOMPARE(p.color(group, QPalette::WindowText), kavoriInk(scheme));
            QCOMPARE(p.color(group, QPalette::Base), kavoriSurface(scheme));
            QCOMPARE(p.color(group, QPalette::Text), kavoriInk(scheme));
            QCOMPARE(p.color(group, QPalette::ButtonText), kavoriInk(scheme));
            QCOMPARE(p.color(group, QPalette::ToolTipText), kavoriInk(scheme));
            QCOMPARE(p.color(group, QPalette::Highlight), accent::color(accent, scheme));
            QCOMPARE(p.color(group, QPalette::HighlightedText), onAccent(scheme));
        }
        // Disabled text stays readable but visibly apart from enabled text.
        QVERIFY(p.color(QPalette::Disabled, QPalette::Text) != p.color(QPalette::Active, QPalette::Text));
    }

    void followsEveryAppearanceChange()
    {
        FakeDesktopAppearance desktop;
        Appearance appearance(&desktop);
        Appearance::setShared(&appearance);
        ApplicationTheme theme(appearance);
        QCOMPARE(QApplication::palette().color(QPalette::Window), kavoriPaper(appearance.scheme()));
        // Drawn by the app's style, with no application style sheet: a sheet would put every
        // widget through its matching as it is made.
        QVERIFY(qobject_cast<ApplicationStyle*>(QApplication::style()));
        QVERIFY(qApp->styleSheet().isEmpty());

        desktop.set(ColorScheme::dark, false);
        QCOMPARE(QApplication::palette().color(QPalette::Window), kavoriPaper(ColorScheme::dark));
        QCOMPARE(QToolTip::palette().color(QPalette::ToolTipText), kavoriInk(ColorScheme::dark));

        theme.setAccent(KavoriAccent::matcha);
        QCOMPARE(
            QApplication::palette().color(QPalette::Highlight), accent::color(KavoriAccent::matcha, ColorScheme::dark));

        appearance.setThemeMode(ThemeMode::light);
        QCOMPARE(QApplication::palette().color(QPalette::Window), kavoriPaper(ColorScheme::light));
        QVERIFY(qobject_cast<ApplicationStyle*>(QApplication::style()));

        // With no stated preference the palette decides, and ours only repeats the scheme it
        // was made for: installing it settles at once instead of feeding back.
        QSignalSpy changes(&appearance, &Appearance::changed);
        appearance.setThemeMode(ThemeMode::system);
        desktop.set(std::nullopt, false);
        const ColorScheme settled = appearance.scheme();
        QCOMPARE(QApplication::palette().color(QPalette::Window), kavoriPaper(settled));
        QVERIFY(changes.count() <= 4);
        Appearance::setShared(nullptr);
    }

    void scrollBarHandleSpansTheWholeBar_data()
    {
        QTest::addColumn<Qt::Orientation>("orientation");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("vertical") << Qt::Vertical << Qt::LeftToRight;
        QTest::newRow("horizontal") << Qt::Horizontal << Qt::LeftToRight;
        QTest::newRow("horizontal, right to left") << Qt::Horizontal << Qt::RightToLeft;
    }

    // No arrow buttons: the handle runs from one end of the bar to the other, sized by the page,
    // and a click above or below it pages.
    void scrollBarHandleSpansTheWholeBar()
    {
        QFETCH(Qt::Orientation, orientation);
        QFETCH(Qt::LayoutDirection, direction);
        FakeDesktopAppearance desktop;
        Appearance appearance(&desktop);
        Appearance::setShared(&appearance);
        ApplicationTheme theme(appearance);
        QScrollBar bar(orientation);
        bar.setLayoutDirection(direction);
        bar.setRange(0, 300);
        bar.setPageStep(100);
        const bool vertical = orientation == Qt::Vertical;
        bar.resize(vertical ? QSize(10, 200) : QSize(200, 10));
        QCOMPARE(vertical ? bar.sizeHint().width() : bar.sizeHint().height(), 10);
        const auto handle = [&] {
            QStyleOptionSlider option;
            option.initFrom(&bar);
            option.orientation = orientation;
            option.minimum = bar.minimum();
            option.maximum = bar.maximum();
            option.sliderPosition = bar.sliderPosition();
            option.sliderValue = bar.value();
            option.pageStep = bar.pageStep();
            option.singleStep = bar.singleStep();
            option.upsideDown = bar.invertedAppearance();
            return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &bar);
        };
        const bool reversed = !vertical && direction == Qt::RightToLeft;
        const auto start = [&](const QRect& r) {
            return vertical ? r.top() : reversed ? 200 - 1 - r.right() : r.left();
        };
        const auto length = [&](const QRect& r) { return vertical ? r.height() : r.width(); };
        QCOMPARE(start(handle()), 0);
        QCOMPARE(length(handle()), 50); // a quarter of the bar: a page of the 400 shown in all
        bar.setValue(300);
        QCOMPARE(start(handle()) + length(handle()), 200);
        bar.setValue(150);
        QCOMPARE(start(handle()), 75);
        // A click beyond the handle pages towards it.
        bar.setValue(0);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        const QPoint beyond = vertical ? QPoint(5, 190) : QPoint(reversed ? 10 : 190, 5);
        QTest::mouseClick(&bar, Qt::LeftButton, {}, beyond);
        QTRY_VERIFY(bar.value() > 0);
        Appearance::setShared(nullptr);
    }

    void menuItemUnderThePointerIsWashedNotFilled_data()
    {
        QTest::addColumn<ColorScheme>("scheme");
        QTest::newRow("light") << ColorScheme::light;
        QTest::newRow("dark") << ColorScheme::dark;
    }

    // The item under the pointer is marked with a wash of ink and keeps its text colour, not the
    // accent fill the desktop style gives the highlight.
    void menuItemUnderThePointerIsWashedNotFilled()
    {
        QFETCH(ColorScheme, scheme);
        FakeDesktopAppearance desktop;
        desktop.set(scheme, false);
        Appearance appearance(&desktop);
        Appearance::setShared(&appearance);
        ApplicationTheme theme(appearance);
        QMenu menu;
        QAction* first = menu.addAction(QStringLiteral("Start focus"));
        menu.addAction(QStringLiteral("Quit"));
        menu.popup(QPoint(100, 100));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        const QRect item = menu.actionGeometry(first);
        const QPoint probe(item.left() + 4, item.center().y());
        const QColor rest = menu.grab().toImage().pixelColor(probe);
        menu.setActiveAction(first);
        const QColor marked = menu.grab().toImage().pixelColor(probe);
        const QColor accentColor = accent::color(KavoriAccent::pomodoro, scheme);
        QVERIFY(marked != rest);
        // Nearer what the menu is drawn on than the accent.
        QVERIFY(distance(marked, rest) < distance(marked, accentColor));
        Appearance::setShared(nullptr);
    }

    void sliderAndFlatToolButtonInTheAppsLook_data()
    {
        QTest::addColumn<ColorScheme>("scheme");
        QTest::newRow("light") << ColorScheme::light;
        QTest::newRow("dark") << ColorScheme::dark;
    }

    // A slider: a thin track, the accent up to a round handle on the raised container colour,
    // not the desktop style's grey bevelled handle. A flat tool button under the pointer: a wash
    // of ink, not a bevelled panel.
    void sliderAndFlatToolButtonInTheAppsLook()
    {
        QFETCH(ColorScheme, scheme);
        FakeDesktopAppearance desktop;
        desktop.set(scheme, false);
        Appearance appearance(&desktop);
        Appearance::setShared(&appearance);
        ApplicationTheme theme(appearance);
        const QColor accentColor = accent::color(KavoriAccent::pomodoro, scheme);

        QSlider slider(Qt::Horizontal);
        slider.setRange(0, 100);
        slider.setValue(50);
        slider.resize(200, slider.sizeHint().height());
        QImage image(slider.size(), QImage::Format_RGB32);
        image.fill(kavoriPaper(scheme));
        slider.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        const int mid = image.height() / 2;
        QVERIFY2(distance(image.pixelColor(40, mid), accentColor) <= 6, qPrintable(image.pixelColor(40, mid).name()));
        QVERIFY2(distance(image.pixelColor(160, mid), kavoriOutline(scheme)) <= 6,
            qPrintable(image.pixelColor(160, mid).name()));
        QVERIFY2(distance(image.pixelColor(100, mid), kavoriContainerRaised(scheme)) <= 6,
            qPrintable(image.pixelColor(100, mid).name()));
        // Right to left, the accent runs from the right.
        slider.setLayoutDirection(Qt::RightToLeft);
        image.fill(kavoriPaper(scheme));
        slider.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        QVERIFY(distance(image.pixelColor(160, mid), accentColor) <= 6);

        QToolButton button;
        button.setAutoRaise(true);
        button.resize(28, 28);
        QStyleOptionToolButton option;
        option.initFrom(&button);
        option.rect = button.rect();
        option.state |= QStyle::State_AutoRaise | QStyle::State_Enabled;
        QImage panel(button.size(), QImage::Format_RGB32);
        panel.fill(kavoriPaper(scheme));
        {
            QPainter p(&panel);
            button.style()->drawPrimitive(QStyle::PE_PanelButtonTool, &option, &p, &button);
        }
        QCOMPARE(panel.pixelColor(14, 14), kavoriPaper(scheme)); // at rest: nothing
        option.state |= QStyle::State_MouseOver | QStyle::State_Raised;
        panel.fill(kavoriPaper(scheme));
        {
            QPainter p(&panel);
            button.style()->drawPrimitive(QStyle::PE_PanelButtonTool, &option, &p, &button);
        }
        const QColor washed = panel.pixelColor(14, 14);
        QVERIFY(washed != kavoriPaper(scheme));
        QVERIFY(distance(washed, kavoriPaper(scheme)) < 40);
        // Round like the app's icon buttons: the corner stays clear.
        QCOMPARE(panel.pixelColor(1, 1), kavoriPaper(scheme));
        Appearance::setShared(nullptr);
    }

    // A search field's clear button: the app's own symbol in the placeholder colour, following
    // the scheme, and never the desktop's icon theme (read from disk, and in the desktop's look).
    void searchFieldClearButtonIsTheAppsSymbol()
    {
        // A theme whose clear icon is a red square: it must not be what the field shows.
        QTemporaryDir themes;
        QVERIFY(themes.isValid());
        const QString folder = themes.filePath(QStringLiteral("redtheme/16x16/actions"));
        QVERIFY(QDir().mkpath(folder));
        QFile index(themes.filePath(QStringLiteral("redtheme/index.theme")));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nName=Red\nDirectories=16x16/actions\n\n[16x16/actions]\nSize=16\nType=Fixed\n");
        index.close();
        QImage red(16, 16, QImage::Format_ARGB32);
        red.fill(Qt::red);
        for (const char* name : { "edit-clear", "edit-clear-locationbar-rtl", "edit-clear-locationbar-ltr" })
            QVERIFY(red.save(folder + u'/' + QLatin1String(name) + QStringLiteral(".png")));
        const QStringList paths = QIcon::themeSearchPaths();
        const QString themeName = QIcon::themeName();
        QIcon::setThemeSearchPaths({ themes.path() });
        QIcon::setThemeName(QStringLiteral("redtheme"));
        const auto restore = qScopeGuard([&] {
            QIcon::setThemeName(themeName);
            QIcon::setThemeSearchPaths(paths);
        });

        FakeDesktopAppearance desktop;
        desktop.set(ColorScheme::light, false);
        Appearance appearance(&desktop);
        Appearance::setShared(&appearance);
        ApplicationTheme theme(appearance);
        QLineEdit field;
        const QIcon icon = field.style()->standardIcon(QStyle::SP_LineEditClearButton, nullptr, &field);
        QVERIFY(!icon.isNull());
        // The most opaque pixel: the symbol's solid part.
        const auto core = [&icon] {
            const QImage image = icon.pixmap(QSize(16, 16), 2.0).toImage();
            QColor best = Qt::transparent;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (image.pixelColor(x, y).alpha() > best.alpha())
                        best = image.pixelColor(x, y);
                }
            }
            return best;
        };
        for (ColorScheme scheme : { ColorScheme::light, ColorScheme::dark }) {
            desktop.set(scheme, false);
            const QColor drawn = core();
            const QColor placeholder = QApplication::palette().color(QPalette::PlaceholderText);
            QVERIFY2(distance(drawn, Qt::red) > 200, qPrintable(drawn.name()));
            QVERIFY2(distance(drawn, placeholder) <= 12 && std::abs(drawn.alpha() - placeholder.alpha()) <= 12,
                qPrintable(drawn.name(QColor::HexArgb) + u' ' + placeholder.name(QColor::HexArgb)));
        }
        Appearance::setShared(nullptr);
    }

    // A message box's standard buttons read like the app's own: words, no stock icons, whatever
    // the desktop's convention.
    void dialogButtonsCarryNoIcons()
    {
        FakeDesktopAppearance desktop;
        Appearance appearance(&desktop);
        Appearance::setShared(&appearance);
        ApplicationTheme theme(appearance);
        QCOMPARE(QApplication::style()->styleHint(QStyle::SH_DialogButtonBox_ButtonsHaveIcons), 0);
        QMessageBox box;
        box.setText(QStringLiteral("Use a streak freeze?"));
        box.addButton(QStringLiteral("Use freeze"), QMessageBox::AcceptRole);
        QAbstractButton* cancel = box.addButton(QMessageBox::Cancel);
        QAbstractButton* discard = box.addButton(QMessageBox::Discard);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QVERIFY(cancel->icon().isNull());
        QVERIFY(discard->icon().isNull());
        box.close();
        Appearance::setShared(nullptr);
    }

    void tokenLabelKeepsItsColourThroughTheStyleSheet()
    {
        // The style sheet's polish puts back the palette a label had when first polished: a
        // soft label built before the window showed read in full ink after the next sheet.
        FakeDesktopAppearance desktop;
        Appearance appearance(&desktop);
        appearance.setThemeMode(ThemeMode::light);
        Appearance::setShared(&appearance);
        ApplicationTheme theme(appearance);
        const auto colour = [](TokenLabel& label) { return label.palette().color(label.foregroundRole()); };

        QWidget window;
        auto* label = new TokenLabel(QStringLiteral("Space to start or pause"), 11, QFont::Normal, kavoriInkSoft);
        QCOMPARE(colour(*label), kavoriInkSoft(ColorScheme::light));
        // Polished (a size asked for) before it has a place, as a screen's layout does.
        label->ensurePolished();
        label->setParent(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(colour(*label), kavoriInkSoft(ColorScheme::light));
        theme.setAccent(KavoriAccent::ocean);
        QCOMPARE(colour(*label), kavoriInkSoft(ColorScheme::light));
        appearance.setThemeMode(ThemeMode::dark);
        QCOMPARE(colour(*label), kavoriInkSoft(ColorScheme::dark));
        theme.setAccent(KavoriAccent::matcha);
        QCOMPARE(colour(*label), kavoriInkSoft(ColorScheme::dark));
        // Another colour given later holds the same way.
        label->setColor(kavoriInk);
        appearance.setThemeMode(ThemeMode::light);
        QCOMPARE(colour(*label), kavoriInk(ColorScheme::light));
        Appearance::setShared(nullptr);
    }

    void standardWidgetsFollowTheScheme_data()
    {
        QTest::addColumn<ColorScheme>("scheme");
        QTest::addColumn<QString>("widget");
        for (ColorScheme scheme : { ColorScheme::dark, ColorScheme::light }) {
            const char* name = scheme == ColorScheme::dark ? "dark" : "light";
            for (const char* widget :
                { "tooltip", "menu", "menu bar", "scroll bar", "combo list", "line edit", "message box" })
                QTest::addRow("%s %s", name, widget) << scheme << QString::fromLatin1(widget);
        }
    }

    void standardWidgetsFollowTheScheme()
    {
        QFETCH(ColorScheme, scheme);
        QFETCH(QString, widget);
        FakeDesktopAppearance desktop;
        desktop.set(scheme, false);
        Appearance appearance(&desktop);
        Appearance::setShared(&appearance);
        ApplicationTheme theme(appearance);

        std::unique_ptr<QWidget> owner;
        QWidget* drawn = nullptr;
        QColor text;
        if (widget == u"tooltip") {
            QToolTip::showText(QPoint(200, 200), QStringLiteral("Reset the round"));
            QTRY_VERIFY((drawn = topLevelOfClass("QTipLabel")));
            text = drawn->palette().color(QPalette::ToolTipText);
        } else if (widget == u"menu") {
            auto* menu = new QMenu;
            owner.reset(menu);
            menu->addAction(QStringLiteral("Start focus"));
            menu->addAction(QStringLiteral("Desk display"));
            menu->addSeparator();
            menu->addAction(QStringLiteral("Quit"));
            menu->popup(QPoint(100, 100));
            drawn = menu;
            text = menu->palette().color(QPalette::WindowText);
        } else if (widget == u"menu bar") {
            auto* bar = new QMenuBar;
            owner.reset(bar);
            bar->addMenu(QStringLiteral("File"));
            bar->addMenu(QStringLiteral("View"));
            bar->resize(300, 28);
            bar->show();
            drawn = bar;
            text = bar->palette().color(QPalette::ButtonText);
        } else if (widget == u"scroll bar") {
            // In a window, as scroll bars always are: its groove lets the window through.
            auto* host = new QWidget;
            owner.reset(host);
            host->setAutoFillBackground(true);
            host->resize(10, 200);
            auto* bar = new QScrollBar(Qt::Vertical, host);
            bar->setRange(0, 100);
            bar->setGeometry(host->rect());
            host->show();
            drawn = host;
        } else if (widget == u"combo list") {
            auto* combo = new QComboBox;
            owner.reset(combo);
            combo->addItems({ QStringLiteral("English"), QStringLiteral("Deutsch"), QStringLiteral("日本語") });
            combo->show();
            combo->showPopup();
            drawn = combo->view();
            text = combo->view()->palette().color(QPalette::Text);
        } else if (widget == u"line edit") {
            auto* edit = new QLineEdit(QStringLiteral("Essay"));
            owner.reset(edit);
            edit->resize(200, 30);
            edit->show();
            drawn = edit;
            text = edit->palette().color(QPalette::Text);
        } else {
            auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Focus round in progress"),
                QStringLiteral("A focus round is active."), QMessageBox::Ok);
            owner.reset(box);
            box->show();
            drawn = box;
            text = box->palette().color(QPalette::WindowText);
        }
        QVERIFY(drawn);
        QVERIFY(QTest::qWaitForWindowExposed(drawn->window()));
        const qreal lightness = backgroundLightness(drawn);
        if (scheme == ColorScheme::dark) {
            QVERIFY2(lightness >= 0 && lightness < 0.3, qPrintable(QString::number(lightness)));
            if (text.isValid())
                QVERIFY(text.lightnessF() > 0.7);
        } else {
            QVERIFY2(lightness > 0.7, qPrintable(QString::number(lightness)));
            if (text.isValid())
                QVERIFY(text.lightnessF() < 0.3);
        }
        QToolTip::hideText();
        Appearance::setShared(nullptr);
    }

    void popupPlacement_data()
    {
        using popupPlacement::Side;
        QTest::addColumn<QRect>("anchor");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<Side>("preferred");
        QTest::addColumn<QPoint>("expected");
        const QSize popup(100, 80);
        // Bounds are (0,0) 400×300; the gap is 6.
        QTest::newRow("above, room") << QRect(150, 200, 100, 20) << popup << Side::above << QPoint(150, 114);
        QTest::newRow("above, no room: below") << QRect(150, 40, 100, 20) << popup << Side::above << QPoint(150, 66);
        QTest::newRow("below, room") << QRect(150, 40, 100, 20) << popup << Side::below << QPoint(150, 66);
        QTest::newRow("below, no room: above") << QRect(150, 250, 100, 20) << popup << Side::below << QPoint(150, 164);
        QTest::newRow("kept inside on the right")
            << QRect(360, 200, 30, 20) << popup << Side::above << QPoint(300, 114);
        QTest::newRow("kept inside on the left") << QRect(0, 200, 20, 20) << popup << Side::above << QPoint(0, 114);
        QTest::newRow("room on neither side: pushed inside")
            << QRect(150, 140, 100, 20) << QSize(100, 200) << Side::above << QPoint(150, 0);
    }

    void popupPlacement()
    {
        QFETCH(QRect, anchor);
        QFETCH(QSize, size);
        QFETCH(popupPlacement::Side, preferred);
        QFETCH(QPoint, expected);
        const QRect bounds(0, 0, 400, 300);
        const QPoint at = popupPlacement::place(anchor, size, bounds, preferred);
        QCOMPARE(at, expected);
        QVERIFY(bounds.contains(QRect(at, size)));
    }

    void applicationIconIsBundledInEverySize()
    {
        const QIcon icon = appIcon();
        QVERIFY(!icon.isNull());
        // Without an installed theme icon the bundled drawing answers, sharp at the small sizes.
        if (!QIcon::hasThemeIcon(QStringLiteral("org.kavori.app"))) {
            const QList<QSize> sizes = icon.availableSizes();
            for (int side : { 16, 24, 32, 48, 256 })
                QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
        }
        const QImage small = icon.pixmap(32, 32).toImage();
        QCOMPARE(small.size(), QSize(32, 32));
        // The fruit's red sits in the middle of the tile.
        const QColor middle = small.pixelColor(16, 18);
        QVERIFY(middle.red() > 150 && middle.green() < 110);

        // The main window's: the shipped pictures of the sizes window managers ask for, each at
        // its own size and unscaled, whatever the icon theme holds.
        const QIcon window = appWindowIcon();
        QVERIFY(!window.isNull());
        const QList<QSize> expected { QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64), QSize(128, 128) };
        QCOMPARE(window.availableSizes(), expected);
        qsizetype wireBytes = 0;
        for (const QSize& size : expected) {
            const QImage shipped(QStringLiteral(":/app-icon/hicolor/%1x%2/apps/org.kavori.app.png")
                                     .arg(size.width())
                                     .arg(size.height()));
            QCOMPARE(shipped.size(), size);
            const QImage drawn = window.pixmap(size, 1.0).toImage();
            QCOMPARE(drawn.convertToFormat(QImage::Format_ARGB32), shipped.convertToFormat(QImage::Format_ARGB32));
            wireBytes += 4 * (2 + qsizetype(size.width()) * size.height()); // width, height, pixels
        }
        // Handed to the display in one request: it fits a socket's usual send buffer (208 KB), so
        // the main thread does not wait for the display server to read it.
        QVERIFY2(wireBytes < 208 * 1024, qPrintable(QString::number(wireBytes)));
    }

    void platformTextsNameNothingAppleOnly()
    {
        const QStringList texts { PlatformTexts::lockSubtitle(), PlatformTexts::unlockButton(),
            PlatformTexts::passwordPlaceholder(), PlatformTexts::lockUnavailable(), PlatformTexts::lockNotSucceeded(),
            PlatformTexts::trayLockedExplanation(), PlatformTexts::appLockSettingTitle(),
            PlatformTexts::appLockSettingSubtitle(), SecretServiceSessionVault::unlockMessage(),
            PlatformTexts::thisDeviceBadge(), PlatformTexts::onThisDevice(), PlatformTexts::audioFileMissing(),
            PlatformTexts::revokeAllSessionsMessage(), PlatformTexts::signOutSubtitle(),
            PlatformTexts::deskDisplayTooltip(), PlatformTexts::focusKeyHint(), PlatformTexts::helpFocusSummary(),
            PlatformTexts::helpFocusBody() };
        for (const QString& text : texts) {
            QVERIFY(!text.isEmpty());
            for (const char* apple : { "Touch ID", "Mac", "⌘", "⇧", "menu bar" })
                QVERIFY2(!text.contains(QString::fromUtf8(apple)), qPrintable(text));
        }
        QCOMPARE(PlatformTexts::focusKeyHint(), QStringLiteral("Space to start or pause · Ctrl+D desk display"));
        QCOMPARE(
            PlatformTexts::shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)), QStringLiteral("Ctrl+Shift+P"));
        QVERIFY(
            PlatformTexts::helpFocusBody().contains(QStringLiteral("Press Ctrl+D for Desk display or Ctrl+Shift+P")));
    }
};

QTEST_MAIN(TestApplicationTheme)
#include "TestApplicationTheme.moc"
