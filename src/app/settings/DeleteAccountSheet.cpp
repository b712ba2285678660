/*
 * Asks for a typed phrase before the account is deleted and shows how the deletion goes. The field
 * and the delete button pass their input to SettingsState, whose canConfirmDeletion() decides
 * whether that button is enabled, and its changed signal runs refresh(). When the state asks for
 * proof of identity meanwhile, refresh() opens a ConfirmIdentitySheet on top that works on the
 * same state. The sheet closes as accepted when showDeleteAccountSheet turns false, and through
 * reject() when the user backs out.
 */
#include "DeleteAccountSheet.h"

#include "ConfirmIdentitySheet.h"
#include "SettingsState.h"
#include "app/ui/Appearance.h"
#include "app/ui/Colors.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriIcons.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

namespace kavori {

namespace {

QLabel* label(const QString& text, qreal size, QFont::Weight weight)
{
    auto* l = new QLabel(text);
    l->setTextFormat(Qt::PlainText);
    l->setFont(KavoriFont::ui(size, weight));
    l->setWordWrap(true);
    return l;
}

void tint(QWidget* w, const QColor& color)
{
    w->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(color.name()));
}

} // namespace

DeleteAccountSheet::DeleteAccountSheet(SettingsState& state, QWidget* parent)
    : QDialog(parent)
    , m_state(state)
    , m_field(new QLineEdit)
    , m_error(label(QString(), 12, QFont::Normal))
    , m_cancel(KavoriButton::secondary(tr("Cancel"), true))
    , m_delete(KavoriButton::primary(tr("Delete my account"), KavoriAccent::pomodoro, true))
{
    setWindowTitle(tr("Delete account"));
    setModal(true);
    setFixedWidth(420);
    const ColorScheme scheme = Appearance::shared().scheme();
    const QColor red = accent::color(KavoriAccent::pomodoro, scheme);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(18);
    auto* title = new QHBoxLayout;
    auto* warning = new QLabel;
    warning->setPixmap(icons::icon(QStringLiteral("exclamationmark.triangle.fill"), red).pixmap(16, 16));
    title->addWidget(warning);
    QLabel* heading = label(tr("Delete your Kavori account?"), 15, QFont::DemiBold);
    tint(heading, kavoriInk(scheme));
    title->addWidget(heading, 1);
    column->addLayout(title);
    QLabel* body
        = label(QStringLiteral("This permanently deletes your account, tasks, focus sessions, habits, exams, and "
                               "cloud notebooks. This action cannot be undone."),
            13, QFont::Normal);
    tint(body, kavoriInkSoft(scheme));
    column->addWidget(body);
    auto* confirm = new QVBoxLayout;
    confirm->setSpacing(6);
    QLabel* prompt = label(tr("Type \"delete my account\" to confirm"), 12, QFont::Medium);
    tint(prompt, kavoriInk(scheme));
    confirm->addWidget(prompt);
    m_field->setPlaceholderText(QStringLiteral("delete my account"));
    m_field->setAccessibleName(tr("Confirmation"));
    QFont mono(QStringLiteral("monospace"));
    mono.setStyleHint(QFont::Monospace);
    mono.setPixelSize(13);
    m_field->setFont(mono);
    m_field->setStyleSheet(
        QStringLiteral("QLineEdit { background: %1; border: 1px solid %2; border-radius: 8px; "
                       "padding: 8px 12px; color: %3; }")
            .arg(kavoriContainerHigh(scheme).name(), kavoriOutline(scheme).name(), kavoriInk(scheme).name()));
    // A phrase the state already holds is put back, so field and state start out equal.
    m_field->setText(state.deleteConfirmText);
    confirm->addWidget(m_field);
    column->addLayout(confirm);
    tint(m_error, red);
    column->addWidget(m_error);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_delete);
    column->addLayout(buttons);

    connect(m_field, &QLineEdit::textEdited, this, [this](const QString& t) { m_state.setDeleteConfirmText(t); });
    // Return in the field never deletes.
    connect(m_field, &QLineEdit::returnPressed, this, [] {});
    connect(m_cancel, &QAbstractButton::clicked, this, [this] { reject(); });
    connect(m_delete, &QAbstractButton::clicked, this, [this] { m_state.confirmDeleteAccount(); });
    connect(&m_state, &SettingsState::changed, this, [this] { refresh(); });
    refresh();
    m_field->setFocus();
}

void DeleteAccountSheet::refresh()
{
    // The sheet goes when the state drops its flag, and done() bypasses reject(), so the state is
    // not told again. In the constructor's call the sheet is not visible yet and is left alone.
    if (!m_state.showDeleteAccountSheet) {
        if (isVisible())
            done(QDialog::Accepted);
        return;
    }
    // changed can fire many times during one prompt, so m_identity keeps a second sheet from
    // opening. Deletion on close sets this QPointer back to null, which lets a later prompt open a
    // new one.
    if (m_state.identityPrompt && !m_identity) {
        m_identity = new ConfirmIdentitySheet(m_state, this);
        m_identity->setAttribute(Qt::WA_DeleteOnClose);
        m_identity->open();
    }
    m_delete->setText(m_state.deletingAccount ? tr("Deleting…") : tr("Delete my account"));
    m_delete->setEnabled(m_state.canConfirmDeletion());
    m_cancel->setEnabled(!m_state.deletingAccount);
    const QString error = m_state.deleteAccountError.value_or(QString());
    // isVisibleTo() leaves out whether the sheet itself is on screen. With the same failure line
    // as before the method ends here, so the height is not computed again on each keystroke.
    if (m_error->isVisibleTo(this) == m_state.deleteAccountError.has_value() && m_error->text() == error)
        return;
    m_error->setVisible(m_state.deleteAccountError.has_value());
    m_error->setText(error);
    // The sheet grows by the wrapped failure line instead of squeezing the field above it.
    layout()->activate();
    // The layout has to be activated before this, so that it takes in the label's new text and
    // visibility. The height is asked for the present width, fixed at 420, because wrapped text
    // needs more lines the narrower it is.
    const int height = layout()->totalHeightForWidth(width());
    setMinimumHeight(height);
    resize(width(), height);
}

// The window's close button also ends here through QDialog, so it too is ignored during a
// deletion. Otherwise the state is told before the dialog closes.
void DeleteAccountSheet::reject()
{
    if (m_state.deletingAccount)
        return;
    m_state.closeDeleteAccountSheet();
    QDialog::reject();
}

void DeleteAccountSheet::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), kavoriPaper(Appearance::shared().scheme()));
}

} // namespace kavori
