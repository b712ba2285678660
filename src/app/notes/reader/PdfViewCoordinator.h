#pragma once

#include <QString>
#include <QUuid>
#include <functional>
#include <optional>

namespace kavori {

// What the PDF view has already done of the reader's requests: the page request and the find
// step last acted on and the find text last searched. The reader describes the state it wants
// after every change; the coordinator turns that into the few actions that are new, so a request
// acts once per token and an unchanged description never acts twice.
class PdfViewCoordinator {
public:
    // The zero-based page to open at: the stored reading place, clamped to the document.
    static int openingPage(qint64 initialPage, int pageCount);

    // The page to go to for a page request whose token is new (clamped to the document), none
    // when the token was acted on already or there is nothing to show. The token is taken either way.
    std::optional<int> takePageJump(std::optional<qint64> target, const QUuid& token, int pageCount);

    struct SearchStep {
        // A new find ran: report (count, 0) to the reader after the update.
        std::optional<qint64> foundCount;
        // The match to select and scroll to; none clears the selection when foundCount is set.
        std::optional<qint64> select;
    };
    // find runs the search for a trimmed, non-empty text and returns the number of matches; it is
    // not called when there is no document.
    SearchStep syncSearch(const QString& query, qint64 requestedIndex, const QUuid& stepToken, bool hasDocument,
        const std::function<qint64(const QString&)>& find);

    qint64 matchCount() const { return m_matchCount; }
    // The find grew as more of the document's text came in; steps are clamped to the new count.
    void setMatchCount(qint64 count) { m_matchCount = count; }
    const QString& lastQuery() const { return m_lastQuery; }

private:
    QUuid m_lastJumpToken = QUuid::createUuid();
    QUuid m_lastStepToken = QUuid::createUuid();
    QString m_lastQuery;
    qint64 m_matchCount = 0;
};

} // namespace kavori
