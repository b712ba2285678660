#pragma once

#include "ui/KavoriAccent.h"
#include "ui/KavoriCard.h"

#include <functional>

namespace kavori {

class FocusFigures;
class TodayLabel;
class Workspace;

// What every rail card is handed by the Today screen.
struct TodayCardContext {
    Workspace& workspace;
    // Brings up the Focus screen after a round was started.
    std::function<void()> openFocus;
    // Asks the Notes screen to open a notebook at a zero-based page.
    std::function<void(const QString& notebookID, int page)> openNotebook;
    // The figures that come from the focus history, worked out once per change.
    FocusFigures& figures;
};

// A card of the Today rail: the standard card with its heading; refresh() redraws its content
// from the workspace, which the screen calls whenever the workspace changes.
class TodayCard : public KavoriCard {
    Q_OBJECT
public:
    TodayCard(const TodayCardContext& context, const QString& heading, QWidget* parent = nullptr);

    virtual void refresh() = 0;
    // refresh() on a card that is already on screen.
    void rebuild();

protected:
    Workspace& workspace() const { return m_context.workspace; }
    const TodayCardContext& context() const { return m_context; }
    KavoriAccent accentCase() const;
    std::function<QColor(ColorScheme)> accentToken() const;
    // The heading row, to add a trailing figure to.
    QWidget* headingRow() const { return m_headingRow; }
    void setTrailing(const QString& text);
    TodayLabel* trailing() const { return m_trailing; }
    // A fresh content widget below the heading; the previous one goes.
    QWidget* freshBody();

private:
    TodayCardContext m_context;
    QWidget* m_headingRow;
    TodayLabel* m_trailing;
    QWidget* m_body = nullptr;
};

} // namespace kavori
