#pragma once

#include <QColor>
#include <QWidget>

class QTimer;

namespace kavori {

// The app's one indeterminate spinner: a quarter arc in soft ink turning over a faint ring, or a
// three-quarter arc alone (on a filled button or inside a capsule). It turns only while it can be
// seen and holds still, as a plain arc, when the desktop asks for reduced motion. It takes no
// clicks: what it stands on does.
class KavoriSpinner : public QWidget {
    Q_OBJECT
public:
    enum class Look { ring, openArc };
    Q_ENUM(Look)

    explicit KavoriSpinner(int side = 16, QWidget* parent = nullptr);

    void setLook(Look look);
    // The arc's colour; invalid (the default) for the soft ink of the current look.
    void setColor(const QColor& color);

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
    Look m_look = Look::ring;
    QColor m_color;
    int m_angle = 0;
    int m_pinnedLeading = -1;
};

} // namespace kavori
