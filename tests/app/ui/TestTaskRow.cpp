#include "CountingPaintDevice.h"
#include "FakeDesktopAppearance.h"
#include "PixelDifference.h"
#include "ui/Appearance.h"
#include "ui/Colors.h"
#include "ui/KavoriButton.h"
#include "ui/KavoriCheckCircle.h"
#include "ui/KavoriTaskRow.h"
#include "ui/Painting.h"
#include "ui/TaskRowPainter.h"
#include "ui/TextWidthCache.h"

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

FocusTask task(const QString& title, const QString& project = QStringLiteral("Inbox"), bool completed = false,
    std::optional<qint64> estimate = std::nullopt)
{
    FocusTask t;
    t.id = QUuid::createUuid();
    t.title = title;
    t.project = project;
    t.completed = completed;
    t.priority = QStringLiteral("Normal");
    t.estimatedMinutes = estimate;
    return t;
}

void hover(QWidget* w, bool in)
{
    if (in) {
        QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(w, &e);
    } else {
        QEvent e(QEvent::Leave);
        QApplication::sendEvent(w, &e);
    }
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
        KavoriTaskRow row(task(QStringLiteral("Essay"), project, false, estimate), accentColour, false);
        QCOMPARE(row.chipText(), chip);
        QCOMPARE(row.estimateText(), estimateText);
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
        QTest::newRow("short") << "Essay" << "Inbox" << none << false << true;
        QTest::newRow("sentence with chip and estimate")
            << "Read chapter four of the organic chemistry notes before the lab" << "Chemistry"
            << std::optional<qint64>(45) << false << true;
        QTest::newRow("done: struck out") << "Revise the French vocabulary list for Monday" << "Inbox" << none << true
                                          << true;
        QTest::newRow("trailing spaces") << "Plan the week   " << "Inbox" << std::optional<qint64>(5) << false << true;
        QTest::newRow("one long word") << QString(60, QLatin1Char('m')) << "Maths" << none << false << true;
        QTest::newRow("empty title") << "" << "" << none << false << false;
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

    void startButtonFollowsHover_data()
    {
        QTest::addColumn<bool>("completed");
        QTest::addColumn<bool>("reduce");
        QTest::newRow("open, reduce motion") << false << true;
        QTest::newRow("open, animated") << false << false;
        QTest::newRow("completed") << true << true;
    }

    void startButtonFollowsHover()
    {
        QFETCH(bool, completed);
        QFETCH(bool, reduce);
        m_desktop->set(std::nullopt, reduce);
        KavoriTaskRow row(task(QStringLiteral("Essay"), QStringLiteral("Inbox"), completed), accentColour, false);
        row.resize(420, row.heightForWidth(420));
        row.show();
        QVERIFY(row.startButton()->isHidden());
        hover(&row, true);
        QVERIFY(row.isHovered());
        QCOMPARE(row.startButton()->isVisible(), !completed);
        hover(&row, false);
        if (reduce)
            QVERIFY(row.startButton()->isHidden());
        else
            QTRY_VERIFY(row.startButton()->isHidden()); // after fading out
    }

    void clicksGoToOneAction()
    {
        KavoriTaskRow row(task(QStringLiteral("Essay"), QStringLiteral("Biology"), false, 25), accentColour, false);
        row.resize(420, row.heightForWidth(420));
        row.show();
        QSignalSpy toggled(&row, &KavoriTaskRow::toggleRequested);
        QSignalSpy selected(&row, &KavoriTaskRow::selectRequested);
        QSignalSpy started(&row, &KavoriTaskRow::startRequested);
        const auto counts = [&] {
            return QList<int> { int(toggled.count()), int(selected.count()), int(started.count()) };
        };

        KavoriCheckCircle* check = row.checkCircle();
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(9, 9));
        QCOMPARE(counts(), (QList<int> { 1, 0, 0 }));

        // A corner of the circle's square, outside the ring, belongs to the row.
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(1, 1)); // (0, 0) would mean "the centre" to QTest
        QCOMPARE(counts(), (QList<int> { 1, 1, 0 }));

        QTest::mouseClick(&row, Qt::LeftButton, {}, QPoint(80, row.height() / 2)); // the title
        QCOMPARE(counts(), (QList<int> { 1, 2, 0 }));
        QTest::mouseClick(&row, Qt::LeftButton, {}, QPoint(row.width() - 3, 2)); // padding
        QCOMPARE(counts(), (QList<int> { 1, 3, 0 }));

        hover(&row, true);
        KavoriButton* start = row.startButton();
        QVERIFY(start->isVisible());
        QTest::mouseClick(start, Qt::LeftButton, {}, start->rect().center());
        QCOMPARE(counts(), (QList<int> { 1, 3, 1 }));
    }

    void keyboard()
    {
        KavoriTaskRow row(task(QStringLiteral("Essay")), accentColour, false);
        row.show();
        QSignalSpy toggled(&row, &KavoriTaskRow::toggleRequested);
        QSignalSpy selected(&row, &KavoriTaskRow::selectRequested);
        QTest::keyClick(&row, Qt::Key_Space);
        QTest::keyClick(&row, Qt::Key_Return);
        QCOMPARE(toggled.count(), 1);
        QCOMPARE(selected.count(), 1);
    }

    void longTitleEndsInEllipsis()
    {
        const QString title
            = QStringLiteral("Write the lab report introduction and the methods and the discussion of every single "
                             "titration result with the whole error analysis the tutor asked for last week");
        KavoriTaskRow row(task(title), accentColour, false);
        row.resize(300, row.heightForWidth(300));
        const QStringList lines = row.titleLines();
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[1].endsWith(QChar(0x2026)));
        QVERIFY(title.startsWith(lines[0]));

        KavoriTaskRow shortRow(task(QStringLiteral("Essay")), accentColour, false);
        shortRow.resize(300, 40);
        QCOMPARE(shortRow.titleLines(), QStringList { QStringLiteral("Essay") });
        QVERIFY(shortRow.heightForWidth(300) < row.heightForWidth(300));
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
        QTest::newRow("one letter with its accent") << QStringLiteral("e\u0301") << QStringLiteral("Inbox") << false << 1;
        QTest::newRow("sentence") << sentence << QStringLiteral("Inbox") << false << 2;
        QTest::newRow("sentence with chip and done") << sentence << QStringLiteral("Chemistry") << true << 2;
        QTest::newRow("trailing spaces") << sentence + QStringLiteral("      ") << QStringLiteral("Inbox") << false << 2;
        // Two lines at any width.
        QTest::newRow("line separator") << QStringLiteral("Read\u2028chapter two") << QStringLiteral("Inbox") << false << 1;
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
        QTest::newRow("title lengthens") << TaskRowContent { QStringLiteral("Essay"), QStringLiteral("Inbox"), std::nullopt, false }
                                         << plain << false;
        QTest::newRow("title shortens") << plain
                                        << TaskRowContent { QStringLiteral("Essay"), QStringLiteral("Inbox"), std::nullopt, false }
                                        << false;
        QTest::newRow("subject chip comes") << plain
                                            << TaskRowContent { sentence, QStringLiteral("Biochemistry"), std::nullopt, false }
                                            << false;
        QTest::newRow("estimate comes") << plain << TaskRowContent { sentence, QStringLiteral("Inbox"), qint64(120), false }
                                        << false;
        QTest::newRow("narrower") << plain << plain << true;
    }

    void keptHeightsFollowWhatTheRowShows()
    {
        QFETCH(TaskRowContent, first);
        QFETCH(TaskRowContent, second);
        QFETCH(bool, otherWidth);
        const auto laidOut = [](const TaskRowContent& c, int width) { return int(TaskRowPainter::laidOut(c, width, true).height); };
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
                && a.estimate == b.estimate && a.start == b.start && a.height == b.height && a.lineHeight == b.lineHeight;
        };
        for (const int width : { 180, 260, 420, 700 }) {
            for (const bool start : { true, false }) {
                // Asked twice, so the first is surely kept, then the second.
                for (int pass = 0; pass < 2; ++pass)
                    QVERIFY(same(TaskRowPainter::layout(first, width, start), TaskRowPainter::laidOut(first, width, start)));
                const int other = otherWidth ? width - 40 : width;
                QVERIFY(same(TaskRowPainter::layout(second, other, start), TaskRowPainter::laidOut(second, other, start)));
                QVERIFY(same(TaskRowPainter::layout(first, width, !start), TaskRowPainter::laidOut(first, width, !start)));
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
        QCOMPARE(widths.advance(large, QStringLiteral("Essay")), QFontMetricsF(large).horizontalAdvance(QStringLiteral("Essay")));
        QCOMPARE(widths.size(), 2);
        QCOMPARE(widths.advance(large, QStringLiteral("Lab")), QFontMetricsF(large).horizontalAdvance(QStringLiteral("Lab")));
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
        QTest::newRow("2x right to left, closing mark") << 2.0 << QPointF(300, 12.5) << QStringLiteral("Lab 2!") << false
                                                  << 0.0 << ColorScheme::light << window << Qt::RightToLeft;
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
        QTest::newRow("2x dark two lines cut") << 2.0 << QPointF(0, 88) << longTitle << false << false << true << window
                                               << Qt::LeftToRight;
        QTest::newRow("2x done") << 2.0 << QPointF(0, 12) << QStringLiteral("Maße & naïve — done") << true << false
                                 << false << window << Qt::LeftToRight;
        QTest::newRow("1.5x quarter pixel") << 1.5 << QPointF(0.25, 13.5) << QStringLiteral("Lab report: figures")
                                            << false << false << false << premultiplied << Qt::LeftToRight;
        QTest::newRow("2x right to left") << 2.0 << QPointF(0, 44) << QStringLiteral("مراجعة الفصل الثالث") << false
                                          << false << false << window << Qt::RightToLeft;
        QTest::newRow("2x right to left, closing mark") << 2.0 << QPointF(0, 0) << QStringLiteral("Lab 2!") << false
                                                        << false << true << window << Qt::RightToLeft;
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
        KavoriTaskRow selected(task(QStringLiteral("A")), accentColour, true);
        KavoriTaskRow hovered(task(QStringLiteral("A")), accentColour, false);
        KavoriTaskRow plain(task(QStringLiteral("A")), accentColour, false);
        for (KavoriTaskRow* r : { &selected, &hovered, &plain }) {
            r->setAttribute(Qt::WA_TranslucentBackground); // grab without a window background
            r->resize(300, 44);
        }
        hover(&selected, true);
        hover(&hovered, true);
        const QPoint spot(150, 2);
        const auto shade = [&](KavoriTaskRow& r) { return r.grab().toImage().pixelColor(spot); };
        const QColor s = shade(selected), h = shade(hovered), p = shade(plain);
        QCOMPARE(p.alpha(), 0); // nothing behind an idle row
        QVERIFY(s.alpha() > h.alpha()); // 0.075 against 0.045 of ink
        QVERIFY(h.alpha() > 0);
    }

    void completedTaskUpdates()
    {
        KavoriTaskRow row(task(QStringLiteral("Essay")), accentColour, false);
        FocusTask t = row.task();
        t.completed = true;
        row.setTask(t);
        QVERIFY(row.checkCircle()->isDone());
        hover(&row, true);
        QVERIFY(row.startButton()->isHidden());
    }
};

QTEST_MAIN(TestTaskRow)
#include "TestTaskRow.moc"
