#include "CountingPaintDevice.h"
#include "FakeDesktopAppearance.h"
#include "app/ui/Appearance.h"
#include "app/ui/Colors.h"
#include "app/ui/KavoriIcons.h"
#include "app/ui/Painting.h"
#include "app/ui/TaskRowPainter.h"
#include "app/ui/TextWidthCache.h"
#include "tests/support/PixelDifference.h"

#include <QApplication>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <set>

using namespace kavori;

namespace {

TaskRowContent content(const QString& title, const QString& project = QStringLiteral("Inbox"), bool completed = false,
    std::optional<qint64> estimate = std::nullopt)
{
    return { title, project, estimate, completed };
}

// A row painted alone on the paper, as a list paints it.
QImage paintedRow(const TaskRowContent& c, const TaskRowPainter::State& state, ColorScheme scheme,
    QSize size = { 420, 44 }, const QColor& ground = QColor())
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(ground.isValid() ? ground : kavoriPaper(scheme));
    QPainter p(&image);
    TaskRowPainter::paint(p, QRectF(QPointF(0, 0), QSizeF(size)), c, QColor(184, 59, 44), state, scheme);
    return image;
}

int channelDistance(const QColor& a, const QColor& b)
{
    return std::max({ std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue()) });
}

// A colour laid over another at an opacity, as the painter blends it.
QColor over(const QColor& ground, const QColor& colour, qreal opacity)
{
    const auto mixed = [&](int g, int c) { return int(std::lround(g + (c - g) * opacity)); };
    return QColor(
        mixed(ground.red(), colour.red()), mixed(ground.green(), colour.green()), mixed(ground.blue(), colour.blue()));
}

const QColor accentColour(184, 59, 44);

} // namespace

Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(kavori::TaskRowContent)

class TestTaskRow : public QObject {
    Q_OBJECT

    FakeDesktopAppearance* m_desktop = nullptr;
    Appearance* m_appearance = nullptr;

private Q_SLOTS:
    void init()
    {
        m_desktop = new FakeDesktopAppearance;
        m_desktop->set(std::nullopt, true);
        m_appearance = new Appearance(m_desktop);
        m_appearance->setThemeMode(ThemeMode::light);
        Appearance::setShared(m_appearance);
    }

    void cleanup()
    {
        Appearance::setShared(nullptr);
        delete m_appearance;
        delete m_desktop;
    }

    void trailingParts_data()
    {
        QTest::addColumn<QString>("project");
        QTest::addColumn<std::optional<qint64>>("estimate");
        QTest::addColumn<std::optional<QString>>("chip");
        QTest::addColumn<std::optional<QString>>("estimateText");
        const std::optional<QString> none;
        QTest::newRow("inbox: no chip, no estimate") << "Inbox" << std::optional<qint64>() << none << none;
        QTest::newRow("lower-case inbox is a subject")
            << "inbox" << std::optional<qint64>(40) << std::optional<QString>("inbox") << std::optional<QString>("40m");
        QTest::newRow("empty subject: a bare chip")
            << "" << std::optional<qint64>() << std::optional<QString>("") << none;
        QTest::newRow("zero estimate") << "Inbox" << std::optional<qint64>(0) << none << std::optional<QString>("0m");
        QTest::newRow("markup is text") << "<b>Bio</b>" << std::optional<qint64>(5)
                                        << std::optional<QString>("<b>Bio</b>") << std::optional<QString>("5m");
    }

    void trailingParts()
    {
        QFETCH(QString, project);
        QFETCH(std::optional<qint64>, estimate);
        QFETCH(std::optional<QString>, chip);
        QFETCH(std::optional<QString>, estimateText);
        const TaskRowContent row = content(QStringLiteral("Essay"), project, false, estimate);
        QCOMPARE(TaskRowPainter::chipText(row), chip);
        QCOMPARE(TaskRowPainter::estimateText(row), estimateText);
        // What is shown is laid out: a chip and an estimate have their places, or none.
        const TaskRowPainter::Layout layout = TaskRowPainter::layout(row, 420, false);
        QCOMPARE(layout.chip.has_value(), chip.has_value());
        QCOMPARE(layout.estimate.has_value(), estimateText.has_value());
    }

    // A row's quick height (as a list laid out again at a new width asks it) is exactly as high as
    // the row laid out in full, at every width around the one where its title starts to wrap and
    // across the usual widths.
    void heightMatchesTheLayoutAcrossTheWrap_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("project");
        QTest::addColumn<std::optional<qint64>>("estimate");
        QTest::addColumn<bool>("completed");
        QTest::addColumn<bool>("wraps"); // one line when wide, two when narrow
        const std::optional<qint64> none;
        QTest::newRow("short") << "Essay"
                               << "Inbox" << none << false << true;
        QTest::newRow("sentence with chip and estimate")
            << "Read chapter four of the organic chemistry notes before the lab"
            << "Chemistry" << std::optional<qint64>(45) << false << true;
        QTest::newRow("done: struck out") << "Revise the French vocabulary list for Monday"
                                          << "Inbox" << none << true << true;
        QTest::newRow("trailing spaces") << "Plan the week   "
                                         << "Inbox" << std::optional<qint64>(5) << false << true;
        QTest::newRow("one long word") << QString(60, QLatin1Char('m')) << "Maths" << none << false << true;
        QTest::newRow("empty title") << ""
                                     << "" << none << false << false;
        QTest::newRow("own line break") << QStringLiteral("First line\u2028second line") << "Inbox" << none << false
                                        << false;
        QTest::newRow("right to left") << QStringLiteral("\u05E7\u05E8\u05D0 \u05D0\u05EA \u05D4\u05E4\u05E8\u05E7")
                                       << "Inbox" << none << false << true;
    }

    void heightMatchesTheLayoutAcrossTheWrap()
    {
        QFETCH(QString, title);
        QFETCH(QString, project);
        QFETCH(std::optional<qint64>, estimate);
        QFETCH(bool, completed);
        QFETCH(bool, wraps);
        const TaskRowContent content { title, project, estimate, completed };
        // The row width at which the title's one line meets the title's column.
        qreal meets = 100;
        while (meets < 1200 && TaskRowPainter::layout(content, meets, true).titleLines.size() > 1)
            meets += 1;
        std::vector<qreal> widths;
        for (qreal w = meets - 12; w <= meets + 12; w += 0.25)
            widths.push_back(w);
        for (qreal w = 100; w <= 1200; w += 7)
            widths.push_back(w);
        std::set<int> heights;
        for (const qreal width : widths) {
            const int full = int(TaskRowPainter::layout(content, width, true).height);
            QCOMPARE(TaskRowPainter::height(content, width), full);
            heights.insert(full);
        }
        QCOMPARE(heights.size() > 1, wraps);
    }

    // The start button is drawn only on an open task while it fades in (never on a done one,
    // even under the pointer), in the icon button's look: a circle of ink at 0.06 dark and 0.045
    // light under the pointer, and a symbol in soft ink that turns to ink there.
    void startButtonTakesTheIconLook_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<qreal>("lit");
        QTest::newRow("light") << false << 0.0;
        QTest::newRow("light, under the pointer") << false << 1.0;
        QTest::newRow("dark") << true << 0.0;
        QTest::newRow("dark, under the pointer") << true << 1.0;
    }

    void startButtonTakesTheIconLook()
    {
        QFETCH(bool, dark);
        QFETCH(qreal, lit);
        const ColorScheme scheme = dark ? ColorScheme::dark : ColorScheme::light;
        const TaskRowContent open = content(QStringLiteral("Essay"));
        TaskRowPainter::State state;
        state.startReveal = 1;
        state.startHover = lit;
        const QImage row = paintedRow(open, state, scheme);
        const QRectF start = TaskRowPainter::layout(open, 420, true).start->translated(0, 0);
        QCOMPARE(start, TaskRowPainter::startRect(QRectF(0, 0, 420, 44)));
        // Inside the circle, clear of the symbol: the wash under the pointer, the paper otherwise.
        const QColor paper = kavoriPaper(scheme);
        const QColor wash = row.pixelColor(QPointF(start.center().x(), start.top() + 3).toPoint());
        QVERIFY2(channelDistance(wash, lit > 0 ? over(paper, kavoriInk(scheme), dark ? 0.06 : 0.045) : paper) <= 1,
            qPrintable(wash.name()));
        // The symbol's most inked pixel: soft ink at rest, ink under the pointer.
        QColor symbol = paper;
        const QRect box = start.adjusted(7, 7, -7, -7).toAlignedRect();
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                if (channelDistance(row.pixelColor(x, y), paper) > channelDistance(symbol, paper))
                    symbol = row.pixelColor(x, y);
            }
        }
        const QColor expected = lit > 0 ? kavoriInk(scheme) : kavoriInkSoft(scheme);
        const QColor other = lit > 0 ? kavoriInkSoft(scheme) : kavoriInk(scheme);
        QVERIFY2(channelDistance(symbol, expected) < channelDistance(symbol, other), qPrintable(symbol.name()));

        // Faded out, or on a done task, nothing of it is drawn.
        const QImage bareArea = paintedRow(open, {}, scheme).copy(start.toAlignedRect());
        TaskRowPainter::State hidden = state;
        hidden.startReveal = 0;
        QCOMPARE(paintedRow(open, hidden, scheme).copy(start.toAlignedRect()), bareArea);
        const TaskRowContent done = content(QStringLiteral("Essay"), QStringLiteral("Inbox"), true);
        QCOMPARE(paintedRow(done, state, scheme).copy(start.toAlignedRect()),
            paintedRow(done, {}, scheme).copy(start.toAlignedRect()));
        // Half faded: between the two.
        TaskRowPainter::State half = state;
        half.startReveal = 0.5;
        QVERIFY(paintedRow(open, half, scheme).copy(start.toAlignedRect()) != bareArea);
        QVERIFY(paintedRow(open, half, scheme).copy(start.toAlignedRect()) != row.copy(start.toAlignedRect()));
    }

    // The open ring warms from soft ink at 0.45 to the accent at 0.7 under the pointer.
    void ringWarmsUnderThePointer_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void ringWarmsUnderThePointer()
    {
        QFETCH(bool, dark);
        const ColorScheme scheme = dark ? ColorScheme::dark : ColorScheme::light;
        const TaskRowContent open = content(QStringLiteral("Essay"));
        const QRectF check = TaskRowPainter::checkRect(QRectF(0, 0, 420, 44));
        // The ring's left edge, on the row's middle line.
        const QPoint edge(int(check.left() + 0.8), int(check.center().y()));
        const QColor paper = kavoriPaper(scheme);
        TaskRowPainter::State state;
        const QColor rest = paintedRow(open, state, scheme).pixelColor(edge);
        state.checkHover = 1;
        const QColor warm = paintedRow(open, state, scheme).pixelColor(edge);
        state.checkHover = 0.5;
        const QColor half = paintedRow(open, state, scheme).pixelColor(edge);
        // A ring pixel is nearly covered: compared with the colours laid over the paper.
        QVERIFY2(channelDistance(rest, over(paper, kavoriInkSoft(scheme), 0.45)) <= 30, qPrintable(rest.name()));
        QVERIFY2(channelDistance(warm, over(paper, accentColour, 0.7)) <= 30, qPrintable(warm.name()));
        QVERIFY(channelDistance(warm, rest) > 30);
        QVERIFY(half != warm && half != rest);
    }

    // Done and open switch with the disc growing from 0.4 of its size while it fades in (and the
    // reverse): at the start of a switch to done no disc shows, halfway a smaller fainter one,
    // at the end the full disc.
    void doneDiscGrowsAndFades()
    {
        const ColorScheme scheme = ColorScheme::light;
        const TaskRowContent done = content(QStringLiteral("Essay"), QStringLiteral("Inbox"), true);
        const QRectF check = TaskRowPainter::checkRect(QRectF(0, 0, 420, 44));
        const auto accentPixels = [&](qreal progress, qreal* strongest = nullptr) {
            TaskRowPainter::State state;
            state.done = progress;
            const QImage row = paintedRow(done, state, scheme);
            int count = 0;
            qreal best = 1e9;
            // Inside the ring only: the disc, not the accent ring of a done circle.
            const QRectF inside = check.adjusted(2.5, 2.5, -2.5, -2.5);
            for (int y = int(inside.top()); y <= int(inside.bottom()); ++y) {
                for (int x = int(inside.left()); x <= int(inside.right()); ++x) {
                    const QPointF d = QPointF(x + 0.5, y + 0.5) - check.center();
                    if (QPointF::dotProduct(d, d) > 6.5 * 6.5)
                        continue;
                    const int distance = channelDistance(row.pixelColor(x, y), accentColour);
                    best = std::min(best, qreal(distance));
                    count += distance <= 40;
                }
            }
            if (strongest)
                *strongest = best;
            return count;
        };
        qreal none = 0;
        qreal halfway = 0;
        qreal full = 0;
        QCOMPARE(accentPixels(0, &none), 0);
        accentPixels(0.5, &halfway);
        const int fullCount = accentPixels(1, &full);
        QVERIFY(fullCount > 60);
        QCOMPARE(full, 0.0);
        // Half grown and half faded: nowhere the accent itself.
        QVERIFY(halfway > 20 && halfway < none);
    }

    void longTitleEndsInEllipsis()
    {
        const QString title
            = QStringLiteral("Write the lab report introduction and the methods and the discussion of every single "
                             "titration result with the whole error analysis the tutor asked for last week");
        const QStringList lines = TaskRowPainter::layout(content(title), 300, false).titleLines;
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[1].endsWith(QChar(0x2026)));
        QVERIFY(title.startsWith(lines[0]));

        const TaskRowContent shortRow = content(QStringLiteral("Essay"));
        QCOMPARE(TaskRowPainter::layout(shortRow, 300, false).titleLines, QStringList { QStringLiteral("Essay") });
        QVERIFY(TaskRowPainter::height(shortRow, 300) < TaskRowPainter::height(content(title), 300));
    }

    // Lists ask a row's height without laying its title out where its width decides; the height
    // must be the laid-out row's at every width, across the point where the title wraps.
    void heightIsTheLaidOutRows_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("project");
        QTest::addColumn<bool>("completed");
        QTest::addColumn<int>("heights"); // distinct heights between 30 and 700 points wide
        const QString sentence = QStringLiteral("Summarise chapter four of the organic chemistry reader");
        QTest::newRow("one word") << QStringLiteral("Essay") << QStringLiteral("Inbox") << false << 2;
        // A line holds one character however narrow.
        QTest::newRow("one character") << QStringLiteral("線") << QStringLiteral("Inbox") << false << 1;
        QTest::newRow("one emoji") << QStringLiteral("👩‍🔬") << QStringLiteral("Inbox") << false << 1;
        QTest::newRow("one letter with its accent")
            << QStringLiteral("e\u0301") << QStringLiteral("Inbox") << false << 1;
        QTest::newRow("sentence") << sentence << QStringLiteral("Inbox") << false << 2;
        QTest::newRow("sentence with chip and done") << sentence << QStringLiteral("Chemistry") << true << 2;
        QTest::newRow("trailing spaces") << sentence + QStringLiteral("      ") << QStringLiteral("Inbox") << false
                                         << 2;
        // Two lines at any width.
        QTest::newRow("line separator") << QStringLiteral("Read\u2028chapter two") << QStringLiteral("Inbox") << false
                                        << 1;
        QTest::newRow("one long word") << QStringLiteral("Donaudampfschifffahrtsgesellschaftskapitänsmütze")
                                       << QStringLiteral("") << false << 2;
        QTest::newRow("mixed scripts") << QStringLiteral("線形代数 Übung café review lecture notes problem set")
                                       << QStringLiteral("Inbox") << false << 2;
        QTest::newRow("empty") << QString() << QStringLiteral("Inbox") << false << 1;
    }

    void heightIsTheLaidOutRows()
    {
        QFETCH(QString, title);
        QFETCH(QString, project);
        QFETCH(bool, completed);
        QFETCH(int, heights);
        const TaskRowContent content { title, project, qint64(25), completed };
        QSet<int> seen;
        // Twice: the second pass reads the kept title widths.
        for (int pass = 0; pass < 2; ++pass) {
            for (int width = 30; width <= 700; ++width) {
                const int laidOut = int(TaskRowPainter::layout(content, width, true).height);
                QCOMPARE(TaskRowPainter::height(content, width), laidOut);
                seen.insert(laidOut);
            }
        }
        QCOMPARE(seen.size(), heights);
    }

    // A height once measured is kept for the row's texts and width: a row asked again with a
    // changed title, subject, estimate or done state, or at another width, gets the height of what
    // it now shows, not the one kept. Each case asks the first row where the two differ, then the
    // second.
    void keptHeightsFollowWhatTheRowShows_data()
    {
        QTest::addColumn<TaskRowContent>("first");
        QTest::addColumn<TaskRowContent>("second");
        QTest::addColumn<bool>("otherWidth"); // the same row at a narrower width
        const QString sentence = QStringLiteral("Compare the two enzyme assays from the second lab session");
        const TaskRowContent plain { sentence, QStringLiteral("Inbox"), std::nullopt, false };
        QTest::newRow("title lengthens") << TaskRowContent { QStringLiteral("Essay"), QStringLiteral("Inbox"),
            std::nullopt, false } << plain
                                         << false;
        QTest::newRow("title shortens") << plain
                                        << TaskRowContent { QStringLiteral("Essay"), QStringLiteral("Inbox"),
                                               std::nullopt, false }
                                        << false;
        QTest::newRow("subject chip comes")
            << plain << TaskRowContent { sentence, QStringLiteral("Biochemistry"), std::nullopt, false } << false;
        QTest::newRow("estimate comes") << plain
                                        << TaskRowContent { sentence, QStringLiteral("Inbox"), qint64(120), false }
                                        << false;
        QTest::newRow("narrower") << plain << plain << true;
    }

    void keptHeightsFollowWhatTheRowShows()
    {
        QFETCH(TaskRowContent, first);
        QFETCH(TaskRowContent, second);
        QFETCH(bool, otherWidth);
        const auto laidOut
            = [](const TaskRowContent& c, int width) { return int(TaskRowPainter::laidOut(c, width, true).height); };
        int firstWidth = -1;
        int secondWidth = -1;
        for (int width = 120; width <= 900 && firstWidth < 0; ++width) {
            const int other = otherWidth ? width - 40 : width;
            if (laidOut(first, width) != laidOut(second, other)) {
                firstWidth = width;
                secondWidth = other;
            }
        }
        QVERIFY2(firstWidth > 0, "no width where the two rows differ");
        // Asked twice, so the first is surely kept, then the second where it differs.
        for (int pass = 0; pass < 2; ++pass)
            QCOMPARE(TaskRowPainter::height(first, firstWidth), laidOut(first, firstWidth));
        QCOMPARE(TaskRowPainter::height(second, secondWidth), laidOut(second, secondWidth));
        QVERIFY(TaskRowPainter::height(second, secondWidth) != TaskRowPainter::height(first, firstWidth));
        QCOMPARE(TaskRowPainter::height(first, firstWidth), laidOut(first, firstWidth));
    }

    // A kept layout answers for what decides it only: a row whose title, chip, estimate, width or
    // start button differ is laid out afresh, never drawn with another row's lines.
    void keptLayoutsFollowWhatTheRowShows_data() { keptHeightsFollowWhatTheRowShows_data(); }

    void keptLayoutsFollowWhatTheRowShows()
    {
        QFETCH(TaskRowContent, first);
        QFETCH(TaskRowContent, second);
        QFETCH(bool, otherWidth);
        const auto same = [](const TaskRowPainter::Layout& a, const TaskRowPainter::Layout& b) {
            return a.titleLines == b.titleLines && a.title == b.title && a.check == b.check && a.chip == b.chip
                && a.estimate == b.estimate && a.start == b.start && a.height == b.height
                && a.lineHeight == b.lineHeight;
        };
        for (const int width : { 180, 260, 420, 700 }) {
            for (const bool start : { true, false }) {
                // Asked twice, so the first is surely kept, then the second.
                for (int pass = 0; pass < 2; ++pass)
                    QVERIFY(same(
                        TaskRowPainter::layout(first, width, start), TaskRowPainter::laidOut(first, width, start)));
                const int other = otherWidth ? width - 40 : width;
                QVERIFY(
                    same(TaskRowPainter::layout(second, other, start), TaskRowPainter::laidOut(second, other, start)));
                QVERIFY(
                    same(TaskRowPainter::layout(first, width, !start), TaskRowPainter::laidOut(first, width, !start)));
            }
        }
        const TaskRowPainter::Layout wide = TaskRowPainter::layout(first, 700, true);
        const TaskRowPainter::Layout narrow = TaskRowPainter::layout(first, 180, true);
        QVERIFY(!same(wide, narrow));
    }

    // Kept widths answer for their text and font only: another font or text is measured afresh,
    // and a full store starts again rather than growing.
    void keptWidthsFollowFontAndText()
    {
        TextWidthCache widths(2);
        QFont small = QApplication::font();
        small.setPixelSize(12);
        QFont large = small;
        large.setPixelSize(24);
        const QString text = QStringLiteral("Summarise chapter four");
        QCOMPARE(widths.advance(small, text), QFontMetricsF(small).horizontalAdvance(text));
        QCOMPARE(widths.advance(small, text), QFontMetricsF(small).horizontalAdvance(text));
        const qreal smallWidth = widths.advance(small, text);
        QCOMPARE(widths.advance(large, text), QFontMetricsF(large).horizontalAdvance(text));
        QVERIFY(widths.advance(large, text) > smallWidth * 1.5);
        QCOMPARE(widths.advance(large, QStringLiteral("Essay")),
            QFontMetricsF(large).horizontalAdvance(QStringLiteral("Essay")));
        QCOMPARE(widths.size(), 2);
        QCOMPARE(widths.advance(large, QStringLiteral("Lab")),
            QFontMetricsF(large).horizontalAdvance(QStringLiteral("Lab")));
        QCOMPARE(widths.size(), 1);
    }

    // The circle's ring is copied from a picture drawn once; it must land on the same pixels as
    // stroking it afresh, at every device scale and sub-pixel place a row can put it.
    void keptCircleMatchesDrawnCircle_data()
    {
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<bool>("done");
        QTest::addColumn<qreal>("hover");
        QTest::addColumn<ColorScheme>("scheme");
        QTest::newRow("open 1x") << 1.0 << QPointF(10, 12.5) << false << 0.0 << ColorScheme::light;
        QTest::newRow("open 2x") << 2.0 << QPointF(10, 12.5) << false << 0.0 << ColorScheme::light;
        QTest::newRow("open 2x quarter pixel") << 2.0 << QPointF(10.25, 12.125) << false << 0.0 << ColorScheme::dark;
        QTest::newRow("hovered 1.5x") << 1.5 << QPointF(10.3, 12.7) << false << 1.0 << ColorScheme::light;
        QTest::newRow("done 1x half pixel") << 1.0 << QPointF(10.5, 12.5) << true << 0.0 << ColorScheme::dark;
        QTest::newRow("done 2x") << 2.0 << QPointF(10, 13) << true << 0.0 << ColorScheme::light;
    }

    void keptCircleMatchesDrawnCircle()
    {
        QFETCH(qreal, dpr);
        QFETCH(QPointF, at);
        QFETCH(bool, done);
        QFETCH(qreal, hover);
        QFETCH(ColorScheme, scheme);
        const QRectF box(at, QSizeF(TaskRowPainter::checkSide, TaskRowPainter::checkSide));
        const auto draw = [&](bool kept) {
            QImage image(QSize(48, 48) * dpr, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(dpr);
            image.fill(kavoriPaper(scheme));
            QPainter p(&image);
            if (kept)
                TaskRowPainter::paintCheck(p, box, done, done ? 1 : 0, accentColour, scheme, hover);
            else
                TaskRowPainter::drawCheck(p, box, done, done ? 1 : 0, accentColour, scheme, hover);
            return image;
        };
        draw(true); // the picture is kept from the first drawing on
        const QImage kept = draw(true);
        const QImage drawn = draw(false);
        QVERIFY(test::pixelsUnlike(drawn, QColor(kavoriPaper(scheme)).rgba()) > 20);
        QCOMPARE(test::colourDifference(kept, drawn), 0);
    }

    // Repainting a list of open rows copies their rings; only a circle drawn faded (or turned)
    // strokes it, as a copy faded as a whole would not match.
    void openRingIsCopiedOnceDrawn_data()
    {
        QTest::addColumn<qreal>("opacity");
        QTest::addColumn<int>("shapes");
        QTest::addColumn<int>("pictures");
        QTest::newRow("opaque") << 1.0 << 0 << 3;
        QTest::newRow("faded") << 0.5 << 3 << 0;
    }

    void openRingIsCopiedOnceDrawn()
    {
        QFETCH(qreal, opacity);
        QFETCH(int, shapes);
        QFETCH(int, pictures);
        const QRectF box(4, 4.5, TaskRowPainter::checkSide, TaskRowPainter::checkSide);
        test::CountingPaintDevice device(64);
        QPainter p(&device);
        p.setOpacity(opacity);
        for (int row = 0; row < 3; ++row)
            TaskRowPainter::paintCheck(p, box.translated(0, 40 * row), false, 0, accentColour, ColorScheme::light);
        QCOMPARE(device.engine.shapes, shapes);
        QCOMPARE(device.engine.pictures, pictures);
    }

    // The subject chip is copied from a picture drawn once; on every ground a row gives it
    // (paper, hovered, selected), at every device scale and sub-pixel place, and into the
    // window's own pixel format, it must give the same pixels as filling it and drawing its name
    // in place.
    void keptChipMatchesDrawnChip_data()
    {
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<qreal>("hover");
        QTest::addColumn<ColorScheme>("scheme");
        QTest::addColumn<int>("format");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        const int premultiplied = QImage::Format_ARGB32_Premultiplied;
        const int window = QImage::Format_RGB32;
        QTest::newRow("1x") << 1.0 << QPointF(300, 12.5) << QStringLiteral("Chemistry") << false << 0.0
                            << ColorScheme::light << premultiplied << Qt::LeftToRight;
        QTest::newRow("2x window") << 2.0 << QPointF(300, 12.5) << QStringLiteral("Chemistry") << false << 0.0
                                   << ColorScheme::light << window << Qt::LeftToRight;
        QTest::newRow("2x dark quarter pixel") << 2.0 << QPointF(300.25, 12.125) << QStringLiteral("Organic chemistry")
                                               << false << 0.0 << ColorScheme::dark << premultiplied << Qt::LeftToRight;
        QTest::newRow("2x hovered") << 2.0 << QPointF(301, 13) << QStringLiteral("Maße & naïve") << false << 1.0
                                    << ColorScheme::light << window << Qt::LeftToRight;
        QTest::newRow("2x selected dark") << 2.0 << QPointF(300, 12.5) << QStringLiteral("Physics") << true << 0.0
                                          << ColorScheme::dark << window << Qt::LeftToRight;
        QTest::newRow("1.5x selected") << 1.5 << QPointF(300.3, 12.7) << QStringLiteral("العربية") << true << 0.0
                                       << ColorScheme::light << premultiplied << Qt::LeftToRight;
        QTest::newRow("2x right to left, closing mark")
            << 2.0 << QPointF(300, 12.5) << QStringLiteral("Lab 2!") << false << 0.0 << ColorScheme::light << window
            << Qt::RightToLeft;
        QTest::newRow("1x half pixel hovered dark") << 1.0 << QPointF(300.5, 12.5) << QString() << false << 1.0
                                                    << ColorScheme::dark << premultiplied << Qt::LeftToRight;
    }

    void keptChipMatchesDrawnChip()
    {
        QFETCH(qreal, dpr);
        QFETCH(QPointF, at);
        QFETCH(QString, text);
        QFETCH(bool, selected);
        QFETCH(qreal, hover);
        QFETCH(ColorScheme, scheme);
        QFETCH(int, format);
        QFETCH(Qt::LayoutDirection, direction);
        TaskRowContent content;
        content.title = QStringLiteral("Revise");
        content.project = text;
        // The chip's place and size as a row lays it out.
        const TaskRowPainter::Layout layout = TaskRowPainter::laidOut(content, 480, false);
        QVERIFY(layout.chip);
        const QRectF chip(at, layout.chip->size());
        const auto draw = [&](bool kept) {
            QImage image(QSize(480, 48) * dpr, QImage::Format(format));
            image.setDevicePixelRatio(dpr);
            image.fill(kavoriPaper(scheme));
            QPainter p(&image);
            p.setLayoutDirection(direction);
            p.setRenderHint(QPainter::Antialiasing);
            painting::paintRowHighlight(p, QRectF(0, 0, 480, 48), 8, selected, hover, scheme);
            if (kept)
                TaskRowPainter::paintChip(p, chip, text, scheme);
            else
                TaskRowPainter::drawChip(p, chip, text, scheme);
            return image;
        };
        QPixmapCache::clear();
        draw(true); // the picture is kept from the first drawing on
        const QImage kept = draw(true);
        const QImage drawn = draw(false);
        const QImage ground = [&] {
            QImage image(QSize(480, 48) * dpr, QImage::Format(format));
            image.setDevicePixelRatio(dpr);
            image.fill(kavoriPaper(scheme));
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            painting::paintRowHighlight(p, QRectF(0, 0, 480, 48), 8, selected, hover, scheme);
            return image;
        }();
        QVERIFY(test::pixelsUnlike(drawn, ground) > 100);
        QCOMPARE(test::colourDifference(kept, drawn), 0);
    }

    // Repainting a list of rows with a subject copies the chip; only a chip drawn faded (or
    // turned) is filled and its name drawn in place, as a copy faded as a whole would not match.
    void chipIsCopiedOnceDrawn_data()
    {
        QTest::addColumn<qreal>("opacity");
        QTest::addColumn<bool>("copied");
        QTest::newRow("opaque") << 1.0 << true;
        QTest::newRow("faded") << 0.5 << false;
    }

    void chipIsCopiedOnceDrawn()
    {
        QFETCH(qreal, opacity);
        QFETCH(bool, copied);
        const QRectF chip(200, 12.5, 80, 19);
        test::CountingPaintDevice device(64);
        QPainter p(&device);
        p.setOpacity(opacity);
        for (int row = 0; row < 3; ++row)
            TaskRowPainter::paintChip(p, chip.translated(0, 40 * row), QStringLiteral("Chemistry"), ColorScheme::light);
        if (copied) {
            QCOMPARE(device.engine.shapes, 0);
            QCOMPARE(device.engine.pictures, 3);
        } else {
            QVERIFY(device.engine.shapes >= 3);
            QCOMPARE(device.engine.pictures, 0);
        }
    }

    // A plain row on a ground the list names copies its title lines from pictures drawn onto that
    // colour. At every device scale and sub-pixel place, in both schemes, done (struck through) or
    // cut into two lines, right to left, and into the window's own pixel format, the row must give
    // the same pixels as one drawing its title in place; a washed row draws it in place anyway.
    void keptTitleMatchesDrawnTitle_data()
    {
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("completed");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("format");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        const int premultiplied = QImage::Format_ARGB32_Premultiplied;
        const int window = QImage::Format_RGB32;
        const QString longTitle = QStringLiteral("Summarise the reading on cell membranes, transport proteins and "
                                                 "diffusion for the seminar group before Thursday's lab session");
        QTest::newRow("1x") << 1.0 << QPointF(0, 0) << QStringLiteral("Revise chapter 3") << false << false << false
                            << premultiplied << Qt::LeftToRight;
        QTest::newRow("2x window") << 2.0 << QPointF(0, 44) << QStringLiteral("Revise chapter 3") << false << false
                                   << false << window << Qt::LeftToRight;
        QTest::newRow("2x dark two lines cut")
            << 2.0 << QPointF(0, 88) << longTitle << false << false << true << window << Qt::LeftToRight;
        QTest::newRow("2x done") << 2.0 << QPointF(0, 12) << QStringLiteral("Maße & naïve — done") << true << false
                                 << false << window << Qt::LeftToRight;
        QTest::newRow("1.5x quarter pixel") << 1.5 << QPointF(0.25, 13.5) << QStringLiteral("Lab report: figures")
                                            << false << false << false << premultiplied << Qt::LeftToRight;
        QTest::newRow("2x right to left") << 2.0 << QPointF(0, 44) << QStringLiteral("مراجعة الفصل الثالث") << false
                                          << false << false << window << Qt::RightToLeft;
        QTest::newRow("2x right to left, closing mark")
            << 2.0 << QPointF(0, 0) << QStringLiteral("Lab 2!") << false << false << true << window << Qt::RightToLeft;
        QTest::newRow("2x selected") << 2.0 << QPointF(0, 44) << QStringLiteral("Revise chapter 3") << false << true
                                     << false << window << Qt::LeftToRight;
    }

    void keptTitleMatchesDrawnTitle()
    {
        QFETCH(qreal, dpr);
        QFETCH(QPointF, at);
        QFETCH(QString, title);
        QFETCH(bool, completed);
        QFETCH(bool, selected);
        QFETCH(bool, dark);
        QFETCH(int, format);
        QFETCH(Qt::LayoutDirection, direction);
        const ColorScheme scheme = dark ? ColorScheme::dark : ColorScheme::light;
        QGuiApplication::setLayoutDirection(direction);
        const auto restoreDirection = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
        TaskRowContent content;
        content.title = title;
        content.project = QStringLiteral("Chemistry");
        content.estimatedMinutes = 25;
        content.completed = completed;
        const QRectF row(at, QSizeF(520, TaskRowPainter::height(content, 520)));
        const auto draw = [&](bool onGround) {
            QImage image(QSize(520, 160) * dpr, QImage::Format(format));
            image.setDevicePixelRatio(dpr);
            image.fill(kavoriPaper(scheme));
            QPainter p(&image);
            p.setLayoutDirection(direction);
            TaskRowPainter::State state;
            state.selected = selected;
            state.divider = true;
            if (onGround)
                state.ground = kavoriPaper(scheme);
            TaskRowPainter::paint(p, row, content, accentColour, state, scheme);
            return image;
        };
        QPixmapCache::clear();
        draw(true); // the pictures are kept from the first drawing on
        const QImage kept = draw(true);
        const QImage drawn = draw(false);
        QVERIFY(test::pixelsUnlike(drawn, kavoriPaper(scheme).rgb()) > 500);
        QCOMPARE(test::colourDifference(kept, drawn), 0);
    }

    // Only a plain row on a named ground copies its title; a selected row (washed) and a row whose
    // ground the list does not name shape it in place.
    void titleIsCopiedOnlyOnItsGround_data()
    {
        QTest::addColumn<bool>("ground");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<int>("texts");
        QTest::newRow("plain on its ground") << true << false << 0;
        QTest::newRow("selected") << true << true << 1;
        QTest::newRow("ground unknown") << false << false << 1;
    }

    void titleIsCopiedOnlyOnItsGround()
    {
        QFETCH(bool, ground);
        QFETCH(bool, selected);
        QFETCH(int, texts);
        test::CountingPaintDevice device(64);
        QPainter p(&device);
        TaskRowPainter::State state;
        state.selected = selected;
        if (ground)
            state.ground = kavoriPaper(ColorScheme::light);
        TaskRowContent content;
        content.title = QStringLiteral("Revise chapter 3");
        content.project = QStringLiteral("Inbox"); // no chip
        TaskRowPainter::paint(p, QRectF(0, 0, 480, 44), content, accentColour, state, ColorScheme::light);
        QCOMPARE(device.engine.texts, texts);
        // The open ring is copied either way; the title too where it is not drawn.
        QCOMPARE(device.engine.pictures, 1 + (texts == 0 ? 1 : 0));
    }

    void selectionWinsOverHover()
    {
        // Painted on nothing, so the wash is all there is behind the row's middle.
        const TaskRowContent row = content(QStringLiteral("A"));
        const auto shade = [&](bool selected, qreal hover) {
            TaskRowPainter::State state;
            state.selected = selected;
            state.hover = hover;
            return paintedRow(row, state, ColorScheme::light, { 300, 44 }, Qt::transparent).pixelColor(150, 2);
        };
        QCOMPARE(shade(false, 0).alpha(), 0); // nothing behind an idle row
        QVERIFY(shade(true, 1).alpha() > shade(false, 1).alpha()); // 0.075 against 0.045 of ink
        QCOMPARE(shade(true, 1), shade(true, 0));
        QVERIFY(shade(false, 1).alpha() > shade(false, 0.5).alpha());
        QVERIFY(shade(false, 0.5).alpha() > 0);
    }

    // Which part of a row a point is on: the circle answers within its round shape only, so a
    // corner of its square is the row; the start button only on an open task.
    void partsOfARow_data()
    {
        QTest::addColumn<QPointF>("offset"); // from the named part's centre
        QTest::addColumn<int>("near"); // 0 circle, 1 start button, 2 the title
        QTest::addColumn<bool>("completed");
        QTest::addColumn<int>("part");
        const int check = int(TaskRowPainter::Part::check);
        const int start = int(TaskRowPainter::Part::start);
        const int row = int(TaskRowPainter::Part::row);
        QTest::newRow("circle's centre") << QPointF(0, 0) << 0 << false << check;
        QTest::newRow("circle's edge") << QPointF(0, -9) << 0 << false << check;
        QTest::newRow("corner of the circle's square") << QPointF(-9, -9) << 0 << false << row;
        QTest::newRow("done circle") << QPointF(2, 2) << 0 << true << check;
        QTest::newRow("start button") << QPointF(0, 0) << 1 << false << start;
        QTest::newRow("start button's corner") << QPointF(12, 12) << 1 << false << start;
        QTest::newRow("no start button on a done task") << QPointF(0, 0) << 1 << true << row;
        QTest::newRow("title") << QPointF(0, 0) << 2 << false << row;
    }

    void partsOfARow()
    {
        QFETCH(QPointF, offset);
        QFETCH(int, near);
        QFETCH(bool, completed);
        QFETCH(int, part);
        const QRectF band(0, 100, 420, 44);
        const QPointF centre = near == 0 ? TaskRowPainter::checkRect(band).center()
            : near == 1                  ? TaskRowPainter::startRect(band).center()
                                         : QPointF(120, band.center().y());
        QCOMPARE(int(TaskRowPainter::partAt(band, centre + offset, completed)), part);
    }
};

QTEST_MAIN(TestTaskRow)
#include "TestTaskRow.moc"
