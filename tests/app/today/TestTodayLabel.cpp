// A label given the colour it lies on copies its text from a picture drawn onto that colour: it
// looks exactly as the text drawn in place, follows its text and its width, and a repaint draws
// no glyph again.
#include "app/today/FocusFigures.h"
#include "app/today/HabitsCard.h"
#include "app/today/TodayLabel.h"
#include "app/ui/KavoriFont.h"
#include "core/workspace/Workspace.h"
#include "tests/app/ui/CountingPaintDevice.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QScopeGuard>
#include <QTest>
#include <QToolTip>

using namespace kavori;

namespace {

// The label drawn over its ground at a device scale, as the window draws it.
QImage drawn(TodayLabel& label, qreal dpr)
{
    QImage image(label.size() * dpr, QImage::Format_RGB32);
    image.setDevicePixelRatio(dpr);
    image.fill(kavoriPaper(ColorScheme::light));
    label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

} // namespace

class TestTodayLabel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { QPixmapCache::clear(); }

    // A line cut with an ellipsis shows itself whole under the pointer (an exam's title beside a
    // long "In 11 days" in Arabic, a habit's title in a narrow rail); a whole line or a wrapped
    // paragraph shows no tooltip, and a help text given to the label is left to show as it is.
    // The event goes where the pointer's would: to the widget under it, then up its parents.
    void cutLineShowsItselfWhole_data()
    {
        QTest::addColumn<bool>("habit");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<QString>("help");
        QTest::addColumn<QString>("shown");
        const QString title = QStringLiteral("Organic Chemistry Midterm");
        QTest::newRow("cut") << false << 120 << false << QString() << title;
        QTest::newRow("whole") << false << 400 << false << QString() << QString();
        QTest::newRow("wrapped") << false << 120 << true << QString() << QString();
        QTest::newRow("cut, with a help text")
            << false << 120 << false << QStringLiteral("Exam") << QStringLiteral("Exam");
        QTest::newRow("habit's title, cut") << true << 150 << false << QString() << title;
        QTest::newRow("habit's title, whole") << true << 400 << false << QString() << QString();
    }
    void cutLineShowsItselfWhole()
    {
        QFETCH(bool, habit);
        QFETCH(int, width);
        QFETCH(bool, wrap);
        QFETCH(QString, help);
        QFETCH(QString, shown);
        const QString title = QStringLiteral("Organic Chemistry Midterm");
        QWidget window;
        window.resize(500, 300);
        WorkspaceSnapshot data;
        Habit reading;
        reading.id = QUuid::createUuid();
        reading.title = title;
        data.habits.push_back(reading);
        Workspace workspace(data, Clock::system());
        std::unique_ptr<HabitsCard> card;
        std::unique_ptr<TodayLabel> label;
        if (habit) {
            card = std::make_unique<HabitsCard>(
                TodayCardContext { workspace, [] {}, [](const QString&, int) {}, FocusFigures::of(workspace) },
                &window);
            card->setGeometry(0, 0, width, card->heightForWidth(width) > 0 ? card->heightForWidth(width) : 200);
        } else {
            label = std::make_unique<TodayLabel>(title, KavoriFont::ui(14, QFont::DemiBold), kavoriInk, &window);
            label->setWordWrap(wrap);
            label->setToolTip(help);
            label->setGeometry(0, 0, width, label->heightForWidth(width) > 0 ? label->heightForWidth(width) : 20);
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QWidget* text = label ? label.get() : nullptr;
        for (TodayLabel* l : window.findChildren<TodayLabel*>())
            text = habit && l->text() == title ? l : text;
        QVERIFY(text);
        QToolTip::hideText();
        const QPoint at = text->mapTo(&window, text->rect().center());
        QWidget* under = window.childAt(at);
        QVERIFY(under);
        QHelpEvent event(QEvent::ToolTip, under->mapFrom(&window, at), window.mapToGlobal(at));
        QApplication::sendEvent(under, &event);
        QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), shown);
        QToolTip::hideText();
        // A click on the habit's title still ticks it.
        if (habit) {
            QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(&window, at));
            QVERIFY(workspace.data().habits.front().isDone(workspace.todayKey()));
        }
    }

    // A cut line keeps its ellipsis at the end where it was cut, the end of the text in its own
    // direction, whichever way the row runs: a Latin title in an Arabic row is cut at its right
    // end and its "…" stands there, not across the line at the far left. The ellipsis' dots sit
    // on the baseline: the ink at that end stays low, while the other end shows a tall letter.
    void ellipsisStandsAtTheCutEnd_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<bool>("cutAtRight");
        const QString latin = QStringLiteral("Organic Chemistry Midterm Review");
        const QString arabic = QStringLiteral("الامتحان النهائي في الكيمياء العضوية");
        QTest::newRow("Latin, right to left") << latin << Qt::RightToLeft << true;
        QTest::newRow("Latin, left to right") << latin << Qt::LeftToRight << true;
        QTest::newRow("Arabic, right to left") << arabic << Qt::RightToLeft << false;
        QTest::newRow("Arabic, left to right") << arabic << Qt::LeftToRight << false;
    }
    void ellipsisStandsAtTheCutEnd()
    {
        QFETCH(QString, title);
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(bool, cutAtRight);
        const QFont font = KavoriFont::ui(14, QFont::DemiBold);
        const QRgb paper = kavoriPaper(ColorScheme::light).rgb();
        // The topmost inked row of an image in a run of columns, or its height when there is none.
        const auto inkTop = [paper](const QImage& image, int from, int to) {
            for (int y = 0; y < image.height(); ++y) {
                for (int x = std::max(from, 0); x <= std::min(to, image.width() - 1); ++x) {
                    if (image.pixel(x, y) != paper)
                        return y;
                }
            }
            return image.height();
        };
        TodayLabel ellipsis(QStringLiteral("\u2026"), font, kavoriInk);
        ellipsis.resize(40, ellipsis.sizeHint().height());
        const QImage dotsImage = drawn(ellipsis, 1);
        const int dotsTop = inkTop(dotsImage, 0, dotsImage.width() - 1);
        QVERIFY(dotsTop < dotsImage.height());
        const int dots = QFontMetrics(font).horizontalAdvance(QChar(0x2026)) / 2;
        // As the app runs in the language: every widget made now takes its direction.
        QGuiApplication::setLayoutDirection(direction);
        const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
        for (bool grounded : { false, true }) {
            // Drawn by the window as on screen: its painters take the widgets' direction.
            QWidget window;
            window.setAttribute(Qt::WA_DontShowOnScreen);
            QPalette palette = window.palette();
            palette.setColor(QPalette::Window, kavoriPaper(ColorScheme::light));
            window.setPalette(palette);
            window.setAutoFillBackground(true);
            TodayLabel label(title, font, kavoriInk, &window);
            if (grounded)
                label.setGround(kavoriPaper);
            label.setGeometry(0, 0, 150, ellipsis.height());
            window.resize(150, ellipsis.height());
            window.show();
            QVERIFY(label.isCut());
            const QImage image = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
            int left = image.width(), right = -1;
            for (int x = 0; x < image.width(); ++x) {
                if (inkTop(image, x, x) < image.height()) {
                    left = std::min(left, x);
                    right = x;
                }
            }
            QVERIFY(right - left > 100);
            const int cutEnd = cutAtRight ? inkTop(image, right - dots, right) : inkTop(image, left, left + dots);
            const int startEnd = cutAtRight ? inkTop(image, left, left + dots) : inkTop(image, right - dots, right);
            QVERIFY2(cutEnd >= dotsTop - 1,
                qPrintable(QStringLiteral("ink from row %1 at the cut end, dots from %2").arg(cutEnd).arg(dotsTop)));
            QVERIFY2(startEnd < dotsTop - 3,
                qPrintable(QStringLiteral("ink from row %1 at the start, dots from %2").arg(startEnd).arg(dotsTop)));
        }
    }

    // The same pixels as the text drawn in place over the same colour, at each width the label
    // passes through (cut with an ellipsis once short of room) and after its text changes.
    void groundedTextLooksAsDrawnInPlace_data()
    {
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<qreal>("pointSize");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("narrower");
        const int leading = int(Qt::AlignLeft | Qt::AlignVCenter);
        const int centred = int(Qt::AlignCenter);
        QTest::newRow("line, 1x") << 1.0 << 13.0 << false << leading << 120;
        QTest::newRow("line, 2x") << 2.0 << 13.0 << false << leading << 120;
        QTest::newRow("large line, 2x") << 2.0 << 34.0 << false << leading << 200;
        QTest::newRow("centred, 2x") << 2.0 << 12.0 << false << centred << 90;
        QTest::newRow("paragraph, 1x") << 1.0 << 12.5 << true << leading << 140;
        QTest::newRow("large paragraph, 2x") << 2.0 << 34.0 << true << leading << 260;
    }

    void groundedTextLooksAsDrawnInPlace()
    {
        QFETCH(qreal, dpr);
        QFETCH(qreal, pointSize);
        QFETCH(bool, wrap);
        QFETCH(int, alignment);
        QFETCH(int, narrower);
        const QString text = QStringLiteral("Good afternoon, Ada — three rounds left today");
        const QFont font = KavoriFont::ui(pointSize, QFont::Bold);
        TodayLabel inPlace(text, font, kavoriInk);
        TodayLabel grounded(text, font, kavoriInk);
        grounded.setGround(kavoriPaper);
        for (TodayLabel* label : { &inPlace, &grounded }) {
            label->setWordWrap(wrap);
            label->setAlignment(Qt::Alignment(alignment));
        }
        const auto resize = [&](int width) {
            const int height = wrap ? inPlace.heightForWidth(width) : inPlace.sizeHint().height();
            inPlace.resize(width, height);
            grounded.resize(width, height);
        };
        const int wide = inPlace.sizeHint().width() + 40;
        resize(wide);
        QCOMPARE(drawn(grounded, dpr), drawn(inPlace, dpr));
        resize(narrower);
        QCOMPARE(drawn(grounded, dpr), drawn(inPlace, dpr));
        resize(wide);
        QCOMPARE(drawn(grounded, dpr), drawn(inPlace, dpr));
        inPlace.setText(QStringLiteral("Good evening"));
        grounded.setText(QStringLiteral("Good evening"));
        QCOMPARE(drawn(grounded, dpr), drawn(inPlace, dpr));
        grounded.setStrikeOut(true);
        inPlace.setStrikeOut(true);
        QCOMPARE(drawn(grounded, dpr), drawn(inPlace, dpr));
    }

    // Its text reaches the window as a picture: drawing the label again draws no glyph, however
    // large its font. Without a ground it is drawn in place, glyph by glyph.
    void groundedTextIsCopied()
    {
        const QString text = QStringLiteral("Good morning");
        TodayLabel inPlace(text, KavoriFont::ui(34, QFont::Bold), kavoriInk);
        TodayLabel grounded(text, KavoriFont::ui(34, QFont::Bold), kavoriInk);
        grounded.setGround(kavoriPaper);
        for (TodayLabel* label : { &inPlace, &grounded })
            label->resize(label->sizeHint());
        for (int time = 0; time < 2; ++time) {
            test::CountingPaintDevice plain(inPlace.size());
            inPlace.render(&plain, QPoint(), QRegion(), QWidget::DrawChildren);
            QCOMPARE(plain.engine.drawnTexts.join(QString()), text);
            test::CountingPaintDevice copied(grounded.size());
            grounded.render(&copied, QPoint(), QRegion(), QWidget::DrawChildren);
            QVERIFY2(copied.engine.drawnTexts.isEmpty(), qPrintable(copied.engine.drawnTexts.join(u'|')));
            QCOMPARE(copied.engine.pictures, 1);
        }
    }
};

QTEST_MAIN(TestTodayLabel)
#include "TestTodayLabel.moc"
