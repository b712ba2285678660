/*
 * Tests how an exam is entered, first as bare rules (which titles may be saved, what is stored,
 * which date is offered) and then through the sheet itself. The rule tests call examEditor
 * directly; the sheet tests press keys and buttons on a shown ExamEditorSheet and then read the
 * exams that reached the workspace. The nested Sheet counts how often the sheet asked to be
 * closed. Expected dates rest on the fixture's clock, which stands at 2025-03-12, so the sheet
 * offers 2025-03-19.
 */
#include "ToolsFixture.h"
#include "app/planning/tools/ExamEditorRules.h"
#include "app/planning/tools/ExamEditorSheet.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriCalendar.h"
#include "app/ui/KavoriDateField.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>

// QTest tables store their columns by Qt metatype, and the now column holds an Instant. The macro
// specialises a Qt template, so it stands outside any namespace.
Q_DECLARE_METATYPE(kavori::Instant)

using namespace kavori;
using namespace kavori::test;

class TestExamEditor : public QObject {
    Q_OBJECT

    struct Sheet {
        // Declared before the sheet and so destroyed after it, because the sheet is built on this
        // workspace. The same goes for closed, which the sheet's callback writes to.
        ToolsFixture f;
        // Counts calls of the close callback. The callback does nothing else, so the sheet stays
        // alive after it, and one test can close it three times.
        int closed = 0;
        std::unique_ptr<ExamEditorSheet> sheet;
        explicit Sheet(const QString& initialSubject = {}, const QStringList& subjects = {})
        {
            sheet = std::make_unique<ExamEditorSheet>(
                *f.workspace, KavoriAccent::pomodoro, initialSubject, subjects, [this] { ++closed; });
            sheet->show();
        }
        const std::vector<Exam>& exams() const { return f.workspace->data().exams; }
    };

private Q_SLOTS:
    void saveRules_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<bool>("saves");
        QTest::addColumn<QString>("storedTitle");
        QTest::addColumn<QString>("storedSubject");
        QTest::newRow("plain") << "Midterm"
                               << "Chemistry" << true << "Midterm"
                               << "Chemistry";
        QTest::newRow("both trimmed") << "  Midterm \n"
                                      << " Chemistry\t" << true << "Midterm"
                                      << "Chemistry";
        QTest::newRow("empty subject") << "Midterm"
                                       << "" << true << "Midterm"
                                       << "General";
        // The no-break space counts as blank too, so nothing is left of this subject after
        // trimming and it becomes General.
        QTest::newRow("blank subject") << "Midterm"
                                       << " \u00A0\t" << true << "Midterm"
                                       << "General";
        // A title of white space alone is refused, even with a good subject. The stored columns
        // are empty for refused rows because the test returns before it compares them.
        QTest::newRow("blank title") << " \t\n "
                                     << "Chemistry" << false << ""
                                     << "";
        QTest::newRow("empty title") << ""
                                     << "" << false << ""
                                     << "";
    }
    void saveRules()
    {
        QFETCH(QString, title);
        QFETCH(QString, subject);
        QFETCH(bool, saves);
        QFETCH(QString, storedTitle);
        QFETCH(QString, storedSubject);
        // canSave sees only the title, and save must give the same answer: an empty subject is
        // filled in and is not a reason to refuse.
        QCOMPARE(examEditor::canSave(title), saves);
        ToolsFixture f;
        QCOMPARE(examEditor::save(*f.workspace, title, subject, QDate(2025, 5, 2)), saves);
        QCOMPARE(f.workspace->data().exams.size(), size_t(saves ? 1 : 0));
        if (!saves)
            return;
        const Exam& exam = f.workspace->data().exams.front();
        QCOMPARE(exam.title, storedTitle);
        QCOMPARE(exam.subject, storedSubject);
        QCOMPARE(exam.dateKey, QStringLiteral("2025-05-02"));
        // save is given no goal, so 20 hours is what a new exam starts with.
        QCOMPARE(exam.goalHours, qint64(20));
    }

    void defaultDateIsAWeekAhead_data()
    {
        QTest::addColumn<Instant>("now");
        QTest::addColumn<QDate>("date");
        QTest::newRow("midweek") << zonedInstant("Europe/Berlin", 2025, 3, 12, 10) << QDate(2025, 3, 19);
        QTest::newRow("over the year end") << zonedInstant("Europe/Berlin", 2025, 12, 28, 23, 30) << QDate(2026, 1, 4);
        // Berlin's clocks go forward on 2025-03-30. Adding 7 x 24 hours to 23:30 on 27 March would
        // give 00:30 on 4 April, so this row passes only if seven calendar days are added: 27
        // March + 7 = 3 April.
        QTest::newRow("late evening across the clock change")
            << zonedInstant("Europe/Berlin", 2025, 3, 27, 23, 30) << QDate(2025, 4, 3);
    }
    void defaultDateIsAWeekAhead()
    {
        QFETCH(Instant, now);
        QFETCH(QDate, date);
        QCOMPARE(examEditor::defaultDate(now, DayCalendar(QTimeZone("Europe/Berlin"))), date);
    }

    void savingFromTheSheet()
    {
        Sheet s;
        QTRY_VERIFY(s.sheet->titleField()->hasFocus());
        QVERIFY(!s.sheet->primaryButton()->isEnabled());
        // Spaces alone leave the button disabled, and Return has to obey the same rule: closed
        // stays 0.
        QTest::keyClicks(s.sheet->titleField(), QStringLiteral("   "));
        QVERIFY(!s.sheet->primaryButton()->isEnabled());
        QTest::keyClick(s.sheet->titleField(), Qt::Key_Return);
        QCOMPARE(s.closed, 0);
        QTest::keyClicks(s.sheet->titleField(), QStringLiteral("Organic midterm "));
        QVERIFY(s.sheet->primaryButton()->isEnabled());
        QCOMPARE(s.sheet->dateField()->date(), QDate(2025, 3, 19));
        QTest::keyClick(s.sheet->titleField(), Qt::Key_Return);
        QCOMPARE(s.closed, 1);
        QCOMPARE(s.exams().size(), size_t(1));
        QCOMPARE(s.exams()[0].title, QStringLiteral("Organic midterm"));
        QCOMPARE(s.exams()[0].subject, QStringLiteral("General"));
        QCOMPARE(s.exams()[0].dateKey, QStringLiteral("2025-03-19"));
    }

    void subjectsAndSuggestions()
    {
        // The initial subject is shown as given, spaces included; trimming is left to saving.
        Sheet s(QStringLiteral(" Physics "), { QStringLiteral("Biology"), QStringLiteral("Chemistry") });
        QCOMPARE(s.sheet->subjectField()->text(), QStringLiteral(" Physics "));
        QCOMPARE(s.sheet->suggestions().size(), 2);
        QCOMPARE(s.sheet->suggestions()[1]->text(), QStringLiteral("Chemistry"));
        s.sheet->suggestions()[1]->click();
        QCOMPARE(s.sheet->subjectField()->text(), QStringLiteral("Chemistry"));
        s.sheet->titleField()->setText(QStringLiteral("Final"));
        s.sheet->dateField()->setDate(QDate(2024, 6, 1)); // a past date is stored as chosen
        s.sheet->primaryButton()->click();
        QCOMPARE(s.exams()[0].subject, QStringLiteral("Chemistry"));
        QCOMPARE(s.exams()[0].dateKey, QStringLiteral("2024-06-01"));

        Sheet none;
        QVERIFY(!none.sheet->suggestionRow());
        QVERIFY(none.sheet->suggestions().isEmpty());
    }

    void choosingTheDayWithTheKeyboard()
    {
        Sheet s;
        QTRY_VERIFY(s.sheet->titleField()->hasFocus());
        QTest::keyClicks(s.sheet->titleField(), QStringLiteral("Lab practical"));
        // Tab to the date field, as a keyboard user would.
        for (int i = 0; i < 8 && QApplication::focusWidget() != s.sheet->dateField(); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), s.sheet->dateField());
        // Alt+Down opens the calendar, which takes the focus. That is why the next keys go to
        // whichever widget has it and not to the field.
        QTest::keyClick(s.sheet->dateField(), Qt::Key_Down, Qt::AltModifier);
        QVERIFY(s.sheet->dateField()->isPopupVisible());
        // Today is the app clock's day, not the machine's.
        QCOMPARE(s.sheet->dateField()->calendar()->today(), QDate(2025, 3, 12));
        // A month on and a day back, then Return chooses it and leaves the sheet open.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
        // From the offered 2025-03-19, Page Down gives 2025-04-19 and Left 2025-04-18, the day
        // expected at the end.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!s.sheet->dateField()->isPopupVisible());
        QCOMPARE(s.closed, 0);
        QTRY_COMPARE(QApplication::focusWidget(), s.sheet->dateField());
        // Return in the field saves the sheet.
        QTest::keyClick(s.sheet->dateField(), Qt::Key_Return);
        QCOMPARE(s.closed, 1);
        QCOMPARE(s.exams().size(), size_t(1));
        QCOMPARE(s.exams()[0].dateKey, QStringLiteral("2025-04-18"));
    }

    void escapeInTheCalendarKeepsTheSheet()
    {
        Sheet s;
        QTRY_VERIFY(s.sheet->titleField()->hasFocus());
        QTest::keyClicks(s.sheet->titleField(), QStringLiteral("Final"));
        s.sheet->dateField()->setFocus();
        QTRY_VERIFY(s.sheet->dateField()->hasFocus());
        QTest::keyClick(s.sheet->dateField(), Qt::Key_F4);
        QVERIFY(s.sheet->dateField()->isPopupVisible());
        // Down moves within the calendar only. Escape then has to drop that move, so the date is
        // still 2025-03-19 and the title is untouched.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!s.sheet->dateField()->isPopupVisible());
        QCOMPARE(s.closed, 0);
        QCOMPARE(s.sheet->titleField()->text(), QStringLiteral("Final"));
        QCOMPARE(s.sheet->dateField()->date(), QDate(2025, 3, 19));
        QTRY_COMPARE(QApplication::focusWidget(), s.sheet->dateField());
        // With the calendar closed, Escape is the sheet's again.
        QTest::keyClick(s.sheet->dateField(), Qt::Key_Escape);
        QCOMPARE(s.closed, 1);
        QVERIFY(s.exams().empty());
    }

    void cancelEscapeAndCloseSaveNothing()
    {
        Sheet s;
        // With a title the exam could be saved, so an empty list at the end means that none of the
        // three ways out saves.
        s.sheet->titleField()->setText(QStringLiteral("Final"));
        QTest::keyClick(s.sheet->titleField(), Qt::Key_Escape);
        s.sheet->cancelButton()->click();
        s.sheet->closeButton()->click();
        QCOMPARE(s.closed, 3);
        QVERIFY(s.exams().empty());
    }
};

QTEST_MAIN(TestExamEditor)
#include "TestExamEditor.moc"
