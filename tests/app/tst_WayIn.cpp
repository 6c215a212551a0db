// The way in across modules, as the running app wires them: choosing an account on the store
// list makes the scene switcher open the main tab bar of that account's module, whose first
// tab is the workbench with the modules the server delivers.

#include "QNNavigationBar.h"
#include "QNTestMain.h"
#include "AMChooseAppVC.h"
#include "AMChooseIndustryVC.h"
#include "AMNetworkService.h"
#include "AMSelAccountModel.h"
#include "AMSelectAccountVC.h"
#include "ECTaskRecordCenterController.h"
#include "HeavyModules.h"
#include "PZAppConfigClass.h"
#include "PZAppConfigSDK.h"
#include "PZButton.h"
#include "QNAccountManageModule.h"
#include "QNAdvertAlertContentView.h"
#include "PZAlertController.h"
#include "QNMWBAlert.h"
#include "QNBarButtonItem.h"
#include "QNBuildSettings.h"
#include "QNMWBCell.h"
#include "QNMWBController.h"
#include "QNMWBHeaderView.h"
#include "QNMWBViewModel.h"
#include "QNMainSceneViewModer.h"
#include "QNMainWindow.h"
#include "QNMediatorRegistration.h"
#include "QNMergeTabBarController.h"
#include "QNMergeWorkBenchModule.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNWayInTestStage.h"
#include "QNTestTable.h"
#include "QNUserInput.h"
#include "VAVIrezorir_OtherModule.h"

#include <QLabel>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The workbench's messages on screen answered as a merchant answers them: a reminder by its
// first button, the advert by its close button, each once it has come in. True once none is
// left or on its way.
bool wayInAnswerNotices(QWidget *window)
{
    auto *alert = qobject_cast<PZAlertController *>(QNMWBAlert::currentAlert());
    if (!alert)
        return true;
    if (!alert->isVisible() || !alert->isShowIng() || alert->isDismissing())
        return false;
    if (auto *advert = alert->findChild<QNAdvertAlertContentView *>())
        (void)QNUserInput::tap(advert->closeButton());
    else if (PZButton *first = alert->cancelButton() ? alert->cancelButton() : alert->sureButton())
        (void)QNUserInput::tap(first);
    Q_UNUSED(window);
    return false;
}
} // namespace

class tst_WayIn : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;
    QNMainWindow *m_window = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_stage.start(m_dir));
        m_gateway = m_stage.gateway();
        m_window = m_stage.window();
        AMNetworkService::amNetworkServiceConfig();
        QNWayInTestStage::startAccountServices(*m_gateway, false);
        QNMediatorRegistration::registerMediatorModule();
        QNAccountManageModule::registerModule();
        QNMergeWorkBenchModule::registerModule();
        VAVIrezorir_OtherModule::registerModule();
        QNMainSceneViewModer::sharedQNMainSceneViewModer().into(m_window);
    }

    void cleanupTestCase() { m_stage.finish(); }

    void init() { QVERIFY(m_stage.reset()); }

    // The store and the expired store both open the workbench; the expired one is stored as
    // not in force.
    void choosingAnAccountOpensTheWorkbench_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("inForce");
        QTest::newRow("store") << QStringLiteral("测试工作台小店") << true;
        QTest::newRow("expired store") << QStringLiteral("已过期小店") << false;
    }
    void choosingAnAccountOpensTheWorkbench()
    {
        QFETCH(QString, name);
        QFETCH(bool, inForce);
        QNMWBController *workbench = nullptr;
        QNWayInTestStage::chooseMerchant(m_stage, workbench, name);
        QVERIFY(workbench);
        QTRY_VERIFY_WITH_TIMEOUT(workbench->viewModel()->rowCount() > 0, QNTestRunner::kPatienceMs);
        QCOMPARE(AMSelAccountModel::staticLibraryName(), QStringLiteral("QNMergeWorkBench"));
        const auto stored = AMSelAccountModel::selectedAccountModel();
        QVERIFY(stored);
        QCOMPARE(stored->merchantName, name);
        QCOMPARE(stored->isEffective, inForce);
        // The workbench's title bar names the store.
        QCOMPARE(workbench->headerView()->titleLabel()->text(), name);
    }

    // "创建" on the store list opens the wizard with the back button its bar asks for, and that
    // button leads back to the list.
    void wizardFromTheStoreListLeadsBack()
    {
        auto *list = new AMSelectAccountVC(true);
        auto *nav = new QNNavigationViewController(list);
        m_stage.setRoot(nav);
        QTRY_VERIFY_WITH_TIMEOUT(list->tableView()->numberOfRowsInSection(0) > 0, QNTestRunner::kPatienceMs);
        QVERIFY(list->createItem());
        QN_TAP(list->createItem()->customView());
        QTRY_VERIFY_WITH_TIMEOUT(nav->topViewController() != list, QNTestRunner::kPatienceMs);
        QWidget *wizard = nav->topViewController();
        QVERIFY(qobject_cast<AMChooseIndustryVC *>(wizard) || qobject_cast<AMChooseAppVC *>(wizard));
        QNBarButtonItem *back = QNNavigationViewController::leftBarButtonItem(wizard);
        QVERIFY(back && back->customView());
        QTRY_VERIFY(!nav->isTransitionRunning() && !nav->viewTransitionInProgress());
        QN_TAP(back->customView());
        QTRY_COMPARE(nav->topViewController(), list);
    }

    // The way in, first scene to workbench, needs none of the heavy Qt modules: their plugins
    // stay unloaded and their libraries out of the process.
    void theWayInLoadsNoHeavyModule()
    {
        QVERIFY(!platform::HeavyModules::isLoaded(platform::HeavyModules::Family::WebEngine));
        QVERIFY(!platform::HeavyModules::isLoaded(platform::HeavyModules::Family::Multimedia));
        QVERIFY(!platform::HeavyModules::isLoaded(platform::HeavyModules::Family::Positioning));
        QVERIFY(!platform::HeavyModules::isLoaded(platform::HeavyModules::Family::Bluetooth));
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray mapped = maps.readAll();
        QVERIFY(mapped.contains("libQt6Widgets")); // the listing is the process's own
        for (const char *library : {"libQt6WebEngineCore", "libQt6WebChannel", "libQt6Multimedia", "libQt6Bluetooth",
                                    "libQt6Positioning", "libZXing", "qn_webengine_plugin", "qn_multimedia_plugin"})
            QVERIFY2(!mapped.contains(library), library);
    }

    // The workbench's "任务记录" entry opens the task record centre through the route table.
    // Last: with the version check passing, the workbench it leaves behind goes on to show its
    // advert pop-up later, over whatever page comes next.
    void workbenchEntryOpensTheTaskRecordCentre()
    {
        // The app is up to date, so the entry's version check lets it through at once.
        m_gateway->setFixture(QStringLiteral("/sdk/version/getNewestVersion"),
                              QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"hasNew", false}}}});
        QNMWBController *workbench = nullptr;
        QNWayInTestStage::chooseMerchant(m_stage, workbench);
        QVERIFY(workbench);
        QTRY_VERIFY_WITH_TIMEOUT(workbench->viewModel()->rowCount() > 0, QNTestRunner::kPatienceMs);
        // The common-functions card (the third module) lists the entry first, its four entries
        // before its "全部".
        QNMWBCell *usual = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((usual = qobject_cast<QNMWBCell *>(workbench->tableView()->cellForRowAtIndexPath({0, 2})))
                                     && usual->itemCount() == 5, QNTestRunner::kPatienceMs);
        // Notices the workbench put up on arrival are answered first, as the merchant would.
        (void)QNTestRunner::waitFor([&] { return QNMWBAlert::currentAlert() != nullptr; }, 3000);
        QTRY_VERIFY_WITH_TIMEOUT(wayInAnswerNotices(m_window), QNTestRunner::kPatienceMs);
        QWidget *entry = usual->itemWidget(0);
        QVERIFY(entry);
        QN_SETTLE(entry);
        QN_TAP(entry);
        QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(workbench);
        QVERIFY(nav);
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<ECTaskRecordCenterController *>(nav->topViewController()), QNTestRunner::kPatienceMs);
        auto *centre = qobject_cast<ECTaskRecordCenterController *>(nav->topViewController());
        QTRY_COMPARE_WITH_TIMEOUT(centre->titles().size(), 4, QNTestRunner::kPatienceMs);
        // The workbench hides the navigation bar only for itself: the centre has its bar, its
        // buttons and its way back, and the workbench is bare again once back.
        // The workbench's notices (one after another) and its advert may arrive only now, over
        // the centre: each is answered as before, until the centre's own buttons are in reach.
        const auto popUpsAnswered = [this, centre] {
            return wayInAnswerNotices(m_window) && QNUserInput::whyUnreachable(centre->filterButton()).isEmpty();
        };
        QTRY_VERIFY_WITH_TIMEOUT(popUpsAnswered(), QNTestRunner::kPatienceMs);
        // A back tap while the centre still slides in is dropped, as on the device: wait for it.
        QTRY_VERIFY(!nav->isTransitionRunning());
        QN_SETTLE(centre->filterButton());
        QVERIFY(nav->navigationBar()->isVisible());
        QN_TAP(QNNavigationViewController::leftBarButtonItem(centre)->customView());
        QTRY_COMPARE_WITH_TIMEOUT(nav->topViewController(), static_cast<QWidget *>(workbench), QNTestRunner::kPatienceMs);
        QTRY_VERIFY(!nav->navigationBar()->isVisible());
        m_gateway->clearFixtures();
    }
};

QN_TEST_MAIN(tst_WayIn)
#include "tst_WayIn.moc"
