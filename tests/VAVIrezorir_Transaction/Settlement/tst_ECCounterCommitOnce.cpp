#include "ECOpenBillGoodsSingleton.h"
#include "ECOpenBillMiniShoppingCart.h"
#include "ECOpenBillSettlementViewController.h"
#include "ECSettlementPaymentResultViewController.h"
#include "ECTestCart.h"
#include "ECTestLostAnswer.h"
#include "ECTestPrinter.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNBaseViewController.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNTestMain.h"
#include "QNTestToast.h"
#include "SandboxPayments.h"

#include <QJsonArray>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

// A counter sale is never made twice: the order commit's answer lost on its way back (held past
// the time-out, cut short, the connection reset), the sale still ends with one order, paid once,
// and the page goes on to the result the server holds; a second tap on "确认收款" after a commit
// whose outcome could not be read makes no second order either.
class tst_ECCounterCommitOnce : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;
    QList<platform::MemoryBluetoothCentral *> m_centrals;
    static constexpr qint64 kMember = 5001001;
    const QString kCommitRoute = QStringLiteral("ZODud.billing.commitOrder");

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

    int orders() const { return gateway()->service<SandboxPayments>().state().value("orders").toArray().size(); }

    // "收款", "现金收款" and "确认收款", as the cashier taps them.
    bool collectInCash(ECOpenBillSettlementViewController *sale)
    {
        if (!ECTestCart::collectWith(sale, QStringLiteral("现金收款")))
            return false;
        if (!QNTestRunner::waitFor([] { return QNAlertView::lastPresented() && QNAlertView::lastPresented()->isVisible(); }))
            return false;
        QAbstractButton *confirm = QNAlertView::lastPresented()->buttonWithTitle(QStringLiteral("确认收款"));
        if (!confirm)
            return false;
        return QNTestInput::settle(confirm) && QNTestInput::tap(confirm);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(ECTestCart::startStage(m_harness, m_dir));
        ECTestPrinter::install(m_centrals);
    }
    void cleanupTestCase()
    {
        ECTestPrinter::uninstall();
        m_harness.finish();
    }
    void init()
    {
        QVERIFY(ECTestCart::resetStage(m_harness));
        QNTestToast::clearAll();
    }

    void lostCommitMakesOneOrder_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("readAgainLost"); // the commit asked again is lost too: a second tap
        for (const QString &kind : ECTestLostAnswer::kinds()) {
            QTest::addRow("%s, found by the read again", qPrintable(kind)) << kind << false;
            QTest::addRow("%s, then a second tap", qPrintable(kind)) << kind << true;
        }
    }
    void lostCommitMakesOneOrder()
    {
        QFETCH(QString, kind);
        QFETCH(bool, readAgainLost);
        ECTestLostAnswer::Scope lostAnswers(*gateway(), 0);
        QPointer<QNBaseViewController> root = m_harness.push(new QNBaseViewController);
        ECOpenBillSettlementViewController *sale = ECTestCart::bringToSettlement(root, {{80003, 800031, 1}}, kMember);
        QVERIFY(sale);
        const int before = orders();

        SandboxGateway::Behaviour lost = ECTestLostAnswer::behaviour(kind);
        lost.times = readAgainLost ? 2 : 1;
        gateway()->setBehaviour(kCommitRoute, lost);
        QVERIFY(collectInCash(sale));
        QVERIFY(ECTestLostAnswer::loseAnswer(*gateway(), kCommitRoute, kind));
        if (readAgainLost) {
            // The read again is lost as well: the failure is told, the sale stays to be tapped again.
            QTRY_COMPARE(gateway()->count(kCommitRoute), 2);
            QVERIFY(ECTestLostAnswer::loseAnswer(*gateway(), kCommitRoute, kind));
            QVERIFY(QNTestToast::appears());
            QVERIFY(!QNTestToast::shown(QStringLiteral("网络异常，已刷新最新状态")));
            QTRY_COMPARE(nav()->topViewController(), sale);
            QTRY_VERIFY(!sale->isLoadingShown());
            QCOMPARE(orders(), before + 1);
            QNTestToast::clearAll();
            QVERIFY(collectInCash(sale));
        }

        auto *result = waitForTop<ECSettlementPaymentResultViewController>();
        QVERIFY(result);
        QTRY_COMPARE(result->leftBtn()->text(), QStringLiteral("打印小票"));
        // One order, paid once, whatever was sent meanwhile.
        QCOMPARE(orders(), before + 1);
        const qint64 made = gateway()->service<SandboxPayments>().lastParentOrderNo();
        QCOMPARE(gateway()->service<SandboxPayments>().order(made)->value("status").toString(), QStringLiteral("paid"));
        if (!readAgainLost)
            QVERIFY(QNTestToast::appears(QStringLiteral("网络异常，已刷新最新状态")));
        QVERIFY(!QNTestToast::shown(QStringLiteral("下单出现异常")));
    }
};

QN_TEST_MAIN(tst_ECCounterCommitOnce)
#include "tst_ECCounterCommitOnce.moc"
