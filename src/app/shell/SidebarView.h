#pragma once

#include "Destination.h"

#include <QList>
#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace kavori {

class AccountFooter;
class AppNavigation;
class KavoriButton;
class AccountSession;
class Workspace;
class SidebarActionRow;
class SidebarNavRow;
class SidebarNotebookRow;

// The main window's left column: the hide button, "New task" and "Search", one row per
// destination, up to five notebooks and the account footer. It owns no state; requests that
// change the main window's own state are signals.
class SidebarView : public QWidget {
    Q_OBJECT
public:
    static constexpr int width = 232;
    static constexpr int maxNotebooks = 5;

    SidebarView(Workspace& workspace, AccountSession& session, AppNavigation& navigation, QWidget* parent = nullptr);

    const QList<SidebarNavRow*>& navRows() const { return m_navRows; }
    const QList<SidebarNotebookRow*>& notebookRows() const { return m_notebookRows; }
    SidebarActionRow* newTaskRow() const { return m_newTask; }
    SidebarActionRow* searchRow() const { return m_search; }
    KavoriButton* hideButton() const { return m_hide; }
    QLabel* notebooksLabel() const { return m_notebooksLabel; }
    AccountFooter* footer() const { return m_footer; }
    // Its rows stop passing for opaque while the sidebar slides (see SidebarRowShell).
    void setSliding(bool sliding);
    // The open (not completed) tasks of Today.
    static qint64 openTodayCount(const Workspace& workspace);

Q_SIGNALS:
    void hideRequested();
    void newTaskRequested();
    void notebookRequested(const QString& id);

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The destination rows for the account: the admin's row comes and goes, the others stay.
    void updateNavRows();
    // The notebook rows show the first notebooks; rows are kept and only the count changes.
    void updateNotebooks();
    void followRowsInTabOrder();
    void refreshNavValues();
    void restyle();

    Workspace& m_workspace;
    AccountSession& m_session;
    AppNavigation& m_navigation;
    KavoriButton* m_hide;
    SidebarActionRow* m_newTask;
    SidebarActionRow* m_search;
    QVBoxLayout* m_rows;
    QWidget* m_navBox;
    QVBoxLayout* m_navLayout;
    QLabel* m_notebooksLabel;
    QWidget* m_notebookBox;
    QVBoxLayout* m_notebookLayout;
    AccountFooter* m_footer;
    QList<SidebarNavRow*> m_navRows;
    QList<SidebarNotebookRow*> m_notebookRows;
    bool m_sliding = false;
    // The notebook each row opens.
    QStringList m_notebookIDs;
    qint64 m_openTodayCount = 0;
};

} // namespace kavori
