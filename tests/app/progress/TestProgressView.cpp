// The Progress screen driven like a user: widths, the week and month navigation, selecting a day
// by mouse and keyboard, the mode switch, and spending a freeze through the pill, the
// confirmation and the banner. The history is ProgressFixture.h, in Berlin, in US English.
#include "ProgressFixture.h"
#include "app/progress/DayBarsChart.h"
#include "app/progress/DayDetailPanel.h"
#include "app/progress/FocusScoreBadge.h"
#include "app/progress/FreezeBanner.h"
#include "app/progress/HeatmapCard.h"
#include "app/progress/MonthModeView.h"
#include "app/progress/MonthRingGrid.h"
#include "app/progress/ProgressView.h"
#include "app/progress/RecentSessionsCard.h"
#include "app/progress/SessionListView.h"
#include "app/progress/StreakFreezeFlow.h"
#include "app/progress/StreakFreezePill.h"
#include "app/progress/SummaryTile.h"
#include "app/progress/WeekDeltaPill.h"
#include "app/progress/WeekModeView.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriSpinner.h"
#include "app/ui/PillSegments.h"
#include "core/workspace/Workspace.h"
#include "tests/app/ui/FakeDesktopAppearance.h"
#include "tests/app/ui/LanguageScope.h"
#include "tests/support/FakeClock.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using namespace kavori;
using namespace kavori::test;

namespace {

struct Screen {
    FakeClock clock { fixtureNow() };
    Workspace ws;
    ProgressView view;

    explicit Screen(WorkspaceSnapshot data = progressFixture(), int width = 1000)
        : ws(std::move(data), clock)
        , view(ws, nullptr)
    {
        view.resize(width, 1400);
        view.show();
    }
    WeekModeView& week() { return *view.weekMode(); }
    MonthModeView& month() { return *view.monthMode(); }
};

bool shown(QWidget* w)
{
    return w->isVisibleTo(w->window());
}

} // namespace

class TestProgressView : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Days and times as a user in Berlin sees them.
        qputenv("TZ", "Europe/Berlin");
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    }

    void widths_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("compact");
        QTest::addColumn<bool>("sideBySide");
        QTest::addColumn<int>("weeks");
        QTest::newRow("679") << 679 << true << false << 16;
        QTest::newRow("680") << 680 << true << false << 24;
        // One row from 780 only where it fits: the title, the switch, the badge and the pill with
        // its "Use freeze" button need more than 780 leaves the column, and at 900 the wider
        // padding takes a few points back.
        QTest::newRow("780") << 780 << true << false << 24;
        QTest::newRow("869") << 869 << false << false << 24;
        QTest::newRow("899") << 899 << false << false << 24;
        QTest::newRow("900") << 900 << true << true << 24;
        QTest::newRow("920") << 920 << false << true << 24;
    }
    void widths()
    {
        QFETCH(int, width);
        QFETCH(bool, compact);
        QFETCH(bool, sideBySide);
        QFETCH(int, weeks);
        Screen s(progressFixture(), width);
        QCOMPARE(s.view.headerIsCompact(), compact);
        QCOMPARE(s.week().cardsSideBySide(), sideBySide);
        QCOMPARE(int(s.week().heatmapCard()->weeks().size()), weeks);
        QCOMPARE(s.week().heatmapCard()->titleText(), QStringLiteral("Last %1 weeks").arg(weeks));
        // The column never grows past 1100 points.
        s.view.resize(2000, 1400);
        QVERIFY(s.week().width() <= 1100);
        QCOMPARE(s.view.widthClass().wide, true);
    }

    // The screen as wide as a 1,120-point window leaves it (and a little wider), in the languages
    // whose words run longest: the header takes a second row when its words need it, and nothing
    // stands past the screen's trailing edge. German's one-row header once pushed the whole column
    // past it, cutting the freeze button, the week's delta, the tallest bar's label and Sunday.
    void fitsItsWidthInEveryLanguage_data()
    {
        QTest::addColumn<int>("raw");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("compact");
        QTest::newRow("en 888") << int(AppLanguage::en) << 888 << false;
        QTest::newRow("de 888") << int(AppLanguage::de) << 888 << true;
        QTest::newRow("de 1000") << int(AppLanguage::de) << 1000 << false;
        QTest::newRow("de 1208") << int(AppLanguage::de) << 1208 << false;
        QTest::newRow("fr 888") << int(AppLanguage::fr) << 888 << true;
        QTest::newRow("es 888") << int(AppLanguage::es) << 888 << true;
        QTest::newRow("pt-BR 888") << int(AppLanguage::ptBR) << 888 << true;
        QTest::newRow("it 888") << int(AppLanguage::it) << 888 << true;
        QTest::newRow("tr 888") << int(AppLanguage::tr) << 888 << true;
        QTest::newRow("hi 888") << int(AppLanguage::hi) << 888 << false;
        QTest::newRow("ar 888") << int(AppLanguage::ar) << 888 << false;
        // A narrow window: the badge and the pill each on a row of their own where need be.
        QTest::newRow("pt-BR 668") << int(AppLanguage::ptBR) << 668 << true;
        QTest::newRow("de 668") << int(AppLanguage::de) << 668 << true;
        QTest::newRow("es 668") << int(AppLanguage::es) << 668 << true;
        QTest::newRow("en 668") << int(AppLanguage::en) << 668 << true;
        // The narrowest window (860 points): the week's delta below its total where need be.
        QTest::newRow("es 628") << int(AppLanguage::es) << 628 << true;
        QTest::newRow("pt-BR 628") << int(AppLanguage::ptBR) << 628 << true;
        QTest::newRow("de 628") << int(AppLanguage::de) << 628 << true;
    }
    void fitsItsWidthInEveryLanguage()
    {
        QFETCH(int, raw);
        QFETCH(int, width);
        QFETCH(bool, compact);
        const AppLanguage language = AppLanguage(raw);
        const LanguageScope scope(language);
        QVERIFY(scope.complete());
        WorkspaceSnapshot data = progressFixture();
        // A whole day of focus today: the longest figures the week shows.
        data.records.push_back(round(at(2025, 3, 31, 11, 0), 1440 * 60, QStringLiteral("Essay")));
        for (const ProgressView::Mode mode : { ProgressView::Mode::week, ProgressView::Mode::month }) {
            Screen s(data, width);
            s.view.setLayoutDirection(appLanguage::isRightToLeft(language) ? Qt::RightToLeft : Qt::LeftToRight);
            s.view.setMode(mode);
            QVERIFY(QTest::qWaitForWindowExposed(&s.view));
            QCOMPARE(s.view.headerIsCompact(), compact);
            QVERIFY(shown(s.view.freezePill()->useFreezeButton()));
            for (QWidget* w : s.view.findChildren<QWidget*>()) {
                if (!w->isVisibleTo(&s.view))
                    continue;
                const int left = w->mapTo(&s.view, QPoint(0, 0)).x();
                QVERIFY2(left >= 0 && left + w->width() <= s.view.width(),
                    qPrintable(QStringLiteral("%1 %2 at %3 + %4")
                                   .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
                                   .arg(left)
                                   .arg(w->width())));
            }
        }
    }

    void headerFigures()
    {
        Screen s;
        QCOMPARE(s.view.scoreBadge()->score(), qint64(45)); // 70 × 118/300 + 30 × 4/7
        QVERIFY(shown(s.view.freezePill()->useFreezeButton()));
        QVERIFY(s.view.freezePill()->accessibleName().startsWith(QStringLiteral("4 day streak, 2 freezes")));
        WorkspaceSnapshot none = progressFixture();
        none.stats->freezes = 0;
        none.streakFreezes = 3;
        Screen empty(none);
        QVERIFY(!shown(empty.view.freezePill()->useFreezeButton())); // the service's 0 wins
    }

    void weekNavigation()
    {
        Screen s;
        WeekModeView& w = s.week();
        QCOMPARE(w.titleLabel()->text(), QStringLiteral("This week"));
        QCOMPARE(w.rangeLabel()->text(), QStringLiteral("Mar 25 – Mar 31"));
        QVERIFY(!w.nextButton()->isEnabled());
        QVERIFY(!shown(w.thisWeekButton()));
        QVERIFY(shown(w.hintLabel()));
        QCOMPARE(w.totalLabel()->text(), QStringLiteral("118"));
        QCOMPARE(w.goalLabel()->text(), QStringLiteral("/ 300 min"));
        QCOMPARE(w.captionLabel()->text(), QStringLiteral("39% of weekly goal · 1h 58m focused"));
        QCOMPARE(w.deltaPill()->pill().text, QStringLiteral("+58m vs previous week"));
        QCOMPARE(w.recentCard()->totalText(), QStringLiteral("7 total"));

        QTest::mouseClick(w.previousButton(), Qt::LeftButton);
        QCOMPARE(w.titleLabel()->text(), QStringLiteral("Last week"));
        QCOMPARE(w.rangeLabel()->text(), QStringLiteral("Mar 18 – Mar 24"));
        QVERIFY(w.nextButton()->isEnabled());
        QVERIFY(shown(w.thisWeekButton()));
        QCOMPARE(w.totalLabel()->text(), QStringLiteral("60"));
        QCOMPARE(w.deltaPill()->pill().text, QStringLiteral("+60m vs previous week"));
        for (int i = 0; i < 4; ++i)
            QTest::mouseClick(w.previousButton(), Qt::LeftButton);
        QCOMPARE(w.titleLabel()->text(), QStringLiteral("5 weeks ago"));
        QCOMPARE(w.deltaPill()->pill().text, QStringLiteral("Same as last week"));
        QTest::mouseClick(w.nextButton(), Qt::LeftButton);
        QCOMPARE(w.weekOffset(), qint64(-4));
        QTest::mouseClick(w.thisWeekButton(), Qt::LeftButton);
        QCOMPARE(w.weekOffset(), qint64(0));
        QVERIFY(!w.nextButton()->isEnabled());
    }

    // A click on a column selects its day; the panel lists its finished rounds; a second click,
    // the close button or a change of week closes it. The keyboard does the same.
    void selectingADay()
    {
        Screen s;
        WeekModeView& w = s.week();
        DayBarsChart* bars = w.bars();
        QTest::mouseClick(bars, Qt::LeftButton, {}, bars->columnRect(5).center().toPoint()); // 30 Mar
        QCOMPARE(w.selectedDayKey(), std::optional(QStringLiteral("2025-03-30")));
        QVERIFY(shown(w.detail()));
        QVERIFY(!shown(w.hintLabel()));
        QCOMPARE(w.detail()->captionText(), QStringLiteral("50 min focused · 119% of 42m daily goal"));
        QCOMPARE(w.detail()->sessions()->rows().size(), size_t(2));

        // Empty space at the top of a column counts too: the 28th has only the service's minutes.
        QTest::mouseClick(bars, Qt::LeftButton, {}, bars->columnRect(3).topLeft().toPoint() + QPoint(3, 3));
        QCOMPARE(w.detail()->emptyText(), QStringLiteral("Focus minutes synced from your account for this day."));
        // A round stopped early on the 27th, the day's only round: its minutes count, and the
        // panel does not claim they came from the account.
        WorkspaceSnapshot data = s.ws.data();
        data.records.push_back(round(at(2025, 3, 27, 10, 0), 480, QStringLiteral("Essay"), true));
        s.ws.setData(data);
        QTest::mouseClick(bars, Qt::LeftButton, {}, bars->columnRect(2).center().toPoint());
        QCOMPARE(w.selectedDayKey(), std::optional(QStringLiteral("2025-03-27")));
        QCOMPARE(w.detail()->captionText(), QStringLiteral("8 min focused · 19% of 42m daily goal"));
        QVERIFY(w.detail()->sessions()->rows().empty());
        QCOMPARE(w.detail()->emptyText(), QStringLiteral("Focus minutes from rounds stopped early on this day."));
        QTest::mouseClick(bars, Qt::LeftButton, {}, bars->columnRect(3).center().toPoint());
        QCOMPARE(w.detail()->emptyText(), QStringLiteral("Focus minutes synced from your account for this day."));
        QTest::mouseClick(bars, Qt::LeftButton, {}, bars->columnRect(3).center().toPoint());
        QVERIFY(!w.selectedDayKey());
        QVERIFY(shown(w.hintLabel()));

        bars->setFocus();
        QTest::keyClick(bars, Qt::Key_End);
        QTest::keyClick(bars, Qt::Key_Space);
        QCOMPARE(w.selectedDayKey(), std::optional(QStringLiteral("2025-03-31")));
        QVERIFY(shown(w.detail()));
        QCOMPARE(w.detail()->sessions()->rows().size(), size_t(1)); // the abandoned round is left out
        QTest::keyClick(bars, Qt::Key_Left);
        QTest::keyClick(bars, Qt::Key_Left);
        QTest::keyClick(bars, Qt::Key_Return);
        QCOMPARE(w.selectedDayKey(), std::optional(QStringLiteral("2025-03-29")));
        QCOMPARE(w.detail()->sessions()->rows().size(), size_t(3));
        QTest::mouseClick(w.detail()->closeButton(), Qt::LeftButton);
        QVERIFY(!w.selectedDayKey());

        bars->setFocus();
        QTest::keyClick(bars, Qt::Key_Home);
        QTest::keyClick(bars, Qt::Key_Space);
        QCOMPARE(w.detail()->emptyText(), QStringLiteral("No recorded focus sessions on this day."));
        QTest::mouseClick(w.previousButton(), Qt::LeftButton);
        QVERIFY(!w.selectedDayKey());
    }

    void monthMode()
    {
        Screen s;
        // The mode switch by keyboard; the week keeps its state meanwhile.
        QTest::mouseClick(s.week().previousButton(), Qt::LeftButton);
        s.view.modeSwitch()->setFocus();
        QTest::keyClick(s.view.modeSwitch(), Qt::Key_Right);
        QCOMPARE(s.view.mode(), ProgressView::Mode::month);
        QVERIFY(shown(&s.month()));
        QVERIFY(!shown(&s.week()));
        MonthModeView& m = s.month();
        QCOMPARE(m.titleLabel()->text(), QStringLiteral("March 2025"));
        QCOMPARE(m.goalLabel()->text(), QStringLiteral("Daily goal: 42 min"));
        QVERIFY(!m.nextButton()->isEnabled());
        QVERIFY(!shown(m.thisMonthButton()));
        QCOMPARE(m.rings()->leadingBlanks(), 6); // 1 March 2025 is a Saturday; the week starts on Sunday
        QCOMPARE(m.rings()->weekdays().first(), QStringLiteral("Sun"));
        QCOMPARE(m.tile(0)->tile().value, QStringLiteral("178 min"));
        QCOMPARE(m.tile(2)->tile().detail, QStringLiteral("Mar 24"));
        QCOMPARE(m.tile(3)->tile().detail, QStringLiteral("2 freezes available"));
        QCOMPARE(m.summaryColumns(), 4);

        MonthRingGrid* rings = m.rings();
        QTest::mouseClick(rings, Qt::LeftButton, {}, rings->dayRect(23).center().toPoint()); // the 24th
        QCOMPARE(m.selectedDayKey(), std::optional(QStringLiteral("2025-03-24")));
        QCOMPARE(m.detail()->captionText(), QStringLiteral("60 min focused · 143% of 42m daily goal"));
        QTest::mouseClick(rings, Qt::LeftButton, {}, rings->dayRect(29).center().toPoint()); // the 30th
        QCOMPARE(m.selectedDayKey(), std::optional(QStringLiteral("2025-03-30")));
        rings->setFocus();
        QTest::keyClick(rings, Qt::Key_Space); // the same day again closes it
        QVERIFY(!m.selectedDayKey());
        QVERIFY(shown(m.hintLabel()));
        QTest::keyClick(rings, Qt::Key_Up);
        QTest::keyClick(rings, Qt::Key_Return);
        QCOMPARE(m.selectedDayKey(), std::optional(QStringLiteral("2025-03-23")));

        // Right to left, the week runs from the right and the arrow keys follow it.
        rings->setLayoutDirection(Qt::RightToLeft);
        QVERIFY(rings->dayRect(2).left() < rings->dayRect(1).left()); // the 2nd and 3rd share a row
        QTest::keyClick(rings, Qt::Key_Left);
        QTest::keyClick(rings, Qt::Key_Space);
        QCOMPARE(m.selectedDayKey(), std::optional(QStringLiteral("2025-03-24")));
        rings->setLayoutDirection(Qt::LeftToRight);

        QTest::mouseClick(m.previousButton(), Qt::LeftButton);
        QVERIFY(!m.selectedDayKey());
        QCOMPARE(m.titleLabel()->text(), QStringLiteral("February 2025"));
        QVERIFY(m.nextButton()->isEnabled());
        QVERIFY(shown(m.thisMonthButton()));
        QCOMPARE(m.tile(2)->tile().value, QStringLiteral("—"));
        QCOMPARE(m.tile(2)->tile().detail, QStringLiteral("No sessions yet"));
        QTest::mouseClick(m.thisMonthButton(), Qt::LeftButton);
        QCOMPARE(m.monthOffset(), qint64(0));

        s.view.setMode(ProgressView::Mode::week);
        QCOMPARE(s.week().weekOffset(), qint64(-1));
        s.view.resize(700, 1400);
        s.view.setMode(ProgressView::Mode::month);
        QCOMPARE(m.summaryColumns(), 2);
    }

    void scoreBadgeKeepsItsWordsInside_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("left to right") << Qt::LeftToRight;
        QTest::newRow("right to left") << Qt::RightToLeft;
    }

    // The ring at the badge's leading end (the right, right to left) and the caption at its
    // trailing end, every word inside the capsule: right to left the caption once ran into the
    // rounded end, cut by the outline.
    void scoreBadgeKeepsItsWordsInside()
    {
        QFETCH(Qt::LayoutDirection, direction);
        FocusScoreBadge badge;
        badge.setLayoutDirection(direction);
        badge.setScore(94);
        badge.resize(badge.sizeHint());
        badge.show();
        QVERIFY(QTest::qWaitForWindowExposed(&badge));
        const QImage image = badge.grab().toImage();
        const QColor surface = image.pixelColor(badge.width() / 2, 2);
        const auto inkIn = [&](int from, int to, int margin) {
            int ink = 0;
            for (int x = std::max(from, 0); x <= std::min(to, image.width() - 1); ++x) {
                for (int y = margin; y < image.height() - margin; ++y)
                    ink += image.pixelColor(x, y) != surface;
            }
            return ink;
        };
        const int w = badge.width();
        QVERIFY(inkIn(0, w, 3) > 100);
        QCOMPARE(inkIn(3, 10, 9) + inkIn(w - 11, w - 4, 9), 0);
        // The ring's 18 points at the leading end, the caption's last letters at the other.
        const bool rightToLeft = direction == Qt::RightToLeft;
        QVERIFY(inkIn(rightToLeft ? w - 31 : 13, rightToLeft ? w - 13 : 31, 3) > 40);
        QVERIFY(inkIn(rightToLeft ? 13 : w - 31, rightToLeft ? 31 : w - 13, 3) > 0);
    }

    // Without an account: the pill's button, the confirmation, the banner and its close button.
    void pillKeepsItsWordsClearOfTheButton_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("left to right") << Qt::LeftToRight;
        QTest::newRow("right to left") << Qt::RightToLeft;
    }

    // "Use freeze" sits at the pill's trailing end (the left, right to left) with blank pill
    // between it and the words, and every word inside the pill's outline.
    void pillKeepsItsWordsClearOfTheButton()
    {
        QFETCH(Qt::LayoutDirection, direction);
        StreakFreezePill pill;
        pill.setLayoutDirection(direction);
        pill.setFigures(12, 2, false);
        pill.resize(pill.sizeHint());
        pill.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pill));
        const QRect button = pill.useFreezeButton()->geometry();
        QCOMPARE(button.center().x() < pill.width() / 2, direction == Qt::RightToLeft);

        // Off the button and its gap, the ink of the words and symbols alone.
        pill.useFreezeButton()->hide();
        const QImage image = pill.grab().toImage();
        const QColor surface = image.pixelColor(pill.width() / 2, 3);
        const auto inkIn = [&](int from, int to, int margin = 5) {
            int ink = 0;
            for (int x = std::max(from, 0); x <= std::min(to, image.width() - 1); ++x) {
                for (int y = margin; y < image.height() - margin; ++y)
                    ink += image.pixelColor(x, y) != surface;
            }
            return ink;
        };
        const QRect clear = button.adjusted(-6, 0, 6, 0);
        QCOMPARE(inkIn(clear.left(), clear.right()), 0);
        QVERIFY(inkIn(0, pill.width()) > 100);
        // The words keep inside the capsule: nothing drawn in its rounded ends but the outline.
        QCOMPARE(inkIn(3, 10, 11) + inkIn(pill.width() - 11, pill.width() - 4, 11), 0);
    }

    // While a freeze is being spent, the app's spinner stands in the button's place: it turns,
    // and holds still under reduced motion; it goes with the button's words back.
    void spinnerWhileApplying_data()
    {
        QTest::addColumn<bool>("reduce");
        QTest::newRow("motion") << false;
        QTest::newRow("reduced motion") << true;
    }
    void spinnerWhileApplying()
    {
        QFETCH(bool, reduce);
        MotionSettingScope motion(reduce);
        StreakFreezePill pill;
        pill.setFigures(12, 2, true);
        pill.resize(pill.sizeHint());
        pill.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pill));
        QAbstractButton* button = pill.useFreezeButton();
        QVERIFY(!button->isEnabled());
        auto* spinner = button->findChild<KavoriSpinner*>();
        QVERIFY(spinner && spinner->isVisible());
        QVERIFY(button->rect().contains(spinner->geometry()));
        QCOMPARE(spinner->isTurning(), !reduce);
        const int start = spinner->angle();
        if (reduce) {
            QTest::qWait(200);
            QCOMPARE(spinner->angle(), start);
        } else {
            QTRY_VERIFY(spinner->angle() != start);
        }
        pill.setFigures(12, 2, false);
        QVERIFY(button->isEnabled());
        QVERIFY(!spinner->isVisible());
        QVERIFY(!spinner->isTurning());
    }

    void freezeThroughThePill()
    {
        WorkspaceSnapshot data = progressFixture();
        data.stats->freezes = 1;
        Screen s(data);
        QAbstractButton* use = s.view.freezePill()->useFreezeButton();
        QTest::mouseClick(use, Qt::LeftButton);
        QMessageBox* box = s.view.freezeConfirmation();
        QVERIFY(box);
        QCOMPARE(box->text(),
            QStringLiteral("This uses 1 of your 1 available streak freeze to protect your current 4-day streak."));
        // Cancel changes nothing.
        box->button(QMessageBox::Cancel)->click();
        QVERIFY(!s.view.freezeFlow()->isConfirming());
        QCOMPARE(s.view.freezeFlow()->balance(), qint64(1));

        QTest::mouseClick(use, Qt::LeftButton);
        box = s.view.freezeConfirmation();
        QVERIFY(box);
        box->findChild<QPushButton*>(QStringLiteral("confirmUseFreeze"))->click();
        QCOMPARE(s.view.freezeFlow()->balance(), qint64(0));
        QCOMPARE(s.ws.data().stats->freezes, std::optional<qint64>(0));
        QVERIFY(!shown(use));
        QVERIFY(shown(s.view.banner()));
        QCOMPARE(s.view.banner()->text(), QStringLiteral("Streak freeze applied. Your streak is protected."));
        QVERIFY(!s.view.banner()->isError());
        // The banner stays across modes until it is closed.
        s.view.setMode(ProgressView::Mode::month);
        QVERIFY(shown(s.view.banner()));
        QCOMPARE(s.month().tile(3)->tile().detail, QStringLiteral("0 freezes available"));
        QTest::mouseClick(s.view.banner()->closeButton(), Qt::LeftButton);
        QVERIFY(!shown(s.view.banner()));
    }

    // Figures follow the workspace: a finished round shows at once.
    void followsTheWorkspace()
    {
        Screen s;
        s.ws.editData([](WorkspaceSnapshot& d) {
            d.records.push_back(round(at(2025, 3, 31, 11, 0), 1200, QStringLiteral("Essay")));
        });
        QCOMPARE(s.week().totalLabel()->text(), QStringLiteral("138"));
        QCOMPARE(s.week().recentCard()->totalText(), QStringLiteral("8 total"));
    }
};

QTEST_MAIN(TestProgressView)
#include "TestProgressView.moc"
