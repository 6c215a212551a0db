// A payment's status told by answers the app cannot read, as the cashier meets them: the result
// page's manual query, the pay answer of scan-to-collect, the status read again after a lost pay
// answer and the check of a membership payment said to be made. The money may have been taken,
// so such an answer never shows a payment made and never offers to collect again: the payment
// stays open, its query by hand still offered, and the cashier is told.

#include "ECTestCart.h"
#include "ECTestLostAnswer.h"
#include "QNTestMain.h"
#include "BluetoothCentral.h"
#include "ECBluetoothManager.h"
#include "ECScanCollectViewController.h"
#include "ECService.h"
#include "ECSettlementOrderModel.h"
#include "ECSettlementPayResultModel.h"
#include "ECSettlementPaymentResultViewController.h"
#include "ECSettlementRecivablesModule.h"
#include "ECSettlementResultStatusIconCell.h"
#include "ECTestPrinter.h"
#include "QNBaseViewController.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNScanFrameSource.h"
#include "QNTestBadAnswers.h"
#include "QNTestInput.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxPayments.h"

#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {
const QString kPsuPayRoute = QStringLiteral("/zodud/ec/guideOpenBill/payOperate");
const QString kPsuStatusApi = QStringLiteral("ZODud.billing.getPaymentStatusInfo");
const QString kPsuFinishRoute = QStringLiteral("/zodud/ec/guideOpenBill/queryFinishInfo");
const QString kPsuAbilityApi = QStringLiteral("ZODud.billing.queryPaymentAbilityList");
const QString kPsuTold = QStringLiteral("支付状态数据有误，请稍后重试");
const QString kPsuWaiting = QStringLiteral("已发起支付请求，请手动查询收款状态");
// A code the sandbox pays at once.
const QString kPsuPayingCode = QStringLiteral("284567890123456789");

QJsonObject psuOk(const QJsonValue &data)
{
    return {{"errcode", "0"}, {"errmsg", "success"}, {"data", data}};
}
} // namespace

class tst_ECPaymentStatusUnreadable : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;

    SandboxGateway *gateway() const { return m_harness.gateway(); }
    QNNavigationViewController *nav() const { return m_harness.navigation(); }

    void serveBad(const QString &route, int kind)
    {
        gateway()->setBehaviour(route, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
    }

    // The seven with what each leaves: "told" (what the cashier is told, empty: nothing) and
    // "paid" (whether the payment shows as made). `readable` lists the kinds whose answer still
    // says how the payment stands; the bytes the engine refuses tell `bytesTold` and leave the
    // payment shown as made when `bytesPaid`.
    static void addRows(const QList<SandboxGateway::DataFault> &readable, const QString &bytesTold, bool bytesPaid)
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("told");
        QTest::addColumn<bool>("paid");
        const QList<QNTestBadAnswers::Kind> all = QNTestBadAnswers::kinds();
        for (int k = 0; k < all.size(); ++k) {
            const SandboxGateway::DataFault fault = all.at(k).fault;
            if (readable.contains(fault))
                QTest::newRow(all.at(k).name) << k << QString() << true;
            else if (QNTestBadAnswers::unreadableBytes(fault))
                QTest::newRow(all.at(k).name) << k << bytesTold << bytesPaid;
            else
                QTest::newRow(all.at(k).name) << k << kPsuTold << false;
        }
    }

    static ECSettlementResultStatusIconCell *statusCell(ECSettlementPaymentResultViewController *page)
    {
        return qobject_cast<ECSettlementResultStatusIconCell *>(
            page->tableView()->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(0, 0)));
    }

    // The result page shows the payment open: its header, "继续开单" and "手动查询", never
    // "重新收款" nor a receipt to print.
    static bool showsOpen(ECSettlementPaymentResultViewController *page)
    {
        return page->viewModel()->payInfo().payResultStatus == ECSettlementPayResultModel::Waiting
               && page->leftBtn()->text() == QStringLiteral("继续开单")
               && page->rightBtn()->text() == QStringLiteral("手动查询") && statusCell(page)
               && statusCell(page)->statusLabel()->text() == kPsuWaiting;
    }
    static bool showsPaid(ECSettlementPaymentResultViewController *page)
    {
        return page->viewModel()->payInfo().payResultStatus == ECSettlementPayResultModel::Succeeded
               && page->leftBtn()->text() == QStringLiteral("打印小票") && statusCell(page)
               && statusCell(page)->statusLabel()->text() == QStringLiteral("收款成功");
    }

    // A counter-billing order of 12.50 committed on the sandbox for the pay code method.
    std::optional<ECSettlementOrderModel> commitOnGateway()
    {
        const QVariantMap body{{"channelType", "9"},     {"sceneSource", 2},    {"sourceType", 0},
                               {"bizLineType", 6},       {"confirmOrderKey", "CK-1"},
                               {"orderAmount", "12.50"}, {"productCode", 1005}, {"tradeTrackId", "TT-1"}};
        std::optional<ECSettlementOrderModel> order;
        bool done = false;
        ECService::postWithLumexorUrl(
            QStringLiteral("ZODud.billing.commitOrder"), QString(), body,
            [&](const PZNetworkResponseModel &response) {
                order = ECSettlementOrderModel::fromJson(response.data.toObject());
                done = true;
            },
            [&](const PZNetworkResponseModel &, const PZNetworkError &) { done = true; });
        if (!QNTestRunner::waitFor([&] { return done; }) || !order)
            return std::nullopt;
        order->currentCodeType = 1005;
        order->bizLineType = 6;
        order->tradeTrackId = QStringLiteral("TT-1");
        return order;
    }

    // Scan-to-collect for the order with a typed pay code, as the cashier collects.
    ECScanCollectViewController *collect(const ECSettlementOrderModel &order)
    {
        auto *page = new ECScanCollectViewController;
        page->setArgs({order, 0, QVariantMap()});
        page->setFrameSource(new QNImageFrameSource);
        m_harness.push(page);
        if (!QNTestRunner::waitFor([page] { return page->entryButton() != nullptr; }))
            return nullptr;
        if (!QNTestInput::settle(page->entryButton()) || !QNTestInput::tap(page->entryButton()))
            return nullptr;
        if (!QNTestRunner::waitFor([page] { return page->searchTextField() && page->searchTextField()->isVisible(); }))
            return nullptr;
        if (!QNTestInput::type(page->searchTextField(), kPsuPayingCode) || !QNTestInput::tap(page->collectButton()))
            return nullptr;
        return page;
    }

    ECSettlementPaymentResultViewController *resultOnTop()
    {
        if (!QNTestRunner::waitFor([this] {
                return qobject_cast<ECSettlementPaymentResultViewController *>(nav()->topViewController())
                    && !nav()->isTransitionRunning();
            }))
            return nullptr;
        auto *page = qobject_cast<ECSettlementPaymentResultViewController *>(nav()->topViewController());
        return QNTestInput::settle(page->rightBtn()) ? page : nullptr;
    }

    QString orderState(qint64 parentOrderNo) const
    {
        return gateway()->service<SandboxPayments>().order(parentOrderNo)->value("status").toString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ECTestCart::startStage(m_harness, m_dir));
        // The radio is on and no printer is connected: a paid result prints nothing.
        platform::BluetoothCentrals::setFactory([] {
            auto central = std::make_unique<platform::MemoryBluetoothCentral>();
            central->currentState = platform::BluetoothCentral::PoweredOn;
            return std::unique_ptr<platform::BluetoothCentral>(std::move(central));
        });
    }
    void cleanupTestCase()
    {
        ECTestPrinter::reset();
        platform::BluetoothCentrals::setFactory({});
        m_harness.finish();
    }
    void init()
    {
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, QNTestRunner::kPatienceMs);
        QVERIFY(m_harness.reset());
        ECTestPrinter::reset();
        QNTestToast::clearAll();
        gateway()->setFixture(kPsuFinishRoute, psuOk(QJsonObject{{"keyValues", QJsonArray{}}}));
    }
    void cleanup()
    {
        gateway()->clearBehaviours();
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, QNTestRunner::kPatienceMs);
        QNTestToast::clearAll();
        QVERIFY(m_harness.reset());
    }

    // "手动查询" on an open payment whose trade is done, the status given as text. Only an answer
    // that still reads as that status turns the page to paid.
    void manualQueryIsTold_data()
    {
        addRows({SandboxGateway::DataFault::HugeRows}, QStringLiteral("服务出错，请稍后重试"), false);
    }
    void manualQueryIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, told);
        QFETCH(bool, paid);
        gateway()->setFixture(kPsuStatusApi, psuOk(QJsonObject{{"tradeId", "T-8001"}, {"tradeStatus", "1"}}));
        serveBad(kPsuStatusApi, kind);
        ECSettlementPayResultModel info;
        info.payResultStatus = ECSettlementPayResultModel::Waiting;
        info.parentOrderNo = 202612170001LL;
        info.ecBizWid = QStringLiteral("10086");
        info.tradeId = QStringLiteral("T-8001");
        m_harness.push(new QNBaseViewController);
        auto *page = ECSettlementPaymentResultViewController::open(nav()->topViewController(), {info, 6}, false);
        QVERIFY(page);
        QTRY_VERIFY(!nav()->isTransitionRunning());
        QN_SETTLE(page->rightBtn());
        QVERIFY(showsOpen(page));
        QN_TAP(page->rightBtn());
        QTRY_COMPARE(gateway()->count(kPsuStatusApi), 1);
        QTRY_VERIFY(!page->isLoadingShown());
        if (paid) {
            QTRY_VERIFY(showsPaid(page));
            QVERIFY(!QNTestToast::shown());
            return;
        }
        QVERIFY(QNTestToast::consume(told));
        QVERIFY(showsOpen(page));
        // The query by hand is still there for the next try.
        QVERIFY(page->rightBtn()->isEnabled() && page->rightBtn()->isVisible());
    }

    // The pay answer of a code the sandbox pays: the money is taken whatever the answer says.
    // Bytes the engine cannot read are a lost answer, judged by the status read again; an answer
    // that reads but says nothing of the payment leaves it open, told.
    void payAnswerIsTold_data()
    {
        addRows({SandboxGateway::DataFault::HugeRows, SandboxGateway::DataFault::FirstKeyOnly},
                QStringLiteral("网络异常，已刷新最新状态"), true);
    }
    void payAnswerIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, told);
        QFETCH(bool, paid);
        ECTestLostAnswer::Scope lostAnswers(*gateway(), 0);
        const std::optional<ECSettlementOrderModel> order = commitOnGateway();
        QVERIFY(order);
        serveBad(kPsuPayRoute, kind);
        QVERIFY(collect(*order));
        ECSettlementPaymentResultViewController *result = resultOnTop();
        QVERIFY(result);
        QCOMPARE(orderState(order->orderInfo.parentOrderNo), QStringLiteral("paid"));
        QCOMPARE(gateway()->count(kPsuPayRoute), 1);
        if (!told.isEmpty())
            QVERIFY(QNTestToast::consume(told));
        else
            QVERIFY(!QNTestToast::shown());
        if (paid) {
            QVERIFY(showsPaid(result));
            return;
        }
        QVERIFY(showsOpen(result));
        // The query by hand asks about this very trade and finds it paid.
        QN_TAP(result->rightBtn());
        QTRY_VERIFY(showsPaid(result));
        QVERIFY(!gateway()->lastParam(kPsuStatusApi).value("tradeId").toString().isEmpty());
    }

    // The pay answer is lost after the money was taken and the status read again cannot be read:
    // the payment stays open, not failed with "重新收款".
    void rereadAfterALostPayAnswerIsTold_data()
    {
        // The status keeps only "parentOrderNo" with the first key: nothing of the payment.
        addRows({SandboxGateway::DataFault::HugeRows, SandboxGateway::DataFault::HtmlTexts},
                QStringLiteral("服务出错，请稍后重试"), false);
    }
    void rereadAfterALostPayAnswerIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, told);
        QFETCH(bool, paid);
        const QString lost = ECTestLostAnswer::kinds().constFirst();
        ECTestLostAnswer::Scope lostAnswers(*gateway(), 0);
        const std::optional<ECSettlementOrderModel> order = commitOnGateway();
        QVERIFY(order);
        gateway()->setBehaviour(kPsuPayRoute, ECTestLostAnswer::behaviour(lost));
        serveBad(kPsuStatusApi, kind);
        QVERIFY(collect(*order));
        QVERIFY(ECTestLostAnswer::loseAnswer(*gateway(), kPsuPayRoute, lost));
        ECSettlementPaymentResultViewController *result = resultOnTop();
        QVERIFY(result);
        QCOMPARE(orderState(order->orderInfo.parentOrderNo), QStringLiteral("paid"));
        if (paid) {
            QVERIFY(QNTestToast::consume(QStringLiteral("网络异常，已刷新最新状态")));
            QVERIFY(showsPaid(result));
            return;
        }
        QVERIFY(QNTestToast::consume(told));
        QVERIFY(showsOpen(result));
        QVERIFY(result->viewModel()->payInfo().failReason.isEmpty());
    }
};

QN_TEST_MAIN(tst_ECPaymentStatusUnreadable)
#include "tst_ECPaymentStatusUnreadable.moc"
