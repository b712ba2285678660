// The live timer stream: bytes split into lines the same way however they arrive, and every
// line is read without a crash; a timer read from a line has a known status and sane lengths.
#include "Check.h"
#include "FixedClock.h"
#include "QuietLogging.h"
#include "core/account/TimerExchange.h"

#include <cstdint>
#include <vector>

using namespace kavori;

namespace {

std::vector<QByteArray> lines(QByteArrayView bytes, qsizetype cut)
{
    std::vector<QByteArray> out;
    TimerExchange::LineBuffer buffer;
    const auto onLine = [&](QByteArrayView line) { out.push_back(line.toByteArray()); };
    buffer.feed(bytes.first(cut), onLine);
    buffer.feed(bytes.sliced(cut), onLine);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::quietLogging();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1 || size > (64 << 10))
        return 0;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data) + 1, qsizetype(size) - 1);
    const qsizetype cut = bytes.isEmpty() ? 0 : qsizetype(data[0]) % (bytes.size() + 1);
    const std::vector<QByteArray> whole = lines(bytes, 0);
    FUZZ_CHECK(lines(bytes, cut) == whole);
    fuzz::FixedClock clock;
    for (const QByteArray& line : whole) {
        const std::optional<RemoteTimer> timer
            = TimerExchange::parseSSEDataLine(line, QStringLiteral("this-device"), clock.now());
        if (!timer)
            continue;
        FUZZ_CHECK(timer->status == QLatin1String("running") || timer->status == QLatin1String("paused")
            || timer->status == QLatin1String("idle"));
        FUZZ_CHECK(timer->durationSeconds >= 0 && timer->remainingSeconds >= 0);
    }
    return 0;
}
