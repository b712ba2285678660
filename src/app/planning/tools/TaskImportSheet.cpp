#include "TaskImportSheet.h"

#include "CsvFilePicker.h"
#include "ImportPreviewDelegate.h"
#include "ImportPreviewModel.h"
#include "ToolPaint.h"
#include "app/ui/Appearance.h"
#include "app/ui/KavoriButton.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/KavoriWell.h"
#include "app/ui/PaintedList.h"
#include "app/ui/PillSegments.h"
#include "app/ui/TokenLabel.h"
#include "core/workspace/Workspace.h"

#include <QHBoxLayout>
#include <QListView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

namespace kavori {

TaskImportSheet::TaskImportSheet(Workspace& workspace, KavoriAccent accent, CsvFilePicker& picker,
    std::function<void()> onClose, DayCalendar calendar, QWidget* parent)
    : PlanningSheet(tr("Import tasks"), taskImport::importButtonTitle(0), accent, 520, std::move(onClose), parent)
    , m_workspace(workspace)
    , m_picker(picker)
    , m_calendar(std::move(calendar))
{
    setObjectName(QStringLiteral("taskImportSheet"));
    closeButton()->setToolTip(tr("Close"));
    const auto accentColor = [accent](ColorScheme scheme) { return accent::color(accent, scheme); };

    m_modes = new PillSegments(this);
    m_modes->setOptions(taskImport::modeLabels());
    m_modes->setSelectedIndex(0);
    body()->addWidget(m_modes, 0, Qt::AlignLeading);

    // Source: the paste editor or the file row, one at a time.
    m_pastePage = new QWidget(this);
    QWidget* pastePage = m_pastePage;
    auto* pasteColumn = new QVBoxLayout(pastePage);
    pasteColumn->setContentsMargins(0, 0, 0, 0);
    pasteColumn->setSpacing(6);
    // "!high" is typed as it stands, so a line never ends after its "!" (which lets a line break
    // follow it in every language): a word joiner holds the two together.
    QString hintText = tr("Paste one task per line. Supports \"tomorrow\", \"30m\", \"#Subject\", and \"!high\".");
    hintText.replace(QStringLiteral("!high"), QStringLiteral("!\u2060high"));
    auto* hint = new TokenLabel(hintText, KavoriFont::caption(), kavoriInkSoft, pastePage);
    hint->setObjectName(QStringLiteral("importHint"));
    hint->setWordWrap(true);
    pasteColumn->addWidget(hint);
    auto* well = new KavoriWell(10, pastePage);
    auto* wellLayout = new QVBoxLayout(well);
    wellLayout->setContentsMargins(10, 10, 10, 10);
    m_paste = new QPlainTextEdit(well);
    m_paste->setObjectName(QStringLiteral("importPaste"));
    m_paste->setFrameShape(QFrame::NoFrame);
    m_paste->setFont(KavoriFont::bodyMedium());
    m_paste->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; }"));
    m_paste->viewport()->setAutoFillBackground(false);
    m_paste->setTabChangesFocus(true);
    m_paste->setAccessibleName(tr("Tasks to import"));
    toolPaint::followInk(m_paste);
    wellLayout->addWidget(m_paste);
    well->setFixedHeight(120);
    pasteColumn->addWidget(well);
    body()->addWidget(pastePage);

    m_csvPage = new QWidget(this);
    QWidget* csvPage = m_csvPage;
    auto* csvRow = new QHBoxLayout(csvPage);
    csvRow->setContentsMargins(0, 0, 0, 0);
    csvRow->setSpacing(12);
    m_choose = KavoriButton::secondary(tr("Choose CSV file…"), false, csvPage);
    csvRow->addWidget(m_choose);
    m_fileName = new TokenLabel(
        tr("Supports Todoist exports or generic CSVs"), KavoriFont::bodyMedium(), kavoriInkSoft, csvPage);
    m_fileName->setElided(true);
    csvRow->addWidget(m_fileName, 1);
    csvPage->hide();
    body()->addWidget(csvPage);

    m_error = new TokenLabel(QString(), KavoriFont::caption(), accentColor, this);
    m_error->setWordWrap(true);
    m_error->hide();
    body()->addWidget(m_error);

    // Preview.
    m_preview = new QWidget(this);
    auto* previewColumn = new QVBoxLayout(m_preview);
    previewColumn->setContentsMargins(0, 0, 0, 0);
    previewColumn->setSpacing(6);
    m_summary = new TokenLabel(QString(), KavoriFont::caption(), kavoriInkSoft, m_preview);
    previewColumn->addWidget(m_summary);
    m_model = new ImportPreviewModel(this);
    m_delegate = new ImportPreviewDelegate(
        *m_model, [accent] { return accent::color(accent, Appearance::shared().scheme()); });
    m_list = paintedList(m_model, m_delegate, m_preview);
    m_list->setObjectName(QStringLiteral("importPreview"));
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_list->setAccessibleName(tr("Import preview"));
    previewColumn->addWidget(m_list);
    m_preview->hide();
    body()->addWidget(m_preview);

    connect(m_modes, &PillSegments::activated, this,
        [this](int i) { setMode(i == 1 ? taskImport::Mode::csv : taskImport::Mode::paste); });
    // A line separator (U+2028, Shift+Return or pasted) does not end a task, so it is not shown as
    // one: it becomes the space the task's title will have, once the editor has taken the change.
    connect(m_paste->document(), &QTextDocument::contentsChange, this, [this](int position, int, int added) {
        const QString text = m_paste->document()->toRawText();
        if (text.mid(position, added).contains(QChar::LineSeparator))
            QMetaObject::invokeMethod(this, &TaskImportSheet::showLineSeparatorsAsSpaces, Qt::QueuedConnection);
    });
    // A keystroke waits for the pause in typing; a paste (or a cut) is shown at once.
    connect(m_paste->document(), &QTextDocument::contentsChange, this, [this](int, int removed, int added) {
        if (added + removed > 1)
            updatePreview();
        else
            schedulePreview();
    });
    connect(m_choose, &QAbstractButton::clicked, this, &TaskImportSheet::chooseCsvFile);
    connect(&Appearance::shared(), &Appearance::changed, m_list->viewport(), qOverload<>(&QWidget::update));
    showPreview();
}

TaskImportSheet::~TaskImportSheet()
{
    if (m_pendingParse)
        m_workspace.clock().cancel(*m_pendingParse);
}

const std::vector<ImportedTaskDraft>& TaskImportSheet::drafts() const
{
    return m_model->drafts();
}

void TaskImportSheet::setMode(taskImport::Mode mode)
{
    m_mode = mode;
    m_modes->setSelectedIndex(mode == taskImport::Mode::csv ? 1 : 0);
    // Only the current source takes room in the sheet.
    m_pastePage->setVisible(mode == taskImport::Mode::paste);
    m_csvPage->setVisible(mode == taskImport::Mode::csv);
    m_error->setVisible(mode == taskImport::Mode::csv && m_fileError);
    updatePreview();
    if (mode == taskImport::Mode::paste)
        m_paste->setFocus(Qt::OtherFocusReason);
}

void TaskImportSheet::chooseCsvFile()
{
    QPointer<TaskImportSheet> self(this);
    m_picker.pick(this, [self](const QString& path) {
        if (self)
            self->loadCsvFile(path);
    });
}

void TaskImportSheet::loadCsvFile(const QString& path)
{
    const taskImport::FileText file = taskImport::readCsvFile(path);
    if (file.error) {
        m_fileError = file.error;
    } else {
        m_fileError.reset();
        m_csvFileName = file.fileName;
        m_csvText = *file.text;
    }
    m_error->setText(m_fileError.value_or(QString()));
    m_error->setVisible(m_mode == taskImport::Mode::csv && m_fileError);
    m_fileName->setText(m_csvFileName.value_or(tr("Supports Todoist exports or generic CSVs")));
    updatePreview();
}

void TaskImportSheet::schedulePreview()
{
    Clock& clock = m_workspace.clock();
    if (m_pendingParse)
        clock.cancel(*m_pendingParse);
    m_pendingParse = clock.schedule(parseDelay, this, [this] {
        m_pendingParse.reset();
        showPreview();
    });
}

void TaskImportSheet::updatePreview()
{
    if (m_pendingParse) {
        m_workspace.clock().cancel(*m_pendingParse);
        m_pendingParse.reset();
    }
    showPreview();
}

void TaskImportSheet::showLineSeparatorsAsSpaces()
{
    QTextDocument* document = m_paste->document();
    const QString text = document->toRawText();
    QTextCursor edit(document);
    bool editing = false;
    for (qsizetype at = text.indexOf(QChar::LineSeparator); at >= 0; at = text.indexOf(QChar::LineSeparator, at + 1)) {
        if (!std::exchange(editing, true))
            edit.joinPreviousEditBlock(); // undone together with the edit that brought it
        edit.setPosition(int(at));
        edit.setPosition(int(at) + 1, QTextCursor::KeepAnchor);
        edit.insertText(QStringLiteral(" "));
    }
    if (editing)
        edit.endEditBlock();
}

QString TaskImportSheet::pastedText() const
{
    // As typed: toPlainText() would turn a line separator (U+2028) into a line end, making two
    // tasks of one line, and no-break spaces into spaces. Only the editor's own line ends
    // (paragraphs) separate lines.
    QString text = m_paste->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

void TaskImportSheet::showPreview()
{
    // Open titles are read afresh: the workspace may have changed since the last parse.
    const QString pasted = m_mode == taskImport::Mode::paste ? pastedText() : QString();
    m_model->setDrafts(taskImport::drafts(m_mode, pasted, m_csvText, taskImport::openTaskTitles(m_workspace.data()),
        m_workspace.clock().now(), m_calendar));
    const std::vector<ImportedTaskDraft>& drafts = m_model->drafts();
    const qsizetype fresh = taskImport::newCount(drafts);
    m_summary->setText(taskImport::summaryText(drafts));
    m_preview->setVisible(!drafts.empty());
    m_list->setFixedHeight(int(std::min<size_t>(drafts.size() * ImportPreviewDelegate::rowHeight, 190)));
    primaryButton()->setText(taskImport::importButtonTitle(fresh));
    primaryButton()->setEnabled(fresh > 0);
    primaryButton()->updateGeometry();
}

void TaskImportSheet::showEvent(QShowEvent* event)
{
    PlanningSheet::showEvent(event);
    if (std::exchange(m_focusedOnce, true))
        return;
    // Once on screen, the caret waits in the paste field.
    QTimer::singleShot(0, m_paste, [this] { m_paste->setFocus(Qt::OtherFocusReason); });
}

void TaskImportSheet::settle()
{
    // Return right after typing imports what was typed, not the preview of a moment ago.
    if (m_pendingParse)
        updatePreview();
}

void TaskImportSheet::accept()
{
    settle();
    if (taskImport::newCount(m_model->drafts()) == 0)
        return;
    m_workspace.importTasks(m_model->drafts());
    close();
}

} // namespace kavori
