#pragma once

#include <QWidget>

class QTimer;

namespace kavori {

// A small indeterminate spinner: a quarter arc in soft ink turning over a faint ring. It turns
// only while it can be seen and holds still, as a plain arc, when the desktop asks for reduced
// motion.
class KavoriSpinner : public QWidget {
    Q_OBJECT
public:
    explicit KavoriSpinner(int side = 16, QWidget* parent = nullptr);

    // Whether it is turning now (for tests and idle checks).
    bool isTurning() const;
    int angle() const { return m_angle; }
    // Keeps it centred on its parent's height, `leading` pixels in from the leading edge.
    void pinInParent(int leading);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateTurning();

    QTimer* m_timer;
    int m_angle = 0;
    int m_pinnedLeading = -1;
};

} // namespace kavori
