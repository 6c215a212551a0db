/*
 * Runs the collection flow through a subclass that records every request to show something and
 * keeps the call-backs it is given. A case starts a flow with startFlow, waits for a sheet, toast,
 * refusal or page, and then plays the merchant by calling pick, blankTap or a question's answer
 * itself. What reached the server is read from the sandbox gateway's request counts and the
 * payment service's records. One harness serves all cases, so init resets it and the payment
 * service before each of them.
 */
#include "ECTestCart.h"
#include "ECSettlementRecivablesFlow.h"
#include "ECTestStore.h"
#include "QNPageHarness.h"
#include "QNTestBadAnswers.h"
#include "QNTestMain.h"
#include "QNTestToast.h"
#include "SandboxGateway.h"
#include "SandboxPayments.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

// The collection run without widgets: what it asks its page to show, in which order, and what
// it does with the merchant's answers, against the sandbox's payment service.
namespace {
// Its count shows that nothing is committed before the merchant has agreed, and that one pick
// commits exactly once.
const QString kRfCommitRoute = QStringLiteral("ZODud.billing.commitOrder");

// Records what the run asks to present and keeps the answers' call-backs for the test to call.
class RfRecordedFlow : public ECSettlementRecivablesFlow
{
public:
    struct Question
    {
        QString title;
        QString message;
        QString cancel;
        QStringList others;
        // Takes the button's index: 0 is the cancel button and 1 the first of others, so answering
        // 1 to the cash question confirms it.
        std::function<void(int)> answer;
    };

    // Keeps each switch in order rather than the last state, so {true, false} proves one showing
    // that was also ended.
    QList<bool> loading;
    QList<std::pair<int, QString>> toasts;
    // Counts presentations, while sheetTitles holds the latest sheet's rows only; a sheet shown
    // again after "continue paying" gives 2 here.
    int sheets = 0;
    QStringList sheetTitles;
    std::function<void(qint64)> pick;
    std::function<void()> blankTap;
    // Empty until the flow asks, which is how a case proves that no question came up.
    std::optional<Question> question;
    std::optional<QString> refusal;
    std::function<void()> refusalClosed;
    QStringList notified;
    // A count and not a flag, so a page closed twice would read 2 and fail the comparison with 1.
    int closedParent = 0;
    // This and the optionals below stay empty until the flow opens that page, so testing them
    // tells which way a run ended.
    std::optional<ECSettlementPaymentResultArgs> result;
    std::optional<ECScanCollectArgs> scan;
    std::optional<SendCustomerCode> sendCode;
    std::optional<std::pair<bool, QVariantMap>> membershipOpened;

protected:
    void presentLoading(bool on) override { loading << on; }
    void presentToast(int type, const QString &message) override { toasts << std::pair(type, message); }
    void presentPaymentMethodSheet(const QList<std::shared_ptr<ECSettlementPayMethodCellAdaptModel>> &rows,
                                   std::function<void(qint64)> selected, std::function<void()> blankTapped) override
    {
        ++sheets;
        // Without this a sheet shown a second time would add its rows to the first one's, and the
        // comparison of titles after "continue paying" would fail.
        sheetTitles.clear();
        for (const auto &row : rows)
            sheetTitles << row->mainTitle;
        // Both call-backs are kept beyond this call, because the flow goes on only when the test
        // picks a row or taps outside. Until then the run rests here.
        pick = std::move(selected);
        blankTap = std::move(blankTapped);
    }
    void presentQuestion(const QString &title, const QString &message, const QString &cancel,
                         const QStringList &others, std::function<void(int)> answered) override
    {
        question = Question{title, message, cancel, others, std::move(answered)};
    }
    // Drops its call-back, so a run that came to a balance check would stop here. The cases of
    // this class do not switch that check on.
    void presentBalanceCheck(const ECOBValidBizInfo &, std::function<void(qint64)>) override {}
    void presentCommitRefusal(const QString &reason, std::function<void()> closed) override
    {
        refusal = reason;
        // Kept apart from the reason so that a case can look at closedParent before and after the
        // merchant closes the alert.
        refusalClosed = std::move(closed);
    }
    void notifyParent(const QString &type) override { notified << type; }
    void closeParentPage() override { ++closedParent; }
    void openPaymentResult(const ECSettlementPaymentResultArgs &args) override { result = args; }
    void openMembershipResult(bool addData, const QVariantMap &params) override
    {
        membershipOpened = std::pair(addData, params);
    }
    void openSendCustomerCode(const SendCustomerCode &code) override { sendCode = code; }
    void openScanCollect(const ECScanCollectArgs &args) override { scan = args; }
};

// An order that cases adapt by single fields, such as bizLineType 8 for a membership. The amount
// stays text and is handed on as written.
ECSettlementOrderParamsModel rfOrder(const QString &amount, qint64 sourceType = 0)
{
    ECSettlementOrderParamsModel params;
    params.sceneSource = 2;
    params.channelType = QStringLiteral("9");
    params.bizLineType = 6;
    params.confirmOrderKey = QStringLiteral("CK-1");
    params.tradeTrackId = QStringLiteral("TT-1");
    params.orderAmount = amount;
    params.sourceType = sourceType;
    return params;
}
} // namespace

class tst_ECSettlementRecivablesFlow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir and so destroyed before it; the directory given to startStage outlives
    // the harness.
    QNPageHarness m_harness;

    SandboxGateway *gateway() const { return m_harness.gateway(); }

    // The order is set before handleRecivablesAction because the run begins inside that call. It
    // can return before the gateway has answered, so most cases wait with the QTRY_ macros. The
    // caller owns the flow and must keep it as long as it uses the stored call-backs.
    std::unique_ptr<RfRecordedFlow> startFlow(const ECSettlementOrderParamsModel &params)
    {
        auto flow = std::make_unique<RfRecordedFlow>();
        flow->setRequestVCName(QStringLiteral("tst_ECSettlementRecivablesFlow"));
        flow->orderParamsModel = params;
        flow->handleRecivablesAction();
        return flow;
    }

    // pick wants a row's position in the sheet, so a title is turned into its index: "现金收款" is 0
    // in the default list. A title that is not on the sheet gives -1.
    static qint64 rowOf(const RfRecordedFlow &flow, const QString &title)
    {
        return flow.sheetTitles.indexOf(title);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(ECTestCart::startStage(m_harness, m_dir));
    }

    void cleanupTestCase() { m_harness.finish(); }

    void init()
    {
        // A failure here keeps Qt Test from running the case, so no case starts on a harness that
        // did not reset.
        QVERIFY(m_harness.reset());
        gateway()->service<SandboxPayments>().reset();
        ECTestStore::actAsStore();
    }

    // A card taken free has nothing to collect: the member form opens at once with a successful
    // payment and the bind request as it came. A free claim on an order that costs money is
    // collected as usual.
    void freeCardSkipsCollection_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("collects");
        QTest::newRow("free card") << "0.00" << false;
        QTest::newRow("free claim on a priced order") << "30.00" << true;
    }

    void freeCardSkipsCollection()
    {
        QFETCH(QString, amount);
        QFETCH(bool, collects);
        ECSettlementOrderParamsModel params = rfOrder(amount, 3);
        params.bizLineType = 8;
        params.confirmOrderKey.clear();
        params.quickBindCardParams = QVariantMap{{"isQuickBindCard", 1}, {"memberCardTemplateId", 93001}};
        auto flow = startFlow(params);
        // On the priced order the sheet alone shows that the claim was not believed; the checks
        // below belong to the free card.
        if (collects) {
            QTRY_COMPARE(flow->sheets, 1);
            QVERIFY(!flow->membershipOpened);
            return;
        }
        // Checked without waiting: the member form has to open within handleRecivablesAction, with
        // no answer from the server needed.
        QVERIFY(flow->membershipOpened);
        QVERIFY(flow->membershipOpened->first);
        const QVariantMap opened = flow->membershipOpened->second;
        // The form is handed 2, not the 3 that the order itself carries.
        QCOMPARE(opened.value("viewModel.sourceType").toInt(), 2);
        QCOMPARE(opened.value("viewModel.quickBindCardParams").toMap().value("memberCardTemplateId").toInt(), 93001);
        QCOMPARE(opened.value("viewModel.payInfo").value<ECSettlementPayResultModel>().payResultStatus, qint64(0));
        QCOMPARE(flow->sheets, 0);
        QCOMPARE(gateway()->count(QStringLiteral("ZODud.billing.queryPaymentAbilityList")), 0);
        QCOMPARE(gateway()->count(kRfCommitRoute), 0);
    }

    // A picked method: cash and booking ask to confirm the amount first, a payment code goes
    // straight to the scan page; a confirmed cash sale the server finishes opens the result.
    void pickedMethodLeadsOn_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("answer"); // -1: no question expected
        // An empty text means that neither the result page nor the scan page may open.
        QTest::addColumn<QString>("opens");
        QTest::newRow("cash, confirmed") << "现金收款" << 1 << "result";
        QTest::newRow("cash, cancelled") << "现金收款" << 0 << "";
        QTest::newRow("booked, confirmed") << "记账收款" << 1 << "result";
        QTest::newRow("pay code") << "扫码收款" << -1 << "scan";
    }

    void pickedMethodLeadsOn()
    {
        QFETCH(QString, title);
        QFETCH(int, answer);
        QFETCH(QString, opens);

        auto flow = startFlow(rfOrder(QStringLiteral("12.5")));
        QTRY_COMPARE(flow->sheets, 1);
        QCOMPARE(flow->sheetTitles, (QStringList{"现金收款", "扫码收款", "发送给顾客", "记账收款"}));
        // The loading sign has gone again by the time the merchant can choose, after a single
        // showing for the query.
        QCOMPARE(flow->loading, (QList<bool>{true, false}));
        QVERIFY(flow->pick);

        flow->pick(rowOf(*flow, title));
        if (answer >= 0) {
            QVERIFY(flow->question);
            QCOMPARE(flow->question->title, QString());
            // The order was given as "12.5", so the two decimals in "12.50元" come from the flow's
            // own formatting.
            QCOMPARE(flow->question->message, title + QStringLiteral("  12.50元"));
            QCOMPARE(flow->question->cancel, QStringLiteral("取消"));
            QCOMPARE(flow->question->others, QStringList{QStringLiteral("确认收款")});
            // Nothing is committed before the merchant confirms.
            QCOMPARE(gateway()->count(kRfCommitRoute), 0);
            flow->question->answer(answer);
        }
        if (opens.isEmpty()) {
            QCOMPARE(gateway()->count(kRfCommitRoute), 0);
            QVERIFY(!flow->result && !flow->scan);
            return;
        }
        // Waits for either page, so that opening the wrong one fails at once in the checks below
        // and not by a time-out.
        QTRY_VERIFY(flow->result || flow->scan);
        QCOMPARE(gateway()->count(kRfCommitRoute), 1);
        QCOMPARE(flow->loading.last(), false);
        // Read after the commit, when the sandbox has given the order its number; both pages must
        // carry that same number.
        const qint64 parent = gateway()->service<SandboxPayments>().lastParentOrderNo();
        if (opens == QLatin1String("result")) {
            QVERIFY(flow->result);
            QCOMPARE(flow->result->payInfo.parentOrderNo, parent);
            QCOMPARE(flow->result->payInfo.payResultStatus, qint64(ECSettlementPayResultModel::Succeeded));
            QCOMPARE(flow->result->bizLineType, qint64(6));
        } else {
            QVERIFY(flow->scan);
            QCOMPARE(flow->scan->sourceType, qint64(0));
            QCOMPARE(flow->scan->orderModel.orderInfo.parentOrderNo, parent);
            // The product code of the pay-code method, which the flow writes into the committed
            // order for the scan page.
            QCOMPARE(flow->scan->orderModel.currentCodeType, qint64(1005));
        }
        QVERIFY(flow->toasts.isEmpty());
    }

    void noOpenMethodIsAToast()
    {
        // An empty list is a valid answer that says no method is enabled, unlike the faulty
        // answers in the next case.
        gateway()->service<SandboxPayments>().setPaymentMethods({});
        auto flow = startFlow(rfOrder(QStringLiteral("5.00")));
        QTRY_COMPARE(flow->toasts.size(), 1);
        QCOMPARE(flow->toasts.first(), std::pair(1, QStringLiteral("未启用任何收款方式，请在后台启用后重试")));
        QCOMPARE(flow->sheets, 0);
        QCOMPARE(flow->loading, (QList<bool>{true, false}));
    }

    // A list of methods it cannot read is told, never as "no method open", and offers no sheet
    // to collect on.
    void unreadableMethodsAreTold_data() { QNTestBadAnswers::addRows(QStringLiteral("收款方式数据有误，请稍后重试")); }
    void unreadableMethodsAreTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        const QString route = QStringLiteral("ZODud.billing.queryPaymentAbilityList");
        const SandboxGateway::DataFault fault = QNTestBadAnswers::kinds().at(kind).fault;
        gateway()->setBehaviour(route, QNTestBadAnswers::behaviour(fault));
        auto flow = startFlow(rfOrder(QStringLiteral("5.00")));
        QTRY_COMPARE(flow->loading, (QList<bool>{true, false}));
        // At least one request, since the case does not settle how often a faulty answer is asked
        // for again.
        QTRY_VERIFY(gateway()->count(route) >= 1);
        QCOMPARE(flow->sheets, 0);
        // There are two tellers. For these faults the toast does not pass through presentToast, so
        // it is looked for in QNTestToast; for the others the flow reports it itself, with type 2.
        if (QNTestBadAnswers::unreadableBytes(fault) || fault == SandboxGateway::DataFault::HugeRows) {
            // The engine refuses these bytes and tells it itself; the run ends as after any
            // failed query.
            QVERIFY(QNTestToast::consume(message));
            return;
        }
        QCOMPARE(flow->toasts, (QList<std::pair<int, QString>>{{2, message}}));
    }

    // A refused commit: an alert whose button closes the page, or a toast and the page stays.
    void refusedCommit_data()
    {
        QTest::addColumn<QJsonValue>("showType");
        QTest::addColumn<bool>("alert");
        QTest::newRow("alert") << QJsonValue(3) << true;
        QTest::newRow("toast") << QJsonValue(1) << false;
    }

    void refusedCommit()
    {
        QFETCH(QJsonValue, showType);
        QFETCH(bool, alert);
        const QString reason = QStringLiteral("库存不足，无法下单");
        // Set before the pick, since the pick of the pay code is what sends the commit.
        gateway()->service<SandboxPayments>().refuseNextCommit(reason, showType);
        auto flow = startFlow(rfOrder(QStringLiteral("6.00")));
        QTRY_COMPARE(flow->sheets, 1);
        flow->pick(rowOf(*flow, QStringLiteral("扫码收款")));
        QTRY_VERIFY(flow->refusal || !flow->toasts.isEmpty());
        QVERIFY(!flow->scan);
        // A refused commit must leave no order recorded, or later steps could act on one that the
        // server never made.
        QVERIFY(!flow->recordOrderInfo());
        if (alert) {
            QCOMPARE(*flow->refusal, reason);
            // The page stays until the alert is closed; only the call-back below may close it.
            QCOMPARE(flow->closedParent, 0);
            flow->refusalClosed();
            QCOMPARE(flow->closedParent, 1);
        } else {
            QVERIFY(!flow->refusal);
            QCOMPARE(flow->toasts, (QList<std::pair<int, QString>>{{2, reason}}));
            QCOMPARE(flow->closedParent, 0);
        }
    }

    // Opening a membership: leaving the sheet asks whether to go back; going back tells the
    // parent page, staying shows the sheet again.
    void leavingTheSheetWhileOpeningAMembership_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("back") << 0;
        QTest::newRow("continue paying") << 1;
    }

    void leavingTheSheetWhileOpeningAMembership()
    {
        QFETCH(int, answer);
        ECSettlementOrderParamsModel params = rfOrder(QStringLiteral("30.00"), ECSettlementOrderParamsModel::MembershipOpening);
        params.bizLineType = 8;
        auto flow = startFlow(params);
        QTRY_COMPARE(flow->sheets, 1);
        flow->blankTap();
        QVERIFY(flow->question);
        QCOMPARE(flow->question->title, QStringLiteral("是否返回？返回后，若继续开通，需重新校验手机验证码"));
        QCOMPARE(flow->question->cancel, QStringLiteral("返回"));
        QCOMPARE(flow->question->others, QStringList{QStringLiteral("继续支付")});
        flow->question->answer(answer);
        if (answer == 0) {
            QCOMPARE(flow->notified, QStringList{QStringLiteral("receiveBackWithPaymentListDisappeared")});
            QCOMPARE(flow->sheets, 1);
        } else {
            QVERIFY(flow->notified.isEmpty());
            // The second presentation comes from the answer alone, with no further call to
            // handleRecivablesAction.
            QCOMPARE(flow->sheets, 2);
            // Three rows: a membership offers no sending to the customer, which a counter sale
            // does.
            QCOMPARE(flow->sheetTitles, (QStringList{"现金收款", "扫码收款", "记账收款"}));
        }
    }

    // Leaving the sheet of a counter sale asks nothing.
    void leavingTheSheetOfASale()
    {
        auto flow = startFlow(rfOrder(QStringLiteral("30.00")));
        QTRY_COMPARE(flow->sheets, 1);
        flow->blankTap();
        QVERIFY(!flow->question);
        QVERIFY(flow->notified.isEmpty());
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in this .cpp and
// not in a header.
QN_TEST_MAIN(tst_ECSettlementRecivablesFlow)
#include "tst_ECSettlementRecivablesFlow.moc"
