#pragma once

#include "app/notes/page/NotebookPDFExporter.h"
#include "app/notes/page/NotebookPageRules.h"
#include "app/ui/KavoriAccent.h"
#include "core/kit/Async.h"
#include "core/notes/Notebook.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class QAbstractButton;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace kavori {

class AccountSession;
class InkCanvas;
class PageTurnOverlay;
class KavoriButton;
class MotionTransition;
class NotebookPageState;
class SplitFocusStrip;
class SplitSecondaryPane;
class TextBoxEditorSheet;
class Workspace;

// One open notebook, one page at a time: the toolbar (back, title, page counter, page turning,
// page options, zoom, tables, living pages, text boxes, lecture audio, split view and the
// extras), the focus strip of the split view, the lecture audio band, the add-text panel and the
// page canvas, alone or beside a second notebook.
//
// Every edit goes through a workspace operation (which saves) and then asks for an upload of the
// whole notebook through the account session, without waiting; the session sends one upload per
// notebook at a time. The Notes screen hosts the view: it opens the sheets, the presentation and
// the flashcards on the request signals, places the lecture audio bar with setAudioBar(), and
// stores the reading place announced by readingPlaceChanged().
//
// Long on purpose: the toolbar, the bands and the canvas all show one page state and are drawn
// by one refresh pass, which keeps a tool, its band and the page in step; the parts that stand
// alone (the canvas, the split pane, the focus strip, the PDF export) are classes of their own.
class NotebookPageView : public QWidget {
    Q_OBJECT
public:
    // Where an edited notebook goes and how a PDF's file is chosen; each one not given is the
    // upload through the account session, and the desktop's save dialog.
    struct Services {
        std::function<void(const Notebook&)> upload;
        std::optional<NotebookPDFExporter::SaveUi> pdfUi;
    };

    // state: the screen's page-view state, which outlives this view; the view keeps its own when
    // none is given.
    NotebookPageView(Workspace& workspace, AccountSession& session, const QString& notebookID, KavoriAccent accent,
        QWidget* parent = nullptr, NotebookPageState* state = nullptr, Services services = {});
    ~NotebookPageView() override;

    const QString& notebookID() const { return m_notebookID; }
    // The open notebook as the workspace holds it now; none once it is gone.
    std::optional<Notebook> notebook() const;
    // The page shown: the raw index held inside the notebook's pages.
    qint64 currentPageIndex() const;
    // Shows a page without recording a reading place (opening at the stored place).
    void setCurrentPageIndex(qint64 index);
    double pageZoom() const;
    NotebookPageState& state() const { return *m_state; }
    // The size, in points, of `page` shown in a view of `view` size at `zoom`, the split view
    // closed: what a notebook about to open draws its first page at.
    static QSizeF pageSizeIn(const NotePage& page, QSize view, double zoom);

    // --- the page-edit operations of the toolbar and the hosted tools ----------------------------

    // Shows the page and records it as the reading place.
    void turnPage(qint64 index);
    void addPage();
    void movePageEarlier();
    void movePageLater();
    void deletePage();
    void addTable();
    // "today", "week" or "session": appends a living page, shows it and uploads the notebook.
    void addLivingPage(const QString& kind);
    void zoomIn();
    void zoomOut();
    void resetZoom();
    void toggleAddingBox();
    // Places the add-text field's text on the page shown.
    void placeText();
    void toggleSplit();
    bool splitMode() const;
    const std::optional<QString>& splitNotebookID() const;
    // The second pane's page, held inside its notebook.
    qint64 splitPaneIndex() const;
    void chooseSplitNotebook(const QString& id);
    void exportPDF();

    // Study help's "Add to page": a text box on the page shown (held inside the pages).
    void insertTextOnPage(const QString& text);

    // --- what the Notes screen hosts -----------------------------------------------------------

    // The lecture audio bar, placed in its band; the view shows the band while the mic is on.
    void setAudioBar(QWidget* bar);
    bool showingAudioBar() const;
    void setShowingAudioBar(bool showing);
    // A sheet (study help, history, share) or the presentation is open: pages do not turn.
    void setSheetOpen(bool open);
    void setPresenting(bool presenting);
    bool pageTurnLocked() const;

    // --- test seams ----------------------------------------------------------------------------

    InkCanvas* canvas() const { return m_canvas; }
    SplitSecondaryPane* splitPane() const { return m_pane; }
    SplitFocusStrip* focusStrip() const { return m_strip; }
    TextBoxEditorSheet* textBoxEditor() const { return m_editor; }
    QLineEdit* addTextField() const { return m_addField; }
    QWidget* addTextPanel() const { return m_addPanel; }
    QWidget* audioBand() const { return m_audioBand; }
    KavoriButton* placeButton() const { return m_place; }
    QString pageCounterText() const;
    // The "Read only" badge beside the title, and the band that shows a refused edit's message.
    QLabel* readOnlyBadge() const { return m_readOnly; }
    QWidget* refusalBand() const { return m_refusalBand; }
    QLabel* refusalText() const { return m_refusalText; }
    // The band that says the notebook's pages are still on their way, and its first line.
    QWidget* awaitingPagesBand() const { return m_awaitingBand; }
    QLabel* awaitingPagesText() const { return m_awaitingText; }
    QString zoomText() const;
    // The toolbar button showing this symbol ("back" for the back button).
    QAbstractButton* button(const QString& symbol) const;
    QMenu* pageOptionsMenu() const { return m_pageOptions; }
    QMenu* livingPageMenu() const { return m_livingMenu; }
    bool isRefreshing() const { return m_refresh.isRunning(); }
    bool isTurningPage() const;
    QScrollArea* scrollArea() const { return m_scroll; }
    // The toolbar's "More tools" menu, shown when the rarer tools do not fit the width.
    QToolButton* moreToolsButton() const { return m_more; }
    QWidget* toolbar() const { return m_toolbar; }
    QMenu* moreToolsMenu() const { return m_moreMenu; }
    void fillMoreMenu();

Q_SIGNALS:
    void closeRequested();
    void studyHelpRequested();
    void historyRequested();
    void shareRequested();
    void flashcardsRequested();
    void presentRequested();
    void audioBarShownChanged(bool shown);
    // The page shown changed (turning, adding, moving, deleting pages or another notebook).
    void currentPageChanged(qint64 index);
    // A page turn to record as the notebook's reading place, locally and on the service.
    void readingPlaceChanged(const QString& notebookID, qint64 page);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The view's parts, top to bottom, each with its own connections.
    void buildToolbar(QWidget* toolbar);
    void buildRefusalBand(QVBoxLayout* root);
    void buildAwaitingBand(QVBoxLayout* root);
    void buildAddPanel(QVBoxLayout* root);
    void buildCanvas(QWidget* area, QHBoxLayout* row);
    void buildSplitPane(QWidget* area, QHBoxLayout* row);
    void addPageShortcuts();
    // The page tools and the extras, in toolbar order: what moves into "More tools" first.
    static QStringList insertTools();
    static QStringList rareTools();
    QWidget* toolWidget(const QString& symbol) const;
    void setToolbarLevel(int level);
    void fitToolbar();
    // How much wider the toolbar's row is at `level` than at the level it has now.
    int toolbarWidthChange(int level) const;
    void stateChanged();
    void applyAppearance();
    void refresh();
    // Shows `symbol` in `color` on the toolbar button `tool`, unless it shows it already.
    void tintTool(const QString& tool, const QString& symbol, const QColor& color);
    void startRefresh();
    void uploadNotebookIfPresent(const QString& notebookID);
    // False for a notebook shared with this account to read only: its page tools are off.
    bool editable() const;
    void showRefusal(const QString& notebookID, const QString& message);
    void openTextBoxEditor(const TextBox& box);
    void applyTextBoxEditor();
    // The open notebook as the workspace holds it now, read in place; null once it is gone.
    const Notebook* heldNotebook() const;
    qint64 shownIndex() const;
    static std::optional<qint64> pageIndexOf(const Notebook& notebook, const QString& pageID);
    // Shows the page at this index of the notebook as held now, and follows it from then on.
    void showPageAt(qint64 index);
    // The index of the page shown, after pages were added, moved or deleted under it.
    void followShownPage();

    Workspace& m_workspace;
    AccountSession& m_session;
    QString m_notebookID;
    KavoriAccent m_accent;

    NotebookPageState* m_state;
    qint64 m_currentPageIndex = 0;
    // The id of the page shown (empty while the index is beyond the pages held).
    QString m_shownPageID;
    // The page of the text box being edited.
    QString m_editorPageID;
    bool m_shownAudioBar = false;
    bool m_sheetOpen = false;
    bool m_presenting = false;
    qint64 m_lastAnnouncedIndex = -1;

    std::function<void(const Notebook&)> m_uploader;
    NotebookPDFExporter::SaveUi m_pdfUi;
    TaskHandle m_refresh;

    QWidget* m_toolbar = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_counter = nullptr;
    QLabel* m_loading = nullptr;
    QLabel* m_readOnly = nullptr;
    QWidget* m_refusalBand = nullptr;
    QLabel* m_refusalText = nullptr;
    MotionTransition* m_refusalMotion = nullptr;
    QWidget* m_awaitingBand = nullptr;
    QLabel* m_awaitingText = nullptr;
    MotionTransition* m_awaitingMotion = nullptr;
    // The canvas's edit callbacks, handed to it while the notebook may be edited.
    std::function<void()> m_applyCanvasEditing;
    std::optional<bool> m_canvasEditable;
    QHash<QString, QAbstractButton*> m_buttons;
    QHash<QString, QString> m_toolNames;
    // The symbol and colour each tinted tool shows.
    QHash<QString, QString> m_toolIcons;
    QToolButton* m_more = nullptr;
    QMenu* m_moreMenu = nullptr;
    int m_toolbarLevel = 0;
    // What the text-box button's text adds to its width (known once it has shown its symbol alone).
    int m_textBoxTextWidth = 0;
    bool m_fitting = false;
    QToolButton* m_pageOptionsButton = nullptr;
    QMenu* m_pageOptions = nullptr;
    QAction* m_moveEarlier = nullptr;
    QAction* m_moveLater = nullptr;
    QAction* m_delete = nullptr;
    QToolButton* m_livingButton = nullptr;
    QMenu* m_livingMenu = nullptr;
    KavoriButton* m_zoomValue = nullptr;
    KavoriButton* m_textBox = nullptr;
    SplitFocusStrip* m_strip = nullptr;
    MotionTransition* m_stripMotion = nullptr;
    MotionTransition* m_audioMotion = nullptr;
    MotionTransition* m_addMotion = nullptr;
    QWidget* m_audioBand = nullptr;
    QVBoxLayout* m_audioLayout = nullptr;
    QPointer<QWidget> m_audioBar;
    QWidget* m_addPanel = nullptr;
    QLineEdit* m_addField = nullptr;
    KavoriButton* m_place = nullptr;
    QScrollArea* m_scroll = nullptr;
    InkCanvas* m_canvas = nullptr;
    QWidget* m_splitRule = nullptr;
    SplitSecondaryPane* m_pane = nullptr;
    QPointer<TextBoxEditorSheet> m_editor;
    PageTurnOverlay* m_turn = nullptr;
    QString m_shownIdentity;
};

} // namespace kavori
