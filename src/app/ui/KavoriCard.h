#pragma once

#include "KavoriPanel.h"

class QVBoxLayout;

namespace kavori {

// The standard card: its children stacked 14 points apart, 20 points inside a surface with a
// 16-point corner radius and a hairline outline, as wide as offered.
class KavoriCard : public KavoriPanel {
    Q_OBJECT
public:
    explicit KavoriCard(QWidget* parent = nullptr);

    void addWidget(QWidget* widget);
    QVBoxLayout* contentLayout() const { return m_layout; }

private:
    QVBoxLayout* m_layout;
};

} // namespace kavori
