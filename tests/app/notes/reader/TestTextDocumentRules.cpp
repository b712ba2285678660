/*
 * Checks, as plain functions on strings, how a text document is cut into blocks, filtered and
 * classed as headings or paragraphs, and how the inline Markdown of a paragraph becomes a list of
 * styled runs. Most tests are tables of input and expected output. The parser tests compare whole
 * run lists, so text, flags, links and the places where one run ends and the next begins all have
 * to agree. Two further tests guard the parser's cost: one feeds it text built to be slow, the
 * other makes sure that the limit on work does not strip styles from ordinary long paragraphs.
 */
#include "app/notes/reader/InlineMarkdown.h"
#include "app/notes/reader/TextDocumentRules.h"

#include <QElapsedTimer>
#include <QTest>

using namespace kavori;

// Lets a run list be a column of a test table. It has to stand outside any namespace and before
// the first addColumn that uses the type.
Q_DECLARE_METATYPE(QList<kavori::MarkdownRun>)

namespace {

// An unstyled run. The expected lists rely on the members left out here defaulting to no style and
// no link.
MarkdownRun plain(const QString& text)
{
    return { text };
}

// The arguments follow the member order of MarkdownRun. Emphasis comes before strong, and swapping
// the two bools would still compile.
MarkdownRun styled(const QString& text, bool emphasis, bool strong, bool code = false, const QString& link = {})
{
    return { text, emphasis, strong, code, link };
}

// An unstyled run with a link, to spare the rows a string of false flags.
MarkdownRun linked(const QString& text, const QString& link)
{
    return { text, false, false, false, link };
}

} // namespace

namespace QTest {
// QCOMPARE calls this to print both lists when they differ. It must be declared before the first
// comparison of run lists, or the general template would be used instead.
template <> char* toString(const QList<MarkdownRun>& runs)
{
    QString text;
    for (const MarkdownRun& run : runs) {
        // A run "b" that is both emphasised and strong prints as "[b em strong]". Passing the
        // parts in one arg() call fills them in together, so a "%1" inside a run's own text is not
        // replaced.
        text += QStringLiteral("[%1%2%3%4%5]")
                    .arg(run.text, run.emphasis ? QStringLiteral(" em") : QString(),
                        run.strong ? QStringLiteral(" strong") : QString(),
                        run.code ? QStringLiteral(" code") : QString(),
                        run.link.isEmpty() ? QString() : QStringLiteral(" ->") + run.link);
    }
    // QTest frees the result with delete[], so it must be a copy made by qstrdup and not a pointer
    // into the temporary byte array.
    return qstrdup(text.toUtf8().constData());
}
} // namespace QTest

// The text page's rules: blocks, the filter, headings and the inline Markdown reader.
class TestTextDocumentRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void filteredBlocks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("expected");
        // Mixes the cases a file can bring: CRLF and LF line ends, several blank lines in a row,
        // spaces around a block, and a line holding nothing but a space. The rows below expect LF
        // inside blocks, trimmed blocks and no empty ones.
        const QString text = QStringLiteral(
            "# Cells\r\n\r\nThe cell wall.\r\nIt is rigid.\n\n\n\n  Mitochondria  \n\n \n\nCELL division");
        QTest::newRow("no filter keeps every block")
            << text << "" << QStringList { "# Cells", "The cell wall.\nIt is rigid.", "Mitochondria", "CELL division" };
        // "# Cells" matches as well: the filter looks at the block as written, heading marks
        // included, and keeps the order of the blocks.
        QTest::newRow("case-insensitive")
            << text << "cell" << QStringList { "# Cells", "The cell wall.\nIt is rigid.", "CELL division" };
        // The query is trimmed at its ends before the search, so a pasted line end does not hide
        // the match.
        QTest::newRow("query trimmed") << text << "  mito \n" << QStringList { "Mitochondria" };
        QTest::newRow("spaces only is no filter")
            << text << "   "
            << QStringList { "# Cells", "The cell wall.\nIt is rigid.", "Mitochondria", "CELL division" };
        QTest::newRow("no match") << text << "zebra" << QStringList {};
        // The break in the file is CRLF and the one in the query is LF. They match because the
        // comparison runs on the block after its line ends were made uniform.
        QTest::newRow("match across a single line break")
            << text << "wall.\nit" << QStringList { "The cell wall.\nIt is rigid." };
        QTest::newRow("empty text") << ""
                                    << "" << QStringList {};
        QTest::newRow("only blank lines") << "\n\n\r\n\r\n"
                                          << "" << QStringList {};
    }
    void filteredBlocks()
    {
        QFETCH(QString, text);
        QFETCH(QString, query);
        QFETCH(QStringList, expected);
        QCOMPARE(textDocument::filteredBlocks(text, query), expected);
    }

    void markdownBlockShape_data()
    {
        QTest::addColumn<QString>("block");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("text");
        QTest::newRow("h1") << "# Cells" << 1 << "Cells";
        QTest::newRow("h2") << "## Walls" << 2 << "Walls";
        QTest::newRow("h3") << "### Detail" << 3 << "Detail";
        // Three levels are known. A fourth "#" gives level 0, which means paragraph, and the marks
        // stay in the text because nothing was recognised.
        QTest::newRow("h4 is a paragraph") << "#### Deep" << 0 << "#### Deep";
        // The space after the marks is required, so a tag at the start of a paragraph is not
        // turned into a heading.
        QTest::newRow("no space is a paragraph") << "#Tag" << 0 << "#Tag";
        // A block ends at a blank line and its kind is decided once for the whole of it, so a line
        // directly below the title becomes part of the heading.
        QTest::newRow("heading takes the whole block") << "# Title\nnext line" << 1 << "Title\nnext line";
        // Heading text is handed on with its inline markers untouched.
        QTest::newRow("heading text verbatim") << "## **not bold**" << 2 << "**not bold**";
    }
    void markdownBlockShape()
    {
        QFETCH(QString, block);
        QFETCH(int, level);
        QFETCH(QString, text);
        const auto shape = textDocument::markdownBlockShape(block);
        QCOMPARE(shape.headingLevel, level);
        QCOMPARE(shape.text, text);
    }

    void noMatchesMessage()
    {
        // The flag picks the wording, "paragraphs" or "text". The query is quoted as typed, spaces
        // included, and a "%1" in it must come out as it went in and not be taken for a
        // placeholder.
        QCOMPARE(textDocument::noMatchesMessage(true, QStringLiteral(" x%1 ")),
            QStringLiteral("No paragraphs match “ x%1 ”."));
        QCOMPARE(
            textDocument::noMatchesMessage(false, QStringLiteral("zebra")), QStringLiteral("No text matches “zebra”."));
    }

    void inlineMarkdown_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QList<MarkdownRun>>("runs");
        QTest::newRow("plain") << "Just text." << QList<MarkdownRun> { plain("Just text.") };
        QTest::newRow("emphasis") << "an *idea* here"
                                  << QList<MarkdownRun> { plain("an "), styled("idea", true, false), plain(" here") };
        QTest::newRow("underscore emphasis") << "_idea_" << QList<MarkdownRun> { styled("idea", true, false) };
        QTest::newRow("strong") << "**key**" << QList<MarkdownRun> { styled("key", false, true) };
        QTest::newRow("strong and emphasis") << "***both***" << QList<MarkdownRun> { styled("both", true, true) };
        // Styles add up while nested, and a new run starts at each change: "a " is strong, "b" is
        // both, " c" is strong again.
        QTest::newRow("emphasis inside strong")
            << "**a *b* c**"
            << QList<MarkdownRun> { styled("a ", false, true), styled("b", true, true), styled(" c", false, true) };
        QTest::newRow("strong inside emphasis")
            << "*a **b** c*"
            << QList<MarkdownRun> { styled("a ", true, false), styled("b", true, true), styled(" c", true, false) };
        QTest::newRow("unclosed emphasis")
            << "*open and never closed" << QList<MarkdownRun> { plain("*open and never closed") };
        QTest::newRow("unclosed strong") << "**open" << QList<MarkdownRun> { plain("**open") };
        // The single closing star pairs with the nearer of the two opening ones. The star left
        // over becomes plain text in front of the emphasised "a".
        QTest::newRow("one extra marker") << "**a*" << QList<MarkdownRun> { plain("*"), styled("a", true, false) };
        // A star with spaces on both sides can neither open nor close, which keeps written sums
        // intact.
        QTest::newRow("spaced markers are text") << "2 * 3 * 4" << QList<MarkdownRun> { plain("2 * 3 * 4") };
        // Underscores between letters are not markers, so file and variable names keep their look.
        QTest::newRow("underscore inside a word")
            << "snake_case_name" << QList<MarkdownRun> { plain("snake_case_name") };
        // The star inside the code span is content. Code has to be recognised before emphasis, or
        // "*.md" could pair with a later star.
        QTest::newRow("code") << "run `ls *.md` now"
                              << QList<MarkdownRun> { plain("run "), styled("ls *.md", false, false, true),
                                     plain(" now") };
        // A span opened by two backticks closes at the next two, so a single one may stand inside.
        // One space at each end is taken off.
        QTest::newRow("code with backticks inside")
            << "`` a ` b ``" << QList<MarkdownRun> { styled("a ` b", false, false, true) };
        QTest::newRow("unclosed code") << "`open" << QList<MarkdownRun> { plain("`open") };
        // With the C++ escapes undone the source has one backslash before each marker. The
        // backslashes disappear, the markers stay as text, and the whole is a single run.
        QTest::newRow("escaped markers") << "\\*not\\* \\`code\\`" << QList<MarkdownRun> { plain("*not* `code`") };
        QTest::newRow("https link") << "see [notes](https://example.org/a?b=1)"
                                    << QList<MarkdownRun> { plain("see "),
                                           linked("notes", "https://example.org/a?b=1") };
        QTest::newRow("mailto link") << "[mail](mailto:tutor@example.org)"
                                     << QList<MarkdownRun> { linked("mail", "mailto:tutor@example.org") };
        // A link whose text changes style becomes several runs, each carrying the same target.
        QTest::newRow("styled link text")
            << "[**big** idea](http://example.org)"
            << QList<MarkdownRun> { styled("big", false, true, false, "http://example.org"),
                   linked(" idea", "http://example.org") };
        // The title is parsed so that the link closes properly, then dropped: a run has no place
        // for it.
        QTest::newRow("link with title") << "[t](https://example.org \"Title\")"
                                         << QList<MarkdownRun> { linked("t", "https://example.org") };
        // The link is well formed but its target is refused, so the label remains as plain text
        // and the target is not shown. A link with broken syntax, further down, keeps all its
        // characters instead.
        QTest::newRow("file link is text") << "[secret](file:///etc/passwd)" << QList<MarkdownRun> { plain("secret") };
        QTest::newRow("app link is text") << "[go](kavori://settings)" << QList<MarkdownRun> { plain("go") };
        // The target holds a pair of parentheses of its own. They must be counted, or the link
        // would end at the first ")" and leave the second one behind as text.
        QTest::newRow("script link is text") << "[x](javascript:alert(1))" << QList<MarkdownRun> { plain("x") };
        QTest::newRow("relative link is text") << "[x](notes/other.md)" << QList<MarkdownRun> { plain("x") };
        QTest::newRow("broken link is typed text")
            << "[x](https://example.org" << QList<MarkdownRun> { plain("[x](https://example.org") };
        QTest::newRow("brackets without target") << "[x] done" << QList<MarkdownRun> { plain("[x] done") };
        QTest::newRow("autolink") << "<https://example.org>"
                                  << QList<MarkdownRun> { linked("https://example.org", "https://example.org") };
        // The shown text is the bare address, while the target gets the "mailto:" that was not
        // typed.
        QTest::newRow("mail autolink") << "<tutor@example.org>"
                                       << QList<MarkdownRun> { linked(
                                              "tutor@example.org", "mailto:tutor@example.org") };
        QTest::newRow("unsafe autolink is text")
            << "<file:///etc/passwd>" << QList<MarkdownRun> { plain("file:///etc/passwd") };
        // Tags are not autolinks and entities are not decoded, so both appear exactly as written.
        QTest::newRow("HTML stays text") << "<b>bold</b> &amp; <script>x</script>"
                                         << QList<MarkdownRun> { plain("<b>bold</b> &amp; <script>x</script>") };
        QTest::newRow("block syntax as typed")
            << "- item\n> quote\n```" << QList<MarkdownRun> { plain("- item\n> quote\n```") };
        // In 19,600 characters each marker follows a space or the start and stands before a
        // letter, so it can open but not close. The result must be one run, not thousands of
        // pieces of plain text.
        const QString unmatched = QStringLiteral("*a **b ").repeated(2800);
        QTest::newRow("thousands of unmatched markers") << unmatched << QList<MarkdownRun> { plain(unmatched) };
        // These 27,000 characters are valid strong text, yet they are expected back with their
        // stars: past the length limit a paragraph is not styled at all.
        const QString huge = QStringLiteral("**bold** ").repeated(3000);
        QTest::newRow("over-long paragraph as typed") << huge << QList<MarkdownRun> { plain(huge) };
        // Two spaces before a line end are not turned into a special break, and the indentation of
        // the next line is kept.
        QTest::newRow("line breaks kept")
            << "one\ntwo  \n  three" << QList<MarkdownRun> { plain("one\ntwo  \n  three") };
    }
    void inlineMarkdown()
    {
        QFETCH(QString, source);
        QFETCH(QList<MarkdownRun>, runs);
        QCOMPARE(inlineMarkdown::parse(source), runs);
    }

    // Paragraphs made to send the parser to their end again and again are parsed in time in
    // proportion to their length, and every character of them is still shown.
    void hostileParagraphsParseInLinearTime_data()
    {
        // A short piece repeated up to the length limit. Each is chosen so that a search for the
        // matching end may fail, or run far, from a great many places.
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("asTyped"); // nothing in it is markup
        QTest::newRow("bracket, star, letter") << "[*a" << true;
        QTest::newRow("open brackets") << "[" << true;
        QTest::newRow("nested brackets") << "[[a]" << true;
        QTest::newRow("links without a closing parenthesis") << "[a](" << true;
        QTest::newRow("link targets never closed") << "[a](<" << true;
        QTest::newRow("link titles never closed") << "[a](b \"" << true;
        QTest::newRow("autolink openers") << "<a" << true;
        QTest::newRow("emphasis that cannot close") << "*a(*" << true;
        QTest::newRow("underscores inside words") << "_a" << true;
        // The backticks of neighbouring copies pair up, so this row does contain markup and cannot
        // be compared with its source.
        QTest::newRow("code spans") << "`a" << false;
        QTest::newRow("backtick runs of growing length") << "`a``b```c" << false;
        QTest::newRow("strong") << "**a" << false;
        QTest::newRow("every marker") << "*_[`<a" << false;
    }
    void hostileParagraphsParseInLinearTime()
    {
        QFETCH(QString, unit);
        QFETCH(bool, asTyped);
        // The division rounds down, so the source comes close to the limit without passing it. A
        // longer one would be returned unstyled and the time measured would say nothing about the
        // parser.
        const QString source = unit.repeated(inlineMarkdown::maxStyledLength / unit.size());
        qint64 best = std::numeric_limits<qint64>::max();
        QList<MarkdownRun> runs;
        // The fastest of three rounds is kept, so that a pause of the machine during one of them
        // does not fail the test.
        for (int round = 0; round < 3; ++round) {
            QElapsedTimer timer;
            timer.start();
            runs = inlineMarkdown::parse(source);
            best = std::min(best, timer.elapsed());
        }
        // A few milliseconds when linear; scans that run to the end from every marker take
        // hundreds here, and a text page lays out every paragraph of the file.
        QVERIFY2(best < 40, qPrintable(QStringLiteral("%1 ms").arg(best)));
        QVERIFY(!runs.isEmpty());
        // Where nothing pairs up, the source must come back unchanged as one single run.
        if (asTyped)
            QCOMPARE(runs, QList<MarkdownRun> { plain(source) });
    }

    // The limit on work is far above what written text needs: a long paragraph full of styles
    // keeps them, also after a marker that is never closed and sends a scan to its end.
    void longWrittenParagraphsKeepTheirStyles()
    {
        // One copy is 94 characters, so 190 copies make 17,860. Each copy brings one strong, one
        // emphasised, one code and one linked piece, along with a spaced star and an underscore
        // inside a word that must not pair.
        const QString written = QStringLiteral(
            "Some **bold** and *emphasis* with a [link](https://example.org/a) and `code`, 2 * 3 = 6; a_b. ")
                                    .repeated(190);
        // The plain text first, then with an unclosed star, bracket or double backtick in front,
        // and last with an unclosed strong marker at the end.
        for (const QString& source : { written, QStringLiteral("*") + written, QStringLiteral("[") + written,
                 QStringLiteral("``") + written, written + QStringLiteral("**open") }) {
            // Guards the test itself: if the text grew past the limit it would come back as typed
            // and the counts below would fail for the wrong reason.
            QVERIFY(source.size() <= inlineMarkdown::maxStyledLength);
            const QList<MarkdownRun> runs = inlineMarkdown::parse(source);
            const auto count = [&](auto test) { return std::count_if(runs.begin(), runs.end(), test); };
            // At least one run per copy. The number is a lower bound, since a marker put in front
            // may change how its neighbours pair.
            QVERIFY(count([](const MarkdownRun& r) { return r.strong; }) >= 190);
            QVERIFY(count([](const MarkdownRun& r) { return r.emphasis; }) >= 190);
            QVERIFY(count([](const MarkdownRun& r) { return r.code; }) >= 190);
            QVERIFY(count([](const MarkdownRun& r) { return r.link == u"https://example.org/a"; }) >= 190);
        }
    }

    // Targets are accepted by a short list of schemes and refused otherwise, so an unknown scheme
    // needs no entry of its own to be turned down.
    void safeLinkTargets_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("safe");
        QTest::newRow("https") << "https://example.org" << true;
        // Schemes are compared without regard to case.
        QTest::newRow("HTTP upper case") << "HTTP://example.org/x" << true;
        QTest::newRow("mailto") << "mailto:a@example.org" << true;
        // A known scheme is not enough: mailto needs an address, and in the next row http needs a
        // host.
        QTest::newRow("empty mailto") << "mailto:" << false;
        QTest::newRow("http without host") << "http:relative" << false;
        QTest::newRow("file") << "file:///home/user/.ssh/id_rsa" << false;
        QTest::newRow("app scheme") << "kavori://delete-account" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("data") << "data:text/html,<b>x</b>" << false;
        // A relative path has no scheme, so it is refused like an unknown one.
        QTest::newRow("relative") << "../x.md" << false;
        QTest::newRow("empty") << "" << false;
    }
    void safeLinkTargets()
    {
        QFETCH(QString, target);
        QFETCH(bool, safe);
        QCOMPARE(inlineMarkdown::isSafeLinkTarget(target), safe);
    }
};

// No widgets are involved, since the functions under test take and return plain values.
QTEST_GUILESS_MAIN(TestTextDocumentRules)
#include "TestTextDocumentRules.moc"
