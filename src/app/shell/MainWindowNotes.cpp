// The main window's Notes destination.
#include "MainWindowView.h"
#include "NotificationCenter.h"
#include "app/notes/library/NotesView.h"
#include "app/ui/KavoriAccent.h"
#include "app/ui/OnScreen.h"
#include "core/notes/DocumentLibrary.h"
#include "core/workspace/Workspace.h"

namespace kavori {

QWidget* MainWindowView::buildNotesScreen()
{
    NotesViewHooks hooks;
    hooks.accent = accent::resolve(m_workspace.data().accentName);
    // The request is handed over once: the main window forgets it as the screen takes it.
    hooks.takeRequestedNotebook = [this]() -> std::optional<std::pair<QString, int>> {
        if (!m_requestedNotebookID)
            return std::nullopt;
        std::pair<QString, int> request { *m_requestedNotebookID, std::max(m_requestedNotebookPage, 0) };
        m_requestedNotebookID.reset();
        m_requestedNotebookPage = 0;
        return request;
    };
    hooks.takeRequestedSharedNotebook = [this] { return std::exchange(m_requestedSharedNotebook, std::nullopt); };
    auto* screen = new NotesView(
        m_workspace, m_documentLibrary, m_session, NotesCloudLink::forSession(m_session), std::move(hooks));
    connect(this, &MainWindowView::notebookRequested, screen, &NotesView::serveRequestedNotebook);
    connect(&NotificationCenter::defaultCenter(), &NotificationCenter::openNotebookPage, screen,
        &NotesView::handlePageLink);
    return screen;
}

void MainWindowView::prepareNotesAhead()
{
    // While another screen shows, so Notes' first frame finds its tiles drawn. A minimised window
    // draws them once it is brought back, not while it is put away.
    if (!m_workspace.isLoaded() || m_detailFor == Destination::notes)
        return;
    m_notesAheadDue = !onScreen::isShowing(*this);
    if (m_notesAheadDue)
        return;
    const QSize screen = m_detailHolder->layout()->contentsRect().size();
    if (screen.isEmpty())
        return;
    NotesView::prepareAhead(m_workspace.data(), screen, devicePixelRatioF());
}

} // namespace kavori
