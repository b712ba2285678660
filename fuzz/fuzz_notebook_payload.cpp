// The notebook document of the service, as another device or a collaborator may send it: reading
// never crashes, what is read is held to the page, keeps in the workspace file as the same
// notebook, and what this device uploads of it reads back as a notebook again.
#include "Check.h"
#include "FixedClock.h"
#include "QuietLogging.h"
#include "core/kit/Json.h"
#include "core/notes/CloudNotePayload.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <cstdint>

using namespace kavori;

namespace {

bool within(double v, double lo, double hi)
{
    return v >= lo && v <= hi;
}

void checkHeldToThePage(const Notebook& nb)
{
    FUZZ_CHECK(!nb.pages.empty());
    for (const NotePage& page : nb.pages) {
        for (const InkStroke& stroke : page.strokes) {
            FUZZ_CHECK(within(stroke.width, 0.001, 0.05));
            for (const InkPoint& p : stroke.points)
                FUZZ_CHECK(within(p.x, 0, 1) && within(p.y, 0, 1) && within(p.pressure, 0, 1));
        }
        for (const TextBox& box : page.textBoxes)
            FUZZ_CHECK(within(box.x, 0, 1) && within(box.y, 0, 1) && within(box.width, 0.02, 1));
        if (page.tables) {
            for (const NoteTable& table : *page.tables)
                FUZZ_CHECK(within(table.x, 0, 1) && within(table.y, 0, 1) && within(table.width, 0.05, 1)
                    && within(table.height, 0.02, 1));
        }
        FUZZ_CHECK(!page.aspect || within(*page.aspect, 0.2, 5));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::quietLogging();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > (1 << 20))
        return 0;
    const QJsonDocument document
        = QJsonDocument::fromJson(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!document.isObject())
        return 0;
    fuzz::FixedClock clock;
    const std::optional<Notebook> nb = parseCloudNotebook(document.object(), clock);
    const std::vector<Flashcard> cards = parseCloudFlashcards(document.object(), QStringLiteral("nb"), clock);
    for (const Flashcard& card : cards)
        FUZZ_CHECK(std::isfinite(card.dueDate.seconds) && card.intervalDays >= 1);
    if (!nb)
        return 0;
    checkHeldToThePage(*nb);

    // Kept in the workspace file, it reads back as the same notebook, through both readers.
    const std::optional<QByteArray> stored = json::encode(*nb);
    FUZZ_CHECK(stored);
    const std::optional<Notebook> viaText = json::decodeText<Notebook>(*stored);
    FUZZ_CHECK(viaText && *viaText == *nb);
    // Qt's own parser is not consistent about a U+FEFF that starts a string with escapes in it.
    if (!stored->contains("\xef\xbb\xbf")) {
        const std::optional<Notebook> viaQt = json::decode<Notebook>(*stored);
        FUZZ_CHECK(viaQt && *viaQt == *nb);
    }
    FUZZ_CHECK(json::encode(*viaText) == stored);

    // Uploaded, it is a notebook the service would hand back.
    const QJsonObject body = buildCloudNotePayload(*nb, cards, clock);
    const std::optional<Notebook> back = parseCloudNotebook(body, clock);
    FUZZ_CHECK(back && back->pages.size() == nb->pages.size());
    checkHeldToThePage(*back);
    return 0;
}
