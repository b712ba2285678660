/*
 * Writes the message to the error stream, then either ends or tries the desktop in two steps: a
 * notification, and after a wait without an answer a message box. The paths all meet in finish(),
 * whose flag lets done() go out once however many of them arrive.
 */
#include "UnansweredStartNotice.h"

#include "app/platform/DesktopNotifier.h"
#include "app/platform/InterfaceLanguage.h"
#include "core/kit/Clock.h"

#include <QIODevice>
#include <QMessageBox>
#include <unistd.h>

namespace kavori {

UnansweredStartNotice::UnansweredStartNotice(QString message, Inputs inputs, QObject* parent)
    : QObject(parent)
    , m_message(std::move(message))
    , m_inputs(inputs)
{
}

UnansweredStartNotice::~UnansweredStartNotice()
{
    // The pointer is null once the box has deleted itself on close, and deleting null does
    // nothing.
    delete m_box.data();
}

bool UnansweredStartNotice::stderrIsTerminal()
{
    return isatty(STDERR_FILENO) == 1;
}

QString UnansweredStartNotice::messageFor(
    InstanceGate::Outcome outcome, std::unique_ptr<Workspace::StartedRead> workspaceRead)
{
    // Must come before the message is built, so that its text is in that language.
    InterfaceLanguage::apply(Workspace::storedLanguage(std::move(workspaceRead)));
    return InstanceGate::message(outcome);
}

void UnansweredStartNotice::tell()
{
    if (m_inputs.errors)
        m_inputs.errors->write((m_message + u'\n').toUtf8());
    if (m_inputs.errorsOnTerminal || !m_inputs.notifier || !m_inputs.clock) {
        finish();
        return;
    }
    const QPointer<UnansweredStartNotice> self(this);
    m_inputs.notifier->show(QString(), QStringLiteral("Kavori"), m_message, [self] {
        // An answer that comes after the box has opened is ignored; the box then ends the notice.
        if (!self || self->m_done || self->m_box)
            return;
        self->m_notified = true;
        self->finish();
    });
    // A desktop without a notification service never answers: the box says it there instead.
    m_inputs.clock->schedule(notificationAnswerWait, this, [this] {
        if (!m_notified && !m_done)
            showBox();
    });
}

void UnansweredStartNotice::showBox()
{
    m_box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Kavori"), m_message, QMessageBox::Ok);
    m_box->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_box, &QDialog::finished, this, &UnansweredStartNotice::finish);
    m_box->open();
    // Closes itself: a start nobody watches (a script with no terminal) still ends.
    m_inputs.clock->schedule(boxShownFor, this, [this] {
        // Closing the box this way already reaches finish() through its finished signal; the call
        // below covers a box that is gone.
        if (m_box)
            m_box->done(QMessageBox::Ok);
        finish();
    });
}

void UnansweredStartNotice::finish()
{
    if (m_done)
        return;
    m_done = true;
    Q_EMIT done();
}

} // namespace kavori
