/*
 * Checks the arithmetic and text rules behind a notebook page: splitting text into list lines,
 * limiting a dragged text box, the figures on a living card, template marks, stroke widths and the
 * placing of layers. Three tests are table-driven, each fed by the slot of the same name ending in
 * _data; the others state their cases inline. Each test builds its own input and the class holds
 * no state, so the order of the tests doesn't matter.
 */
#include "app/notes/page/PageRules.h"

#include <QTest>
#include <cmath>

using namespace kavori;
using namespace kavori::pageRules;

// Test columns carry their values through Qt's meta-type system, which is how a vector of parsed
// lines can travel from a row to QFETCH. The macro must stand outside any namespace.
Q_DECLARE_METATYPE(std::vector<kavori::pageRules::ParsedLine>)

namespace {
ParsedLine bullet(const QString& text)
{
    return { LineKind::bullet, {}, text };
}
// The label includes its full stop, "1." and not "1", while the space after it belongs to neither
// label nor text.
ParsedLine numbered(const QString& label, const QString& text)
{
    return { LineKind::numbered, label, text };
}
ParsedLine plain(const QString& text)
{
    return { LineKind::plain, {}, text };
}
} // namespace

class TestPageRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parsedLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::vector<ParsedLine>>("lines");
        // Empty text still yields one line, so the result is not an empty vector.
        QTest::newRow("empty text is one empty plain line") << QString() << std::vector { plain({}) };
        QTest::newRow("hyphen bullet") << "- milk" << std::vector { bullet("milk") };
        QTest::newRow("bullet character") << "• eggs" << std::vector { bullet("eggs") };
        // The prefix is the hyphen and exactly one space; the second space stays in the text.
        QTest::newRow("bullet keeps further spaces") << "-  two" << std::vector { bullet(" two") };
        QTest::newRow("hyphen without space") << "-milk" << std::vector { plain("-milk") };
        QTest::newRow("asterisk is plain") << "* milk" << std::vector { plain("* milk") };
        QTest::newRow("one digit") << "1. First" << std::vector { numbered("1.", "First") };
        QTest::newRow("three digits") << "123. x" << std::vector { numbered("123.", "x") };
        // One to three digits make a label, so a line that opens with a four-digit number stays
        // plain.
        QTest::newRow("four digits are plain") << "1234. x" << std::vector { plain("1234. x") };
        QTest::newRow("letter among digits") << "1a. x" << std::vector { plain("1a. x") };
        QTest::newRow("full stop without space") << "1.x" << std::vector { plain("1.x") };
        QTest::newRow("dot space at the start") << ". x" << std::vector { plain(". x") };
        QTest::newRow("two prefixes: first counts") << "1. 2. x" << std::vector { numbered("1.", "2. x") };
        QTest::newRow("two spaces keep one") << "2.  x" << std::vector { numbered("2.", " x") };
        // The first ". " follows "ab", which is not a number, and the search stops there although
        // "1. " comes later.
        QTest::newRow("only the first dot space is examined") << "ab. 1. x" << std::vector { plain("ab. 1. x") };
        QTest::newRow("other scripts' digits")
            << QStringLiteral("٣. x") << std::vector { numbered(QStringLiteral("٣."), "x") };
        // This character is a letter-like number in Unicode, not a decimal digit, so a test for
        // decimal digits alone would fail this row.
        QTest::newRow("roman numeral letter")
            << QStringLiteral("Ⅻ. x") << std::vector { numbered(QStringLiteral("Ⅻ."), "x") };
        QTest::newRow("trailing line feed gives an empty line") << "a\n" << std::vector { plain("a"), plain({}) };
        // A carriage return stays inside its line's text, so "a\rb\nc" gives two lines, not three.
        QTest::newRow("only line feeds split") << "a\rb\nc" << std::vector { plain("a\rb"), plain("c") };
    }
    void parsedLines()
    {
        QFETCH(QString, text);
        QFETCH(std::vector<ParsedLine>, lines);
        const std::vector<ParsedLine> got = pageRules::parsedLines(text);
        // The sizes must match before the loop: QCOMPARE leaves the function on a mismatch, which
        // keeps lines[i] within range.
        QCOMPARE(got.size(), lines.size());
        for (size_t i = 0; i < got.size(); ++i) {
            QCOMPARE(int(got[i].kind), int(lines[i].kind));
            QCOMPARE(got[i].label, lines[i].label);
            QCOMPARE(got[i].text, lines[i].text);
        }
    }

    void dragEnd_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("dy");
        QTest::addColumn<QSizeF>("page");
        QTest::addColumn<double>("endX");
        QTest::addColumn<double>("endY");
        // The drag is in page units and the position is a fraction of the page: x is 0.10 + 60/600
        // = 0.20, while y is 0.10 - 100/800 = -0.025 and is raised to 0.02.
        QTest::newRow("y raised to the floor") << 0.10 << 0.10 << 60.0 << -100.0 << QSizeF(600, 800) << 0.20 << 0.02;
        // 0.80 + 90/600 would be 0.95, past the limit for x.
        QTest::newRow("x held at 0.85") << 0.80 << 0.5 << 90.0 << 0.0 << QSizeF(600, 800) << 0.85 << 0.5;
        QTest::newRow("y held at 0.90") << 0.5 << 0.90 << 0.0 << 56.0 << QSizeF(600, 800) << 0.5 << 0.90;
        // A side of zero length is replaced by 1, so the result stays finite: 0.1 + 0.3/1 = 0.4.
        QTest::newRow("zero page divides by one") << 0.1 << 0.1 << 0.3 << 0.2 << QSizeF(0, 0) << 0.4 << 0.3;
        QTest::newRow("inside stays exact") << 0.3 << 0.3 << 60.0 << 80.0 << QSizeF(600, 800) << 0.4 << 0.4;
    }
    void dragEnd()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, dx);
        QFETCH(double, dy);
        QFETCH(QSizeF, page);
        QFETCH(double, endX);
        QFETCH(double, endY);
        const QPointF end = textBoxDragEnd(x, y, dx, dy, page);
        QVERIFY2(std::abs(end.x() - endX) < 1e-9, qPrintable(QString::number(end.x())));
        QVERIFY2(std::abs(end.y() - endY) < 1e-9, qPrintable(QString::number(end.y())));
    }

    void livingFigures_data()
    {
        QTest::addColumn<QString>("type");
        // Optional, because a missing figure differs from a zero: no goal means 45, but a goal of
        // 0 becomes 1.
        QTest::addColumn<std::optional<qint64>>("minutes");
        QTest::addColumn<std::optional<qint64>>("goal");
        QTest::addColumn<qint64>("shownMinutes");
        QTest::addColumn<qint64>("shownGoal");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<QString>("symbol");
        const std::optional<qint64> none;
        QTest::newRow("only a type") << "today" << none << none << qint64(0) << qint64(45) << "0%"
                                     << "TODAY"
                                     << "sun.max";
        // 30/45 is 66.67 percent, shown as 67.
        QTest::newRow("30 of default goal rounds up")
            << "today" << std::optional<qint64>(30) << none << qint64(30) << qint64(45) << "67%"
            << "TODAY"
            << "sun.max";
        // Upper-case "WEEK" and mixed-case "Session" below are both recognised, so the type is
        // matched without regard to case.
        QTest::newRow("45 is full") << "WEEK" << std::optional<qint64>(45) << none << qint64(45) << qint64(45) << "100%"
                                    << "THIS WEEK"
                                    << "calendar";
        // Only the percentage is capped. The minutes shown stay at 90 although the goal is 45.
        QTest::newRow("90 still 100") << "Session" << std::optional<qint64>(90) << none << qint64(90) << qint64(45)
                                      << "100%"
                                      << "FOCUS SESSION"
                                      << "timer";
        QTest::newRow("goal 0 counts as 1")
            << "" << std::optional<qint64>(5) << std::optional<qint64>(0) << qint64(5) << qint64(1) << "100%"
            << "TODAY"
            << "sun.max";
        // Each figure has its own floor, 0 for minutes and 1 for the goal, which also keeps the
        // division valid. The unlisted type "month" falls back to the today badge.
        QTest::newRow("negative minutes count as 0")
            << "month" << std::optional<qint64>(-20) << std::optional<qint64>(-3) << qint64(0) << qint64(1) << "0%"
            << "TODAY"
            << "sun.max";
        // 1/200 is exactly half a percent and shows as 1%.
        QTest::newRow("half rounds away from zero")
            << "today" << std::optional<qint64>(1) << std::optional<qint64>(200) << qint64(1) << qint64(200) << "1%"
            << "TODAY"
            << "sun.max";
    }
    void livingFigures()
    {
        QFETCH(QString, type);
        QFETCH(std::optional<qint64>, minutes);
        QFETCH(std::optional<qint64>, goal);
        QFETCH(qint64, shownMinutes);
        QFETCH(qint64, shownGoal);
        QFETCH(QString, percent);
        QFETCH(QString, badge);
        QFETCH(QString, symbol);
        NoteLive live;
        live.type = type;
        live.minutes = minutes;
        live.goal = goal;
        const LivingFigures f = pageRules::livingFigures(live);
        QCOMPARE(f.minutes, shownMinutes);
        QCOMPARE(f.goal, shownGoal);
        QCOMPARE(f.percentText, percent);
        QCOMPARE(f.badgeLabel, badge);
        QCOMPARE(f.badgeSymbol, symbol);
    }

    void livingTitleAndBar()
    {
        NoteLive live;
        live.title = QStringLiteral("Today snapshot");
        // The card leaves out its title when the second argument is the same text, so it isn't
        // shown twice.
        QCOMPARE(livingCardTitle(live, QStringLiteral("Today snapshot")), std::nullopt);
        QCOMPARE(livingCardTitle(live, std::nullopt), std::optional<QString>(QStringLiteral("Today snapshot")));
        QCOMPARE(
            livingCardTitle(live, QStringLiteral("Other")), std::optional<QString>(QStringLiteral("Today snapshot")));
        // An empty title counts as no title.
        live.title = QString();
        QCOMPARE(livingCardTitle(live, std::nullopt), std::nullopt);
        // The bar: never under 6 points, full at and above the goal.
        QCOMPARE(progressFillWidth(0, 300), 6.0);
        QCOMPARE(progressFillWidth(0.5, 300), 150.0);
        QCOMPARE(progressFillWidth(2.0, 300), 300.0);
    }

    void templateMarks()
    {
        // Ruled lines from 68 every 28 while below H − 20; none on a short page.
        const std::vector<double> ys = ruledLineYs(848);
        QCOMPARE(ys.front(), 68.0);
        // The limit is 848 - 20 = 828. The line at 824 fits, and the next would fall at 852.
        QCOMPARE(ys.back(), 68.0 + 28 * 27);
        QVERIFY(ys.back() < 848 - 20);
        // The limit is strict: at height 88 it is 68, which the first line only equals, while at
        // 89 it is 69 and one line fits.
        QVERIFY(ruledLineYs(88).empty());
        QCOMPARE(ruledLineYs(89).size(), size_t(1));
        const std::vector<double> xs = gridSteps(600);
        QCOMPARE(xs.front(), 24.0);
        QCOMPARE(xs.back(), 576.0);
        // The first step, 24, has to lie below the length given, so a length of 24 has none.
        QVERIFY(gridSteps(24).empty());
    }

    void strokeWidths()
    {
        // 600-pt page, width 0.004: a 2.4-pt polyline; a horizontal italic segment ≈ 2.28 pt.
        QCOMPARE(polylineWidth(600 * 0.004), 2.4);
        const double horizontal = italicSegmentWidth(2.4, QPointF(0, 0), QPointF(10, 0));
        // The factor runs from 0.35 to 1.2 with the angle between the segment and the 45° pen.
        // Here the sine is 0.707, giving 2.4 × 0.951 ≈ 2.28.
        QVERIFY(std::abs(horizontal - 2.4 * (std::sin(M_PI / 4) * 0.85 + 0.35)) < 1e-9);
        QVERIFY(std::abs(horizontal - 2.28) < 0.01);
        // Down-right at 45° is the thinnest, across it the widest.
        QVERIFY(std::abs(italicSegmentWidth(10, QPointF(0, 0), QPointF(5, 5)) - 3.5) < 1e-9);
        // y grows downwards, so (5, -5) points up and to the right, square to the pen: 10 × (0.85
        // + 0.35) = 12.
        QVERIFY(std::abs(italicSegmentWidth(10, QPointF(0, 0), QPointF(5, -5)) - 12.0) < 1e-9);
        // Width 0 still draws.
        QCOMPARE(polylineWidth(0), 1.2);
        // An italic segment has its own lower limit, 1.0, against 1.2 for a polyline.
        QCOMPARE(italicSegmentWidth(0, QPointF(0, 0), QPointF(1, 0)), 1.0);
    }

    void layerPositions()
    {
        NotePage page = NotePage::defaultPage();
        QCOMPARE(typedTextTop(page), 32.0);
        QCOMPARE(livingCardTop(page), 28.0);
        // A title that is set but empty takes no room, just like a missing one.
        page.title = QString();
        QCOMPARE(typedTextTop(page), 32.0);
        page.title = QStringLiteral("Cells");
        // A real title moves the typed text down by 36 and the living card by 38.
        QCOMPARE(typedTextTop(page), 68.0);
        QCOMPARE(livingCardTop(page), 66.0);
        page.live = NoteLive { QStringLiteral("today") };
        QCOMPARE(typedTextTop(page), 232.0);
        page.title.reset();
        // With a living card the text starts at 232 whether or not there is a title.
        QCOMPARE(typedTextTop(page), 232.0);
        QCOMPARE(textBoxWidth(600, 0.1), 180.0);
        // 0.2 of 600 is 120, which is raised to the minimum of 220; 0.84 gives 504 and is used as
        // it is.
        QCOMPARE(tableWidth(600, 0.2), 220.0);
        QCOMPARE(tableWidth(600, 0.84), 504.0);
    }

    void fittedRect()
    {
        // Width-limited and height-limited spaces; the page keeps its ratio.
        QCOMPARE(fittedPageRect(QRectF(0, 0, 600, 2000), 0.75), QRectF(0, 0, 600, 800));
        // The ratio is width over height: 400 × 0.75 = 300 wide, centred at (1000 - 300)/2 = 350.
        // In the taller space above, the page stays at the top.
        QCOMPARE(fittedPageRect(QRectF(0, 0, 1000, 400), 0.75), QRectF(350, 0, 300, 400));
        // Only the size is compared, so the position of an empty page is left open.
        QCOMPARE(fittedPageRect(QRectF(0, 0, 0, 400), 0.75).size(), QSizeF(0, 0));
    }
};

QTEST_GUILESS_MAIN(TestPageRules)
#include "TestPageRules.moc"
