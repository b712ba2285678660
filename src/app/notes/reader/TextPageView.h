#pragma once

#include <QTextBrowser>

namespace kavori {

// The scrolling page of a Markdown or text document: the text in a column at most 680 points
// wide, centred, on a rounded surface card with a hairline edge. The text is selectable; links
// are reported, never followed by the view itself.
class TextPageView : public QTextBrowser {
    Q_OBJECT
public:
    explicit TextPageView(QWidget* parent = nullptr);

    // The card in viewport coordinates.
    QRectF cardRect() const;
    // Sets the text's margins to the centred column; again after the text is cleared.
    void placeColumn();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyColors();
};

} // namespace kavori
