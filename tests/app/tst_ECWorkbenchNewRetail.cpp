// The e-commerce workbench of a new-retail store as the running app wires it: the store's goods
// rights bring the tiles "商品管理" and "库存管理", which open the new-retail goods manager and the
// inventory lookup; a micro-mall store keeps its own goods management and sees neither.

#include "ECWorkbenchTestStage.h"
#include "QNTestMain.h"
#include "CTMediator.h"
#include "QNClassRegistry.h"
#include "QNGlobalVariable.h"
#include "QNMediatorRegistration.h"
#include "QNNavigationViewController.h"
#include "QNNetworkGlobal.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNUserDefaults.h"
#include "QNWorkbenchFooterItem.h"
#include "VAVIrezorirModule.h"
#include "VAVIrezorir_GoodsModule.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {
constexpr int kNewRetailWaitMs = QNTestRunner::kPatienceMs;
} // namespace

namespace WTS = ECWorkbenchTestStage;

class tst_ECWorkbenchNewRetail : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    QStringList m_calls;

    // The workbench once the store chosen in the store picker and its rights from the server
    // decide its tiles.
    QWidget *openWorkbench(qint64 storeId, const QString &rightsKey)
    {
        QWidget *page = WTS::pushWorkbenchChoosingStore(m_stage, storeId);
        if (!page)
            return nullptr;
        if (!QTest::qWaitFor(
                [&] {
                    return QNUserDefaults::decryptStrForKey(QString::fromLatin1(AMJurisdictionKeys)).value_or(QString()).contains(rightsKey)
                           && WTS::entryTile(page, QStringLiteral("商品管理"));
                },
                kNewRetailWaitMs))
            return nullptr;
        return page;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(WTS::start(m_stage, m_dir, QStringLiteral("3005"), QStringLiteral("5005"), m_calls));
        VAVIrezorir_GoodsModule::registerModule();
    }

    void cleanupTestCase()
    {
        WTS::finish(m_stage);
    }

    void init()
    {
        QVERIFY(m_stage.reset());
        m_calls.clear();
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMJurisdictionKeys));
    }

    void newRetailTilesOpenTheirPages_data()
    {
        QTest::addColumn<QString>("tile");
        QTest::addColumn<QString>("page");
        QTest::newRow("goods") << "商品管理" << "ECNRGoodsListManagerController";
        QTest::newRow("inventory") << "库存管理" << "ECInventoryController";
    }
    void newRetailTilesOpenTheirPages()
    {
        QFETCH(QString, tile);
        QFETCH(QString, page);
        QWidget *workbench = openWorkbench(7006, QStringLiteral("zoDud#work.newretailgoods"));
        QCOMPARE(QNGlobalVariable::sharedQNGlobalVariable().storeName(), QStringLiteral("新零售旗舰店"));
        QVERIFY(workbench);
        QWidget *target = WTS::entryTile(workbench, tile);
        QVERIFY(target);
        QN_TAP(target);
        QNNavigationViewController *nav = m_stage.navigation();
        QTRY_VERIFY_WITH_TIMEOUT(nav->topViewController()
                                     && QLatin1String(nav->topViewController()->metaObject()->className()) == page
                                     && !nav->isTransitionRunning(),
                                 kNewRetailWaitMs);
        QVERIFY(m_stage.popToRoot());
    }

    void microMallStoreKeepsItsGoodsManagement()
    {
        QWidget *workbench = openWorkbench(7001, QStringLiteral("zoDud#work.goods#all"));
        QVERIFY(workbench);
        QVERIFY(!WTS::entryTile(workbench, QStringLiteral("库存管理")));
        int goodsTiles = 0;
        for (QNWorkbenchFooterItem *item : workbench->findChildren<QNWorkbenchFooterItem *>())
            goodsTiles += item->isVisible() && item->labName()->text() == QStringLiteral("商品管理");
        QCOMPARE(goodsTiles, 1);
        m_calls.clear();
        QN_TAP(WTS::entryTile(workbench, QStringLiteral("商品管理")));
        QVERIFY(m_calls.contains(QStringLiteral("VAVIrezorir_Goods/GoodsListManager")));
        QVERIFY(!m_calls.contains(QStringLiteral("VAVIrezorir_Goods/NewRetailGoodsListManager")));
        QVERIFY(m_stage.popToRoot());
    }
};

QN_TEST_MAIN(tst_ECWorkbenchNewRetail)
#include "tst_ECWorkbenchNewRetail.moc"
