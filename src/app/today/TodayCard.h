#pragma once

#include "app/ui/Colors.h"
#include "app/ui/KavoriAccent.h"
#include "app/ui/KavoriCard.h"

#include <functional>
#include <optional>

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

// A card of the Today rail: the standard card with its heading; refresh() sets its content from
// the workspace, which the screen calls whenever the workspace changes. A card builds its body
// once and sets it in place, and only when what it shows differs from what it showed: most
// changes (a task's new version from a sync) leave a card as it was, and a control the keyboard
// is on stays where it is.
class TodayCard : public KavoriCard {
    Q_OBJECT
public:
    TodayCard(const TodayCardContext& context, const QString& heading, QWidget* parent = nullptr);

    virtual void refresh() = 0;

protected:
    // What a body is drawn with besides its own data; some pieces take their colour when built.
    struct Look {
        ColorScheme scheme = ColorScheme::light;
        bool reduceMotion = false;
        QString accentName;
        bool operator==(const Look&) const = default;
    };
    Look lookNow() const;
    // Whether the body already shows `now`; else remembers it as what the body is to show.
    template <class Shown> static bool showsAlready(std::optional<Shown>& shown, Shown&& now)
    {
        if (shown == now)
            return true;
        shown = std::move(now);
        return false;
    }

    Workspace& workspace() const { return m_context.workspace; }
    const TodayCardContext& context() const { return m_context; }
    KavoriAccent accentCase() const;
    std::function<QColor(ColorScheme)> accentToken() const;
    // The heading row, to add a trailing figure to.
    QWidget* headingRow() const { return m_headingRow; }
    void setTrailing(const QString& text);
    TodayLabel* trailing() const { return m_trailing; }
    // The content widget below the heading, made once by the card's constructor.
    QWidget* addBody();

private:
    TodayCardContext m_context;
    QWidget* m_headingRow;
    TodayLabel* m_trailing;
    QWidget* m_body = nullptr;
};

} // namespace kavori
