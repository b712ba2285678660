#pragma once

#include "workspace/TodayCardKind.h"

#include <QWidget>
#include <functional>
#include <map>
#include <memory>

class QScrollArea;
class QVBoxLayout;

namespace kavori {

class AccountSession;
class FocusFigures;
class ArrangeTodayPopover;
class NoteToSelfDraft;
class TaskUndoToast;
class TodayHeader;
class TodayTaskColumn;
class Workspace;

// The Today destination: the header, the task column and the card rail the user arranges, in one
// scrolling page (rail beside the column from 860 points wide, below it when narrower), with the
// task undo toast over it. Built afresh each time Today is selected; everything shown is read
// from the workspace whenever it changes. The note to self is written at once when the screen
// goes.
class TodayView : public QWidget {
    Q_OBJECT
public:
    TodayView(Workspace& workspace, AccountSession& session, std::function<void()> onOpenFocus,
        std::function<void(const QString& notebookID, int page)> onOpenNotebook, QWidget* parent = nullptr);
    ~TodayView() override;

    TodayHeader* header() const { return m_header; }
    TodayTaskColumn* taskColumn() const { return m_column; }
    TaskUndoToast* undoToast() const { return m_toast; }
    // Made when first asked for: most visits never open it.
    ArrangeTodayPopover* arrangePopover();
    NoteToSelfDraft& noteDraft() const { return *m_note; }
    QScrollArea* scrollArea() const { return m_scroll; }
    bool isWideLayout() const { return m_wide; }
    // The rail's cards as laid out, top to bottom (narrow: up next may stand above the column).
    std::vector<TodayCardKind> railOrder() const { return m_laidOut; }
    QWidget* card(TodayCardKind kind) const;
    bool showsArrangePopover() const;
    void toggleArrangePopover();

    void refresh();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* makeCard(TodayCardKind kind);
    void syncRail();
    void relayout();
    void orderTabs();

    Workspace& m_workspace;
    AccountSession& m_session;
    std::function<void()> m_onOpenFocus;
    std::function<void(const QString&, int)> m_onOpenNotebook;
    NoteToSelfDraft* m_note;
    FocusFigures* m_figures;
    QScrollArea* m_scroll;
    QWidget* m_page;
    TodayHeader* m_header;
    QWidget* m_body;
    TodayTaskColumn* m_column;
    QWidget* m_rail;
    std::map<TodayCardKind, QWidget*> m_cards;
    std::vector<TodayCardKind> m_laidOut;
    bool m_wide = true;
    bool m_laidOutWide = false;
    TaskUndoToast* m_toast;
    ArrangeTodayPopover* m_popover = nullptr;
    qint64 m_popoverHiddenAt = -1;
};

} // namespace kavori
