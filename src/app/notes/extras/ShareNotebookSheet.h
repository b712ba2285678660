#pragma once

#include "ui/KavoriAccent.h"

#include <QCoroTask>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>
#include <stop_token>

class QStackedWidget;

namespace kavori {

class AccountSession;
class KavoriButton;
class TokenLabel;

// The sheet that asks the account service for a read-only link to a notebook each time it is
// shown, then offers to copy it or open it in the browser.
class ShareNotebookSheet final : public QWidget {
    Q_OBJECT
public:
    enum class Content { loading, error, link, none };
    using OpenUrl = std::function<void(const QUrl&)>;

    // openUrl: how a link is opened; none opens it with the desktop's default handler.
    ShareNotebookSheet(AccountSession& session, QString noteID, QString notebookTitle, KavoriAccent accent,
        std::function<void()> onClose, OpenUrl openUrl = {}, QWidget* parent = nullptr);
    ~ShareNotebookSheet() override;

    QCoro::Task<> createLink(std::stop_token stop = {});
    void copyLink();
    void openInBrowser();

    const std::optional<QString>& shareURL() const { return m_shareURL; }
    bool isLoading() const { return m_isLoading; }
    const std::optional<QString>& errorMessage() const { return m_errorMessage; }
    bool copied() const { return m_copied; }
    Content content() const;

    // Parts, for tests and screenshots.
    KavoriButton* closeButton() const { return m_close; }
    KavoriButton* retryButton() const { return m_retry; }
    KavoriButton* copyButton() const { return m_copy; }
    // Null while the link cannot be opened.
    KavoriButton* openButton() const;
    KavoriButton* doneButton() const { return m_done; }
    TokenLabel* linkLabel() const { return m_link; }
    TokenLabel* errorLabel() const { return m_errorText; }

    QSize sizeHint() const override;

Q_SIGNALS:
    void stateChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void rebuild();

    AccountSession& m_session;
    QString m_noteID;
    std::function<void()> m_onClose;
    OpenUrl m_openUrl;
    std::optional<QString> m_shareURL;
    bool m_isLoading = true;
    std::optional<QString> m_errorMessage;
    bool m_copied = false;
    bool m_loadedOnShow = false;
    std::stop_source m_ownRequest;

    KavoriButton* m_close;
    QStackedWidget* m_content;
    TokenLabel* m_errorText;
    KavoriButton* m_retry;
    TokenLabel* m_link;
    KavoriButton* m_copy;
    KavoriButton* m_open;
    KavoriButton* m_done;
};

} // namespace kavori
