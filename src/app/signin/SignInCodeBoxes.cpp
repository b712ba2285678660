/*
 * Shows a short code as a row of painted boxes while a hidden line edit does the real text input.
 * Typing reaches onTextEdited() and a value from the owner reaches setDigits(); both clean the
 * text, store it in m_digits and then refresh the characters, the caret and the painting. Each box
 * keeps its own drawn character and presence value, so a deleted character can still fade out
 * after m_digits has lost it. paintEvent() only combines this state with the shake offset and the
 * caret opacity.
 */
#include "SignInCodeBoxes.h"

#include "SignInPaint.h"
#include "app/ui/AnimatedValue.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriFont.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QVariantAnimation>

namespace kavori {

namespace {

// The header sizes m_drawn and m_presence with a literal 6, so this count and those arrays have to
// change together.
constexpr int boxCount = 6;
constexpr qreal spacing = 8;
constexpr qreal boxHeight = 50;

// Splits by code point rather than by QChar, so a character stored as a surrogate pair still
// counts as one box.
QStringList characters(const QString& text)
{
    QStringList list;
    for (const char32_t c : text.toUcs4())
        list.append(QString::fromUcs4(&c, 1));
    return list;
}

} // namespace

SignInCodeBoxes::SignInCodeBoxes(QWidget* parent)
    : QWidget(parent)
    , m_input(new QLineEdit(this))
    , m_accent(signin::pomodoroRed(Appearance::shared().scheme()))
    , m_shake(new QVariantAnimation(this))
    , m_blink(new QVariantAnimation(this))
{
    signin::ensureResources();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(int(boxHeight));
    setCursor(Qt::IBeamCursor);
    setFocusProxy(m_input);
    // The field takes the keys and pastes; the boxes draw what it holds.
    m_input->setFrame(false);
    m_input->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_input->setInputMethodHints(Qt::ImhDigitsOnly);
    QPalette pal = m_input->palette();
    // Text, selection and background are all transparent, so nothing of the field shows through
    // beside the painted boxes.
    pal.setColor(QPalette::Base, Qt::transparent);
    pal.setColor(QPalette::Text, Qt::transparent);
    pal.setColor(QPalette::Highlight, Qt::transparent);
    pal.setColor(QPalette::HighlightedText, Qt::transparent);
    m_input->setPalette(pal);
    m_input->setAccessibleName(tr("Sign-in code"));
    // textEdited fires only for the user's edits, not for setText(), so values set by the owner
    // never come back as digitsEdited.
    connect(m_input, &QLineEdit::textEdited, this, &SignInCodeBoxes::onTextEdited);
    connect(m_input, &QLineEdit::textChanged, this, [this] { updateCaret(); });

    m_shake->setEasingCurve(QEasingCurve::OutCubic);
    m_shake->setDuration(360);
    connect(m_shake, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_shakeValue = v.toReal();
        update();
    });
    // Fades out over 0.55 s and back in: one blink every 1.1 s.
    m_blink->setStartValue(1.0);
    m_blink->setKeyValueAt(0.5, 0.0);
    m_blink->setEndValue(1.0);
    m_blink->setDuration(1100);
    m_blink->setEasingCurve(QEasingCurve::InOutSine);
    m_blink->setLoopCount(-1);
    connect(m_blink, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_caretOpacity = v.toReal();
        update();
    });
    connect(&Appearance::shared(), &Appearance::changed, this, [this] { updateCaret(); });
    for (int i = 0; i < boxCount; ++i) {
        m_presence[i] = new AnimatedValue(1, this);
        connect(m_presence[i], &AnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
        // A character that has faded out is no longer drawn.
        connect(m_presence[i], &AnimatedValue::settled, this, [this, i] {
            // Both tests are needed: the fade must have reached 0, and the code must still be too
            // short for this box, or a character typed again in the meantime would be erased.
            if (m_presence[i]->value() <= 0 && i >= characters(m_digits).size())
                m_drawn[i].clear();
        });
    }
}

qreal SignInCodeBoxes::characterPresence(int index) const
{
    return m_presence.at(index)->value();
}

// Compares the new code with what each box draws. Going from "12" to "13" leaves box 0 alone and
// restarts box 1 from 0 with the 3; going from "12" to "1" keeps the 2 in box 1 while its presence
// runs to 0.
void SignInCodeBoxes::animateCharacters()
{
    const QStringList now = characters(m_digits).mid(0, boxCount);
    const bool instant = Appearance::shared().reduceMotion() || !isVisible();
    for (int i = 0; i < boxCount; ++i) {
        AnimatedValue* presence = m_presence[i];
        if (i < now.size()) {
            // The target is checked too: the same character typed again while it fades out must
            // turn round, and it then grows from its present value instead of jumping to 0.
            if (m_drawn[i] == now[i] && presence->target() >= 1)
                continue;
            const bool arrives = m_drawn[i] != now[i];
            m_drawn[i] = now[i];
            if (arrives && !instant)
                presence->setImmediately(0);
            presence->animateTo(1, KavoriMotion::press(), instant);
        } else if (!m_drawn[i].isEmpty()) {
            presence->animateTo(0, KavoriMotion::press(), instant);
        }
    }
}

// Six boxes of 44 and five gaps of 8 give 304 by 50.
QSize SignInCodeBoxes::sizeHint() const
{
    return QSize(int(boxCount * 44 + (boxCount - 1) * spacing), int(boxHeight));
}

void SignInCodeBoxes::setDigits(const QString& digits)
{
    const QString cleaned = signin::codeBoxDigits(digits);
    // Skipped when equal, since setText() moves the cursor to the end and drops the undo history.
    if (m_input->text() != cleaned)
        m_input->setText(cleaned);
    if (m_digits == cleaned)
        return;
    m_digits = cleaned;
    animateCharacters();
    // Needed even though setText() above already led to updateCaret(): that call still saw the old
    // m_digits.
    updateCaret();
    update();
}

void SignInCodeBoxes::onTextEdited(const QString& text)
{
    const QString cleaned = signin::codeBoxDigits(text);
    // Written back only when it differs, so the cursor stays put while typing digits.
    if (cleaned != text)
        m_input->setText(cleaned);
    // Typing a letter after "12" cleans back to "12", so the edit ends here without a signal.
    if (cleaned == m_digits)
        return;
    m_digits = cleaned;
    animateCharacters();
    updateCaret();
    update();
    Q_EMIT digitsEdited(cleaned);
}

void SignInCodeBoxes::setHasError(bool hasError)
{
    if (m_hasError == hasError)
        return;
    m_hasError = hasError;
    updateCaret();
    update();
}

void SignInCodeBoxes::setAccent(const QColor& accent)
{
    m_accent = accent;
    update();
}

// With three digits the caret is in box 3, counted from 0; a full code or an error gives -1.
int SignInCodeBoxes::currentIndex() const
{
    const int count = int(characters(m_digits).size());
    return !m_hasError && count < boxCount ? count : -1;
}

void SignInCodeBoxes::shake(int count)
{
    if (Appearance::shared().reduceMotion()) {
        m_shakeValue = count;
        update();
        return;
    }
    // A shake still running is dropped for the new one. A count of 3 runs the value from 2 to 3.
    m_shake->stop();
    m_shake->setStartValue(qreal(count - 1));
    m_shake->setEndValue(qreal(count));
    m_shake->start();
}

void SignInCodeBoxes::updateCaret()
{
    const bool blinking = currentIndex() >= 0 && isVisible() && !Appearance::shared().reduceMotion();
    // A running blink is left alone, so typing does not restart its cycle at every key.
    if (blinking && m_blink->state() != QAbstractAnimation::Running)
        m_blink->start();
    if (!blinking) {
        m_blink->stop();
        m_caretOpacity = 1;
    }
}

void SignInCodeBoxes::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_input->setFocus();
    // While the widget was hidden updateCaret() could not start the blink, so it is asked again
    // now.
    updateCaret();
}

void SignInCodeBoxes::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The field only holds the focus and the text; kept out of sight so its own caret never shows.
    m_input->setGeometry(0, 0, 1, 1);
}

void SignInCodeBoxes::mousePressEvent(QMouseEvent* event)
{
    m_input->setFocus(Qt::MouseFocusReason);
    QWidget::mousePressEvent(event);
}

void SignInCodeBoxes::contextMenuEvent(QContextMenuEvent* event)
{
    m_input->setFocus(Qt::MouseFocusReason);
    QMenu* menu = m_input->createStandardContextMenu();
    // The caller owns the standard menu and popup() returns at once, so the menu has to delete
    // itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void SignInCodeBoxes::paintEvent(QPaintEvent*)
{
    const ColorScheme scheme = Appearance::shared().scheme();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(signin::shakeOffset(m_shakeValue), 0);
    // At the hinted width of 304 this gives (304 - 40) / 6 = 44 per box.
    const qreal boxWidth = (width() - (boxCount - 1) * spacing) / boxCount;
    const int current = currentIndex();
    for (int i = 0; i < boxCount; ++i) {
        signin::CodeBoxCell cell;
        // Goes by m_drawn, not m_digits, so after a deletion the current box can hold both the
        // fading character and the caret.
        if (!m_drawn[i].isEmpty()) {
            cell.character = m_drawn[i];
            cell.characterPresence = m_presence[i]->value();
        }
        cell.hasError = m_hasError;
        cell.accent = m_accent;
        cell.isCurrent = i == current;
        cell.caretOpacity = m_caretOpacity;
        cell.paint(p, QRectF(i * (boxWidth + spacing), 0, boxWidth, boxHeight), scheme);
    }
}

} // namespace kavori
