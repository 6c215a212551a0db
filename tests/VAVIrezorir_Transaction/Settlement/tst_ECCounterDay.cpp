#include "ECOpenBillGoodsListViewController.h"
#include "ECOpenBillMainContainer.h"
#include "ECOpenBillMiniShoppingCart.h"
#include "ECOpenBillSettlementViewController.h"
#include "ECSettlementPaymentResultViewController.h"
#include "ECSettlementReceivablesCell.h"
#include "ECTestCart.h"
#include "ECTestPrinter.h"
#include "ECTestStore.h"
#include "PZNetworkLog.h"
#include "QNTestNetworkLog.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNBarButtonItem.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNTestInput.h"
#include "QNTestMain.h"
#include "QNUserDefaults.h"
#include "SandboxCarts.h"
#include "SandboxPayments.h"

#include "QNTestEvents.h"

#include <QAbstractEventDispatcher>
#include <QLoggingCategory>
#include <QMutex>
#include <QNetworkReply>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

// Qt's object hooks (the table debuggers use): every QObject made and destroyed is reported,
// so the test counts the objects alive, in every class, not only widgets.
extern quintptr qtHookData[];

namespace {

// Indices of the hook table; stable since Qt 5.
constexpr int kCounterDayAddHook = 3;
constexpr int kCounterDayRemoveHook = 4;

struct CounterDayObjects
{
    QMutex mutex;
    QSet<QObject *> live;
    quintptr previousAdd = 0;
    quintptr previousRemove = 0;
};

CounterDayObjects &counterDayObjects()
{
    static CounterDayObjects objects;
    return objects;
}

void counterDayAdded(QObject *object)
{
    auto &o = counterDayObjects();
    {
        QMutexLocker lock(&o.mutex);
        o.live.insert(object);
    }
    if (o.previousAdd)
        reinterpret_cast<void (*)(QObject *)>(o.previousAdd)(object);
}

void counterDayRemoved(QObject *object)
{
    auto &o = counterDayObjects();
    {
        QMutexLocker lock(&o.mutex);
        o.live.remove(object);
    }
    if (o.previousRemove)
        reinterpret_cast<void (*)(QObject *)>(o.previousRemove)(object);
}

struct CounterDayCounts
{
    qsizetype objects = 0;
    qsizetype timers = 0;
    qsizetype requests = 0; // network replies alive: requests a sale left unfinished or undeleted
};

CounterDayCounts counterDayCount()
{
    CounterDayCounts counts;
    auto &o = counterDayObjects();
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    {
        QMutexLocker lock(&o.mutex);
        for (QObject *object : std::as_const(o.live)) {
            // The app's objects live on the GUI thread; the pools' worker threads come and go
            // with their idle time, not with the sales.
            if (object->thread() != QThread::currentThread() || object->inherits("QThread"))
                continue;
            ++counts.objects;
            counts.timers += dispatcher->registeredTimers(object).size();
            if (qobject_cast<QNetworkReply *>(object))
                ++counts.requests;
        }
    }
    return counts;
}

} // namespace

// A day at the counter: one process bills sale after sale (the billing page opened from the
// workbench, goods in the cart, settlement, cash collected, the result page, back to the
// workbench). Nothing a sale leaves behind may pile up: every sale ends on the workbench alone,
// with no alert up and no request alive, and with as many live objects (made since the day
// began, on the GUI thread: pages, rows, replies) and timers as the ones before it. What the day
// costs in resident memory depends on the machine's allocator and load: bench_counter_day
// measures it.
class tst_ECCounterDay : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;
    QList<platform::MemoryBluetoothCentral *> m_centrals;

    static constexpr qint64 kMember = 5001001;
    static constexpr int kSales = 50;

    SandboxGateway *gateway() const { return m_harness.gateway(); }
    QNNavigationViewController *nav() const { return m_harness.navigation(); }

    template<class Page>
    Page *waitForTop()
    {
        Page *page = nullptr;
        (void)QNTestRunner::waitFor([&] {
            return (page = qobject_cast<Page *>(nav()->topViewController())) && !nav()->isTransitionRunning();
        });
        return page;
    }

    static ECOpenBillGoodsListViewController *goodsTab(ECOpenBillMainContainer *container)
    {
        return container->subViewControllerArray().isEmpty()
            ? nullptr
            : qobject_cast<ECOpenBillGoodsListViewController *>(container->subViewControllerArray().first());
    }

    // One sale from the workbench back to it; false (with the step that failed) otherwise.
    bool sellOnce(int sale)
    {
        bool done = false;
        [&] {
            ECOpenBillMiniShoppingCart::resetSettleDebounce();
            gateway()->clearReceived();
            auto *billing = m_harness.push(new ECOpenBillMainContainer);
            ECOpenBillGoodsListViewController *list = goodsTab(billing);
            QVERIFY2(list, qPrintable(QStringLiteral("sale %1: no goods tab").arg(sale)));
            QTRY_VERIFY(!list->dataList().isEmpty() && !list->isLoadingShown());

            ECOpenBillSettlementViewController *settlement = ECTestCart::bringToSettlement(billing, {{80003, 800031, 1}}, kMember);
            QVERIFY2(settlement, qPrintable(QStringLiteral("sale %1: no settlement").arg(sale)));
            QVERIFY(ECTestCart::collectWith(settlement, QStringLiteral("现金收款")));
            QTRY_VERIFY(QNAlertView::lastPresented() && QNAlertView::lastPresented()->isVisible());
            QAbstractButton *confirm = QNAlertView::lastPresented()->buttonWithTitle(QStringLiteral("确认收款"));
            QN_SETTLE(confirm);
            QN_TAP(confirm);

            auto *result = waitForTop<ECSettlementPaymentResultViewController>();
            QVERIFY2(result, qPrintable(QStringLiteral("sale %1: no result page").arg(sale)));
            QTRY_COMPARE(result->leftBtn()->text(), QStringLiteral("打印小票"));
            QNBarButtonItem *back = QNNavigationViewController::leftBarButtonItem(result);
            QVERIFY(back && back->customView());
            QN_SETTLE(back->customView());
            QN_TAP(back->customView());
            QTRY_VERIFY(nav()->viewControllers().size() == 1 && !nav()->isTransitionRunning());
            // What the pages handed to deleteLater() is gone before counting.
            QNTestEvents::flush();
            QVERIFY2(!QNAlertView::lastPresented(), qPrintable(QStringLiteral("sale %1 left an alert up").arg(sale)));
            done = true;
        }();
        return done;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The app is quiet and records its network log as it does from launch.
        QLoggingCategory::setFilterRules(QStringLiteral("qn.debug=false"));
        PZAppLogManager::setAutoRecord(true);
        QVERIFY(ECTestCart::startStage(m_harness, m_dir));
        ECTestPrinter::install(m_centrals);
        QVERIFY(ECTestCart::resetStage(m_harness));
        gateway()->service<SandboxPayments>().reset();
        QNUserDefaults::setDict({{QStringLiteral("wid"), QString::fromLatin1(ECTestStore::kWid)}},
                                QString::fromLatin1(AMUserInfoModelKey));
    }

    void cleanupTestCase()
    {
        ECTestPrinter::uninstall();
        PZAppLogManager::setAutoRecord(false);
        QNTestNetworkLog::clear();
        m_harness.finish();
    }

    void fiftySalesLeaveNothingBehind()
    {
        auto &o = counterDayObjects();
        {
            QMutexLocker lock(&o.mutex);
            o.previousAdd = qtHookData[kCounterDayAddHook];
            o.previousRemove = qtHookData[kCounterDayRemoveHook];
        }
        qtHookData[kCounterDayAddHook] = reinterpret_cast<quintptr>(&counterDayAdded);
        qtHookData[kCounterDayRemoveHook] = reinterpret_cast<quintptr>(&counterDayRemoved);
        const auto unhook = qScopeGuard([&o] {
            qtHookData[kCounterDayAddHook] = o.previousAdd;
            qtHookData[kCounterDayRemoveHook] = o.previousRemove;
        });

        QList<CounterDayCounts> after; // after[i]: once sale i + 1 is over
        for (int sale = 1; sale <= kSales; ++sale) {
            QVERIFY(sellOnce(sale));
            after << counterDayCount();
        }
        QString curve;
        for (int sale : {1, 10, 20, 30, 40, 50}) {
            const CounterDayCounts &c = after.at(sale - 1);
            curve += QStringLiteral("\n  sale %1: %2 objects, %3 timers, %4 requests")
                         .arg(sale).arg(c.objects).arg(c.timers).arg(c.requests);
        }
        qInfo().noquote() << "a day at the counter:" << curve;

        // Objects and timers: back to their level after every sale once the first sale has made
        // what a day needs once (the connection to the server, the shared views); no request
        // outlives its sale.
        const CounterDayCounts &level = after.at(1);
        for (int i = 0; i < kSales; ++i)
            QVERIFY2(after.at(i).requests == 0,
                     qPrintable(QStringLiteral("sale %1 left %2 requests alive").arg(i + 1).arg(after.at(i).requests)));
        for (int i = 2; i < kSales; ++i) {
            QVERIFY2(after.at(i).objects <= level.objects,
                     qPrintable(QStringLiteral("sale %1 left %2 objects, sale 2 %3").arg(i + 1).arg(after.at(i).objects).arg(level.objects)));
            QVERIFY2(after.at(i).timers <= level.timers,
                     qPrintable(QStringLiteral("sale %1 left %2 timers, sale 2 %3").arg(i + 1).arg(after.at(i).timers).arg(level.timers)));
        }
    }
};

QN_TEST_MAIN(tst_ECCounterDay)
#include "tst_ECCounterDay.moc"
