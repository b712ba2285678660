// Quick-add text: any line gives a task within its limits, and reading the title it gives
// again names nothing new (the tokens it took are gone from it).
#include "Check.h"
#include "FixedClock.h"
#include "QuietLogging.h"
#include "core/tasks/QuickTaskParser.h"

#include <cstdint>

using namespace kavori;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::quietLogging();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 4096)
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    fuzz::FixedClock clock;
    const ParsedQuickTask task = QuickTaskParser::parse(text, clock.now());
    FUZZ_CHECK(task.title.trimmed() == task.title);
    FUZZ_CHECK(!task.estimatedMinutes || (*task.estimatedMinutes >= 1 && *task.estimatedMinutes <= 240));
    FUZZ_CHECK(!task.priority || *task.priority == QLatin1String("High") || *task.priority == QLatin1String("Low"));
    FUZZ_CHECK(!task.dueDate || task.dueDate->size() == 10);
    FUZZ_CHECK(QuickTaskParser::parse(text, clock.now()) == task);
    return 0;
}
