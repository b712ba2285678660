/*
 * Builds a small window-modal form around one hidden password field and hands its text to a
 * coroutine caller. ask() creates the dialog, connects a handler that takes the text when the
 * dialog is accepted, opens it and suspends until it is answered. The dialog deletes itself on
 * close, so the result travels in shared storage rather than in the dialog.
 */
#include "OwnerPasswordDialog.h"

#include "app/ui/DialogAnswer.h"
#include "app/ui/PlatformTexts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

namespace kavori {

OwnerPasswordDialog::OwnerPasswordDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Turn on the app lock"));
    setWindowModality(Qt::WindowModal);
    auto* column = new QVBoxLayout(this);
    column->setSpacing(12);
    auto* explanation
        = new QLabel(tr("Enter your computer password. Kavori checks it now, so the lock can open again later."), this);
    explanation->setTextFormat(Qt::PlainText);
    explanation->setWordWrap(true);
    column->addWidget(explanation);

    m_field = new QLineEdit(this);
    m_field->setEchoMode(QLineEdit::Password);
    m_field->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    m_field->setPlaceholderText(PlatformTexts::passwordPlaceholder());
    m_field->setAccessibleName(tr("Password"));
    column->addWidget(m_field);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    m_confirm = buttons->addButton(tr("Turn On"), QDialogButtonBox::AcceptRole);
    m_confirm->setDefault(true);
    // Starts disabled because textChanged does not fire for a field that begins empty; from then
    // on the handler below keeps an empty password from being confirmed.
    m_confirm->setEnabled(false);
    connect(m_field, &QLineEdit::textChanged, m_confirm,
        [this](const QString& text) { m_confirm->setEnabled(!text.isEmpty()); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);
    setMinimumWidth(360);
}

QCoro::Task<std::optional<QString>> OwnerPasswordDialog::ask(QWidget* parent)
{
    auto* dialog = new OwnerPasswordDialog(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The typed password is taken as the dialog closes, before it is deleted, and leaves the
    // field at once.
    auto password = std::make_shared<std::optional<QString>>();
    // Connected before open(), and both the handler and the coroutine hold the shared value, so it
    // outlives the dialog whichever of them finishes first.
    connect(dialog, &QDialog::accepted, dialog, [dialog, password] {
        *password = dialog->m_field->text();
        dialog->m_field->clear();
    });
    dialog->open();
    dialog->m_field->setFocus();
    // Any answer but Accepted ends here with no password, so the stored value is read only after
    // the handler has filled it.
    if (co_await dialogAnswer(dialog) != QDialog::Accepted)
        co_return std::nullopt;
    co_return std::move(*password);
}

} // namespace kavori
