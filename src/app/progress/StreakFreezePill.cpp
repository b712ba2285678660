/*
 * Paints the streak and the freeze balance in one capsule, with a real button at its trailing end
 * while there is a freeze to spend. setFigures stores the figures, updates the button and asks the
 * layout for a new size; the pill paints all but the button itself. contentWidth and paintEvent go
 * through the same widths and gaps, so a change in one must be made in the other. A click is only
 * passed on as useFreezeClicked, and the new state comes back through setFigures.
 */
#include "StreakFreezePill.h"

#include "ProgressFigures.h"
#include "ProgressPaint.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriSpinner.h"
#include "app/ui/Painting.h"
#include "core/kit/Digits.h"

#include <QAbstractButton>
#include <QPainter>
#include <QResizeEvent>

namespace kavori {

namespace {

const QFont& figureFont()
{
    return KavoriFont::cached(12.5, QFont::DemiBold);
}
const QFont& wordFont()
{
    return KavoriFont::cached(12, QFont::Normal);
}
const QFont& buttonFont()
{
    return KavoriFont::cached(11.5, QFont::DemiBold);
}

// "Use freeze" on a faint accent capsule; while a freeze is being spent, the app's spinner in
// its place, and the button is disabled.
class UseFreezeButton : public QAbstractButton {
public:
    explicit UseFreezeButton(QWidget* parent)
        : QAbstractButton(parent)
        , m_spinner(new KavoriSpinner(16, this))
    {
        setText(QObject::tr("Use freeze"));
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        m_spinner->hide();
    }
    void setAccent(KavoriAccent accent)
    {
        m_accent = accent;
        update();
    }
    void setApplying(bool applying)
    {
        // The figures are set again at each refresh, so an unchanged state returns before it
        // touches the spinner or the layout.
        if (applying == m_applying)
            return;
        m_applying = applying;
        // Disabling the button blocks further clicks, and the accessible name puts into words what
        // the spinner shows only to the eye.
        setEnabled(!applying);
        setAccessibleName(applying ? QObject::tr("Applying streak freeze") : text());
        m_spinner->setVisible(applying);
        // The size hint differs between the two states: the text with its padding, or the
        // spinner's 16 by 16.
        updateGeometry();
        update();
    }
    bool isApplying() const { return m_applying; }
    QSize sizeHint() const override
    {
        if (m_applying)
            return QSize(16, 16);
        // Leaves 9 on either side of the text and 3 above and below it, so a text 60 wide makes a
        // button 78 wide.
        return QSize(int(progressui::textWidth(buttonFont(), text())) + 18, QFontMetrics(buttonFont()).height() + 6);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor accent = progressui::accentColor(m_accent);
        if (m_applying)
            return; // the spinner child fills it
        p.fillPath(painting::capsule(QRectF(rect())), withOpacity(accent, underMouse() ? 0.2 : 0.12));
        if (hasFocus()) {
            p.setPen(QPen(withOpacity(accent, 0.6), 1));
            p.drawPath(painting::capsule(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5)));
        }
        p.setFont(buttonFont());
        p.setPen(accent);
        p.drawText(rect(), Qt::AlignCenter, text());
    }
    void resizeEvent(QResizeEvent*) override
    {
        m_spinner->move((width() - m_spinner->width()) / 2, (height() - m_spinner->height()) / 2);
    }
    // The fill depends on underMouse, so entering and leaving must each ask for a repaint.
    void enterEvent(QEnterEvent*) override { update(); }
    void leaveEvent(QEvent*) override { update(); }

private:
    KavoriSpinner* m_spinner;
    KavoriAccent m_accent = KavoriAccent::pomodoro;
    bool m_applying = false;
};

QString balanceText(qint64 balance)
{
    return text::shownNumber(balance);
}

} // namespace

StreakFreezePill::StreakFreezePill(QWidget* parent)
    : QWidget(parent)
    , m_button(new UseFreezeButton(this))
{
    // The layout gives the pill exactly its size hint, so contentWidth has to cover all that is
    // painted.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_button->setObjectName(QStringLiteral("useFreeze"));
    m_button->hide();
    connect(m_button, &QAbstractButton::clicked, this, &StreakFreezePill::useFreezeClicked);
}

QAbstractButton* StreakFreezePill::useFreezeButton() const
{
    return m_button;
}

void StreakFreezePill::setFigures(qint64 streak, qint64 balance, bool applying)
{
    m_streak = streak;
    m_balance = balance;
    // The cast holds because the constructor makes m_button a UseFreezeButton.
    auto* button = static_cast<UseFreezeButton*>(m_button);
    // Comes before placeButton, which reads the size hint that this state decides.
    button->setApplying(applying);
    button->setVisible(balance >= 1);
    setAccessibleName(progress::streakText(streak) + QStringLiteral(", ") + balanceText(balance) + u' '
        + progress::freezeWord(balance));
    updateGeometry();
    // Placed here as well as in resizeEvent, because no resize comes when the pill's size stays
    // the same.
    placeButton();
    update();
}

void StreakFreezePill::setAccent(KavoriAccent accent)
{
    m_accent = accent;
    static_cast<UseFreezeButton*>(m_button)->setAccent(accent);
    update();
}

qreal StreakFreezePill::contentWidth() const
{
    // Flame and gap, streak, the divider with 8 on both sides, snowflake and gap, balance, gap and
    // word. With texts 40, 10 and 45 wide this comes to 147.5.
    qreal w = 11.5 + 5 + progressui::textWidth(figureFont(), progress::streakText(m_streak)) + 8 + 1 + 8 + 11 + 4
        + progressui::textWidth(figureFont(), balanceText(m_balance)) + 4
        + progressui::textWidth(wordFont(), progress::freezeWord(m_balance));
    // The same condition under which setFigures shows the button, so a hidden button takes up no
    // room.
    if (m_balance >= 1)
        w += 8 + m_button->sizeHint().width();
    return w;
}

QSize StreakFreezePill::sizeHint() const
{
    // Adds 13 at each end: a content of 147.5 rounds up to 148 and gives a pill 174 wide and 34
    // high.
    return QSize(int(std::ceil(contentWidth())) + 26, 7 + 20 + 7);
}

void StreakFreezePill::resizeEvent(QResizeEvent*)
{
    placeButton();
}

void StreakFreezePill::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A turn of direction need not resize the pill, so the button is moved to the other end here.
    if (event->type() == QEvent::LayoutDirectionChange)
        placeButton();
}

void StreakFreezePill::placeButton()
{
    // At the trailing end: the left, right to left.
    const QSize b = m_button->sizeHint();
    // The inset of 13 is the one at which painting starts. In a pill 260 wide a button of 78
    // stands at 169, or at 13 when right to left.
    const int x = layoutDirection() == Qt::RightToLeft ? 13 : width() - 13 - b.width();
    m_button->setGeometry(x, (height() - b.height()) / 2, b.width(), b.height());
}

void StreakFreezePill::paintEvent(QPaintEvent*)
{
    const ColorScheme s = progressui::scheme();
    const QColor accent = progressui::accentColor(m_accent);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in on each side, so the outline, 1 wide, isn't cut off at the widget's edge.
    const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.fillPath(painting::capsule(shape), kavoriSurface(s));
    p.setPen(QPen(kavoriOutline(s), 1));
    p.drawPath(painting::capsule(shape));

    // Laid out from the left, then mirrored right to left: each text in a box of its own width,
    // so nothing is pushed against the far end where the button sits.
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    // Mirrors a box about the pill's middle: in a pill 200 wide, one from 13 to 24.5 lands at
    // 175.5 to 187.
    const auto visual = [&](const QRectF& r) {
        return rightToLeft ? QRectF(width() - r.right(), r.top(), r.width(), r.height()) : r;
    };
    // Paints with the pen set before the call and returns the width used, by which the caller
    // moves x on.
    const auto text = [&](qreal x, const QFont& font, const QString& t) {
        const qreal w = progressui::textWidth(font, t);
        p.setFont(font);
        p.drawText(visual(QRectF(x, 0, w, height())), Qt::AlignCenter, t);
        return w;
    };
    const qreal midY = height() / 2.0;
    qreal x = 13;
    // Only the centre of this box counts, as paintSymbol draws a square of the given size around
    // it; the height of 2 just puts that centre at midY. A streak below 1 turns the flame from the
    // accent to soft ink.
    progressui::paintSymbol(p, visual(QRectF(x, midY - 1, 11.5, 2)).center(), 11.5, QStringLiteral("flame.fill"),
        m_streak < 1 ? kavoriInkSoft(s) : accent);
    x += 11.5 + 5;
    p.setPen(kavoriInk(s));
    x += text(x, figureFont(), progress::streakText(m_streak)) + 8;
    p.fillRect(visual(QRectF(x, midY - 7, 1, 14)), kavoriOutline(s));
    x += 1 + 8;
    progressui::paintSymbol(p, visual(QRectF(x, midY - 1, 11, 2)).center(), 11, QStringLiteral("snowflake"),
        m_balance < 1 ? kavoriInkSoft(s) : accent);
    x += 11 + 4;
    p.setPen(kavoriInk(s));
    x += text(x, figureFont(), balanceText(m_balance)) + 4;
    p.setPen(kavoriInkSoft(s));
    // The last step needs no new x, since the button is placed from the opposite end by
    // placeButton.
    text(x, wordFont(), progress::freezeWord(m_balance));
}

} // namespace kavori
