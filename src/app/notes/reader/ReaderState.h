#pragma once

#include <QString>
#include <QUuid>
#include <optional>

namespace kavori {

struct Document;

// What one document reader holds while it shows a document: the page in view and the page
// requests it sends to the PDF view, the page-jump field, and the find text with its match
// position. Page and match requests are one-shot: each carries a fresh token, so asking twice for
// the same page still moves the view. Free of widgets so its rules are tested alone.
struct ReaderState {
    qint64 currentPage = 0;
    qint64 totalPages = 1;
    std::optional<qint64> pageJumpTarget;
    QUuid pageJumpToken = QUuid::createUuid();
    bool showingJumpPopover = false;
    QString jumpInput;
    QString searchQuery;
    qint64 searchMatchIndex = 0;
    qint64 searchMatchCount = 0;
    QUuid searchStepToken = QUuid::createUuid();

    // The values shown from the moment the reader comes into view until the first page report.
    void open(const Document& document);
    // A report from the PDF view: the page now in view and the document's page count.
    void reportPage(qint64 page, qint64 pageCount);
    // A report from the PDF view after a find: the number of matches and the selected one.
    void reportSearch(qint64 matchCount, qint64 matchIndex);

    bool canGoToPreviousPage() const { return currentPage >= 1; }
    bool canGoToNextPage() const { return currentPage < totalPages - 1; }
    void goToPreviousPage();
    void goToNextPage();

    // The page button: fills the field with the 1-based page in view and opens or closes the popover.
    void togglePageJump();
    // Reads the field as a page number and asks for that page, clamped to the document; input
    // that is not a whole number closes the popover without a jump.
    void commitPageJump();
    // Selects the next (1) or previous (-1) match, wrapping at both ends.
    void stepSearch(int delta);

    QString pageButtonText() const;
    QString jumpPlaceholder() const;
    // The counter and the step buttons show only while the trimmed find text is not empty.
    bool showsMatchCounter() const;
    bool showsStepButtons() const { return showsMatchCounter() && searchMatchCount >= 1; }
    QString matchCounterText() const;

    // A whole decimal number: an optional sign, then only the digits 0–9, within the signed 64-bit
    // range. Anything else, including an empty text, gives none.
    static std::optional<qint64> parseWholeNumber(QStringView text);

private:
    void requestPage(qint64 page);
};

} // namespace kavori
