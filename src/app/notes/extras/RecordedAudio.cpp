/*
 * Finds how much audio a recording on disk holds by reading its container's structure, without
 * decoding sound. For MPEG-4, seconds() steps over the top-level boxes to the index, loads it and
 * takes the longest sound track trackSeconds() accepts; holdsAbout() compares that with the
 * recorded length. For Ogg Opus, oggOpus() walks the pages and keeps what it counted up to the
 * first incomplete one. Sizes read from a file are held against the bytes that remain before they
 * are used to step or slice.
 */
#include "RecordedAudio.h"

#include <QByteArrayView>
#include <QFile>
#include <QtEndian>
#include <QtGlobal>
#include <algorithm>
#include <cmath>

namespace kavori::recordedAudio {

namespace {

// The index of an hour's recording is well under a megabyte; a larger one is not ours.
constexpr qint64 maxIndexBytes = 64 * 1024 * 1024;

// Both views point into the bytes that were parsed, so those must outlive the box.
struct Box {
    QByteArrayView type;
    QByteArrayView body;
};

// Neither this nor be64() checks the range: the caller makes sure that the bytes from at onwards
// exist.
quint32 be32(QByteArrayView bytes, qsizetype at)
{
    return qFromBigEndian<quint32>(bytes.data() + at);
}

quint64 be64(QByteArrayView bytes, qsizetype at)
{
    return qFromBigEndian<quint64>(bytes.data() + at);
}

// The boxes directly inside bytes; stops at the first box that does not fit.
QList<Box> boxesIn(QByteArrayView bytes)
{
    QList<Box> boxes;
    qsizetype at = 0;
    while (bytes.size() - at >= 8) {
        quint64 size = be32(bytes, at);
        qsizetype header = 8;
        // A 32-bit size of 1 means that the real size follows the type as 64 bits, and 0 means
        // that the box runs to the end. The size includes the header: 24 with a header of 8 leaves
        // a body of 16.
        if (size == 1) {
            if (bytes.size() - at < 16)
                break;
            size = be64(bytes, at + 8);
            header = 16;
        } else if (size == 0) {
            size = quint64(bytes.size() - at);
        }
        // A size below its own header would give a negative body or, at 0, a loop that never
        // advances.
        if (size < quint64(header) || size > quint64(bytes.size() - at))
            break;
        boxes.append({ bytes.sliced(at + 4, 4), bytes.sliced(at + header, qsizetype(size) - header) });
        at += qsizetype(size);
    }
    return boxes;
}

// The first box of that type wins; type must have four characters, since exactly four are
// compared.
std::optional<QByteArrayView> child(QByteArrayView bytes, const char* type)
{
    for (const Box& box : boxesIn(bytes)) {
        if (box.type == QByteArrayView(type, 4))
            return box.body;
    }
    return std::nullopt;
}

// One sound track's seconds of indexed samples whose data lies inside the file.
std::optional<double> trackSeconds(QByteArrayView trak, qint64 fileSize)
{
    const std::optional<QByteArrayView> mdia = child(trak, "mdia");
    if (!mdia)
        return std::nullopt;
    const std::optional<QByteArrayView> hdlr = child(*mdia, "hdlr");
    if (!hdlr || hdlr->size() < 12 || hdlr->sliced(8, 4) != QByteArrayView("soun"))
        return std::nullopt;
    const std::optional<QByteArrayView> mdhd = child(*mdia, "mdhd");
    if (!mdhd || mdhd->isEmpty())
        return std::nullopt;
    // Version 1 stores the two times before the timescale in 64 bits each, so it starts at 4 + 8 +
    // 8 = 20 instead of 4 + 4 + 4 = 12.
    const qsizetype timescaleAt = mdhd->at(0) == 1 ? 20 : 12;
    if (mdhd->size() < timescaleAt + 4)
        return std::nullopt;
    const quint32 timescale = be32(*mdhd, timescaleAt);
    std::optional<QByteArrayView> stbl;
    if (const std::optional<QByteArrayView> minf = child(*mdia, "minf"))
        stbl = child(*minf, "stbl");
    if (!stbl || timescale == 0)
        return std::nullopt;

    const std::optional<QByteArrayView> stsz = child(*stbl, "stsz");
    if (!stsz || stsz->size() < 12 || be32(*stsz, 8) == 0)
        return std::nullopt; // no samples
    // The samples' data must be in the file: an index written after its data was cut off
    // points past the end.
    quint64 lastChunk = 0;
    bool chunks = false;
    if (const std::optional<QByteArrayView> stco = child(*stbl, "stco"); stco && stco->size() >= 8) {
        // The stated count is capped by the entries the box has room for, so the loop stays inside
        // it. The highest offset is sought because chunks need not be listed in file order.
        const quint64 count = std::min<quint64>(be32(*stco, 4), quint64(stco->size() - 8) / 4);
        for (quint64 i = 0; i < count; ++i)
            lastChunk = std::max<quint64>(lastChunk, be32(*stco, qsizetype(8 + 4 * i)));
        chunks = count > 0;
    } else if (const std::optional<QByteArrayView> co64 = child(*stbl, "co64"); co64 && co64->size() >= 8) {
        const quint64 count = std::min<quint64>(be32(*co64, 4), quint64(co64->size() - 8) / 8);
        for (quint64 i = 0; i < count; ++i)
            lastChunk = std::max(lastChunk, be64(*co64, qsizetype(8 + 8 * i)));
        chunks = count > 0;
    }
    if (!chunks || lastChunk >= quint64(fileSize))
        return std::nullopt;

    // The samples' durations as indexed (the header's own total may be written apart from them).
    const std::optional<QByteArrayView> stts = child(*stbl, "stts");
    if (!stts || stts->size() < 8)
        return std::nullopt;
    const quint64 entries = std::min<quint64>(be32(*stts, 4), quint64(stts->size() - 8) / 8);
    double units = 0;
    // Each entry is a number of samples and the duration they share, in timescale units: 431
    // samples of 1024 at 44100 make 441344 / 44100, about 10.0 seconds. Doubles keep large
    // products from wrapping round.
    for (quint64 i = 0; i < entries; ++i)
        units += double(be32(*stts, qsizetype(8 + 8 * i))) * double(be32(*stts, qsizetype(12 + 8 * i)));
    if (units <= 0)
        return std::nullopt;
    return units / double(timescale);
}

} // namespace

std::optional<double> seconds(QIODevice& file)
{
    // The walk needs a known size and seeking, which a sequential device lacks.
    if (!file.isOpen() || file.isSequential())
        return std::nullopt;
    const qint64 fileSize = file.size();
    // Top-level boxes are stepped over by their sizes: the audio data is never read.
    qint64 at = 0;
    while (fileSize - at >= 8) {
        if (!file.seek(at))
            return std::nullopt;
        // Sixteen bytes cover the long header too; a short box at the file's end may yield fewer,
        // so 8 are enough until the size turns out to be 1.
        const QByteArray head = file.read(16);
        if (head.size() < 8)
            return std::nullopt;
        quint64 size = be32(head, 0);
        qint64 header = 8;
        if (size == 1) {
            if (head.size() < 16)
                return std::nullopt;
            size = be64(head, 8);
            header = 16;
        } else if (size == 0) {
            size = quint64(fileSize - at);
        }
        if (size < quint64(header) || size > quint64(fileSize - at))
            return std::nullopt; // cut off
        if (QByteArrayView(head).sliced(4, 4) == QByteArrayView("moov")) {
            // The limit is checked before the read, since the whole index goes into memory.
            if (qint64(size) > maxIndexBytes || !file.seek(at + header))
                return std::nullopt;
            const QByteArray moov = file.read(qint64(size) - header);
            if (moov.size() != qint64(size) - header)
                return std::nullopt;
            // Stays empty when no track qualifies, which callers can tell from a length.
            std::optional<double> longest;
            for (const Box& box : boxesIn(moov)) {
                if (box.type != QByteArrayView("trak"))
                    continue;
                if (const std::optional<double> track = trackSeconds(box.body, fileSize))
                    longest = std::max(longest.value_or(0.0), *track);
            }
            return longest;
        }
        at += qint64(size);
    }
    return std::nullopt;
}

std::optional<double> seconds(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return seconds(file);
}

bool holdsAbout(const QString& path, double recordedSeconds)
{
    const std::optional<double> held = seconds(path);
    if (!held || !std::isfinite(*held) || *held <= 0)
        return false;
    // With no usable recorded length to compare with, any audio at all is enough.
    if (!std::isfinite(recordedSeconds) || recordedSeconds <= 0)
        return true;
    // The allowance is 1.5 seconds up to a length of 15 and a tenth beyond: 10 seconds recorded
    // need 8.5 in the file, 60 need 54. A longer file is accepted.
    const double allowance = std::max(1.5, recordedSeconds * 0.1);
    return *held >= recordedSeconds - allowance;
}

std::optional<OggAudio> oggOpus(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const qint64 fileSize = file.size();
    constexpr qint64 pageHeader = 27;
    // Opus counts granules at 48 kHz whatever the input's rate.
    constexpr double opusRate = 48000;
    qint64 at = 0;
    std::optional<qint64> preSkip;
    qint64 lastGranule = -1;
    qint64 whole = 0;
    while (fileSize - at >= pageHeader) {
        if (!file.seek(at))
            break;
        const QByteArray head = file.read(pageHeader);
        if (head.size() != pageHeader || !head.startsWith("OggS"))
            break;
        const int segments = quint8(head.at(26));
        const QByteArray lacing = file.read(segments);
        if (lacing.size() != segments)
            break;
        // The body's length is the sum of the lacing values: 255, 255 and 10 make 520, so that
        // page takes 27 + 3 + 520 = 550 bytes.
        qint64 body = 0;
        for (const char lace : lacing)
            body += quint8(lace);
        const qint64 end = at + pageHeader + segments + body;
        if (end > fileSize)
            break; // the page a crash cut off
        if (!preSkip) {
            // The first page holds the stream's head: "OpusHead", version, channels, pre-skip.
            const QByteArray first = file.read(qMin<qint64>(body, 19));
            if (first.size() < 12 || !first.startsWith("OpusHead"))
                return std::nullopt;
            preSkip = qFromLittleEndian<quint16>(first.constData() + 10);
        }
        const qint64 granule = qFromLittleEndian<qint64>(head.constData() + 6);
        // A granule of -1 marks a page on which no packet ends; the last known position then
        // stands.
        if (granule >= 0)
            lastGranule = granule;
        whole = end;
        at = end;
    }
    // The decoder drops the pre-skip, so there is audio only beyond it: a last granule of 480312
    // with a pre-skip of 312 gives 480000 / 48000 = 10 seconds.
    if (!preSkip || lastGranule <= *preSkip)
        return std::nullopt;
    return OggAudio { double(lastGranule - *preSkip) / opusRate, whole };
}

} // namespace kavori::recordedAudio
