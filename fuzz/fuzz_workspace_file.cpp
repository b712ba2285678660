// The workspace file through the real loader: whatever the bytes, loading never crashes; a file
// the strict reader accepts loads as exactly that snapshot, whole or in two steps; and what a
// save writes is the snapshot's canonical encoding, which loads back equal.
#include "Check.h"
#include "FixedClock.h"
#include "QuietLogging.h"
#include "core/kit/Json.h"
#include "core/workspace/Workspace.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>

using namespace kavori;

namespace {

QString* folder = nullptr;

QString writeFile(const QByteArray& bytes)
{
    const QString path = QDir(*folder).filePath(QStringLiteral("workspace.json"));
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(bytes) == bytes.size());
    return path;
}

// A notebook stored without pages gets a default page with a fresh id at each read; the save
// then keeps that id. Two reads of one such file differ in those ids only.
bool isDefaultPage(const NotePage& page)
{
    NotePage fresh = NotePage::defaultPage();
    fresh.id = page.id;
    return page == fresh;
}

void adoptDefaultPageIds(std::vector<Notebook>& expected, const std::vector<Notebook>& actual)
{
    for (size_t i = 0; i < expected.size() && i < actual.size(); ++i) {
        std::vector<NotePage>& pages = expected[i].pages;
        if (pages.size() == 1 && actual[i].pages.size() == 1 && isDefaultPage(pages[0])
            && isDefaultPage(actual[i].pages[0]))
            pages[0].id = actual[i].pages[0].id;
    }
}

bool sameSnapshot(WorkspaceSnapshot expected, const WorkspaceSnapshot& actual)
{
    adoptDefaultPageIds(expected.notebooks, actual.notebooks);
    adoptDefaultPageIds(expected.trashedNotebooks, actual.trashedNotebooks);
    return expected == actual;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::quietLogging();
    // A memory-backed folder when there is one: the loader reads and saves a real file per input.
    static QTemporaryDir dir(QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm/kavori-fuzz-XXXXXX")
                                                       : QDir::tempPath() + QStringLiteral("/kavori-fuzz-XXXXXX"));
    folder = new QString(dir.path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > (1 << 20))
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    fuzz::FixedClock clock;
    const std::optional<WorkspaceSnapshot> expected = json::decodeText<WorkspaceSnapshot>(bytes);

    const QString path = writeFile(bytes);
    Workspace whole(path, Workspace::Loading::whole, clock);
    Workspace later(path, Workspace::Loading::heavyPartsLater, clock);
    later.finishLoading();
    if (!expected) {
        // Refused whole: both start from the defaults.
        WorkspaceSnapshot fresh;
        fresh.deviceID = whole.data().deviceID;
        FUZZ_CHECK(whole.data() == fresh);
        fresh.deviceID = later.data().deviceID;
        FUZZ_CHECK(later.data() == fresh);
        return 0;
    }
    FUZZ_CHECK(sameSnapshot(*expected, whole.data()));
    FUZZ_CHECK(sameSnapshot(*expected, later.data()));

    // Saved, it is exactly the canonical encoding, and it loads back as the same snapshot.
    whole.persist();
    // Saves are written on a thread of their own.
    whole.waitForSaves();
    FUZZ_CHECK(!whole.saveError());
    const QByteArray saved = readFile(path);
    const std::optional<QByteArray> canonical = json::encode(whole.data());
    FUZZ_CHECK(canonical && saved == *canonical);
    Workspace again(path, Workspace::Loading::whole, clock);
    FUZZ_CHECK(again.data() == whole.data());
    again.persist();
    again.waitForSaves();
    FUZZ_CHECK(readFile(path) == saved);
    return 0;
}
