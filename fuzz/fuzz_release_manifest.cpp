// The update feed's release manifest: any reply is read strictly without a crash, and a manifest
// that reads writes out and reads back as the same manifest.
#include "Check.h"
#include "QuietLogging.h"
#include "core/kit/Json.h"
#include "core/updater/Updater.h"

#include <cstdint>

using namespace kavori;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::quietLogging();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > (64 << 10))
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<ReleaseManifest> manifest = json::decode<ReleaseManifest>(bytes);
    if (!manifest)
        return 0;
    const std::optional<QByteArray> written = json::encode(*manifest);
    FUZZ_CHECK(written);
    // Qt's own parser is not consistent about a U+FEFF that starts a string with escapes in it;
    // the app's reader (decodeText) is, and holds for every text.
    if (!written->contains("\xef\xbb\xbf"))
        FUZZ_CHECK(json::decode<ReleaseManifest>(*written) == manifest);
    FUZZ_CHECK(json::decodeText<ReleaseManifest>(*written) == manifest);
    (void)Updater::parseVersion(manifest->version);
    (void)Updater::isManifestNewer(*manifest, QStringLiteral("1.2.3"), 17);
    return 0;
}
