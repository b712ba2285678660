// The pseudo-language walk: with every translated text wrapped in [« »], the main window's
// destinations, every Settings pane, the account menu and the tray panel show no
// fixed English text left unwrapped. Texts computed at run time (the workspace's titles, names,
// numbers, dates) and the few the interface keeps verbatim are told apart from fixed texts by
// taking every known value out of a text first. Then the languages whose words run longest, at
// the default width: no fixed text is shown cut.
#include "ShellFixture.h"
#include "app/focus/AmbientAudioEngine.h"
#include "app/focus/TrayTimerView.h"
#include "app/progress/ProgressView.h"
#include "app/progress/StreakFreezePill.h"
#include "app/settings/SettingsPanel.h"
#include "app/settings/SettingsState.h"
#include "app/shell/AccountFooter.h"
#include "app/shell/AppWindow.h"
#include "app/shell/MainWindowView.h"
#include "app/shell/SidebarView.h"
#include "app/today/TodayLabel.h"
#include "core/workspace/AppLanguage.h"
#include "tests/app/ui/CutTexts.h"
#include "tests/app/ui/FakeDesktopAppearance.h"
#include "tests/app/ui/PseudoTranslator.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

using namespace kavori;
using namespace kavori::test;

namespace {

QStringList shownTexts(const QWidget* root)
{
    QStringList texts;
    const auto visible = [root](const QWidget* w) { return w->isVisibleTo(root) || w == root; };
    for (const QLabel* w : root->findChildren<QLabel*>())
        if (visible(w))
            texts << w->text();
    for (const TodayLabel* w : root->findChildren<TodayLabel*>())
        if (visible(w))
            texts << w->text();
    for (const QAbstractButton* w : root->findChildren<QAbstractButton*>())
        if (visible(w))
            texts << w->text() << w->accessibleName() << w->toolTip();
    for (const QLineEdit* w : root->findChildren<QLineEdit*>())
        if (visible(w))
            texts << w->placeholderText();
    texts.removeAll(QString());
    texts.removeDuplicates();
    return texts;
}

// What is left of a text once the wrapped parts, the run-time values and the verbatim words are
// taken out: letters left there are a fixed English text that was not looked up.
QString leftover(QString text, const QStringList& runTime)
{
    // Innermost first: a wrapped text may hold wrapped parts (a shortcut inside a sentence).
    static const QRegularExpression wrapped(QStringLiteral("\\[«[^\\[\\]]*»\\]"));
    for (qsizetype before = -1; before != text.size();) {
        before = text.size();
        text.remove(wrapped);
    }
    for (const QString& value : runTime)
        text.remove(value, Qt::CaseInsensitive);
    static const QRegularExpression notWords(QStringLiteral("[^\\p{L}]+"));
    QStringList words = text.split(notWords, Qt::SkipEmptyParts);
    // Single letters (weekday initials, an avatar's initial, "m" and "h" after a number).
    words.erase(std::remove_if(words.begin(), words.end(), [](const QString& w) { return w.size() < 2; }), words.end());
    return words.join(QLatin1Char(' '));
}

QStringList runTimeValues(const Workspace& workspace, const AccountSession& session)
{
    QStringList values;
    const WorkspaceSnapshot& data = workspace.data();
    for (const FocusTask& t : data.tasks) {
        values << t.title << t.project;
        for (const auto& s : t.subtasks.value_or(std::vector<FocusSubtask> {}))
            values << s.title;
    }
    for (const Notebook& n : data.notebooks)
        values << n.title;
    for (const NoteFolder& f : data.folders)
        values << f.name;
    for (const Habit& h : data.habits)
        values << h.title;
    for (const Exam& e : data.exams)
        values << e.title << e.subject;
    for (const FocusRecord& r : data.records)
        values << r.task;
    for (const ParkingLotItem& p : data.parkingLot)
        values << p.text;
    if (const auto& user = session.user())
        values << user->name.value_or(QString()).split(QLatin1Char(' ')) << user->email.value_or(QString());
    values << session.planLabel();
    for (const AccountDevice& d : session.devices())
        values << d.label << d.lastSeenAt.value_or(QString());
    for (const AccountNotification& n : session.notifications())
        values << n.title << n.message;
    // Kept verbatim by design: the weekday labels, the ambient sounds, the product and its host,
    // the locale's month and day names, and the time-of-day marks.
    values << QStringList { "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun", "Soft rain", "Warm hum", "Quiet wind",
        "Off", "Ctrl", "Shift", "Kavori", "Discord", "TOTP", "JSON", "PDF", "AM", "PM" };
    // The service's status words, shown as it sends them, and the sizes Qt formats for the locale
    // (both arrive while the pane is open, sooner or later depending on the machine's load).
    values << QStringList { "Operational", "Degraded", "Partial", "Outage", "Major", "Minor" };
    const QLocale locale;
    for (qint64 size : { qint64(0), qint64(1500), qint64(1500000), qint64(1500000000) })
        values << locale.formattedDataSize(size, 1, QLocale::DataSizeSIFormat).section(QLatin1Char(' '), 1);
    for (int i = 1; i <= 12; ++i)
        values << locale.monthName(i) << locale.monthName(i, QLocale::ShortFormat);
    for (int i = 1; i <= 7; ++i)
        values << locale.dayName(i) << locale.dayName(i, QLocale::ShortFormat);
    values.removeAll(QString());
    // Longest first, so a title is taken out before a word inside it.
    std::sort(values.begin(), values.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return values;
}

} // namespace

class TestPseudoLanguage : public QObject {
    Q_OBJECT

private:
    QStringList m_faults;

    void check(const QString& where, const QWidget* root, const Workspace& workspace, const AccountSession& session)
    {
        // Read each time: the account's devices and notices arrive while the window is open.
        const QStringList runTime = runTimeValues(workspace, session);
        for (const QString& text : shownTexts(root)) {
            const QString left = leftover(text, runTime);
            if (!left.isEmpty())
                m_faults << where + QStringLiteral(": \"") + text + QStringLiteral("\" (") + left + QLatin1Char(')');
        }
    }

private Q_SLOTS:
    void everyScreenIsTranslated()
    {
        ShellFixture fixture;
        auto app = fixture.make(WorkspaceSnapshot {}, std::nullopt);
        app->session().enterSamplePreview();
        PseudoTranslator pseudo;
        QCoreApplication::installTranslator(&pseudo);
        AppWindow& window = app->window();
        window.resize(1120, 740);
        window.show();
        auto* main = qobject_cast<MainWindowView*>(window.contentWidget());
        QVERIFY(main);

        for (Destination dest :
            { Destination::today, Destination::focus, Destination::tasks, Destination::notes, Destination::progress }) {
            app->navigation().setSelectedTab(dest);
            QTest::qWait(50);
            check(destination::rawValue(dest), main, app->workspace(), app->session());
        }
        main->sidebar()->footer()->accountButton()->click();
        QTest::qWait(50);
        check(QStringLiteral("account menu"), main, app->workspace(), app->session());
        main->sidebar()->footer()->accountButton()->click();
        main->setShowSettingsModal(true);
        auto* panel = main->findChild<SettingsPanel*>();
        QVERIFY(panel);
        for (SettingsTab tab : { SettingsTab::account, SettingsTab::security, SettingsTab::notifications,
                 SettingsTab::appearance, SettingsTab::focusSound, SettingsTab::syncData, SettingsTab::storage,
                 SettingsTab::status, SettingsTab::desktopApp }) {
            panel->state().selectTab(tab);
            QTest::qWait(50);
            check(QStringLiteral("settings ") + settingsTab::title(tab), panel, app->workspace(), app->session());
        }
        main->setShowSettingsModal(false);

        TrayTimerView tray(
            app->workspace(), AmbientAudioEngine::shared(), [] {}, [] {});
        tray.show();
        QTest::qWait(50);
        check(QStringLiteral("tray panel"), &tray, app->workspace(), app->session());

        QCoreApplication::removeTranslator(&pseudo);
        m_faults.removeDuplicates();
        for (const QString& fault : std::as_const(m_faults))
            qWarning().noquote() << fault;
        QVERIFY2(m_faults.isEmpty(),
            qPrintable(QString::number(m_faults.size()) + QStringLiteral(" fixed texts not translated:\n")
                + m_faults.join(QLatin1Char('\n'))));
    }

    // Every destination (Progress by week and by month), every Settings pane, at the window's
    // default 1,120 points, with the longest figures a student meets (a whole day of focus, a
    // freeze to spend): no fixed text is cut, and no screen runs past the window's edge (German's
    // Progress once did, cutting its freeze button, its week delta and its Sunday column). The
    // workspace's own titles may be cut with an ellipsis; they are left out.
    void everyScreenFitsAtTheDefaultWidth_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* code : { "de", "fr", "es", "pt-BR", "it", "tr", "hi", "ar" })
            QTest::newRow(code) << QString::fromLatin1(code);
    }
    void everyScreenFitsAtTheDefaultWidth()
    {
        QFETCH(QString, language);
        MotionSettingScope motion(true);
        ShellFixture fixture;
        WorkspaceSnapshot own;
        own.language = language;
        auto app = fixture.make(own, std::nullopt);
        app->session().enterSamplePreview();
        WorkspaceSnapshot data = app->workspace().data();
        data.language = language;
        addLongestFigures(data, app->workspace().clock().now());
        app->workspace().setData(data);
        const auto english = qScopeGuard([&] {
            WorkspaceSnapshot back = app->workspace().data();
            back.language = QStringLiteral("en");
            app->workspace().setData(back);
        });
        AppWindow& window = app->window();
        window.resize(1120, 740);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* main = qobject_cast<MainWindowView*>(window.contentWidget());
        QVERIFY(main);

        QStringList faults;
        const auto look = [&](const QString& where) {
            QTest::qWait(50);
            const QStringList runTime = runTimeValues(app->workspace(), app->session());
            QStringList cuts;
            const auto cutNow = [&] {
                cuts.clear();
                for (const CutText& cut : cutTexts(window)) {
                    if (!runTime.contains(cut.text))
                        cuts << QStringLiteral("%1: \"%2\" needs %3, has %4")
                                    .arg(where, cut.text)
                                    .arg(cut.needed)
                                    .arg(cut.has);
                }
                return cuts.isEmpty();
            };
            // A pane just shown may still be laid out on a busy machine: a cut counts once it stays.
            QTest::qWaitFor(cutNow, 3000);
            faults << cuts;
            // The screen within the window, side to side.
            QWidget* screen = main->detailScreen();
            const int left = screen->mapTo(&window, QPoint(0, 0)).x();
            if (left < 0 || left + screen->width() > window.width())
                faults << where + QStringLiteral(": the screen runs past the window");
        };
        for (Destination dest :
            { Destination::today, Destination::focus, Destination::tasks, Destination::notes, Destination::progress }) {
            app->navigation().setSelectedTab(dest);
            look(destination::rawValue(dest));
        }
        auto* progress = qobject_cast<ProgressView*>(main->detailScreen());
        QVERIFY(progress);
        QVERIFY(progress->freezePill()->useFreezeButton()->isVisible());
        progress->setMode(ProgressView::Mode::month);
        look(QStringLiteral("progress by month"));
        main->setShowSettingsModal(true);
        auto* panel = main->findChild<SettingsPanel*>();
        QVERIFY(panel);
        for (SettingsTab tab : settingsTab::allCases()) {
            panel->state().selectTab(tab);
            look(QStringLiteral("settings ") + settingsTab::rawValue(tab));
        }
        main->setShowSettingsModal(false);
        window.hide();
        faults.removeDuplicates();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestPseudoLanguage)
#include "TestPseudoLanguage.moc"
