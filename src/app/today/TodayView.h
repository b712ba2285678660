#pragma once

#include "core/workspace/TodayCardKind.h"

#include <QDateTime>
#include <QPointer>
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
// task undo toast over it. Everything shown is read from the workspace whenever it changes; while
// the screen is hidden a change only marks it out of date, and it is brought up to date as it
// shows again (also after the hour or the day turned). The note to self is written at once when
// the screen goes.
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
    // A later visit of a screen that was kept hidden: as it shows, its view state goes back to
    // how a new screen starts (top of the page, sections closed, fields empty, the week's bars to
    // grow again), and what changed while it was away is read.
    void startAfresh();
    // How many times everything shown was read again from the workspace.
    int refreshes() const { return m_refreshes; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // refresh() now when shown, else marks the screen out of date.
    void changed();
    // The local hour and the figures' stamp the screen was last read at.
    struct Reading {
        QDateTime hour;
        quint64 figures = 0;
        bool operator==(const Reading&) const = default;
    };
    Reading readingNow() const;
    void resetViewState();
    QWidget* makeCard(TodayCardKind kind);
    void syncRail();
    void relayout();
    // Chains Tab through the page in reading order, unless it already runs through these controls.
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
    // The controls Tab was last chained through, in order; a deleted one drops out by itself.
    std::vector<QPointer<QWidget>> m_tabChain;
    bool m_wide = true;
    bool m_laidOutWide = false;
    TaskUndoToast* m_toast;
    ArrangeTodayPopover* m_popover = nullptr;
    qint64 m_popoverHiddenAt = -1;
    bool m_outOfDate = false;
    bool m_startAfresh = false;
    Reading m_readAt;
    int m_refreshes = 0;
};

} // namespace kavori
