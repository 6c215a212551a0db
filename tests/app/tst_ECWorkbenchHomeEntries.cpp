// The e-commerce workbench's entries to the marketing and scan-code-buy homes as the running app
// wires them: "预约单管理" (the store's appointments, or the guide's own), "营销素材" (the
// material promotion centre) and "扫码购核销" (the leave-the-store code scan) open their pages
// through the router targets by a tap on the tile; without the right a tap only says so.

#include "ECTestStore.h"
#include "ECWorkbenchTestStage.h"
#include "QNTestMain.h"
#include "CTMediator.h"
#include "CTMediatorFallbackPage.h"
#include "PZAnimationClock.h"
#include "QNGlobalVariable.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNTestInput.h"
#include "QNTestToast.h"
#include "VAVIrezorir_MarketModule.h"
#include "VAVIrezorir_TransactionModule.h"

#include <QTemporaryDir>
#include <QTest>

namespace WTS = ECWorkbenchTestStage;

// The data-driven tests are two sides of one rule: with its right a tile calls its router target
// and pushes the real page, without it the tap gives a toast and nothing else. The test between
// them looks closer at the material centre. All of them set the store and rights through actIn()
// before the workbench is pushed.
class tst_ECWorkbenchHomeEntries : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    QStringList m_calls;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }

    // Changes only the wid in a copy of the gateway's session and sets it back. Call it before
    // pushWorkbench(), since the entries depend on the store and its rights.
    void actIn(const QString &storeId, const QString &rights)
    {
        ECTestStore::actAsStoreOf(storeId, rights);
        SandboxGateway::Session session = m_stage.gateway()->session();
        session.wid = QString::fromLatin1(ECTestStore::kWid);
        m_stage.gateway()->setSession(session);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Made instant before the stage starts, so that no page built later waits for an
        // animation.
        PZAnimationClock::setInstant(true);
        QVERIFY(WTS::start(m_stage, m_dir, QStringLiteral("3006"), QStringLiteral("5006"), m_calls));
        // The rows reach targets of both modules, "VAVIrezorir_Market" and
        // "VAVIrezorir_Transaction", so both have to be registered before a tile is tapped.
        VAVIrezorir_MarketModule::registerModule();
        VAVIrezorir_TransactionModule::registerModule();
    }

    void cleanupTestCase() { WTS::finish(m_stage); }

    void init()
    {
        QVERIFY(m_stage.reset());
        m_calls.clear();
        QNTestToast::clearAll();
        QNGlobalVariable::sharedQNGlobalVariable().setStoreName(QStringLiteral("测试电商门店"));
    }

    // The two appointment rows differ in store and right but expect the same call and page: 7001
    // gets there with work.reservations, 7002 with work.appointmentguider.
    void tileOpensItsHome_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("rights");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("page");
        QTest::newRow("store appointments") << "7001" << "App#work;zoDud#work.reservations" << "预约单管理"
                                            << "VAVIrezorir_Market/ApptOrderManage" << "ECApptOrderManageHomeVC";
        QTest::newRow("guide's appointments") << "7002" << "App#work;zoDud#work.guider#all;zoDud#work.appointmentguider"
                                              << "预约单管理" << "VAVIrezorir_Market/ApptOrderManage"
                                              << "ECApptOrderManageHomeVC";
        QTest::newRow("material promotion") << "7001" << "App#work;zoDud#work.contentmaterial" << "营销素材"
                                            << "VAVIrezorir_Market/MaterialCenter" << "ECMaterialCenterController";
        QTest::newRow("scan-code-buy") << "7001" << "App#work;zoDud#work.order#all" << "扫码购核销"
                                       << "VAVIrezorir_Transaction/SweepCodeBuyScan" << "ECSweepCodeBuyScanController";
    }
    void tileOpensItsHome()
    {
        QFETCH(QString, store);
        QFETCH(QString, rights);
        QFETCH(QString, title);
        QFETCH(QString, call);
        QFETCH(QString, page);
        actIn(store, rights);
        QWidget *workbench = WTS::pushWorkbench(m_stage);
        QVERIFY(workbench);
        QWidget *tile = nullptr;
        QTRY_VERIFY((tile = WTS::entryTile(workbench, title)));
        QN_TAP(tile);
        // The recorded calls are printed on failure, which tells a tap that called nothing from
        // one that called another target.
        QVERIFY2(m_calls.contains(call), qPrintable(m_calls.join(u' ')));
        QWidget *top = nullptr;
        // The top page is also compared with the workbench, because before the push begins no
        // transition is running and the workbench itself would pass.
        QTRY_VERIFY(!nav()->isTransitionRunning() && (top = nav()->topViewController()) && top != workbench);
        // The mediator's fallback page would also count as a new page on top, so it is excluded
        // before the class name is compared.
        QVERIFY(!qobject_cast<CTMediatorFallbackPage *>(top));
        QCOMPARE(QString::fromLatin1(top->metaObject()->className()), page);
        QVERIFY(!QNTestToast::shown(CTMediator::kFallbackMessage));
    }

    // Opened from the workbench, the centre serves no task: the shop pages' title, and its first
    // tab loads the merchant's shop pages.
    void materialCentreFromTheWorkbenchIsForNoTask()
    {
        actIn(QStringLiteral("7001"), QStringLiteral("App#work;zoDud#work.contentmaterial"));
        QWidget *workbench = WTS::pushWorkbench(m_stage);
        QVERIFY(workbench);
        QWidget *tile = nullptr;
        QTRY_VERIFY((tile = WTS::entryTile(workbench, QStringLiteral("营销素材"))));
        QN_TAP(tile);
        QWidget *centre = nullptr;
        QTRY_VERIFY(!nav()->isTransitionRunning() && (centre = nav()->topViewController()) && centre != workbench);
        QCOMPARE(QLatin1String(centre->metaObject()->className()), QLatin1String("ECMaterialCenterController"));
        QCOMPARE(centre->windowTitle(), QStringLiteral("店铺页面"));
        // A property that was never set reads as 0 too, so this holds whether the centre keeps a
        // zero id or none.
        QCOMPARE(centre->property("cyclicQuestId").toLongLong(), 0);
        // Until the request is sent the parameter is missing and reads as 0, so polling for 2 also
        // waits for the request itself.
        QTRY_VERIFY_WITH_TIMEOUT(m_stage.gateway()->lastParam(QStringLiteral("/zodud/ec/guideCommon/queryMaterialRecommendInfo"))
                                         .value(QStringLiteral("type"))
                                         .toInt()
                                     == 2,
                                 QNTestRunner::kPatienceMs);
        // The key has to be absent, not merely 0. The check stands after the wait because the
        // parameters of a request not yet made would lack the key as well.
        QVERIFY(!m_stage.gateway()
                     ->lastParam(QStringLiteral("/zodud/ec/guideCommon/queryMaterialRecommendInfo"))
                     .contains(QStringLiteral("cyclicQuestId")));
    }

    // Each row holds rights that open other entries but not its own. For example, work.order#all
    // opens "扫码购核销" in tileOpensItsHome() and must not open "预约单管理" here.
    void tileNeedsItsRight_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("rights");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("call");
        QTest::newRow("appointments") << "7001" << "App#work;zoDud#work.order#all" << "预约单管理"
                                      << "VAVIrezorir_Market/ApptOrderManage";
        QTest::newRow("material promotion") << "7001" << "App#work;zoDud#work.order#all;zoDud#work.reservations"
                                            << "营销素材" << "VAVIrezorir_Market/MaterialCenter";
        QTest::newRow("scan-code-buy") << "7001" << "App#work;zoDud#work.reservations" << "扫码购核销"
                                       << "VAVIrezorir_Transaction/SweepCodeBuyScan";
    }
    // Without the entry's right the tile says so and opens nothing.
    void tileNeedsItsRight()
    {
        QFETCH(QString, store);
        QFETCH(QString, rights);
        QFETCH(QString, title);
        QFETCH(QString, call);
        actIn(store, rights);
        QWidget *workbench = WTS::pushWorkbench(m_stage);
        QVERIFY(workbench);
        QWidget *tile = nullptr;
        QTRY_VERIFY((tile = WTS::entryTile(workbench, title)));
        QN_TAP(tile);
        // The toast names the entry, for example "营销素材权限暂未开通". Waiting for it first gives the tap
        // time to take effect before the two checks that nothing was opened.
        QVERIFY(QNTestToast::appears(title + QStringLiteral("权限暂未开通")));
        QVERIFY(!m_calls.contains(call));
        // Compares the page object itself, so a second workbench pushed over the first would fail.
        QCOMPARE(nav()->topViewController(), workbench);
    }
};

QN_TEST_MAIN(tst_ECWorkbenchHomeEntries)
#include "tst_ECWorkbenchHomeEntries.moc"
