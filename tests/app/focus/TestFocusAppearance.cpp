// The Focus screen and its popovers in light and dark, whatever palette the system lends the
// standard widgets, and after switching at run time; the parking lot's rows, focus and place.
#include "FakeAmbientBackend.h"
#include "app/focus/AmbientAudioEngine.h"
#include "app/focus/AmbientPopover.h"
#include "app/focus/FocusDial.h"
#include "app/focus/FocusView.h"
#include "app/focus/ParkingLotPopover.h"
#include "app/focus/RoundDoneView.h"
#include "app/ui/Appearance.h"
#include "app/ui/ApplicationTheme.h"
#include "app/ui/KavoriButton.h"
#include "tests/support/WorkspaceProbe.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>

using namespace kavori;
using namespace kavori::test;
using namespace std::chrono_literals;

namespace {

// The window behind the screen: paper of the current scheme, as the main window paints it.
class Paper final : public QWidget {
protected:
    // Asks for the scheme at each paint, so a switch at run time shows with the next repaint and
    // nothing has to be stored here.
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), kavoriPaper(Appearance::shared().scheme()));
    }
};

// The order of the members matters. The view keeps using the workspace and the ambient engine, so
// they are declared before the window and are destroyed after it. The window owns the view through
// its layout, so the view must not be deleted separately.
struct Fixture {
    explicit Fixture(ThemeMode mode)
        : probe(sample())
        , ambient(std::make_unique<FakeAmbientBackend>())
    {
        // The appearance is made the shared one before the view is built, because widgets may read
        // their colours while they are constructed.
        appearance.setThemeMode(mode);
        Appearance::setShared(&appearance);
        // The system's own palette stays light: the screen must not lean on it.
        QApplication::setPalette(QPalette(QColor(239, 239, 239)));
        auto* layout = new QVBoxLayout(&window);
        // Without margins the screen fills the whole window, so a pixel near the window's corner
        // tests the screen and not a border around it.
        layout->setContentsMargins(0, 0, 0, 0);
        view = new FocusView(probe.ws(), ambient, {}, &window);
        layout->addWidget(view);
        window.resize(720, 900);
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
    }
    // The body runs before the members are destroyed, so the shared pointer is cleared while the
    // appearance still exists.
    ~Fixture() { Appearance::setShared(nullptr); }

    // One task and one parked thought, so the screen and the parking lot have rows whose colours
    // can be checked. It is static so that a case can use the data without the rest of the
    // fixture.
    static WorkspaceSnapshot sample()
    {
        WorkspaceSnapshot s;
        s.tasks = { makeTask(QStringLiteral("Essay")) };
        s.parkingLot.push_back(ParkingLotItem { QUuid::createUuid(), QStringLiteral("email the tutor"), Instant {} });
        return s;
    }

    WorkspaceProbe probe;
    AmbientAudioEngine ambient;
    Appearance appearance;
    Paper window;
    FocusView* view = nullptr;
};

// Every shown label of a widget tree whose text colour does not stand out from the paper.
QStringList unreadableLabels(QWidget* root, ColorScheme scheme)
{
    QStringList bad;
    // Lightness runs from 0 to 1, which lets one rule serve both schemes: only the distance
    // between ink and paper counts, not which of them is darker.
    const qreal paper = kavoriPaper(scheme).lightnessF();
    for (QLabel* label : root->findChildren<QLabel*>()) {
        // Asks whether the label would be visible if the root were shown, so the check also works
        // on a popover that is hidden at the moment.
        if (!label->isVisibleTo(root) || (label->text().isEmpty() && label->pixmap().isNull()))
            continue;
        // A label that carries just a picture has no text colour to judge.
        if (label->text().isEmpty())
            continue;
        // The colour is read through the label's own foreground role, since a widget may draw its
        // text with a role other than WindowText.
        const qreal ink = label->palette().color(label->foregroundRole()).lightnessF();
        // With paper at 0.10 and ink at 0.50 the distance is 0.40, so the label is reported.
        if (std::abs(ink - paper) < 0.45)
            bad << label->text();
    }
    return bad;
}

// Renders the widget with its children into an image and reads one point. The point is in image
// pixels, which match widget coordinates only at a device pixel ratio of 1.
QColor pixel(QWidget* w, QPoint at)
{
    return w->grab().toImage().pixelColor(at);
}

} // namespace

class TestFocusAppearance : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { WorkspaceProbe::pinTimeZoneToUtc(); }

    void screenDrawsItsScheme_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("switchedAtRunTime");
        // Three states in two variants make six rows. The second variant catches widgets that pick
        // their colours once, when they are built.
        for (const char* state : { "idle", "running", "round done" }) {
            QTest::addRow("%s, dark from the start", state) << QString::fromLatin1(state) << false;
            QTest::addRow("%s, switched to dark", state) << QString::fromLatin1(state) << true;
        }
    }

    void screenDrawsItsScheme()
    {
        QFETCH(QString, state);
        QFETCH(bool, switchedAtRunTime);
        Fixture f(switchedAtRunTime ? ThemeMode::light : ThemeMode::dark);
        Workspace& ws = f.probe.ws();
        // Adds the receipt text, so that its colour is covered by the label check as well.
        ws.setLastReceipt(QStringLiteral("Session saved"));
        if (state != u"idle")
            ws.start();
        if (state == u"round done") {
            // The sample data sets no round length, so these 30 minutes have to be longer than the
            // default round.
            f.probe.clock().advance(30min);
            // The change of view may need the event loop, so the check is repeated until it holds
            // or times out.
            QTRY_VERIFY(f.view->showsRoundDone());
        }
        // The switch comes after the state has been reached, so widgets that are already on screen
        // have to change their colours.
        if (switchedAtRunTime)
            f.appearance.setThemeMode(ThemeMode::dark);

        // The scroll area lets the window's paper through instead of the system's light colour.
        QCOMPARE(pixel(&f.window, QPoint(4, 4)), kavoriPaper(ColorScheme::dark));
        // For the window of 720 by 900 this is the point (700, 450), near the right edge and
        // halfway down, well away from the corner tested before.
        QCOMPARE(
            pixel(&f.window, QPoint(f.window.width() - 20, f.window.height() / 2)), kavoriPaper(ColorScheme::dark));
        // Comparing the list with an empty one, instead of testing a flag, makes a failure print
        // the texts that cannot be read.
        QCOMPARE(unreadableLabels(f.view, ColorScheme::dark), QStringList {});
        if (state == u"round done") {
            const auto labels = f.view->roundDone()->findChildren<QLabel*>();
            const auto done = std::find_if(
                labels.begin(), labels.end(), [](QLabel* l) { return l->text() == QStringLiteral("Round done."); });
            QVERIFY(done != labels.end());
            // The heading must have exactly the ink of the dark scheme, which is stricter than the
            // distance in lightness above.
            QCOMPARE((*done)->palette().color(QPalette::WindowText), kavoriInk(ColorScheme::dark));
        }
    }

    // The dial keeps its face (paper, ticks, track) between repaints: after a round's seconds
    // and a change of appearance it draws exactly what a dial drawn afresh draws.
    void dialDrawsAsAFreshDial_data()
    {
        QTest::addColumn<QList<ThemeMode>>("modes");
        QTest::newRow("light") << QList<ThemeMode> { ThemeMode::light };
        QTest::newRow("switched to dark") << QList<ThemeMode> { ThemeMode::light, ThemeMode::dark };
        // Returning to a scheme used before would expose a face kept from the wrong one.
        QTest::newRow("dark, then light again") << QList<ThemeMode> { ThemeMode::dark, ThemeMode::light };
    }

    void dialDrawsAsAFreshDial()
    {
        QFETCH(QList<ThemeMode>, modes);
        Fixture kept(modes.first());
        auto* dial = kept.view->findChild<FocusDial*>();
        QVERIFY(dial);
        // The grab that follows draws the dial once before anything changes, so there is a kept
        // face that could go stale.
        kept.probe.ws().start();
        (void)dial->grab();
        // Each pass sets a mode, lets 61 seconds go by and draws, so changes of time and of colour
        // both meet the kept face.
        for (ThemeMode mode : modes) {
            kept.appearance.setThemeMode(mode);
            kept.probe.clock().advance(61s);
            (void)dial->grab();
        }
        // Taken before the second fixture exists, because that one replaces the shared appearance
        // with its own.
        const QImage drawn = dial->grab().toImage();

        Fixture fresh(modes.last());
        fresh.probe.ws().start();
        // Makes up the same time in one step: two modes give 122 seconds on both clocks.
        fresh.probe.clock().advance(61s * modes.size());
        auto* freshDial = fresh.view->findChild<FocusDial*>();
        // Makes sure both dials show the same time, so a difference between the images can only
        // come from the drawing.
        QCOMPARE(fresh.probe.ws().formattedRemaining(), kept.probe.ws().formattedRemaining());
        QVERIFY(drawn == freshDial->grab().toImage());
    }

    void keyHintIsSoftFromTheFirstFrame_data()
    {
        QTest::addColumn<ThemeMode>("mode");
        QTest::newRow("light") << ThemeMode::light;
        QTest::newRow("dark") << ThemeMode::dark;
    }

    void keyHintIsSoftFromTheFirstFrame()
    {
        QFETCH(ThemeMode, mode);
        const ColorScheme scheme = mode == ThemeMode::dark ? ColorScheme::dark : ColorScheme::light;
        // The expected colour is translucent, so it can be compared directly with the palette but
        // has to be blended with the paper before it is compared with drawn pixels.
        const QColor soft = withOpacity(kavoriInkSoft(scheme), 0.7);
        // As in the app: the themed palette and style are installed before any screen.
        const QPalette systemPalette = QApplication::palette();
        Appearance appearance;
        appearance.setThemeMode(mode);
        Appearance::setShared(&appearance);
        ApplicationTheme theme(appearance);
        WorkspaceProbe probe(Fixture::sample());
        AmbientAudioEngine ambient(std::make_unique<FakeAmbientBackend>());
        // Looks the label up and resolves its role on each call, so it reports the colour in force
        // at that moment and not an earlier copy.
        const auto hintColor = [](FocusView* view) {
            QLabel* hint = view->keyHintLabel();
            return hint->palette().color(hint->foregroundRole());
        };

        // The main window builds the screen on its own, then places and shows it.
        auto* view = new FocusView(probe.ws(), ambient, {});
        // The colour must be right before the view has a parent or has been shown; a correction
        // made on showing would come too late for the first frame.
        QCOMPARE(hintColor(view), soft);
        // Declared after the probe, the engine and the theme, so the window goes first and takes
        // the view with it while those still exist.
        Paper window;
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(view);
        window.resize(720, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(hintColor(view), soft);
        // The saved accent arrives after the window: the palette is applied again.
        theme.setAccent(KavoriAccent::ocean);
        QCOMPARE(hintColor(view), soft);

        // What is drawn: the strongest text pixel is the soft ink over the paper, never the ink.
        QLabel* hint = view->keyHintLabel();
        const QImage drawn = hint->grab().toImage();
        const QColor paper = kavoriPaper(scheme);
        // Starts at the paper's colour, so any drawn text lies further away and replaces it.
        QColor strongest = paper;
        // Adds up the differences of the three channels: from (250, 250, 250) to (100, 100, 100)
        // it is 450.
        const auto distance = [](QColor a, QColor b) {
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
        };
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const QColor c = drawn.pixelColor(x, y);
                if (distance(c, paper) > distance(strongest, paper))
                    strongest = c;
            }
        }
        // Ordinary blending over an opaque ground: with an alpha of 0.7, a paper channel of 0.9
        // and an ink channel of 0.4 give 0.27 + 0.28 = 0.55.
        const qreal a = soft.alphaF();
        const QColor blended = QColor::fromRgbF(paper.redF() * (1 - a) + soft.redF() * a,
            paper.greenF() * (1 - a) + soft.greenF() * a, paper.blueF() * (1 - a) + soft.blueF() * a);
        // Smoothed edges on thin letters may keep every pixel short of the full colour, so the
        // test asks which of the two colours is nearer instead of demanding equality.
        QVERIFY2(distance(strongest, blended) < distance(strongest, kavoriInk(scheme)),
            qPrintable(strongest.name() + " " + blended.name()));
        // The theme changed the style sheet and palette of the whole application, so both are put
        // back for the cases that follow.
        Appearance::setShared(nullptr);
        qApp->setStyleSheet(QString());
        QApplication::setPalette(systemPalette);
    }

    void popoversFollowTheSchemeAfterOpening()
    {
        Fixture f(ThemeMode::light);
        // Each popover is toggled twice, open and shut, so that both have been used in the light
        // scheme before the switch. They are hidden while the scheme changes and must still follow
        // it.
        f.view->toggleParkingLot();
        f.view->toggleParkingLot();
        f.view->toggleAmbientPopover();
        f.view->toggleAmbientPopover();
        f.appearance.setThemeMode(ThemeMode::dark);
        for (QWidget* popover :
            { static_cast<QWidget*>(f.view->parkingLotPopover()), static_cast<QWidget*>(f.view->ambientPopover()) }) {
            popover->show();
            QVERIFY(QTest::qWaitForWindowExposed(popover));
            QCOMPARE(unreadableLabels(popover, ColorScheme::dark), QStringList {});
            QCOMPARE(pixel(popover, QPoint(3, 3)), kavoriPaper(ColorScheme::dark));
            popover->hide();
        }
        // The field is not a label, so the scan above passes it by, and its text uses the Text
        // role.
        QLineEdit* field = f.view->parkingLotPopover()->field();
        QCOMPARE(field->palette().color(QPalette::Text), kavoriInk(ColorScheme::dark));
        // And back.
        f.appearance.setThemeMode(ThemeMode::light);
        // Both popovers are hidden by now; the scan still works because it asks for visibility
        // relative to the popover.
        QCOMPARE(unreadableLabels(f.view->parkingLotPopover(), ColorScheme::light), QStringList {});
        QCOMPARE(unreadableLabels(f.view->ambientPopover(), ColorScheme::light), QStringList {});
    }

    void parkingLotShowsItsRowsAfterAdding()
    {
        Fixture f(ThemeMode::light);
        // Removes the thought from the sample data, so the list starts empty and the rows found
        // below come from typing.
        f.probe.ws().editData([](WorkspaceSnapshot& s) { s.parkingLot.clear(); });
        ParkingLotPopover* lot = f.view->parkingLotPopover();
        f.view->toggleParkingLot();
        QVERIFY(QTest::qWaitForWindowExposed(lot));
        // Opened to jot something down: the keyboard is in the field.
        QTRY_COMPARE(QApplication::focusWidget(), lot->field());

        const QStringList thoughts { QStringLiteral("call the bank"),
            QStringLiteral("a thought long enough to wrap onto a second line inside the parking lot's list") };
        for (const QString& thought : thoughts) {
            QTest::keyClicks(lot->field(), thought);
            // Return adds the thought and must leave the keyboard in the field, so that the next
            // one can be typed without a click.
            QTest::keyClick(lot->field(), Qt::Key_Return);
        }
        QCOMPARE(QApplication::focusWidget(), lot->field());
        for (const QString& thought : thoughts) {
            QLabel* row = nullptr;
            // The search starts afresh on each try, because adding a thought may replace the row
            // widgets. It gives null until a visible label with the exact text exists.
            QTRY_VERIFY((row = [&]() -> QLabel* {
                for (QLabel* l : lot->findChildren<QLabel*>())
                    if (l->text() == thought && l->isVisible())
                        return l;
                return nullptr;
            }()));
            // Wholly shown inside the popover, not clipped to nothing.
            const QRect inLot(row->mapTo(lot, QPoint(0, 0)), row->size());
            // At least one full line of text must fit; a row squeezed flat would still count as
            // visible.
            QVERIFY(row->height() >= row->fontMetrics().height());
            QVERIFY2(lot->rect().contains(inLot), qPrintable(thought));
        }
    }

    void parkingLotStaysBesideItsButtonInsideTheWindow()
    {
        Fixture f(ThemeMode::light);
        ParkingLotPopover* lot = f.view->parkingLotPopover();
        KavoriButton* button = f.view->parkingButton();
        f.view->toggleParkingLot();
        QVERIFY(QTest::qWaitForWindowExposed(lot));
        // The window, the button and the popover are compared in screen coordinates, which is why
        // the button's corner is mapped to global first.
        const QRect windowArea = f.window.geometry();
        const QRect buttonArea(button->mapToGlobal(QPoint(0, 0)), button->size());
        QVERIFY(windowArea.contains(lot->geometry()));
        // Above the button (its arrow on the bottom edge) while there is room there.
        QVERIFY(lot->geometry().bottom() < buttonArea.top());
        // Six more thoughts, on top of the one in the sample data, make the list grow while it is
        // open. The popover must then be placed anew, so that it neither covers its button nor
        // leaves the window.
        for (int i = 0; i < 6; ++i)
            f.probe.ws().parkThought(QStringLiteral("thought %1").arg(i));
        QTRY_VERIFY(lot->geometry().bottom() < buttonArea.top());
        QVERIFY(windowArea.contains(lot->geometry()));
    }
};

// Widgets need a full QApplication, so this test uses the plain main macro and not the guiless
// one.
QTEST_MAIN(TestFocusAppearance)
#include "TestFocusAppearance.moc"
