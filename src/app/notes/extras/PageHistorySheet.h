#pragma once

#include "RemoteSheet.h"
#include "app/ui/KavoriAccent.h"

#include <QCoroTask>

class QListView;

namespace kavori {

class PageHistoryModel;

// The read-only list of the versions of one notebook page that the account service keeps: each
// row says when a version was saved and what it holds. Fetched anew each time it is shown.
class PageHistorySheet final : public RemoteSheet {
    Q_OBJECT
public:
    enum class Content { loading, error, empty, list };

    PageHistorySheet(AccountSession& session, QString noteID, QString pageID, QString notebookTitle,
        KavoriAccent accent, std::function<void()> onClose, QWidget* parent = nullptr);

    // Fetches the versions; stop cancels the request (the load the sheet owns).
    QCoro::Task<> loadHistory(std::stop_token stop = {});

    Content content() const;
    PageHistoryModel* model() const { return m_model; }

    // Parts, for tests and screenshots.
    QListView* listView() const { return m_list; }

protected:
    void request(std::stop_token stop) override { loadHistory(std::move(stop)); }
    int currentPage() const override { return int(content()); }
    void updatePages() override;

private:
    QString m_noteID;
    QString m_pageID;

    PageHistoryModel* m_model;
    QListView* m_list;
};

} // namespace kavori
