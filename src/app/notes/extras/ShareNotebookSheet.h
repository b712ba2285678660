#pragma once

#include "RemoteSheet.h"
#include "app/ui/KavoriAccent.h"

#include <QCoroTask>
#include <QUrl>

namespace kavori {

// The sheet that asks the account service for a read-only link to a notebook each time it is
// shown, then offers to copy it or open it in the browser.
class ShareNotebookSheet final : public RemoteSheet {
    Q_OBJECT
public:
    enum class Content { loading, error, link, none };
    using OpenUrl = std::function<void(const QUrl&)>;

    // openUrl: how a link is opened; none opens it with the desktop's default handler.
    ShareNotebookSheet(AccountSession& session, QString noteID, QString notebookTitle, KavoriAccent accent,
        std::function<void()> onClose, OpenUrl openUrl = {}, QWidget* parent = nullptr);

    QCoro::Task<> createLink(std::stop_token stop = {});
    void copyLink();
    void openInBrowser();

    const std::optional<QString>& shareURL() const { return m_shareURL; }
    bool copied() const { return m_copied; }
    Content content() const;

    // Parts, for tests and screenshots.
    KavoriButton* copyButton() const { return m_copy; }
    // Null while the link cannot be opened.
    KavoriButton* openButton() const;
    KavoriButton* doneButton() const { return m_done; }
    TokenLabel* linkLabel() const { return m_link; }

protected:
    void request(std::stop_token stop) override { createLink(std::move(stop)); }
    int currentPage() const override { return int(content()); }
    void updatePages() override;

private:
    QString m_noteID;
    OpenUrl m_openUrl;
    std::optional<QString> m_shareURL;
    bool m_copied = false;

    TokenLabel* m_link;
    KavoriButton* m_copy;
    KavoriButton* m_open;
    KavoriButton* m_done;
};

} // namespace kavori
