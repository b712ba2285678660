/*
 * Shows rich text in a centred column and paints a card behind it. The text margins and the card's
 * rectangle follow the same width rule, so the two stay aligned when the viewport is resized. A
 * change to that arithmetic has to be made in both places.
 */
#include "TextPageView.h"

#include "app/ui/Appearance.h"
#include "app/ui/Colors.h"

#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextFrame>
#include <algorithm>

namespace kavori {
namespace {

constexpr qreal kOuterInset = 36;
constexpr qreal kInnerInset = 32;
constexpr qreal kMaxCardWidth = 680;

// The viewport less 36 on each side, at most 680 and at least 104. A viewport 1000 wide gives 680,
// one 500 wide gives 428, and one 120 wide gives 104 instead of 48, which keeps 40 for the text.
qreal cardWidthFor(qreal viewportWidth)
{
    return std::max<qreal>(std::min(kMaxCardWidth, viewportWidth - 2 * kOuterInset), 2 * kInnerInset + 40);
}

} // namespace

TextPageView::TextPageView(QWidget* parent)
    : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setFrameShape(QFrame::NoFrame);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::LinksAccessibleByMouse
        | Qt::LinksAccessibleByKeyboard);
    // Always shown, so the column doesn't shift sideways when the text grows past the viewport's
    // height.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The frame margins from placeColumn are the whole inset; a document margin on top would push
    // the text out of line with the card.
    document()->setDocumentMargin(0);
    connect(&Appearance::shared(), &Appearance::changed, this, &TextPageView::applyColors);
    applyColors();
}

void TextPageView::applyColors()
{
    const ColorScheme scheme = Appearance::shared().scheme();
    QPalette p = palette();
    p.setColor(QPalette::Base, kavoriPaper(scheme));
    p.setColor(QPalette::Text, kavoriInk(scheme));
    setPalette(p);
    viewport()->update();
}

void TextPageView::placeColumn()
{
    const qreal width = viewport()->width();
    const qreal card = cardWidthFor(width);
    // A viewport 1000 wide leaves 160 beside the card, so the text starts at 160 + 32 = 192.
    const qreal left = std::max<qreal>((width - card) / 2, 0);
    QTextFrameFormat format = document()->rootFrame()->frameFormat();
    format.setLeftMargin(left + kInnerInset);
    format.setRightMargin(std::max<qreal>(width - left - card, 0) + kInnerInset);
    format.setTopMargin(kOuterInset + kInnerInset);
    format.setBottomMargin(kOuterInset + kInnerInset);
    document()->rootFrame()->setFrameFormat(format);
}

QRectF TextPageView::cardRect() const
{
    const qreal width = viewport()->width();
    const qreal card = cardWidthFor(width);
    const qreal left = std::max<qreal>((width - card) / 2, 0);
    // The document's height includes the frame margins, so taking off both outer insets leaves the
    // text plus 32 above and below.
    const qreal height = document()->size().height() - 2 * kOuterInset;
    return QRectF(left, kOuterInset - verticalScrollBar()->value(), card, std::max<qreal>(height, 0));
}

void TextPageView::resizeEvent(QResizeEvent* event)
{
    QTextBrowser::resizeEvent(event);
    placeColumn();
}

void TextPageView::paintEvent(QPaintEvent* event)
{
    {
        const ColorScheme scheme = Appearance::shared().scheme();
        // This painter must end before the base class opens its own on the same viewport, hence
        // the enclosing scope.
        QPainter painter(viewport());
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(kavoriOutline(scheme), 1));
        painter.setBrush(kavoriSurface(scheme));
        painter.drawRoundedRect(cardRect().adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
    }
    QTextBrowser::paintEvent(event);
}

} // namespace kavori
