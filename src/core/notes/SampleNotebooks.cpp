/*
 * Builds a fixed set of folders and notebooks in memory, reading and writing no files. Three small
 * helpers turn literals into a text box, a page and a notebook, and makeSampleNotebooks nests
 * their calls so that a whole notebook reads as one expression. Two calls with the same `now` pass
 * the same values throughout.
 */
#include "SampleNotebooks.h"

namespace kavori {

namespace {

TextBox textBox(const char* id, double x, double y, const char* text, bool bold = false)
{
    TextBox box;
    box.id = QString::fromLatin1(id);
    box.x = x;
    box.y = y;
    // A box that starts at x 0.1 with this width ends at 0.88 of the page's width.
    box.width = 0.78;
    box.text = QString::fromUtf8(text);
    // Plain text leaves the field unset: an optional holding false would not compare equal to an
    // empty one.
    if (bold)
        box.isBold = true;
    return box;
}

NotePage page(const char* id, const char* title, const char* templateName, std::vector<TextBox> boxes)
{
    NotePage p;
    p.id = QString::fromLatin1(id);
    p.title = QString::fromUtf8(title);
    p.templateName = QString::fromLatin1(templateName);
    p.paper = QStringLiteral("cream");
    p.textBoxes = std::move(boxes);
    return p;
}

Notebook notebook(const char* id, const char* title, const char* cover, std::optional<QString> folderID,
    Instant updatedAt, std::vector<NotePage> pages)
{
    return Notebook::make(QString::fromLatin1(id), QString::fromUtf8(title), QString::fromLatin1(cover), std::nullopt,
        std::move(folderID), updatedAt, std::move(pages), std::nullopt, std::nullopt, 0, std::nullopt, false);
}

} // namespace

std::pair<std::vector<NoteFolder>, std::vector<Notebook>> makeSampleNotebooks(Instant now)
{
    // Held in variables because the folder list and the notebooks must use the same ids.
    const QString sciences = QStringLiteral("folder-sciences");
    const QString labs = QStringLiteral("folder-labs");
    std::vector<NoteFolder> folders = {
        { sciences, QStringLiteral("Sciences"), std::nullopt },
        { labs, QStringLiteral("Lab work"), sciences },
    };

    std::vector<Notebook> notebooks;
    notebooks.push_back(notebook("nb-chem", "Organic Chemistry", "olive", sciences, now,
        { page("nb-chem-p1", "Nucleophilic substitution", "ruled",
              { textBox("nb-chem-t1", 0.1, 0.24, "SN1 vs SN2", true),
                  textBox("nb-chem-t2", 0.1, 0.35, "SN2: one step, backside attack, inversion of configuration."),
                  textBox(
                      "nb-chem-t3", 0.1, 0.46, "SN1: carbocation intermediate, racemisation, rate = k [substrate].") }),
            page("nb-chem-p2", "Solvent effects", "ruled",
                { textBox("nb-chem-t4", 0.1, 0.24, "Polar aprotic solvents (DMSO, acetone, DMF) favour SN2."),
                    textBox("nb-chem-t5", 0.1, 0.35, "Polar protic solvents stabilise the carbocation: SN1.") }) }));
    // One day before `now`, and the planner below two, so the chemistry notebook has the newest
    // stamp.
    notebooks.push_back(notebook("nb-lab", "Lab Reports", "blue", labs, now.addingSeconds(-86400),
        { page("nb-lab-p1", "Methods outline", "grid",
            { textBox("nb-lab-t1", 0.1, 0.24, "Materials, procedure, safety notes") }) }));
    notebooks.push_back(notebook("nb-planner", "Weekly Planner", "cream", std::nullopt, now.addingSeconds(-2 * 86400),
        { page("nb-planner-p1", "This week", "blank", {}) }));
    // Without the moves both vectors would be copied into the pair.
    return { std::move(folders), std::move(notebooks) };
}

} // namespace kavori
