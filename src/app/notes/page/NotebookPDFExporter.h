#pragma once

#include "core/notes/Notebook.h"

#include <QByteArray>
#include <QColor>
#include <QCoreApplication>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QPainter;
class QWidget;

namespace kavori {

// A whole notebook as a printable PDF, one 595 × 842-point sheet per page: paper, ruled or grid
// lines, ink, the page title and the text of the text boxes. Pictures, dots, typed text, tables,
// the living card and the audio badge are not part of it. Keeps no state.
class NotebookPDFExporter {
    Q_DECLARE_TR_FUNCTIONS(NotebookPDFExporter)
public:
    static constexpr double sheetWidth = 595;
    static constexpr double sheetHeight = 842;

    // The document's bytes; empty when no PDF could be produced.
    static QByteArray renderPDF(const Notebook& notebook);

    // The save dialog and the alert, replaceable in tests.
    struct SaveUi {
        // The chosen file, or none when the user cancels.
        std::function<std::optional<QString>(QWidget* parent, const QString& proposedPath)> chooseFile;
        std::function<void(QWidget* parent, const QString& message)> alert;
        static SaveUi desktop();
    };
    enum class SaveOutcome { saved, cancelled, failed };
    // Asks where to save (starting in the documents folder with the title as the file name),
    // renders only after the user confirms and writes the file in one step. A render that gives
    // nothing or a failed write leaves any existing file untouched and says so in an alert, as
    // does a notebook whose pages are still on their way (without asking where to save).
    static SaveOutcome saveWithDialog(const Notebook& notebook, QWidget* parent, const SaveUi& ui = SaveUi::desktop());
    // Writes the bytes aside and moves them over the file; none on success, else why it failed.
    // Empty bytes are refused without touching the file.
    static std::optional<QString> writeFile(const QByteArray& pdf, const QString& path);

    // The title without path separators and control characters, with ".pdf"; "Notebook.pdf"
    // when nothing is left.
    static QString proposedFileName(const QString& title);
    static QString documentsFolder();

    // Sheet geometry and colours, in sheet points from the top-left corner.
    static std::vector<double> ruledLineYs();
    static constexpr double marginX = 42;
    static std::vector<double> gridXs();
    static std::vector<double> gridYs();
    // "#RRGGBB" as on the canvas; any length but six characters gives the text colour.
    static QColor strokeColor(const QString& text);

    static void drawPage(QPainter& painter, const NotePage& page);
};

} // namespace kavori
