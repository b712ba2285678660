/*
 * Builds the lock card and runs the attempts to unlock it. An attempt starts in authenticate(),
 * from the first show or the button, and runAuthentication() awaits the authenticator and turns
 * its result into an unlock, a message or another try. While askPassword() waits, the field, the
 * button and Escape only emit signals; their handlers store the answer and then emit passwordDone
 * to wake it. The flags are the shared state, and refresh() derives the button, spinner, field and
 * message from them, so it has to run after each change to them.
 */
#include "AppLockView.h"

#include "SignInField.h"
#include "SignInLinkButton.h"
#include "SignInPaint.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriPanel.h"
#include "app/ui/KavoriSpinner.h"
#include "app/ui/MotionTransition.h"
#include "app/ui/Painting.h"
#include "app/ui/PlatformTexts.h"

#include <QCoroSignal>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace kavori {

namespace {

class Logo final : public QWidget {
public:
    explicit Logo(QWidget* parent)
        : QWidget(parent)
    {
        // Four points taller than the 52-point picture, which is painted at the top, so the rest
        // is a gap below it.
        setFixedSize(52, 56);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        signin::paintBundledLogo(p, QRectF(0, 0, 52, 52), Appearance::shared().scheme());
    }
};

} // namespace

// Without a sign-out callback the sign-out button is not created, and signOutButton() returns
// null.
AppLockView::AppLockView(
    KavoriAccent accent, DeviceOwnerAuthenticator& authenticator, std::function<void()> onUnlock, QWidget* parent)
    : AppLockView(accent, authenticator, std::move(onUnlock), {}, parent)
{
}

AppLockView::AppLockView(KavoriAccent accent, DeviceOwnerAuthenticator& authenticator, std::function<void()> onUnlock,
    std::function<void()> onSignOut, QWidget* parent)
    : QWidget(parent)
    , m_accent(accent)
    , m_authenticator(authenticator)
    , m_onUnlock(std::move(onUnlock))
    , m_onSignOut(std::move(onSignOut))
{
    signin::ensureResources();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 24, 24, 24);
    outer->addStretch(1);
    m_card = new KavoriPanel(20, this);
    auto* shadow = new QGraphicsDropShadowEffect(m_card);
    shadow->setBlurRadius(24);
    shadow->setOffset(0, 10);
    m_card->setGraphicsEffect(shadow);
    // Wrapping texts of at most 320 points inside 36 points of padding.
    m_card->setFixedWidth(320 + 2 * 36);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(m_card);
    row->addStretch(1);
    outer->addLayout(row);
    outer->addStretch(1);

    auto* column = new QVBoxLayout(m_card);
    column->setContentsMargins(36, 36, 36, 36);
    column->setSpacing(20);
    column->addWidget(new Logo(m_card), 0, Qt::AlignHCenter);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(6);
    m_title = new QLabel(tr("Kavori is locked"), m_card);
    m_title->setTextFormat(Qt::PlainText);
    m_title->setFont(KavoriFont::ui(22, QFont::DemiBold));
    m_title->setAlignment(Qt::AlignHCenter);
    m_subtitle = new QLabel(PlatformTexts::lockSubtitle(), m_card);
    m_subtitle->setTextFormat(Qt::PlainText);
    m_subtitle->setFont(KavoriFont::ui(13.5, QFont::Normal));
    m_subtitle->setAlignment(Qt::AlignHCenter);
    m_subtitle->setWordWrap(true);
    m_subtitle->setFixedWidth(320);
    texts->addWidget(m_title);
    texts->addWidget(m_subtitle);
    column->addLayout(texts);

    m_password = new QLineEdit;
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    m_password->setPlaceholderText(PlatformTexts::passwordPlaceholder());
    // Lets eventFilter() see Escape before the line edit handles it.
    m_password->installEventFilter(this);
    m_passwordFrame
        = new SignInField(tr("Password"), m_password, accent::color(accent, Appearance::shared().scheme()), m_card);
    m_passwordFrame->setFixedWidth(280);
    m_passwordFrame->hide();
    connect(m_password, &QLineEdit::returnPressed, this, [this] {
        if (!m_password->text().isEmpty())
            Q_EMIT passwordEntered();
    });
    column->addWidget(m_passwordFrame, 0, Qt::AlignHCenter);

    m_button = KavoriButton::primary(PlatformTexts::unlockButton(), accent, false, 42, m_card);
    m_button->setSymbol(QStringLiteral("lock.fill"), 15);
    m_button->setMinimumWidth(210);
    m_spinner = new KavoriSpinner(12, m_button);
    m_spinner->setLook(KavoriSpinner::Look::openArc);
    m_spinner->hide();
    // The button has two roles: while a password is asked for it submits the field, as Return
    // does, and otherwise it starts an attempt. An empty field is ignored in both places, so the
    // prompt keeps waiting.
    connect(m_button, &QAbstractButton::clicked, this, [this] {
        if (m_askingPassword) {
            if (!m_password->text().isEmpty())
                Q_EMIT passwordEntered();
            return;
        }
        authenticate();
    });
    column->addWidget(m_button, 0, Qt::AlignHCenter);

    m_message = new QLabel(m_card);
    m_message->setTextFormat(Qt::PlainText);
    m_message->setFont(KavoriFont::ui(12, QFont::Normal));
    m_message->setAlignment(Qt::AlignHCenter);
    m_message->setWordWrap(true);
    m_message->setFixedWidth(320);
    column->addWidget(m_message);
    // The message fades in and out on the quick spring.
    m_messageMotion = new MotionTransition(m_message, {});
    m_messageMotion->jumpTo(false);

    if (m_onSignOut) {
        m_signOut = new SignInLinkButton(tr("Sign out"), QString(), QFont::Medium, m_card);
        // What a sign-out keeps: what reached the account stays there, and this computer keeps
        // what is its own; the question before it names what would be lost.
        m_signOut->setAccessibleDescription(
            tr("What has reached your account stays there. Habits, exams and settings stay on this computer."));
        connect(m_signOut, &QAbstractButton::clicked, this, [this] {
            // A password being asked for here is dropped first, so no check outlives the lock.
            if (m_askingPassword)
                Q_EMIT passwordCancelled();
            m_onSignOut();
        });
        column->addWidget(m_signOut, 0, Qt::AlignHCenter);
    }

    // The answer is stored before passwordDone goes out, because askPassword() looks at it on
    // waking and would go back to waiting without one. Outside a prompt both signals are ignored,
    // so a late Return or Escape leaves no answer for the next one.
    connect(this, &AppLockView::passwordEntered, this, [this] {
        if (m_askingPassword) {
            m_passwordAnswer = true;
            Q_EMIT passwordDone();
        }
    });
    connect(this, &AppLockView::passwordCancelled, this, [this] {
        if (m_askingPassword) {
            m_passwordAnswer = false;
            Q_EMIT passwordDone();
        }
    });
    connect(&Appearance::shared(), &Appearance::changed, this, &AppLockView::restyle);
    // Comes last because it sets colours on the widgets made above and ends in refresh().
    restyle();
}

QAbstractButton* AppLockView::signOutButton() const
{
    return m_signOut;
}

void AppLockView::restyle()
{
    // Colours are set here and not at construction, so a change of scheme reaches the labels,
    // shadow, spinner and sign-out button.
    const ColorScheme scheme = Appearance::shared().scheme();
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, kavoriInk(scheme));
    m_title->setPalette(pal);
    pal.setColor(QPalette::WindowText, kavoriInkSoft(scheme));
    m_subtitle->setPalette(pal);
    pal.setColor(QPalette::WindowText, signin::pomodoroRed(scheme));
    m_message->setPalette(pal);
    if (auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(m_card->graphicsEffect())) {
        QColor color(Qt::black);
        color.setAlphaF(scheme == ColorScheme::dark ? 0.45f : 0.1f);
        shadow->setColor(color);
    }
    m_spinner->setColor(onAccent(scheme));
    if (m_signOut)
        m_signOut->setColor(kavoriInkSoft(scheme));
    refresh();
    update();
}

void AppLockView::refresh()
{
    // The attempt is still running while the password is typed, but the button must stay enabled
    // then to submit it. It is blocked only while the check itself is under way.
    const bool waiting = m_isAuthenticating && !m_askingPassword;
    m_button->setEnabled(!waiting);
    m_button->setText(waiting ? tr("Unlocking…") : PlatformTexts::unlockButton());
    m_button->setSymbol(waiting ? QString() : QStringLiteral("lock.fill"), 15);
    m_spinner->setVisible(waiting);
    if (waiting) {
        // Centres spinner, gap and text as one group, then shifts the spinner 4 further left. With
        // a button 210 wide and 42 high and a text 80 wide, x is 105 - (12 + 8 + 80) / 2 - 4 = 51
        // and y is 21 - 6 = 15.
        const qreal text = QFontMetricsF(KavoriFont::ui(14, QFont::DemiBold)).horizontalAdvance(m_button->text());
        m_spinner->move(int(m_button->width() / 2.0 - (12 + 8 + text) / 2 - 4), m_button->height() / 2 - 6);
    }
    // The field also stays while a submitted password is being checked, so it does not vanish and
    // come back when a wrong one leads to another prompt.
    m_passwordFrame->setVisible(m_askingPassword || (m_passwordAsked && m_isAuthenticating));
    // A message on its way out keeps its text until it has faded.
    if (m_errorMessage) {
        // A message already in view just changes its text; the fade in runs only when the label is
        // hidden or on its way out.
        m_message->setText(*m_errorMessage);
        if (m_message->isHidden() || m_messageMotion->isLeaving())
            m_messageMotion->enter();
    } else if (!m_message->isHidden() && !m_messageMotion->isLeaving()) {
        m_messageMotion->leave();
    }
}

void AppLockView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only the first show starts an attempt. Hiding and showing the window again does not prompt
    // once more; the button does that.
    if (!m_didAttemptAutoAuth) {
        m_didAttemptAutoAuth = true;
        authenticate();
    }
}

void AppLockView::authenticate()
{
    if (m_isAuthenticating)
        return;
    m_isAuthenticating = true;
    m_errorMessage.reset();
    refresh();
    // The returned task is dropped on purpose: a QCoro coroutine starts at once and runs on
    // without its task object.
    runAuthentication();
}

QCoro::Task<> AppLockView::runAuthentication()
{
    // The view may be destroyed during the wait, so the guard is checked before any member is
    // touched again.
    QPointer<AppLockView> self(this);
    const AppLockAuthResult result = co_await m_authenticator.evaluate(tr("Unlock Kavori"));
    if (!self)
        co_return;
    m_isAuthenticating = false;
    switch (result.kind) {
    case AppLockAuthResult::Kind::success:
        m_passwordAsked = false;
        // The view is brought up to date before the callback, which is the last thing this branch
        // does with it.
        refresh();
        if (m_onUnlock)
            m_onUnlock();
        co_return;
    case AppLockAuthResult::Kind::cancelled:
        m_passwordAsked = false;
        m_errorMessage.reset();
        break;
    case AppLockAuthResult::Kind::failure:
        m_errorMessage = result.message;
        // A mistyped password asks again at once: the field stays, with the keyboard in it.
        if (m_passwordAsked && result.message == DeviceOwnerAuthenticator::notSucceededMessage()) {
            // Sets the flag here instead of calling authenticate(), which would clear the error
            // message; this way the message stays in view during the new prompt. The new attempt
            // is a coroutine of its own and this one ends. Any other failure ends the attempt and
            // hides the field.
            m_isAuthenticating = true;
            refresh();
            runAuthentication();
            co_return;
        }
        m_passwordAsked = false;
        break;
    }
    refresh();
}

QCoro::Task<std::optional<QString>> AppLockView::askPassword()
{
    QPointer<AppLockView> self(this);
    // Two flags with different spans: m_askingPassword holds only while the field waits for input,
    // while m_passwordAsked lasts until the attempt ends and tells runAuthentication() that a
    // wrong password may be asked for again.
    m_askingPassword = true;
    m_passwordAsked = true;
    m_passwordAnswer.reset();
    m_password->clear();
    refresh();
    m_password->setFocus();
    // The signal only wakes the loop; the stored answer decides whether the wait is over.
    while (!m_passwordAnswer) {
        co_await qCoro(this, &AppLockView::passwordDone);
        if (!self)
            co_return std::nullopt;
    }
    m_askingPassword = false;
    // Stays empty when the prompt was cancelled, so the caller can tell that from a typed
    // password. The text has to be read before the field is cleared below.
    std::optional<QString> password;
    if (*m_passwordAnswer)
        password = m_password->text();
    m_passwordAnswer.reset();
    // The typed password leaves the field at once.
    m_password->clear();
    refresh();
    co_return password;
}

bool AppLockView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_password && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        Q_EMIT passwordCancelled();
        // Escape is consumed here, so neither the line edit nor a parent widget acts on it too.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void AppLockView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), kavoriPaper(Appearance::shared().scheme()));
}

} // namespace kavori
