// The updater's own work on a release: hashing the download and unpacking it.
#include "core/platform/LinuxUpdatePlatform.h"
#include "core/updater/Updater.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace kavori;

namespace {

// Times hashing a file and unpacking a release archive, both on random data made before the timed
// loop. The helper writes 1 MiB blocks, refilled on each pass and cut short at the end, so a
// 4096-byte file takes just the start of one. It returns an empty path if the file cannot be
// opened. Random bytes hardly compress, so the archive stays close to its unpacked size.
QString writeRandomFile(const QString& path, qint64 bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (qint64 done = 0; done < bytes; done += block.size()) {
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(block.data()), block.size() / 4);
        f.write(block.constData(), std::min<qint64>(block.size(), bytes - done));
    }
    return path;
}

void BM_Sha256OfFile(benchmark::State& state)
{
    QTemporaryDir dir;
    // The argument is in MiB: 64 becomes 67,108,864 bytes.
    const qint64 bytes = state.range(0) << 20;
    const QString path = writeRandomFile(dir.filePath(QStringLiteral("release")), bytes);
    for (auto _ : state)
        benchmark::DoNotOptimize(Updater::sha256Hex(path));
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_Sha256OfFile)->Arg(1)->Arg(64)->Arg(256)->Unit(benchmark::kMillisecond);

// A release-sized archive: a 40 MiB program and 400 small resource files.
void BM_UnpackRelease(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString app = dir.filePath(QStringLiteral("src/Kavori.app"));
    // Opening a file for writing does not create its folders, so they must exist first.
    QDir().mkpath(app + QStringLiteral("/bin"));
    QDir().mkpath(app + QStringLiteral("/share"));
    writeRandomFile(app + QStringLiteral("/bin/kavori"), qint64(40) << 20);
    for (int i = 0; i < 400; ++i)
        writeRandomFile(app + QStringLiteral("/share/res%1").arg(i), 4096);
    const QString archive = dir.filePath(QStringLiteral("release.tar.gz"));
    // Changing into src makes the entries start at Kavori.app instead of the temporary path. The
    // call waits for tar to exit, so the archive is complete before timing.
    QProcess::execute(QStringLiteral("tar"),
        { QStringLiteral("-czf"), archive, QStringLiteral("-C"), dir.filePath(QStringLiteral("src")),
            QStringLiteral("Kavori.app") });
    LinuxUpdatePlatform platform;
    int run = 0;
    for (auto _ : state) {
        const QString mount = dir.filePath(QStringLiteral("mount%1").arg(run++));
        QDir().mkpath(mount);
        if (!platform.unpackArchive(archive, mount).succeeded)
            state.SkipWithError("unpacking failed");
        // Removal is kept out of the measured time, and doing it on each pass stops unpacked
        // copies from piling up on disk.
        state.PauseTiming();
        platform.removeUnpacked(mount);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UnpackRelease)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
