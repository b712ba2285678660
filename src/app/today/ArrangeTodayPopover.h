#pragma once

#include "workspace/TodayCardKind.h"

#include <QFrame>

class QVBoxLayout;

namespace kavori {

class KavoriButton;
class Workspace;

// The panel behind "Arrange Today": the rail's cards in order, each with move up, move down and
// hide, then the hidden cards in their standard order, each with add. Every button calls one card
// operation of the workspace; the rows follow the workspace while the panel stays open.
class ArrangeTodayPopover : public QFrame {
    Q_OBJECT
public:
    explicit ArrangeTodayPopover(Workspace& workspace, QWidget* parent = nullptr);

    enum class Action { moveUp, moveDown, hide, add };
    // The button of one row, or none when the card has no such button now.
    KavoriButton* button(TodayCardKind card, Action action) const;
    // Titles as listed, top to bottom, in each section.
    QStringList showingTitles() const;
    QStringList addTitles() const;
    bool showsAddSection() const;

    void rebuild();

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

Q_SIGNALS:
    void hidden();

private:
    Workspace& m_workspace;
    QWidget* m_list;
    QVBoxLayout* m_listLayout;
};

} // namespace kavori
