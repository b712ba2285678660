// The shared spinner: it turns only while it can be seen, holds still under reduced motion, and
// a busy button shows it in its symbol's place without changing size.
#include "FakeDesktopAppearance.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriSpinner.h"

#include <QTest>

using namespace kavori;

class TestSpinner : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_desktop = std::make_unique<FakeDesktopAppearance>();
        m_appearance = std::make_unique<Appearance>(m_desktop.get());
        Appearance::setShared(m_appearance.get());
    }
    void cleanup()
    {
        Appearance::setShared(nullptr);
        m_appearance.reset();
        m_desktop.reset();
    }

    void turnsOnlyWhileShown()
    {
        QWidget window;
        auto* spinner = new KavoriSpinner(16, &window);
        QVERIFY(!spinner->isTurning());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(spinner->isTurning());
        const int start = spinner->angle();
        QTRY_VERIFY(spinner->angle() != start);
        spinner->hide();
        QVERIFY(!spinner->isTurning());
        const int stopped = spinner->angle();
        QTest::qWait(200);
        QCOMPARE(spinner->angle(), stopped);
        spinner->show();
        QVERIFY(spinner->isTurning());
    }

    // Either look: the quarter arc over its ring, and the open arc alone on a filled button.
    void holdsStillUnderReducedMotion_data()
    {
        QTest::addColumn<KavoriSpinner::Look>("look");
        QTest::addColumn<int>("side");
        QTest::newRow("ring") << KavoriSpinner::Look::ring << 16;
        QTest::newRow("open arc") << KavoriSpinner::Look::openArc << 12;
    }
    void holdsStillUnderReducedMotion()
    {
        QFETCH(KavoriSpinner::Look, look);
        QFETCH(int, side);
        m_desktop->set(std::nullopt, true);
        QWidget window;
        auto* spinner = new KavoriSpinner(side, &window);
        spinner->setLook(look);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!spinner->isTurning());
        QTest::qWait(200);
        QCOMPARE(spinner->angle(), 0);
        // Drawn all the same: an arc, not an empty square.
        const QImage image = spinner->grab().toImage();
        const QRgb corner = image.pixel(0, 0); // outside the ring
        int inked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                inked += image.pixel(x, y) != corner ? 1 : 0;
        QVERIFY(inked > side);
        // Motion allowed again: it starts turning where it is.
        m_desktop->set(std::nullopt, false);
        QVERIFY(spinner->isTurning());
    }

    // A colour set for a filled button is the arc's; without one it follows the look's soft ink.
    void drawsInItsColour()
    {
        QWidget window;
        auto* spinner = new KavoriSpinner(12, &window);
        spinner->setLook(KavoriSpinner::Look::openArc);
        spinner->setColor(QColor(0, 200, 0));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto greenest = [](const QImage& image) {
            int best = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    if (c.alpha() > 128)
                        best = std::max(best, c.green() - std::max(c.red(), c.blue()));
                }
            return best;
        };
        QVERIFY(greenest(spinner->grab().toImage()) > 120);
        spinner->setColor(QColor());
        QVERIFY(greenest(spinner->grab().toImage()) < 40);
    }

    void busyButtonKeepsItsSize()
    {
        QWidget window;
        KavoriButton* button = KavoriButton::secondary(QStringLiteral("Refresh"), true, &window);
        button->setSymbol(QStringLiteral("arrow.clockwise"), 11);
        button->adjustSize();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QSize size = button->sizeHint();
        button->setBusy(true);
        QCOMPARE(button->sizeHint(), size);
        auto* spinner = button->findChild<KavoriSpinner*>();
        QVERIFY(spinner);
        QVERIFY(spinner->isVisible());
        QVERIFY(button->rect().contains(spinner->geometry()));
        button->setBusy(false);
        QVERIFY(!spinner->isVisible());
        // Without a symbol the spinner stands before the text, and the button widens for it.
        KavoriButton* plain = KavoriButton::secondary(QStringLiteral("Send"), true, &window);
        const int narrow = plain->sizeHint().width();
        plain->setBusy(true);
        QVERIFY(plain->sizeHint().width() > narrow);
    }

private:
    std::unique_ptr<FakeDesktopAppearance> m_desktop;
    std::unique_ptr<Appearance> m_appearance;
};

QTEST_MAIN(TestSpinner)
#include "TestSpinner.moc"
