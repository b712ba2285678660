// Pasted lists and CSV files: any text gives drafts within their limits, never a crash or a
// runaway, and the same text always gives the same drafts.
#include "Check.h"
#include "FixedClock.h"
#include "QuietLogging.h"
#include "core/tasks/TaskImporter.h"

#include <cstdint>

using namespace kavori;

namespace {

// Takes the drafts of either parser, so a limit set here binds plain lists and CSV alike.
void checkDrafts(const std::vector<ImportedTaskDraft>& drafts)
{
    FUZZ_CHECK(drafts.size() <= TaskImporter::maxDrafts);
    for (const ImportedTaskDraft& d : drafts) {
        // Titles arrive already trimmed, so one made of spaces alone must have been dropped or
        // replaced before this point.
        FUZZ_CHECK(!d.title.isEmpty() && d.title.size() <= 400 && d.title.trimmed() == d.title);
        FUZZ_CHECK(!d.project.isEmpty());
        FUZZ_CHECK(d.priority == QLatin1String("High") || d.priority == QLatin1String("Normal")
            || d.priority == QLatin1String("Low"));
        // An estimate is either absent or 1 to 240 minutes; a zero never stands for "no estimate".
        // In the same way, a note is absent rather than empty.
        FUZZ_CHECK(!d.estimatedMinutes || (*d.estimatedMinutes >= 1 && *d.estimatedMinutes <= 240));
        FUZZ_CHECK(!d.note || !d.note->isEmpty());
        FUZZ_CHECK(d.subtasks.size() <= 50);
        FUZZ_CHECK(!d.dueDate || d.dueDate->size() == 10);
    }
}

// Drafts carry fresh ids; the rest must not depend on anything but the text.
bool sameApartFromIds(std::vector<ImportedTaskDraft> a, std::vector<ImportedTaskDraft> b)
{
    // Comes first because the loop below indexes b by a's positions.
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        a[i].id = b[i].id;
        // Stops at the shorter subtask list; a difference in count is left for the final
        // comparison to find.
        for (size_t k = 0; k < a[i].subtasks.size() && k < b[i].subtasks.size(); ++k)
            a[i].subtasks[k].id = b[i].subtasks[k].id;
    }
    return a == b;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::quietLogging();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Inputs above 262,144 bytes are skipped, which bounds the time spent on one input.
    if (size > (256 << 10))
        return 0;
    // Invalid UTF-8 becomes replacement characters here, so the parsers get a valid QString from
    // any bytes.
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    fuzz::FixedClock clock;
    const QStringList existing { QStringLiteral("Read chapter 4") };
    const std::vector<ImportedTaskDraft> list = TaskImporter::parsePlainList(text, existing, clock.now());
    checkDrafts(list);
    const std::vector<ImportedTaskDraft> csv
        = TaskImporter::parseTodoistCSV(text, QStringLiteral("Inbox"), existing, clock.now());
    checkDrafts(csv);
    FUZZ_CHECK(
        sameApartFromIds(csv, TaskImporter::parseTodoistCSV(text, QStringLiteral("Inbox"), existing, clock.now())));
    for (const QStringList& row : TaskImporter::csvRows(text))
        FUZZ_CHECK(!row.isEmpty());
    return 0;
}
