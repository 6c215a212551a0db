// A day at the counter, in memory: sale after sale in one process (the billing page opened from
// the workbench, goods in the cart, settlement, cash collected, the result page, back to the
// workbench), on the in-process sandbox gateway, as tst_ECCounterDay sells (that test keeps
// the objects and timers a sale leaves; the memory, which depends on the machine's allocator
// and load, is measured here).
//
// After thirty sales of warm-up (what a day makes once: the connection, the shared views, and the
// bounded stores filled: the gateway keeps its last 64 answers to replay, about thirty sales), each
// round sells ten more. A round's figure is the resident memory those ten sales left behind
// (after the last one is back on the workbench) against the baseline measured in the same round:
// what a sale of it holds while its settlement page is up, above the workbench it started from
// (the median of the round's ten).
// A sale that kept all it held would give 10; one that keeps nothing, 0. Resident memory is
// read as the system counts it (VmRSS) after the heap has handed back what it holds free, with
// one heap for every thread, so that the in-process server's worker threads, each with an arena
// of its own and its own high-water mark, stay out of the app's figure.

#include "ECOpenBillGoodsListViewController.h"
#include "ECOpenBillMainContainer.h"
#include "ECOpenBillMiniShoppingCart.h"
#include "ECOpenBillSettlementViewController.h"
#include "ECSettlementPaymentResultViewController.h"
#include "ECTestCart.h"
#include "ECTestPrinter.h"
#include "ECTestStore.h"
#include "PZAppLogManager.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNBarButtonItem.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNTestInput.h"
#include "QNTestNetworkLog.h"
#include "QNUserDefaults.h"
#include "SandboxGateway.h"
#include "SandboxPayments.h"

#include "QNBenchRatio.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kWarmUpSales = 30;
constexpr int kSalesPerRound = 10;
constexpr int kRounds = 6;
constexpr qint64 kMember = 5001001;

double residentMb()
{
    malloc_trim(0);
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

void flushDeferredDeletes()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

class CounterDay
{
public:
    bool start()
    {
        mallopt(M_ARENA_MAX, 1);
        QLoggingCategory::setFilterRules(QStringLiteral("qn.debug=false\n*.warning=false"));
        PZAppLogManager::setAutoRecord(true);
        if (!m_dir.isValid() || !ECTestCart::startStage(m_harness, m_dir))
            return false;
        ECTestPrinter::install(m_centrals);
        if (!ECTestCart::resetStage(m_harness))
            return false;
        m_harness.gateway()->service<SandboxPayments>().reset();
        QNUserDefaults::setDict({{QStringLiteral("wid"), QString::fromLatin1(ECTestStore::kWid)}},
                                QString::fromLatin1(AMUserInfoModelKey));
        return true;
    }

    void finish()
    {
        ECTestPrinter::uninstall();
        PZAppLogManager::setAutoRecord(false);
        QNTestNetworkLog::clear();
        m_harness.finish();
    }

    // One sale from the workbench back to it; `atSettlement` runs while its settlement page is up.
    // False (with the step told) when a step never came.
    bool sell(int sale, const std::function<void()> &atSettlement = {})
    {
        auto failed = [sale](const char *step) {
            std::fprintf(stderr, "sale %d: %s\n", sale, step);
            return false;
        };
        QNNavigationViewController *nav = m_harness.navigation();
        ECOpenBillMiniShoppingCart::resetSettleDebounce();
        m_harness.gateway()->clearReceived();
        auto *billing = m_harness.push(new ECOpenBillMainContainer);
        auto *list = billing->subViewControllerArray().isEmpty()
            ? nullptr
            : qobject_cast<ECOpenBillGoodsListViewController *>(billing->subViewControllerArray().first());
        if (!list || !QTest::qWaitFor([&] { return !list->dataList().isEmpty() && !list->isLoadingShown(); }, ECTestCart::kPatienceMs))
            return failed("no goods");
        ECOpenBillSettlementViewController *settlement = ECTestCart::bringToSettlement(billing, {{80003, 800031, 1}}, kMember);
        if (!settlement)
            return failed("no settlement");
        if (atSettlement)
            atSettlement();
        if (!ECTestCart::collectWith(settlement, QStringLiteral("现金收款")))
            return failed("no cash collection");
        if (!QTest::qWaitFor([] { return QNAlertView::lastPresented() && QNAlertView::lastPresented()->isVisible(); },
                             ECTestCart::kPatienceMs))
            return failed("no confirmation");
        QAbstractButton *confirm = QNAlertView::lastPresented()->buttonWithTitle(QStringLiteral("确认收款"));
        if (!QNTestInput::settle(confirm) || !QNTestInput::tap(confirm))
            return failed("confirmation out of reach");
        ECSettlementPaymentResultViewController *result = nullptr;
        if (!QTest::qWaitFor(
                [&] {
                    return (result = qobject_cast<ECSettlementPaymentResultViewController *>(nav->topViewController()))
                        && !nav->isTransitionRunning() && result->leftBtn()->text() == QStringLiteral("打印小票");
                },
                ECTestCart::kPatienceMs))
            return failed("no result page");
        QNBarButtonItem *back = QNNavigationViewController::leftBarButtonItem(result);
        if (!back || !back->customView() || !QNTestInput::settle(back->customView()) || !QNTestInput::tap(back->customView()))
            return failed("no way back");
        if (!QTest::qWaitFor([&] { return nav->viewControllers().size() == 1 && !nav->isTransitionRunning(); },
                             ECTestCart::kPatienceMs))
            return failed("not back on the workbench");
        flushDeferredDeletes();
        return true;
    }

private:
    QTemporaryDir m_dir;
    QNPageHarness m_harness;
    QList<platform::MemoryBluetoothCentral *> m_centrals;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    CounterDay day;
    if (!day.start()) {
        std::fprintf(stderr, "the counter stage did not start\n");
        return 1;
    }
    int sale = 0;
    for (int i = 0; i < kWarmUpSales; ++i) {
        if (!day.sell(++sale))
            return 1;
    }
    std::vector<double> ratios;
    for (int round = 0; round < kRounds; ++round) {
        const double before = residentMb();
        // The baseline is read at every sale of the round and its median taken: one sale's
        // figure is a few dozen pages, and a single reading of it moves by half its size with
        // where the heap happens to stand.
        std::vector<double> helds;
        for (int i = 0; i < kSalesPerRound; ++i) {
            const double start = residentMb();
            if (!day.sell(++sale, [&] { helds.push_back(residentMb() - start); }))
                return 1;
        }
        const double kept = residentMb() - before;
        std::sort(helds.begin(), helds.end());
        const double held = helds.empty() ? 0 : (helds[(helds.size() - 1) / 2] + helds[helds.size() / 2]) / 2;
        std::printf("round %d: %d sales kept %.2f MB; one sale held %.2f MB\n", round + 1, kSalesPerRound, kept, held);
        if (held > 0)
            ratios.push_back(kept / held);
    }
    qnbench::printRatio("ten sales kept vs one sale held", ratios, "<=", 1);
    day.finish();
    return 0;
}
