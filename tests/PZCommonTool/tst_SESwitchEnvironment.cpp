// The environment switch page as a user meets it: the bundled environments, a row and a label
// chosen, "确定", the change handler's quit alert, and the next start in the chosen
// environment with the label on every request; the page's edge cases over small lists.

#include "QNTestMain.h"
#include "QNWidgetLookCheck.h"
#include "PZAnimationClock.h"
#include "PZCommonToolModule.h"
#include "PZNetworkServiceManager.h"
#include "PZSwitchEnvironmentCell.h"
#include "PZSwitchEnvironmentFooterView.h"
#include "QNAlertView.h"
#include "QNChangeEnvironmentManager.h"
#include "QNConfig.h"
#include "QNLocalNotifications.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNNotificationCenter.h"
#include "QNNotificationNames.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNTestRequests.h"
#include "QNTestTable.h"
#include "QNUserDefaults.h"
#include "SESwitchEnvironmentController.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kEnvironmentKey = QStringLiteral("PZEnvironmentConfiguration");

QString switchRowText(SESwitchEnvironmentController *page, int row)
{
    auto *cell = qobject_cast<PZSwitchEnvironmentCell *>(page->tableView()->cellForRowAtIndexPath({0, row}));
    return cell ? cell->titleStringLabel()->text() : QString();
}

bool switchRowIsRed(SESwitchEnvironmentController *page, int row)
{
    auto *cell = qobject_cast<PZSwitchEnvironmentCell *>(page->tableView()->cellForRowAtIndexPath({0, row}));
    return cell && cell->titleStringLabel()->palette().color(QPalette::WindowText) == QColor(Qt::red);
}
} // namespace

class tst_SESwitchEnvironment : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    int m_quits = 0;

    SESwitchEnvironmentController *openSwitchPage()
    {
        auto *page = new SESwitchEnvironmentController;
        QMetaObject::invokeMethod(page, "show");
        return page;
    }

    void writeList(const QString &body)
    {
        QFile file(m_dir.filePath("switch.plist"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\">%1</plist>")
                       .arg(body)
                       .toUtf8());
        file.close();
        SESwitchEnvironmentController::setResourcePathForTesting(file.fileName());
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        PZCommonToolModule::registerModule();
        QNChangeEnvironmentManager::changeEnvironmentWithApplication(nullptr, {});
        QNChangeEnvironmentManager::setQuitHandler([this] { ++m_quits; });
    }
    void cleanupTestCase()
    {
        QNChangeEnvironmentManager::setQuitHandler([] {});
        QNConfig::reloadForTesting();
        m_stage.finish();
    }
    void init()
    {
        QVERIFY(m_stage.reset());
        SESwitchEnvironmentController::setResourcePathForTesting(QString());
        QNUserDefaults::removeObjectForKey(kEnvironmentKey);
        QNLocalNotifications::resetForTesting();
        m_quits = 0;
    }
    void cleanup()
    {
        QNUserDefaults::removeObjectForKey(kEnvironmentKey);
        QNConfig::reloadForTesting();
    }

    void chooseConfirmQuitAndTheNextStartUsesIt()
    {
        SESwitchEnvironmentController *page = openSwitchPage();
        QTRY_VERIFY(page->isVisible());
        QCOMPARE(page->windowTitle(), QStringLiteral("切换环境"));
        // The bundled list: a caption, then one row per environment.
        QCOMPARE(page->tableView()->totalRows(), 6);
        QCOMPARE(switchRowText(page, 2), QStringLiteral("测试环境"));
        for (int row = 0; row < 6; ++row)
            QVERIFY(!switchRowIsRed(page, row));
        // The caption row only deselects.
        QN_TAP_ROW(page->tableView(), {0, 0});
        QCOMPARE(page->selectedIndex(), -1);
        QN_TAP_ROW(page->tableView(), {0, 2});
        QTRY_VERIFY(switchRowIsRed(page, 2));
        // Every row reads whole after the choice redrew them, the caption too.
        const QStringList faults = QNWidgetLookCheck::textAndCoverFaults(page);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QN_TYPE(page->footerView()->subEnvTF(), "feature-x");
        QN_TAP(page->footerView()->confirmBtn());

        QNAlertController *alert = nullptr;
        QTRY_VERIFY((alert = QNAlertView::lastPresented()));
        QCOMPARE(alert->title(), QStringLiteral("提示"));
        QCOMPARE(alert->message(), QStringLiteral("程序将自动退出，再次打开后新环境生效"));
        const auto stored = QNUserDefaults::dictForKey(kEnvironmentKey);
        QVERIFY(stored);
        QCOMPARE(*stored, (QVariantMap{{"environmentDisplayName", "测试环境"},
                                       {"environmentType", 0},
                                       {"subEnvironmentTag", "feature-x"}}));
        // The label travels with the very next request, before any restart.
        bool answered = false;
        PZNetworkServiceManager::POST(QStringLiteral("gw"), QStringLiteral("/test/echo"), QString(), {}, {},
                                      [&answered](bool, const PZNetworkResponseModel &) { answered = true; });
        QTRY_VERIFY(answered);
        QCOMPARE(QNTestRequests::lastBody(*m_stage.gateway()).value("headers").toObject().value("tavelo-sub-env-label"),
                 QJsonValue("feature-x"));

        QStringList logouts;
        QObject context;
        QNNotificationCenter::defaultCenter().addObserver(&context, QNAccountLogoutNotificationName,
                                                          [&logouts](const QNNotification &) { logouts << "logout"; });
        QN_TAP(alert->buttonWithTitle(QStringLiteral("确定")));
        QTRY_COMPARE(m_quits, 1);
        QCOMPARE(logouts, QStringList{"logout"});
        QCOMPARE(QNLocalNotifications::pendingIdentifiers(), QStringList{"request1"});
        // The choice outlives the session; the next start reads it.
        QVERIFY(QNUserDefaults::dictForKey(kEnvironmentKey));
        QNConfig::setBundledServerTypeForTesting(-1);
        QNConfig::reloadForTesting();
        QCOMPARE(QNConfig::sharedQNConfig().serverType(), 0);
        QNConfig::setBundledServerTypeForTesting(std::nullopt);
    }

    void reopeningMarksTheStoredRowAndCancelStoresNothing()
    {
        QNUserDefaults::setDict({{"environmentDisplayName", "预发环境"}, {"environmentType", 1}, {"subEnvironmentTag", "lane-7"}},
                                kEnvironmentKey);
        SESwitchEnvironmentController *page = openSwitchPage();
        QTRY_VERIFY(page->isVisible());
        QCOMPARE(page->selectedIndex(), 3);
        QVERIFY(switchRowIsRed(page, 3));
        QCOMPARE(page->footerView()->subEnvTF()->text(), QStringLiteral("lane-7"));
        QN_TAP_ROW(page->tableView(), {0, 1});
        QN_TAP(page->footerView()->cancelBtn());
        QTRY_VERIFY(!m_stage.window()->findChild<SESwitchEnvironmentController *>());
        QCOMPARE(QNUserDefaults::dictForKey(kEnvironmentKey)->value("environmentType").toInt(), 1);
        QVERIFY(!QNAlertView::lastPresented());
    }

    // Small lists: which row is marked on opening, and whether "确定" stores.
    void smallLists_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("marked");
        QTest::addColumn<QString>("field");
        const QString twoSame = "<array><dict><key>environmentDisplayName</key><string>A</string>"
                                "<key>environmentType</key><integer>0</integer><key>lane</key><string>x</string></dict>"
                                "<dict><key>environmentDisplayName</key><string>B</string>"
                                "<key>environmentType</key><integer>0</integer></dict></array>";
        QTest::newRow("not an array") << "<dict></dict>" << QVariant() << -1 << "";
        QTest::newRow("no stored choice") << twoSame << QVariant() << -1 << "";
        QTest::newRow("a stored type no row has")
            << twoSame << QVariant(QVariantMap{{"environmentType", 3}, {"subEnvironmentTag", "t"}}) << -1 << "";
        QTest::newRow("two rows of one type: the first")
            << twoSame << QVariant(QVariantMap{{"environmentType", 0}, {"subEnvironmentTag", "t"}}) << 0 << "t";
    }
    void smallLists()
    {
        QFETCH(QString, list);
        QFETCH(QVariant, stored);
        QFETCH(int, marked);
        QFETCH(QString, field);
        writeList(list);
        if (stored.isValid())
            QNUserDefaults::setDict(stored.toMap(), kEnvironmentKey);
        SESwitchEnvironmentController *page = openSwitchPage();
        QTRY_VERIFY(page->isVisible());
        QCOMPARE(page->selectedIndex(), qint64(marked));
        QCOMPARE(page->footerView()->subEnvTF()->text(), field);
        QN_TAP(page->footerView()->confirmBtn());
        if (marked < 0) {
            // Nothing chosen: nothing stored, nothing asked.
            QCOMPARE(QNUserDefaults::idForKey(kEnvironmentKey), stored.isValid() ? stored : QVariant());
            QVERIFY(!QNAlertView::lastPresented());
            return;
        }
        QTRY_VERIFY(QNAlertView::lastPresented());
        // Extra keys of the row are stored unchanged; "取消" keeps the choice and the process.
        QCOMPARE(QNUserDefaults::dictForKey(kEnvironmentKey)->value("lane").toString(), QStringLiteral("x"));
        QN_TAP(QNAlertView::lastPresented()->buttonWithTitle(QStringLiteral("取消")));
        QTRY_VERIFY(!QNAlertView::lastPresented());
        QCOMPARE(m_quits, 0);
        QVERIFY(page->isVisible());
        // Confirming again asks again.
        QN_TAP(page->footerView()->confirmBtn());
        QTRY_VERIFY(QNAlertView::lastPresented());
    }

    void anEmptyLabelSendsNoLabel()
    {
        SESwitchEnvironmentController *page = openSwitchPage();
        QTRY_VERIFY(page->isVisible());
        QN_TAP_ROW(page->tableView(), {0, 1});
        QN_TAP(page->footerView()->confirmBtn());
        QTRY_VERIFY(QNAlertView::lastPresented());
        QCOMPARE(QNUserDefaults::dictForKey(kEnvironmentKey)->value("subEnvironmentTag"), QVariant(QString()));
        bool answered = false;
        PZNetworkServiceManager::POST(QStringLiteral("gw"), QStringLiteral("/test/echo"), QString(), {}, {},
                                      [&answered](bool, const PZNetworkResponseModel &) { answered = true; });
        QTRY_VERIFY(answered);
        QVERIFY(!QNTestRequests::lastBody(*m_stage.gateway()).value("headers").toObject().contains("tavelo-sub-env-label"));
    }
};

QN_TEST_MAIN(tst_SESwitchEnvironment)
#include "tst_SESwitchEnvironment.moc"
