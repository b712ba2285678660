#pragma once

#include "PlanningSheet.h"
#include "TaskImportRules.h"
#include "core/kit/Clock.h"

#include <optional>

class QListView;
class QPlainTextEdit;

namespace kavori {

class CsvFilePicker;
class ImportPreviewDelegate;
class ImportPreviewModel;
class PillSegments;
class TokenLabel;
class Workspace;

// The "Import tasks" sheet: a pasted list or a picked CSV file, previewed as the importer reads
// it with duplicates marked, and imported as new tasks. A paste is previewed at once; typed
// characters after a short pause, so typing into a large paste never re-reads it per keystroke.
// Nothing reaches the workspace until the import button.
class TaskImportSheet : public PlanningSheet {
    Q_OBJECT
public:
    TaskImportSheet(Workspace& workspace, KavoriAccent accent, CsvFilePicker& picker, std::function<void()> onClose,
        DayCalendar calendar = DayCalendar(), QWidget* parent = nullptr);
    ~TaskImportSheet() override;

    // The pause after the last typed character before the preview follows it.
    static constexpr std::chrono::milliseconds parseDelay { 120 };

    taskImport::Mode mode() const { return m_mode; }
    void setMode(taskImport::Mode mode);
    // "Choose CSV file…": asks the picker, then loads what was picked.
    void chooseCsvFile();
    // Loads a picked file; a failure keeps the last good file and shows why.
    void loadCsvFile(const QString& path);
    // Reads the current mode's text into the preview now.
    void updatePreview();

    const QString& csvText() const { return m_csvText; }
    const std::optional<QString>& csvFileName() const { return m_csvFileName; }
    const std::optional<QString>& fileError() const { return m_fileError; }
    const std::vector<ImportedTaskDraft>& drafts() const;

    // Parts, for tests and screenshots.
    PillSegments* modeSegments() const { return m_modes; }
    QPlainTextEdit* pasteEditor() const { return m_paste; }
    KavoriButton* chooseButton() const { return m_choose; }
    TokenLabel* fileNameLabel() const { return m_fileName; }
    TokenLabel* errorLabel() const { return m_error; }
    TokenLabel* summaryLabel() const { return m_summary; }
    QListView* previewList() const { return m_list; }
    ImportPreviewModel* previewModel() const { return m_model; }

protected:
    void accept() override;
    void settle() override;
    void showEvent(QShowEvent* event) override;

private:
    void schedulePreview();
    void showPreview();
    void showLineSeparatorsAsSpaces();
    // The paste field's text as typed, its paragraphs as line feeds.
    QString pastedText() const;

    Workspace& m_workspace;
    CsvFilePicker& m_picker;
    DayCalendar m_calendar;
    taskImport::Mode m_mode = taskImport::Mode::paste;
    QString m_csvText;
    std::optional<QString> m_csvFileName;
    std::optional<QString> m_fileError;
    std::optional<Clock::TimerId> m_pendingParse;
    bool m_focusedOnce = false;

    PillSegments* m_modes;
    QWidget* m_pastePage;
    QWidget* m_csvPage;
    QPlainTextEdit* m_paste;
    KavoriButton* m_choose;
    TokenLabel* m_fileName;
    TokenLabel* m_error;
    QWidget* m_preview;
    TokenLabel* m_summary;
    QListView* m_list;
    ImportPreviewModel* m_model;
    ImportPreviewDelegate* m_delegate;
};

} // namespace kavori
