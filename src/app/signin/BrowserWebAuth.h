#pragma once

#include "WebAuth.h"

#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace kavori {

// The desktop's way of running a browser sign-in: the authorize address opens in the user's
// browser, a small window says the application is waiting and offers Cancel, and the provider's
// redirect to "kavori://…" comes back through the application's URL handler, which passes it to
// deliverCallback().
class BrowserWebAuth final : public WebAuth {
    Q_OBJECT
public:
    using Opener = std::function<bool(const QUrl&)>;

    // opener: how an address is opened; the desktop's browser when empty. dialogParent: the
    // window the waiting dialog belongs to (the active window when null).
    explicit BrowserWebAuth(Opener opener = {}, QWidget* dialogParent = nullptr, QObject* parent = nullptr);
    ~BrowserWebAuth() override;

    QCoro::Task<WebAuthResult> authorize(QUrl url, QString providerName, QString expectedState) override;
    bool deliverCallback(const QUrl& url) override;
    bool isInFlight() const override { return m_attempt != nullptr; }

    // Ends the waiting attempt as cancelled (the dialog's Cancel, Escape or close button).
    void cancel();
    // The waiting dialog while an attempt runs.
    QDialog* waitingDialog() const { return m_dialog; }

Q_SIGNALS:
    void settled();

private:
    void settle(WebAuthResult outcome);
    void showWaitingDialog(const QString& providerName);

    Opener m_opener;
    QPointer<QWidget> m_dialogParent;
    QPointer<QDialog> m_dialog;
    // The attempt waiting for its callback; each caller keeps its own, so a settled attempt's
    // outcome survives until its caller resumes even when the next one has started.
    struct Attempt {
        QString expectedState;
        std::optional<WebAuthResult> outcome;
    };
    std::shared_ptr<Attempt> m_attempt;
};

} // namespace kavori
