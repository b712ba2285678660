#pragma once

#include <QAbstractButton>

namespace kavori {

// The inspector's small pill button: a capsule on the container-high fill, a stronger ink wash
// and semibold ink text while active, dimmed to 45 % and unclickable while disabled.
class DuePill : public QAbstractButton {
    Q_OBJECT
public:
    explicit DuePill(const QString& title, QWidget* parent = nullptr);

    bool isActive() const { return m_active; }
    void setActive(bool active);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont labelFont() const;
    bool m_active = false;
};

} // namespace kavori
