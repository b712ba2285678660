/*
 * Checks how a light or dark scheme is chosen from three sources: the user's theme mode, the
 * desktop's stated preference and the application palette. The tests drive an Appearance through a
 * fake desktop, then look at the scheme it answers, the changes it announces and the colours asked
 * for while windows paint. The portal tests need no Appearance: they feed raw settings values to
 * the parsing functions. Table-driven tests take their rows from the function of the same name
 * ending in _data. The application palette and the shared Appearance are process-wide, so what one
 * test leaves there is seen by the next.
 */
#include "FakeDesktopAppearance.h"
#include "app/platform/DesktopAppearance.h"
#include "app/ui/Appearance.h"

#include <QApplication>
#include <QDBusVariant>
#include <QPalette>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

using namespace kavori;

// QTest keeps table columns by metatype, so a type has to be declared here, outside any namespace,
// before it can be a column.
Q_DECLARE_METATYPE(kavori::ColorScheme)
Q_DECLARE_METATYPE(kavori::ThemeMode)
Q_DECLARE_METATYPE(std::optional<kavori::ColorScheme>)
Q_DECLARE_METATYPE(std::optional<kavori::DesktopScheme>)
Q_DECLARE_METATYPE(std::optional<bool>)

class TestAppearance : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Precedence is mode, then desktop, then palette. In the first four rows a lower-ranking
    // source contradicts the expected answer, so consulting them in the wrong order fails.
    void scheme_data()
    {
        QTest::addColumn<ThemeMode>("mode");
        QTest::addColumn<std::optional<ColorScheme>>("desktop");
        QTest::addColumn<bool>("darkPalette");
        QTest::addColumn<ColorScheme>("expected");
        // A typed empty optional, because a streamed value must have exactly the type of its
        // column; a bare std::nullopt would not.
        const auto none = std::optional<ColorScheme>();
        QTest::newRow("light preference beats a dark desktop")
            << ThemeMode::light << std::optional(ColorScheme::dark) << true << ColorScheme::light;
        QTest::newRow("dark preference beats a light desktop")
            << ThemeMode::dark << std::optional(ColorScheme::light) << false << ColorScheme::dark;
        QTest::newRow("system follows the desktop")
            << ThemeMode::system << std::optional(ColorScheme::dark) << false << ColorScheme::dark;
        QTest::newRow("desktop beats the palette")
            << ThemeMode::system << std::optional(ColorScheme::light) << true << ColorScheme::light;
        QTest::newRow("no desktop preference: dark palette") << ThemeMode::system << none << true << ColorScheme::dark;
        QTest::newRow("no desktop preference: light palette")
            << ThemeMode::system << none << false << ColorScheme::light;
    }

    void scheme()
    {
        QFETCH(ThemeMode, mode);
        QFETCH(std::optional<ColorScheme>, desktop);
        QFETCH(bool, darkPalette);
        QFETCH(ColorScheme, expected);
        const QPalette saved = QApplication::palette();
        QPalette palette = saved;
        // Window lightness is what tells a dark palette from a light one. It is set before the
        // Appearance exists, so the starting state already includes it.
        palette.setColor(QPalette::Window, darkPalette ? QColor(30, 30, 30) : QColor(240, 240, 240));
        QApplication::setPalette(palette);
        // Declared before the Appearance that is given its address, so it is destroyed after it.
        FakeDesktopAppearance fake;
        fake.set(desktop, false);
        Appearance appearance(&fake);
        appearance.setThemeMode(mode);
        QCOMPARE(appearance.scheme(), expected);
        QApplication::setPalette(saved);
    }

    void changesAreAnnounced()
    {
        FakeDesktopAppearance fake;
        Appearance appearance(&fake);
        QSignalSpy changed(&appearance, &Appearance::changed);
        // Scheme and reduced motion change in one call, and that must give one announcement, not
        // two.
        fake.set(ColorScheme::dark, true);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(appearance.scheme(), ColorScheme::dark);
        QVERIFY(appearance.reduceMotion());
        appearance.setThemeMode(ThemeMode::light);
        QCOMPARE(changed.count(), 2);
        // Setting the mode already in force is no change, so the count stays at 2.
        appearance.setThemeMode(ThemeMode::light);
        QCOMPARE(changed.count(), 2);
        // A palette change matters while the preference is "system" only.
        QApplication::setPalette(QApplication::palette());
        QPalette p = QApplication::palette();
        p.setColor(QPalette::Window, Qt::black);
        QApplication::setPalette(p);
        QCOMPARE(changed.count(), 2);
        appearance.setThemeMode(ThemeMode::system);
        p.setColor(QPalette::Window, Qt::white);
        QApplication::setPalette(p);
        // From 2, the switch to system and the white palette must add at least two. A lower bound
        // leaves room for a step that announces more than once.
        QVERIFY(changed.count() >= 4);
    }

    void withoutDesktop()
    {
        Appearance appearance;
        QVERIFY(!appearance.reduceMotion());
        appearance.setThemeMode(ThemeMode::dark);
        QCOMPARE(appearance.scheme(), ColorScheme::dark);
    }

    // A tray panel keeps the desktop's scheme while the app's theme says otherwise: every widget
    // in a window that follows the desktop paints with it, other windows with the app's.
    void windowFollowingTheDesktopPaintsInItsScheme_data()
    {
        // App and desktop always disagree here, so the scheme a probe saw shows which of the two
        // it came from.
        QTest::addColumn<ThemeMode>("mode");
        QTest::addColumn<ColorScheme>("desktop");
        QTest::newRow("dark app, light desktop") << ThemeMode::dark << ColorScheme::light;
        QTest::newRow("light app, dark desktop") << ThemeMode::light << ColorScheme::dark;
    }
    void windowFollowingTheDesktopPaintsInItsScheme()
    {
        QFETCH(ThemeMode, mode);
        QFETCH(ColorScheme, desktop);
        FakeDesktopAppearance fake;
        fake.set(desktop, false);
        Appearance appearance(&fake);
        appearance.setThemeMode(mode);
        // Has to be in place before the windows show, since the probes ask the shared instance
        // from their first paint.
        Appearance::setShared(&appearance);

        // Records the scheme the shared appearance answers while it paints.
        class Probe final : public QWidget {
        public:
            using QWidget::QWidget;
            // Empty until a paint happens, which keeps "not painted yet" apart from either scheme.
            std::optional<ColorScheme> seen;

        protected:
            void paintEvent(QPaintEvent*) override { seen = Appearance::shared().scheme(); }
        };
        QWidget tray;
        auto* inTray = new Probe(&tray);
        inTray->resize(40, 40);
        Appearance::followDesktopScheme(&tray);
        QWidget main;
        auto* inMain = new Probe(&main);
        inMain->resize(40, 40);
        tray.resize(80, 80);
        main.resize(80, 80);
        tray.show();
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tray));
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        // An exposed window may not have painted yet, so wait for both probes to record something.
        QTRY_VERIFY(inTray->seen && inMain->seen);
        QCOMPARE(*inTray->seen, desktop);
        QCOMPARE(*inMain->seen, appearance.scheme());
        // A later repaint of the tray alone keeps to the desktop.
        inTray->seen.reset();
        // The record was emptied first, so the wait below can only end on a new paint.
        inTray->update();
        QTRY_VERIFY(inTray->seen);
        QCOMPARE(*inTray->seen, desktop);
        // Asked outside painting, the answer is the app's scheme again: the tray's paint left
        // nothing behind.
        QCOMPARE(appearance.scheme(), mode == ThemeMode::dark ? ColorScheme::dark : ColorScheme::light);
        // The shared pointer refers to a local, so it is cleared before that local goes away.
        Appearance::setShared(nullptr);
    }

    void portalColourScheme_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<std::optional<DesktopScheme>>("expected");
        QTest::newRow("prefer dark") << QVariant(1u) << std::optional(DesktopScheme::dark);
        QTest::newRow("prefer light") << QVariant(2u) << std::optional(DesktopScheme::light);
        QTest::newRow("no preference") << QVariant(0u) << std::optional<DesktopScheme>();
        QTest::newRow("unknown value") << QVariant(7u) << std::optional<DesktopScheme>();
        QTest::newRow("not a number") << QVariant(QStringLiteral("dark")) << std::optional<DesktopScheme>();
        // Two variant layers around the number 1: unwrapping has to go on until the number is
        // reached, giving dark.
        QTest::newRow("wrapped twice (older portals)")
            << QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(QVariant(1u)))))
            << std::optional(DesktopScheme::dark);
    }

    void portalColourScheme()
    {
        QFETCH(QVariant, value);
        QFETCH(std::optional<DesktopScheme>, expected);
        QCOMPARE(portal::colorSchemeFrom(value), expected);
    }

    // An empty result means the setting says nothing about motion, which differs from a stated
    // false.
    void portalReduceMotion_data()
    {
        QTest::addColumn<QString>("nameSpace");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<std::optional<bool>>("expected");
        const QString gnome = QStringLiteral("org.gnome.desktop.interface");
        const QString kde = QStringLiteral("org.kde.kdeglobals.KDE");
        // The sense is inverted: animations false gives reduce motion true.
        QTest::newRow("GNOME animations off") << gnome << "enable-animations" << QVariant(false) << std::optional(true);
        QTest::newRow("GNOME animations on") << gnome << "enable-animations" << QVariant(true) << std::optional(false);
        QTest::newRow("GNOME wrapped") << gnome << "enable-animations" << QVariant::fromValue(QDBusVariant(false))
                                       << std::optional(true);
        // A string is not read as a flag, so "no" gives no answer rather than animations off.
        QTest::newRow("GNOME not a flag")
            << gnome << "enable-animations" << QVariant(QStringLiteral("no")) << std::optional<bool>();
        // A duration factor of 0 leaves animations no time and counts as reduced motion; 1.5 only
        // makes them longer, so it does not.
        QTest::newRow("KDE instant") << kde << "AnimationDurationFactor" << QVariant(0.0) << std::optional(true);
        QTest::newRow("KDE slow") << kde << "AnimationDurationFactor" << QVariant(1.5) << std::optional(false);
        QTest::newRow("other key") << gnome << "font-name" << QVariant(QStringLiteral("Inter 11"))
                                   << std::optional<bool>();
    }

    void portalReduceMotion()
    {
        QFETCH(QString, nameSpace);
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(std::optional<bool>, expected);
        QCOMPARE(portal::reduceMotionFrom(nameSpace, key, value), expected);
    }
};

QTEST_MAIN(TestAppearance)
#include "TestAppearance.moc"
