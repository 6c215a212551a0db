// The e-commerce workbench of a new-retail store as the running app wires it, the store chosen by
// taps in the store picker: the store's goods rights bring the tiles "商品管理" and "库存管理", which
// open the new-retail goods manager and the inventory lookup, and its store-statistics right the
// tile "门店数据", which opens the store data hub on the store's data; a micro-mall store keeps its
// own goods management and sees neither of the first two.

#include "ECWorkbenchTestStage.h"
#include "QNTestMain.h"
#include "CTMediator.h"
#include "CTMediatorFallbackPage.h"
#include "ECNavTitleView.h"
#include "QNClassRegistry.h"
#include "QNGlobalVariable.h"
#include "QNMediatorRegistration.h"
#include "QNNavigationViewController.h"
#include "QNNetworkGlobal.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNUserInput.h"
#include "QNUserDefaults.h"
#include "QNWorkbenchFooterItem.h"
#include "VAVIrezorirModule.h"
#include "VAVIrezorir_DataModule.h"
#include "VAVIrezorir_GoodsModule.h"

#include <QAbstractScrollArea>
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
        VAVIrezorir_DataModule::registerModule();
    }

    void cleanupTestCase()
    {
        WTS::finish(m_stage);
    }

    void init()
    {
        QVERIFY(m_stage.reset());
        m_calls.clear();
        QNTestToast::clearAll();
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMJurisdictionKeys));
    }

    void newRetailTilesOpenTheirPages_data()
    {
        QTest::addColumn<QString>("tile");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("title");
        QTest::newRow("goods") << "商品管理" << "ECNRGoodsListManagerController" << QString();
        QTest::newRow("inventory") << "库存管理" << "ECInventoryController" << QString();
        // The store's data, not the guide's own: the hub's store title.
        QTest::newRow("store data") << "门店数据" << "ECStaticTabBarController" << "门店业绩";
    }
    void newRetailTilesOpenTheirPages()
    {
        QFETCH(QString, tile);
        QFETCH(QString, page);
        QFETCH(QString, title);
        QWidget *workbench = openWorkbench(7006, QStringLiteral("zoDud#work.newretailgoods"));
        QCOMPARE(QNGlobalVariable::sharedQNGlobalVariable().storeName(), QStringLiteral("新零售旗舰店"));
        QVERIFY(workbench);
        QWidget *target = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((target = WTS::entryTile(workbench, tile)), kNewRetailWaitMs);
        // A tile below the screen is scrolled to, a notch at a time, as a user would.
        QAbstractScrollArea *area = nullptr;
        for (QWidget *up = target->parentWidget(); up && !area; up = up->parentWidget())
            area = qobject_cast<QAbstractScrollArea *>(up);
        for (int notch = 0; area && notch < 40 && !QNUserInput::whyUnreachable(target).isEmpty(); ++notch)
            QN_SCROLL(area->viewport(), QPoint(0, -120));
        QN_TAP(target);
        QNNavigationViewController *nav = m_stage.navigation();
        QWidget *top = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(!nav->isTransitionRunning() && (top = nav->topViewController()) && top != workbench,
                                 kNewRetailWaitMs);
        QVERIFY(!qobject_cast<CTMediatorFallbackPage *>(top));
        QCOMPARE(QString::fromLatin1(top->metaObject()->className()), page);
        QVERIFY(!QNTestToast::shown(CTMediator::kFallbackMessage));
        if (!title.isEmpty()) {
            auto *titleView = qobject_cast<ECNavTitleView *>(QNNavigationViewController::titleView(top));
            QVERIFY(titleView);
            QTRY_COMPARE(titleView->titleLabel()->text(), title);
            QVERIFY(top->property("bizType").toLongLong() != 1);
        }
        QVERIFY(m_stage.popToRoot());
    }

    // The flagship store's manager sees one goods management, the new-retail one, and the
    // header's two counters as numbers.
    void newRetailStoreHasOneGoodsTileAndCountedOrders()
    {
        QWidget *workbench = openWorkbench(7006, QStringLiteral("zoDud#work.newretailgoods"));
        QVERIFY(workbench);
        int goodsTiles = 0;
        for (QNWorkbenchFooterItem *item : workbench->findChildren<QNWorkbenchFooterItem *>())
            goodsTiles += item->isVisible() && item->labName()->text() == QStringLiteral("商品管理");
        QCOMPARE(goodsTiles, 1);
        // The header's counters: a number each, no "-" of a count the store may not read.
        const auto counters = [workbench] {
            int numbers = 0;
            for (const QLabel *label : workbench->findChildren<QLabel *>()) {
                bool ok = false;
                label->text().toLongLong(&ok);
                if (label->isVisible() && label->text() == QStringLiteral("-"))
                    return -1;
                numbers += label->isVisible() && ok;
            }
            return numbers;
        };
        QVERIFY(QNTestInput::reachable(WTS::entryTile(workbench, QStringLiteral("商品管理"))));
        QTRY_VERIFY_WITH_TIMEOUT(counters() >= 2, kNewRetailWaitMs);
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
