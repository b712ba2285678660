#pragma once

#include "PdfTextFinder.h"

#include <QList>
#include <QObject>
#include <QRectF>
#include <QString>
#include <atomic>
#include <memory>

class QThread;

namespace kavori {

// Finds text in a PDF on a thread of its own, with a document of its own, so neither reading a
// long document's text nor outlining its matches ever holds the window up. It reads every page's
// text once, page by page from the first, so a later find only scans; a find hands its matches
// over page by page as they are found, and a new find (or destroying it) drops the one under
// way at the page being searched. Outlines are drawn up only when asked for: each costs the
// engine a look at its page, too much for every match of a common word.
class PdfTextSearch : public QObject {
    Q_OBJECT
public:
    enum class Start { now, later };
    // Starts reading the file's text at once, or with `later` at start() or the first find; a
    // file that does not open reads and finds nothing.
    explicit PdfTextSearch(const QString& filePath, Start when = Start::now, QObject* parent = nullptr);
    // Cancels, and waits for the page or outline under way to end.
    ~PdfTextSearch() override;

    // Begins the reading put off by Start::later; nothing once begun.
    void start();
    bool isStarted() const { return m_started; }
    // Finds every case-insensitive occurrence of text from the first page on, in place of the
    // find under way, whose pages no longer come; an empty text only stops it.
    void find(const QString& text);
    // The text of the find under way or done.
    const QString& text() const { return m_text; }
    // Asks for these matches' outlines ahead of anything else; each comes as outlined.
    void outline(const QList<PdfMatch>& matches);
    // How many pages' text the thread has read so far; outlives the search, so a caller can see
    // that reading stopped when the search went.
    std::shared_ptr<const std::atomic<int>> pagesTaken() const { return m_taken; }
    // How many pages' text has been handed over as read.
    int pagesRead() const { return m_pagesRead; }

Q_SIGNALS:
    // A page's text was read: a find from now on searches it without reading.
    void pageRead(int page);
    // The occurrences on one page of the current find; pages come in order, those without a
    // match do not come.
    void found(int page, const QList<PdfMatch>& matches);
    // Every page was searched for the current find.
    void finished();
    // A match's outline, one rectangle per line in page points.
    void outlined(const PdfMatch& match, const QList<QRectF>& lines);

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
    std::shared_ptr<std::atomic<int>> m_taken = std::make_shared<std::atomic<int>>(0);
    QThread* m_thread = nullptr;
    QString m_text;
    // The find whose pages are handed over; those of an earlier find still queued are dropped.
    int m_generation = 0;
    int m_pagesRead = 0;
    bool m_started = false;
};

} // namespace kavori
