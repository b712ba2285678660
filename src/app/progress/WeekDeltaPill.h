#pragma once

#include "ProgressFigures.h"

#include <QWidget>

namespace kavori {

// This week against the week before: "+15m vs previous week" in break green, a fall or no
// change in soft ink on a raised well.
class WeekDeltaPill : public QWidget {
    Q_OBJECT
public:
    explicit WeekDeltaPill(QWidget* parent = nullptr);

    void setDelta(qint64 delta);
    const progress::DeltaPill& pill() const { return m_pill; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    progress::DeltaPill m_pill = progress::deltaPill(0);
};

} // namespace kavori
