#pragma once

#include "app/ui/Colors.h"

#include <QFont>
#include <QWidget>
#include <functional>

namespace kavori {

// A line (or a wrapped paragraph) of plain text in one font, its colour a token read each time it
// paints, so it follows light and dark without being told. A single line is cut with an ellipsis
// when it gets less width than it needs, and then shows itself whole as a tooltip.
class TodayLabel : public QWidget {
    Q_OBJECT
public:
    using ColorToken = std::function<QColor(ColorScheme)>;

    TodayLabel(const QString& text, const QFont& font, ColorToken color, QWidget* parent = nullptr);

    const QString& text() const { return m_text; }
    void setText(const QString& text);
    void setColor(ColorToken color);
    void setTextFont(const QFont& font);
    void setWordWrap(bool wrap);
    void setStrikeOut(bool strike);
    // Digits each take the widest digit's cell, so counts do not shift sideways.
    void setFixedDigits(bool fixed);
    void setAlignment(Qt::Alignment alignment);
    // The opaque colour the label lies on, asked at every paint: its text is then copied from a
    // picture drawn onto that colour (see painting::paintTextOnGround) instead of shaped and drawn
    // again each time the label repaints. Unset, the text is drawn in place.
    void setGround(ColorToken ground);

    // Whether the line, at the label's width, is cut with an ellipsis.
    bool isCut() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return m_wrap; }
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The line as shown at a width (cut with an ellipsis when short of room), measured once.
    const QString& shownLine(qreal width) const;

    QString m_text;
    QFont m_font;
    ColorToken m_color;
    bool m_wrap = false;
    bool m_fixedDigits = false;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    ColorToken m_ground;
    mutable qreal m_shownWidth = -1;
    mutable QString m_shown;
};

} // namespace kavori
