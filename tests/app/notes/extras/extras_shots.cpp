// Not a test: renders the notebook extras (audio bar, study tools, history, share link and the
// presentation) in light and dark to PNG files for looking at them: extras_shots [out-dir].
#include "ExtrasServiceFixture.h"
#include "FakeAudioEngine.h"
#include "app/notes/extras/LectureAudioBar.h"
#include "app/notes/extras/LectureAudioController.h"
#include "app/notes/extras/PageHistorySheet.h"
#include "app/notes/extras/ShareNotebookSheet.h"
#include "app/notes/extras/StudyHelpSheet.h"
#include "app/notes/page/PresentPageOverlay.h"
#include "app/ui/Appearance.h"
#include "app/ui/ApplicationTheme.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"
#include "tests/support/FakeModelEndpoint.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QLineEdit>
#include <QTest>

using namespace kavori;
using namespace kavori::test;

namespace {

// Puts each widget into a state by clicking its buttons or steering the fake parts behind it, then
// saves a picture of it through shoot(). The main function runs the same series once per theme,
// with a new session each time and the theme's name at the end of the file names. Both passes
// share one service and one model, so the user number also tells the passes' accounts and
// notebooks apart. The pictures are not compared with anything; the run ends with 1 if the service
// does not start or a sign-in fails.
void shoot(QWidget& widget, const QString& dir, const QString& name)
{
    // Has to be set before show(): the widget then gets its layout and show events without a
    // window appearing on the desktop.
    widget.setAttribute(Qt::WA_DontShowOnScreen);
    widget.show();
    QTest::qWait(500); // let springs and fades settle
    widget.grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    std::printf("%s/%s.png\n", qPrintable(dir), qPrintable(name));
}

// Stroke points and box positions are fractions of the page, so the drawing fits whatever size a
// widget gives it.
NotePage inkPage()
{
    NotePage page = NotePage::defaultPage();
    // The same id is used by save() and by the history sheet; if they differed, the list would
    // find no versions of this page.
    page.id = QStringLiteral("p1");
    page.title = QStringLiteral("Integrals");
    // Builds one pen stroke through the given points, with a new id each time so that strokes on
    // the page stay distinct.
    const auto line = [](std::vector<std::pair<double, double>> pts, const QString& color) {
        InkStroke s;
        s.id = QUuid::createUuid().toString();
        s.tool = QStringLiteral("pen");
        s.color = color;
        s.width = 0.004;
        for (auto [x, y] : pts)
            s.points.push_back({ x, y, 1 });
        return s;
    };
    // ∫ x² dx, roughly.
    page.strokes.push_back(line(
        { { 0.22, 0.36 }, { 0.2, 0.3 }, { 0.17, 0.34 }, { 0.16, 0.5 }, { 0.15, 0.62 }, { 0.12, 0.66 }, { 0.1, 0.6 } },
        QStringLiteral("#2C2A28")));
    // This stroke and the next cross to form the x; the exponent after them has its own color, so
    // the pictures also show a second ink.
    page.strokes.push_back(line({ { 0.27, 0.42 }, { 0.37, 0.56 } }, QStringLiteral("#2C2A28")));
    page.strokes.push_back(line({ { 0.37, 0.42 }, { 0.27, 0.56 } }, QStringLiteral("#2C2A28")));
    page.strokes.push_back(line(
        { { 0.39, 0.36 }, { 0.42, 0.34 }, { 0.44, 0.37 }, { 0.39, 0.42 }, { 0.45, 0.42 } }, QStringLiteral("#B83B2C")));
    // The d in one stroke: round the bowl first, then up to 0.36 and down the stem.
    page.strokes.push_back(line(
        { { 0.55, 0.5 }, { 0.52, 0.46 }, { 0.5, 0.5 }, { 0.53, 0.55 }, { 0.56, 0.5 }, { 0.57, 0.36 }, { 0.56, 0.56 } },
        QStringLiteral("#2C2A28")));
    page.strokes.push_back(line({ { 0.6, 0.44 }, { 0.68, 0.56 } }, QStringLiteral("#2C2A28")));
    page.strokes.push_back(line({ { 0.68, 0.44 }, { 0.6, 0.56 } }, QStringLiteral("#2C2A28")));
    TextBox box;
    box.id = QStringLiteral("b1");
    box.text = QStringLiteral("• power rule: add one to the exponent\n• divide by the new exponent");
    box.x = 0.1;
    // Below the lowest ink point, which is at 0.66, so text and drawing do not overlap.
    box.y = 0.72;
    box.width = 0.78;
    page.textBoxes.push_back(box);
    return page;
}

// The first page has ink, the second a different paper and template for the second presentation
// shot, and the third is plain.
Notebook presentedNotebook()
{
    Notebook n;
    n.id = QStringLiteral("calc");
    n.title = QStringLiteral("Calculus II");
    n.pages.push_back(inkPage());
    NotePage second = NotePage::defaultPage();
    second.paper = QStringLiteral("slate");
    second.templateName = QStringLiteral("grid");
    second.title = QStringLiteral("Substitution");
    n.pages.push_back(second);
    NotePage third = NotePage::defaultPage();
    third.title = QStringLiteral("Parts");
    n.pages.push_back(third);
    return n;
}

// The body of one notebook save. The base is the revision the save builds on, so successive saves
// have to pass a rising number.
QJsonObject save(const QString& id, qint64 base, const QString& text)
{
    const QJsonArray pages { QJsonObject { { "id", "p1" }, { "text", text }, { "strokes", QJsonArray {} } } };
    return { { "noteId", id }, { "baseRevision", base },
        { "document", QJsonObject { { "title", "Calculus II" }, { "coverColor", "#3D6B88" }, { "pages", pages } } } };
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    KavoriFont::installBundledFonts();
    useIsolatedStandardPaths();
    Appearance appearance;
    // The shared pointer refers to a local variable, so main sets it back to null before
    // returning.
    Appearance::setShared(&appearance);
    ApplicationTheme theme(appearance);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/extras-shots");
    QDir().mkpath(folder);

    // Declared before the service, which gets its URL, so that it is also destroyed after it.
    FakeModelEndpoint model;
    ServiceFixture svc;
    QString error;
    if (!svc.startOnSystemClock(&error, model.url())) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    // Counts on across both themes, giving user 1 in the light pass and user 2 in the dark one.
    int users = 0;

    for (const ThemeMode mode : { ThemeMode::light, ThemeMode::dark }) {
        // Set before the widgets of this pass are built, so they start out in the right colors.
        appearance.setThemeMode(mode);
        const QString suffix = mode == ThemeMode::light ? QStringLiteral("-light") : QStringLiteral("-dark");
        // A session of its own for each theme: the opt-in stored during the light pass must not be
        // there when the dark pass takes its opt-in picture.
        SignedInSession s;
        if (!s.signIn(svc, QStringLiteral("shots%1@example.com").arg(++users)))
            return 1;

        // The lecture audio bar in its states.
        {
            // The engine and the folder come before the bars that use them, so they are destroyed
            // later.
            FakeAudioEngine engine;
            TempDir recordings;
            LectureAudioBar idle(
                engine, s.clock, QStringLiteral("p1"), std::nullopt, KavoriAccent::pomodoro, [](const QString&) {},
                [] {}, recordings.path());
            idle.resize(760, 45);
            shoot(idle, folder, QStringLiteral("audio-bar-idle") + suffix);
            idle.recordButton()->click();
            // The fake engine does not count time itself. The value is set by hand, and advancing
            // the clock lets the bar pick it up.
            engine.recorderTime = 754;
            s.clock.advance(std::chrono::milliseconds(250));
            shoot(idle, folder, QStringLiteral("audio-bar-recording") + suffix);
            // The second click stops the recording, which gives the bar something to play on the
            // next line although it was built without a file.
            idle.recordButton()->click();
            idle.playbackButton()->click();
            engine.playerTime = 7.5;
            s.clock.advance(std::chrono::milliseconds(250));
            shoot(idle, folder, QStringLiteral("audio-bar-playing") + suffix);
            // Names a file that is not in the fresh temporary folder, so the playback click below
            // leads to the error state.
            LectureAudioBar missing(
                engine, s.clock, QStringLiteral("p2"), QStringLiteral("gone.m4a"), KavoriAccent::pomodoro,
                [](const QString&) {}, [] {}, recordings.path());
            missing.resize(760, 45);
            missing.playbackButton()->click();
            shoot(missing, folder, QStringLiteral("audio-bar-error") + suffix);
        }

        // The study tools: the opt-in, an answer with an error under it, and LaTeX from ink.
        {
            StudyHelpSheet optIn(
                *s.workspace, *s.session, KavoriAccent::pomodoro, QStringLiteral("Integrals"), inkPage(),
                [](const QString&) {}, [] {});
            shoot(optIn, folder, QStringLiteral("study-optin") + suffix);
            // Has to come after the opt-in picture, since the open sheet follows the workspace and
            // would hide its card.
            s.workspace->editData([](WorkspaceSnapshot& d) { d.aiHelpEnabled = true; });
            StudyHelpSheet sheet(
                *s.workspace, *s.session, KavoriAccent::pomodoro, QStringLiteral("Integrals"), inkPage(),
                [](const QString&) {}, [] {});
            model.answerWith(QStringLiteral("The power rule integrates xⁿ to xⁿ⁺¹⁄(n+1) + C for every n ≠ −1. "
                                            "Here ∫x² dx = x³⁄3 + C.\n\nCheck by differentiating: d/dx (x³⁄3) = x²."));
            sheet.setQuestion(QStringLiteral("Summarize page"));
            sheet.askButton()->click();
            // Waits at most ten seconds and goes on either way, so a missing reply does not hang
            // the run.
            QTest::qWaitFor([&] { return !sheet.isBusy(); }, 10000);
            shoot(sheet, folder, QStringLiteral("study-answer") + suffix);
            // With the reply held back, the request is still running when shoot() has waited its
            // half second, so the picture shows the busy state.
            model.hold(true);
            sheet.setQuestion(QStringLiteral("Quiz me"));
            sheet.askButton()->click();
            shoot(sheet, folder, QStringLiteral("study-busy") + suffix);
            model.hold(false);
            // Set before the release, so the request that was held ends as a failure.
            model.refuseWith(500);
            model.release();
            QTest::qWaitFor([&] { return !sheet.isBusy(); }, 10000);
            // Replaces the refusal for the ink conversion. The sheet removes the $$ signs before
            // showing the result.
            model.answerWith(QStringLiteral("$$\\int x^{2}\\,dx = \\frac{x^{3}}{3} + C$$"));
            sheet.setTab(StudyHelpSheet::Tab::latex);
            sheet.inkButton()->click();
            QTest::qWaitFor([&] { return !sheet.isBusy(); }, 10000);
            shoot(sheet, folder, QStringLiteral("latex-result") + suffix);
            // No ink and an empty insert function: the picture shows the hint for a page without
            // handwriting.
            StudyHelpSheet typed(
                *s.workspace, *s.session, KavoriAccent::pomodoro, QString(), NotePage::defaultPage(), {}, [] {});
            typed.setTab(StudyHelpSheet::Tab::latex);
            typed.setMathInput(QStringLiteral("integral from 0 to pi of sin(x) dx"));
            shoot(typed, folder, QStringLiteral("latex-typed") + suffix);
        }

        // Version history after three saves, and its empty and failed states.
        {
            // Gives calc1 and calc2, so the saves of each pass can start from base revision 0 on a
            // new notebook.
            const QString id = QStringLiteral("calc%1").arg(users);
            // Each save builds on the one before: bases 0, 1 and 2, with a different text each
            // time, make three versions.
            for (int i = 0; i < 3; ++i)
                (void)run(s.api->json(QStringLiteral("/api/notes"), "PUT",
                    save(id, i, QStringList { "Limits", "Limits and series", "Limits and series of powers" }[i])));
            PageHistorySheet history(
                *s.session, id, QStringLiteral("p1"), QStringLiteral("Calculus II"), KavoriAccent::pomodoro, [] {});
            shoot(history, folder, QStringLiteral("history-list") + suffix);
            // The saved document contains just page p1, so this page has no history to list.
            PageHistorySheet empty(
                *s.session, id, QStringLiteral("p7"), QStringLiteral("Calculus II"), KavoriAccent::pomodoro, [] {});
            shoot(empty, folder, QStringLiteral("history-empty") + suffix);
            // No notebook was saved under this id, so the request fails and the sheet shows its
            // error.
            PageHistorySheet failed(*s.session, QStringLiteral("nope"), QStringLiteral("p1"),
                QStringLiteral("Calculus II"), KavoriAccent::pomodoro, [] {});
            shoot(failed, folder, QStringLiteral("history-error") + suffix);

            ShareNotebookSheet share(
                *s.session, id, QStringLiteral("Calculus II"), KavoriAccent::pomodoro, [] {}, [](const QUrl&) {});
            // The sheet's request gets its time from the wait inside shoot(); the copy click below
            // relies on the link having arrived by then.
            shoot(share, folder, QStringLiteral("share-link") + suffix);
            share.copyButton()->click();
            shoot(share, folder, QStringLiteral("share-copied") + suffix);
        }

        // The presentation over a window-sized area.
        {
            int index = 0;
            PresentPageOverlay overlay(
                presentedNotebook(), 0, [&](int i) { index = i; }, [] {});
            overlay.resize(1120, 740);
            shoot(overlay, folder, QStringLiteral("present-first") + suffix);
            // Moves one page on from index 0, to the slate page with the grid.
            overlay.stepPage(1);
            shoot(overlay, folder, QStringLiteral("present-slate") + suffix);
        }
    }
    // Done while the appearance still exists, so nothing can reach it through the shared pointer
    // once main's locals are destroyed.
    Appearance::setShared(nullptr);
    return 0;
}
