// The collection module against the sandbox gateway: the method query's body and the sheet's
// rows per flow, the merchant's taps on the sheet (cash with its confirmation, pay code, send to
// the customer, a tap outside), the commit body and what follows each answer (finished, unpaid,
// refused, no method enabled, a zero amount), and the router action that starts it.

#include "ECTestCart.h"
#include "ECTestStore.h"
#include "QNTestMain.h"
#include "SandboxPayQR.h"
#include "CTMediator.h"
#include "CTMediatorParams.h"
#include "ECAlertController.h"
#include "ECOpenBillGoodsSingleton.h"
#include "ECSettlementPayMethodCell.h"
#include "ECSettlementPayMethodPopController.h"
#include "ECScanCollectViewController.h"
#include "ECSendCustomerQRCodeViewController.h"
#include "ECSettlementPaymentResultViewController.h"
#include "ECSettlementRecivablesModule.h"
#include "QNPageOpen.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNBaseViewController.h"
#include "QNClassRegistry.h"
#include "QNGlobalVariable.h"
#include "QNLog.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNSVP.h"
#include "QNTestBadAnswers.h"
#include "QNTestInput.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "QNUserDefaults.h"
#include "SandboxPayments.h"
#include "SandboxRecharge.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {
// Its count tells how a run went: 0 when the run needs no choice of method, as with a zero amount,
// 1 for a usual run and 2 when it was started twice.
const QString kRmAbilityRoute = QStringLiteral("ZODud.billing.queryPaymentAbilityList");
const QString kRmCommitRoute = QStringLiteral("ZODud.billing.commitOrder");
// Recharge and membership orders (sourceType 2 and 3) are committed here, counter and consume
// orders (sourceType 0) on the route above.
const QString kRmRechargeCommitRoute = QStringLiteral("ZODud.recharge.commitDirectTradeConfirmOrder");

class RmStandInModel : public QObject
{
    Q_OBJECT
public:
    // Holds an ECSettlementPayResultModel and is read back with value<>(). That gives a
    // default-built model when nothing was stored, so cases first make sure that the page is
    // there.
    QVariant payInfo;
    qint64 bizLineType = 0;
};

// Stands in for the payment result page, with what its entry is handed.
class RmStandInPage : public QNBaseViewController
{
    Q_OBJECT
public:
    explicit RmStandInPage(QWidget *parent = nullptr)
        : QNBaseViewController(parent)
    {
        // The member initializer creates the model without a parent. Taking it over here ties its
        // life to the page, so it is freed with it.
        m_model->setParent(this);
    }
    RmStandInModel *model() const { return m_model; }

private:
    RmStandInModel *m_model = new RmStandInModel;
};

// A counter sale with a trade id and a remark, both of which cases look for again in the commit
// body. Cases for other flows change sourceType and bizLineType and empty the fields that their
// flow does not use.
ECSettlementOrderParamsModel rmCounterOrder(const QString &amount)
{
    ECSettlementOrderParamsModel params;
    params.sceneSource = 2;
    params.channelType = QStringLiteral("9");
    params.bizLineType = 6;
    params.confirmOrderKey = QStringLiteral("CK-1");
    params.tradeTrackId = QStringLiteral("TT-1");
    params.orderAmount = amount;
    params.sourceType = 0;
    params.cashierBizRequest.comment = QStringLiteral("备注");
    return params;
}
} // namespace

class tst_ECSettlementRecivablesModule : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Destroyed before m_dir, which is declared above it, so the stage's directory is still there
    // while the harness goes down.
    QNPageHarness m_harness;
    // A QPointer, so it turns null when the page is deleted. refusedCommit relies on this to see
    // that the page has left.
    QPointer<QNBaseViewController> m_page;

    SandboxGateway *gateway() const { return m_harness.gateway(); }
    QNNavigationViewController *nav() const { return m_harness.navigation(); }

    // Pushes an empty page for the module to work on, hands over the order and only then starts
    // the run, which reads it. Use the returned pointer only while m_page lives; refusedCommit
    // looks at m_page first for this reason.
    ECSettlementRecivablesModule *startModule(const ECSettlementOrderParamsModel &params)
    {
        m_page = m_harness.push(new QNBaseViewController);
        auto *module = ECSettlementRecivablesModule::moduleWithParentViewController(m_page);
        module->orderParamsModel = params;
        module->handleRecivablesAction();
        return module;
    }

    // A sheet on its way out can still be a child of the window, so being found is not enough: it
    // must be presented and not closing. Null means that no sheet is open for a tap.
    ECSettlementPayMethodPopController *sheet() const
    {
        for (auto *candidate : m_harness.window()->findChildren<ECSettlementPayMethodPopController *>())
            if (candidate->isPresented() && !candidate->isClosing())
                return candidate;
        return nullptr;
    }

    // Asks for a method query as well as a sheet, so a sheet without any query behind it would not
    // pass. It gives false when the time is up, so callers wrap it in QVERIFY.
    bool waitForSheet() const
    {
        return QNTestRunner::waitFor([this] { return gateway()->count(kRmAbilityRoute) > 0 && sheet() != nullptr; });
    }

    // Pop-ups a case left on screen go with it.
    void closeOverlays()
    {
        // findChildren returns a finished list of pointers, so deleting the overlays does not
        // disturb the loop over it.
        for (auto *overlay : m_harness.window()->findChildren<ECPresentationOverlay *>())
            delete overlay;
        // Searched anew after the overlays are gone, so an alert that was deleted along with one
        // of them is not in this list.
        for (auto *alert : m_harness.window()->findChildren<QNAlertController *>())
            delete alert;
        // Lets the event loop run so that work queued by the deletions is done before the caller
        // goes on.
        QTest::qWait(10);
    }

    // Gives null when no sheet is open and also when the row is scrolled out of view, since only
    // visible cells are searched.
    ECSettlementPayMethodCell *row(const QString &title) const
    {
        ECSettlementPayMethodPopController *pop = sheet();
        if (!pop)
            return nullptr;
        for (QNTableViewCell *cell : pop->tableView()->visibleCells()) {
            auto *methodCell = qobject_cast<ECSettlementPayMethodCell *>(cell);
            // The name stands in the centre label for a method without a description and in the
            // top label for one with it, so both are compared.
            if (methodCell
                && (methodCell->centerTitleLabel()->text() == title || methodCell->topTitleLabel()->text() == title))
                return methodCell;
        }
        return nullptr;
    }

    QStringList rowTitles() const
    {
        QStringList titles;
        ECSettlementPayMethodPopController *pop = sheet();
        if (!pop)
            return titles;
        QList<QNTableViewCell *> cells = pop->tableView()->visibleCells();
        // Sorted by position on screen, so the result is the order the merchant sees, whatever
        // order visibleCells uses.
        std::sort(cells.begin(), cells.end(), [](QNTableViewCell *a, QNTableViewCell *b) { return a->y() < b->y(); });
        for (QNTableViewCell *cell : cells) {
            auto *methodCell = qobject_cast<ECSettlementPayMethodCell *>(cell);
            // A visible bgView2 means the layout with the name alone, whose text is in the centre
            // label; otherwise the name is the top label of the two-line layout.
            titles << (methodCell->bgView2()->isVisible() ? methodCell->centerTitleLabel()->text()
                                                           : methodCell->topTitleLabel()->text());
        }
        return titles;
    }

    RmStandInPage *pushedPage(const char *className) const
    {
        if (!QNTestRunner::waitFor([this] { return !nav()->isTransitionRunning() && nav()->topViewController() != m_page; }))
            return nullptr;
        QWidget *top = nav()->topViewController();
        if (!top || top == m_page.data() || top->property("rmClassName").toString() != QLatin1String(className))
            return nullptr;
        return qobject_cast<RmStandInPage *>(top);
    }

    static QJsonObject lastParam(SandboxGateway *gateway, const QString &route) { return gateway->lastParam(route); }

    // The page of `T` pushed over the module's page.
    template<class T>
    T *pushedOwnPage() const
    {
        // The same wait as in pushedPage, but for pages that open as themselves: the real type is
        // tested and no property is needed.
        if (!QNTestRunner::waitFor([this] { return !nav()->isTransitionRunning() && nav()->topViewController() != m_page; }))
            return nullptr;
        // Null when the page on top is of another type, so a run that ends on the wrong page fails
        // in the caller's QVERIFY.
        return qobject_cast<T *>(nav()->topViewController());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ECTestCart::startStage(m_harness, m_dir));
        // The result page (another feature's) stands in through its entry, with what it is handed.
        QNPageEntry<ECSettlementPaymentResultArgs>::install(
            [](QWidget *from, const ECSettlementPaymentResultArgs &args, bool animated) -> QWidget * {
                auto *page = new RmStandInPage;
                page->setProperty("rmClassName", QStringLiteral("ECSettlementPaymentResultViewController"));
                // Keeps what the module handed over, so cases can check the arguments without the
                // real page being built.
                page->model()->payInfo = QVariant::fromValue(args.payInfo);
                page->model()->bizLineType = args.bizLineType;
                return QNJumpVCViewModel::pushPage(from, page, animated);
            });
    }

    void cleanupTestCase()
    {
        ECSettlementPaymentResultViewController::registerEntry();
        m_harness.finish();
    }

    void init()
    {
        // Pop-ups are taken down before the harness resets, so that the reset does not meet a
        // sheet or alert of the last case.
        closeOverlays();
        QVERIFY(m_harness.reset());
        gateway()->service<SandboxPayments>().reset();
        // resultPageGetsTheOrdersOwnLine marks the shared cart as virtual goods; without this the
        // mark would stay for later cases.
        ECOpenBillGoodsSingleton::clearInstance();
        ECTestStore::actAsStore();
        QTest::qWait(10);
        QNSVP::dismissAll();
        // Cases search the recent messages for a text, so a message left from an earlier case
        // would let them pass wrongly.
        QNSVP::clearRecentMessages();
    }

    void methodQueryAndRowsPerFlow_data()
    {
        QTest::addColumn<qint64>("sourceType");
        QTest::addColumn<qint64>("bizLineType");
        QTest::addColumn<QString>("tradeTrackId");
        QTest::addColumn<QStringList>("rows");
        const QStringList all{"现金收款", "扫码收款", "发送给顾客", "记账收款"};
        // Qt Test checks each value's type against its column, so plain integers need the cast to
        // qint64.
        QTest::newRow("counter billing") << qint64(0) << qint64(6) << "TT-1" << all;
        QTest::newRow("virtual goods") << qint64(0) << qint64(11) << "TT-2" << all;
        QTest::newRow("consume, no trace id") << qint64(0) << qint64(3) << QString() << all;
        // sourceType 2 and 3 lose the "发送给顾客" row, while the three lines under sourceType 0 get
        // all four.
        QTest::newRow("recharge: no sending to the customer") << qint64(2) << qint64(2) << QString()
                                                              << QStringList{"现金收款", "扫码收款", "记账收款"};
        QTest::newRow("membership opening") << qint64(3) << qint64(8) << QString()
                                            << QStringList{"现金收款", "扫码收款", "记账收款"};
    }

    // Starts a run per kind of order, checks the query it sent and then the sheet that the answer
    // produced.
    void methodQueryAndRowsPerFlow()
    {
        QFETCH(qint64, sourceType);
        QFETCH(qint64, bizLineType);
        QFETCH(QString, tradeTrackId);
        QFETCH(QStringList, rows);
        ECSettlementOrderParamsModel params = rmCounterOrder(QStringLiteral("12.50"));
        params.sourceType = sourceType;
        params.bizLineType = bizLineType;
        params.tradeTrackId = tradeTrackId;
        auto *module = startModule(params);
        QVERIFY(waitForSheet());
        const QJsonObject body = lastParam(gateway(), kRmAbilityRoute);
        QCOMPARE(body.value("bizLineType"), QJsonValue(bizLineType));
        // The query sends the channel as the number 9, although the order holds it as text; the
        // commit sends it as the text "9".
        QCOMPARE(body.value("channelType"), QJsonValue(9));
        QCOMPARE(body.value("sceneSource"), QJsonValue(2));
        // An empty trade id is left out of the body altogether and not sent as an empty text.
        QCOMPARE(body.contains("tradeTrackId"), !tradeTrackId.isEmpty());
        if (!tradeTrackId.isEmpty())
            QCOMPARE(body.value("tradeTrackId"), QJsonValue(tradeTrackId));
        // Retried, because the sheet can count as presented before its rows are laid out.
        QTRY_COMPARE(rowTitles(), rows);
        QCOMPARE(module->paymentMethodList().size(), rows.size());
        // The sheet is one 70-point row per method and the last has no bottom line.
        QCOMPARE(sheet()->tableView()->height(), int(70 * rows.size()));
        // Four rows make 4 × 70 = 280 and three make 210, with the line hidden on the last row
        // only.
        QVERIFY(row(rows.last())->hideSeparatedLine());
        QVERIFY(!row(rows.first())->hideSeparatedLine());
        // A method with a description shows it under the name; one without, the name alone.
        QVERIFY(row(QStringLiteral("扫码收款"))->bgView1()->isVisible());
        QCOMPARE(row(QStringLiteral("扫码收款"))->bottomTitleLabel()->text(), QStringLiteral("扫描顾客的付款码"));
        QVERIFY(row(QStringLiteral("现金收款"))->bgView2()->isVisible());
        QVERIFY(!row(QStringLiteral("现金收款"))->bgView1()->isVisible());
        // Showing the sheet must not commit anything; that waits for the merchant's choice.
        QVERIFY(!gateway()->count(kRmCommitRoute));
    }

    void manyMethodsStopAtSixTenthsOfTheScreen()
    {
        QJsonArray methods;
        // Twelve rows would need 12 × 70 = 840, so the limit shows as long as the sheet is less
        // than 1400 high (0.6 × 1400 = 840).
        for (int i = 0; i < 12; ++i)
            methods.append(QJsonObject{{"paymentMethodId", 100 + i}, {"productCode", 5000 + i},
                                       {"paymentMethodName", QStringLiteral("方式%1").arg(i)}});
        gateway()->service<SandboxPayments>().setPaymentMethods(methods);
        startModule(rmCounterOrder(QStringLiteral("1.00")));
        QVERIFY(waitForSheet());
        ECSettlementPayMethodPopController *pop = sheet();
        // The expected limit is rounded to whole pixels; a height of 667, for example, gives 400.2
        // and so 400.
        QTRY_COMPARE(pop->tableView()->height(), int(std::lround(0.6 * pop->height())));
        QN_SETTLE(pop->tableView());
        // QRect::bottom() is top + height - 1, so a table that ends at the sheet's lower edge
        // gives height - 1.
        QCOMPARE(pop->tableView()->geometry().bottom(), pop->height() - 1);
        // A scroll range above zero proves that the rows cut off by the limit can still be
        // reached.
        QVERIFY(pop->tableView()->verticalScrollBar()->maximum() > 0);
        QCOMPARE(pop->dataSource().size(), 12);
    }

    void commitBodyPerFlow_data()
    {
        QTest::addColumn<qint64>("sourceType");
        QTest::addColumn<qint64>("bizLineType");
        QTest::addColumn<QString>("route");
        QTest::newRow("counter billing") << qint64(0) << qint64(6) << kRmCommitRoute;
        QTest::newRow("consume") << qint64(0) << qint64(3) << kRmCommitRoute;
        QTest::newRow("recharge") << qint64(2) << qint64(2) << kRmRechargeCommitRoute;
        QTest::newRow("membership opening") << qint64(3) << qint64(8) << kRmRechargeCommitRoute;
    }

    // Calls the commit directly with a made-up method, with no sheet and no confirmation, so that
    // the body alone is under test in each flow.
    void commitBodyPerFlow()
    {
        QFETCH(qint64, sourceType);
        QFETCH(qint64, bizLineType);
        QFETCH(QString, route);
        // True for recharge and membership, which share the second route, the entryType field and
        // the nested method record.
        const bool rechargeLike = sourceType != 0;
        // The 15.00 here and the 1500 given to the recharge's confirm order below are the same
        // price, so they must be changed together.
        ECSettlementOrderParamsModel params = rmCounterOrder(QStringLiteral("15.00"));
        params.sourceType = sourceType;
        params.bizLineType = bizLineType;
        // A consume order keeps its data in consumeBizRequest, so the cashier's request is emptied
        // and the remark moves there.
        if (bizLineType == 3) {
            params.cashierBizRequest = {};
            params.isHiddenCancelPayment = true;
            params.consumeBizRequest.orderEntrance = 4;
            params.consumeBizRequest.comment = QStringLiteral("消费备注");
        }
        if (rechargeLike) {
            params.cashierBizRequest = {};
            params.entryType = QStringLiteral("3");
            params.confirmOrderKey.clear();
            // Only the membership sends 1; recharge, counter and consume all send 0, which the
            // body check below repeats.
            params.payOrRecharge = sourceType == 3 ? 1 : 0;
        }
        // A recharge commit pays a confirm order the server priced at the same amount.
        if (sourceType == 2)
            params.confirmOrderKey = gateway()->service<SandboxRecharge>().open(QStringLiteral("7001"), QString(), 1001, 1500);
        // Does the first steps of startModule but leaves out handleRecivablesAction, which would
        // query the methods and open a sheet.
        m_page = m_harness.push(new QNBaseViewController);
        auto *module = ECSettlementRecivablesModule::moduleWithParentViewController(m_page);
        module->orderParamsModel = params;
        ECSettlementPaymentMethodModel method;
        method.setProductCode(1005);
        method.paymentMethodId = 12;
        method.paymentType = 2;
        method.financePaymentMode = QStringLiteral("BARCODE");
        // Empty until the answer has come, so a commit still under way is not taken for a refused
        // one.
        std::optional<bool> committed;
        // The call-back writes to a local variable, so the function has to wait for it before it
        // ends.
        module->requestCommitOrderWithPaymentMethodModel(method, [&](bool ok, const ECSettlementOrderModel &) { committed = ok; });
        QTRY_VERIFY(committed.has_value());
        QVERIFY(*committed);

        const QJsonObject body = lastParam(gateway(), route);
        QCOMPARE(body.value("sceneSource"), QJsonValue(2));
        QCOMPARE(body.value("channelType"), QJsonValue("9"));
        QCOMPARE(body.value("sourceType"), QJsonValue(sourceType));
        QCOMPARE(body.value("bizLineType"), QJsonValue(bizLineType));
        QCOMPARE(body.value("productCode"), QJsonValue(1005));
        QCOMPARE(body.value("paymentMethodId"), QJsonValue(12));
        QCOMPARE(body.value("paymentType"), QJsonValue(2));
        QCOMPARE(body.value("financePaymentMode"), QJsonValue("BARCODE"));
        QCOMPARE(body.value("isHiddenCancelPayment"), QJsonValue(bizLineType == 3));
        // Left out for counter and consume orders, whereas payOrRecharge below is sent in every
        // flow, as 0 where it does not apply.
        QCOMPARE(body.contains("entryType"), rechargeLike);
        QCOMPARE(body.value("payOrRecharge"), QJsonValue(sourceType == 3 ? 1 : 0));
        // These two flows send the chosen method twice, at the top level and again in
        // paymentMethodInfo, and leave cashierBizRequest out.
        if (rechargeLike) {
            const QJsonObject info = body.value("paymentMethodInfo").toObject();
            QCOMPARE(info.value("productCode"), QJsonValue(1005));
            QCOMPARE(info.value("paymentMethodId"), QJsonValue(12));
            QCOMPARE(info.value("paymentType"), QJsonValue(2));
            QCOMPARE(info.value("financePaymentMode"), QJsonValue("BARCODE"));
            QVERIFY(!body.contains("cashierBizRequest"));
        } else {
            QVERIFY(!body.contains("paymentMethodInfo"));
            // The link type is there for a consume order too, whose cashier request this case had
            // emptied.
            QCOMPARE(body.value("cashierBizRequest").toObject().value("shareLinkType"), QJsonValue(1));
        }
        if (bizLineType == 3)
            QCOMPARE(body.value("consumeBizRequest").toObject().value("orderEntrance"), QJsonValue(4));
        // The committed order is left unpaid and carries what the module adds.
        const ECSettlementOrderModel order = *module->recordOrderInfo();
        // A pay code commits an order that still has to be paid, unlike cash, which the sandbox
        // records as paid with the commit.
        QCOMPARE(gateway()->service<SandboxPayments>().order(order.orderInfo.parentOrderNo)->value("status"), QJsonValue("unpaid"));
        QCOMPARE(order.bizLineType, bizLineType);
        // The product code of the chosen method is copied into the order, so the next page knows
        // how it is to be paid.
        QCOMPARE(order.currentCodeType, qint64(1005));
        QCOMPARE(order.isHiddenCancelPayment, bizLineType == 3);
        QCOMPARE(order.tradeTrackId, QStringLiteral("TT-1"));
        QVERIFY(!order.paymentInfo.paymentMethodList.isEmpty());
    }

    // Follows a cash sale through the real widgets: tap on the row, confirmation, commit, result
    // page, and then the records on both sides.
    void cashIsConfirmedThenCommittedAsFinished()
    {
        auto *module = startModule(rmCounterOrder(QStringLiteral("12.5")));
        QVERIFY(waitForSheet());
        QN_SETTLE(row(QStringLiteral("现金收款")));
        QN_TAP(row(QStringLiteral("现金收款")));
        // The row reports once the sheet has left: then the amount is confirmed.
        QVERIFY(QNTestRunner::waitFor([] { return QNAlertView::lastPresented() != nullptr; }));
        // The sheet has to be gone when the alert appears, or two pop-ups would lie over each
        // other.
        QVERIFY(!sheet());
        QNAlertController *alert = QNAlertView::lastPresented();
        // The amount goes in as "12.5", reads "12.50元" here and is sent as the number 12.5 in the
        // commit checked below.
        QCOMPARE(alert->messageLabel()->text(), QStringLiteral("现金收款  12.50元"));
        QVERIFY(!gateway()->count(kRmCommitRoute));
        QPushButton *confirm = alert->buttonWithTitle(QStringLiteral("确认收款"));
        QVERIFY(confirm);
        QN_SETTLE(confirm);
        QN_TAP(confirm);

        RmStandInPage *result = pushedPage("ECSettlementPaymentResultViewController");
        QVERIFY(result);
        const QJsonObject body = lastParam(gateway(), kRmCommitRoute);
        // From here on the values belong to the sandbox's cash method; the test tapped a row by
        // name only, so they show that the right method was sent.
        QCOMPARE(body.value("productCode"), QJsonValue(888));
        QCOMPARE(body.value("paymentMethodId"), QJsonValue(11));
        QCOMPARE(body.value("paymentType"), QJsonValue(1));
        QCOMPARE(body.value("financePaymentMode"), QJsonValue("CASH"));
        QCOMPARE(body.value("sceneSource"), QJsonValue(2));
        QCOMPARE(body.value("channelType"), QJsonValue("9"));
        QCOMPARE(body.value("sourceType"), QJsonValue(0));
        QCOMPARE(body.value("orderAmount"), QJsonValue(12.5));
        QCOMPARE(body.value("confirmOrderKey"), QJsonValue("CK-1"));
        QCOMPARE(body.value("cashierBizRequest").toObject().value("shareLinkType"), QJsonValue(1));
        // The remark comes from the order, while the link type beside it is not set by this case.
        QCOMPARE(body.value("cashierBizRequest").toObject().value("comment"), QJsonValue("备注"));
        // The nested method record is for recharge and membership orders; a counter sale must not
        // carry it.
        QVERIFY(!body.contains("paymentMethodInfo"));

        const auto payInfo = result->model()->payInfo.value<ECSettlementPayResultModel>();
        const qint64 parent = gateway()->service<SandboxPayments>().lastParentOrderNo();
        QCOMPARE(payInfo.payResultStatus, qint64(ECSettlementPayResultModel::Succeeded));
        QCOMPARE(payInfo.parentOrderNo, parent);
        QCOMPARE(payInfo.tradeTrackId, QStringLiteral("TT-1"));
        // The sandbox numbers the first order under a parent as parent × 10 + 1, so parent 42
        // would hold order 421.
        QCOMPARE(payInfo.orderList.value(0).toMap().value("orderNo").toLongLong(), parent * 10 + 1);
        QCOMPARE(gateway()->service<SandboxPayments>().order(parent)->value("status"), QJsonValue("paid"));
        // The module still keeps the finished order, here with the product code of the cash
        // method.
        QCOMPARE(module->recordOrderInfo()->currentCodeType, qint64(888));
    }

    // The result page asks about the order in the committed order's own line, whatever the cart
    // holds meanwhile.
    void resultPageGetsTheOrdersOwnLine_data()
    {
        QTest::addColumn<qint64>("bizLineType");
        QTest::newRow("counter sale") << qint64(6);
        QTest::newRow("consume") << qint64(3);
    }
    void resultPageGetsTheOrdersOwnLine()
    {
        QFETCH(qint64, bizLineType);
        ECSettlementOrderParamsModel params = rmCounterOrder(QStringLiteral("20"));
        params.bizLineType = bizLineType;
        // Sets up a consume order, with its own request in place of the cashier's.
        if (bizLineType == 3) {
            params.cashierBizRequest = {};
            params.isHiddenCancelPayment = true;
            params.consumeBizRequest.orderEntrance = 4;
        }
        // A virtual-goods cart would answer 11 if asked.
        ECOpenBillGoodsSingleton::shareInstance()->isVirtualGoods = true;
        startModule(params);
        QVERIFY(waitForSheet());
        QN_SETTLE(row(QStringLiteral("现金收款")));
        QN_TAP(row(QStringLiteral("现金收款")));
        QVERIFY(QNTestRunner::waitFor([] { return QNAlertView::lastPresented() != nullptr; }));
        QPushButton *confirm = QNAlertView::lastPresented()->buttonWithTitle(QStringLiteral("确认收款"));
        QVERIFY(confirm);
        QN_SETTLE(confirm);
        QN_TAP(confirm);
        RmStandInPage *result = pushedPage("ECSettlementPaymentResultViewController");
        QVERIFY(result);
        // An 11 here would mean that the line was taken from the cart; 6 or 3 shows that it came
        // from the order.
        QCOMPARE(result->model()->bizLineType, bizLineType);
    }

    void cancellingTheConfirmationCommitsNothing()
    {
        startModule(rmCounterOrder(QStringLiteral("8.00")));
        QVERIFY(waitForSheet());
        // Uses the booked method, so the question is also seen for a method other than cash.
        QN_SETTLE(row(QStringLiteral("记账收款")));
        QN_TAP(row(QStringLiteral("记账收款")));
        QVERIFY(QNTestRunner::waitFor([] { return QNAlertView::lastPresented() != nullptr; }));
        QPushButton *cancel = QNAlertView::lastPresented()->buttonWithTitle(QStringLiteral("取消"));
        QVERIFY(cancel);
        QN_SETTLE(cancel);
        QN_TAP(cancel);
        // Gives a commit sent by mistake time to reach the gateway; counting at once could find 0
        // too early.
        QTest::qWait(100);
        QCOMPARE(gateway()->count(kRmCommitRoute), 0);
        // The cancelled run leaves the merchant on the page where it started.
        QCOMPARE(nav()->topViewController(), m_page.data());
    }

    void payCodeLeadsToTheScanPage()
    {
        startModule(rmCounterOrder(QStringLiteral("20.00")));
        QVERIFY(waitForSheet());
        QN_SETTLE(row(QStringLiteral("扫码收款")));
        QN_TAP(row(QStringLiteral("扫码收款")));
        auto *scan = pushedOwnPage<ECScanCollectViewController>();
        QVERIFY(scan);
        // A counter sale: the scan page ends on the payment result page.
        QCOMPARE(scan->sourceType, qint64(ECScanCollectViewController::CounterOrConsume));
        QVERIFY(scan->paramsForPush.isEmpty());
        // The order travels with the page, so the scan page can collect without asking the module
        // again.
        const ECSettlementOrderModel order = scan->orderModel();
        QCOMPARE(order.currentCodeType, qint64(1005));
        QCOMPARE(order.financePaymentMode, QStringLiteral("BARCODE"));
        QCOMPARE(order.tradeTrackId, QStringLiteral("TT-1"));
        QCOMPARE(order.bizLineType, qint64(6));
        // The amount in the committed order as the sandbox returned it, with both decimals.
        QCOMPARE(order.paymentInfo.paymentAmount, QStringLiteral("20.00"));
        QVERIFY(!order.isJumpToOrderFinishPage);
        QCOMPARE(gateway()->service<SandboxPayments>().order(order.orderInfo.parentOrderNo)->value("status"), QJsonValue("unpaid"));
        // The code method commits without a confirmation.
        QVERIFY(!QNAlertView::lastPresented());
    }

    // The tap on a row is reported as "account" / "receivables", or "sendcust" for the method
    // that sends the order to the customer, with the row's index and the method's name.
    void tapOnARowIsReported_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("elementid");
        QTest::addColumn<int>("index");
        QTest::newRow("cash") << "现金收款" << "receivables" << 0;
        QTest::newRow("pay code") << "扫码收款" << "receivables" << 1;
        QTest::newRow("send to the customer") << "发送给顾客" << "sendcust" << 2;
        QTest::newRow("booked") << "记账收款" << "receivables" << 3;
    }
    // Listens to the log, taps one row and expects exactly one event, whose fields are read from
    // the logged JSON.
    void tapOnARowIsReported()
    {
        QFETCH(QString, title);
        QFETCH(QString, elementid);
        QFETCH(int, index);
        QList<QJsonObject> taps;
        const QString marker = QStringLiteral("Tap 打点传参 ");
        // The sink gets each log line and keeps the tap events of this page; lines without the
        // marker are passed over.
        QNLogging::setSink([&taps, marker](const QString &line) {
            const qsizetype at = line.indexOf(marker);
            if (at < 0)
                return;
            // The JSON runs from the end of the marker to the line break; text after the break
            // would make the parsing fail.
            const QString rest = line.mid(at + marker.size()).section(QLatin1Char('\n'), 0, 0);
            const QJsonObject event = QJsonDocument::fromJson(rest.toUtf8()).object();
            // Taps logged under another page name are left out, so the count of 1 below is about
            // the sheet alone.
            if (event.value("pagename") == QJsonValue("account"))
                taps << event;
        });
        // The sink holds references to local variables, and a failing QVERIFY returns early. The
        // destructor removes the sink on every way out and, as off is declared after taps, does so
        // before taps is gone.
        struct SinkOff
        {
            ~SinkOff() { QNLogging::setSink({}); }
        } off;
        startModule(rmCounterOrder(QStringLiteral("12.50")));
        QVERIFY(waitForSheet());
        QN_SETTLE(row(title));
        QN_TAP(row(title));
        QTRY_COMPARE(taps.size(), 1);
        QCOMPARE(taps.first().value("eventtype"), QJsonValue("tap"));
        QCOMPARE(taps.first().value("elementid"), QJsonValue(elementid));
        // The fallback -1 keeps a missing index from passing as 0, which is the true index of the
        // cash row.
        QCOMPARE(taps.first().value("index").toInt(-1), index);
        QCOMPARE(taps.first().value("title"), QJsonValue(title));
    }

    void sendingToTheCustomerOpensTheQrPage_data()
    {
        QTest::addColumn<QJsonArray>("shares");
        QTest::addColumn<bool>("opens");
        QTest::newRow("both links") << QJsonArray{QJsonObject{{"shareLinkType", 1}, {"shareUrl", "https://a.invalid/x"}},
                                                  QJsonObject{{"shareLinkType", 0}, {"shareUrl", "https://p.invalid/x"}}}
                                    << true;
        QTest::newRow("official account only") << QJsonArray{QJsonObject{{"shareLinkType", 0}, {"shareUrl", "https://p.invalid/x"}}}
                                               << true;
        // An entry with an empty address counts as no link at all, so the page does not open.
        QTest::newRow("no link") << QJsonArray{QJsonObject{{"shareLinkType", 0}, {"shareUrl", ""}}} << false;
    }

    void sendingToTheCustomerOpensTheQrPage()
    {
        QFETCH(QJsonArray, shares);
        QFETCH(bool, opens);
        // Replaces the whole list, so this one method is the only row on the sheet.
        gateway()->service<SandboxPayments>().setPaymentMethods(
            {QJsonObject{{"paymentMethodId", 13}, {"paymentType", 3}, {"productNo", 999}, {"paymentMethodName", "发送给顾客"},
                         {"iconUrl", "https://icon.invalid/wx.png"}, {"shareInfoList", shares}}});
        startModule(rmCounterOrder(QStringLiteral("9.9")));
        QVERIFY(waitForSheet());
        QN_SETTLE(row(QStringLiteral("发送给顾客")));
        QN_TAP(row(QStringLiteral("发送给顾客")));
        // Without a link the merchant gets a message and stays on the page, as there is nothing to
        // make a code from.
        if (!opens) {
            QTRY_VERIFY(QNSVP::recentMessages().contains(QStringLiteral("请先绑定小程序或公众号")));
            QCOMPARE(nav()->topViewController(), m_page.data());
            return;
        }
        auto *qr = pushedOwnPage<ECSendCustomerQRCodeViewController>();
        QVERIFY(qr);
        // "9.9" is shown with the currency sign and two decimals, as "￥9.90".
        QCOMPARE(qr->viewModel()->payAmount, QStringLiteral("￥9.90"));
        // The entry with shareLinkType 0 becomes the official account's link and the one with 1
        // the applet's.
        QCOMPARE(qr->viewModel()->publicAccountLink.value_or(QString()), QStringLiteral("https://p.invalid/x"));
        // The row with a single share holds only the official account, so the applet link must be
        // empty there and filled in the row with two.
        QCOMPARE(qr->viewModel()->appletLink.value_or(QString()).isEmpty(), shares.size() == 1);
        QCOMPARE(qr->viewModel()->iconUrl, QStringLiteral("https://icon.invalid/wx.png"));
    }

    void onlyTheLatestRunOpensASheet()
    {
        auto *module = startModule(rmCounterOrder(QStringLiteral("2.00")));
        // Started again before the first answer was waited for, so two queries are under way at
        // once.
        module->handleRecivablesAction();
        QTRY_COMPARE(gateway()->count(kRmAbilityRoute), 2);
        QVERIFY(waitForSheet());
        // Leaves time for the other query's answer to come in and, if it were not ignored, to open
        // a second sheet.
        QTest::qWait(200);
        int presented = 0;
        // Counts all presented sheets, since sheet() returns the first match and would hide a
        // second one.
        for (auto *pop : m_harness.window()->findChildren<ECSettlementPayMethodPopController *>())
            presented += pop->isPresented();
        QCOMPARE(presented, 1);
        // Both runs asked for the loading sign, yet it must end although only one of them went on
        // to a sheet.
        QTRY_VERIFY(!m_page->isLoadingShown());
    }

    void tapOutsideClosesTheSheetOnly()
    {
        startModule(rmCounterOrder(QStringLiteral("3.00")));
        QVERIFY(waitForSheet());
        ECSettlementPayMethodPopController *pop = sheet();
        // Taps near the corner and not in the middle of the button, where the rows at the bottom
        // could lie over it.
        QN_SETTLE(pop->blankAreaButton(), QPoint(20, 20));
        QN_TAP(pop->blankAreaButton(), QPoint(20, 20));
        QTRY_VERIFY(!sheet());
        // An alert comes up only once the sheet has left, so its absence is checked a little
        // later.
        QTest::qWait(50);
        QVERIFY(!QNAlertView::lastPresented());
        QCOMPARE(gateway()->count(kRmCommitRoute), 0);
    }

    void membershipTapOutsideAsksAndShowsTheSameRows()
    {
        ECSettlementOrderParamsModel params = rmCounterOrder(QStringLiteral("30.00"));
        params.sourceType = 3;
        params.bizLineType = 8;
        startModule(params);
        QVERIFY(waitForSheet());
        // Read before the tap, because these rows have to come back unchanged.
        const QStringList rows = rowTitles();
        QN_SETTLE(sheet()->blankAreaButton(), QPoint(20, 20));
        QN_TAP(sheet()->blankAreaButton(), QPoint(20, 20));
        QVERIFY(QNTestRunner::waitFor([] { return QNAlertView::lastPresented() != nullptr; }));
        QNAlertController *alert = QNAlertView::lastPresented();
        QCOMPARE(alert->title(), QStringLiteral("是否返回？返回后，若继续开通，需重新校验手机验证码"));
        QPushButton *again = alert->buttonWithTitle(QStringLiteral("继续支付"));
        QVERIFY(again);
        QN_SETTLE(again);
        QN_TAP(again);
        QVERIFY(waitForSheet());
        QTRY_COMPARE(rowTitles(), rows);
        // Still one query after the second sheet: "continue paying" shows the known methods again
        // without asking the server.
        QCOMPARE(gateway()->count(kRmAbilityRoute), 1);
    }

    void noOpenMethodShowsTheMessage_data()
    {
        QTest::addColumn<bool>("failQuery");
        QTest::newRow("empty list") << false;
        QTest::newRow("query fails") << true;
    }

    // A refused query ends the same way as an empty list: the same message, no sheet and no
    // methods kept.
    void noOpenMethodShowsTheMessage()
    {
        QFETCH(bool, failQuery);
        if (failQuery) {
            SandboxGateway::Behaviour refuse;
            refuse.errcode = QStringLiteral("50000");
            refuse.errmsg = QStringLiteral("系统繁忙");
            gateway()->setBehaviour(kRmAbilityRoute, refuse);
        } else {
            gateway()->service<SandboxPayments>().setPaymentMethods({});
        }
        auto *module = startModule(rmCounterOrder(QStringLiteral("5.00")));
        const QString message = QStringLiteral("未启用任何收款方式，请在后台启用后重试");
        QTRY_VERIFY2(QNSVP::recentMessages().contains(message), qPrintable(QNSVP::recentMessages().join('|')));
        QVERIFY(!sheet());
        QVERIFY(module->paymentMethodList().isEmpty());
        // The loading sign must end on the failing way too, or the page would stay covered.
        QTRY_VERIFY(!m_page->isLoadingShown());
    }

    void zeroAmountCommitsAtOnce_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<qint64>("sourceType");
        QTest::addColumn<QString>("route");
        QTest::newRow("counter billing 0") << "0" << qint64(0) << kRmCommitRoute;
        QTest::newRow("counter billing 0.00") << "0.00" << qint64(0) << kRmCommitRoute;
        // A null amount counts as zero, so it is committed like "0" and "0.00".
        QTest::newRow("absent amount") << QString() << qint64(0) << kRmCommitRoute;
        QTest::newRow("recharge 0") << "0" << qint64(2) << kRmRechargeCommitRoute;
    }

    // With nothing to pay there is no method to choose, so the run goes straight to the commit and
    // skips both query and sheet.
    void zeroAmountCommitsAtOnce()
    {
        QFETCH(QString, amount);
        QFETCH(qint64, sourceType);
        QFETCH(QString, route);
        ECSettlementOrderParamsModel params = rmCounterOrder(amount);
        params.sourceType = sourceType;
        if (sourceType == 2) {
            params.bizLineType = 2;
            params.confirmOrderKey.clear();
        }
        startModule(params);
        QTRY_COMPARE(gateway()->count(route), 1);
        QCOMPARE(gateway()->count(kRmAbilityRoute), 0);
        const QJsonObject body = lastParam(gateway(), route);
        // No method was chosen, and these keys are left out at the top level and not sent as 0.
        for (const char *key : {"productCode", "paymentMethodId", "paymentType"})
            QVERIFY2(!body.contains(key), key);
        if (sourceType == 2) {
            // The recharge payment record keeps its zeros.
            const QJsonObject info = body.value("paymentMethodInfo").toObject();
            QCOMPARE(info.value("productCode"), QJsonValue(0));
            QCOMPARE(info.value("paymentMethodId"), QJsonValue(0));
            QCOMPARE(info.value("paymentType"), QJsonValue(0));
            // Either form is accepted here: the link type may be missing or be 0.
            QVERIFY(!body.value("cashierBizRequest").toObject().contains("shareLinkType")
                    || body.value("cashierBizRequest").toObject().value("shareLinkType") == QJsonValue(0));
            return; // the membership pages are not in this build
        }
        QVERIFY(pushedPage("ECSettlementPaymentResultViewController"));
    }

    // Two decimals would turn this amount into 0.00, so the run has to judge the value itself and
    // not its rounded text before it skips the sheet.
    void tinyAmountIsStillCollected()
    {
        startModule(rmCounterOrder(QStringLiteral("0.0000001")));
        QVERIFY(waitForSheet());
        QCOMPARE(gateway()->count(kRmCommitRoute), 0);
    }

    void refusedCommit_data()
    {
        QTest::addColumn<QJsonValue>("showType");
        QTest::addColumn<bool>("leaves");
        QTest::newRow("alert, leaves the page") << QJsonValue(3) << true;
        QTest::newRow("toast, page stays") << QJsonValue(1) << false;
        QTest::newRow("null show type is a toast") << QJsonValue(QJsonValue::Null) << false;
    }

    void refusedCommit()
    {
        QFETCH(QJsonValue, showType);
        QFETCH(bool, leaves);
        // Set before the row is tapped, because a pay code commits with no question in between.
        gateway()->service<SandboxPayments>().refuseNextCommit(QStringLiteral("库存不足，无法下单"), showType);
        auto *module = startModule(rmCounterOrder(QStringLiteral("6.00")));
        QVERIFY(waitForSheet());
        QN_SETTLE(row(QStringLiteral("扫码收款")));
        QN_TAP(row(QStringLiteral("扫码收款")));
        if (leaves) {
            // The refusal comes in an ECAlertController, not in the QNAlertView that asks for the
            // confirmation of cash.
            QVERIFY(QNTestRunner::waitFor([] { return ECAlertController::lastPresented() != nullptr; }));
            ECAlertController *alert = ECAlertController::lastPresented();
            QCOMPARE(alert->messageLabel()->text(), QStringLiteral("库存不足，无法下单"));
            QPushButton *ok = alert->buttonWithTag(1);
            QVERIFY(ok);
            QCOMPARE(ok->text(), QStringLiteral("确定"));
            QN_SETTLE(ok);
            QN_TAP(ok);
            // m_page turns null when the page is deleted, which shows that closing the alert made
            // it leave.
            QTRY_VERIFY(!m_page);
        } else {
            QTRY_VERIFY(QNSVP::recentMessages().contains(QStringLiteral("库存不足，无法下单")));
            QTest::qWait(50);
            QCOMPARE(nav()->topViewController(), m_page.data());
        }
        // In the alert case the page is gone and the module is not touched; the recorded order is
        // read only where the page stayed.
        if (module && m_page) {
            QVERIFY(!module->recordOrderInfo());
        }
        // Still 0, the value after the service's reset, so the refused commit made no order on the
        // server.
        QCOMPARE(gateway()->service<SandboxPayments>().lastParentOrderNo(), qint64(0));
    }

    void balanceCheckOutcomesSetTheNextCommit_data()
    {
        QTest::addColumn<qint64>("outcome");
        QTest::addColumn<bool>("commitsAgain");
        QTest::addColumn<bool>("keepsToken");
        QTest::newRow("confirmed: same token") << qint64(2) << true << true;
        QTest::newRow("refresh: no token") << qint64(1) << true << false;
        QTest::newRow("cancelled: no commit") << qint64(0) << false << false;
    }

    // Commits cash until the server asks for a balance check, then gives the module each outcome
    // directly, with no check page involved. Outcome 2 leads to a second commit with the token, 1
    // to a second commit without it, and 0 leaves the count at 1.
    void balanceCheckOutcomesSetTheNextCommit()
    {
        QFETCH(qint64, outcome);
        QFETCH(bool, commitsAgain);
        QFETCH(bool, keepsToken);
        gateway()->service<SandboxPayments>().setRequireBalanceCheck(true);
        ECSettlementOrderParamsModel params = rmCounterOrder(QStringLiteral("6.00"));
        auto *module = startModule(params);
        ECSettlementPaymentMethodModel cash;
        cash.setProductCode(888);
        cash.paymentMethodId = 11;
        cash.paymentType = 1;
        cash.paymentMethodName = QStringLiteral("现金收款");
        // Goes past the sheet and the cash question, so the first commit leaves at once.
        module->commitOrderWithPaymentMethodModel(cash);
        QTRY_COMPARE(gateway()->count(kRmCommitRoute), 1);
        // The answer to the first commit puts the token into the order's parameters, where the
        // next commit finds it.
        QTRY_VERIFY(!module->orderParamsModel.checkToken.isEmpty());
        const QString token = module->orderParamsModel.checkToken;
        QCOMPARE(token, gateway()->service<SandboxPayments>().lastCheckToken());
        // Only for the confirmed outcome is the sandbox's own side of the check moved on before
        // the token is sent again.
        if (outcome == 2)
            QVERIFY(gateway()->service<SandboxPayQR>().pushBalanceCheckStep(token, 4));
        module->handleBalanceCheckOutcome(outcome, cash);
        if (!commitsAgain) {
            // Waits before counting, so that a second commit sent by mistake would be seen.
            QTest::qWait(100);
            QCOMPARE(gateway()->count(kRmCommitRoute), 1);
            return;
        }
        QTRY_COMPARE(gateway()->count(kRmCommitRoute), 2);
        const QJsonObject body = lastParam(gateway(), kRmCommitRoute);
        // After a refresh the old token must not be sent again, so the key is missing and not
        // empty.
        QCOMPARE(body.contains("checkToken"), keepsToken);
        if (keepsToken) {
            QCOMPARE(body.value("checkToken"), QJsonValue(token));
            QVERIFY(pushedPage("ECSettlementPaymentResultViewController"));
        }
    }

    void cancelReportsTheServersWord()
    {
        auto *module = startModule(rmCounterOrder(QStringLiteral("20.00")));
        QVERIFY(waitForSheet());
        QN_SETTLE(row(QStringLiteral("扫码收款")));
        QN_TAP(row(QStringLiteral("扫码收款")));
        QVERIFY(pushedOwnPage<ECScanCollectViewController>());
        QVERIFY(module->recordOrderInfo());
        // The number is noted before the cancelling, so the checks do not depend on what the
        // module keeps afterwards.
        const qint64 parent = module->recordOrderInfo()->orderInfo.parentOrderNo;
        std::optional<bool> cancelled;
        // No order is passed in, so the module has to take the one it recorded at the commit.
        module->requestCancelOrderWithOrderModel(std::nullopt, [&](bool ok) { cancelled = ok; });
        QTRY_VERIFY(cancelled.has_value());
        QVERIFY(*cancelled);
        QCOMPARE(gateway()->service<SandboxPayments>().order(parent)->value("status"), QJsonValue("cancelled"));
        // The cancel request names the order under the parent, parent × 10 + 1, and not the parent
        // itself.
        QCOMPARE(gateway()->lastParam(QStringLiteral("/zodud/ec/order/cancelOrder")).value("orderNo"),
                 QJsonValue(parent * 10 + 1));
    }

    void membershipPaymentClaimsAreCheckedWithTheServer_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<int>("orderState"); // 0 no order named, 1 unpaid order, 2 paid order
        QTest::addColumn<bool>("collects");
        QTest::newRow("paid claim, no order") << "isPaySuccess" << 0 << true;
        QTest::newRow("paid claim, unpaid order") << "isPaySuccess" << 1 << true;
        QTest::newRow("bound claim, unpaid order") << "isQuickBindCard" << 1 << true;
        QTest::newRow("paid claim, paid order") << "isPaySuccess" << 2 << false;
    }

    // A claim that the membership is paid or bound is believed only when the server's status for
    // the named order agrees; in the other rows the usual sheet opens.
    void membershipPaymentClaimsAreCheckedWithTheServer()
    {
        QFETCH(QString, flag);
        QFETCH(int, orderState);
        QFETCH(bool, collects);
        QVariantMap quick{{flag, true}, {"phone", "13800000006"}};
        if (orderState > 0) {
            // A membership order committed before, paid in cash or left unpaid.
            ECSettlementOrderParamsModel first = rmCounterOrder(QStringLiteral("30.00"));
            first.sourceType = 3;
            first.bizLineType = 8;
            // A membership has no confirm order to pay, so the key from the counter order is
            // removed.
            first.confirmOrderKey.clear();
            m_page = m_harness.push(new QNBaseViewController);
            auto *earlier = ECSettlementRecivablesModule::moduleWithParentViewController(m_page);
            earlier->orderParamsModel = first;
            ECSettlementPaymentMethodModel method;
            // The method decides the state: cash (888) is paid with the commit, a pay code (1005)
            // leaves the order open.
            method.setProductCode(orderState == 2 ? 888 : 1005);
            bool done = false;
            earlier->requestCommitOrderWithPaymentMethodModel(method, [&](bool, const ECSettlementOrderModel &) { done = true; });
            QTRY_VERIFY(done);
            // Names the order that was just committed; in the first row this key is missing and
            // there is nothing to ask the server about.
            quick.insert("orderNo", gateway()->service<SandboxPayments>().lastParentOrderNo());
        }
        ECSettlementOrderParamsModel params = rmCounterOrder(QStringLiteral("30.00"));
        params.sourceType = 3;
        params.bizLineType = 8;
        params.quickBindCardParams = quick;
        startModule(params);
        if (orderState > 0)
            QTRY_COMPARE(gateway()->count(QStringLiteral("ZODud.billing.getPaymentStatusInfo")), 1);
        if (collects) {
            QVERIFY(waitForSheet());
        } else {
            // Waits before checking that nothing came up, since a sheet would need the answer of a
            // query first.
            QTest::qWait(200);
            QVERIFY(!sheet());
            QCOMPARE(gateway()->count(kRmAbilityRoute), 0);
        }
    }

    // A membership payment said to be made, checked with a status answer the app cannot read:
    // the money may be taken, so no collection starts; the cashier is told and asks again by the
    // next tap. Only an answer that still reads as paid goes on to the result.
    void membershipPaymentClaimWithAnUnreadableStatus_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("told");
        const QList<QNTestBadAnswers::Kind> kinds = QNTestBadAnswers::kinds();
        for (int k = 0; k < kinds.size(); ++k) {
            const SandboxGateway::DataFault fault = kinds.at(k).fault;
            // The status record has no list to grow, and its trade status is a number.
            const bool reads = fault == SandboxGateway::DataFault::HugeRows || fault == SandboxGateway::DataFault::HtmlTexts;
            // Three results are possible: no message where the answer still reads as paid, the
            // general message for bytes that cannot be read, and the status message for data that
            // arrives but makes no sense.
            QTest::newRow(kinds.at(k).name)
                << k
                << (reads ? QString()
                          : QNTestBadAnswers::unreadableBytes(fault) ? QStringLiteral("服务出错，请稍后重试")
                                                                     : QStringLiteral("支付状态数据有误，请稍后重试"));
        }
    }
    void membershipPaymentClaimWithAnUnreadableStatus()
    {
        QFETCH(int, kind);
        QFETCH(QString, told);
        // A membership order committed before and paid in cash.
        ECSettlementOrderParamsModel first = rmCounterOrder(QStringLiteral("30.00"));
        first.sourceType = 3;
        first.bizLineType = 8;
        first.confirmOrderKey.clear();
        m_page = m_harness.push(new QNBaseViewController);
        auto *earlier = ECSettlementRecivablesModule::moduleWithParentViewController(m_page);
        earlier->orderParamsModel = first;
        ECSettlementPaymentMethodModel method;
        // Cash, so that the order is truly paid and a second collection would take the money
        // twice.
        method.setProductCode(888);
        bool done = false;
        earlier->requestCommitOrderWithPaymentMethodModel(method, [&](bool, const ECSettlementOrderModel &) { done = true; });
        QTRY_VERIFY(done);
        const qint64 parent = gateway()->service<SandboxPayments>().lastParentOrderNo();
        QCOMPARE(gateway()->service<SandboxPayments>().order(parent)->value("status"), QJsonValue("paid"));

        // Set only after the first commit has ended, and for the status route alone, so the paid
        // order itself is made normally.
        gateway()->setBehaviour(QStringLiteral("ZODud.billing.getPaymentStatusInfo"),
                                QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        ECSettlementOrderParamsModel params = rmCounterOrder(QStringLiteral("30.00"));
        params.sourceType = 3;
        params.bizLineType = 8;
        params.quickBindCardParams = QVariantMap{{"isPaySuccess", true}, {"phone", "13800000006"}, {"orderNo", parent}};
        // Pushes a new page and points m_page to it; the earlier module stays with the page below.
        startModule(params);
        QTRY_COMPARE(gateway()->count(QStringLiteral("ZODud.billing.getPaymentStatusInfo")), 1);
        if (!told.isEmpty())
            QVERIFY(QNTestToast::consume(told));
        // Once no transfer is running, a method query sent after the status answer would already
        // be in the count below.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QTRY_VERIFY(!m_page->isLoadingShown());
        // The expected toast was consumed above, so another one with this text would mean that the
        // cashier was told twice. Where the answer still reads, it must not appear at all.
        QVERIFY(!QNTestToast::shown(QStringLiteral("支付状态数据有误，请稍后重试")));
        QVERIFY(!sheet());
        QCOMPARE(gateway()->count(kRmAbilityRoute), 0);
        // The check only asks; the order on the server must still be paid afterwards.
        QCOMPARE(gateway()->service<SandboxPayments>().order(parent)->value("status"), QJsonValue("paid"));
        // The faulty answer and any toast still kept are removed here and do not stay for the next
        // case.
        gateway()->clearBehaviours();
        QNTestToast::clearAll();
    }

    // Starts the collection as another module would, through the mediator with a plain dictionary,
    // and checks that the values arrive in the typed order.
    void routerActionStartsTheCollectionForItsPage()
    {
        m_page = m_harness.push(new QNBaseViewController);
        QVariantMap dictionary{{"sceneSource", 2}, {"channelType", "9"}, {"bizLineType", 2}, {"sourceType", 2},
                               {"entryType", "3"}, {"confirmOrderKey", ""}, {"orderAmount", "50.00"}};
        // Puts the page into the dictionary, which is how the action learns on which page to run;
        // it has to be done before the call.
        CTMediatorParams::setSuperController(dictionary, m_page.data());
        const QVariant answer = CTMediator::sharedInstance()->performTarget(
            QStringLiteral("VAVIrezorir_Transaction"), QStringLiteral("WrapperOrderParamsModel"), dictionary, false);
        // The answer comes back as a plain QObject pointer in a QVariant; the cast gives null if
        // the action returned anything else.
        auto *module = qobject_cast<ECSettlementRecivablesModule *>(answer.value<QObject *>());
        QVERIFY(module);
        // The page is the module's parent, so the module lives and goes with it and the caller has
        // nothing to delete.
        QCOMPARE(module->parent(), m_page.data());
        QCOMPARE(module->orderParamsModel.sourceType, qint64(2));
        QCOMPARE(module->orderParamsModel.entryType, QStringLiteral("3"));
        QVERIFY(waitForSheet());
        QCOMPARE(lastParam(gateway(), kRmAbilityRoute).value("bizLineType"), QJsonValue(2));
        // sourceType 2 is a recharge, so the sheet must lack this row, which proves that the type
        // had an effect.
        QVERIFY(!rowTitles().contains(QStringLiteral("发送给顾客")));
    }
};

QN_TEST_MAIN(tst_ECSettlementRecivablesModule)
#include "tst_ECSettlementRecivablesModule.moc"
