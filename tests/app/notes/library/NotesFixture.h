#pragma once

// A Notes screen's surroundings on test parts: a workspace in memory, a document library in a
// temporary folder, and an account that answers as the test tells it.
#include "app/notes/library/NotesCloudLink.h"
#include "app/notes/reader/QtPdfPageCounter.h"
#include "core/account/AccountSession.h"
#include "core/cloud/CloudAPI.h"
#include "core/notes/DocumentLibrary.h"
#include "core/workspace/Workspace.h"
#include "tests/support/FakeClock.h"
#include "tests/support/InMemorySessionVault.h"
#include "tests/support/TempDir.h"

#include <QCoroSignal>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPainter>
#include <QPdfWriter>
#include <deque>
#include <memory>

namespace kavori::test {

// Holds a fetch until opened, so a test can look at the screen while it runs.
class Gate : public QObject {
    Q_OBJECT
public:
    bool held = false;
    void open() { Q_EMIT opened(); }
Q_SIGNALS:
    void opened();
};

inline Notebook notebook(const QString& id, const QString& title, int pages = 1, std::optional<QString> folder = {})
{
    Notebook n;
    n.id = id;
    n.title = title;
    n.cover = QStringLiteral("blue");
    n.folderID = std::move(folder);
    for (int i = 0; i < std::max(pages, 1); ++i)
        n.pages.push_back(NotePage::defaultPage());
    return n;
}

// The account as the Notes screen sees it: counts what it was asked and answers from queues.
struct FakeNotesCloud {
    QStringList loads; // "id" or "owner/id"
    QStringList uploads;
    QStringList savedPlaces; // "id:page"
    // What a load stores in the workspace (by id); an id not here fails silently.
    QHash<QString, Notebook> serviceCopies;
    std::deque<CloudResult<std::vector<SharedShelfItem>>> sharedReplies;
    std::deque<CloudResult<std::vector<ShelfReadingPlace>>> placeReplies;
    Gate gate; // held: fetches wait for gate.open()
    // Whether a notebook sent and waited for reaches the account; held: the send waits for sendGate.open().
    bool sendsReach = true;
    Gate sendGate;
    Workspace* workspace = nullptr;

    NotesCloudLink link()
    {
        NotesCloudLink l;
        l.loadNotebook = [this](QString id) -> QCoro::Task<void> {
            loads << id;
            if (gate.held)
                co_await qCoro(&gate, &Gate::opened);
            store(id);
        };
        l.loadSharedNotebook = [this](QString owner, QString id) -> QCoro::Task<void> {
            loads << owner + u'/' + id;
            if (gate.held)
                co_await qCoro(&gate, &Gate::opened);
            store(id);
        };
        l.uploadNotebook = [this](const Notebook& n) { uploads << n.id; };
        l.sendNotebook = [this](Notebook n) -> QCoro::Task<bool> {
            uploads << n.id;
            if (sendGate.held)
                co_await qCoro(&sendGate, &Gate::opened);
            co_return sendsReach;
        };
        l.saveReadingPlace
            = [this](const QString& id, qint64 page) { savedPlaces << id + u':' + QString::number(page); };
        l.fetchSharedNotebooks = [this]() -> QCoro::Task<CloudResult<std::vector<SharedShelfItem>>> {
            if (gate.held)
                co_await qCoro(&gate, &Gate::opened);
            if (sharedReplies.empty())
                co_return CloudResult<std::vector<SharedShelfItem>>(std::vector<SharedShelfItem> {});
            auto reply = sharedReplies.front();
            sharedReplies.pop_front();
            co_return reply;
        };
        l.fetchReadingPlaces = [this]() -> QCoro::Task<CloudResult<std::vector<ShelfReadingPlace>>> {
            if (gate.held)
                co_await qCoro(&gate, &Gate::opened);
            if (placeReplies.empty())
                co_return CloudResult<std::vector<ShelfReadingPlace>>(std::vector<ShelfReadingPlace> {});
            auto reply = placeReplies.front();
            placeReplies.pop_front();
            co_return reply;
        };
        return l;
    }

    void store(const QString& id)
    {
        if (!workspace || !serviceCopies.contains(id))
            return;
        WorkspaceSnapshot data = workspace->data();
        auto& list = data.notebooks;
        const Notebook copy = serviceCopies.value(id);
        const auto found = std::find_if(list.begin(), list.end(), [&](const Notebook& n) { return n.id == id; });
        if (found != list.end())
            *found = copy;
        else
            list.insert(list.begin(), copy);
        workspace->setData(data);
    }
};

struct NotesFixture {
    TempDir dir;
    FakeClock clock;
    std::unique_ptr<Workspace> workspace;
    std::unique_ptr<DocumentLibrary> library;
    FakeNotesCloud cloud;
    // A signed-out session on an address nothing listens on, for the views that take one.
    QNetworkAccessManager network;
    std::unique_ptr<CloudAPI> api;
    std::unique_ptr<AccountSession> session;

    explicit NotesFixture(WorkspaceSnapshot snapshot = {})
    {
        workspace = std::make_unique<Workspace>(std::move(snapshot), clock);
        library = std::make_unique<DocumentLibrary>(dir.filePath(QStringLiteral("library")), clock);
        library->setPdfPageCounter(&QtPdfPageCounter::shared());
        cloud.workspace = workspace.get();
        api = std::make_unique<CloudAPI>(
            QUrl(QStringLiteral("https://127.0.0.1:9")), &network, std::make_shared<test::InMemorySessionVault>());
        session = std::make_unique<AccountSession>(*api, *workspace);
    }

    // A real PDF of `pages` pages written with Qt's own writer.
    QString writePdf(const QString& name, int pages)
    {
        const QString path = dir.filePath(name);
        QPdfWriter writer(path);
        QPainter painter(&writer);
        for (int i = 0; i < pages; ++i) {
            if (i > 0)
                writer.newPage();
            painter.drawText(100, 100, QStringLiteral("Page %1").arg(i + 1));
        }
        painter.end();
        return path;
    }
};

} // namespace kavori::test
