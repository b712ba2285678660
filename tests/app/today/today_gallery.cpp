// Not a test: renders the Today screen in the main window (light and dark, wide and narrow, an
// empty workspace and the sample one, the arrange panel open) to PNG files for looking at them.
// Given languages, the sample in each of them instead, with the weekly review first in the rail
// and a week of over a thousand minutes, and an exam and a habit whose Latin titles are cut, at
// 1120 and 900 wide.
// Usage: today_gallery [folder] [LANGUAGE…] (default /tmp/today-shots; LANGUAGE a raw value
// such as en, de or ar).
#include "app/shell/AppWindow.h"
#include "app/shell/MainWindowView.h"
#include "app/today/ArrangeTodayPopover.h"
#include "app/today/TodayHeader.h"
#include "app/today/TodayView.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"
#include "core/kit/Clock.h"
#include "tests/app/shell/ShellFixture.h"

#include <QApplication>
#include <QDir>
#include <QHoverEvent>
#include <QTest>
#include <QVariantAnimation>

using namespace kavori;
using namespace kavori::test;

namespace {

// The sample in one language: the weekly review first, its week at 1250 minutes.
void languageShots(const QString& folder, const QString& language)
{
    for (const ThemeMode mode : { ThemeMode::light, ThemeMode::dark }) {
        for (const int width : { 1120, 900 }) {
            ShellFixture fixture;
            WorkspaceSnapshot own;
            own.language = language;
            auto app = fixture.make(own, testUser());
            app->session().enterSamplePreview();
            WorkspaceSnapshot data = app->workspace().data();
            data.themeMode = themeMode::rawValue(mode);
            data.language = language;
            data.todayCardOrder
                = std::vector<QString> { "weeklyReview", "thisWeek", "countdown", "habits", "upNext", "comingUp" };
            // Latin titles too long for the rail, cut with an ellipsis in every language.
            if (!data.habits.empty())
                data.habits.front().title = QStringLiteral("Organic Chemistry flashcards before dinner");
            for (Exam& exam : data.exams)
                exam.title = QStringLiteral("Organic Chemistry Midterm: Reaction Mechanisms");
            FocusRecord round;
            round.id = QUuid::createUuid();
            round.seconds = 1250 * 60;
            round.endedAt = Instant { Clock::system().now().seconds - 3600 };
            round.task = QStringLiteral("Revision");
            data.records.insert(data.records.begin(), round);
            app->workspace().setData(data);
            AppWindow& window = app->window();
            window.resize(width, 900);
            window.setAttribute(Qt::WA_DontShowOnScreen);
            window.show();
            QTest::qWait(500);
            window.grab().save(QStringLiteral("%1/today-%2-%3-%4.png")
                                   .arg(folder, language, mode == ThemeMode::light ? u"light" : u"dark")
                                   .arg(width));
            window.hide();
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    KavoriFont::installBundledFonts();
    Appearance appearance;
    Appearance::setShared(&appearance);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/today-shots");
    QDir().mkpath(folder);
    if (argc > 2) {
        for (int i = 2; i < argc; ++i)
            languageShots(folder, QString::fromLocal8Bit(argv[i]));
        Appearance::setShared(nullptr);
        return 0;
    }

    for (const bool sample : { false, true }) {
        for (const ThemeMode mode : { ThemeMode::light, ThemeMode::dark }) {
            for (const int width : { 1320, 1000 }) {
                ShellFixture fixture;
                auto app = fixture.make(WorkspaceSnapshot {}, testUser());
                if (sample)
                    app->session().enterSamplePreview();
                WorkspaceSnapshot data = app->workspace().data();
                data.themeMode = themeMode::rawValue(mode);
                if (sample) {
                    data.todayCardOrder = std::vector<QString> { "upNext", "thisWeek", "comingUp", "countdown",
                        "habits", "noteToSelf", "notebook", "subjects", "brainDump", "weeklyReview" };
                    data.noteToSelf = QStringLiteral("Ask about the lab write-up <b>not bold</b>");
                }
                app->workspace().setData(data);
                if (sample && !app->workspace().data().tasks.empty())
                    app->workspace().toggleTaskWithUndo(app->workspace().data().tasks.front().id);
                AppWindow& window = app->window();
                window.resize(width, sample ? 1500 : 820);
                window.setAttribute(Qt::WA_DontShowOnScreen);
                window.show();
                QTest::qWait(500);
                const QString name
                    = QStringLiteral("%1/today-%2-%3-%4.png")
                          .arg(folder, sample ? u"sample" : u"empty", mode == ThemeMode::light ? u"light" : u"dark",
                              width > 1100 ? u"wide" : u"narrow");
                window.grab().save(name);
                auto* main = qobject_cast<MainWindowView*>(window.contentWidget());
                auto* today = main ? qobject_cast<TodayView*>(main->detailScreen()) : nullptr;
                if (today && width > 1100 && !sample) {
                    today->toggleArrangePopover();
                    QTest::qWait(200);
                    today->arrangePopover()->grab().save(
                        QStringLiteral("%1/arrange-%2.png").arg(folder, mode == ThemeMode::light ? u"light" : u"dark"));
                    // A hidden card's row with its wash part way in under the pointer.
                    for (QWidget* row :
                        today->arrangePopover()->findChildren<QWidget*>(QStringLiteral("hidden:comingUp"))) {
                        if (!row->isVisible())
                            continue;
                        const QPointF at = QPointF(row->rect().center());
                        QHoverEvent enter(QEvent::HoverEnter, at, row->mapToGlobal(at), QPointF(-1, -1));
                        QCoreApplication::sendEvent(row, &enter);
                        if (auto* wash = row->findChild<QVariantAnimation*>()) {
                            wash->pause();
                            wash->setCurrentTime(40);
                            today->arrangePopover()->grab().save(
                                QStringLiteral("%1/motion-arrange-hover-40ms-%2.png")
                                    .arg(folder, mode == ThemeMode::light ? u"light" : u"dark"));
                            wash->resume();
                        }
                    }
                    QTest::qWait(200);
                    today->arrangePopover()->grab().save(
                        QStringLiteral("%1/motion-arrange-hover-end-%2.png")
                            .arg(folder, mode == ThemeMode::light ? u"light" : u"dark"));
                    today->toggleArrangePopover();
                }
                window.hide();
            }
        }
    }
    Appearance::setShared(nullptr);
    return 0;
}
