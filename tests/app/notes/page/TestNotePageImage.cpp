/*
 * Feeds base64 strings to decodeNotePageImage and checks which come back as a picture. Rows are
 * encoded in memory or read from the folder named by KAVORI_TEST_DATA, and cover format, memory
 * size, declared size and the strictness of the base64 itself.
 */
#include "app/notes/page/NotePageImage.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTest>

using namespace kavori;
using namespace Qt::StringLiterals;

namespace {

QString encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return QString::fromLatin1(bytes.toBase64());
}

QImage sample()
{
    QImage image(120, 160, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image;
}

QString fixtureBase64(const QString& name)
{
    // A fixture that cannot be opened gives an empty string, which is refused as well;
    // fixtureIsAPngHeader opens the same file and fails in that case.
    QFile file(QString::fromLocal8Bit(qgetenv("KAVORI_TEST_DATA")) + u"/notes/"_s + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll().toBase64());
}

} // namespace

class TestNotePageImage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void decodes_data()
    {
        QTest::addColumn<QString>("base64");
        QTest::addColumn<bool>("decoded");
        QTest::newRow("png") << encoded(sample(), "PNG") << true;
        QTest::newRow("jpeg") << encoded(sample(), "JPEG") << true;
        QTest::newRow("bmp is refused") << encoded(sample(), "BMP") << false;
        QTest::newRow("gif is refused") << u"R0lGODlhAQABAIAAAP///wAAACH5BAEAAAAALAAAAAABAAEAAAICRAEAOw=="_s << false;
        QImage large(4'200, 4'200, QImage::Format_RGB32); // 70 MB decoded, a 100 KB file
        large.fill(Qt::white);
        QTest::newRow("over the memory limit") << encoded(large, "PNG") << false;
        // The limit is inclusive: 4096 × 4096 × 4 bytes is 67,108,864 and passes, while 4200 ×
        // 4200 × 4 is 70,560,000 and does not.
        QImage largest(4'096, 4'096, QImage::Format_RGB32); // exactly 64 MB decoded
        largest.fill(Qt::white);
        QTest::newRow("at the memory limit") << encoded(largest, "PNG") << true;
        QTest::newRow("huge declared size") << fixtureBase64(u"huge-dimensions.png"_s) << false;
        QTest::newRow("jpeg markers around nothing")
            << QString::fromLatin1(QByteArray("\xFF\xD8\xFF\xD9").toBase64()) << false;
        QTest::newRow("not base64") << u"@@@@"_s << false;
        // Qt's base64 decoder skips foreign characters by default, so this row holds only with
        // strict decoding.
        QTest::newRow("line break in base64") << encoded(sample(), "PNG").insert(4, u'\n') << false;
        QTest::newRow("empty") << QString() << false;
    }
    void decodes()
    {
        QFETCH(QString, base64);
        QFETCH(bool, decoded);
        const std::optional<QImage> image = decodeNotePageImage(base64);
        QCOMPARE(image.has_value(), decoded);
        // Accepted rows hold either sample() or the largest picture, hence two sizes.
        if (decoded)
            QVERIFY(image->size() == QSize(120, 160) || image->size() == QSize(4'096, 4'096));
    }

    void fixtureIsAPngHeader()
    {
        // The refusal above must come from the size, not from an unreadable file.
        QFile file(QString::fromLocal8Bit(qgetenv("KAVORI_TEST_DATA")) + u"/notes/huge-dimensions.png"_s);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QImageReader reader(&file);
        QCOMPARE(reader.format(), QByteArray("png"));
        // QImageReader takes the size from the header, so no pixels are allocated here.
        QCOMPARE(reader.size(), QSize(40'000, 40'000));
    }
};

QTEST_GUILESS_MAIN(TestNotePageImage)
#include "TestNotePageImage.moc"
