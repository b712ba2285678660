#pragma once

#include <QComboBox>

namespace kavori {

class AnimatedValue;

// A drop-down list box drawn as the app's own fields are: a rounded well in the container colour
// with the outline colour for its frame, the app's chevron, an accent frame while it has focus
// and a wash under the pointer. The platform style's square box and bevelled arrow button stood
// out among them, most of all in dark. Keyboard handling, the list that drops down and the items
// stay QComboBox's own.
class KavoriComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit KavoriComboBox(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void showPopup() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setHovered(bool hovered);

    AnimatedValue* m_hover;
    bool m_hovered = false;
};

} // namespace kavori
