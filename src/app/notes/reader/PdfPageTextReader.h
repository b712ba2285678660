#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

class QThread;

namespace kavori {

// Reads the text of every page of a PDF on a thread of its own, page by page from the first,
// and hands each page to the main thread as pageRead, so a long document never holds the window
// up while find prepares. Ends early when cancelled or destroyed: the page under way is the last.
class PdfPageTextReader : public QObject {
    Q_OBJECT
public:
    enum class Start { now, later };
    // Starts reading the file at once, or with `later` at start(); a file that does not open
    // reads nothing and finishes.
    explicit PdfPageTextReader(const QString& filePath, Start when = Start::now, QObject* parent = nullptr);
    // Cancels, and waits for the page under way to end.
    ~PdfPageTextReader() override;

    // Begins the reading put off by Start::later; nothing once begun.
    void start();
    bool isStarted() const { return m_started; }
    void cancel();
    bool isFinished() const { return m_finished; }
    // How many pages the thread has read so far; outlives the reader, so a caller can see that
    // reading stopped when the reader went.
    std::shared_ptr<const std::atomic<int>> pagesTaken() const { return m_taken; }

Q_SIGNALS:
    void pageRead(int page, const QString& text);
    // Every page was read, or reading stopped.
    void finished();

private:
    std::shared_ptr<std::atomic<bool>> m_stop = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<std::atomic<int>> m_taken = std::make_shared<std::atomic<int>>(0);
    QThread* m_thread = nullptr;
    bool m_started = false;
    bool m_finished = false;
};

} // namespace kavori
