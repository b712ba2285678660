// The settings panel driven with the keyboard and the mouse: search and the rail, the code
// field rule through the widget, the deletion sheet's keys, the rail row badge and closing.
#include "DeleteAccountSheet.h"
#include "FakeClock.h"
#include "SecurityPane.h"
#include "SettingsPanel.h"
#include "SettingsRailRow.h"
#include "TempDir.h"
#include "account/AccountSession.h"
#include "cloud/CloudAPI.h"
#include "cloud/InMemorySessionVault.h"
#include "ui/Appearance.h"
#include "ui/KavoriButton.h"
#include "workspace/Workspace.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace kavori;
using namespace kavori::test;

namespace {

struct Fixture {
    TempDir dir;
    FakeClock clock;
    Workspace ws { std::nullopt, clock };
    // Never reached: an address nothing listens on.
    CloudAPI api { QUrl(QStringLiteral("https://127.0.0.1:9")), nullptr, std::make_shared<InMemorySessionVault>(),
        CloudEnvironment { &clock } };
    AccountSession session { api, ws };
    int closed = 0;
    std::unique_ptr<SettingsPanel> panel;

    Fixture(bool header = true)
    {
        useIsolatedStandardPaths();
        panel = std::make_unique<SettingsPanel>(ws, session, KavoriAccent::ocean, SettingsServices {}, header,
            [this] { ++closed; });
        panel->resize(780, 560);
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    }

    QLineEdit* fieldNamed(const QString& name) const
    {
        for (QLineEdit* field : panel->findChildren<QLineEdit*>()) {
            if (field->accessibleName() == name && field->isVisible())
                return field;
        }
        return nullptr;
    }
};

} // namespace

class TestSettingsPanel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void typingASearchFiltersTheRailAndSelects()
    {
        Fixture f;
        QCOMPARE(f.panel->railRows().size(), 9);
        f.panel->searchField()->setFocus();
        QTest::keyClicks(f.panel->searchField(), QStringLiteral("2fa"));
        QTRY_COMPARE(f.panel->railRows().size(), 1);
        QCOMPARE(f.panel->state().selectedTab, SettingsTab::security);
        QTRY_VERIFY(qobject_cast<SecurityPane*>(f.panel->pane()));

        f.panel->searchField()->clear();
        QTRY_COMPARE(f.panel->railRows().size(), 9);
        QCOMPARE(f.panel->state().selectedTab, SettingsTab::security);

        QTest::keyClicks(f.panel->searchField(), QStringLiteral("update"));
        QTRY_COMPARE(f.panel->railRows().size(), 0);
        QCOMPARE(f.panel->state().selectedTab, SettingsTab::security);
    }

    void clickingARailRowShowsItsPane()
    {
        Fixture f;
        QWidget* storage = nullptr;
        for (QWidget* row : f.panel->railRows()) {
            if (row->accessibleName() == QLatin1String("Storage"))
                storage = row;
        }
        QVERIFY(storage);
        QTest::mouseClick(storage, Qt::LeftButton);
        QTRY_COMPARE(f.panel->state().selectedTab, SettingsTab::storage);
        QTRY_VERIFY(f.panel->pane() && f.panel->pane()->metaObject()->className() == QByteArray("kavori::StoragePane"));
    }

    void codeFieldKeepsSixDigitsAsTyped()
    {
        Fixture f;
        f.panel->state().selectTab(SettingsTab::security);
        f.panel->state().totpSetupInfo = TOTPStatusInfo { false, QStringLiteral("SECRET"), std::nullopt, {} };
        Q_EMIT f.panel->state().changed();
        QLineEdit* field = nullptr;
        QTRY_VERIFY((field = f.fieldNamed(QStringLiteral("6-digit code"))));
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("ab12 34-5"));
        QTRY_COMPARE(field->text(), QStringLiteral("12345"));
        QCOMPARE(f.panel->state().totpVerifyCode, QStringLiteral("12345"));
        // Return with five digits starts nothing.
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(!f.panel->state().totpBusy);
        QTest::keyClicks(f.fieldNamed(QStringLiteral("6-digit code")), QStringLiteral("6789"));
        QTRY_COMPARE(f.panel->state().totpVerifyCode, QStringLiteral("123456"));
        QTRY_COMPARE(f.fieldNamed(QStringLiteral("6-digit code"))->text(), QStringLiteral("123456"));
        // The field keeps the focus across the pane's rebuilds.
        QTRY_VERIFY(f.fieldNamed(QStringLiteral("6-digit code"))->hasFocus());
    }

    void deletionSheetKeys()
    {
        Fixture f;
        f.panel->hide();
        // A state of its own: the panel would present the sheet itself.
        SettingsState st(f.ws, f.session);
        st.openDeleteAccountSheet();
        DeleteAccountSheet sheet(st);
        sheet.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));
        QVERIFY(!sheet.deleteButton()->isEnabled());
        QTest::keyClicks(sheet.field(), QStringLiteral("  Delete my account "));
        QVERIFY(sheet.deleteButton()->isEnabled());
        QTest::keyClick(sheet.field(), Qt::Key_Return);
        QVERIFY(!st.deletingAccount);
        QVERIFY(sheet.isVisible());
        QTest::keyClick(&sheet, Qt::Key_Escape);
        QVERIFY(!sheet.isVisible());
        QVERIFY(!st.showDeleteAccountSheet);
    }

    void railRowBadge_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("badge");
        QTest::newRow("none") << 0 << "";
        QTest::newRow("three") << 3 << "3";
        QTest::newRow("uncapped") << 250 << "250";
    }
    void railRowBadge()
    {
        QFETCH(int, count);
        SettingsRailRow row(QStringLiteral("bell"), QStringLiteral("Notifications"), count, false, Qt::blue);
        QTEST(row.badgeText(), "badge");
        QCOMPARE(row.height(), 30);
    }

    void escapeClosesOnlyWithAHeader()
    {
        {
            Fixture f(true);
            f.panel->setFocus();
            QTest::keyClick(f.panel.get(), Qt::Key_Escape);
            QTRY_COMPARE(f.closed, 1);
        }
        {
            Fixture f(false);
            f.panel->setFocus();
            QTest::keyClick(f.panel.get(), Qt::Key_Escape);
            QTest::qWait(20);
            QCOMPARE(f.closed, 0);
        }
    }
};

QTEST_MAIN(TestSettingsPanel)
#include "TestSettingsPanel.moc"
