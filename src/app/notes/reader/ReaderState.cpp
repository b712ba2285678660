/*
 * Keeps the reader's page position, page requests and search position as plain values. Requests do
 * not move currentPage: they set a target with a fresh token, and the page changes when reportPage
 * is called. Search counts likewise come in through reportSearch, while stepSearch moves the index
 * itself. Pages and match indexes are zero-based here and shown from one.
 */
#include "ReaderState.h"

#include "core/kit/Digits.h"
#include "core/notes/Document.h"

#include <QCoreApplication>
#include <algorithm>
#include <limits>

namespace kavori {

void ReaderState::open(const Document& document)
{
    currentPage = document.lastPage;
    // An unknown count, or one below 2, becomes 1, so the last page index is never negative.
    totalPages = (document.pageCount && *document.pageCount >= 2) ? *document.pageCount : 1;
}

void ReaderState::reportPage(qint64 page, qint64 pageCount)
{
    currentPage = page;
    totalPages = pageCount > 1 ? pageCount : 1;
}

void ReaderState::reportSearch(qint64 matchCount, qint64 matchIndex)
{
    searchMatchCount = matchCount;
    searchMatchIndex = matchIndex;
}

void ReaderState::requestPage(qint64 page)
{
    pageJumpTarget = page;
    // The new token makes a repeated request for the same page count as a new one.
    pageJumpToken = QUuid::createUuid();
}

void ReaderState::goToPreviousPage()
{
    requestPage(std::max<qint64>(currentPage - 1, 0));
}

void ReaderState::goToNextPage()
{
    // On the last page this requests that same page again.
    requestPage(std::min<qint64>(currentPage + 1, totalPages - 1));
}

void ReaderState::togglePageJump()
{
    jumpInput = QString::number(currentPage + 1);
    showingJumpPopover = !showingJumpPopover;
}

void ReaderState::commitPageJump()
{
    if (const std::optional<qint64> n = parseWholeNumber(jumpInput.trimmed())) {
        // Clamp the typed number to the document first: n − 1 on the smallest 64-bit number
        // would overflow.
        const qint64 page = std::clamp<qint64>(*n, 1, std::max<qint64>(totalPages, 1));
        requestPage(page - 1);
    }
    showingJumpPopover = false;
}

void ReaderState::stepSearch(int delta)
{
    if (searchMatchCount < 1)
        return;
    // Wraps at both ends. The remainder of a negative number is negative in C++, so the count is
    // added before the second remainder: from 0 of 5 with delta -1, -1 becomes 4.
    const qint64 moved = (searchMatchIndex % searchMatchCount) + delta;
    searchMatchIndex = ((moved % searchMatchCount) + searchMatchCount) % searchMatchCount;
    searchStepToken = QUuid::createUuid();
}

QString ReaderState::pageButtonText() const
{
    return QCoreApplication::translate("DocumentReader", "Page %1/%2")
        .arg(text::shownNumber(currentPage + 1), text::shownNumber(totalPages));
}

QString ReaderState::jumpPlaceholder() const
{
    return QCoreApplication::translate("DocumentReader", "1–%1").arg(text::shownNumber(totalPages));
}

bool ReaderState::showsMatchCounter() const
{
    return !searchQuery.trimmed().isEmpty();
}

QString ReaderState::matchCounterText() const
{
    if (searchMatchCount == 0)
        return QCoreApplication::translate("DocumentReader", "No matches");
    return QCoreApplication::translate("DocumentReader", "%1 of %2")
        .arg(text::shownNumber(searchMatchIndex + 1), text::shownNumber(searchMatchCount));
}

std::optional<qint64> ReaderState::parseWholeNumber(QStringView text)
{
    if (text.isEmpty())
        return std::nullopt;
    bool negative = false;
    if (text.front() == u'+' || text.front() == u'-') {
        negative = text.front() == u'-';
        text = text.mid(1);
    }
    if (text.isEmpty())
        return std::nullopt;
    // Accumulate towards the negative side, which holds one more value than the positive side.
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    qint64 value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int digit = c.unicode() - u'0';
        // Tests before multiplying, so the value cannot overflow. At -922337203685477580 a further
        // 8 gives exactly the lowest number, while for 9 the limit is -922337203685477579 and the
        // text is rejected.
        if (value < (lowest + digit) / 10)
            return std::nullopt;
        value = value * 10 - digit;
    }
    if (!negative) {
        // The lowest number has no positive counterpart, so without a minus sign it is out of
        // range.
        if (value == lowest)
            return std::nullopt;
        value = -value;
    }
    return value;
}

} // namespace kavori
