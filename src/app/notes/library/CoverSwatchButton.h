#pragma once

#include <QAbstractButton>

namespace kavori {

// A round swatch of one notebook cover in the new-notebook sheet: the chosen one wears an ink
// ring standing clear of it, a light cover a hairline so it shows on pale paper; it grows a
// little under the pointer unless reduce motion is on.
class CoverSwatchButton : public QAbstractButton {
    Q_OBJECT
public:
    CoverSwatchButton(const QString& key, QWidget* parent = nullptr);

    const QString& key() const { return m_key; }
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    bool isHovered() const { return m_hovered; }
    QSize sizeHint() const override { return { 34, 34 }; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QString m_key;
    bool m_selected = false;
    bool m_hovered = false;
};

} // namespace kavori
