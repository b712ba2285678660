// The app's drop-down list box: drawn in the app's colours in light and dark at 1× and 2×, with
// a focus frame keyboard users can see, and still driven by the keyboard as any list box is.
#include "DrawnPixels.h"
#include "FakeDesktopAppearance.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriAccent.h"
#include "app/ui/KavoriComboBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

using namespace kavori;
using namespace kavori::test;

// Qt Test runs init() and cleanup() around each data row, so each row gets its own Appearance. The
// tests that read pixels set the theme mode before they make the box, and take the expected
// colours from the same scheme the box is drawn in.
class TestComboBox : public QObject {
    Q_OBJECT

    FakeDesktopAppearance* m_desktop = nullptr;
    Appearance* m_appearance = nullptr;

    // Hands the caller a box that is shown, unfocused and not hovered. An uneditable list box
    // selects its first item when items are added to it while empty, so each test starts with
    // index 0, "English".
    std::unique_ptr<KavoriComboBox> makeBox()
    {
        auto box = std::make_unique<KavoriComboBox>();
        box->addItems({ QStringLiteral("English"), QStringLiteral("Deutsch"), QStringLiteral("Français") });
        // At 190 points the parts the tests sample stay apart: the label from x 12 to 72, the
        // chevron's strip from 162 to 190.
        box->setFixedWidth(190);
        box->show();
        // QVERIFY returns without a value on failure, which a function returning a pointer can't
        // do, so it sits in a lambda of its own. A failure there is recorded, but makeBox() still
        // goes on and returns the box.
        [&] { QVERIFY(QTest::qWaitForWindowExposed(box.get())); }();
        // Shown alone it takes the window's focus and may find the pointer over it: neither, to
        // begin with.
        box->clearFocus();
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(box.get(), &leave);
        return box;
    }

private Q_SLOTS:
    void init()
    {
        m_desktop = new FakeDesktopAppearance;
        m_appearance = new Appearance(m_desktop);
        Appearance::setShared(m_appearance);
    }

    void cleanup()
    {
        // The shared pointer is cleared before the object behind it goes, and the Appearance goes
        // before the desktop it was given.
        Appearance::setShared(nullptr);
        delete m_appearance;
        delete m_desktop;
    }

    void pixelsFollowTheTheme_data()
    {
        QTest::addColumn<ThemeMode>("mode");
        QTest::addColumn<qreal>("scale");
        QTest::newRow("light 1x") << ThemeMode::light << 1.0;
        QTest::newRow("light 2x") << ThemeMode::light << 2.0;
        QTest::newRow("dark 1x") << ThemeMode::dark << 1.0;
        QTest::newRow("dark 2x") << ThemeMode::dark << 2.0;
    }

    void pixelsFollowTheTheme()
    {
        QFETCH(ThemeMode, mode);
        QFETCH(qreal, scale);
        m_appearance->setThemeMode(mode);
        const ColorScheme scheme = m_appearance->scheme();
        auto box = makeBox();
        // The accent reaches the box through its palette's Highlight colour; the focused frame is
        // compared with this same colour further down.
        QPalette accentPalette = box->palette();
        const QColor accentColor = accent::color(KavoriAccent::ocean, scheme);
        accentPalette.setColor(QPalette::Highlight, accentColor);
        box->setPalette(accentPalette);
        const QRectF bounds = box->rect();

        // Drawn before the box has focus, and kept as the resting picture the focused one is
        // compared with.
        const QImage plain = drawn(*box, scale, scheme);
        // Beside the text, inside the frame: the well.
        QVERIFY2(distance(at(plain, { 5, bounds.height() / 2 }), kavoriContainerHigh(scheme)) <= 3,
            qPrintable(at(plain, { 5, bounds.height() / 2 }).name()));
        // The frame along the top edge, clear of the rounded corners.
        const QPointF top(bounds.width() / 2, 0.2);
        // A depth of 0.2 points falls in the first row of device pixels at either scale: 0.2 at
        // 1×, 0.4 at 2×.
        QVERIFY2(distance(at(plain, top), kavoriOutline(scheme)) <= 12, qPrintable(at(plain, top).name()));
        // Rounded: the very corner shows the paper behind.
        QVERIFY(distance(at(plain, { 0.2, 0.2 }), kavoriPaper(scheme)) <= 12);
        // The chevron at the trailing end, in the soft ink rather than the text's ink.
        const QRectF trailing(bounds.right() - 28, 0, 28, bounds.height());
        // The strip runs from x 162 to 190; taking 3 points off its top, right and bottom keeps
        // the frame along those edges out of the sample.
        const QColor chevron = strongest(plain, trailing.adjusted(0, 3, -3, -3), kavoriContainerHigh(scheme));
        // The second condition rules out a missing chevron: a strip holding nothing but the well's
        // colour would be at distance 0 from it, not over 60.
        QVERIFY2(distance(chevron, kavoriInkSoft(scheme)) < distance(chevron, kavoriInk(scheme))
                && distance(chevron, kavoriContainerHigh(scheme)) > 60,
            qPrintable(chevron.name()));
        // The text in ink.
        const QRectF label(12, 0, 60, bounds.height());
        const QColor text = strongest(plain, label.adjusted(0, 3, 0, -3), kavoriContainerHigh(scheme));
        QVERIFY2(distance(text, kavoriInk(scheme)) < distance(text, kavoriInkSoft(scheme)), qPrintable(text.name()));

        // Focused: the frame turns to the accent, visibly.
        box->setFocus();
        // Focus comes with the window's activation, which may take a few turns of the event loop,
        // so this polls.
        QTRY_VERIFY(box->hasFocus());
        const QImage focused = drawn(*box, scale, scheme);
        QVERIFY2(distance(at(focused, top), at(plain, top)) > 60, qPrintable(at(focused, top).name()));
        // The check before this one would accept a change to any other distant colour; this one
        // ties the new frame to the accent.
        QVERIFY2(distance(at(focused, top), accentColor) < 60, qPrintable(at(focused, top).name()));
    }

    void hoverWashesAndDisabledDims()
    {
        // In system mode the scheme follows the fake desktop, so the test sets it there and
        // confirms it is dark before taking any colours from it.
        m_desktop->set(ColorScheme::dark, true);
        m_appearance->setThemeMode(ThemeMode::system);
        const ColorScheme scheme = m_appearance->scheme();
        QCOMPARE(scheme, ColorScheme::dark);
        auto box = makeBox();
        const QPointF well(5, box->height() / 2.0);
        const QColor rest = at(drawn(*box, 1, scheme), well);

        // The events are sent straight to the box, so the result doesn't hang on where the real
        // pointer is.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(box.get(), &enter);
        const QColor hovered = at(drawn(*box, 1, scheme), well);
        QVERIFY2(distance(hovered, rest) >= 6, qPrintable(hovered.name()));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(box.get(), &leave);
        // Leaving must restore the resting colour exactly; no tolerance is given here.
        QCOMPARE(at(drawn(*box, 1, scheme), well), rest);

        box->setEnabled(false);
        const QImage disabled = drawn(*box, 1, scheme);
        // Faded towards the paper behind it.
        QVERIFY(distance(at(disabled, well), kavoriPaper(scheme)) < distance(rest, kavoriPaper(scheme)));
        const QRectF label(12, 0, 60, box->height());
        const QColor text = strongest(disabled, label, at(disabled, well));
        // The text is measured against the well as it looks when disabled, since both fade. It
        // must keep less than 60% of the full contrast between ink and well: if that were 200, the
        // text would have to stay under 120.
        QVERIFY2(distance(text, at(disabled, well)) < distance(kavoriInk(scheme), kavoriContainerHigh(scheme)) * 0.6,
            qPrintable(text.name()));
    }

    void chevronLeadsRightToLeft()
    {
        m_appearance->setThemeMode(ThemeMode::light);
        const ColorScheme scheme = ColorScheme::light;
        auto box = makeBox();
        box->setLayoutDirection(Qt::RightToLeft);
        const QImage image = drawn(*box, 1, scheme);
        // Right to left, the trailing end is at the left, so the strip is x 0 to 28.
        const QRectF leading(0, 3, 28, box->height() - 6);
        const QColor chevron = strongest(image, leading, kavoriContainerHigh(scheme));
        QVERIFY2(distance(chevron, kavoriInkSoft(scheme)) < distance(chevron, kavoriInk(scheme))
                && distance(chevron, kavoriContainerHigh(scheme)) > 60,
            qPrintable(chevron.name()));
    }

    // Each row starts at index 0 of English, Deutsch, Français: Down moves to 1, End to 2, and
    // typing F finds Français at 2. Space and Alt+Down open the list and leave the index at 0
    // until something is chosen in it.
    void keyboardChoosesAsAListBoxDoes_data()
    {
        QTest::addColumn<QKeyCombination>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<bool>("opens");
        QTest::newRow("down") << QKeyCombination(Qt::Key_Down) << QString() << 1 << false;
        QTest::newRow("end") << QKeyCombination(Qt::Key_End) << QString() << 2 << false;
        QTest::newRow("typing") << QKeyCombination() << QStringLiteral("F") << 2 << false;
        QTest::newRow("space") << QKeyCombination(Qt::Key_Space) << QString() << 0 << true;
        QTest::newRow("alt+down") << QKeyCombination(Qt::AltModifier, Qt::Key_Down) << QString() << 0 << true;
    }

    void keyboardChoosesAsAListBoxDoes()
    {
        QFETCH(QKeyCombination, key);
        QFETCH(QString, typed);
        QFETCH(int, chosen);
        QFETCH(bool, opens);
        auto box = makeBox();
        box->activateWindow();
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        QSignalSpy activated(box.get(), &QComboBox::activated);
        // A row with text to type leaves its key empty, and the key is then not used.
        if (typed.isEmpty())
            QTest::keyClick(box.get(), key.key(), key.keyboardModifiers());
        else
            QTest::keyClicks(box.get(), typed);
        QCOMPARE(box->currentIndex(), chosen);
        if (opens) {
            QTRY_VERIFY(box->view()->isVisible());
            // In the open list the arrows move and Return chooses.
            QTest::keyClick(box->view(), Qt::Key_Down);
            // Down moves from item 0 to item 1 in the open list, and Return chooses it and closes
            // the list.
            QTest::keyClick(box->view(), Qt::Key_Return);
            QTRY_VERIFY(!box->view()->isVisible());
            QCOMPARE(box->currentIndex(), 1);
        } else {
            QVERIFY(!box->view()->isVisible());
        }
        // One signal on either path: opening the list must not count as a choice, so for those
        // rows the one signal comes from Return.
        QCOMPARE(activated.size(), 1);
        QCOMPARE(activated.first().first().toInt(), box->currentIndex());
    }
};

QTEST_MAIN(TestComboBox)
#include "TestComboBox.moc"
