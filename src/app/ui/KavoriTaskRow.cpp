#include "KavoriTaskRow.h"

#include "AnimatedValue.h"
#include "Appearance.h"
#include "KavoriButton.h"
#include "KavoriCheckCircle.h"
#include "KavoriFont.h"
#include "Painting.h"
#include "PlainText.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>
#include <cmath>

namespace kavori {
namespace {

constexpr qreal padV = 9;
constexpr qreal padH = 10;
constexpr qreal spacing = 12;
constexpr qreal trailingSpacing = 8;
constexpr qreal checkSide = 19;
constexpr qreal startSide = 26;
constexpr qreal chipPadH = 8;
constexpr qreal chipPadV = 2;

QFont chipFont()
{
    return KavoriFont::ui(11.5, QFont::Medium);
}

QFont estimateFont()
{
    return KavoriFont::ui(12, QFont::Normal);
}

// Wraps text into at most two lines at width; a longer text ends the second line in an ellipsis.
QStringList wrapTwoLines(const QString& text, const QFont& font, qreal width)
{
    if (text.isEmpty() || width <= 0)
        return { text };
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        if (lines.size() == 1) {
            // The second line takes everything left, cut to fit.
            const QString rest = text.mid(line.textStart()).simplified();
            lines << QFontMetricsF(font).elidedText(rest, Qt::ElideRight, width);
            break;
        }
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

} // namespace

KavoriTaskRow::KavoriTaskRow(const FocusTask& task, const QColor& accent, bool isSelected, QWidget* parent)
    : QWidget(parent)
    , m_task(task)
    , m_accent(accent)
    , m_selected(isSelected)
    , m_check(new KavoriCheckCircle(task.completed, accent, this))
    , m_start(KavoriButton::icon(QStringLiteral("play.fill"), startSide, 11, this))
    , m_hover(new AnimatedValue(0, this))
    , m_startReveal(new AnimatedValue(0, this))
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    plainText::setToolTip(m_start, tr("Start focus"));
    m_start->setAccessibleName(tr("Start focus"));
    m_start->hide();
    m_start->setFadeOpacity(0);

    connect(m_check, &QAbstractButton::clicked, this, &KavoriTaskRow::toggleRequested);
    connect(m_start, &QAbstractButton::clicked, this, &KavoriTaskRow::startRequested);
    connect(m_hover, &AnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
    connect(m_startReveal, &AnimatedValue::valueChanged, this, [this] {
        m_start->setFadeOpacity(m_startReveal->value());
        // Hidden once faded out, so it neither paints nor takes clicks.
        if (m_startReveal->value() <= 0 && !showsStart())
            m_start->hide();
    });
    connect(&Appearance::shared(), &Appearance::changed, this, qOverload<>(&QWidget::update));
}

void KavoriTaskRow::setTask(const FocusTask& task)
{
    m_task = task;
    m_check->setDone(task.completed);
    setHovered(m_hovered); // a completed task hides the start button
    updateGeometry();
    relayout();
    update();
}

void KavoriTaskRow::setAccent(const QColor& accent)
{
    m_accent = accent;
    m_check->setAccent(accent);
    update();
}

void KavoriTaskRow::setSelected(bool selected)
{
    m_selected = selected;
    update();
}

bool KavoriTaskRow::showsStart() const
{
    return m_hovered && !m_task.completed;
}

QFont KavoriTaskRow::titleFont() const
{
    QFont font = KavoriFont::ui(14.5, QFont::Normal);
    font.setStrikeOut(m_task.completed);
    return font;
}

std::optional<QString> KavoriTaskRow::chipText() const
{
    if (m_task.project == u"Inbox")
        return std::nullopt;
    return m_task.project;
}

std::optional<QString> KavoriTaskRow::estimateText() const
{
    if (!m_task.estimatedMinutes)
        return std::nullopt;
    return tr("%1m").arg(*m_task.estimatedMinutes);
}

KavoriTaskRow::Layout KavoriTaskRow::layoutFor(qreal width, bool withStart) const
{
    Layout l;
    // Trailing group, laid out from the right edge.
    std::vector<std::pair<int, QSizeF>> trailing; // 0 chip, 1 estimate, 2 start
    if (const auto chip = chipText()) {
        const QFontMetricsF fm(chipFont());
        trailing.push_back({ 0,
            QSizeF(std::ceil(fm.horizontalAdvance(*chip)) + 2 * chipPadH, std::ceil(fm.height()) + 2 * chipPadV) });
    }
    if (const auto estimate = estimateText())
        trailing.push_back({ 1,
            QSizeF(std::ceil(fixedDigitsWidth(estimateFont(), *estimate)),
                std::ceil(QFontMetricsF(estimateFont()).height())) });
    if (withStart)
        trailing.push_back({ 2, QSizeF(startSide, startSide) });
    qreal trailingWidth = 0;
    for (const auto& [kind, size] : trailing)
        trailingWidth += size.width();
    if (!trailing.empty())
        trailingWidth += trailingSpacing * qreal(trailing.size() - 1);

    const qreal titleX = padH + checkSide + spacing;
    const qreal titleWidth
        = std::max<qreal>(20, width - padH - titleX - (trailing.empty() ? 0 : trailingWidth + spacing));
    const QFont font = titleFont();
    l.titleLines = wrapTwoLines(m_task.title, font, titleWidth);
    const qreal lineHeight = std::ceil(QFontMetricsF(font).height());
    const qreal titleHeight = lineHeight * qreal(l.titleLines.size());

    // The start button's height is always reserved so rows do not jump when it appears.
    qreal content = std::max({ checkSide, titleHeight, startSide });
    for (const auto& [kind, size] : trailing)
        content = std::max(content, size.height());
    l.height = std::ceil(content + 2 * padV);
    const qreal midY = l.height / 2;

    l.check = QRectF(padH, midY - checkSide / 2, checkSide, checkSide);
    l.title = QRectF(titleX, midY - titleHeight / 2, titleWidth, titleHeight);
    qreal x = width - padH - trailingWidth;
    for (const auto& [kind, size] : trailing) {
        const QRectF r(x, midY - size.height() / 2, size.width(), size.height());
        if (kind == 0)
            l.chip = r;
        else if (kind == 1)
            l.estimate = r;
        else
            l.start = r;
        x += size.width() + trailingSpacing;
    }
    return l;
}

QStringList KavoriTaskRow::titleLines() const
{
    return layoutFor(width(), showsStart()).titleLines;
}

int KavoriTaskRow::heightForWidth(int width) const
{
    return int(layoutFor(width, true).height);
}

QSize KavoriTaskRow::sizeHint() const
{
    const int w = std::max(width(), 360);
    return { w, heightForWidth(w) };
}

QSize KavoriTaskRow::minimumSizeHint() const
{
    return { 160, heightForWidth(160) };
}

void KavoriTaskRow::relayout()
{
    const Layout l = layoutFor(width(), showsStart());
    m_check->move(l.check.topLeft().toPoint());
    // The start button keeps its place while it fades out.
    const Layout shown = layoutFor(width(), true);
    m_start->setGeometry(shown.start->toAlignedRect());
}

void KavoriTaskRow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void KavoriTaskRow::paintEvent(QPaintEvent*)
{
    const ColorScheme scheme = Appearance::shared().scheme();
    const Layout l = layoutFor(width(), showsStart());
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    painting::paintRowHighlight(p, rect(), 8, m_selected, m_hover->value(), scheme);
    if (hasFocus()) {
        p.setPen(QPen(withOpacity(m_accent, 0.55), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(painting::roundedRect(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), 8));
    }

    const QFont font = titleFont();
    p.setFont(font);
    p.setPen(m_task.completed ? kavoriInkSoft(scheme) : kavoriInk(scheme));
    const qreal lineHeight = std::ceil(QFontMetricsF(font).height());
    for (int i = 0; i < l.titleLines.size(); ++i) {
        const QRectF line(l.title.left(), l.title.top() + i * lineHeight, l.title.width(), lineHeight);
        p.drawText(line, Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine, l.titleLines[i]);
    }

    if (l.chip) {
        p.fillPath(painting::capsule(*l.chip), kavoriContainerHigh(scheme));
        p.setFont(chipFont());
        p.setPen(kavoriInkSoft(scheme));
        p.drawText(*l.chip, Qt::AlignCenter | Qt::TextSingleLine, *chipText());
    }
    if (l.estimate) {
        p.setFont(estimateFont());
        p.setPen(kavoriInkSoft(scheme));
        drawFixedDigits(p, *l.estimate, Qt::AlignLeft | Qt::AlignVCenter, *estimateText());
    }
}

void KavoriTaskRow::setHovered(bool hovered)
{
    const bool wasShowing = showsStart();
    m_hovered = hovered;
    const bool reduce = Appearance::shared().reduceMotion();
    m_hover->animateTo(hovered ? 1 : 0, KavoriMotion::hover(), reduce);
    if (showsStart() != wasShowing || (showsStart() && m_start->isHidden())) {
        relayout();
        if (showsStart()) {
            m_start->show();
            m_start->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        } else {
            m_start->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        }
        m_startReveal->animateTo(showsStart() ? 1 : 0, KavoriMotion::hover(), reduce);
        if (!showsStart() && !m_startReveal->isAnimating())
            m_start->hide();
    }
    update();
}

void KavoriTaskRow::enterEvent(QEnterEvent* event)
{
    setHovered(true);
    QWidget::enterEvent(event);
}

void KavoriTaskRow::leaveEvent(QEvent* event)
{
    setHovered(false);
    QWidget::leaveEvent(event);
}

void KavoriTaskRow::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void KavoriTaskRow::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        Q_EMIT selectRequested();
}

void KavoriTaskRow::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
        Q_EMIT toggleRequested();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Q_EMIT selectRequested();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void KavoriTaskRow::focusInEvent(QFocusEvent* event)
{
    update();
    QWidget::focusInEvent(event);
}

void KavoriTaskRow::focusOutEvent(QFocusEvent* event)
{
    update();
    QWidget::focusOutEvent(event);
}

} // namespace kavori
