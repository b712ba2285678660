// The address of each of the service's web pages, built from the service's origin.
#include "core/cloud/ServicePage.h"

#include <QTest>

using namespace kavori;

Q_DECLARE_METATYPE(kavori::ServicePage)

class TestServicePage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void address_data()
    {
        QTest::addColumn<QUrl>("origin");
        QTest::addColumn<ServicePage>("page");
        QTest::addColumn<QUrl>("expected");
        const auto url = [](const char* text) { return QUrl(QString::fromLatin1(text)); };
        QTest::newRow("home, own port") << url("https://localhost:8443") << ServicePage::home
                                        << url("https://localhost:8443/home");
        QTest::newRow("plans, own port") << url("https://localhost:8443") << ServicePage::plans
                                         << url("https://localhost:8443/premium");
        QTest::newRow("default port") << url("https://kavori.example") << ServicePage::plans
                                      << url("https://kavori.example/premium");
        QTest::newRow("trailing slash") << url("https://127.0.0.1:9/") << ServicePage::home
                                        << url("https://127.0.0.1:9/home");
        QTest::newRow("path, query and fragment dropped")
            << url("https://localhost:8443/api/v1?x=1#top") << ServicePage::plans
            << url("https://localhost:8443/premium");
        QTest::newRow("user info dropped")
            << url("https://someone:secret@localhost:8443") << ServicePage::home << url("https://localhost:8443/home");
        QTest::newRow("empty origin") << QUrl() << ServicePage::home << QUrl();
        QTest::newRow("relative origin") << url("/premium") << ServicePage::plans << QUrl();
        QTest::newRow("no host") << url("file:///tmp/x") << ServicePage::home << QUrl();
    }

    void address()
    {
        QFETCH(QUrl, origin);
        QFETCH(ServicePage, page);
        QFETCH(QUrl, expected);
        const QUrl got = servicePageURL(origin, page);
        QCOMPARE(got, expected);
        QCOMPARE(got.isValid(), expected.isValid());
    }
};

QTEST_GUILESS_MAIN(TestServicePage)
#include "TestServicePage.moc"
