#include "ECOpenBillGoodsSingleton.h"
#include "ECOpenBillMiniShoppingCart.h"
#include "ECOpenBillSettlementViewController.h"
#include "ECDiscountInputView.h"
#include "ECEditGateTextField.h"
#include "ECSettlementDeductionInfoPointCell.h"
#include "ECSettlementReceivablesCell.h"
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
#include "QNTestRequests.h"
#include "QNTestToast.h"
#include "SandboxPayments.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QScrollArea>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// A counter sale is never made twice: the order commit's answer lost on its way back (held past
// the time-out, cut short, the connection reset), the sale still ends with one order, paid once,
// and the page goes on to the result the server holds; a second tap on "确认收款" after a commit
// whose outcome could not be read makes no second order either. The confirm order is priced once
// too: its answer lost as the cart goes to settlement or as the page re-prices an edit, it is
// asked again as the same action and the page shows the order the server priced, with no failure.
class tst_ECCounterCommitOnce : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;
    QList<platform::MemoryBluetoothCentral *> m_centrals;
    static constexpr qint64 kMember = 5001001;
    const QString kCommitRoute = QStringLiteral("ZODud.billing.commitOrder");
    const QString kConfirmRoute = QStringLiteral("ZODud.billing.updateGuideConfirmOrder");
    const QString kLostText = QStringLiteral("网络异常，已刷新最新状态");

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

    // The request ids the confirm orders were sent with, in order.
    QStringList confirmIds() const
    {
        return QNTestRequests::requestIds(*gateway(), kConfirmRoute);
    }

    static ECSettlementReceivablesCell *collectRow(QWidget *page)
    {
        for (auto *cell : page->findChildren<ECSettlementReceivablesCell *>())
            if (cell->isVisible())
                return cell;
        return nullptr;
    }

    // "¥123.45" (whichever currency sign) -> 12345 cents; -1 while the page shows no amount.
    static qint64 collectCents(QWidget *page)
    {
        ECSettlementReceivablesCell *row = collectRow(page);
        if (!row)
            return -1;
        QString digits = row->contentLabel()->text();
        digits.remove(QRegularExpression(QStringLiteral("[^0-9.]")));
        bool ok = false;
        const double amount = digits.toDouble(&ok);
        return ok ? qRound64(amount * 100) : -1;
    }

    // Points typed into the deduction block's "积分" row and entered.
    static bool typePoints(ECOpenBillSettlementViewController *page, const QString &points)
    {
        ECSettlementDeductionInfoPointCell *cell = nullptr;
        for (auto *candidate : page->findChildren<ECSettlementDeductionInfoPointCell *>())
            if (candidate->isVisible() && candidate->titleLabel()->text() == QStringLiteral("积分"))
                cell = candidate;
        if (!cell)
            return false;
        page->scrollView()->ensureWidgetVisible(cell, 0, 60);
        return QNTestInput::settle(cell->inputView()->textField())
            && QNTestInput::type(cell->inputView()->textField(), points)
            && QNTestInput::key(cell->inputView()->textField(), Qt::Key_Return);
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
    // Every request of the sale found its server: none was refused for want of an address.
    void cleanup() { QVERIFY(!QNTestToast::shown(QStringLiteral("服务地址未配置，请稍后重试"))); }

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

    void lostConfirmOrderIsPricedOnce_data()
    {
        QTest::addColumn<bool>("onThePage"); // lost as the page re-prices typed points, not as the cart settles
        QTest::addColumn<QString>("kind");
        for (const QString &kind : ECTestLostAnswer::kinds()) {
            QTest::addRow("the cart's settle, %s", qPrintable(kind)) << false << kind;
            QTest::addRow("points on the page, %s", qPrintable(kind)) << true << kind;
        }
    }
    void lostConfirmOrderIsPricedOnce()
    {
        QFETCH(bool, onThePage);
        QFETCH(QString, kind);
        ECTestLostAnswer::Scope lostAnswers(*gateway(), 0);
        QPointer<QNBaseViewController> root = m_harness.push(new QNBaseViewController);
        gateway()->clearReceived();
        ECOpenBillSettlementViewController *sale = nullptr;
        qint64 full = -1;
        if (onThePage) {
            sale = ECTestCart::bringToSettlement(root, {{80003, 800031, 2}}, kMember);
            QVERIFY(sale);
            QTRY_VERIFY((full = collectCents(sale)) > 1000);
            gateway()->clearReceived();
            gateway()->setBehaviour(kConfirmRoute, ECTestLostAnswer::behaviour(kind));
            QVERIFY(typePoints(sale, QStringLiteral("1000")));
            QVERIFY(ECTestLostAnswer::loseAnswer(*gateway(), kConfirmRoute, kind));
        } else {
            // The cart's own "结算", tapped as bringToSettlement does, its confirm order lost.
            QVERIFY(ECTestCart::add(root, {80003, 800031, 2}));
            ECOpenBillMiniShoppingCart *bar = ECOpenBillMiniShoppingCart::addInstanceToViewController(root);
            bar->show();
            gateway()->clearReceived();
            gateway()->setBehaviour(kConfirmRoute, ECTestLostAnswer::behaviour(kind));
            QVERIFY(QNTestInput::settle(bar->settlementBtn()));
            QVERIFY(QNTestInput::tap(bar->settlementBtn()));
            QVERIFY(ECTestLostAnswer::loseAnswer(*gateway(), kConfirmRoute, kind));
            QTRY_VERIFY_WITH_TIMEOUT((sale = qobject_cast<ECOpenBillSettlementViewController *>(nav()->topViewController()))
                                         && !nav()->isTransitionRunning() && !sale->isFirstLoad(),
                                     ECTestCart::kPatienceMs);
        }
        QVERIFY(QNTestToast::appears(kLostText));
        QTRY_VERIFY(!sale->isRequesting());
        // The order asked again was the same action: the lost request and the one after it carry
        // one id, so the server priced it once.
        const QStringList ids = confirmIds();
        QVERIFY(ids.size() >= 2);
        QVERIFY(!ids.first().isEmpty());
        QCOMPARE(ids.at(1), ids.first());
        if (onThePage)
            QTRY_COMPARE(collectCents(sale), full - 1000);
        else
            QTRY_VERIFY(collectCents(sale) > 0);
        QCOMPARE(nav()->topViewController(), sale);
        QVERIFY(!QNTestToast::shown(QStringLiteral("请求超时，请稍后重试")));
        QVERIFY(!QNTestToast::shown(QStringLiteral("服务出错，请稍后重试")));
        QVERIFY(!QNTestToast::shown(QStringLiteral("无法连接服务器，请稍后重试")));
        QVERIFY(!QNTestToast::shown(QStringLiteral("结算数据错误")));
    }
};

QN_TEST_MAIN(tst_ECCounterCommitOnce)
#include "tst_ECCounterCommitOnce.moc"
