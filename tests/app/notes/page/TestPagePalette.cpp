/*
 * Checks the colours that pagePalette gives for a paper name against fixed expected values. Qt
 * Test calls colours() once for each row that colours_data() adds, so a new paper needs only a new
 * row. linesAreFaint() tests the line colours by a few properties instead of a full table.
 */
#include "app/notes/page/PagePalette.h"

#include <QTest>

using namespace kavori;

class TestPagePalette : public QObject {
    Q_OBJECT

private slots:
    void colours_data()
    {
        QTest::addColumn<QString>("paper");
        QTest::addColumn<bool>("slate");
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<QColor>("ink");
        QTest::addColumn<QColor>("accent");

        const QColor cream = QColor::fromRgbF(0.98f, 0.96f, 0.91f);
        const QColor darkInk(44, 42, 40);
        const QColor lightInk(242, 239, 233);
        QTest::newRow("slate") << "slate" << true << QColor::fromRgbF(0.12f, 0.12f, 0.12f) << lightInk
                               << QColor(230, 106, 80);
        QTest::newRow("white") << "white" << false << QColor(255, 255, 255) << darkInk << QColor(184, 59, 44);
        QTest::newRow("cream") << "cream" << false << cream << darkInk << QColor(184, 59, 44);
        // Names are compared exactly: anything unknown, even a differently cased slate, is cream.
        QTest::newRow("Slate is cream") << "Slate" << false << cream << darkInk << QColor(184, 59, 44);
        // An empty name takes the same fallback as an unknown one, so callers need no check of
        // their own.
        QTest::newRow("empty is cream") << "" << false << cream << darkInk << QColor(184, 59, 44);
    }

    void colours()
    {
        QFETCH(QString, paper);
        QFETCH(bool, slate);
        QFETCH(QColor, fill);
        QFETCH(QColor, ink);
        QFETCH(QColor, accent);
        QCOMPARE(pagePalette::isSlatePaper(paper), slate);
        // Comparing rgba() reduces both sides to 8 bits a channel, so finer differences left by
        // the float constructor don't count.
        QCOMPARE(pagePalette::paperFill(paper).rgba(), fill.rgba());
        QCOMPARE(pagePalette::inkColor(paper).rgba(), ink.rgba());
        QCOMPARE(pagePalette::accentColor(paper).rgba(), accent.rgba());
    }

    void linesAreFaint()
    {
        QVERIFY(pagePalette::lineColor(QStringLiteral("slate")).alphaF() < 0.2);
        QCOMPARE(pagePalette::lineColor(QStringLiteral("white")).rgba(),
            pagePalette::lineColor(QStringLiteral("cream")).rgba());
        QCOMPARE(pagePalette::lineColor(QStringLiteral("cream")).red(), 148);
        // The same red as the accent expected on white and cream, (184, 59, 44).
        QCOMPARE(pagePalette::marginLineColor().red(), 184);
    }
};

QTEST_GUILESS_MAIN(TestPagePalette)
#include "TestPagePalette.moc"
