#pragma once

#include "app/ui/KeptRows.h"
#include "core/workspace/ParkingLotItem.h"

#include <QFrame>
#include <vector>

class QLabel;
class QLineEdit;
class QVBoxLayout;
class QScrollArea;

namespace kavori {

class KavoriButton;
class ParkedThoughtRow;
class Workspace;

// Stray thoughts parked during a round: a field to jot one down, and the list of parked ones,
// each of which can become a task or be thrown away. The typed text stays while the screen lives.
class ParkingLotPopover : public QFrame {
    Q_OBJECT
public:
    explicit ParkingLotPopover(Workspace& workspace, QWidget* parent = nullptr);

    QLineEdit* field() const { return m_field; }
    KavoriButton* parkButton() const { return m_park; }
    void park();
    // Builds and measures the rows of the thoughts parked now. Done as the popover shows and on
    // each change while it is shown: never for a popover nobody opens.
    void showThoughts();
    void setVisible(bool visible) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void restyle();

    Workspace& m_workspace;
    QLabel* m_title;
    QLabel* m_note;
    QLineEdit* m_field;
    KavoriButton* m_park;
    QWidget* m_divider;
    QScrollArea* m_scroll;
    QWidget* m_list;
    QVBoxLayout* m_listLayout;
    KeptRows<QUuid, ParkedThoughtRow> m_rows { nullptr };
    // The thoughts the rows show.
    std::vector<ParkingLotItem> m_shownItems;
    bool m_shownOnce = false;
};

} // namespace kavori
