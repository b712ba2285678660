#pragma once

#include "TodayCard.h"
#include "core/workspace/ParkingLotItem.h"

#include <vector>

class QLineEdit;

namespace kavori {

class KavoriButton;
class TodayLabel;

// Parks a stray thought and lists the three newest, each of which becomes a task or goes away.
// The field keeps its text and cursor across refreshes.
class BrainDumpCard : public TodayCard {
    Q_OBJECT
public:
    BrainDumpCard(const TodayCardContext& context, QWidget* parent = nullptr);
    void refresh() override;
    void addThought();
    QLineEdit* field() const { return m_field; }
    KavoriButton* parkButton() const { return m_park; }

private:
    QLineEdit* m_field;
    KavoriButton* m_park;
    // The newest thoughts' rows, kept and set in place; only a changed count adds or removes rows.
    struct Parked {
        QWidget* row;
        TodayLabel* text;
    };
    QWidget* m_list;
    std::vector<Parked> m_parked;
    struct Shown {
        Look look;
        // The newest three of the parked thoughts.
        std::vector<ParkingLotItem> newest;
        bool operator==(const Shown&) const = default;
    };
    std::optional<Shown> m_shown;
};

} // namespace kavori
