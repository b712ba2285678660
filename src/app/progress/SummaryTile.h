#pragma once

#include "ProgressFigures.h"

#include <QWidget>

namespace kavori {

// One figure of the monthly summary: title, value and detail on a paper tile.
class SummaryTile : public QWidget {
    Q_OBJECT
public:
    explicit SummaryTile(QWidget* parent = nullptr);

    void setTile(const progress::SummaryTile& tile);
    const progress::SummaryTile& tile() const { return m_tile; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    progress::SummaryTile m_tile;
};

} // namespace kavori
