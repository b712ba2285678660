#pragma once

#include "core/workspace/TodayCardKind.h"

#include <QFrame>

class QVBoxLayout;

namespace kavori {

class KavoriButton;
class TodayLabel;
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

    // Sets the rows from the workspace: a card keeps its row while it stays in its section, so
    // the button just pressed keeps the keyboard focus as its row moves.
    void updateRows();

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

Q_SIGNALS:
    void hidden();

private:
    struct ShowingRow {
        TodayCardKind card;
        QWidget* row;
        KavoriButton* up;
        KavoriButton* down;
        KavoriButton* hide;
    };
    struct HiddenRow {
        TodayCardKind card;
        QWidget* row;
        KavoriButton* add;
    };
    QVBoxLayout* sectionBlock(const QString& heading, TodayLabel** label);
    ShowingRow makeShowingRow(TodayCardKind card);
    HiddenRow makeHiddenRow(TodayCardKind card);
    void retranslate();

    Workspace& m_workspace;
    QWidget* m_list;
    QVBoxLayout* m_listLayout;
    TodayLabel* m_showingHeading;
    QVBoxLayout* m_showingLayout;
    QWidget* m_addDivider;
    QWidget* m_addBlock;
    TodayLabel* m_addHeading;
    QVBoxLayout* m_addLayout;
    TodayLabel* m_title;
    TodayLabel* m_caption;
    std::vector<ShowingRow> m_showing;
    std::vector<HiddenRow> m_hidden;
};

} // namespace kavori
