// What a finished recording file holds, read from its MPEG-4 index: files built box by box in the
// shapes a recorder leaves on a full disk (an index with no samples, no index, a cut box, an index
// whose data is gone) beside whole ones.
#include "app/notes/extras/RecordedAudio.h"
#include "tests/support/TempDir.h"

#include <QBuffer>
#include <QTest>
#include <QtEndian>

using namespace kavori;

namespace {

// Numbers in MPEG-4 boxes are big-endian, whatever the byte order of the machine running the test.
QByteArray be32(quint32 v)
{
    QByteArray b(4, '\0');
    qToBigEndian(v, b.data());
    return b;
}

QByteArray be64(quint64 v)
{
    QByteArray b(8, '\0');
    qToBigEndian(v, b.data());
    return b;
}

QByteArray box(const char* type, const QByteArray& body)
{
    // The size counts its own 8 bytes of header: a body of 100 bytes gives 108. The type must have
    // at least four characters, as exactly four are copied.
    return be32(quint32(8 + body.size())) + QByteArray(type, 4) + body;
}

QByteArray largeBox(const char* type, const QByteArray& body)
{
    // A size of 1 says that the real size follows the type as 64 bits, which makes the header 16
    // bytes long.
    return be32(1) + QByteArray(type, 4) + be64(quint64(16 + body.size())) + body;
}

struct Track {
    QByteArray handler = "soun";
    quint32 timescale = 44100;
    quint32 samples = 0; // AAC frames of 1024 samples each
    // The ftyp box takes 24 bytes and the mdat header 8, so the audio starts at byte 32 and 40
    // lies inside it. With the large header it starts at exactly 40.
    quint32 chunkOffset = 40; // inside the mdat below
    bool version1Header = false;
};

QByteArray trak(const Track& t)
{
    // Version 1, set in the top byte, widens the two times and the duration to 64 bits but leaves
    // the timescale at 32, so a reader must pick its offsets by version.
    const QByteArray mdhd = t.version1Header
        ? box("mdhd", be32(0x01000000) + be64(0) + be64(0) + be32(t.timescale) + be64(quint64(t.samples) * 1024))
        : box("mdhd", be32(0) + be32(0) + be32(0) + be32(t.timescale) + be32(t.samples * 1024));
    const QByteArray hdlr = box("hdlr", be32(0) + be32(0) + t.handler + QByteArray(12, '\0') + QByteArray(1, '\0'));
    // The zero before the count says that each sample has its own 4-byte size. The entries are
    // filler and far larger than the audio, so no expected result may rest on them.
    const QByteArray stsz = box("stsz", be32(0) + be32(0) + be32(t.samples) + QByteArray(int(4 * t.samples), '\x10'));
    // One run covers all samples, each lasting 1024 ticks; without samples the table has no
    // entries at all.
    const QByteArray stts
        = t.samples ? box("stts", be32(0) + be32(1) + be32(t.samples) + be32(1024)) : box("stts", be32(0) + be32(0));
    const QByteArray stco
        = t.samples ? box("stco", be32(0) + be32(1) + be32(t.chunkOffset)) : box("stco", be32(0) + be32(0));
    return box("trak", box("mdia", mdhd + hdlr + box("minf", box("stbl", stts + stsz + stco))));
}

QByteArray file(const QList<Track>& tracks, int audioBytes = 4000, bool largeData = false)
{
    const QByteArray ftyp = box("ftyp", "isom" + be32(0) + "isommp42");
    const QByteArray data(audioBytes, '\x21');
    QByteArray moov;
    for (const Track& t : tracks)
        moov += trak(t);
    // The index comes after the audio, so a file cut short loses its index first.
    return ftyp + (largeData ? largeBox("mdat", data) : box("mdat", data))
        + box("moov", box("mvhd", QByteArray(100, '\0')) + moov);
}

Track sound(double seconds)
{
    Track t;
    // Rounds to whole frames: 3 seconds are 129.2 frames, so 129, which last about 2.995 seconds.
    t.samples = quint32(seconds * 44100.0 / 1024.0 + 0.5);
    return t;
}

} // namespace

class TestRecordedAudio : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsTheIndexedAudio_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<double>("recorded");
        QTest::addColumn<double>("seconds"); // -1: no audio found
        QTest::addColumn<bool>("accepted");

        QTest::newRow("whole, three seconds") << file({ sound(3) }) << 3.0 << 3.0 << true;
        QTest::newRow("index that lists no samples") << file({ Track {} }, 0) << 2.0 << -1.0 << false;
        // Keeps the 24 bytes of ftyp, the 8 of the mdat header and the 4000 of audio, and so drops
        // the whole index.
        QTest::newRow("no index at all") << file({}).left(24 + 8 + 4000) << 2.0 << -1.0 << false;
        QTest::newRow("cut off inside the audio") << file({ sound(3) }).left(2000) << 3.0 << -1.0 << false;
        // The last bytes belong to the chunk offsets, so the enclosing boxes claim more than the
        // file still holds.
        QTest::newRow("cut off inside the index") << file({ sound(3) }).chopped(10) << 3.0 << -1.0 << false;
        Track past = sound(3);
        // About a gigabyte in, while the file has only a few thousand bytes.
        past.chunkOffset = 1u << 30;
        QTest::newRow("index pointing past the end") << file({ past }) << 3.0 << -1.0 << false;
        QTest::newRow("far shorter than recorded") << file({ sound(2) }) << 10.0 << 2.0 << false;
        QTest::newRow("encoder's start and end lost") << file({ sound(9) }) << 10.0 << 9.0 << true;
        // 300 of 3600 seconds are missing, about 8 percent, and that passes; the 600 missing in
        // the next row, about 17 percent, do not.
        QTest::newRow("long lecture within a tenth") << file({ sound(3300) }) << 3600.0 << 3300.0 << true;
        QTest::newRow("long lecture missing minutes") << file({ sound(3000) }) << 3600.0 << 3000.0 << false;
        Track wide = sound(4);
        wide.version1Header = true;
        QTest::newRow("64-bit sizes and header") << file({ wide }, 4000, true) << 4.0 << 4.0 << true;
        Track video = sound(3);
        video.handler = "vide";
        QTest::newRow("no sound track") << file({ video }) << 3.0 << -1.0 << false;
        // The answer is 5, neither the first track's length nor the sum of 6.
        QTest::newRow("longest sound track counts") << file({ sound(1), sound(5) }) << 5.0 << 5.0 << true;
        QTest::newRow("empty file") << QByteArray() << 1.0 << -1.0 << false;
        QTest::newRow("not MPEG-4") << QByteArray("ID3\x03\x00 some other audio", 24) << 1.0 << -1.0 << false;
    }
    void readsTheIndexedAudio()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(double, recorded);
        QFETCH(double, seconds);
        QFETCH(bool, accepted);

        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        const std::optional<double> held = recordedAudio::seconds(buffer);
        // The table's -1 stands for no value; a reader that answered 0 instead would fail here.
        QCOMPARE(held.has_value(), seconds >= 0);
        if (held) // whole AAC frames: within one frame of the length asked for
            QVERIFY2(qAbs(*held - seconds) < 0.03, qPrintable(QString::number(*held)));

        test::TempDir dir;
        const QString path = dir.write(QStringLiteral("lecture-p-1.m4a"), bytes);
        // The same bytes are read again from a file on disk, now weighed against the time
        // recorded. Where no length was found, the answer must be no.
        QCOMPARE(recordedAudio::holdsAbout(path, recorded), accepted);
    }

    void aMissingFileHoldsNothing()
    {
        test::TempDir dir;
        // A file that cannot be opened gives no value rather than a length of zero.
        QCOMPARE(recordedAudio::seconds(dir.filePath(QStringLiteral("gone.m4a"))), std::nullopt);
        QVERIFY(!recordedAudio::holdsAbout(dir.filePath(QStringLiteral("gone.m4a")), 2.0));
    }
};

// Nothing here needs widgets or a display, so a core application is enough.
QTEST_GUILESS_MAIN(TestRecordedAudio)
#include "TestRecordedAudio.moc"
