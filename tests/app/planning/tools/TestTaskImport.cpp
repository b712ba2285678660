/*
 * Tests how tasks are imported from pasted lines or a CSV file. The rule tests call taskImport on
 * drafts built by hand or on raw bytes. The sheet tests drive a TaskImportSheet from its text or a
 * scripted file pick to its drafts, then its summary and button, and last to the tasks in the
 * workspace. Pasted text is parsed at once, while typed text waits for a pause measured on the
 * fixture's clock, so a test must advance that clock or force a parse before it reads the drafts.
 * Each mode keeps its own text.
 */
#include "ToolsFixture.h"
#include "app/planning/tools/CsvFilePicker.h"
#include "app/planning/tools/ImportPreviewModel.h"
#include "app/planning/tools/TaskImportRules.h"
#include "app/planning/tools/TaskImportSheet.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/PillSegments.h"
#include "app/ui/TokenLabel.h"
#include "tests/app/ui/LanguageScope.h"
#include "tests/support/TempDir.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QListView>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

Q_DECLARE_METATYPE(kavori::ImportedTaskDraft)

using namespace kavori;
using namespace kavori::test;

namespace {

// Answers the file dialog with a path chosen by the test; an empty one is a cancel.
struct ScriptedPicker final : CsvFilePicker {
    QString next;
    int asked = 0;
    // Calls done before it returns, so a test can read the sheet right after asking for a file. On
    // a cancel done is not called at all: the sheet hears nothing, rather than getting an empty
    // path.
    void pick(QWidget*, std::function<void(const QString&)> done) override
    {
        ++asked;
        if (!next.isEmpty())
            done(next);
    }
};

// Builds a draft without the parser, so isDuplicate is whatever the test says and not the outcome
// of a comparison with other tasks. The defaults, Inbox and Normal, are the values that yield one
// detail and no badge.
ImportedTaskDraft draft(const QString& title, bool duplicate = false, const QString& priority = "Normal")
{
    ImportedTaskDraft d;
    d.id = QUuid::createUuid();
    d.title = title;
    d.project = QStringLiteral("Inbox");
    d.priority = priority;
    d.isDuplicate = duplicate;
    return d;
}

// The folder comes from the environment. If KAVORI_TEST_DATA is unset the path begins with
// /tasks/, so the CSV test needs the variable to be set.
QString fixture(const QString& name)
{
    return qEnvironmentVariable("KAVORI_TEST_DATA") + QStringLiteral("/tasks/") + name;
}

} // namespace

class TestTaskImport : public QObject {
    Q_OBJECT

    struct Sheet {
        // Members are destroyed from the bottom up. The sheet goes first because it was built on
        // this workspace and the picker, and its callback writes to closed.
        ToolsFixture f;
        ScriptedPicker picker;
        int closed = 0;
        std::unique_ptr<TaskImportSheet> sheet;
        explicit Sheet(WorkspaceSnapshot snapshot = {})
            : f(std::move(snapshot))
        {
            sheet
                = std::make_unique<TaskImportSheet>(*f.workspace, KavoriAccent::pomodoro, picker, [this] { ++closed; });
            sheet->show();
        }
        // Replaces the whole text, which the sheet treats as a paste: the drafts are ready when
        // this returns.
        void paste(const QString& text) { sheet->pasteEditor()->setPlainText(text); }
        KavoriButton* importButton() const { return sheet->primaryButton(); }
    };

private Q_SLOTS:
    void summaryAndButtonTexts_data()
    {
        QTest::addColumn<int>("fresh");
        QTest::addColumn<int>("duplicates");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("button");
        QTest::newRow("nothing") << 0 << 0 << "0 new"
                                 << "Import 0 tasks";
        QTest::newRow("one new") << 1 << 0 << "1 new"
                                 << "Import 1 task";
        // Twelve new and two duplicates make 14 drafts, of which only the 12 count for the button.
        // The word duplicate stays singular, and the part after the dot is left out when there are
        // none.
        QTest::newRow("new and duplicates") << 12 << 2 << "12 new \u00B7 2 duplicate skipped"
                                            << "Import 12 tasks";
        QTest::newRow("all duplicates") << 0 << 3 << "0 new \u00B7 3 duplicate skipped"
                                        << "Import 0 tasks";
    }
    void summaryAndButtonTexts()
    {
        QFETCH(int, fresh);
        QFETCH(int, duplicates);
        QFETCH(QString, summary);
        QFETCH(QString, button);
        std::vector<ImportedTaskDraft> drafts;
        for (int i = 0; i < duplicates; ++i)
            drafts.push_back(draft(QStringLiteral("d%1").arg(i), true));
        for (int i = 0; i < fresh; ++i)
            drafts.push_back(draft(QStringLiteral("n%1").arg(i)));
        QCOMPARE(taskImport::newCount(drafts), qsizetype(fresh));
        QCOMPARE(taskImport::summaryText(drafts), summary);
        QCOMPARE(taskImport::importButtonTitle(fresh), button);
    }

    void rowDetailsAndBadge_data()
    {
        QTest::addColumn<ImportedTaskDraft>("draft");
        QTest::addColumn<QStringList>("details");
        QTest::addColumn<int>("badge");
        ImportedTaskDraft full = draft("Essay", false, "High");
        full.project = QStringLiteral("History");
        full.dueDate = QStringLiteral("2025-04-02");
        full.estimatedMinutes = 45;
        // One default subtask is enough, as the text gives only their number. One gives "1 step";
        // the sample CSV below covers the plural with "2 steps".
        full.subtasks.resize(1);
        QTest::newRow("every detail, one step")
            << full << QStringList { "History", "\u00B7 2025-04-02", "\u00B7 45m", "\u00B7 1 step" }
            << int(taskImport::Badge::high);
        QTest::newRow("bare") << draft("x") << QStringList { "Inbox" } << int(taskImport::Badge::none);
        QTest::newRow("a high duplicate shows only Duplicate")
            << draft("x", true, "High") << QStringList { "Inbox" } << int(taskImport::Badge::duplicate);
        QTest::newRow("low gets no badge")
            << draft("x", false, "Low") << QStringList { "Inbox" } << int(taskImport::Badge::none);
    }
    void rowDetailsAndBadge()
    {
        QFETCH(ImportedTaskDraft, draft);
        QFETCH(QStringList, details);
        QFETCH(int, badge);
        QCOMPARE(taskImport::detailTexts(draft), details);
        QCOMPARE(int(taskImport::badge(draft)), badge);
    }

    void decodesOnlyWhatIsText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("decodes");
        // The é tells the encodings apart: it is C3 A9 in UTF-8, the single byte E9 in Latin-1,
        // and E9 00 or 00 E9 in UTF-16.
        const QString csv = QStringLiteral("Title\nCaf\u00E9");
        QByteArray le("\xFF\xFE", 2);
        QByteArray be("\xFE\xFF", 2);
        // Writes each UTF-16 unit low byte first for le and high byte first for be, so T (0x0054)
        // becomes 54 00 and 00 54. Both arrays already begin with their byte order mark.
        for (QChar c : csv) {
            le.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
            be.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
        }
        QTest::newRow("UTF-8") << csv.toUtf8() << csv << true;
        QTest::newRow("UTF-8 with its mark") << QByteArray("\xEF\xBB\xBF") + csv.toUtf8() << csv << true;
        QTest::newRow("UTF-16 little-endian with its mark") << le << csv << true;
        QTest::newRow("UTF-16 big-endian with its mark") << be << csv << true;
        // The text ends in a lone E9, which UTF-8 reads as the start of a longer sequence, so it
        // is invalid there. Without a mark it must not be taken for UTF-16 either, and the bytes
        // are refused instead of turning into wrong letters.
        QTest::newRow("Latin-1 is not guessed as UTF-16") << csv.toLatin1() << QString() << false;
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1A\n\xFF\xD8", 10) << QString() << false;
        // An empty file is valid text with nothing in it, so it gives an empty string and not
        // nullopt. A caller has to tell the two apart.
        QTest::newRow("empty file") << QByteArray() << QString() << true;
        // Marked UTF-16 that is not: half a surrogate pair, or a character cut in two.
        QTest::newRow("UTF-16 with half a surrogate pair")
            << QByteArray("\xFF\xFET\0\x00\xD8i\0", 8) << QString() << false;
        // The length is passed because these bytes include zeros, at which the constructor would
        // otherwise stop.
        QTest::newRow("UTF-16 with a trailing low surrogate")
            << QByteArray("\xFE\xFF\0T\xDC\x00", 6) << QString() << false;
        // Each unit takes two bytes, so one more byte after a whole text leaves an odd one over.
        QTest::newRow("UTF-16 cut mid-character") << le + QByteArray("T", 1) << QString() << false;
        QByteArray pair = le;
        pair.append("\x3D\xD8\x00\xDE", 4); // U+1F600 as a whole pair
        QTest::newRow("UTF-16 with a whole surrogate pair") << pair << csv + QStringLiteral("\U0001F600") << true;
    }
    void decodesOnlyWhatIsText()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(bool, decodes);
        const std::optional<QString> decoded = taskImport::decodeCsv(bytes);
        QCOMPARE(decoded.has_value(), decodes);
        if (decodes)
            QCOMPARE(*decoded, text);
    }

    // The paste is read as typed: a line separator or a no-break space inside a line is no line
    // end, so "Read\u2028Write" stays one task. The field shows the separator as the space the
    // title gets, however it arrives, so what is seen and what is imported agree: one line, one task.
    // The hint's "!high" is what a student types, so it is never parted after its "!" (German's
    // „!high“ once ended a line with „! and began the next with high“), at any width the sheet's
    // hint may get, in each language's quotes.
    void hintKeepsThePriorityTokenWhole_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << int(AppLanguage::en);
        QTest::newRow("German") << int(AppLanguage::de);
        QTest::newRow("French") << int(AppLanguage::fr);
        QTest::newRow("Japanese") << int(AppLanguage::ja);
    }
    void hintKeepsThePriorityTokenWhole()
    {
        QFETCH(int, language);
        // In place before the sheet is built and until the test ends, so the hint is created in
        // this language.
        const LanguageScope scope { AppLanguage(language) };
        QVERIFY(scope.complete());
        Sheet s;
        auto* hint = s.sheet->findChild<TokenLabel*>(QStringLiteral("importHint"));
        QVERIFY(hint);
        const QString text = hint->text();
        // Looks back from "high" to the nearest "!". The two need not be neighbours, so other
        // characters may stand between them. A text without the word fails the check below, since
        // high is then -1.
        const qsizetype high = text.indexOf(QStringLiteral("high"));
        const qsizetype bang = text.lastIndexOf(u'!', high);
        QVERIFY(bang >= 0 && high > bang);
        for (int width = 60; width <= 520; ++width) {
            QTextLayout layout(text, hint->font());
            QTextOption option;
            option.setWrapMode(QTextOption::WordWrap);
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                // How much text a line holds is settled only when its width is set, and the next
                // line starts where this one ends.
                line.setLineWidth(width);
                // A line may begin at the "!" or before it, or after the start of "high". With "!"
                // at 40 and "high" at 41, a line starting at 41 fails, while one starting at 40
                // has taken the whole token down with it.
                QVERIFY2(line.textStart() <= bang || line.textStart() > high,
                    qPrintable(QStringLiteral("at %1: a line begins with \"%2\"")
                                   .arg(width)
                                   .arg(text.mid(line.textStart(), line.textLength()))));
            }
            layout.endLayout();
        }
    }

    void pasteKeepsUnicodeSeparatorsInsideALine_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("inserted") << QStringLiteral("insert");
        QTest::newRow("set") << QStringLiteral("set");
        QTest::newRow("pasted from the clipboard") << QStringLiteral("clipboard");
        QTest::newRow("Shift+Return") << QStringLiteral("keys");
    }
    void pasteKeepsUnicodeSeparatorsInsideALine()
    {
        QFETCH(QString, how);
        Sheet s;
        QPlainTextEdit* editor = s.sheet->pasteEditor();
        editor->setFocus();
        const QString text = QStringLiteral("Read\u2028Write\nLab\u00A0report");
        if (how == QLatin1String("insert")) {
            editor->insertPlainText(text);
        } else if (how == QLatin1String("set")) {
            editor->setPlainText(text);
        } else if (how == QLatin1String("clipboard")) {
            QGuiApplication::clipboard()->setText(text);
            editor->paste();
        } else {
            // Shift+Return puts a line separator into the text where a plain Return starts a new
            // block, so the keys build the same text as the other three ways.
            QTest::keyClicks(editor, QStringLiteral("Read"));
            QTest::keyClick(editor, Qt::Key_Return, Qt::ShiftModifier);
            QTest::keyClicks(editor, QStringLiteral("Write"));
            QTest::keyClick(editor, Qt::Key_Return);
            editor->insertPlainText(QStringLiteral("Lab\u00A0report"));
        }
        // Read from toRawText, because toPlainText turns separators into line feeds and would hide
        // one that was left. The replacement may come after the edit itself, so it is waited for.
        QTRY_VERIFY(!editor->document()->toRawText().contains(QChar::LineSeparator));
        QCOMPARE(editor->document()->firstBlock().text(), QStringLiteral("Read Write"));
        QCOMPARE(editor->document()->blockCount(), 2);
        QCOMPARE(editor->document()->firstBlock().layout()->lineCount(), 1);
        s.sheet->updatePreview();
        QCOMPARE(s.sheet->drafts().size(), size_t(2));
        QCOMPARE(s.sheet->drafts()[0].title, QStringLiteral("Read Write"));
        QVERIFY(s.sheet->drafts()[1].title.startsWith(QStringLiteral("Lab")));
        // Only the line separator is shown otherwise: the no-break space stays in the field as typed.
        QCOMPARE(editor->document()->lastBlock().text(), QStringLiteral("Lab\u00A0report"));
        if (how == QLatin1String("insert")) {
            // One undo takes the whole insertion back, the space with it.
            editor->undo();
            // Fails if the replacement is an undo step of its own, because the first undo would
            // then only bring the separator back.
            QVERIFY(editor->document()->toRawText().isEmpty());
        }
    }

    void pasteAtOnceTypingAfterAPause()
    {
        WorkspaceSnapshot data;
        data.tasks = { makeTask("Buy milk"), makeTask("Old", std::nullopt, true) };
        Sheet s(data);
        QCOMPARE(s.importButton()->text(), QStringLiteral("Import 0 tasks"));
        QVERIFY(!s.importButton()->isEnabled());

        s.sheet->pasteEditor()->setPlainText(QStringLiteral("buy   MILK\nRead 30m #Biology !high\nold"));
        QCOMPARE(s.sheet->drafts().size(), size_t(3)); // a paste shows at once
        s.sheet->pasteEditor()->setFocus();
        s.sheet->pasteEditor()->moveCursor(QTextCursor::End);
        QTest::keyClick(s.sheet->pasteEditor(), Qt::Key_Return);
        QTest::keyClicks(s.sheet->pasteEditor(), QStringLiteral("read 30m"));
        QCOMPARE(s.sheet->drafts().size(), size_t(3)); // typing goes on: not yet
        // Stops one millisecond short of the delay and then goes the last one, which pins the
        // pause to exactly parseDelay without any real waiting.
        s.f.clock.advance(TaskImportSheet::parseDelay - std::chrono::milliseconds(1));
        QCOMPARE(s.sheet->drafts().size(), size_t(3));
        s.f.clock.advance(std::chrono::milliseconds(1));
        QCOMPARE(s.sheet->drafts().size(), size_t(4));
        QVERIFY(s.sheet->drafts()[0].isDuplicate); // an open task
        QVERIFY(!s.sheet->drafts()[2].isDuplicate); // a completed one does not count
        QVERIFY(s.sheet->drafts()[3].isDuplicate); // an earlier line
        QCOMPARE(s.sheet->summaryLabel()->text(), QStringLiteral("2 new \u00B7 2 duplicate skipped"));
        QCOMPARE(s.importButton()->text(), QStringLiteral("Import 2 tasks"));
        QVERIFY(s.sheet->previewList()->isVisible());

        s.importButton()->click();
        QCOMPARE(s.closed, 1);
        // Two old tasks and two imported ones. The imported ones stand in front, in the order of
        // their lines.
        QCOMPARE(s.f.tasks().size(), size_t(4));
        QCOMPARE(s.f.tasks()[0].title, QStringLiteral("Read"));
        QCOMPARE(s.f.tasks()[0].project, QStringLiteral("Biology"));
        QCOMPARE(s.f.tasks()[1].title, QStringLiteral("old"));
    }

    void returnImportsWhatWasJustTyped()
    {
        Sheet s;
        QTest::keyClicks(s.sheet->pasteEditor(), QStringLiteral("one"));
        QTest::keyClick(s.sheet->pasteEditor(), Qt::Key_Return);
        QTest::keyClicks(s.sheet->pasteEditor(), QStringLiteral("two"));
        QVERIFY(s.sheet->drafts().empty());
        // Before the pause ends: the import reads the text as it stands.
        s.sheet->setFocus();
        QTest::keyClick(s.sheet.get(), Qt::Key_Return);
        QCOMPARE(s.closed, 1);
        QCOMPARE(s.f.tasks().size(), size_t(2));
    }

    void escapeAndCloseDiscard()
    {
        Sheet s;
        s.paste(QStringLiteral("one"));
        QTest::keyClick(s.sheet.get(), Qt::Key_Escape);
        s.sheet->closeButton()->click();
        s.sheet->cancelButton()->click();
        QCOMPARE(s.closed, 3);
        QVERIFY(s.f.tasks().empty());
    }

    void importTheSampleCsvWithDuplicatesFlagged()
    {
        WorkspaceSnapshot data;
        // Differs from the file's Read "Molecules" ch. 1 only in case, so that row has to be
        // flagged.
        data.tasks = { makeTask(QStringLiteral("read \"molecules\" CH. 1")) };
        Sheet s(data);
        s.paste(QStringLiteral("pasted line"));
        QTest::mouseClick(s.sheet->modeSegments(), Qt::LeftButton, {},
            s.sheet->modeSegments()->geometry().segments[1].center().toPoint());
        QCOMPARE(s.sheet->mode(), taskImport::Mode::csv);
        QVERIFY(s.sheet->drafts().empty());
        QVERIFY(!s.sheet->previewList()->isVisible());
        QCOMPARE(s.sheet->fileNameLabel()->text(), QStringLiteral("Supports Todoist exports or generic CSVs"));

        s.picker.next = fixture(QStringLiteral("todoist-export.csv"));
        s.sheet->chooseButton()->click();
        QCOMPARE(s.picker.asked, 1);
        QCOMPARE(s.sheet->fileNameLabel()->text(), QStringLiteral("todoist-export.csv"));
        const std::vector<ImportedTaskDraft>& drafts = s.sheet->drafts();
        QCOMPARE(drafts.size(), size_t(5));
        // Indented rows are the steps of the task above them.
        QCOMPARE(drafts[0].subtasks.size(), size_t(2));
        QCOMPARE(taskImport::detailTexts(drafts[0]).last(), QStringLiteral("\u00B7 2 steps"));
        QStringList duplicates;
        for (const ImportedTaskDraft& d : drafts) {
            if (d.isDuplicate)
                duplicates << d.title;
        }
        // The open task, and a later row repeating the first one.
        QCOMPARE(duplicates, (QStringList { "Read \"Molecules\" ch. 1", "revise CHAPTER 4 today" }));
        // 5 - 2 = 3 new tasks. The number is worked out here, before the mode switches below
        // change what the sheet shows.
        const qsizetype fresh = qsizetype(drafts.size()) - 2;
        QCOMPARE(s.sheet->summaryLabel()->text(), QStringLiteral("%1 new \u00B7 2 duplicate skipped").arg(fresh));
        QCOMPARE(s.importButton()->text(), QStringLiteral("Import %1 tasks").arg(fresh));

        // Back to the pasted list and forth again: both texts are kept.
        s.sheet->setMode(taskImport::Mode::paste);
        QCOMPARE(s.sheet->drafts().size(), size_t(1));
        s.sheet->setMode(taskImport::Mode::csv);
        QCOMPARE(taskImport::newCount(s.sheet->drafts()), fresh);

        s.importButton()->click();
        QCOMPARE(qsizetype(s.f.tasks().size()), 1 + fresh);
        QCOMPARE(s.f.tasks().front().title, QStringLiteral("Revise chapter 4 today"));
        // A task without steps may hold no list at all. value_or puts an empty one in its place,
        // so the size check fails instead of the access.
        QCOMPARE(s.f.tasks().front().subtasks.value_or(std::vector<FocusSubtask>()).size(), size_t(2));
    }

    void aFailedPickKeepsTheGoodFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("error");
        QTest::newRow("not text") << QByteArray("Title\nCaf\xE9\n") << true << "Couldn’t decode that CSV as text.";
        QTest::newRow("marked UTF-16 that is broken")
            << QByteArray("\xFF\xFET\0i\0\x00\xD8t\0", 10) << true << "Couldn’t decode that CSV as text.";
        // No file is written for this row. The message names the file without its folder.
        QTest::newRow("unreadable") << QByteArray() << false << "Couldn’t read bad.csv.";
    }
    void aFailedPickKeepsTheGoodFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, exists);
        QFETCH(QString, error);
        TempDir dir;
        const QString good = dir.path() + QStringLiteral("/good.csv");
        const QString bad = dir.path() + QStringLiteral("/bad.csv");
        QFile g(good);
        QVERIFY(g.open(QIODevice::WriteOnly));
        g.write("Title,Subject\nEssay,History\nLab report,Chemistry\n");
        // Closed before the sheet reads it, so the buffered lines are in the file. The bad file is
        // closed by its destructor at the end of its block.
        g.close();
        if (exists) {
            QFile b(bad);
            QVERIFY(b.open(QIODevice::WriteOnly));
            b.write(bytes);
        }
        Sheet s;
        s.sheet->setMode(taskImport::Mode::csv);
        s.picker.next = good;
        s.sheet->chooseCsvFile();
        QCOMPARE(s.sheet->drafts().size(), size_t(2));
        QVERIFY(s.sheet->errorLabel()->isHidden());

        s.picker.next = bad;
        s.sheet->chooseCsvFile();
        QCOMPARE(s.sheet->fileError(), std::optional(error));
        QVERIFY(s.sheet->errorLabel()->isVisible());
        QCOMPARE(s.sheet->errorLabel()->text(), error);
        // The failed pick must not replace anything: name and drafts still belong to good.csv, so
        // an import would take its two rows.
        QCOMPARE(s.sheet->fileNameLabel()->text(), QStringLiteral("good.csv"));
        QCOMPARE(s.sheet->drafts().size(), size_t(2));
        QCOMPARE(s.sheet->drafts()[1].project, QStringLiteral("Chemistry"));

        // A cancelled pick changes nothing; the next good one clears the error.
        s.picker.next.clear();
        s.sheet->chooseCsvFile();
        QVERIFY(s.sheet->errorLabel()->isVisible());
        s.picker.next = good;
        s.sheet->chooseCsvFile();
        QVERIFY(!s.sheet->fileError());
        QVERIFY(s.sheet->errorLabel()->isHidden());
    }
};

QTEST_MAIN(TestTaskImport)
#include "TestTaskImport.moc"
