/*
 * Runs one browser sign-in at a time as an attempt that waits for its callback. authorize()
 * registers the attempt, opens the address and then suspends behind a waiting dialog.
 * deliverCallback() and cancel() both end in settle(), which stores the outcome, closes the dialog
 * and emits settled to wake the caller. The attempt is shared between the object and the suspended
 * coroutine, so the outcome outlives the object's hold on it.
 */
#include "BrowserWebAuth.h"

#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCoroSignal>
#include <QDesktopServices>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace kavori {

namespace {

// The small window that stands in for the platform's sign-in sheet while the browser is open.
class WaitingDialog final : public QDialog {
public:
    WaitingDialog(const QString& providerName, QWidget* parent)
        : QDialog(parent)
    {
        setWindowTitle(QCoreApplication::translate("kavori::BrowserWebAuth", "Sign in with %1").arg(providerName));
        setWindowModality(Qt::WindowModal);
        const ColorScheme scheme = Appearance::shared().scheme();
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(24, 22, 24, 20);
        column->setSpacing(8);
        auto* title = new QLabel(
            QCoreApplication::translate("kavori::BrowserWebAuth", "Waiting for %1…").arg(providerName), this);
        title->setTextFormat(Qt::PlainText);
        title->setFont(KavoriFont::titleMedium());
        auto* note = new QLabel(QCoreApplication::translate("kavori::BrowserWebAuth",
                                    "Finish signing in in your browser. Kavori continues by itself."),
            this);
        note->setTextFormat(Qt::PlainText);
        note->setWordWrap(true);
        note->setFont(KavoriFont::ui(13, QFont::Normal));
        QPalette pal = palette();
        pal.setColor(QPalette::WindowText, kavoriInk(scheme));
        title->setPalette(pal);
        pal.setColor(QPalette::WindowText, kavoriInkSoft(scheme));
        note->setPalette(pal);
        column->addWidget(title);
        column->addWidget(note);
        column->addSpacing(8);
        auto* row = new QHBoxLayout;
        row->addStretch(1);
        cancelButton
            = KavoriButton::secondary(QCoreApplication::translate("kavori::BrowserWebAuth", "Cancel"), true, this);
        row->addWidget(cancelButton);
        column->addLayout(row);
        setFixedWidth(340);
        // Brings the button onto the same path as Escape and the close button: all end in
        // rejected, which showWaitingDialog() connects to cancel().
        connect(cancelButton, &QAbstractButton::clicked, this, &QDialog::reject);
    }

    KavoriButton* cancelButton = nullptr;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), kavoriPaper(Appearance::shared().scheme()));
    }
};

} // namespace

QString WebAuth::busyMessage()
{
    return tr("Finish the current sign-in first.");
}

BrowserWebAuth::BrowserWebAuth(Opener opener, QWidget* dialogParent, QObject* parent)
    : WebAuth(parent)
    , m_opener(opener ? std::move(opener) : Opener([](const QUrl& url) { return QDesktopServices::openUrl(url); }))
    , m_dialogParent(dialogParent)
{
}

BrowserWebAuth::~BrowserWebAuth()
{
    // The dialog may belong to another window, which would keep it open after this object is gone.
    // If that window has already deleted it, the guarded pointer is null and the delete does
    // nothing.
    delete m_dialog.data();
}

QCoro::Task<WebAuthResult> BrowserWebAuth::authorize(QUrl url, QString providerName, QString expectedState)
{
    if (m_attempt)
        co_return CloudFailure { 0, busyMessage() };
    const CloudFailure refused { 0, tr("Couldn’t open %1 sign-in. Try again.").arg(providerName) };
    // Without a state no callback could be told apart from a forged one.
    if (expectedState.isEmpty() || !url.isValid())
        co_return refused;
    const auto attempt = std::make_shared<Attempt>(Attempt { expectedState, std::nullopt });
    // Registered before the opener runs, so a callback that arrives during that call already finds
    // its attempt.
    m_attempt = attempt;
    if (!m_opener(url)) {
        // The attempt may have been settled while the opener ran, and another one started since;
        // only its own registration is removed.
        if (m_attempt == attempt)
            m_attempt.reset();
        co_return refused;
    }
    // When the callback came in before the opener returned, the outcome is already there and no
    // dialog is shown.
    if (!attempt->outcome) {
        QPointer<BrowserWebAuth> self(this);
        showWaitingDialog(providerName);
        // The settled signal does not say which attempt it is for, so each caller checks its own
        // outcome and waits again if that is still empty.
        while (!attempt->outcome) {
            co_await qCoro(this, &BrowserWebAuth::settled);
            if (!self)
                co_return WebAuthCancelled {};
        }
    }
    co_return *attempt->outcome;
}

bool BrowserWebAuth::deliverCallback(const QUrl& url)
{
    if (!m_attempt || url.scheme() != u"kavori")
        return false;
    const QUrlQuery query(url);
    // The id item counts only when there is no state item at all. A query of state=&id=abc gives
    // an empty value and is turned down, while id=abc alone gives abc.
    const QString state = query.hasQueryItem(QStringLiteral("state"))
        ? query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded)
        : query.queryItemValue(QStringLiteral("id"), QUrl::FullyDecoded);
    // A URL that does not match leaves the attempt waiting, so the right callback can still
    // arrive; false tells the caller it was not taken.
    if (state.isEmpty() || state != m_attempt->expectedState)
        return false;
    settle(url);
    return true;
}

void BrowserWebAuth::cancel()
{
    if (m_attempt)
        settle(WebAuthCancelled {});
}

// Needs a running attempt, as it uses the pointer unchecked; both callers test m_attempt first.
void BrowserWebAuth::settle(WebAuthResult outcome)
{
    // Idle again before the caller resumes, so it may start the next sign-in at once.
    const std::shared_ptr<Attempt> attempt = std::exchange(m_attempt, nullptr);
    attempt->outcome = std::move(outcome);
    if (m_dialog) {
        // Once disconnected, the old dialog can no longer cancel an attempt started after this
        // one. It is deleted later, not here, because this may be running inside its own rejected
        // signal.
        m_dialog->disconnect(this);
        m_dialog->hide();
        m_dialog->deleteLater();
    }
    // Emitted last, since the woken caller reads the outcome stored above.
    Q_EMIT settled();
}

void BrowserWebAuth::showWaitingDialog(const QString& providerName)
{
    QWidget* parent = m_dialogParent ? m_dialogParent.data() : QApplication::activeWindow();
    auto* dialog = new WaitingDialog(providerName, parent);
    m_dialog = dialog;
    connect(dialog, &QDialog::rejected, this, &BrowserWebAuth::cancel);
    dialog->show();
}

} // namespace kavori
