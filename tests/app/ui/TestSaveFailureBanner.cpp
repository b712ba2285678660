/*
 * Checks the wording of the save failure message, then drives a real workspace through a failed
 * save and a recovery while watching the banner. An edit is persisted to a device that fails,
 * which must bring the banner up with the device's reason. The device is then taken away and the
 * save repeated, which must hide the banner and put the edit in the file. Saves finish on another
 * thread, so each outcome is read only after waiting for them.
 */
#include "app/ui/Appearance.h"
#include "app/ui/SaveFailureBanner.h"
#include "app/ui/SaveFailureText.h"
#include "core/workspace/Workspace.h"
#include "tests/support/FailingDevice.h"
#include "tests/support/FakeClock.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

using namespace kavori;
using kavori::test::FakeClock;
using kavori::test::TempDir;

class TestSaveFailureBanner : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Appearance::setShared(&m_appearance); }

    void message_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("shown");
        QTest::newRow("system reason") << "No space left on device"
                                       << "Kavori couldn’t save your changes: No space left on device. They stay open "
                                          "here; the next change tries again.";
        // The reason is trimmed and loses its own full stop, as the sentence adds one: "  File too
        // large. \n" ends as "File too large." with a single stop.
        QTest::newRow("its own full stop and spaces")
            << "  File too large. \n"
            << "Kavori couldn’t save your changes: File too large. They stay open here; the next change tries again.";
        QTest::newRow("no reason") << ""
                                   << "Kavori couldn’t save your changes: unknown error. They stay open here; the "
                                      "next change tries again.";
    }

    void message()
    {
        QFETCH(QString, reason);
        QFETCH(QString, shown);
        QCOMPARE(saveFailure::message(reason), shown);
    }

    // Shown from a failed save until a save succeeds, the next change's or the one the clock
    // tries again by itself; the reason is plain text, never markup.
    void showsWhileSavesFail_data()
    {
        QTest::addColumn<bool>("byRetry");
        QTest::newRow("the next change saves") << false;
        QTest::newRow("tried again with no change") << true;
    }
    void showsWhileSavesFail()
    {
        QFETCH(bool, byRetry);
        TempDir dir;
        // Moved by hand, so the retry can be brought on without a real wait.
        FakeClock clock;
        const QString path = dir.filePath(QStringLiteral("workspace.json"));
        Workspace ws(path, clock);
        QWidget window;
        // The window owns the banner and is declared after the workspace, so the banner is
        // destroyed before the workspace it was given.
        auto* banner = new SaveFailureBanner(ws, &window);
        // A child counts as visible only while its window is shown; this attribute lets the window
        // be shown without appearing on screen.
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.show();
        QVERIFY(!banner->isVisible());
        ws.persist();
        QVERIFY(!banner->isVisible());

        // The callback hands out a bare pointer, so the device is owned out here to outlive the
        // call and last through the write.
        std::unique_ptr<test::FailingDevice> device;
        ws.setWriteDeviceForTesting([&](QIODevice&) {
            device = std::make_unique<test::FailingDevice>(4);
            device->open(QIODevice::WriteOnly);
            device->setFailureText(QStringLiteral("<b>No space</b> left on device"));
            return device.get();
        });
        ws.editData([](WorkspaceSnapshot& d) { d.noteToSelf = QStringLiteral("kept"); });
        ws.persist();
        ws.waitForSaves(); // the save is written on a thread of its own
        QVERIFY(banner->isVisible());
        QCOMPARE(banner->text(),
            QStringLiteral("Kavori couldn’t save your changes: <b>No space</b> left on device. They stay open here; "
                           "the next change tries again."));
        const auto labels = banner->findChildren<QLabel*>();
        // Exactly one label, so the format checked next is that of the label carrying the reason.
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels[0]->textFormat(), Qt::PlainText);
        QCOMPARE(ws.data().noteToSelf, std::optional(QStringLiteral("kept"))); // the work stays open

        // An empty function removes the failing device, and the next save reaches the file.
        ws.setWriteDeviceForTesting({});
        // Neither way edits anything again, so what gets saved is the edit that failed before.
        if (byRetry)
            clock.advance(Workspace::firstSaveRetryDelay);
        else
            ws.persist();
        ws.waitForSaves();
        QVERIFY(!banner->isVisible());
        // A hidden banner alone would not prove the edit was written, so the file itself is
        // searched for it as a JSON string.
        QVERIFY(TempDir::read(path).contains("\"kept\""));
    }

private:
    Appearance m_appearance;
};

QTEST_MAIN(TestSaveFailureBanner)
#include "TestSaveFailureBanner.moc"
