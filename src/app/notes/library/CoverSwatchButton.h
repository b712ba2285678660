#pragma once

#include <QAbstractButton>

namespace kavori {

class AnimatedValue;

// A round swatch of one notebook cover in the new-notebook sheet: the chosen one wears an ink
// ring standing clear of it, a light cover a hairline so it shows on pale paper. Under the
// pointer it grows to 1.08 about its centre with the hover ease, unless reduce motion is on.
class CoverSwatchButton : public QAbstractButton {
    Q_OBJECT
public:
    CoverSwatchButton(const QString& key, QWidget* parent = nullptr);

    const QString& key() const { return m_key; }
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    bool isHovered() const { return m_hovered; }
    // The swatch's size now, 1 at rest … 1.08 under the pointer.
    qreal scale() const;
    bool isAnimating() const;
    // Room for the grown swatch with its ring and the focus ring.
    QSize sizeHint() const override { return { 38, 38 }; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QString m_key;
    bool m_selected = false;
    void setHovered(bool hovered);

    bool m_hovered = false;
    AnimatedValue* m_grow;
};

} // namespace kavori
