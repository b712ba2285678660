/*
 * Reads a document's text, cuts it into blocks and lays the blocks that pass the filter into a
 * rich-text page. Loading stores the blocks with lower-case copies, filtering picks the shown
 * ones, and the page is then cleared and filled again from its start. The first screenful is laid
 * out at once, and a zero-interval timer appends the rest in short slices, so a long text doesn't
 * hold up the event loop. m_filtered and m_appended together say what is still to be laid out, so
 * code that replaces the list must restart the layout too.
 */
#include "TextDocumentPage.h"

#include "FindCapsule.h"
#include "InlineMarkdown.h"
#include "TextDocumentRules.h"
#include "TextPageView.h"
#include "TokenBand.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriFont.h"
#include "core/notes/DocumentLibrary.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

namespace kavori {
namespace {

// Laid out in the same call that clears the page; blocks beyond this number wait for the timer.
constexpr int kFirstScreenBlocks = 60;
// Time a timer slice may use before it yields. It is tested after each block, so one large block
// can overrun it.
constexpr int kSliceMs = 8;

// Line breaks inside one block stay line breaks of that block, not new paragraphs.
QString keepLines(const QString& text)
{
    QString result = text;
    // insertText would start a new block at each '\n' and so put the paragraph margin between
    // lines that belong together.
    result.replace(u'\n', QChar::LineSeparator);
    return result;
}

QTextBlockFormat paragraphFormat(qreal topMargin)
{
    QTextBlockFormat format;
    format.setTopMargin(topMargin);
    format.setBottomMargin(16);
    // LineDistanceHeight adds 6 between lines, whatever the font size, instead of fixing the total
    // line height.
    format.setLineHeight(6, QTextBlockFormat::LineDistanceHeight);
    return format;
}

QTextCharFormat fontFormat(const QFont& font)
{
    QTextCharFormat format;
    format.setFont(font);
    return format;
}

// What a run's colours are drawn from, kept in its format so a change of appearance can colour
// the page again in place (keeping where it is scrolled to and what is selected).
constexpr int colourRolesProperty = QTextFormat::UserProperty + 1;
// Powers of two, so one run can hold several: code inside a link has 1 | 2 = 3 and gets both the
// accent foreground and the code background.
enum ColourRole { linkColour = 1, codeColour = 2, messageColour = 4, errorColour = 8 };

// Sets the colours of roles (ColourRole flags) in format for the current appearance.
void applyColours(QTextCharFormat& format, int roles, KavoriAccent accent)
{
    // Ordinary text gets no role property, which is how recolour knows to pass over it.
    if (roles == 0)
        return;
    const ColorScheme scheme = Appearance::shared().scheme();
    format.setProperty(colourRolesProperty, roles);
    if (roles & (linkColour | errorColour))
        format.setForeground(accent::color(accent, scheme));
    if (roles & codeColour)
        format.setBackground(kavoriContainerHigh(scheme));
    if (roles & messageColour)
        format.setForeground(kavoriInkSoft(scheme));
}

} // namespace

TextDocumentPage::TextDocumentPage(
    const Document& document, DocumentLibrary& library, KavoriAccent accent, QWidget* parent)
    : QWidget(parent)
    , m_document(document)
    , m_library(library)
    , m_accent(accent)
    , m_filter(new FindCapsule(tr("Filter in document…")))
    , m_page(new TextPageView)
    , m_more(new QTimer(this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* bar = new TokenBand(kavoriSurface);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(24, 8, 24, 8);
    row->setSpacing(10);
    row->addWidget(m_filter, 1);
    row->addStretch(0);
    column->addWidget(bar);
    column->addWidget(TokenBand::rule(kavoriOutline));
    column->addWidget(m_page, 1);

    // With a zero interval the timer fires once the event loop has handled its pending events, so
    // input and painting get their turn between slices.
    m_more->setInterval(0);
    connect(m_more, &QTimer::timeout, this, [this] {
        if (!appendSome(std::numeric_limits<int>::max()))
            m_more->stop();
    });
    connect(m_filter, &FindCapsule::textChanged, this, &TextDocumentPage::refilter);
    connect(m_page, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        // The page only holds safe targets; checked again because this is where a link leaves.
        if (!inlineMarkdown::isSafeLinkTarget(url.toString()))
            return;
        // The view has its own link opening turned off, so a click goes no further than this
        // handler.
        Q_EMIT linkActivated(url);
        QDesktopServices::openUrl(url);
    });
    // Link and message colours are written into the text, so a change of appearance redraws it.
    connect(&Appearance::shared(), &Appearance::changed, this, &TextDocumentPage::recolour);
    // Focus given to the page lands in the filter field.
    setFocusProxy(m_filter->field());
}

void TextDocumentPage::load()
{
    // Starts with a general error, so there is a message to show even if the load fails without
    // setting one.
    DocumentError error = DocumentError::unreadableFile();
    if (const std::optional<QString> text = m_library.loadText(m_document, &error)) {
        m_loadError.reset();
        setText(*text);
    } else {
        // The blocks stay as they were. showBlocks tests the error before the list, so editing the
        // filter after a failed load still shows the error.
        m_loadError = error.message();
        showBlocks();
    }
}

void TextDocumentPage::setText(const QString& text)
{
    m_textContent = text;
    m_blocks = textDocument::blocks(text);
    // Must match m_blocks index for index, because refilter tests a block here and takes its
    // original from there.
    m_lowerBlocks.clear();
    m_lowerBlocks.reserve(m_blocks.size());
    for (const QString& block : std::as_const(m_blocks))
        m_lowerBlocks.append(block.toLower());
    refilter();
}

QString TextDocumentPage::searchQuery() const
{
    return m_filter->text();
}

void TextDocumentPage::setSearchQuery(const QString& query)
{
    m_filter->setText(query);
}

void TextDocumentPage::refilter()
{
    // The same rule as textDocument::filterBlocks, on lower-case copies made once per text.
    const QString q = m_filter->text().trimmed().toLower();
    if (q.isEmpty()) {
        m_filtered = m_blocks;
    } else {
        m_filtered.clear();
        for (qsizetype i = 0; i < m_blocks.size(); ++i) {
            if (m_lowerBlocks[i].contains(q))
                m_filtered.append(m_blocks[i]);
        }
    }
    showBlocks();
}

// Lays out what is left before it returns, for callers that need the whole text in the page. Each
// pass still ends after its time slice, so the loop repeats until no block remains.
void TextDocumentPage::finishRendering()
{
    m_more->stop();
    while (appendSome(std::numeric_limits<int>::max())) { }
}

void TextDocumentPage::showBlocks()
{
    // A timer still running from the earlier layout would append blocks below a load error's
    // message.
    m_more->stop();
    QTextDocument* doc = m_page->document();
    doc->clear();
    // Clearing the document also drops the root frame's margins, so they are set again before text
    // goes in.
    m_page->placeColumn();
    m_appended = 0;
    QTextCursor cursor(doc);
    if (m_loadError || m_filtered.isEmpty()) {
        QTextCharFormat format = fontFormat(KavoriFont::bodyMedium());
        applyColours(format, m_loadError ? errorColour : messageColour, m_accent);
        const bool markdown = m_document.kind == DocumentKind::markdown;
        cursor.setBlockFormat(paragraphFormat(0));
        cursor.insertText(
            keepLines(m_loadError ? *m_loadError : textDocument::noMatchesMessage(markdown, searchQuery())), format);
        return;
    }
    // This first call is limited by count, not by time. The timer starts only if blocks are left
    // over.
    if (appendSome(kFirstScreenBlocks))
        m_more->start();
}

void TextDocumentPage::recolour()
{
    // The runs whose colours come from the appearance, found first: changing a run's format
    // while walking the fragments would split or merge the fragments being walked.
    struct Run {
        int start;
        int end;
        int roles;
    };
    std::vector<Run> runs;
    QTextDocument* doc = m_page->document();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // A run without the property reads as 0.
            const int roles = fragment.charFormat().intProperty(colourRolesProperty);
            if (roles != 0)
                runs.push_back({ fragment.position(), fragment.position() + fragment.length(), roles });
        }
    }
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    for (const Run& run : runs) {
        // Changing formats doesn't move text, so the positions gathered above stay right through
        // the loop.
        cursor.setPosition(run.start);
        cursor.setPosition(run.end, QTextCursor::KeepAnchor);
        // Holds just the colours and the roles; merging it leaves the run's font, underline and
        // link target alone.
        QTextCharFormat colour;
        applyColours(colour, run.roles, m_accent);
        cursor.mergeCharFormat(colour);
    }
    cursor.endEditBlock();
}

// Works in two ways: an ordinary maxBlocks is a plain count with no time limit, while the largest
// int means no count but a stop after kSliceMs. The clock is read after a block is added, so a
// call makes progress whenever blocks are left, and the loop in finishRendering depends on that to
// end.
bool TextDocumentPage::appendSome(int maxBlocks)
{
    QTextCursor cursor(m_page->document());
    cursor.movePosition(QTextCursor::End);
    // Groups the slice into one edit, so the document is laid out once for it and not after each
    // insert.
    cursor.beginEditBlock();
    QElapsedTimer clock;
    clock.start();
    int added = 0;
    while (m_appended < m_filtered.size() && added < maxBlocks) {
        appendBlock(cursor, m_filtered[m_appended], m_appended == 0);
        ++m_appended;
        ++added;
        if (maxBlocks == std::numeric_limits<int>::max() && clock.elapsed() >= kSliceMs)
            break;
    }
    cursor.endEditBlock();
    return m_appended < m_filtered.size();
}

void TextDocumentPage::appendBlock(QTextCursor& cursor, const QString& block, bool first)
{
    if (m_document.kind != DocumentKind::markdown) {
        // Plain text: the blocks joined by a blank line, as one text.
        QTextBlockFormat lines = paragraphFormat(0);
        lines.setBottomMargin(0);
        // A cleared document still has one empty block, and the first text goes into it. Inserting
        // a block here would leave a blank line at the top.
        if (first) {
            cursor.setBlockFormat(lines);
        } else {
            // The first insert makes the blank line between two blocks, the second the line that
            // takes the text.
            cursor.insertBlock(lines);
            cursor.insertBlock(lines);
        }
        cursor.insertText(keepLines(block), fontFormat(KavoriFont::bodyLarge()));
        return;
    }
    const textDocument::MarkdownBlockShape shape = textDocument::markdownBlockShape(block);
    // Space above a heading, indexed by its level: 8 for level 1, 4 for level 3.
    // markdownBlockShape gives 0 to 3, so a deeper level would need another entry.
    static const qreal headingSpace[] = { 0, 8, 6, 4 };
    const QTextBlockFormat blockFormat = paragraphFormat(shape.headingLevel > 0 ? headingSpace[shape.headingLevel] : 0);
    if (first)
        cursor.setBlockFormat(blockFormat);
    else
        cursor.insertBlock(blockFormat);
    if (shape.headingLevel > 0) {
        const QFont& font = shape.headingLevel == 1 ? KavoriFont::headlineMedium()
            : shape.headingLevel == 2               ? KavoriFont::titleLarge()
                                                    : KavoriFont::titleMedium();
        cursor.insertText(keepLines(shape.text), fontFormat(font));
        return;
    }
    // Looked up once, when the first Markdown paragraph is laid out, and kept from then on
    // together with the size read at that moment.
    static const QFont code = [] {
        QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPointSizeF(KavoriFont::bodyMedium().pointSizeF());
        return font;
    }();
    for (const MarkdownRun& run : inlineMarkdown::parse(shape.text)) {
        QTextCharFormat format = fontFormat(run.code ? code : KavoriFont::bodyLarge());
        if (run.emphasis)
            format.setFontItalic(true);
        if (run.strong)
            format.setFontWeight(QFont::DemiBold);
        // Roles add up over the run's styles and are applied once at the end, so code that is also
        // a link keeps both.
        int roles = run.code ? codeColour : 0;
        if (!run.link.isEmpty()) {
            format.setAnchor(true);
            format.setAnchorHref(run.link);
            format.setFontUnderline(true);
            roles |= linkColour;
        }
        applyColours(format, roles, m_accent);
        cursor.insertText(keepLines(run.text), format);
    }
}

} // namespace kavori
