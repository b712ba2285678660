/*
 * Turns a notebook into PDF bytes and puts them in a file the user picks. saveWithDialog leads the
 * way: it asks for a path through the SaveUi it is given, calls renderPDF, which runs drawPage
 * once per page on a single painter, and hands the bytes to writeFile. Empty bytes stand for a
 * failed render along that path, so a notebook without pages gets a small hand-written document
 * instead. Ink and text boxes are stored as fractions of the page and scaled here by the sheet's
 * width and height.
 */
#include "app/notes/page/NotebookPDFExporter.h"

#include "app/notes/page/PagePalette.h"
#include "app/notes/page/PageRules.h"
#include "app/ui/Colors.h"
#include "app/ui/KavoriFont.h"
#include "app/ui/PlainText.h"
#include "core/kit/AtomicFile.h"

#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QStandardPaths>
#include <QTextBoundaryFinder>
#include <cmath>

namespace kavori {

namespace {

constexpr double W = NotebookPDFExporter::sheetWidth;
constexpr double H = NotebookPDFExporter::sheetHeight;
// Long enough for any title, short enough for every file system's name limit.
constexpr qsizetype maxFileStemLength = 200;

// A valid PDF without pages: the PDF painter always opens a first page, so this one is written
// as it is.
QByteArray emptyDocument()
{
    // The cross-reference table needs the byte offset of both objects, so the size of out is noted
    // just before an object is appended: 9 for the catalog, 58 for the page tree. The 3 in xref
    // and /Size counts these two and the free entry 0.
    QByteArray out = "%PDF-1.4\n";
    const qsizetype catalog = out.size();
    out += "1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n";
    const qsizetype pages = out.size();
    out += "2 0 obj\n<< /Type /Pages /Kids [] /Count 0 >>\nendobj\n";
    const qsizetype xref = out.size();
    // Entries must be exactly 20 bytes long, hence the offsets padded to ten digits and the space
    // before the line break.
    out += "xref\n0 3\n0000000000 65535 f \n";
    out += QByteArray::number(catalog).rightJustified(10, '0') + " 00000 n \n";
    out += QByteArray::number(pages).rightJustified(10, '0') + " 00000 n \n";
    out += "trailer\n<< /Size 3 /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return out;
}

void drawWrapped(QPainter& painter, const QRectF& rect, const QString& text)
{
    // What does not fit in the rectangle is not drawn.
    painter.save();
    painter.setClipRect(rect);
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    painter.restore();
}

} // namespace

std::vector<double> NotebookPDFExporter::ruledLineYs()
{
    // 28 points apart from 72 down, stopping short of 818: 27 lines, the last at 800.
    std::vector<double> ys;
    for (double y = 72; y < H - 24; y += 28)
        ys.push_back(y);
    return ys;
}

std::vector<double> NotebookPDFExporter::gridXs()
{
    return pageRules::gridSteps(W);
}

std::vector<double> NotebookPDFExporter::gridYs()
{
    return pageRules::gridSteps(H);
}

QColor NotebookPDFExporter::strokeColor(const QString& text)
{
    // The trimmed text's length in characters decides; the canvas reads the digits the same way.
    QString trimmed = text;
    while (!trimmed.isEmpty() && !trimmed.front().isLetterOrNumber())
        trimmed.remove(0, 1);
    while (!trimmed.isEmpty() && !trimmed.back().isLetterOrNumber())
        trimmed.chop(1);
    qsizetype characters = 0;
    // Graphemes are counted, not UTF-16 units, so a letter with a combining mark is one character.
    // "#1A2B3C" is trimmed to six and parsed; "#FFF" leaves three and gets the fallback ink.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, trimmed);
    while (finder.toNextBoundary() != -1)
        ++characters;
    if (characters != 6)
        return pagePalette::pdfFallbackInk();
    return colorFromHexString(trimmed);
}

// Paints from back to front: paper, lines, ink, then title and boxes, so text lies over the ink.
// The painter must have one unit per sheet point; its state is restored at the end, so pen, font
// and render hint don't carry over to the next page.
void NotebookPDFExporter::drawPage(QPainter& painter, const NotePage& page)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(0, 0, W, H), pagePalette::pdfSheetFill(page.paper));

    QPen line(pagePalette::pdfLineColor(page.paper), 0.75);
    if (page.templateName == QLatin1String("ruled")) {
        QPainterPath rules;
        for (double y : ruledLineYs()) {
            rules.moveTo(0, y);
            rules.lineTo(W, y);
        }
        painter.strokePath(rules, line);
        QPainterPath margin;
        margin.moveTo(marginX, 0);
        margin.lineTo(marginX, H);
        painter.strokePath(margin, QPen(pagePalette::pdfMarginColor(), 0.75));
    } else if (page.templateName == QLatin1String("grid")) {
        QPainterPath grid;
        for (double x : gridXs()) {
            grid.moveTo(x, 0);
            grid.lineTo(x, H);
        }
        for (double y : gridYs()) {
            grid.moveTo(0, y);
            grid.lineTo(W, y);
        }
        painter.strokePath(grid, line);
    }

    for (const InkStroke& stroke : page.strokes) {
        if (stroke.points.size() < 2)
            continue;
        QPen pen(strokeColor(stroke.color));
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        // The stored width is a share of the sheet's width: 0.01 gives 5.95 points before the
        // pen's rule is applied.
        const double base = W * stroke.width;
        if (stroke.nib && *stroke.nib == QLatin1String("italic")) {
            // The italic width is worked out from the two ends of a segment, so it can change
            // along the stroke and one polyline can't carry it. Round caps cover the joints
            // between the separate lines.
            for (qsizetype i = 1; i < stroke.points.size(); ++i) {
                const QPointF a(W * stroke.points[i - 1].x, H * stroke.points[i - 1].y);
                const QPointF b(W * stroke.points[i].x, H * stroke.points[i].y);
                pen.setWidthF(pageRules::italicSegmentWidth(base, a, b));
                painter.setPen(pen);
                painter.drawLine(QLineF(a, b));
            }
        } else {
            QPolygonF polyline;
            for (const InkPoint& p : stroke.points)
                polyline.append(QPointF(W * p.x, H * p.y));
            pen.setWidthF(pageRules::polylineWidth(base));
            painter.setPen(pen);
            painter.drawPolyline(polyline);
        }
    }

    const QColor text = pagePalette::pdfTextColor(page.paper);
    painter.setPen(text);
    if (page.title && !page.title->isEmpty()) {
        painter.setFont(KavoriFont::ui(20, QFont::DemiBold));
        drawWrapped(painter, QRectF(52, 26, W - 80, 34), *page.title);
    }
    painter.setFont(KavoriFont::ui(13, QFont::Normal));
    // Boxes get at least 180 points of width: a share of 0.2 would give 119 and is widened. The
    // height is fixed at 220, and text beyond it is clipped.
    for (const TextBox& box : page.textBoxes)
        drawWrapped(painter, QRectF(W * box.x, H * box.y, std::max(W * box.width, 180.0), 220), box.text);
    painter.restore();
}

QByteArray NotebookPDFExporter::renderPDF(const Notebook& notebook)
{
    if (notebook.pages.empty())
        return emptyDocument();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return {};
    {
        // The painter is declared after the writer and so is destroyed first, also on the early
        // returns; both are gone before the finished bytes are returned.
        QPdfWriter writer(&buffer);
        // Size, margins and resolution are set before the painter begins, since begin opens the
        // first page with them.
        writer.setPageSize(QPageSize(QSizeF(W, H), QPageSize::Point, QString(), QPageSize::ExactMatch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        // One device unit per point, so the sheet's constants are drawn as they are.
        writer.setResolution(72);
        writer.setCreator(QString());
        QPainter painter;
        if (!painter.begin(&writer))
            return {};
        for (size_t i = 0; i < notebook.pages.size(); ++i) {
            // The first page is already open, so three pages need two newPage calls.
            if (i > 0 && !writer.newPage())
                return {};
            drawPage(painter, notebook.pages[i]);
        }
        // Ended by hand rather than in the destructor to learn whether the document was finished;
        // a failure must not pass half a PDF on as good.
        if (!painter.end())
            return {};
    }
    return bytes;
}

std::optional<QString> NotebookPDFExporter::writeFile(const QByteArray& pdf, const QString& path)
{
    // Refused before the clean-up and the write, so a failed render leaves the folder as it was.
    if (pdf.isEmpty())
        return tr("The PDF could not be created.");
    // The folder is the user's choice, so no start knows it: a save of the same file killed
    // part-way leaves its temporary, which this one removes.
    AtomicFile::removeStaleTemporaries(path);
    // Every byte is checked on its way to the disk: on a full disk a good PDF stays as it was.
    return AtomicFile::write(path, { pdf });
}

QString NotebookPDFExporter::proposedFileName(const QString& title)
{
    QString stem;
    for (const QChar c : title) {
        // Separators and control characters are dropped, not replaced: "Week 1/2" becomes "Week
        // 12.pdf".
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            continue;
        stem += c;
    }
    stem = stem.trimmed();
    if (stem.size() > maxFileStemLength) {
        qsizetype cut = maxFileStemLength;
        // Some characters take two UTF-16 units; when the cut would fall between them it moves to
        // 199, so no lone half is left. Trimming again removes a space the cut may have exposed.
        if (stem.at(cut - 1).isHighSurrogate())
            --cut;
        stem = stem.left(cut).trimmed();
    }
    if (stem.isEmpty())
        stem = QStringLiteral("Notebook");
    return stem + QStringLiteral(".pdf");
}

QString NotebookPDFExporter::documentsFolder()
{
    // A documents folder that does not exist would leave the dialog in the working folder.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

NotebookPDFExporter::SaveUi NotebookPDFExporter::SaveUi::desktop()
{
    SaveUi ui;
    ui.chooseFile = [](QWidget* parent, const QString& proposedPath) -> std::optional<QString> {
        QFileDialog dialog(parent, tr("Export PDF…"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilter(tr("PDF document (*.pdf)"));
        dialog.setDefaultSuffix(QStringLiteral("pdf"));
        dialog.setDirectory(QFileInfo(proposedPath).absolutePath());
        dialog.selectFile(QFileInfo(proposedPath).fileName());
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().front();
    };
    ui.alert = [](QWidget* parent, const QString& message) {
        QMessageBox box(QMessageBox::Warning, tr("Export PDF"), message, QMessageBox::Ok, parent);
        plainText::makePlain(box);
        box.exec();
    };
    return ui;
}

NotebookPDFExporter::SaveOutcome NotebookPDFExporter::saveWithDialog(
    const Notebook& notebook, QWidget* parent, const SaveUi& ui)
{
    // A stand-in's blank page is not the notebook: nothing is asked or written until its pages came.
    if (notebook.awaitingPages.value_or(false)) {
        ui.alert(parent, tr("“%1” can’t be exported yet: its pages are still on their way.").arg(notebook.title));
        return SaveOutcome::failed;
    }
    const QString proposed = QDir(documentsFolder()).filePath(proposedFileName(notebook.title));
    const std::optional<QString> path = ui.chooseFile(parent, proposed);
    // An empty path counts as a cancel, so nothing is rendered for it.
    if (!path || path->isEmpty())
        return SaveOutcome::cancelled;
    const QByteArray pdf = renderPDF(notebook);
    if (pdf.isEmpty()) {
        ui.alert(parent, tr("The PDF could not be created, so nothing was saved."));
        return SaveOutcome::failed;
    }
    if (const std::optional<QString> error = writeFile(pdf, *path)) {
        // Both values go into one arg call, which fills them in a single pass: a file name holding
        // "%2" isn't mistaken for the place of the error.
        ui.alert(parent, tr("The PDF could not be saved to “%1”: %2").arg(QFileInfo(*path).fileName(), *error));
        return SaveOutcome::failed;
    }
    return SaveOutcome::saved;
}

} // namespace kavori
