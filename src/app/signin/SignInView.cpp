/*
 * Builds the sign-in card as a column of header, stacked step pages, notice, error row and footer,
 * and keeps it in line with the controller's state. Input goes one way: edits, clicks and focus
 * changes call the controller. The answer comes back through its changed signal, on which
 * refresh() copies the state into the widgets and starts a transition where a text, the step or
 * the error has changed. restyle() sets the colours and ends in refresh(), so it can run once
 * every widget exists. The view paints the paper and the card's shadow itself, and its event
 * filter repaints the shadow when the card moves or changes size.
 */
#include "SignInView.h"

#include "CountdownLabel.h"
#include "SignInBackend.h"
#include "SignInCardShadow.h"
#include "SignInCodeBoxes.h"
#include "SignInField.h"
#include "SignInLinkButton.h"
#include "SignInLogoButton.h"
#include "SignInPaint.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriIcons.h"
#include "app/ui/KavoriPanel.h"
#include "app/ui/KavoriSpinner.h"
#include "app/ui/LeavingPicture.h"
#include "app/ui/MotionEffect.h"
#include "app/ui/MotionTransition.h"
#include "app/ui/Painting.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMoveEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace kavori {

namespace {

using Step = SignInController::Step;
using Field = SignInController::Field;

// The logo on its 56-point tile.
class LogoTile final : public QWidget {
public:
    explicit LogoTile(QWidget* parent)
        : QWidget(parent)
    {
        setFixedSize(56, 56);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const ColorScheme scheme = Appearance::shared().scheme();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The half-point inset puts the one-point outline's centre line at 0.5, so the stroke
        // covers 0 to 1 and stays sharp and inside the widget instead of being cut at its edge.
        const QPainterPath tile = painting::roundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 16);
        p.fillPath(tile, kavoriContainerHigh(scheme));
        p.setPen(QPen(kavoriOutline(scheme), 1));
        p.drawPath(tile);
        // Centred on the tile: (56 − 36) / 2 = 10 points free on each side.
        signin::paintBundledLogo(p, QRectF(10, 10, 36, 36), scheme);
    }
};

// A one-point hairline of the divider row.
class Hairline final : public QWidget {
public:
    explicit Hairline(QWidget* parent)
        : QWidget(parent)
    {
        setFixedHeight(1);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), kavoriOutline(Appearance::shared().scheme()));
    }
};

// Where the card's shadow falls around a card placed at `card`.
QRect shadowAreaAround(const QRect& card)
{
    // Partial updates, the early return in paintEvent() and its clip all go through this one area,
    // so a repaint covers as much as the painting may touch.
    return SignInCardShadow::areaAround(card);
}

// Needed for whatever goes into the rich-text subtitle: an address holding < or & would otherwise
// be read as markup.
QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

// A step's page, its rows stacked edge to edge; the page is the column's widget.
QVBoxLayout* newStepColumn(int spacing)
{
    // The page starts without a parent; the builders reach it through column->parentWidget() and
    // return it, and QStackedWidget::addWidget() in the constructor then takes it over.
    auto* column = new QVBoxLayout(new QWidget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    return column;
}

} // namespace

// Keeps a reference to the controller, which must therefore outlive the view. The order matters at
// the end: signals are connected and restyle() is called after all parts are built, because
// restyle() and refresh() use the widget pointers without null checks.
SignInView::SignInView(SignInController& controller, QWidget* parent)
    : QWidget(parent)
    , m_c(controller)
{
    signin::ensureResources();
    setAutoFillBackground(false);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(32, 32, 32, 32);
    outer->addStretch(1);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    m_card = new KavoriPanel(22, this);
    m_card->setFixedWidth(400);
    // The shadow is this view's painting: it follows the card when a step changes its height.
    m_card->installEventFilter(this);
    // The card grows in from 0.97 of its size while fading in, its shadow with it.
    m_cardMotion = new MotionTransition(m_card, { 0.97 }, KavoriMotion::gentle());
    // Only the card and its shadow change while it comes in: the paper around them stays, and
    // redrawing the whole screen each frame put the frames over budget at 2×.
    connect(m_cardMotion, &MotionTransition::progressChanged, this,
        [this] { update(shadowAreaAround(m_card->geometry())); });
    row->addWidget(m_card);
    row->addStretch(1);
    outer->addLayout(row);
    outer->addStretch(1);

    auto* column = new QVBoxLayout(m_card);
    column->setContentsMargins(30, 30, 30, 30);
    column->setSpacing(0);
    column->addWidget(buildHeader());
    column->addSpacing(24);
    m_steps = new QStackedWidget(m_card);
    // The pages go in by the numeric order of Step: refresh() uses int(step) as the page index,
    // and primaryTitle() indexes its own list the same way. A new step needs its place in all
    // three.
    m_steps->addWidget(buildEmailStep());
    m_steps->addWidget(buildCodeStep());
    m_steps->addWidget(buildPasswordStep());
    m_steps->addWidget(buildSignUpStep());
    m_steps->addWidget(buildDiscordStep());
    column->addWidget(m_steps);
    // A new step fades in while moving in from 12 points towards the trailing edge.
    m_stepMotion = new MotionTransition(m_steps,
        { 1, { 0.5, 0.5 }, QPointF(layoutDirection() == Qt::RightToLeft ? -12 : 12, 0) }, KavoriMotion::gentle());
    m_stepMotion->jumpTo(true);

    m_notice = makeLabel(KavoriFont::ui(12.5, QFont::Normal), m_card);
    m_notice->setAlignment(Qt::AlignHCenter);
    m_notice->setWordWrap(true);
    // Labels in this list get the soft ink in restyle(); a label left out would keep its old
    // colour when the scheme changes.
    m_softLabels.append(m_notice);
    column->addSpacing(14);
    column->addWidget(m_notice);

    m_errorRow = new QWidget(m_card);
    auto* errorLine = new QHBoxLayout(m_errorRow);
    errorLine->setContentsMargins(0, 12, 0, 0);
    errorLine->setSpacing(6);
    m_errorIcon = new QLabel(m_errorRow);
    // As tall as the message's first line, so the symbol stays beside it when the text wraps.
    m_errorIcon->setFixedSize(14, QFontMetrics(KavoriFont::ui(12.5, QFont::Medium)).height());
    m_errorIcon->setAlignment(Qt::AlignCenter);
    m_error = makeLabel(KavoriFont::ui(12.5, QFont::Medium), m_errorRow);
    m_error->setWordWrap(true);
    m_error->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    errorLine->addStretch(1);
    errorLine->addWidget(m_errorIcon, 0, Qt::AlignTop);
    errorLine->addWidget(m_error, 0, Qt::AlignTop);
    errorLine->addStretch(1);
    column->addWidget(m_errorRow);
    // The row comes in fading while moving down from its top edge, and leaves the same way.
    m_errorMotion = new MotionTransition(m_errorRow, {});
    m_errorMotion->effect()->setClipToSource(true);
    // The row starts out hidden, so the first error finds isHidden() true in refresh() and comes
    // in with the motion.
    m_errorMotion->jumpTo(false);
    column->addSpacing(22);
    column->addWidget(buildFooter());

    connect(&m_c, &SignInController::changed, this, &SignInView::refresh);
    connect(&m_c, &SignInController::focusedFieldChanged, this, &SignInView::syncFocus);
    // The boxes are handed the counter's value, not a command to shake once, as shakeOffset()
    // works from a counter that rests on whole numbers.
    connect(&m_c, &SignInController::shakeCountChanged, this, [this] { m_codeBoxes->shake(m_c.shakeCount()); });
    connect(&Appearance::shared(), &Appearance::changed, this, [this] {
        m_c.setReduceMotion(Appearance::shared().reduceMotion());
        restyle();
    });
    // The connection above reports later changes only, so the current setting is passed on once by
    // hand.
    m_c.setReduceMotion(Appearance::shared().reduceMotion());
    restyle();
}

QLabel* SignInView::makeLabel(const QFont& font, QWidget* parent)
{
    auto* label = new QLabel(parent);
    // Errors and notices come from the controller as ordinary text; with QLabel's automatic
    // format, a message that looks like HTML would be rendered as such.
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    return label;
}

QWidget* SignInView::buildHeader()
{
    auto* header = new QWidget(m_card);
    auto* column = new QVBoxLayout(header);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    column->addWidget(new LogoTile(header), 0, Qt::AlignHCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(6);
    QFont headingFont = KavoriFont::ui(26, QFont::Bold);
    headingFont.setLetterSpacing(QFont::AbsoluteSpacing, -0.6);
    m_heading = makeLabel(headingFont, header);
    m_heading->setAlignment(Qt::AlignHCenter);
    m_heading->setWordWrap(true);
    m_subtitle = new QLabel(header);
    // Rich text only for the weight of the address; every piece is escaped.
    m_subtitle->setTextFormat(Qt::RichText);
    // Rich-text labels react to links by default; this one is there to be read, so it takes no
    // mouse or keyboard interaction.
    m_subtitle->setTextInteractionFlags(Qt::NoTextInteraction);
    m_subtitle->setFont(KavoriFont::ui(13.5, QFont::Normal));
    m_subtitle->setAlignment(Qt::AlignHCenter);
    m_subtitle->setWordWrap(true);
    texts->addWidget(m_heading);
    texts->addWidget(m_subtitle);
    column->addLayout(texts);
    m_headingMotion = new MotionTransition(m_heading, {}, KavoriMotion::gentle());
    m_headingMotion->jumpTo(true);
    m_subtitleMotion = new MotionTransition(m_subtitle, {}, KavoriMotion::gentle());
    m_subtitleMotion->jumpTo(true);
    return header;
}

// Tags the edit with its Field as a dynamic property, which eventFilter() reads on FocusIn to tell
// the controller where the focus went. Several edits can carry the same tag, such as the email
// fields of the first and the sign-up step, so syncFocus() has to look at the step to find the way
// back.
QLineEdit* SignInView::makeField(Field field, const QString& placeholder)
{
    auto* edit = new QLineEdit;
    edit->setPlaceholderText(placeholder);
    edit->setProperty("signInField", int(field));
    edit->installEventFilter(this);
    return edit;
}

// Appends a full-width button to the page's layout, which must already be set. The spinner is a
// child of the button outside any layout, and layoutPrimary() places it by hand. The returned
// pointer is not owning: m_primaries holds each entry through a unique_ptr, so the pointer stays
// valid while the vector grows.
SignInView::Primary* SignInView::addPrimary(QWidget* page, const QString& idle, const QString& busy)
{
    auto primary = std::make_unique<Primary>();
    primary->idle = idle;
    primary->busy = busy;
    primary->button = KavoriButton::primary(idle, KavoriAccent::pomodoro, false, 44, page);
    primary->button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    primary->spinner = new KavoriSpinner(12, primary->button);
    primary->spinner->setLook(KavoriSpinner::Look::openArc);
    primary->spinner->hide();
    page->layout()->addWidget(primary->button);
    m_primaries.push_back(std::move(primary));
    return m_primaries.back().get();
}

// Each of the three pages that can ask for a second factor has its own field, but they all write
// the controller's one totpCode, and refresh() copies it back into all of them. What differs is
// submit, the action the Return key starts on that page.
SignInField* SignInView::makeTotpField(QWidget* parent, std::function<void()> submit)
{
    QLineEdit* edit = makeField(Field::totp, tr("6-digit code"));
    edit->setInputMethodHints(Qt::ImhPreferNumbers);
    auto* frame = new SignInField(
        tr("Authenticator or backup code"), edit, signin::pomodoroRed(Appearance::shared().scheme()), parent);
    // textEdited fires for the user's typing and not for setText(), so the values refresh() writes
    // into the field do not come back here as new edits.
    connect(edit, &QLineEdit::textEdited, this, [this](const QString& text) { m_c.setTotpCode(text); });
    connect(edit, &QLineEdit::returnPressed, this, std::move(submit));
    return frame;
}

QWidget* SignInView::buildEmailStep()
{
    QVBoxLayout* column = newStepColumn(12);
    QWidget* page = column->parentWidget();
    m_email = makeField(Field::email, tr("you@example.com"));
    m_email->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    column->addWidget(new SignInField(tr("Email"), m_email, signin::pomodoroRed(Appearance::shared().scheme()), page));
    connect(m_email, &QLineEdit::textEdited, this, [this](const QString& text) { m_c.setEmail(text); });
    connect(m_email, &QLineEdit::returnPressed, this, [this] { m_c.continueFromEmail(); });
    m_emailPrimary = addPrimary(page, tr("Continue"), tr("Sending code…"));
    // Return in the field and a click on the button lead to the same controller call. The button
    // is disabled while busy, but the Return key is not, so the view does not block a second call
    // from there.
    connect(m_emailPrimary->button, &QAbstractButton::clicked, this, [this] { m_c.continueFromEmail(); });

    auto* divider = new QWidget(page);
    auto* line = new QHBoxLayout(divider);
    line->setContentsMargins(0, 4, 0, 4);
    line->setSpacing(12);
    auto* left = new Hairline(divider);
    auto* right = new Hairline(divider);
    m_orLabel = makeLabel(KavoriFont::ui(12.5, QFont::Normal), divider);
    m_orLabel->setText(tr("or"));
    // Both hairlines have stretch 1 and share the free width equally, which keeps the word between
    // them centred whatever its length in the current language.
    line->addWidget(left, 1, Qt::AlignVCenter);
    line->addWidget(m_orLabel);
    line->addWidget(right, 1, Qt::AlignVCenter);
    column->addWidget(divider);

    m_discord = new SignInLogoButton(
        tr("Continue with Discord"), [](QPainter& p, const QRectF& r) { signin::paintDiscordMark(p, r); }, page);
    connect(m_discord, &QAbstractButton::clicked, this, [this] { m_c.startDiscordSignIn(); });
    column->addWidget(m_discord);

    m_note = makeLabel(KavoriFont::ui(12, QFont::Normal), page);
    m_note->setText(tr("Use Google on web or Android? Enter that email above for a 6-digit code."));
    m_note->setWordWrap(true);
    m_note->setAlignment(Qt::AlignHCenter);
    m_softLabels.append(m_note);
    column->addSpacing(2);
    column->addWidget(m_note);
    column->addStretch(1);
    return page;
}

// The boxes report the whole code on each edit rather than single digits. The two-step field below
// them is built at once but stays hidden until refresh() finds needsTwoStep().
QWidget* SignInView::buildCodeStep()
{
    QVBoxLayout* column = newStepColumn(14);
    QWidget* page = column->parentWidget();
    m_codeBoxes = new SignInCodeBoxes(page);
    connect(m_codeBoxes, &SignInCodeBoxes::digitsEdited, this, [this](const QString& code) { m_c.setCode(code); });
    column->addWidget(m_codeBoxes);
    m_codeTotp = makeTotpField(page, [this] { m_c.submitCode(); });
    column->addWidget(m_codeTotp);
    m_codePrimary = addPrimary(page, tr("Continue"), tr("Signing in…"));
    connect(m_codePrimary->button, &QAbstractButton::clicked, this, [this] { m_c.submitCode(); });

    auto* links = new QHBoxLayout;
    m_usePassword = new SignInLinkButton(tr("Use password instead"), QString(), QFont::Medium, page);
    connect(m_usePassword, &QAbstractButton::clicked, this, [this] { m_c.usePasswordInstead(); });
    m_resend = new SignInLinkButton(tr("Resend code"), QString(), QFont::Normal, page);
    connect(m_resend, &QAbstractButton::clicked, this, [this] {
        m_c.resendCode();
        // The link hides behind the countdown: typing goes on in the code boxes.
        m_codeBoxes->input()->setFocus(Qt::OtherFocusReason);
    });
    // Its digits roll down as the seconds count down.
    m_countdown = new CountdownLabel(KavoriFont::ui(12.5, QFont::Normal), page);
    // The resend link and the countdown stand side by side in the row, but refresh() shows exactly
    // one of them, so they appear to share the place at the trailing edge.
    links->addWidget(m_usePassword);
    links->addStretch(1);
    links->addWidget(m_resend);
    links->addWidget(m_countdown);
    column->addLayout(links);
    column->addStretch(1);
    return page;
}

QWidget* SignInView::buildPasswordStep()
{
    QVBoxLayout* column = newStepColumn(14);
    QWidget* page = column->parentWidget();
    m_password = makeField(Field::password, tr("Enter your password"));
    // Masked, and kept out of input-method history and the clipboard.
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    column->addWidget(
        new SignInField(tr("Password"), m_password, signin::pomodoroRed(Appearance::shared().scheme()), page));
    connect(m_password, &QLineEdit::textEdited, this, [this](const QString& text) { m_c.setPassword(text); });
    connect(m_password, &QLineEdit::returnPressed, this, [this] { m_c.submitPassword(); });
    m_passwordTotp = makeTotpField(page, [this] { m_c.submitPassword(); });
    column->addWidget(m_passwordTotp);
    m_passwordPrimary = addPrimary(page, tr("Sign in"), tr("Signing in…"));
    connect(m_passwordPrimary->button, &QAbstractButton::clicked, this, [this] { m_c.submitPassword(); });
    m_useCode = new SignInLinkButton(tr("Use email code instead"), QString(), QFont::Medium, page);
    connect(m_useCode, &QAbstractButton::clicked, this, [this] { m_c.useEmailCodeInstead(); });
    column->addWidget(m_useCode, 0, Qt::AlignLeft);
    column->addStretch(1);
    return page;
}

// Return does different things in the two fields: in the name it calls submitName(), in the email
// submitSignUp(), like the button. The email is the same controller value as on the first step, so
// an address typed there is already filled in here.
QWidget* SignInView::buildSignUpStep()
{
    QVBoxLayout* column = newStepColumn(12);
    QWidget* page = column->parentWidget();
    m_name = makeField(Field::name, tr("First name"));
    column->addWidget(
        new SignInField(tr("Your name"), m_name, signin::pomodoroRed(Appearance::shared().scheme()), page));
    connect(m_name, &QLineEdit::textEdited, this, [this](const QString& text) { m_c.setName(text); });
    connect(m_name, &QLineEdit::returnPressed, this, [this] { m_c.submitName(); });
    m_signUpEmail = makeField(Field::email, tr("you@example.com"));
    column->addWidget(
        new SignInField(tr("Email"), m_signUpEmail, signin::pomodoroRed(Appearance::shared().scheme()), page));
    connect(m_signUpEmail, &QLineEdit::textEdited, this, [this](const QString& text) { m_c.setEmail(text); });
    connect(m_signUpEmail, &QLineEdit::returnPressed, this, [this] { m_c.submitSignUp(); });
    m_signUpPrimary = addPrimary(page, tr("Create account"), tr("Creating account…"));
    connect(m_signUpPrimary->button, &QAbstractButton::clicked, this, [this] { m_c.submitSignUp(); });
    column->addStretch(1);
    return page;
}

// When the pending sign-in needs linking but no second factor, refresh() hides the code field and
// this page consists of the button alone, whose idle title changes too.
QWidget* SignInView::buildDiscordStep()
{
    QVBoxLayout* column = newStepColumn(14);
    QWidget* page = column->parentWidget();
    m_discordTotp = makeTotpField(page, [this] { m_c.completePendingDiscord(); });
    column->addWidget(m_discordTotp);
    m_discordPrimary = addPrimary(page, tr("Finish Discord sign-in"), tr("Signing in…"));
    connect(m_discordPrimary->button, &QAbstractButton::clicked, this, [this] { m_c.completePendingDiscord(); });
    column->addStretch(1);
    return page;
}

// Hidden widgets take no room in the layout. On the email step Back is hidden, so the two
// stretches centre the account link; on the other steps the account link is hidden and Back sits
// at the leading edge.
QWidget* SignInView::buildFooter()
{
    auto* footer = new QWidget(m_card);
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(0, 0, 0, 0);
    m_back = new SignInLinkButton(tr("Back"), QStringLiteral("chevron.left"), QFont::Normal, footer);
    connect(m_back, &QAbstractButton::clicked, this, [this] { m_c.back(); });
    m_createAccount = new SignInLinkButton(tr("Create an account"), QString(), QFont::Medium, footer);
    connect(m_createAccount, &QAbstractButton::clicked, this, [this] { m_c.createAccount(); });
    row->addWidget(m_back);
    row->addStretch(1);
    row->addWidget(m_createAccount);
    row->addStretch(1);
    return footer;
}

QString SignInView::headingText() const
{
    switch (m_c.step()) {
    case Step::email:
        return tr("Welcome to Kavori");
    case Step::code:
        return tr("Check your email");
    case Step::password:
        return tr("Enter your password");
    case Step::signUp:
        return tr("Create your account");
    case Step::discordChallenge:
        // pendingDiscord() can be empty, even on this step, so it is tested before linkSuggested
        // is read; without it the two-step heading is used.
        return m_c.pendingDiscord() && m_c.pendingDiscord()->linkSuggested ? tr("Link your account")
                                                                           : tr("Two-step sign-in");
    }
    return QString();
}

// Returns HTML, unlike headingText(): each translated piece and each address is escaped before
// they are joined. The ink colour is written into the markup, so a new scheme can yield a
// different string for the same step, and the label follows it only through refresh().
QString SignInView::subtitleText() const
{
    const QColor ink = kavoriInk(Appearance::shared().scheme());
    const auto address = [&](const QString& text) {
        // The two-argument arg() fills both places in one pass. With chained calls, an address
        // containing %1 or %2 would itself be taken for a placeholder.
        return QStringLiteral("<span style=\"color:%1; font-weight:500\">%2</span>").arg(ink.name(), escaped(text));
    };
    switch (m_c.step()) {
    case Step::email:
        return escaped(tr("Sign in with your email or Discord to sync focus, tasks, and notebooks."));
    case Step::code:
        return escaped(tr("We sent a 6-digit code to ")) + address(m_c.email()) + QStringLiteral(".");
    case Step::password:
        return escaped(tr("Signing in as ")) + address(m_c.email()) + QStringLiteral(".");
    case Step::signUp:
        return escaped(tr("No password needed. We'll send you a sign-in code."));
    case Step::discordChallenge: {
        const auto& pending = m_c.pendingDiscord();
        // A masked address that is missing or empty falls through to the authenticator sentence,
        // so the text never names an account with a blank in its place.
        if (pending && pending->maskedEmail && !pending->maskedEmail->isEmpty())
            return escaped(tr("We found an existing account for ")) + address(*pending->maskedEmail)
                + escaped(tr(". Confirm to link Discord."));
        return escaped(tr("Enter your authenticator code to finish signing in with Discord."));
    }
    }
    return QString();
}

// Reads the button's present text, so while the controller is busy this is the busy title, not the
// idle one. The list must keep the order of Step.
QString SignInView::primaryTitle() const
{
    const Primary* primaries[]
        = { m_emailPrimary, m_codePrimary, m_passwordPrimary, m_signUpPrimary, m_discordPrimary };
    return primaries[int(m_c.step())]->button->text();
}

QString SignInView::errorText() const
{
    return isErrorShown() ? m_error->text() : QString();
}

bool SignInView::isErrorShown() const
{
    // A row fading out no longer counts: the error is gone.
    return !m_errorRow->isHidden() && !m_errorMotion->isLeaving();
}

// Switches a button between its idle and busy look. Since refresh() calls it for all pages on each
// change, it sets everything from its arguments and does not rely on the earlier state.
void SignInView::layoutPrimary(Primary& primary, bool busy)
{
    const QString title = busy ? primary.busy : primary.idle;
    if (primary.button->text() != title)
        primary.button->setText(title);
    primary.button->setEnabled(!busy);
    primary.spinner->setVisible(busy);
    if (busy) {
        const QFontMetricsF fm(KavoriFont::ui(14, QFont::DemiBold));
        // Spinner 12, gap 8, then the title. Half of this width less 10 more puts the spinner 20
        // points left of a title centred by itself. For a title 100 wide on a button 340 wide:
        // total is 120, the centre is 169, and x = 169 − 60 − 10 = 99; the spinner ends at 111,
        // just before the title's start at about 120.
        const qreal total = 12 + 8 + fm.horizontalAdvance(title);
        const QRect r = primary.button->rect();
        primary.spinner->move(int(r.center().x() - total / 2 - 10), r.center().y() - 6);
        primary.spinner->setColor(Appearance::shared().scheme() == ColorScheme::dark ? QColor(33, 26, 24) : Qt::white);
    }
}

// Brings the widgets into line with the controller. It runs on each change, even a typed
// character, so transitions start only where something differs from what is shown. Some steps
// depend on order: pictures of the old look come before the new content, button titles before
// layoutPrimary(), and enabling controls before giving focus back.
void SignInView::refresh()
{
    const Step step = m_c.step();
    const bool busy = m_c.isBusy();
    // A changed text fades out as the new one fades in, in the same place.
    const auto replace = [](QLabel* label, MotionTransition* motion, const QString& text) {
        if (label->text() == text)
            return;
        // The picture has to be taken while the label still holds the old text. An empty label, as
        // on the first fill from the constructor, has nothing to fade out, so its text appears
        // without a transition.
        const bool crossing = !label->text().isEmpty() && LeavingPicture::leave(label, {}, KavoriMotion::gentle());
        label->setText(text);
        if (crossing)
            motion->replay();
    };
    replace(m_heading, m_headingMotion, headingText());
    replace(m_subtitle, m_subtitleMotion, subtitleText());
    // m_shownStep is empty on the first call, so the initial step appears without a transition. It
    // is compared here and updated after the switch.
    const bool stepChanged = m_shownStep && *m_shownStep != step;
    // The old step leaves fading while it moves 12 points towards the leading edge, as the new
    // one comes in from the trailing side.
    if (stepChanged)
        LeavingPicture::leave(m_steps, { 1, { 0.5, 0.5 }, QPointF(layoutDirection() == Qt::RightToLeft ? 12 : -12, 0) },
            KavoriMotion::gentle());
    // This must follow the picture taken above, which would otherwise show the new page leaving
    // instead of the old one.
    m_steps->setCurrentIndex(int(step));
    if (stepChanged)
        m_stepMotion->replay();
    m_shownStep = step;

    // Writes a value only if it differs, since setText() moves the cursor to the end and drops
    // selection and undo history. After normal typing the controller holds the same text and the
    // field is left alone; if the controller changed the value, the field takes its version.
    const auto sync = [](QLineEdit* edit, const QString& value) {
        if (edit->text() != value)
            edit->setText(value);
    };
    sync(m_email, m_c.email());
    sync(m_signUpEmail, m_c.email());
    sync(m_name, m_c.name());
    sync(m_password, m_c.password());
    for (SignInField* totp : { m_codeTotp, m_passwordTotp, m_discordTotp })
        sync(totp->field(), m_c.totpCode());
    m_codeTotp->setVisible(m_c.needsTwoStep());
    m_passwordTotp->setVisible(m_c.needsTwoStep());
    m_discordTotp->setVisible(m_c.pendingDiscord() && m_c.pendingDiscord()->requiresTwoStep);
    // The idle title is set before the loop over m_primaries below, which puts it on the button in
    // this same pass.
    m_discordPrimary->idle = m_c.pendingDiscord() && m_c.pendingDiscord()->linkSuggested ? tr("Link Discord & sign in")
                                                                                         : tr("Finish Discord sign-in");

    const std::optional<QString> error = m_c.shownError();
    m_codeBoxes->setDigits(m_c.code());
    m_codeBoxes->setHasError(error.has_value());

    for (auto& primary : m_primaries)
        layoutPrimary(*primary, busy);
    m_discord->setEnabled(!busy);
    // A wait that ends (the Discord sign-in cancelled in the browser, a failed request) gave
    // back controls disabled meanwhile: keyboard focus returns to the card instead of nowhere.
    if (m_wasBusy && !busy && isVisible()) {
        // This comes after the loop that enables the buttons, as a disabled widget cannot take the
        // focus. Focus that is still inside the card is left where it is. On the email step
        // without a focused field, syncFocus() would find no target, so the Discord button gets
        // the focus.
        QWidget* focused = QApplication::focusWidget();
        if (!focused || !m_card->isAncestorOf(focused)) {
            if (step == Step::email && !m_c.focusedField())
                m_discord->setFocus(Qt::OtherFocusReason);
            else
                syncFocus();
        }
    }
    m_wasBusy = busy;

    const bool canResend = m_c.resendCooldown() < 1;
    m_resend->setVisible(canResend);
    m_countdown->setVisible(!canResend);
    // The minute is a fixed 0, so the format suits waits under a minute: 45 gives 0:45 and 5 gives
    // 0:05. Negative values are shown as 0:00, though the label is hidden by then.
    m_countdown->setText(tr("Resend in %1").arg(QString::asprintf("0:%02d", std::max(0, m_c.resendCooldown()))));

    m_notice->setVisible(m_c.infoMessage().has_value());
    m_notice->setText(m_c.infoMessage().value_or(QString()));
    // A row on its way out keeps its text until it has gone.
    if (error) {
        m_error->setText(*error);
        // A wrapping label asks for too little width beside stretches: give it the line it needs,
        // up to the card's width less the symbol.
        const qreal needed = QFontMetricsF(m_error->font()).horizontalAdvance(m_error->text()) + 2;
        // The limit is 400 − 60 for the card's margins − 20 for the symbol and its gap, that is
        // 320. A message 150 points wide asks for 152 and stays on one line beside its symbol; one
        // of 500 gets 320 and wraps.
        m_error->setMinimumWidth(int(std::min<qreal>(needed, 400 - 60 - 20)));
        // A row already shown just gets its new text; a row hidden or on its way out comes in
        // again.
        if (m_errorRow->isHidden() || m_errorMotion->isLeaving()) {
            // A hidden row may not have been laid out for this message, so the distance comes from
            // its size hint, taken after the text and minimum width are set. On the way out, the
            // row's real height is used.
            m_errorMotion->setHidden({ 1, { 0.5, 0.5 }, QPointF(0, -m_errorRow->sizeHint().height()) });
            m_errorMotion->enter();
        }
    } else if (!m_errorRow->isHidden() && !m_errorMotion->isLeaving()) {
        // The test for isLeaving() above keeps further refreshes during the fade from starting it
        // again.
        m_errorMotion->setHidden({ 1, { 0.5, 0.5 }, QPointF(0, -m_errorRow->height()) });
        m_errorMotion->leave();
    }

    // The step area is as tall as the step shown, not as the tallest step.
    for (int i = 0; i < m_steps->count(); ++i)
        m_steps->widget(i)->setSizePolicy(
            QSizePolicy::Preferred, i == int(step) ? QSizePolicy::Preferred : QSizePolicy::Ignored);
    // A QStackedWidget takes the largest size hint of its pages, but a page with the Ignored
    // policy counts as zero. The stack therefore asks for the current step's height, the card
    // follows, and eventFilter() then moves the shadow.
    m_steps->updateGeometry();

    m_createAccount->setVisible(step == Step::email);
    m_back->setVisible(step != Step::email);
}

// Applies the colour scheme to the parts that hold a colour of their own. It runs once from the
// constructor and again whenever the appearance changes.
void SignInView::restyle()
{
    const ColorScheme scheme = Appearance::shared().scheme();
    const QColor accent = signin::pomodoroRed(scheme);
    QPalette ink = palette();
    ink.setColor(QPalette::WindowText, kavoriInk(scheme));
    m_heading->setPalette(ink);
    QPalette soft = palette();
    soft.setColor(QPalette::WindowText, kavoriInkSoft(scheme));
    m_subtitle->setPalette(soft);
    for (QLabel* label : m_softLabels)
        label->setPalette(soft);
    QPalette faint = soft;
    faint.setColor(QPalette::WindowText, withOpacity(kavoriInkSoft(scheme), 0.85));
    m_orLabel->setPalette(faint);
    QPalette red = palette();
    red.setColor(QPalette::WindowText, accent);
    m_error->setPalette(red);
    // The pixmap has its colour and pixel density drawn in, so unlike a palette colour it must be
    // made anew for each scheme.
    m_errorIcon->setPixmap(
        icons::icon(QStringLiteral("exclamationmark.circle"), accent).pixmap(QSize(14, 14), devicePixelRatioF()));
    m_codeBoxes->setAccent(accent);
    m_usePassword->setColor(accent);
    m_useCode->setColor(accent);
    m_createAccount->setColor(accent);
    m_resend->setColor(kavoriInkSoft(scheme));
    m_countdown->setPalette(soft);
    m_back->setColor(kavoriInkSoft(scheme));
    QColor shadow(Qt::black);
    shadow.setAlphaF(scheme == ColorScheme::dark ? 0.28f : 0.06f);
    m_shadowColor = shadow;
    // refresh() is part of restyling: the subtitle's markup holds the ink colour, and
    // layoutPrimary() picks the spinner's colour from the scheme. The update() after it repaints
    // the paper and the shadow.
    refresh();
    update();
}

// Moves the keyboard focus to the edit that stands for the controller's focused field on the
// current step. With no focused field, the code step focuses its boxes, and other steps leave the
// focus where it is.
void SignInView::syncFocus()
{
    const std::optional<Field> field = m_c.focusedField();
    QLineEdit* target = nullptr;
    if (field) {
        switch (*field) {
        case Field::name:
            target = m_name;
            break;
        case Field::email:
            target = m_c.step() == Step::signUp ? m_signUpEmail : m_email;
            break;
        case Field::password:
            target = m_password;
            break;
        case Field::totp:
            target = m_c.step() == Step::password      ? m_passwordTotp->field()
                : m_c.step() == Step::discordChallenge ? m_discordTotp->field()
                                                       : m_codeTotp->field();
            break;
        }
    } else if (m_c.step() == Step::code) {
        m_codeBoxes->input()->setFocus();
        return;
    }
    // The check ends the round trip: setFocus() sends FocusIn, eventFilter() reports the field to
    // the controller, and if that signals a change and leads back here, the target already has the
    // focus.
    if (target && !target->hasFocus())
        target->setFocus();
}

// Serves the card, for its shadow, and the fields made by makeField(), for their focus. It never
// swallows an event itself, so card and fields still handle their own.
bool SignInView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_card && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        // Qt repaints only where the card itself was; its old shadow reaches further out.
        QRect was = m_card->geometry();
        // geometry() already holds the new values when the event arrives, so the old rectangle is
        // rebuilt from the event. If the card grows from 420 to 500 in height, the areas around
        // both sizes are repainted and no edge of the old shadow remains.
        if (event->type() == QEvent::Move)
            was.moveTopLeft(static_cast<QMoveEvent*>(event)->oldPos());
        else
            was.setSize(static_cast<QResizeEvent*>(event)->oldSize());
        update(shadowAreaAround(was));
        update(shadowAreaAround(m_card->geometry()));
        return false;
    }
    if (event->type() == QEvent::FocusIn) {
        const QVariant field = watched->property("signInField");
        // The card has no such property, so its own FocusIn gives an invalid QVariant and is not
        // mistaken for the field with value 0.
        if (field.isValid())
            m_c.setFocusedField(Field(field.toInt()));
    }
    return QWidget::eventFilter(watched, event);
}

// The card's entrance plays on the first show only, while appear() runs each time. refresh()
// follows it to pick up any state it changed, and the focus comes last, when the right page is
// current.
void SignInView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_cardAppeared) {
        m_cardAppeared = true;
        m_cardMotion->replay();
    }
    m_c.appear();
    refresh();
    syncFocus();
}

void SignInView::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.fillRect(event->rect(), kavoriPaper(Appearance::shared().scheme()));
    // m_shadowColor is invalid until restyle() has run; without a visible card or shadow, the
    // paper is all there is to paint.
    if (!m_card || !m_card->isVisible() || !m_shadowColor.isValid() || m_shadowColor.alpha() == 0)
        return;
    const QRect card(m_card->mapTo(this, QPoint(0, 0)), m_card->size());
    const QRect shadowArea = shadowAreaAround(card);
    if (!event->rect().intersects(shadowArea))
        return;
    // The opacity must lie between 0 and 1, whatever the motion reports. At 0.5 the shadow is
    // painted half as strong with the card's rectangle cut out of it; at 1 the clip is left off.
    const qreal shown = std::clamp(m_cardMotion->progress(), 0.0, 1.0);
    p.setOpacity(shown);
    // While the card fades in, its shadow must not show through it.
    if (shown < 1)
        p.setClipRegion(QRegion(shadowArea).subtracted(QRegion(card)));
    m_shadow.paint(p, card, m_shadowColor, devicePixelRatioF());
}

} // namespace kavori
