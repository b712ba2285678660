/*
 * Shows the identity prompt held by SettingsState and sends the user's input back to it. The
 * dialog keeps no record of its own of how far the proof is: edits, Confirm and the e-mail button
 * call the state, its changed signal runs refresh(), and refresh() sets texts and enabled states
 * from the identity fields. The dialog closes itself as accepted once identityPrompt is empty,
 * while reject() is the way out that cancels the proof.
 */
#include "ConfirmIdentitySheet.h"

#include "SettingsState.h"
#include "app/ui/Appearance.h"
#include "app/ui/Colors.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

namespace kavori {

namespace {

QLabel* label(qreal size, QFont::Weight weight, const QColor& color)
{
    auto* l = new QLabel;
    l->setTextFormat(Qt::PlainText);
    l->setFont(KavoriFont::ui(size, weight));
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(color.name()));
    return l;
}

} // namespace

ConfirmIdentitySheet::ConfirmIdentitySheet(SettingsState& state, QWidget* parent)
    : QDialog(parent)
    , m_state(state)
    , m_field(new QLineEdit)
    , m_email(KavoriButton::secondary(tr("Email me a code instead"), true))
    , m_cancel(KavoriButton::secondary(tr("Cancel"), true))
    , m_confirm(KavoriButton::primary(tr("Confirm"), KavoriAccent::ocean, true))
{
    setWindowTitle(tr("Confirm it’s you"));
    setModal(true);
    setFixedWidth(420);
    const ColorScheme scheme = Appearance::shared().scheme();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(14);
    QLabel* heading = label(15, QFont::DemiBold, kavoriInk(scheme));
    heading->setText(tr("Confirm it’s you"));
    column->addWidget(heading);
    m_prompt = label(13, QFont::Normal, kavoriInkSoft(scheme));
    column->addWidget(m_prompt);
    m_fieldLabel = label(12, QFont::Medium, kavoriInk(scheme));
    column->addWidget(m_fieldLabel);
    m_field->setStyleSheet(
        QStringLiteral("QLineEdit { background: %1; border: 1px solid %2; border-radius: 8px; "
                       "padding: 8px 12px; color: %3; }")
            .arg(kavoriContainerHigh(scheme).name(), kavoriOutline(scheme).name(), kavoriInk(scheme).name()));
    m_fieldLabel->setBuddy(m_field);
    column->addWidget(m_field);
    column->addWidget(m_email, 0, Qt::AlignLeft);
    m_error = label(12, QFont::Normal, accent::color(KavoriAccent::pomodoro, scheme));
    column->addWidget(m_error);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_confirm);
    column->addLayout(buttons);

    // textEdited reports typing and not setText(), so the text refresh() writes into the field is
    // not sent back to the state.
    connect(m_field, &QLineEdit::textEdited, this, [this](const QString& t) { m_state.setIdentitySecret(t); });
    connect(m_field, &QLineEdit::returnPressed, this, [this] { m_state.confirmIdentity(); });
    connect(m_email, &QAbstractButton::clicked, this, [this] { m_state.emailIdentityCode(); });
    connect(m_cancel, &QAbstractButton::clicked, this, [this] { reject(); });
    connect(m_confirm, &QAbstractButton::clicked, this, [this] { m_state.confirmIdentity(); });
    connect(&m_state, &SettingsState::changed, this, [this] { refresh(); });
    // The first refresh() has to wait until here: m_prompt, m_fieldLabel and m_error have no value
    // before the lines above create them.
    refresh();
    m_field->setFocus();
}

void ConfirmIdentitySheet::refresh()
{
    if (!m_state.identityPrompt) {
        // No prompt means there is nothing left to prove. The visibility test covers the call from
        // the constructor, when there is no shown dialog to close. done() does not pass through
        // reject(), so nothing is cancelled here.
        if (isVisible())
            done(QDialog::Accepted);
        return;
    }
    m_prompt->setText(*m_state.identityPrompt);
    const bool asCode = m_state.identityNeedsAuthenticator || m_state.identityByEmail;
    // The first match wins. With identityByEmail and identityEarlierCodeWorks both set, the label
    // says that no new code was sent and does not claim a fresh e-mail.
    m_fieldLabel->setText(m_state.identityNeedsAuthenticator ? tr("Code from your authenticator app")
            : m_state.identityEarlierCodeWorks               ? tr("No new code was sent: the code from the email we "
                                                                                "sent before still works")
            : m_state.identityByEmail                        ? tr("Code from the email we just sent")
                                                             : tr("Password"));
    m_field->setEchoMode(asCode ? QLineEdit::Normal : QLineEdit::Password);
    m_field->setAccessibleName(m_fieldLabel->text());
    // Setting the same text again would move the cursor to the end on each refresh, even while the
    // user edits in the middle.
    if (m_field->text() != m_state.identitySecret)
        m_field->setText(m_state.identitySecret);
    m_field->setEnabled(!m_state.identityBusy);
    m_email->setVisible(!m_state.identityNeedsAuthenticator);
    m_email->setText(m_state.identityByEmail ? tr("Send another code") : tr("Email me a code instead"));
    m_email->setEnabled(!m_state.identityBusy);
    m_confirm->setText(m_state.identityBusy ? tr("Checking…") : tr("Confirm"));
    // A secret of blanks alone, such as three spaces, trims to nothing and keeps Confirm disabled.
    m_confirm->setEnabled(!m_state.identityBusy && !m_state.identitySecret.trimmed().isEmpty());
    m_cancel->setEnabled(!m_state.identityBusy);
    m_error->setVisible(m_state.identityError.has_value());
    m_error->setText(m_state.identityError.value_or(QString()));
}

// Cancel calls this, and QDialog sends Escape and the window's close button here too. While a
// check is running the request is dropped and the dialog stays; otherwise the proof is cancelled
// before the dialog goes.
void ConfirmIdentitySheet::reject()
{
    if (m_state.identityBusy)
        return;
    m_state.cancelIdentityProof();
    QDialog::reject();
}

void ConfirmIdentitySheet::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), kavoriPaper(Appearance::shared().scheme()));
}

} // namespace kavori
