// How the study-help and AI calls read the service's replies and shape their request bodies.
#include "core/cloud/CloudAPI.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using kavori::CloudAPI;

namespace {

// Text that is neither a list nor an object, malformed JSON included, comes back as an empty
// object, so a typo in a row behaves like the reply {}.
QJsonValue parse(const char* json)
{
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray(json));
    if (doc.isArray())
        return doc.array();
    return doc.object();
}

} // namespace

// The slots call static functions of CloudAPI directly, so no server, session or event loop takes
// part.
class TestCloudAssist : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The list must be all texts or all objects. A reply of another shape gives no steps rather
    // than an error.
    void stepsAreRead_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("texts kept as sent, empty one too")
            << R"({"subtasks":[" Read ","","Write"]})" << QStringList { " Read ", "", "Write" };
        // Objects without a text title are skipped one by one: {"x":1} and the title 3 drop out, A
        // and D stay.
        QTest::newRow("objects give their text titles")
            << R"({"subtasks":[{"title":"A"},{"x":1},{"title":3},{"title":"D"}]})" << QStringList { "A", "D" };
        // Mixing both forms voids the list; not even the leading "A" survives.
        QTest::newRow("mixed list gives nothing") << R"({"subtasks":["A",{"title":"B"}]})" << QStringList {};
        QTest::newRow("no subtasks") << R"({"steps":["A"]})" << QStringList {};
        QTest::newRow("empty reply") << "{}" << QStringList {};
        QTest::newRow("reply is a list") << R"(["A","B"])" << QStringList {};
        QTest::newRow("subtasks not a list") << R"({"subtasks":"A"})" << QStringList {};
    }
    void stepsAreRead()
    {
        QFETCH(QString, reply);
        QFETCH(QStringList, steps);
        // The temporary from toUtf8 lives until the end of this full expression, so the pointer
        // stays valid while parse copies it.
        const std::vector<QString> read = CloudAPI::readSuggestedSteps(parse(reply.toUtf8().constData()));
        QCOMPARE(QStringList(read.begin(), read.end()), steps);
    }

    void studyBodyUsesTheQuestionForABlankPage_data()
    {
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("sentQuestion");
        QTest::addColumn<QString>("sentPage");
        // A page of nothing but whitespace is replaced by the question, already trimmed to "Why?".
        QTest::newRow("blank page") << "  Why?\n"
                                    << " \n\t "
                                    << "Why?"
                                    << "Why?";
        // Trimming only decides whether the page is blank. A page with text is sent with its
        // spaces and line break intact.
        QTest::newRow("page kept whole") << "Why?"
                                         << "  cells\n"
                                         << "Why?"
                                         << "  cells\n";
    }
    // The page always travels as a list of one, numbered from 1.
    void studyBodyUsesTheQuestionForABlankPage()
    {
        QFETCH(QString, question);
        QFETCH(QString, page);
        QFETCH(QString, sentQuestion);
        QFETCH(QString, sentPage);
        const QJsonObject body = CloudAPI::studyHelpBody(question, page);
        QCOMPARE(body["mode"].toString(), QStringLiteral("ask"));
        QCOMPARE(body["question"].toString(), sentQuestion);
        const QJsonArray pages = body["pages"].toArray();
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages[0].toObject()["n"].toInt(), 1);
        QCOMPARE(pages[0].toObject()["text"].toString(), sentPage);
    }

    // Points are tried before the single-text keys. The rows differ in what makes a key be passed
    // over and what ends the search.
    void studyAnswerIsRead_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("answer");
        const QString none = QStringLiteral("No study answer returned.");
        // Each point gets a bullet and keeps its own spaces, hence two spaces before "two". The
        // answer "x" is not used. fromUtf8 is there for the bullet, which is not ASCII.
        QTest::newRow("two points") << R"({"points":["One "," two"],"answer":"x"})"
                                    << QString::fromUtf8("• One \n•  two");
        QTest::newRow("empty points passed over") << R"({"points":[],"answer":"Yes"})"
                                                  << "Yes";
        // A text answer ends the search even when blank, so "No" is never reached and the fallback
        // sentence comes back.
        QTest::newRow("blank answer stops the search") << R"({"answer":"   ","reply":"No"})" << none;
        // A value of the wrong type does not end the search, in contrast to a blank text.
        QTest::newRow("number answer passed over") << R"({"answer":4,"reply":"Four"})"
                                                   << "Four";
        QTest::newRow("message alone") << R"({"message":" Hi "})"
                                       << " Hi ";
        // A list of points without any text counts as no points, and no other key is there to
        // help.
        QTest::newRow("nothing usable") << R"({"points":[1]})" << none;
        QTest::newRow("not an object") << R"(["a"])" << none;
    }
    void studyAnswerIsRead()
    {
        QFETCH(QString, reply);
        QFETCH(QString, answer);
        QCOMPARE(CloudAPI::readStudyAnswer(parse(reply.toUtf8().constData())), answer);
    }

    void mathImageLosesOnlyADataHeader_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("sent");
        // Only the part up to the first comma goes. Cutting at the last comma would leave just
        // "w==".
        QTest::newRow("data URL") << " data:image/png;base64,iVBOR,w== "
                                  << "iVBOR,w==";
        // Without a comma there is no end to the header, so the text is sent unchanged.
        QTest::newRow("header without comma") << "data:image/pngbase64"
                                              << "data:image/pngbase64";
        // A comma alone is no reason to cut; the text must also begin with the data header.
        QTest::newRow("comma without header") << "abc,def"
                                              << "abc,def";
        QTest::newRow("plain base64 trimmed") << "\n iVBOR \n"
                                              << "iVBOR";
    }
    void mathImageLosesOnlyADataHeader()
    {
        QFETCH(QString, argument);
        QFETCH(QString, sent);
        QCOMPARE(CloudAPI::mathImageText(argument), sent);
    }

    void latexIsRead_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("latex");
        // Being a text is enough for latex to win, even an empty one, so "x" is ignored.
        QTest::newRow("empty latex wins over result") << R"({"latex":"","result":"x"})"
                                                      << "";
        // The number 1 is passed over, and the result keeps its outer spaces.
        QTest::newRow("result when latex is not text") << R"({"latex":1,"result":" x^2 "})"
                                                       << " x^2 ";
        QTest::newRow("neither") << R"({"text":"x"})"
                                 << "";
    }
    void latexIsRead()
    {
        QFETCH(QString, reply);
        QFETCH(QString, latex);
        QCOMPARE(CloudAPI::readLatex(parse(reply.toUtf8().constData())), latex);
    }
};

QTEST_GUILESS_MAIN(TestCloudAssist)
#include "TestCloudAssist.moc"
