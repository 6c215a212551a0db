// The counter cart read with answers it cannot read, as the cashier opens the cart page over a
// cart of two goods: each answer is told, and the cart the cashier has stays as it is, its lines,
// count and total shown, never emptied and never "暂无商品".

#include "ECTestCart.h"
#include "ECTestStore.h"
#include "QNTestMain.h"
#include "ECOpenBillGoodsListViewController.h"
#include "ECOpenBillGoodsSingleton.h"
#include "ECOpenBillMainContainer.h"
#include "ECOpenBillMiniShoppingCart.h"
#include "ECOpenBillShoppingCartGoodsCell.h"
#include "ECOpenBillShoppingCartViewController.h"
#include "ECOpenBillShoppingCartViewModel.h"
#include "PZAnimationClock.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNRefreshControl.h"
#include "QNSVP.h"
#include "QNTableView.h"
#include "QNTestBadAnswers.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxCarts.h"
#include "SandboxGateway.h"
#include "VAVIrezorir_TransactionModule.h"
#include "ECOpenBillSingleGoodsCell.h"

#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The scripted answer and the request counter are both keyed by this route name. With a different
// spelling in one of them, the bad answer would go unused or the count would not move.
const QString kCluRead = QStringLiteral("ZODud.billing.getOfflineUserCart");
} // namespace

// Qt Test runs init(), cartReadIsTold() and cleanup() anew for each data row. The cart singleton,
// the gateway's behaviours and the toasts outlive a row, so init() has to put them back before the
// next bad answer is tried.
class tst_ECOpenBillCartLoadsUnreadable : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;
    QPointer<ECOpenBillMainContainer> m_billing;

    SandboxGateway &gateway() const { return *m_harness.gateway(); }
    ECOpenBillGoodsSingleton *cart() const { return ECOpenBillGoodsSingleton::shareInstance(); }
    QNNavigationViewController *nav() const { return m_harness.navigation(); }

    // Looked up on each call instead of being stored. It gives null once the container is gone,
    // has no sub pages, or has another type of page first; init() verifies it, so the case can use
    // the result directly.
    ECOpenBillGoodsListViewController *goodsTab() const
    {
        return m_billing && !m_billing->subViewControllerArray().isEmpty()
            ? qobject_cast<ECOpenBillGoodsListViewController *>(m_billing->subViewControllerArray().first())
            : nullptr;
    }

    // Looks at visible rows, so a line scrolled out of view counts as not shown. Rows of other
    // kinds fail the cast and are skipped.
    static bool showsLine(ECOpenBillShoppingCartViewController *page, qint64 goodsId)
    {
        QNTableView *table = page->tableView();
        for (const QNIndexPath &ip : table->indexPathsForVisibleRows()) {
            auto *cell = qobject_cast<ECOpenBillShoppingCartGoodsCell *>(table->cellForRowAtIndexPath(ip));
            if (!cell)
                continue;
            if (auto row = cell->goodsView()->shoppingCartRow(); row && row->goodsInfo.goodsId == goodsId)
                return true;
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_harness.start(m_dir));
        QNTestSession::registerBusiness(gateway(), QStringLiteral("lumexor"));
        VAVIrezorir_TransactionModule::registerModule();
    }
    void cleanupTestCase() { m_harness.finish(); }
    void init()
    {
        QVERIFY(m_harness.reset());
        gateway().service<SandboxCarts>().reset();
        gateway().clearBehaviours();
        ECTestStore::actAsCounter(gateway());
        // This singleton and the debounce below are process-wide. They are cleared before the
        // container is pushed, so that the page is built over an empty cart and not over the one
        // left by the previous row.
        ECOpenBillGoodsSingleton::clearInstance();
        ECOpenBillMiniShoppingCart::resetSettleDebounce();
        QNSVP::dismissAll();
        QNTestToast::clearAll();
        m_billing = m_harness.push(new ECOpenBillMainContainer);
        QVERIFY(goodsTab());
    }
    void cleanup()
    {
        gateway().clearBehaviours();
        // Transfers must have ended before the toasts are cleared, or a late answer of this row
        // could raise its toast in the next one.
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, QNTestRunner::kPatienceMs);
        QNTestToast::clearAll();
        QVERIFY(m_harness.reset());
    }

    void cartReadIsTold_data() { QNTestBadAnswers::addRows(QStringLiteral("购物车数据有误，请稍后重试")); }
    void cartReadIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        // Both goods are added while the gateway still answers normally. One piece and two pieces
        // give a count of 3 over 2 lines, so the piece check and the line check further down
        // cannot be mistaken for each other.
        QVERIFY(ECTestCart::add(m_billing, {80001, 800011, 1}));
        QVERIFY(ECTestCart::add(m_billing, {80002, 800021, 2}));
        QCOMPARE(cart()->availableGoodsCount, 3);
        const QString key = cart()->cartKey;
        const double total = cart()->sumPrice;
        QNTestToast::clearAll();
        gateway().setBehaviour(kCluRead, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        // Taken after the adds, so that the difference covers just the read made by opening the
        // page.
        const int reads = gateway().count(kCluRead);
        QN_TAP(goodsTab()->cartView()->totalLabel());
        QTRY_VERIFY(qobject_cast<ECOpenBillShoppingCartViewController *>(nav()->topViewController()));
        auto *page = qobject_cast<ECOpenBillShoppingCartViewController *>(nav()->topViewController());
        QTRY_COMPARE_WITH_TIMEOUT(gateway().count(kCluRead), reads + 1, QNTestRunner::kPatienceMs);
        QVERIFY(QNTestToast::consume(message));
        // The cart is compared after the page has come to rest. Checked earlier, an unchanged cart
        // would prove nothing, since the bad answer might not have been handled yet.
        QTRY_VERIFY(!nav()->isTransitionRunning() && !page->isLoadingShown()
                    && !page->tableView()->refreshHeader()->isRefreshing());
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        // The cart held before, shown as it was.
        QCOMPARE(cart()->availableGoodsCount, 3);
        QCOMPARE(cart()->sumPrice, total);
        QCOMPARE(cart()->cartKey, key);
        QCOMPARE(cart()->selectedGoodsList.size(), 2);
        QTRY_VERIFY(showsLine(page, 80001) && showsLine(page, 80002));
        QVERIFY(!page->tableView()->isEmptyDataSetVisible());
    }
};

QN_TEST_MAIN(tst_ECOpenBillCartLoadsUnreadable)
#include "tst_ECOpenBillCartLoadsUnreadable.moc"
