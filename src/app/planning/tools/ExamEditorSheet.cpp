/*
 * Builds a form of title, subject and date inside the base sheet's body and hands its contents to
 * the examEditor rules when accepted. The title alone controls whether the primary button is
 * enabled; the subject may stay blank, and the date starts with a default. Suggestion buttons only
 * fill the subject field, so a picked subject and a typed one are saved the same way. The sheet
 * closes only after a successful save.
 */
#include "ExamEditorSheet.h"

#include "ExamEditorRules.h"
#include "ToolPaint.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriDateField.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriWell.h"
#include "app/ui/TokenLabel.h"
#include "core/workspace/Workspace.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace kavori {

namespace {

TokenLabel* fieldLabel(const QString& text, QWidget* parent)
{
    return new TokenLabel(text, KavoriFont::ui(12, QFont::Medium), kavoriInkSoft, parent);
}

// A single-line field on a rounded well, padded 12 by 10.
QLineEdit* wellField(const QString& placeholder, QVBoxLayout* into, QWidget* parent)
{
    // The well around the field is what goes into the layout, while the caller gets the field
    // inside it to name, fill and read.
    auto* well = new KavoriWell(10, parent);
    auto* layout = new QVBoxLayout(well);
    layout->setContentsMargins(12, 10, 12, 10);
    auto* field = new QLineEdit(well);
    field->setPlaceholderText(placeholder);
    field->setFrame(false);
    field->setFont(KavoriFont::ui(14.5, QFont::Normal));
    field->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
    toolPaint::followInk(field);
    layout->addWidget(field);
    into->addWidget(well);
    return field;
}

} // namespace

ExamEditorSheet::ExamEditorSheet(Workspace& workspace, KavoriAccent accent, const QString& initialSubject,
    const QStringList& existingSubjects, std::function<void()> onClose, DayCalendar calendar, QWidget* parent)
    : PlanningSheet(tr("Add exam"), tr("Save exam"), accent, 420, std::move(onClose), parent)
    , m_workspace(workspace)
{
    setObjectName(QStringLiteral("examEditorSheet"));

    auto* titleGroup = new QVBoxLayout;
    titleGroup->setSpacing(6);
    titleGroup->addWidget(fieldLabel(tr("Exam title"), this));
    m_title = wellField(tr("e.g. Organic Chemistry Midterm"), titleGroup, this);
    m_title->setObjectName(QStringLiteral("examTitle"));
    m_title->setAccessibleName(tr("Exam title"));
    body()->addLayout(titleGroup);

    auto* subjectGroup = new QVBoxLayout;
    subjectGroup->setSpacing(6);
    subjectGroup->addWidget(fieldLabel(tr("Subject"), this));
    m_subject = wellField(tr("e.g. Chemistry"), subjectGroup, this);
    m_subject->setObjectName(QStringLiteral("examSubject"));
    m_subject->setAccessibleName(tr("Subject"));
    // Without known subjects no row is built and m_suggestionRow stays null, so callers of
    // suggestionRow() must check for that.
    if (!existingSubjects.isEmpty()) {
        m_suggestionRow = new QScrollArea(this);
        m_suggestionRow->setFrameShape(QFrame::NoFrame);
        m_suggestionRow->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_suggestionRow->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_suggestionRow->setWidgetResizable(true);
        m_suggestionRow->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
        // The scroll area, its viewport and the strip can each paint a background, so each is made
        // transparent to let the sheet show through.
        m_suggestionRow->viewport()->setAutoFillBackground(false);
        m_suggestionRow->viewport()->setStyleSheet(QStringLiteral("background: transparent;"));
        auto* strip = new QWidget;
        strip->setObjectName(QStringLiteral("suggestions"));
        strip->setStyleSheet(QStringLiteral("QWidget#suggestions { background: transparent; }"));
        auto* row = new QHBoxLayout(strip);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(6);
        for (const QString& subject : existingSubjects) {
            auto* button = KavoriButton::secondary(subject, true, strip);
            // The subject is captured by value because the click comes long after the loop and the
            // caller's list may be gone. A click replaces whatever the field holds.
            connect(button, &QAbstractButton::clicked, this, [this, subject] { m_subject->setText(subject); });
            row->addWidget(button);
            m_suggestions << button;
        }
        // The stretch takes up the spare width, so a few buttons stay together at the leading edge
        // instead of spreading out.
        row->addStretch(1);
        m_suggestionRow->setWidget(strip);
        // Has to come after the buttons are added, since the height is taken from the filled
        // strip. With the vertical scroll bar off, a lower row would cut the buttons.
        m_suggestionRow->setFixedHeight(strip->sizeHint().height());
        subjectGroup->addWidget(m_suggestionRow);
    }
    body()->addLayout(subjectGroup);

    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(fieldLabel(tr("Exam date"), this));
    dateRow->addStretch(1);
    // The default date and the today mark both come from the workspace's clock and the given
    // calendar, so they agree with each other. The calendar is needed only here and is not kept.
    m_date = new KavoriDateField(examEditor::defaultDate(workspace.clock().now(), calendar), this);
    m_date->setObjectName(QStringLiteral("examDate"));
    // The format affects only the display: saving reads the date value, not the shown text.
    m_date->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
    m_date->setAccessibleName(tr("Exam date"));
    m_date->setToday(calendar.date(workspace.clock().now()));
    dateRow->addWidget(m_date);
    body()->addLayout(dateRow);

    if (!initialSubject.isEmpty())
        m_subject->setText(initialSubject);
    // An initial subject does not make the form ready to save. The title is still empty at this
    // point, so the button starts disabled and follows the title from then on.
    primaryButton()->setEnabled(false);
    connect(m_title, &QLineEdit::textChanged, this,
        [this](const QString& text) { primaryButton()->setEnabled(examEditor::canSave(text)); });
}

// The save applies the title and date rules again, whatever the button's state. When it refuses,
// the sheet stays open with the input untouched.
void ExamEditorSheet::accept()
{
    if (!examEditor::save(m_workspace, m_title->text(), m_subject->text(), m_date->date()))
        return;
    close();
}

// Qt can send a show event more than once for the same widget. The flag limits the focus change to
// the first, so showing the sheet again does not pull the caret out of another field. The title is
// also the timer's context object, so the delayed call is dropped if the field is destroyed first.
void ExamEditorSheet::showEvent(QShowEvent* event)
{
    PlanningSheet::showEvent(event);
    if (m_focusedOnce)
        return;
    m_focusedOnce = true;
    // After the sheet is on screen, so the caret lands in the title.
    QTimer::singleShot(0, m_title, [this] { m_title->setFocus(Qt::OtherFocusReason); });
}

} // namespace kavori
