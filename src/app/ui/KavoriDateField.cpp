/*
 * Turns a QDateEdit into a custom-drawn field with a separate calendar popup. The base class keeps
 * the date and the text editing; paintEvent() draws the well and chevron, and the transparent line
 * edit draws the text over them. showPopup() copies range, date, direction and locale into the
 * calendar at each opening, and choose() writes the picked day back, closes the popup and returns
 * the focus. The base class also positions the line edit, so the handlers that place it call the
 * base class first and placeEditor() afterwards.
 */
#include "KavoriDateField.h"

#include "AnimatedValue.h"
#include "Appearance.h"
#include "KavoriCalendar.h"
#include "KavoriFont.h"
#include "KavoriIcons.h"
#include "KavoriMotion.h"
#include "Painting.h"
#include "PopupPlacement.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <algorithm>

namespace kavori {

namespace {

// As the sheets' text fields: radius 10, padded 12 by 10, the text at 14.5.
constexpr qreal fieldRadius = 10;
constexpr int fieldPaddingH = 12;
constexpr int fieldPaddingV = 10;
constexpr int fieldChevronSide = 12;
constexpr int fieldChevronGap = 8;

} // namespace

KavoriDateField::KavoriDateField(QDate date, QWidget* parent)
    : QDateEdit(date, parent)
    , m_hover(new AnimatedValue(0, this))
    , m_today(QDate::currentDate())
{
    setAttribute(Qt::WA_Hover);
    setFrame(false);
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    // The calendar is the app's own, not QDateEdit's popup.
    setCalendarPopup(false);
    setFont(KavoriFont::ui(14.5, QFont::Normal));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    connect(m_hover, &AnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
    connect(&Appearance::shared(), &Appearance::changed, this, &KavoriDateField::applyAppearance);
    applyAppearance();
}

void KavoriDateField::setToday(QDate today)
{
    // Kept as well as passed on, because the calendar may not exist yet; calendar() reads it on
    // creation.
    m_today = today;
    if (m_calendar)
        m_calendar->setToday(today);
}

KavoriCalendar* KavoriDateField::calendar()
{
    if (m_calendar)
        return m_calendar;
    // Parented to the field, which therefore deletes it, while the popup flag still makes it a
    // window of its own.
    m_calendar = new KavoriCalendar(this);
    m_calendar->setWindowFlags(Qt::Popup);
    m_calendar->setAttribute(Qt::WA_TranslucentBackground);
    m_calendar->setToday(m_today);
    // Return in the calendar emits activated without clicked, so both lead to choose(); when both
    // fire for one day, the second call sets the same date again.
    connect(m_calendar, &QCalendarWidget::clicked, this, &KavoriDateField::choose);
    connect(m_calendar, &QCalendarWidget::activated, this, &KavoriDateField::choose);
    return m_calendar;
}

bool KavoriDateField::isPopupVisible() const
{
    return m_calendar && m_calendar->isVisible();
}

void KavoriDateField::showPopup()
{
    if (isReadOnly() || isPopupVisible())
        return;
    KavoriCalendar* popup = calendar();
    // The range goes first: the calendar clamps a selected date to its range, so a range left from
    // an earlier opening could alter the date.
    popup->setDateRange(minimumDate(), maximumDate());
    popup->setSelectedDate(date());
    popup->setCurrentPage(date().year(), date().month());
    // A window does not inherit direction or locale from its parent widget, so both are handed
    // over.
    popup->setLayoutDirection(layoutDirection());
    popup->setLocale(locale());
    // Below the field, or above it near the bottom, and always whole on the screen: the popup
    // is a window of its own and may reach past the sheet and the main window.
    const QRect anchor(mapToGlobal(QPoint(0, 0)), size());
    QRect bounds = anchor;
    if (const QScreen* here = screen())
        bounds = here->availableGeometry();
    popup->move(popupPlacement::place(anchor, popup->size(), bounds, popupPlacement::Side::below, 6));
    popup->show();
    popup->setFocus(Qt::PopupFocusReason);
}

void KavoriDateField::hidePopup()
{
    if (m_calendar)
        m_calendar->hide();
}

void KavoriDateField::choose(QDate date)
{
    // An invalid date leaves the field's value alone but still closes the calendar.
    if (date.isValid())
        setDate(date);
    hidePopup();
    setFocus(Qt::PopupFocusReason);
}

QSize KavoriDateField::sizeHint() const
{
    const QFontMetrics fm(font());
    // Wide enough for the longest day and month of the format.
    const QString widest = textFromDateTime(QDateTime(QDate(2000, 12, 28), QTime(23, 59)));
    const int textWidth = std::max(fm.horizontalAdvance(widest), fm.horizontalAdvance(text()));
    // A text 90 wide gives 12 + 90 + 6 + 8 + 12 + 12 = 140; placeEditor() takes 44 of that back
    // and leaves the editor 96, the text plus 6.
    return { fieldPaddingH + textWidth + 6 + fieldChevronGap + fieldChevronSide + fieldPaddingH,
        fm.height() + 2 * fieldPaddingV };
}

QSize KavoriDateField::minimumSizeHint() const
{
    return sizeHint();
}

QRect KavoriDateField::chevronRect() const
{
    // At a size of 140 by 38 this is x 116, y 13; right-to-left mirrors it to x 12.
    const QRect chevron(width() - fieldPaddingH - fieldChevronSide, (height() - fieldChevronSide) / 2, fieldChevronSide,
        fieldChevronSide);
    return QStyle::visualRect(layoutDirection(), rect(), chevron);
}

void KavoriDateField::placeEditor()
{
    const QRect text(fieldPaddingH, 0, width() - 2 * fieldPaddingH - fieldChevronGap - fieldChevronSide, height());
    lineEdit()->setGeometry(QStyle::visualRect(layoutDirection(), rect(), text));
}

void KavoriDateField::applyAppearance()
{
    const ColorScheme scheme = Appearance::shared().scheme();
    // The well is painted here; the line edit inside only draws the text.
    QPalette palette;
    palette.setBrush(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, kavoriInk(scheme));
    lineEdit()->setPalette(palette);
    update();
}

void KavoriDateField::paintEvent(QPaintEvent*)
{
    const ColorScheme scheme = Appearance::shared().scheme();
    const bool enabled = isEnabled();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(enabled ? 1.0 : 0.45);
    const QPainterPath well = painting::roundedRect(QRectF(rect()), fieldRadius);
    p.fillPath(well, kavoriContainerHigh(scheme));
    if (enabled && m_hover->value() > 0)
        p.fillPath(well, withOpacity(kavoriInk(scheme), painting::hoverWashOpacity(scheme) * m_hover->value()));
    // The open calendar holds the focus, so the popup test keeps the accent frame on the field
    // meanwhile.
    if (hasFocus() || isPopupVisible()) {
        // Keyboard users must see where they are: the accent the theme highlights with.
        p.setPen(QPen(palette().color(QPalette::Active, QPalette::Highlight), 1.5));
        // Inset by half the pen's width, so the stroke is not clipped at the widget's edge.
        p.drawPath(painting::roundedRect(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), fieldRadius - 0.25));
    }
    icons::paint(p, chevronRect(), QStringLiteral("chevron.down"), kavoriInkSoft(scheme));
}

void KavoriDateField::keyPressEvent(QKeyEvent* event)
{
    const bool altDown = event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier);
    // F4 counts only without modifiers, the keypad flag aside, so Alt+F4 goes on to the base
    // class.
    if (altDown || (event->key() == Qt::Key_F4 && !(event->modifiers() & ~Qt::KeypadModifier))) {
        showPopup();
        event->accept();
        return;
    }
    QDateEdit::keyPressEvent(event);
}

void KavoriDateField::mousePressEvent(QMouseEvent* event)
{
    // The text takes its own clicks; the rest of the well, the chevron's end, opens the calendar.
    if (event->button() == Qt::LeftButton && !lineEdit()->geometry().contains(event->position().toPoint())) {
        event->accept();
        setFocus(Qt::MouseFocusReason);
        showPopup();
        return;
    }
    QDateEdit::mousePressEvent(event);
}

void KavoriDateField::resizeEvent(QResizeEvent* event)
{
    QDateEdit::resizeEvent(event);
    // Comes after the base class, which has just put the line edit where the style wants it.
    placeEditor();
}

void KavoriDateField::showEvent(QShowEvent* event)
{
    QDateEdit::showEvent(event);
    placeEditor();
}

void KavoriDateField::changeEvent(QEvent* event)
{
    QDateEdit::changeEvent(event);
    switch (event->type()) {
    case QEvent::StyleChange:
    case QEvent::FontChange:
    case QEvent::LayoutDirectionChange:
        placeEditor();
        break;
    case QEvent::EnabledChange:
        update();
        break;
    default:
        break;
    }
}

void KavoriDateField::focusInEvent(QFocusEvent* event)
{
    QDateEdit::focusInEvent(event);
    // The accent frame depends on the focus and is drawn here, so the whole field is repainted.
    update();
}

void KavoriDateField::focusOutEvent(QFocusEvent* event)
{
    QDateEdit::focusOutEvent(event);
    update();
}

void KavoriDateField::enterEvent(QEnterEvent* event)
{
    m_hover->animateTo(1, KavoriMotion::hover(), Appearance::shared().reduceMotion());
    QDateEdit::enterEvent(event);
}

void KavoriDateField::leaveEvent(QEvent* event)
{
    m_hover->animateTo(0, KavoriMotion::hover(), Appearance::shared().reduceMotion());
    QDateEdit::leaveEvent(event);
}

} // namespace kavori
