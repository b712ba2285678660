#include "app/shell/TrayIndicator.h"
#include "app/shell/TrayLockedView.h"
#include "app/shell/TrayRing.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/PlainText.h"
#include "tests/app/ui/FakeDesktopAppearance.h"
#include "tests/app/ui/FakeTrayIcon.h"
#include "tests/support/WorkspaceProbe.h"

#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <limits>

using namespace kavori;
using namespace kavori::test;

namespace {

// Alpha of the ring image at a point given in points from its top-left corner.
int alphaAt(const QImage& image, QPointF points)
{
    const qreal dpr = image.devicePixelRatio();
    return qAlpha(image.pixel(int(points.x() * dpr), int(points.y() * dpr)));
}

// The colour of the most opaque pixel of an icon: the glyph's ink.
QColor inkOf(const QIcon& icon)
{
    // The colour most of the glyph's solid pixels have: a ring drawn around it (no colour from
    // the desktop) blends into the glyph only along its edge.
    // At the glyph's own size (15 points at scale 2), where no scaling blends its colours.
    const QImage image = icon.pixmap(QSize(30, 30)).toImage().convertToFormat(QImage::Format_ARGB32);
    QHash<QRgb, int> counts;
    int mostAlpha = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            mostAlpha = std::max(mostAlpha, qAlpha(image.pixel(x, y)));
    QRgb best = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) == mostAlpha && ++counts[pixel] > counts.value(best))
                best = pixel;
        }
    }
    QColor ink = QColor::fromRgba(best);
    ink.setAlpha(255);
    return ink;
}

} // namespace

class TestTrayIndicator : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { WorkspaceProbe::pinTimeZoneToUtc(); }

    void ringSteps_data()
    {
        QTest::addColumn<double>("progress");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("key");
        QTest::newRow("start") << 0.0 << false << 0 << 0;
        QTest::newRow("half, paused") << 0.5 << true << 30 << 61;
        QTest::newRow("end") << 1.0 << false << 60 << 120;
        QTest::newRow("end, paused") << 1.0 << true << 60 << 121;
        QTest::newRow("0.991 rounds down") << 0.991 << false << 59 << 118;
        QTest::newRow("0.992 rounds up") << 0.992 << false << 60 << 120;
        QTest::newRow("half a step rounds away from zero") << 0.5 / 60 << false << 1 << 2;
        QTest::newRow("below 0") << -0.3 << false << 0 << 0;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << true << 0 << 1;
        QTest::newRow("above 1") << 7.5 << false << 60 << 120;
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << false << 60 << 120;
    }

    void ringSteps()
    {
        QFETCH(double, progress);
        QFETCH(bool, paused);
        QFETCH(int, step);
        QFETCH(int, key);
        QCOMPARE(trayRing::step(progress), step);
        QCOMPARE(trayRing::key(progress, paused), key);
        const QImage image = trayRing::image(progress, paused);
        QCOMPARE(image.size(), QSize(30, 30));
        QCOMPARE(image.deviceIndependentSize(), QSizeF(15, 15));
    }

    void arcFractionNeverVanishes()
    {
        QCOMPARE(trayRing::arcFraction(0), 1.0);
        QCOMPARE(trayRing::arcFraction(30), 0.5);
        QCOMPARE(trayRing::arcFraction(60), 0.04);
        QCOMPARE(trayRing::arcFraction(59), 0.04); // 1/60 would be shorter than the floor
        QCOMPARE(trayRing::arcFraction(54), 0.1);
    }

    void ringDrawsWhatRemains()
    {
        // The circle's centre is at 7.5, radius 6 (inset 1.5). Twelve, three, six and nine o'clock:
        const QPointF twelve(7.5, 1.5), three(13.5, 7.5), six(7.5, 13.5), nine(1.5, 7.5);
        const QImage full = trayRing::image(0, false);
        for (QPointF p : { twelve, three, six, nine })
            QVERIFY(alphaAt(full, p) > 200);

        const QImage half = trayRing::image(0.5, true);
        // The remaining half runs clockwise from twelve to six: on the right the 0.5 arc lies over
        // the 0.35 track (0.675 together), on the left only the track shows.
        QVERIFY(std::abs(alphaAt(half, three) - 172) < 20);
        QVERIFY(std::abs(alphaAt(half, nine) - 89) < 20);

        const QImage end = trayRing::image(1, false);
        QVERIFY(alphaAt(end, twelve) > 200); // 0.04 of the circle is still drawn
        QVERIFY(std::abs(alphaAt(end, six) - 89) < 20);
    }

    void ringImagesAreCached()
    {
        const QImage a = trayRing::image(0.25, false);
        const int count = trayRing::cachedImageCount();
        const QImage b = trayRing::image(0.2501, false); // same step
        QCOMPARE(trayRing::cachedImageCount(), count);
        QCOMPARE(a.cacheKey(), b.cacheKey());
        for (int s = 0; s <= 60; ++s) {
            (void)trayRing::image(s / 60.0, false);
            (void)trayRing::image(s / 60.0, true);
        }
        QCOMPARE(trayRing::cachedImageCount(), 122);
    }

    void tintKeepsTheShape()
    {
        const QImage ring = trayRing::image(0, false);
        const QImage white = trayRing::tinted(ring, Qt::white);
        QCOMPARE(qAlpha(white.pixel(15, 3)), qAlpha(ring.pixel(15, 3)));
        QCOMPARE(qRed(white.pixel(15, 3)), qAlpha(white.pixel(15, 3))); // premultiplied white
    }

    void labels_data()
    {
        QTest::addColumn<bool>("accessible");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("midSession");
        QTest::addColumn<bool>("ring");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<QString>("symbol");
        QTest::newRow("idle") << true << false << false << false << false << false << "timer";
        QTest::newRow("running") << true << false << true << true << true << false << "";
        QTest::newRow("paused keeps the ring") << true << false << false << true << true << true << "";
        QTest::newRow("locked while running") << false << true << true << true << false << false << "lock.fill";
        QTest::newRow("signed out") << false << false << false << false << false << false << "timer";
    }

    void labels()
    {
        QFETCH(bool, accessible);
        QFETCH(bool, locked);
        QFETCH(bool, running);
        QFETCH(bool, midSession);
        QFETCH(bool, ring);
        QFETCH(bool, paused);
        QFETCH(QString, symbol);
        const TrayLabel label = TrayLabel::compute(accessible, locked, running, midSession, 0.25, "18:45");
        QCOMPARE(label.ring, ring);
        QCOMPARE(label.paused, paused);
        QCOMPARE(label.symbol, symbol);
        QCOMPARE(label.time, ring ? QStringLiteral("18:45") : QString());
    }

    void trayFollowsTheTimerAndTheLock()
    {
        WorkspaceProbe probe;
        bool accessible = true;
        bool locked = false;
        int timerPanels = 0;
        QStringList calls;
        FakeTrayIcon tray;
        TrayIndicator extra(probe.ws(), tray,
            { .isWorkspaceAccessible = [&] { return accessible; },
                .isLockedByAppLock = [&] { return locked; },
                .makeTimerPanel =
                    [&](QWidget* parent) {
                        ++timerPanels;
                        auto* w = new QLabel(QStringLiteral("timer panel"), parent);
                        w->setObjectName(QStringLiteral("timerPanel"));
                        return w;
                    },
                .raiseMainWindow = [&] { calls << QStringLiteral("raise"); },
                .quit = [&] { calls << QStringLiteral("quit"); } });
        QVERIFY(tray.shown);
        QCOMPARE(extra.label().symbol, QStringLiteral("timer"));
        QCOMPARE(extra.toolTip(), QStringLiteral("Kavori"));
        // Shown as plain text, whatever the tooltip holds.
        QCOMPARE(tray.toolTip, plainText::forToolTip(QStringLiteral("Kavori")));
        QVERIFY(probe.ws().isCountdownShown());

        probe.ws().start();
        QVERIFY(extra.label().ring);
        QCOMPARE(extra.toolTip(), probe.ws().formattedRemaining());
        // The tooltip follows each second; the icon is drawn and sent again only when its ring
        // steps (a sixtieth of the round: 25 s of this one), not with every second.
        const int iconsSent = tray.iconsSent;
        for (int s = 0; s < 10; ++s) {
            probe.clock().advance(std::chrono::seconds(1));
            QCOMPARE(tray.toolTip, plainText::forToolTip(probe.ws().formattedRemaining()));
        }
        QVERIFY2(tray.iconsSent - iconsSent <= 1, qPrintable(QString::number(tray.iconsSent - iconsSent)));
        QCOMPARE(extra.toolTip(), probe.ws().formattedRemaining());
        QVERIFY(extra.toolTip() != QStringLiteral("25:00"));

        // A click on the icon opens the panel, another closes it.
        tray.click();
        QVERIFY(extra.panel()->isVisible());
        QCOMPARE(extra.panelContent()->objectName(), QStringLiteral("timerPanel"));
        QCOMPARE(timerPanels, 1);
        tray.click();
        QVERIFY(!extra.panel()->isVisible());
        extra.showPanel();

        // The lock closes while the round runs: symbol and locked panel, the round carries on.
        accessible = false;
        locked = true;
        extra.refresh();
        QCOMPARE(extra.label().symbol, QStringLiteral("lock.fill"));
        QCOMPARE(extra.toolTip(), QStringLiteral("Kavori"));
        auto* lockedView = qobject_cast<TrayLockedView*>(extra.panelContent());
        QVERIFY(lockedView);
        QCOMPARE(lockedView->title(), QStringLiteral("Kavori is locked"));
        QVERIFY(probe.ws().running());

        lockedView->openButton()->click();
        QCOMPARE(calls, QStringList { "raise" });
        QVERIFY(!extra.panel()->isVisible()); // the panel closes as the window comes up

        locked = false;
        extra.refresh();
        lockedView = qobject_cast<TrayLockedView*>(extra.panelContent());
        QVERIFY(lockedView);
        QCOMPARE(lockedView->title(), QStringLiteral("Sign in to Kavori"));
        QCOMPARE(extra.label().symbol, QStringLiteral("timer"));
    }

    // The glyph follows the desktop's panel, not the theme chosen inside the app: a light app
    // on a dark desktop (or one that states nothing) shows a light glyph.
    // Only a tray the desktop shows, or the open panel, shows the round's seconds: with neither,
    // a running round's loop need not wake every second for the tray.
    void traySaysWhenItShowsTheSeconds_data()
    {
        QTest::addColumn<bool>("desktopHasTray");
        QTest::newRow("the desktop shows a tray") << true;
        QTest::newRow("no tray on the desktop") << false;
    }

    void traySaysWhenItShowsTheSeconds()
    {
        QFETCH(bool, desktopHasTray);
        WorkspaceProbe probe;
        FakeTrayIcon tray;
        tray.desktopShowsTray = desktopHasTray;
        auto extra = std::make_unique<TrayIndicator>(probe.ws(), tray,
            TrayIndicator::Inputs { .isWorkspaceAccessible = [] { return true; },
                .isLockedByAppLock = [] { return false; },
                .makeTimerPanel = [](QWidget* parent) { return new QLabel(QStringLiteral("timer panel"), parent); } });
        probe.ws().start();
        QCOMPARE(probe.ws().isCountdownShown(), desktopHasTray);
        probe.clock().advance(std::chrono::seconds(3));
        QCOMPARE(extra->toolTip() == probe.ws().formattedRemaining(), desktopHasTray);

        // The open panel shows them, and its tooltip is caught up as it opens.
        extra->showPanel();
        QVERIFY(probe.ws().isCountdownShown());
        QCOMPARE(extra->toolTip(), probe.ws().formattedRemaining());
        extra->hidePanel();
        QCOMPARE(probe.ws().isCountdownShown(), desktopHasTray);
        // Gone, the tray says nothing more.
        extra.reset();
        QVERIFY(probe.ws().isCountdownShown());
    }

    void trayIconFollowsTheDesktop_data()
    {
        QTest::addColumn<int>("appTheme");
        QTest::addColumn<int>("desktop"); // -1 none, else ColorScheme
        QTest::addColumn<QColor>("panel"); // the panel's own text colour; invalid: it states none
        QTest::addColumn<QColor>("ink");
        const QColor darkText(0x2e, 0x34, 0x36);
        QTest::newRow("light app, dark desktop")
            << int(ThemeMode::light) << int(ColorScheme::dark) << QColor() << QColor(Qt::white);
        QTest::newRow("light app, desktop silent") << int(ThemeMode::light) << -1 << QColor() << QColor(Qt::white);
        QTest::newRow("dark app, light desktop")
            << int(ThemeMode::dark) << int(ColorScheme::light) << QColor() << QColor(Qt::black);
        QTest::newRow("dark app, dark desktop")
            << int(ThemeMode::dark) << int(ColorScheme::dark) << QColor() << QColor(Qt::white);
        // A light panel on a desktop with no preference: the panel's colour, not the app's theme.
        QTest::newRow("dark app, desktop silent, light panel") << int(ThemeMode::dark) << -1 << darkText << darkText;
        QTest::newRow("light app, desktop silent, dark panel")
            << int(ThemeMode::light) << -1 << QColor(Qt::white) << QColor(Qt::white);
        // A stated preference wins over the panel.
        QTest::newRow("dark desktop, light panel")
            << int(ThemeMode::light) << int(ColorScheme::dark) << darkText << QColor(Qt::white);
    }
    void trayIconFollowsTheDesktop()
    {
        QFETCH(int, appTheme);
        QFETCH(int, desktop);
        QFETCH(QColor, panel);
        QFETCH(QColor, ink);
        FakeDesktopAppearance desk;
        desk.set(desktop < 0 ? std::nullopt : std::optional(ColorScheme(desktop)), false);
        Appearance appearance(&desk);
        appearance.setThemeMode(ThemeMode(appTheme));
        Appearance::setShared(&appearance);
        {
            WorkspaceProbe probe;
            TrayIndicator::Inputs inputs { [] { return true; }, [] { return false; }, {}, {}, {} };
            inputs.desktopScheme = [&desk] { return Appearance::schemeOf(desk.colorScheme()); };
            inputs.panelForeground
                = [panel]() -> std::optional<QColor> { return panel.isValid() ? std::optional(panel) : std::nullopt; };
            FakeTrayIcon tray;
            TrayIndicator extra(probe.ws(), tray, inputs);
            QCOMPARE(TrayIndicator::trayInk(Appearance::schemeOf(desk.colorScheme()),
                         panel.isValid() ? std::optional(panel) : std::nullopt),
                ink);
            QCOMPARE(inkOf(tray.icon), ink);
            // The desktop turns the other way: the glyph follows at once.
            desk.set(desktop == int(ColorScheme::light) ? ColorScheme::dark : ColorScheme::light, false);
            QCOMPARE(inkOf(tray.icon), desktop == int(ColorScheme::light) ? QColor(Qt::white) : QColor(Qt::black));
        }
        Appearance::setShared(nullptr);
    }

    // Where neither the desktop nor the panel states a colour (a tint2 panel at #eeeeee, GNOME's
    // dark top bar) the glyph reads on both: many of its pixels stand well apart from the panel,
    // the idle mark and the running ring alike, at the panel's common icon sizes.
    void trayGlyphReadsOnAnyPanelWithoutAHint_data()
    {
        QTest::addColumn<bool>("running");
        QTest::addColumn<QColor>("panel");
        QTest::newRow("idle, light panel") << false << QColor(0xee, 0xee, 0xee);
        QTest::newRow("idle, dark panel") << false << QColor(0x2b, 0x2b, 0x2b);
        QTest::newRow("running, light panel") << true << QColor(0xee, 0xee, 0xee);
        QTest::newRow("running, dark panel") << true << QColor(0x2b, 0x2b, 0x2b);
    }
    void trayGlyphReadsOnAnyPanelWithoutAHint()
    {
        QFETCH(bool, running);
        QFETCH(QColor, panel);
        FakeDesktopAppearance desk;
        desk.set(std::nullopt, false);
        Appearance appearance(&desk);
        Appearance::setShared(&appearance);
        {
            WorkspaceProbe probe;
            if (running)
                probe.ws().start();
            TrayIndicator::Inputs inputs { [] { return true; }, [] { return false; }, {}, {}, {} };
            inputs.desktopScheme = [&desk] { return Appearance::schemeOf(desk.colorScheme()); };
            inputs.panelForeground = []() -> std::optional<QColor> { return std::nullopt; };
            FakeTrayIcon tray;
            TrayIndicator extra(probe.ws(), tray, inputs);
            QVERIFY(!tray.icon.isNull());
            const auto lightness
                = [](QColor c) { return 0.2126 * c.redF() + 0.7152 * c.greenF() + 0.0722 * c.blueF(); };
            for (int side : { 22, 32 }) {
                QImage shown(side, side, QImage::Format_ARGB32);
                shown.fill(panel);
                {
                    QPainter p(&shown);
                    p.drawPixmap(QRect(0, 0, side, side), tray.icon.pixmap(QSize(side, side)));
                }
                int apart = 0;
                for (int y = 0; y < side; ++y)
                    for (int x = 0; x < side; ++x)
                        apart += std::abs(lightness(shown.pixelColor(x, y)) - lightness(panel)) > 0.4;
                QVERIFY2(
                    apart >= side, qPrintable(QStringLiteral("%1 px: %2 pixels stand apart").arg(side).arg(apart)));
            }
        }
        Appearance::setShared(nullptr);
    }

    // Each panel is built the first time it is needed and kept: a change of the sign-in or lock
    // state shows the other one or sets its texts, and the widgets shown before are the same ones.
    void changesKeepThePanelsWidgets_data()
    {
        QTest::addColumn<QString>("states"); // t: accessible, l: locked, s: signed out
        QTest::newRow("lock and unlock") << "tltlt";
        QTest::newRow("sign out and in") << "tsts";
        QTest::newRow("locked, then signed out, then locked") << "lsl";
        QTest::newRow("signed out, then signed in and locked") << "stl";
    }
    void changesKeepThePanelsWidgets()
    {
        QFETCH(QString, states);
        WorkspaceProbe probe;
        QChar state = states.front();
        int timerPanels = 0;
        FakeTrayIcon tray;
        TrayIndicator extra(probe.ws(), tray,
            { .isWorkspaceAccessible = [&] { return state == u't'; },
                .isLockedByAppLock = [&] { return state == u'l'; },
                .makeTimerPanel =
                    [&](QWidget* parent) {
                        ++timerPanels;
                        return new QLabel(QStringLiteral("timer panel"), parent);
                    } });
        extra.showPanel();
        QPointer<QWidget> timerPanel;
        QPointer<TrayLockedView> lockedPanel;
        for (const QChar next : states) {
            state = next;
            extra.refresh();
            QWidget* shown = extra.panelContent();
            QVERIFY(shown);
            QVERIFY(shown->isVisible());
            if (state == u't') {
                if (timerPanel)
                    QCOMPARE(shown, timerPanel.data());
                timerPanel = shown;
            } else {
                auto* view = qobject_cast<TrayLockedView*>(shown);
                QVERIFY(view);
                if (lockedPanel)
                    QCOMPARE(view, lockedPanel.data());
                lockedPanel = view;
                QCOMPARE(view->isLocked(), state == u'l');
                QCOMPARE(view->title(),
                    state == u'l' ? QStringLiteral("Kavori is locked") : QStringLiteral("Sign in to Kavori"));
            }
            // Only the one shown is in the frame.
            const QList<QWidget*> contents
                = extra.panel()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
            QCOMPARE(std::count_if(contents.cbegin(), contents.cend(), [](QWidget* w) { return !w->isHidden(); }), 1);
        }
        QVERIFY(timerPanel || !states.contains(u't'));
        QVERIFY(lockedPanel || states.count(u't') == states.size());
        QCOMPARE(timerPanels, states.contains(u't') ? 1 : 0);
    }

    void lockedPanelTexts_data()
    {
        QTest::addColumn<bool>("isLocked");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("explanation");
        QTest::newRow("locked") << true << "Kavori is locked"
                                << "Unlock Kavori with your computer password to control your timer.";
        QTest::newRow("signed out") << false << "Sign in to Kavori"
                                    << "Open Kavori and sign in to start a focus round.";
    }

    void lockedPanelTexts()
    {
        QFETCH(bool, isLocked);
        QFETCH(QString, title);
        QFETCH(QString, explanation);
        int quits = 0;
        TrayLockedView view(isLocked, {}, [&] { ++quits; });
        QCOMPARE(view.title(), title);
        QCOMPARE(view.explanation(), explanation);
        QCOMPARE(view.width(), 280);
        QCOMPARE(view.openButton()->text(), QStringLiteral("Open Kavori"));
        // Ctrl+Q inside the panel quits.
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&view));
        QTest::keyClick(&view, Qt::Key_Q, Qt::ControlModifier);
        QTRY_COMPARE(quits, 1); // a button shortcut clicks after its short press animation
    }
};

QTEST_MAIN(TestTrayIndicator)
#include "TestTrayIndicator.moc"
