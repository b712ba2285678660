#pragma once

#include "Destination.h"
#include "PaletteMatching.h"

#include <QAbstractButton>
#include <QUuid>
#include <QWidget>
#include <functional>

class QLineEdit;
class QVBoxLayout;

namespace kavori {

class KavoriButton;
class Workspace;

// One result of the palette: a task (status symbol, title, "Focus"), a notebook (cover swatch,
// title, page count) or a command (its symbol and title). Clicked with the pointer, or with Return, Enter or Space once
// Tab reached it.
class PaletteRow : public QAbstractButton {
    Q_OBJECT
public:
    struct Content {
        bool isTask = true;
        bool completed = false; // task
        QString cover; // notebook
        QString title;
        QString trailing;
        QString symbol; // a command's; the task and notebook fields are unused then
    };
    explicit PaletteRow(Content content, QWidget* parent = nullptr);

    const Content& content() const { return m_content; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Content m_content;
    bool m_hovered = false;
};

// The search panel over the main window: type a few letters, pick a task to focus on it or a
// notebook to open it. With nothing typed it offers today's first tasks and the first notebooks.
// While a round is under way it offers "End round" first, when nothing or part of it is typed.
// It changes nothing itself; every effect goes through the callbacks. Built afresh for every
// opening as a child covering its parent; the search field has the keyboard focus at once.
class CommandPaletteView : public QWidget {
    Q_OBJECT
public:
    struct Callbacks {
        // Used only when onOpenNotebook is empty.
        std::function<void(Destination)> onSelectTab;
        std::function<void(const QString& notebookID)> onOpenNotebook;
        std::function<void(const QUuid& taskID)> onStartTask;
        std::function<void()> onDismiss;
        // Ends the round under way; without it the palette offers no "End round".
        std::function<void()> onEndRound;
    };

    CommandPaletteView(Workspace& workspace, Callbacks callbacks, QWidget* parent);

    QLineEdit* searchField() const { return m_field; }
    KavoriButton* escButton() const { return m_esc; }
    QWidget* panelWidget() const { return m_panel; }
    // The dimming backdrop's share of its full strength (it fades with the panel's entrance).
    void setBackdropOpacity(qreal opacity);
    QString query() const;
    // The rows shown now, tasks first, in order.
    QList<PaletteRow*> rows() const;
    // The headings shown now ("Timer", "Tasks", "Notebooks").
    QStringList headings() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void rebuildResults();
    void applyColors();
    void dismiss();

    Workspace& m_workspace;
    Callbacks m_callbacks;
    QWidget* m_panel;
    QLineEdit* m_field;
    KavoriButton* m_esc;
    QWidget* m_results;
    QVBoxLayout* m_resultsLayout;
    qreal m_backdropOpacity = 1;
};

} // namespace kavori
