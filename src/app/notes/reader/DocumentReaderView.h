#pragma once

#include "ReaderState.h"
#include "app/ui/KavoriAccent.h"
#include "core/notes/Document.h"

#include <QWidget>
#include <functional>

namespace kavori {

class DocumentLibrary;
class FindCapsule;
class KavoriButton;
class PageJumpPopover;
class PdfDocumentView;
class TextDocumentPage;
class TokenLabel;

// One document of the library, shown in place of the shelves: a PDF as a continuous stack of
// pages with find, previous and next page and "Go to page", or a Markdown or text document as
// one readable column with a paragraph filter. Every page change is stored in the library as
// the reading place, so the document opens there next time. The back button calls onClose.
class DocumentReaderView : public QWidget {
    Q_OBJECT
public:
    DocumentReaderView(const Document& document, DocumentLibrary& library, KavoriAccent accent,
        std::function<void()> onClose, QWidget* parent = nullptr);
    // The reading place held while pages turned goes to the library's index now.
    ~DocumentReaderView() override;

    const Document& document() const { return m_document; }
    const ReaderState& state() const { return m_state; }

    // Own operations, also behind the buttons and Return keys.
    void stepSearch(int delta);
    void commitPageJump();
    void goToPreviousPage();
    void goToNextPage();
    void togglePageJump();

    // The parts a caller or a test drives.
    KavoriButton* backButton() const { return m_back; }
    KavoriButton* previousButton() const { return m_previous; }
    KavoriButton* nextButton() const { return m_next; }
    KavoriButton* pageButton() const { return m_pageButton; }
    FindCapsule* findCapsule() const { return m_find; }
    TokenLabel* matchCounter() const { return m_counter; }
    KavoriButton* previousMatchButton() const { return m_previousMatch; }
    KavoriButton* nextMatchButton() const { return m_nextMatch; }
    PageJumpPopover* pageJumpPopover() const { return m_popover; }
    PdfDocumentView* pdfView() const { return m_pdf; }
    TextDocumentPage* textPage() const { return m_text; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* buildHeader();
    QWidget* buildPdfToolbar();
    // Shows the state and hands it to the PDF view, which acts on what is new.
    void refresh();
    void onPageChanged(qint64 page, qint64 pageCount);

    Document m_document;
    DocumentLibrary& m_library;
    KavoriAccent m_accent;
    std::function<void()> m_onClose;
    ReaderState m_state;

    KavoriButton* m_back = nullptr;
    KavoriButton* m_previous = nullptr;
    KavoriButton* m_next = nullptr;
    KavoriButton* m_pageButton = nullptr;
    FindCapsule* m_find = nullptr;
    TokenLabel* m_counter = nullptr;
    KavoriButton* m_previousMatch = nullptr;
    KavoriButton* m_nextMatch = nullptr;
    PageJumpPopover* m_popover = nullptr;
    PdfDocumentView* m_pdf = nullptr;
    TextDocumentPage* m_text = nullptr;
};

} // namespace kavori
