// The consume settlement page's state against the sandbox gateway: the first and later confirm
// orders, what each module edit sends, values held on the device across answers, and a failed
// update that forgets the refused edit.

#include "ECTestStore.h"
#include "QNTestMain.h"
#include "SandboxCarts.h"
#include "ECConsumeSettlementViewModel.h"
#include "ECSettlementOrderParamsModel.h"
#include "ECSettlementConsumeAmountViewModel.h"
#include "ECCurrencySetting.h"
#include "QNGlobalVariable.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNTestSession.h"
#include "QNUserDefaults.h"
#include "VAVIrezorir_TransactionModule.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Drives the consume settlement view model against the sandbox gateway and checks both ends: the
// body the gateway received last and the state the model holds after the answer. Each test starts
// with a new model and a consume amount of 100, sends a first confirm order where it needs one,
// then hands edit records to the model. An edit changes the pending request and answers with a
// code, and the helper sends an update when that code asks for it. The first order has to come
// before the edits, because later bodies carry the keys from its answer. amountRows works on a
// separate module model and sends nothing.
const QString kConsumeApi = QStringLiteral("ZODud.consume.updateOrInitConsumeConfirmOrder");

// Builds the record a page module hands to the model. Leaving obj out means the choice was taken
// away, as in ecConsumeEdit("coupon"). That differs from passing a zero: ecConsumeEdit("guide", 0)
// has a valid obj and so keeps the key.
QVariantMap ecConsumeEdit(const char *type, const QVariant &obj = QVariant())
{
    QVariantMap record{{"type", QString::fromLatin1(type)}, {"className", "ECSettlementDeductionInfoVC"}};
    if (obj.isValid())
        record.insert("obj", obj);
    return record;
}

// Follows a dotted path such as "discountInfo.usedPoint" through nested objects. The result is
// Undefined when a key is missing or when the path runs into something that is no object, which is
// how the tests prove that a member was left out. A member sent as null would come back as Null
// and count as present.
QJsonValue ecConsumeAt(const QJsonObject &body, const QString &path)
{
    QJsonValue current = body;
    for (const QString &key : path.split(u'.')) {
        if (!current.isObject())
            return QJsonValue(QJsonValue::Undefined);
        current = current.toObject().value(key);
    }
    return current;
}

// The member most tests choose. The guide wid is 77 when a guide is bound and 0 otherwise, and
// source type 1 is the one that makes orderForCollection expect the points and balance check.
ECSettlementSelectCustomerModel ecConsumeMember(bool bindGuide = false)
{
    ECSettlementSelectCustomerModel customer;
    customer.wid = 5001001;
    customer.bindGuide = bindGuide;
    customer.guideWid = bindGuide ? 77 : 0;
    customer.sourceType = 1;
    return customer;
}

} // namespace

class tst_ECConsumeSettlementViewModel : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Members are destroyed in reverse order, so the model goes before the harness, and the
    // harness before the directory it was started with.
    QNPageHarness m_harness;
    std::unique_ptr<ECConsumeSettlementViewModel> m_model;

    SandboxGateway *gateway() const { return m_harness.gateway(); }

    // Runs the init (or update) call and waits; true on success.
    std::optional<bool> call(bool init)
    {
        // Three outcomes are kept apart: true for the success block, false for the failure block,
        // and no value when neither ran before the wait ended. Tests compare with an optional for
        // this reason, so a silent call cannot pass for a refused one.
        std::optional<bool> ok;
        if (init)
            m_model->requestInitConsumeConfirmOrderWithSuccess([&] { ok = true; }, [&] { ok = false; });
        else
            m_model->requestUpdateConsumeConfirmOrderWithSuccess([&] { ok = true; }, [&] { ok = false; });
        if (!QNTestRunner::waitFor([&] { return ok.has_value(); }))
            return std::nullopt;
        return ok;
    }

    // Applies the edits as the page does: an update after each one answering 0.
    int applyEdits(const QVariantList &edits)
    {
        // The result is the last edit's code, -1 for an empty list, or -2 as soon as an update
        // fails or gets no answer. Comparing the result with 0 thus also proves that the updates
        // in between succeeded.
        int code = -1;
        for (const QVariant &edit : edits) {
            code = m_model->handleSubVcBackOperationParams(edit.toMap());
            // An edit that answers with another code, such as Relayout for notes, sends nothing.
            // An optional without a value also differs from true, so a time-out ends in -2 as
            // well.
            if (code == ECConsumeSettlementViewModel::Update && call(false) != true)
                return -2;
        }
        return code;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_harness.start(m_dir));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("lumexor"));
        VAVIrezorir_TransactionModule::registerModule();
        // amountRows expects this sign in its texts.
        ECCurrencySetting::sharedmanager().setCurrencySign(QStringLiteral("¥"));
    }
    void cleanupTestCase()
    {
        // The model is dropped while the gateway it talks to is still running.
        m_model.reset();
        m_harness.finish();
    }
    void init()
    {
        QVERIFY(m_harness.reset());
        gateway()->service<SandboxCarts>().reset();
        // A fault planted by an earlier test must not reach the next one.
        gateway()->clearBehaviours();
        ECTestStore::actAsCounter(*gateway());
        m_model = std::make_unique<ECConsumeSettlementViewModel>();
        // The expected order amounts all start from this 100: the member discount takes 5, CP20
        // takes 20, CODE10 takes 10, and 100 points are worth 1.
        m_model->requestModel().consumeBizInfo.consumeDiscountInfo.costAmount = ECDecimal::fromString("100");
    }

    void firstAndLaterConfirmOrders()
    {
        QCOMPARE(call(true), std::optional<bool>(true));
        const QJsonObject first = gateway()->lastParam(kConsumeApi);
        QCOMPARE(ecConsumeAt(first, "consumeBizInfo.step"), QJsonValue("1"));
        QVERIFY(!first.contains("tradeTrackId"));
        QVERIFY(!first.contains("confirmOrderKey"));
        QCOMPARE(ecConsumeAt(first, "consumeBizInfo.consumeDiscountInfo.costAmount").toDouble(), 100.0);
        QVERIFY(m_model->hasResponse());
        QCOMPARE(m_model->responseModel().orderAmount.toMoneyString(), QStringLiteral("100.00"));
        QVERIFY(m_model->responseModel().requestParams);
        // Both keys are copied before the edit, because the update brings an answer of its own and
        // the test needs the first one's values.
        const QString key = m_model->responseModel().confirmOrderKey;
        const QString track = m_model->responseModel().tradeTrackId;

        // A guide of 0 means that no guide is chosen: isSelectGuide turns false and guideWidId is
        // left out instead of being sent as 0.
        QCOMPARE(applyEdits({ecConsumeEdit("guide", 0)}), 0);
        const QJsonObject next = gateway()->lastParam(kConsumeApi);
        QCOMPARE(ecConsumeAt(next, "consumeBizInfo.step"), QJsonValue("2"));
        QCOMPARE(next.value("confirmOrderKey").toString(), key);
        QCOMPARE(next.value("tradeTrackId").toString(), track);
        QCOMPARE(ecConsumeAt(next, "consumeBizInfo.isSelectGuide"), QJsonValue(false));
        QVERIFY(ecConsumeAt(next, "consumeBizInfo.guideWidId").isUndefined());
    }

    void editsShapeTheNextBody_data()
    {
        // Each row starts after a first confirm order and applies its edits in turn, with an
        // update after each. The expected and absent columns describe the last body alone, and
        // orderAmount is the price in the last answer.
        QTest::addColumn<QVariantList>("edits");
        QTest::addColumn<QJsonObject>("expected"); // dotted path -> value in the last body
        QTest::addColumn<QStringList>("absent");
        QTest::addColumn<QString>("orderAmount");
        const QVariant member = QVariant::fromValue(ecConsumeMember());
        QTest::newRow("customer switches the member discount on")
            << QVariantList{ecConsumeEdit("customer", member)}
            << QJsonObject{{"ecBizWid", 5001001}, {"consumeBizInfo.consumeDiscountInfo.useMembership", true},
                           {"consumeBizInfo.consumeDiscountInfo.enableUseCoupon", true}}
            << QStringList{"discountInfo.usedPoint"} << "95.00";
        // Choosing a customer again, even the same one, clears the coupon and the points. The
        // price returns to 100 - 5 = 95, where the kept deductions would have lowered it further.
        QTest::newRow("customer drops points and coupons")
            << QVariantList{ecConsumeEdit("customer", member), ecConsumeEdit("coupon", "CP20"), ecConsumeEdit("point", "500"),
                            ecConsumeEdit("customer", member)}
            << QJsonObject{{"ecBizWid", 5001001}}
            << QStringList{"discountInfo.usedPoint", "discountInfo.usedCouponList"} << "95.00";
        QTest::newRow("no customer switches the member discount off")
            << QVariantList{ecConsumeEdit("customer", member), ecConsumeEdit("customer")}
            << QJsonObject{{"consumeBizInfo.consumeDiscountInfo.useMembership", false}} << QStringList{"ecBizWid"} << "100.00";
        QTest::newRow("guide 66") << QVariantList{ecConsumeEdit("guide", 66)}
                                  << QJsonObject{{"consumeBizInfo.guideWidId", 66}, {"consumeBizInfo.isSelectGuide", true}}
                                  << QStringList() << "100.00";
        // With the member discount switched off the coupon works alone: 100 - 20 = 80.
        QTest::newRow("coupon goes as its code")
            << QVariantList{ecConsumeEdit("customer", member), ecConsumeEdit("member", false), ecConsumeEdit("coupon", "CP20")}
            << QJsonObject{{"consumeBizInfo.consumeDiscountInfo.enableUseCoupon", true}}
            << QStringList{"discountInfo.usedCouponCodeList"} << "80.00";
        // No coupon is selected here, so the removal turns coupons off and leaves the points
        // alone: 100 - 5 - 1 = 94.
        QTest::newRow("removing an unselected coupon only stops coupons")
            << QVariantList{ecConsumeEdit("customer", member), ecConsumeEdit("point", "100"), ecConsumeEdit("coupon")}
            << QJsonObject{{"consumeBizInfo.consumeDiscountInfo.enableUseCoupon", false}, {"discountInfo.usedPoint", 100}}
            << QStringList() << "94.00";
        QTest::newRow("removing the selected coupon")
            << QVariantList{ecConsumeEdit("customer", member), ecConsumeEdit("coupon", "CP20"), ecConsumeEdit("coupon")}
            << QJsonObject{{"consumeBizInfo.consumeDiscountInfo.enableUseCoupon", false}}
            << QStringList{"discountInfo.usedCouponList"} << "95.00";
        // Entering a code pushes out the selected coupon and turns coupon use off. The price shows
        // that one of the two counts: 100 - 5 - 10 = 85, not 65.
        QTest::newRow("code replaces the coupon")
            << QVariantList{ecConsumeEdit("customer", member), ecConsumeEdit("coupon", "CP20"), ecConsumeEdit("code", "CODE10")}
            << QJsonObject{{"consumeBizInfo.consumeDiscountInfo.enableUseCoupon", false}}
            << QStringList{"discountInfo.usedCouponList"} << "85.00";
        // There is no code to remove, so coupon use stays on, unlike the removal of a missing
        // coupon above. The update is still sent.
        QTest::newRow("removing no code changes nothing")
            << QVariantList{ecConsumeEdit("point", "0"), ecConsumeEdit("code")}
            << QJsonObject{{"consumeBizInfo.consumeDiscountInfo.enableUseCoupon", true}}
            << QStringList{"discountInfo.usedCouponCodeList"} << "100.00";
        QTest::newRow("removing the code")
            << QVariantList{ecConsumeEdit("code", "CODE5"), ecConsumeEdit("code")}
            << QJsonObject{{"consumeBizInfo.consumeDiscountInfo.enableUseCoupon", true}}
            << QStringList{"discountInfo.usedCouponCodeList"} << "100.00";
        QTest::newRow("no coupon and no code")
            << QVariantList{ecConsumeEdit("customer", member), ecConsumeEdit("coupon", "CP20"), ecConsumeEdit("couponAndCode")}
            << QJsonObject{{"consumeBizInfo.consumeDiscountInfo.enableUseCoupon", false}}
            << QStringList{"discountInfo.usedCouponList", "discountInfo.usedCouponCodeList"} << "95.00";
        // Points push out a balance entered earlier: 100 - 5 - 5 = 90. The next row enters the two
        // in the other order and keeps both, giving 100 - 5 - 5 - 10.5 = 79.50.
        QTest::newRow("points drop the balance")
            << QVariantList{ecConsumeEdit("customer", member), ecConsumeEdit("balance", "10"), ecConsumeEdit("point", "500")}
            << QJsonObject{{"discountInfo.usedPoint", 500}} << QStringList{"discountInfo.usedBalance"} << "90.00";
        QTest::newRow("balance keeps the points")
            << QVariantList{ecConsumeEdit("customer", member), ecConsumeEdit("point", "500"), ecConsumeEdit("balance", "10.5")}
            << QJsonObject{{"discountInfo.usedPoint", 500}, {"discountInfo.usedBalance", 10.5}} << QStringList() << "79.50";
        // Changing the member switch clears the points too, so the price goes back to the full
        // 100.
        QTest::newRow("member drops points")
            << QVariantList{ecConsumeEdit("customer", member), ecConsumeEdit("point", "500"), ecConsumeEdit("member", false)}
            << QJsonObject{{"consumeBizInfo.consumeDiscountInfo.useMembership", false}}
            << QStringList{"discountInfo.usedPoint"} << "100.00";
        QTest::newRow("points and balance check")
            << QVariantList{ecConsumeEdit("customer", member), ecConsumeEdit("point", "500"), ecConsumeEdit("checkPointAndBalance")}
            << QJsonObject() << QStringList{"discountInfo.usedPoint", "discountInfo.usedBalance"} << "95.00";
        // A type the model does not know leaves the request as it was, here with guide 66, and
        // still answers 0, so an update follows.
        QTest::newRow("unknown edit still updates")
            << QVariantList{ecConsumeEdit("guide", 66), ecConsumeEdit("whatever", 1)}
            << QJsonObject{{"consumeBizInfo.guideWidId", 66}} << QStringList() << "100.00";
    }
    void editsShapeTheNextBody()
    {
        QFETCH(QVariantList, edits);
        QFETCH(QJsonObject, expected);
        QFETCH(QStringList, absent);
        QFETCH(QString, orderAmount);
        QCOMPARE(call(true), std::optional<bool>(true));
        // Counted after the first order, so the difference below is the number of edits: each has
        // to send exactly one update.
        const int before = gateway()->count(kConsumeApi);
        QCOMPARE(applyEdits(edits), 0);
        QCOMPARE(gateway()->count(kConsumeApi), before + int(edits.size()));
        const QJsonObject body = gateway()->lastParam(kConsumeApi);
        // The path is passed as the failure text, so a failing row names the member that was
        // wrong.
        for (auto it = expected.begin(); it != expected.end(); ++it)
            QVERIFY2(ecConsumeAt(body, it.key()) == it.value(), qPrintable(it.key()));
        for (const QString &path : absent)
            QVERIFY2(ecConsumeAt(body, path).isUndefined(), qPrintable(path));
        QCOMPARE(m_model->responseModel().orderAmount.toMoneyString(), orderAmount);
    }

    void boundGuideOnlyWithoutAGuideRecord()
    {
        QCOMPARE(call(true), std::optional<bool>(true));
        QVERIFY(m_model->responseModel().guideInfo); // the gateway names the operator as guide
        // The answer already has a guide record, so the customer's bound guide 77 must not be
        // sent.
        QCOMPARE(applyEdits({ecConsumeEdit("customer", QVariant::fromValue(ecConsumeMember(true)))}), 0);
        QVERIFY(ecConsumeAt(gateway()->lastParam(kConsumeApi), "consumeBizInfo.guideWidId").isUndefined());
        // The record is taken out by hand after the update, since that update's answer could bring
        // it back. The same customer edit now finds no guide and puts 77 into the body.
        m_model->responseModel().guideInfo.reset();
        QCOMPARE(applyEdits({ecConsumeEdit("customer", QVariant::fromValue(ecConsumeMember(true)))}), 0);
        QCOMPARE(ecConsumeAt(gateway()->lastParam(kConsumeApi), "consumeBizInfo.guideWidId"), QJsonValue(77));
    }

    void notesAndCustomerStayOnTheDevice()
    {
        QCOMPARE(call(true), std::optional<bool>(true));
        const int sent = gateway()->count(kConsumeApi);
        // Relayout tells the page to lay itself out again without asking the server, so applyEdits
        // skips the update.
        QCOMPARE(applyEdits({ecConsumeEdit("notes", QStringLiteral("少冰"))}), int(ECConsumeSettlementViewModel::Relayout));
        QCOMPARE(applyEdits({ecConsumeEdit("totalDiscount")}), int(ECConsumeSettlementViewModel::Relayout));
        QCOMPARE(gateway()->count(kConsumeApi), sent); // neither sends anything
        QCOMPARE(applyEdits({ecConsumeEdit("customer", QVariant::fromValue(ecConsumeMember()))}), 0);
        // The customer edit brought a new answer, so the note has to be carried over from the old
        // one. It belongs to the page and is not part of the confirm order's body.
        QCOMPARE(m_model->responseModel().notes, QStringLiteral("少冰"));
        QVERIFY(m_model->responseModel().customerInfo);
        QVERIFY(!gateway()->lastParam(kConsumeApi).contains("notes"));
        // Even when the server answers with fields of those names.
        QVERIFY(m_model->handleSuccessRequest(QJsonObject{{"notes", "服务器"}, {"customerInfo", QJsonObject{{"wid", 1}}}}));
        QCOMPARE(m_model->responseModel().notes, QStringLiteral("少冰"));
        QCOMPARE(m_model->responseModel().customerInfo->wid, qint64(5001001));
    }

    void failedUpdateForgetsTheEdit_data()
    {
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<bool>("malformed");
        QTest::newRow("refused") << "50001" << false;
        // The second failure has errcode "0" but an array as data, so it is found while reading
        // the answer and not from the error code. Both must undo the edit in the same way.
        QTest::newRow("data is no object") << QString() << true;
    }
    void failedUpdateForgetsTheEdit()
    {
        QFETCH(QString, errcode);
        QFETCH(bool, malformed);
        QCOMPARE(call(true), std::optional<bool>(true));
        m_model->handleSubVcBackOperationParams(ecConsumeEdit("customer", QVariant::fromValue(ecConsumeMember())));
        QCOMPARE(call(false), std::optional<bool>(true));
        // The last request the server accepted: the customer is in it, the points are not yet.
        const QJsonObject accepted = m_model->requestModel().toJson();
        // The edit is applied but not sent, which leaves room to plant the fault first. The reset
        // flag is already up at this point, before anything has failed.
        QCOMPARE(m_model->handleSubVcBackOperationParams(ecConsumeEdit("point", "300")), 0);
        QVERIFY(m_model->resetLastestDataWhenError);
        SandboxGateway::Behaviour fault;
        if (malformed)
            fault.rawBody = QByteArray(R"({"errcode": "0", "errmsg": "success", "data": [1]})");
        else {
            fault.errcode = errcode;
            fault.errmsg = QStringLiteral("确认单已失效");
        }
        // The fault hits one call, so the balance edit at the end is answered normally again.
        fault.times = 1;
        gateway()->setBehaviour(kConsumeApi, fault);
        QCOMPARE(call(false), std::optional<bool>(false));
        // The failure puts the accepted request back, without the 300 points, while the answer
        // from before stays in place with its 95.00.
        QCOMPARE(m_model->requestModel().toJson(), accepted);
        QVERIFY(m_model->resetLastestDataWhenError); // the page refills its modules and clears it
        QCOMPARE(m_model->responseModel().orderAmount.toMoneyString(), QStringLiteral("95.00"));
        // The next edit starts from the accepted request.
        QCOMPARE(applyEdits({ecConsumeEdit("balance", "5")}), 0);
        // Had the refused points survived, they would be sent along with the balance and the price
        // would be 95 - 3 - 5 = 87 instead of 90.
        QVERIFY(ecConsumeAt(gateway()->lastParam(kConsumeApi), "discountInfo.usedPoint").isUndefined());
        QCOMPARE(m_model->responseModel().orderAmount.toMoneyString(), QStringLiteral("90.00"));
    }

    // The collect button's order: the answer's amount and key, the note as the consume's comment,
    // and the customer's check of points and balance only for a customer of source type 1.
    void orderForCollection_data()
    {
        QTest::addColumn<bool>("withCustomer");
        QTest::addColumn<int>("sourceType");
        QTest::addColumn<bool>("checksPointAndBalance");
        // Without a customer the source type column is not used; the 0 just fills the row.
        QTest::newRow("no customer") << false << 0 << false;
        QTest::newRow("source type 1") << true << 1 << true;
        QTest::newRow("source type 0") << true << 0 << false;
        QTest::newRow("source type 2") << true << 2 << false;
    }
    void orderForCollection()
    {
        QFETCH(bool, withCustomer);
        QFETCH(int, sourceType);
        QFETCH(bool, checksPointAndBalance);
        QCOMPARE(call(true), std::optional<bool>(true));
        if (withCustomer) {
            ECSettlementSelectCustomerModel customer = ecConsumeMember();
            customer.sourceType = sourceType;
            QCOMPARE(applyEdits({ecConsumeEdit("customer", QVariant::fromValue(customer))}), 0);
        }
        // The note goes in after the customer and needs no update, yet it must reach the order as
        // its comment.
        QCOMPARE(applyEdits({ecConsumeEdit("notes", QStringLiteral("开发票"))}), int(ECConsumeSettlementViewModel::Relayout));
        const ECSettlementOrderParamsModel order = m_model->wrapperOrderParamsModel();
        // The order holds its amount as text, so both sides are brought to the same money format
        // before they are compared.
        QCOMPARE(ECDecimal::fromString(order.orderAmount).toMoneyString(), m_model->responseModel().orderAmount.toMoneyString());
        // Two empty keys would also be equal, so the key is first checked to be there.
        QVERIFY(!order.confirmOrderKey.isEmpty());
        QCOMPARE(order.confirmOrderKey, m_model->responseModel().confirmOrderKey);
        QCOMPARE(order.sceneSource, qint64(2));
        QCOMPARE(order.bizLineType, qint64(3));
        QCOMPARE(order.channelType, QStringLiteral("9"));
        QCOMPARE(order.consumeBizRequest.orderEntrance, qint64(4));
        QCOMPARE(order.consumeBizRequest.comment, QStringLiteral("开发票"));
        QCOMPARE(order.cashierBizRequest.isValidPointAndBalance, checksPointAndBalance);
        QVERIFY(order.isHiddenCancelPayment);
        // Nothing else: no trade id, buyer, guide, entry type or payment method.
        QVERIFY(order.tradeTrackId.isEmpty());
        QVERIFY(order.entryType.isEmpty());
        QCOMPARE(order.buyerInfo.wid, qint64(0));
        QCOMPARE(order.paymentMethodId, qint64(0));
        QCOMPARE(order.sourceType, qint64(0));
    }

    void amountRows_data()
    {
        QTest::addColumn<QJsonObject>("payment");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<double>("height");
        // The amount of 40 is present but its flag is not, so the second row stays away. Each row
        // adds 50 to the height.
        QTest::newRow("amount only") << QJsonObject{{"costAmount", "100"}, {"partNotParticipateAmount", "40"}}
                                     << QStringList{"消费金额=¥100.00"} << 50.0;
        // With the flag set both rows show, 100 high. An amount of 0.125 is shown as 0.12, not
        // rounded up to 0.13.
        QTest::newRow("with the part without discount")
            << QJsonObject{{"costAmount", 88.8}, {"partNotParticipatePromotion", true}, {"partNotParticipateAmount", "0.125"}}
            << QStringList{"消费金额=¥88.80", "不参与优惠金额=¥0.12"} << 100.0;
        // A missing amount still gives its row, shown as zero.
        QTest::newRow("no amount") << QJsonObject() << QStringList{"消费金额=¥0.00"} << 50.0;
    }
    void amountRows()
    {
        QFETCH(QJsonObject, payment);
        QFETCH(QStringList, rows);
        QFETCH(double, height);
        auto answer = ECConsumeSettlementResponseModel::fromData(QJsonObject{{"paymentInfo", payment}});
        ECSettlementConsumeAmountViewModel model;
        // The module data is built from a pointer to the answer, so the answer is kept in a local
        // that outlives the reads below.
        model.setSettlementSubData(ECSettlementSubData(&*answer));
        QStringList got;
        // Title and content are joined by "=", so one list comparison covers the number of rows,
        // their order and both texts.
        for (const auto &row : model.dataList())
            got << static_cast<const ECSettlementBaseSubModel *>(row.get())->title + u'='
                       + static_cast<const ECSettlementBaseSubModel *>(row.get())->content;
        QCOMPARE(got, rows);
        QCOMPARE(model.viewHeight(), height);
        // A counter-billing answer gives the module no rows.
        ECOBSettlementTotalModel counter;
        // The same module model is used again, so this also shows that the rows from the consume
        // answer are cleared and do not linger.
        model.setSettlementSubData(ECSettlementSubData(&counter));
        QVERIFY(model.dataList().isEmpty());
    }
};

QN_TEST_MAIN(tst_ECConsumeSettlementViewModel)
#include "tst_ECConsumeSettlementViewModel.moc"
