/*
 * Builds a real NotesView over a fixture's workspace, library, session and cloud link, handing it
 * a scripted file picker and a fake audio engine through its hooks. A test passes in a snapshot or
 * takes the default one, drives the view through its state or buttons, and reads the outcome back
 * from the workspace. NotesOnPaper moves the same view into a painted window under a chosen theme.
 * Both structs depend on member order and on their destructors, because the view must go before
 * the things it was built from.
 */
#pragma once

// The Notes screen as the Notes view tests open it, and the helpers they share.

#include "NotesFixture.h"
#include "app/notes/extras/LectureAudioBar.h"
#include "app/notes/extras/LectureAudioController.h"
#include "app/notes/extras/PageHistorySheet.h"
#include "app/notes/extras/ShareNotebookSheet.h"
#include "app/notes/extras/StudyHelpSheet.h"
#include "app/notes/library/CoverSwatchButton.h"
#include "app/notes/library/DocumentFilePicker.h"
#include "app/notes/library/DocumentShelfCard.h"
#include "app/notes/library/DocumentsShelf.h"
#include "app/notes/library/FileDialogDocumentPicker.h"
#include "app/notes/library/FolderChip.h"
#include "app/notes/library/NewFolderPopover.h"
#include "app/notes/library/NewNotebookSheet.h"
#include "app/notes/library/NotebookCoverTile.h"
#include "app/notes/library/NotebooksShelf.h"
#include "app/notes/library/NotesView.h"
#include "app/notes/library/SharedShelf.h"
#include "app/notes/library/ShelfCardModel.h"
#include "app/notes/library/ShelfGridView.h"
#include "app/notes/library/ShelfHeader.h"
#include "app/notes/library/TileHoverMotion.h"
#include "app/notes/library/TrashPopover.h"
#include "app/notes/page/InkCanvas.h"
#include "app/notes/page/InkLayerCache.h"
#include "app/notes/page/NotebookPageState.h"
#include "app/notes/page/NotebookPageView.h"
#include "app/notes/page/PresentPageOverlay.h"
#include "app/notes/page/SplitSecondaryPane.h"
#include "app/notes/page/TextBoxEditorSheet.h"
#include "app/notes/reader/DocumentReaderView.h"
#include "app/notes/reader/FlashcardsView.h"
#include "app/ui/Appearance.h"
#include "app/ui/BeneathPicture.h"
#include "app/ui/Colors.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriCard.h"
#include "app/ui/LeavingPicture.h"
#include "app/ui/MotionEffect.h"
#include "app/ui/MotionTransition.h"
#include "app/ui/PillSegments.h"
#include "app/ui/TokenLabel.h"
#include "tests/app/notes/extras/FakeAudioEngine.h"
#include "tests/app/ui/FakeDesktopAppearance.h"
#include "tests/app/ui/PaintRecorder.h"
#include "tests/app/ui/ScreenPixels.h"

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVariantAnimation>

namespace kavori::test::notesview {

// The desktop's file dialog as a test answers it.
class FakePicker final : public DocumentFilePicker {
public:
    std::optional<QString> answer;
    int asked = 0;
    // Answers at once without opening a dialog. The answer is not used up, and calls that return
    // nullopt are counted too.
    std::optional<QString> chooseDocument(QWidget*) override
    {
        ++asked;
        return answer;
    }
};

inline WorkspaceSnapshot library()
{
    WorkspaceSnapshot data;
    // Biology sits inside Science, so the default data has a nested folder, and "R&D" carries an
    // ampersand, which Qt menus would otherwise read as a shortcut marker.
    data.folders
        = { { "sci", "Science", std::nullopt }, { "bio", "Biology", QString("sci") }, { "rd", "R&D", std::nullopt } };
    data.notebooks = { notebook("chem", "Chemistry", 3, QString("sci")), notebook("cells", "Cells", 1, QString("bio")),
        notebook("loose", "Loose notes") };
    return data;
}

// Members are destroyed in reverse order, so the fixture outlives the fakes and the view. The
// fakes are shared so that a test can still set and inspect the objects the view was given.
struct Screen {
    NotesFixture fixture;
    std::shared_ptr<FakePicker> picker = std::make_shared<FakePicker>();
    std::shared_ptr<FakeAudioEngine> audio = std::make_shared<FakeAudioEngine>();
    std::unique_ptr<NotesView> view;

    explicit Screen(WorkspaceSnapshot data = library())
        : fixture(std::move(data))
    {
        NotesViewHooks hooks;
        hooks.picker = picker;
        hooks.audioEngine = audio;
        hooks.recordingsFolder = fixture.dir.filePath(QStringLiteral("recordings"));
        QDir().mkpath(hooks.recordingsFolder);
        view = std::make_unique<NotesView>(
            *fixture.workspace, *fixture.library, *fixture.session, fixture.cloud.link(), hooks);
        view->resize(1100, 760);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    }
    ~Screen()
    {
        // A stopped recording holds its recorder until the file is finished (or given up) and
        // lets go of it at the next turn of the loop; the fake recorder needs its engine then.
        view.reset();
        fixture.clock.advance(std::chrono::minutes(1));
        // Runs pending deleteLater calls now, while the fixture and the fakes still exist; they
        // are destroyed only after this body ends.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    NotesViewState& state() { return view->state(); }
    // Reads the workspace rather than the view, so it shows what was really saved. An unknown id
    // ends the whole test run. Call it again after a change instead of keeping the reference.
    const Notebook& stored(const QString& id) const
    {
        for (const Notebook& n : fixture.workspace->data().notebooks) {
            if (n.id == id)
                return n;
        }
        qFatal("no notebook %s", qPrintable(id));
    }
    // Opens the lecture audio band over the open page and presses Record.
    LectureAudioBar* startRecording()
    {
        // A page must already be open. The click is what brings up the bar, so the bar is looked
        // up only afterwards, and null is returned if none appeared.
        view->pageView()->button(QStringLiteral("mic"))->click();
        LectureAudioBar* bar = view->audioBar();
        if (bar)
            bar->recordButton()->click();
        return bar;
    }
};

// Notes on the window's paper, as the main window holds it, in light or dark; afterwards the
// appearance is light again and the view leaves the window before the window goes.
struct NotesOnPaper {
    // Has to stay the first member: the theme is then set before the view is built and put back
    // after both the window and the view are gone. The appearance is shared by the whole process,
    // so a leftover dark theme would reach later tests.
    struct Theme {
        explicit Theme(bool dark) { Appearance::shared().setThemeMode(dark ? ThemeMode::dark : ThemeMode::light); }
        ~Theme() { Appearance::shared().setThemeMode(ThemeMode::light); }
    } theme;
    Screen s;
    struct Paper final : QWidget {
        void paintEvent(QPaintEvent*) override
        {
            QPainter(this).fillRect(rect(), kavoriPaper(Appearance::shared().scheme()));
        }
    } window;

    explicit NotesOnPaper(bool dark)
        : theme(dark)
    {
        auto* layout = new QHBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        s.view->setParent(&window);
        layout->addWidget(s.view.get());
        window.resize(1100, 760);
        window.show();
    }
    // While parented, the view belongs both to the window and to the unique_ptr in s. Without this
    // step the window would delete it and Screen would delete it again.
    ~NotesOnPaper() { s.view->setParent(nullptr); }
    bool exposed() { return QTest::qWaitForWindowExposed(&window); }
};

inline void addReduceRows()
{
    QTest::addColumn<bool>("reduce");
    QTest::newRow("motion") << false;
    QTest::newRow("reduced motion") << true;
}

// Handling one event can post another, hence several passes. It does not wait for time to pass, so
// timers that are not yet due stay pending.
inline void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

inline QStringList actionTexts(const QMenu* menu)
{
    QStringList out;
    for (const QAction* a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("—")
                                 : a->text() + (a->isChecked() ? QStringLiteral(" ✓") : QString()));
    return out;
}

// Matches the raw action text, including any doubled ampersand. The first match wins, and null
// means there is none.
inline QAction* actionNamed(QMenu* menu, const QString& text)
{
    for (QAction* a : menu->actions()) {
        if (a->text() == text)
            return a;
    }
    return nullptr;
}

} // namespace kavori::test::notesview
