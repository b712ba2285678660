#pragma once

// The Notes screen as the Notes view tests open it, and the helpers they share.

#include "CoverSwatchButton.h"
#include "DocumentFilePicker.h"
#include "DocumentShelfCard.h"
#include "DocumentsShelf.h"
#include "FakeAudioEngine.h"
#include "FakeDesktopAppearance.h"
#include "FileDialogDocumentPicker.h"
#include "FolderChip.h"
#include "NewFolderPopover.h"
#include "NewNotebookSheet.h"
#include "NotebookCoverTile.h"
#include "NotebooksShelf.h"
#include "NotesFixture.h"
#include "NotesView.h"
#include "PaintRecorder.h"
#include "ScreenPixels.h"
#include "SharedShelf.h"
#include "ShelfCardModel.h"
#include "ShelfGridView.h"
#include "ShelfHeader.h"
#include "TileHoverMotion.h"
#include "TrashPopover.h"
#include "extras/LectureAudioBar.h"
#include "extras/LectureAudioController.h"
#include "extras/PageHistorySheet.h"
#include "extras/ShareNotebookSheet.h"
#include "extras/StudyHelpSheet.h"
#include "page/InkCanvas.h"
#include "page/InkLayerCache.h"
#include "page/NotebookPageState.h"
#include "page/NotebookPageView.h"
#include "page/PresentPageOverlay.h"
#include "page/SplitSecondaryPane.h"
#include "page/TextBoxEditorSheet.h"
#include "reader/DocumentReaderView.h"
#include "reader/FlashcardsView.h"
#include "ui/Appearance.h"
#include "ui/BeneathPicture.h"
#include "ui/Colors.h"
#include "ui/KavoriButton.h"
#include "ui/KavoriCard.h"
#include "ui/LeavingPicture.h"
#include "ui/MotionEffect.h"
#include "ui/MotionTransition.h"
#include "ui/PillSegments.h"
#include "ui/TokenLabel.h"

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
    std::optional<QString> chooseDocument(QWidget*) override
    {
        ++asked;
        return answer;
    }
};

inline WorkspaceSnapshot library()
{
    WorkspaceSnapshot data;
    data.folders
        = { { "sci", "Science", std::nullopt }, { "bio", "Biology", QString("sci") }, { "rd", "R&D", std::nullopt } };
    data.notebooks = { notebook("chem", "Chemistry", 3, QString("sci")), notebook("cells", "Cells", 1, QString("bio")),
        notebook("loose", "Loose notes") };
    return data;
}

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
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    NotesViewState& state() { return view->state(); }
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
    ~NotesOnPaper() { s.view->setParent(nullptr); }
    bool exposed() { return QTest::qWaitForWindowExposed(&window); }
};

inline void addReduceRows()
{
    QTest::addColumn<bool>("reduce");
    QTest::newRow("motion") << false;
    QTest::newRow("reduced motion") << true;
}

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

inline QAction* actionNamed(QMenu* menu, const QString& text)
{
    for (QAction* a : menu->actions()) {
        if (a->text() == text)
            return a;
    }
    return nullptr;
}

} // namespace kavori::test::notesview
