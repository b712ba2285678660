#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <stop_token>

class QStackedWidget;
class QVBoxLayout;

namespace kavori {

class AccountSession;
class KavoriButton;
class TokenLabel;

// A notebook sheet that asks the account service for something the first time it is shown: its
// title row, a content stack that starts with a loading page and an error page with "Try again",
// and the request the sheet owns, stopped when the sheet goes.
class RemoteSheet : public QWidget {
    Q_OBJECT
public:
    ~RemoteSheet() override;

    bool isLoading() const { return m_isLoading; }
    const std::optional<QString>& errorMessage() const { return m_errorMessage; }

    // Parts, for tests and screenshots.
    KavoriButton* closeButton() const { return m_close; }
    KavoriButton* retryButton() const { return m_retry; }
    TokenLabel* errorLabel() const { return m_errorText; }

    QSize sizeHint() const override;

Q_SIGNALS:
    void stateChanged();

protected:
    struct Texts {
        QString title;
        QString notebookTitle;
        QString loading;
    };

    // pageHeight: the least height of the loading and error pages.
    RemoteSheet(AccountSession& session, Texts texts, int pageHeight, std::function<void()> onClose, QWidget* parent);

    // A page for the content stack: what goes in column is centred vertically.
    static QWidget* centredPage(int minHeight, QWidget* parent, QVBoxLayout** column);

    // The content stack: the loading page (0) and the error page (1), then the sheet's own.
    QStackedWidget* contentStack() const { return m_content; }
    // Ends the set-up once the sheet's pages are in: Escape, width, focus and the first state.
    void finishSetup();

    // Starts the request; run on the first show and by "Try again" with the sheet's own stop.
    virtual void request(std::stop_token stop) = 0;
    // The page the state shows, and what the sheet's own pages take from the state.
    virtual int currentPage() const = 0;
    virtual void updatePages() { }

    // Around a request: the loading page, then the answer or the error's text.
    void requestStarted();
    void requestFinished(std::optional<QString> error);
    // Shows the current state.
    void showState();

    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

    AccountSession& m_session;
    std::stop_source m_ownRequest;

private:
    std::function<void()> m_onClose;
    bool m_isLoading = true;
    std::optional<QString> m_errorMessage;
    bool m_requestedOnShow = false;

    KavoriButton* m_close;
    QStackedWidget* m_content;
    TokenLabel* m_errorText;
    KavoriButton* m_retry;
};

} // namespace kavori
