#pragma once

#include "ui/KavoriAccent.h"

#include <QCoroTask>
#include <QWidget>

#include <functional>
#include <optional>
#include <stop_token>

class QListView;
class QStackedWidget;

namespace kavori {

class AccountSession;
class KavoriButton;
class PageHistoryModel;
class TokenLabel;

// The read-only list of the versions of one notebook page that the account service keeps: each
// row says when a version was saved and what it holds. Fetched anew each time it is shown.
class PageHistorySheet final : public QWidget {
    Q_OBJECT
public:
    enum class Content { loading, error, empty, list };

    PageHistorySheet(AccountSession& session, QString noteID, QString pageID, QString notebookTitle,
        KavoriAccent accent, std::function<void()> onClose, QWidget* parent = nullptr);
    ~PageHistorySheet() override;

    // Fetches the versions; stop cancels the request (the load the sheet owns).
    QCoro::Task<> loadHistory(std::stop_token stop = {});

    bool isLoading() const { return m_isLoading; }
    const std::optional<QString>& errorMessage() const { return m_errorMessage; }
    Content content() const;
    PageHistoryModel* model() const { return m_model; }

    // Parts, for tests and screenshots.
    KavoriButton* closeButton() const { return m_close; }
    KavoriButton* retryButton() const { return m_retry; }
    TokenLabel* errorLabel() const { return m_errorText; }
    QListView* listView() const { return m_list; }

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
    QString m_pageID;
    std::function<void()> m_onClose;
    bool m_isLoading = true;
    std::optional<QString> m_errorMessage;
    bool m_loadedOnShow = false;
    std::stop_source m_ownLoad;

    PageHistoryModel* m_model;
    KavoriButton* m_close;
    QStackedWidget* m_content;
    TokenLabel* m_errorText;
    KavoriButton* m_retry;
    QListView* m_list;
};

} // namespace kavori
