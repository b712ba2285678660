// The app's date field and its calendar: drawn in the app's colours in light and dark, following
// a change of scheme, opened from the keyboard and kept on the screen near its edges.
#include "DrawnPixels.h"
#include "FakeDesktopAppearance.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriAccent.h"
#include "app/ui/KavoriCalendar.h"
#include "app/ui/KavoriDateField.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QTextCharFormat>

using namespace kavori;
using namespace kavori::test;

// Shows a real date field on the test platform and checks its pixels, the colours its calendar
// reports, its keys and clicks, and where its popup lands. Qt Test runs init() and cleanup()
// around each data row, so each row gets its own fake desktop and shared Appearance. The tests
// take their field from makeField(), whose chosen day and today are fixed, so the expected dates
// don't depend on the day of the run. The field is a local of the test, so it is gone before
// cleanup() deletes the Appearance it was built under.
class TestDateField : public QObject {
    Q_OBJECT

    FakeDesktopAppearance* m_desktop = nullptr;
    // Built on m_desktop, so it must be deleted before it.
    Appearance* m_appearance = nullptr;

    static std::unique_ptr<KavoriDateField> makeField(QDate date = QDate(2025, 3, 19))
    {
        auto field = std::make_unique<KavoriDateField>(date);
        // Locale and format are pinned because month titles are compared in English and the
        // keyboard test counts on the day being the first section.
        field->setLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
        field->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        // A week before the default date, so today's ring and the chosen day's fill fall on
        // different days.
        field->setToday(QDate(2025, 3, 12));
        field->show();
        // QVERIFY returns without a value when it fails, which a function returning a pointer
        // can't do. The lambda gives it a void function to leave; the failure is recorded and the
        // field is still returned.
        [&] { QVERIFY(QTest::qWaitForWindowExposed(field.get())); }();
        // Activation may arrive later through the window system, so tests that send keys to the
        // field first wait for hasFocus().
        field->activateWindow();
        field->setFocus();
        return field;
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
        // Withdrawn before the delete, so the shared pointer never refers to a destroyed
        // Appearance.
        Appearance::setShared(nullptr);
        delete m_appearance;
        delete m_desktop;
    }

    void fieldIsDrawnAsAWell_data()
    {
        QTest::addColumn<ThemeMode>("mode");
        QTest::addColumn<qreal>("scale");
        QTest::newRow("light 1x") << ThemeMode::light << 1.0;
        QTest::newRow("dark 1x") << ThemeMode::dark << 1.0;
        QTest::newRow("dark 2x") << ThemeMode::dark << 2.0;
    }
    void fieldIsDrawnAsAWell()
    {
        QFETCH(ThemeMode, mode);
        QFETCH(qreal, scale);
        m_appearance->setThemeMode(mode);
        const ColorScheme scheme = m_appearance->scheme();
        auto field = makeField();
        // makeField() asks for focus, while the colours here are those of a field at rest.
        field->clearFocus();
        const QRectF bounds = field->rect();
        const QImage image = drawn(*field, scale, scheme);
        // The well in the container colour, as the sheets' text fields, rounded at the corner.
        QVERIFY2(distance(at(image, { 5, bounds.height() / 2 }), kavoriContainerHigh(scheme)) <= 3,
            qPrintable(at(image, { 5, bounds.height() / 2 }).name()));
        // This point lies outside the rounded corner, where the paper shows. The limit is looser
        // than the 3 used inside the well, as the smoothed edge can tint it.
        QVERIFY(distance(at(image, { 0.2, 0.2 }), kavoriPaper(scheme)) <= 12);
        // The text in ink, the chevron at the end in the soft ink.
        const QColor text = strongest(image, QRectF(12, 4, 50, bounds.height() - 8), kavoriContainerHigh(scheme));
        // Thin smoothed strokes may not reach the full ink colour, so the text only has to be
        // nearer to ink than to soft ink.
        QVERIFY2(distance(text, kavoriInk(scheme)) < distance(text, kavoriInkSoft(scheme)), qPrintable(text.name()));
        // A strip from 26 to 10 units before the right edge; the click test's point, 14 before the
        // edge, falls inside it.
        const QRectF trailing(bounds.right() - 26, 3, 16, bounds.height() - 6);
        const QColor chevron = strongest(image, trailing, kavoriContainerHigh(scheme));
        // Being nearer to soft ink is not enough: with no chevron drawn, the strongest pixel would
        // be the well itself, which might pass that comparison. A distance over 60 from the well
        // shows that something was drawn.
        QVERIFY2(distance(chevron, kavoriInkSoft(scheme)) < distance(chevron, kavoriInk(scheme))
                && distance(chevron, kavoriContainerHigh(scheme)) > 60,
            qPrintable(chevron.name()));
        // As tall as a text field: a line of text padded 10 above and below.
        QCOMPARE(field->sizeHint().height(), field->fontMetrics().height() + 20);
    }

    void calendarColoursFollowTheScheme_data()
    {
        QTest::addColumn<ThemeMode>("mode");
        QTest::newRow("light") << ThemeMode::light;
        QTest::newRow("dark") << ThemeMode::dark;
    }
    void calendarColoursFollowTheScheme()
    {
        QFETCH(ThemeMode, mode);
        // Built in the other scheme, then switched: what it draws follows the switch.
        m_appearance->setThemeMode(mode == ThemeMode::light ? ThemeMode::dark : ThemeMode::light);
        auto field = makeField();
        KavoriCalendar* calendar = field->calendar();
        m_appearance->setThemeMode(mode);
        const ColorScheme scheme = m_appearance->scheme();
        // Copied after the switch, so the other roles keep the new scheme's colours and only
        // Highlight is replaced. The fill and ring expected below are this colour.
        QPalette accentPalette = calendar->palette();
        const QColor accentColor = accent::color(KavoriAccent::ocean, scheme);
        accentPalette.setColor(QPalette::Highlight, accentColor);
        calendar->setPalette(accentPalette);
        field->showPopup();
        QVERIFY(field->isPopupVisible());
        QCOMPARE(calendar->monthTitle(), QStringLiteral("March 2025"));

        const auto chosen = calendar->dayColors(QDate(2025, 3, 19));
        QCOMPARE(chosen.fill, accentColor);
        QCOMPARE(chosen.text, onAccent(scheme));
        const auto today = calendar->dayColors(QDate(2025, 3, 12));
        QCOMPARE(today.ring, accentColor);
        // An invalid QColor stands for no fill: today is ringed, and filled only when it is also
        // the chosen day.
        QVERIFY(!today.fill.isValid());
        const auto plain = calendar->dayColors(QDate(2025, 3, 20));
        QCOMPARE(plain.text, kavoriInk(scheme));
        QVERIFY(!plain.fill.isValid() && !plain.ring.isValid());
        // A Saturday and a Sunday are days like any other: ink, not red.
        QCOMPARE(calendar->dayColors(QDate(2025, 3, 22)).text, kavoriInk(scheme));
        QCOMPARE(calendar->dayColors(QDate(2025, 3, 23)).text, kavoriInk(scheme));
        QVERIFY(!calendar->weekdayTextFormat(Qt::Saturday).hasProperty(QTextFormat::ForegroundBrush));
        // Days of the neighbouring months are soft.
        const QColor outside = calendar->dayColors(QDate(2025, 4, 2)).text;
        // rgb() leaves the alpha out, so the hue is compared here and the transparency on its own
        // in the next line.
        QCOMPARE(outside.rgb(), kavoriInkSoft(scheme).rgb());
        QVERIFY(outside.alphaF() < 1);
        QCOMPARE(calendar->headerTextFormat().foreground().color(), kavoriInkSoft(scheme));

        // And on the screen: the chosen day's disc is in the accent, the sheet in paper.
        const QImage image = calendar->grab().toImage();
        QVERIFY(distance(image.pixelColor(image.width() / 2, 4), kavoriPaper(scheme)) <= 12);
        // One pixel within 6 of the accent is enough and ends both loops, so the test needs no
        // knowledge of where the cells lie.
        bool accentShown = false;
        for (int y = 0; y < image.height() && !accentShown; ++y)
            for (int x = 0; x < image.width() && !accentShown; ++x)
                accentShown = distance(image.pixelColor(x, y), accentColor) <= 6;
        QVERIFY(accentShown);
    }

    void monthStepsAreReachableButtons()
    {
        auto field = makeField();
        field->showPopup();
        KavoriCalendar* calendar = field->calendar();
        QCOMPARE(calendar->previousMonthButton()->accessibleName(), QStringLiteral("Previous month"));
        QCOMPARE(calendar->nextMonthButton()->accessibleName(), QStringLiteral("Next month"));
        QVERIFY(calendar->nextMonthButton()->focusPolicy() & Qt::TabFocus);
        calendar->nextMonthButton()->click();
        QCOMPARE(calendar->monthTitle(), QStringLiteral("April 2025"));
        calendar->previousMonthButton()->click();
        calendar->previousMonthButton()->click();
        QCOMPARE(calendar->monthTitle(), QStringLiteral("February 2025"));
        // From the grid, Tab reaches the month steps and Space takes one.
        QTRY_VERIFY(QApplication::focusWidget() && calendar->isAncestorOf(QApplication::focusWidget()));
        // click() on a button does not move the focus, so this is still the widget that held it
        // before the month steps above.
        QWidget* grid = QApplication::focusWidget();
        QTest::keyClick(grid, Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), calendar->previousMonthButton());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(calendar->monthTitle(), QStringLiteral("January 2025"));
    }

    void keyboardOpensAndChooses_data()
    {
        // Keys and modifiers travel as plain int and are cast back when they are sent.
        QTest::addColumn<int>("openKey");
        QTest::addColumn<int>("openModifiers");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QDate>("chosen");
        QTest::newRow("F4, a day on") << int(Qt::Key_F4) << int(Qt::NoModifier) << QList<int> { Qt::Key_Right }
                                      << QDate(2025, 3, 20);
        QTest::newRow("Alt+Down, a month on")
            << int(Qt::Key_Down) << int(Qt::AltModifier) << QList<int> { Qt::Key_PageDown } << QDate(2025, 4, 19);
        // Two Page Ups go from 19 March to 19 January, and Up goes back a week to the 12th.
        QTest::newRow("back into the past")
            << int(Qt::Key_F4) << int(Qt::NoModifier) << QList<int> { Qt::Key_PageUp, Qt::Key_PageUp, Qt::Key_Up }
            << QDate(2025, 1, 12);
    }
    void keyboardOpensAndChooses()
    {
        QFETCH(int, openKey);
        QFETCH(int, openModifiers);
        QFETCH(QList<int>, keys);
        QFETCH(QDate, chosen);
        auto field = makeField();
        QTRY_VERIFY(field->hasFocus());
        QTest::keyClick(field.get(), Qt::Key(openKey), Qt::KeyboardModifiers(openModifiers));
        QVERIFY(field->isPopupVisible());
        // keyClick delivers straight to the widget it is given, so the keys go to whichever has
        // the focus now that the popup is open, not to the field.
        for (const int key : keys)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(field->date(), QDate(2025, 3, 19)); // nothing chosen yet
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!field->isPopupVisible());
        QCOMPARE(field->date(), chosen);
        QTRY_VERIFY(field->hasFocus());
        // Typing a date still works: the day section steps with the arrow keys.
        QTest::keyClick(field.get(), Qt::Key_Home);
        // Home puts the cursor in the day section and Up adds one, as from 20 to 21 March. A row
        // ending on the last day of a month would not fit, since stepping the day does not carry
        // into the next month.
        QTest::keyClick(field.get(), Qt::Key_Up);
        QCOMPARE(field->date(), chosen.addDays(1));
    }

    void escapeClosesOnlyTheCalendar()
    {
        auto field = makeField();
        QTRY_VERIFY(field->hasFocus());
        QTest::keyClick(field.get(), Qt::Key_F4);
        // Moves the calendar to 20 March first, so a date still on the 19th shows that Escape
        // dropped the move.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!field->isPopupVisible());
        QCOMPARE(field->date(), QDate(2025, 3, 19));
    }

    void clickOnTheChevronOpens()
    {
        auto field = makeField();
        QTest::mouseClick(field.get(), Qt::LeftButton, {}, QPoint(field->width() - 14, field->height() / 2));
        QVERIFY(field->isPopupVisible());
        QCOMPARE(field->calendar()->selectedDate(), QDate(2025, 3, 19));
    }

    void popupStaysOnTheScreen_data()
    {
        QTest::addColumn<QString>("corner");
        QTest::newRow("right edge") << QStringLiteral("right");
        QTest::newRow("bottom right") << QStringLiteral("bottom");
        QTest::newRow("left edge") << QStringLiteral("left");
    }
    void popupStaysOnTheScreen()
    {
        QFETCH(QString, corner);
        auto field = makeField();
        const QRect screen = field->screen()->availableGeometry();
        const QSize size = field->size();
        // The left-edge case, 40 below the top; the other two replace x, and "bottom" replaces y
        // as well.
        QPoint where(screen.left(), screen.top() + 40);
        // QRect::right() is the last column inside the rectangle, hence the + 1. With columns 0 to
        // 799 and a field 140 wide, x is 660 and the field ends on column 799.
        if (corner != QLatin1String("left"))
            where.setX(screen.right() + 1 - size.width());
        if (corner == QLatin1String("bottom"))
            where.setY(screen.bottom() + 1 - size.height());
        field->move(where);
        // Where the field ended up, window frame and all.
        const QRect anchor(field->mapToGlobal(QPoint(0, 0)), size);
        // Guards the checks below: a field wholly off the screen would say nothing about its
        // popup.
        QVERIFY(screen.intersects(anchor));
        field->showPopup();
        // Where the popup was put: the test platform shifts every window by the frame it would
        // draw, as it shifted the field's.
        const QPoint frame = anchor.topLeft() - where;
        // Takes that shift off again. If the field was asked for at x 0 and landed at 2, frame is
        // 2, and a calendar reported at 2 was asked for at 0.
        const QRect popup = field->calendar()->geometry().translated(-frame);
        QVERIFY2(screen.contains(popup),
            qPrintable(
                QStringLiteral("%1,%2 %3x%4").arg(popup.x()).arg(popup.y()).arg(popup.width()).arg(popup.height())));
        // It never covers the field it belongs to.
        QVERIFY(!popup.intersects(anchor));
    }
};

// Supplies main() with a QApplication, which widgets need before they can be created.
QTEST_MAIN(TestDateField)
#include "TestDateField.moc"
