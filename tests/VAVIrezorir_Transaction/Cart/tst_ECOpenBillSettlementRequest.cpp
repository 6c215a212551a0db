// The counter-billing confirm-order request: the page's first request from an answer, the body
// each cashier edit leads to, the update body's delivery rules, and the backup copy that edits
// of the live request never reach.

#include "QNTestMain.h"
#include "ECOBSettlementTotalModel.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

#include <functional>

using ECRequestEdit = std::function<void(ECOpenBillSettlementRequestModel &, ECOBSettlementTotalModel &)>;
// Lets Qt Test keep a std::function in a data column and QFETCH read it back. The macro has to
// stand at global scope, outside the namespace below.
Q_DECLARE_METATYPE(ECRequestEdit)

namespace {

// An answer as the page holds it: delivery types 1 and 3 (1 selected), a customer, one gift
// activity, one coupon in use and the site the cashier may have picked.
ECOBSettlementTotalModel ecRequestAnswer(qint64 siteId = 0, const QString &siteName = QString())
{
    // The id is sent even when it is 0, while an empty name is left out. Rows can thus build a
    // site without an id and a site without a name.
    QJsonObject site{{"selfPickupSiteId", siteId}};
    if (!siteName.isEmpty())
        site.insert("selfPickupSiteName", siteName);
    // The freight of 8.00 is what a blank freight entry falls back to. CP20 is in both coupon
    // lists; inputCouponList is the one the tests later pass on as the coupons in use.
    auto model = ECOBSettlementTotalModel::fromData(QJsonObject{
        {"confirmOrderBizInfo",
         QJsonObject{{"deliveryTypeList", QJsonArray{QJsonObject{{"deliveryType", 1}, {"isSelected", true}},
                                                     QJsonObject{{"deliveryType", 3}}}},
                     {"selfPickUpSiteInfo", site}}},
        {"paymentInfo", QJsonObject{{"orderFreightAmount", "8.00"},
                                    {"discountCombinationInfo",
                                     QJsonObject{{"inputCouponList", QJsonArray{QJsonObject{{"code", "CP20"}, {"activityType", 6}}}},
                                                 {"validCouponList", QJsonArray{QJsonObject{{"code", "CP20"}}}}}}}}});
    // Type 1 is marked as selected, so a first request built from this answer carries delivery
    // type 1.
    model->selectedDeliveryType = model->selectedDeliveryTypeFromList();
    ECSettlementSelectCustomerModel customer;
    customer.wid = 5001001;
    model->customerInfo = customer;
    model->sendGiftGoodsList = {QVariantMap{{"sendGiftStatus", 1}, {"activityId", 93201}, {"activityType", 32}}};
    return *model;
}

// Follows a dotted path such as confirmBizInfoReq.idCardInfo.idCardName through nested objects. A
// missing key at any depth gives Undefined, which the tests read as "not in the body"; a key sent
// as null would not count as absent.
QJsonValue ecRequestAt(const QJsonObject &body, const QString &path)
{
    QJsonValue current = body;
    for (const QString &key : path.split(u'.')) {
        // A missing or plain value in the middle of the path ends the walk here instead of passing
        // for an empty object.
        if (!current.isObject())
            return QJsonValue(QJsonValue::Undefined);
        current = current.toObject().value(key);
    }
    return current;
}

// Writes each coupon as code@order, for example CP20@0, so one comparison checks codes, sequence
// and numbering. An entry without an order becomes code@-1, and a value that is no array gives an
// empty list.
QStringList ecRequestCodes(const QJsonValue &list)
{
    QStringList codes;
    for (const QJsonValue &entry : list.toArray())
        codes << QStringLiteral("%1@%2").arg(entry.toObject().value("code").toString()).arg(entry.toObject().value("order").toInteger(-1));
    return codes;
}

} // namespace

// Works on the models alone, with no page, harness or gateway. Each case or row builds its own
// answer and request, so nothing carries over. Edits change the request, and updateBody() then
// combines it with the answer into what would be sent.
class tst_ECOpenBillSettlementRequest : public QObject
{
    Q_OBJECT

private slots:
    void firstRequestFromTheAnswer()
    {
        const ECOBSettlementTotalModel answer = ecRequestAnswer();
        const QVariantList goods{QVariantMap{{"goodsId", 80001}, {"skuId", 800011}, {"buyNum", 2}}};
        // With false as the last argument the goods come from the list passed in; with true,
        // below, they come from the answer's virtual goods.
        auto request = ECOpenBillSettlementRequestModel::requestWithResponse(answer, goods, false);
        const QJsonObject body = request.updateBody(answer);
        QCOMPARE(body.value("goodsList").toArray().size(), 1);
        QCOMPARE(body.value("ecBizWid"), QJsonValue(5001001));
        // The flag is true before any guide was picked; only applyGuide(0) turns it off.
        QCOMPARE(ecRequestAt(body, "confirmBizInfoReq.isSelectGuide"), QJsonValue(true));
        QCOMPARE(ecRequestAt(body, "confirmBizInfoReq.deliveryType"), QJsonValue(1));
        // The selected type is 1, so nothing about self-pickup may be in the body. The key is the
        // failure message and tells which one was found.
        for (const char *key : {"latitude", "longitude", "selfPickupSiteId", "enableSelectSelfPickup"})
            QVERIFY2(ecRequestAt(body, QStringLiteral("confirmBizInfoReq.") + key).isUndefined(), key);
        QCOMPARE(ecRequestAt(body, "discountInfo.sendGiftGoodsList").toArray().size(), 1);

        // A virtual-goods bill sends the answer's one entry instead of the cart's goods.
        ECOBSettlementTotalModel virtualAnswer = answer;
        virtualAnswer.selectedVirtualGooods = {QVariantMap{{"goodsId", 80018}, {"buyNum", 1}}};
        // The cart's goods are still passed in, which shows that they are ignored for a virtual
        // bill.
        const auto virtualRequest = ECOpenBillSettlementRequestModel::requestWithResponse(virtualAnswer, goods, true);
        QCOMPARE(virtualRequest.goodsList, virtualAnswer.selectedVirtualGooods);
        // No customer: no wid.
        virtualAnswer.customerInfo.reset();
        // The key is missing entirely. A customer whose wid is 0 is another matter and sends 0, as
        // a row further down shows.
        QVERIFY(!ECOpenBillSettlementRequestModel::requestWithResponse(virtualAnswer, goods, true).toJson().contains("ecBizWid"));
    }

    // Coordinates go out for delivery type 3 alone. The site id and its enabling flag need type 3,
    // a non-zero id and a name, all three together.
    void selfPickupSiteRules_data()
    {
        QTest::addColumn<qint64>("deliveryType");
        QTest::addColumn<qint64>("siteId");
        QTest::addColumn<QString>("siteName");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        const QStringList all{"latitude", "longitude", "selfPickupSiteId", "enableSelectSelfPickup"};
        // A name without an id is not enough: the coordinates go out, the site does not.
        QTest::newRow("pickup without site") << qint64(3) << qint64(0) << "中山路" << QStringList{"latitude", "longitude"}
                                             << QStringList{"selfPickupSiteId", "enableSelectSelfPickup"};
        // An id without a name is not enough either.
        QTest::newRow("pickup site without name") << qint64(3) << qint64(301) << QString() << QStringList{"latitude", "longitude"}
                                                  << QStringList{"selfPickupSiteId", "enableSelectSelfPickup"};
        QTest::newRow("pickup with site") << qint64(3) << qint64(301) << "中山路" << all << QStringList();
        // The site is complete here, so only the delivery type keeps it out of the body.
        QTest::newRow("delivery") << qint64(1) << qint64(301) << "中山路" << QStringList() << all;
        QTest::newRow("city delivery") << qint64(2) << qint64(0) << QString() << QStringList() << all;
    }
    void selfPickupSiteRules()
    {
        QFETCH(qint64, deliveryType);
        QFETCH(qint64, siteId);
        QFETCH(QString, siteName);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        const ECOBSettlementTotalModel answer = ecRequestAnswer(siteId, siteName);
        auto request = ECOpenBillSettlementRequestModel::requestWithResponse(answer, {}, false);
        request.applyDeliveryType(deliveryType);
        // Coordinates are set in every row, whatever the delivery type, so their absence from a
        // body is the work of the rules and not of missing input.
        request.confirmBizInfoReq.latitude = 31.2;
        request.confirmBizInfoReq.longitude = 121.4;
        const QJsonObject biz = request.updateBody(answer).value("confirmBizInfoReq").toObject();
        for (const QString &key : present)
            QVERIFY2(biz.contains(key), qPrintable(key));
        for (const QString &key : absent)
            QVERIFY2(!biz.contains(key), qPrintable(key));
        // Only the complete pickup row gets here. The request was never given a site id directly,
        // so 301 must come from the answer.
        if (biz.contains("selfPickupSiteId"))
            QCOMPARE(biz.value("selfPickupSiteId"), QJsonValue(siteId)); // the answer's site, not the client's
    }

    void editsShapeTheBody_data()
    {
        QTest::addColumn<ECRequestEdit>("edit");
        QTest::addColumn<QJsonObject>("expected"); // dotted path -> value
        QTest::addColumn<QStringList>("absent");   // dotted paths

        // The order matters: applyPoint() drops a balance set before it, while applyBalance()
        // leaves points alone. The other way round only the points would remain. The coupon is
        // assigned directly because applyCoupons() also changes the list of declined activities
        // and drops a typed code.
        auto withPointsAndCoupons = [](ECOpenBillSettlementRequestModel &r) {
            r.applyPoint("100");
            r.applyBalance("5");
            ECOBCouponListModel coupon;
            coupon.code = "CP20";
            r.discountInfo.usedCouponList = {coupon};
        };

        // Guide 0 stands for no guide: the flag turns false and no id is sent, not even 0.
        QTest::newRow("guide 0") << ECRequestEdit([](auto &r, auto &) { r.applyGuide(0); })
                                 << QJsonObject{{"confirmBizInfoReq.isSelectGuide", false}}
                                 << QStringList{"confirmBizInfoReq.guideWidId"};
        QTest::newRow("guide 66") << ECRequestEdit([](auto &r, auto &) { r.applyGuide(66); })
                                  << QJsonObject{{"confirmBizInfoReq.isSelectGuide", true}, {"confirmBizInfoReq.guideWidId", 66}}
                                  << QStringList();
        // Points replace the balance that was set before them.
        QTest::newRow("points") << ECRequestEdit([](auto &r, auto &) { r.applyBalance("3"); r.applyPoint("100"); })
                                << QJsonObject{{"discountInfo.usedPoint", 100}} << QStringList{"discountInfo.usedBalance"};
        // An empty balance clears only the balance; the points entered earlier stay.
        QTest::newRow("empty balance keeps points")
            << ECRequestEdit([](auto &r, auto &) { r.applyPoint("100"); r.applyBalance(""); })
            << QJsonObject{{"discountInfo.usedPoint", 100}} << QStringList{"discountInfo.usedBalance"};
        QTest::newRow("balance") << ECRequestEdit([](auto &r, auto &) { r.applyBalance("12.34"); })
                                 << QJsonObject{{"discountInfo.usedBalance", 12.34}} << QStringList();
        // Empty text removes the key instead of sending 0 points.
        QTest::newRow("empty points clear them") << ECRequestEdit([](auto &r, auto &) { r.applyPoint("100"); r.applyPoint(""); })
                                                 << QJsonObject() << QStringList{"discountInfo.usedPoint"};
        QTest::newRow("point and balance check")
            << ECRequestEdit([](auto &r, auto &) { r.applyPoint("1"); r.applyBalance("1"); r.clearPointAndBalance(); })
            << QJsonObject() << QStringList{"discountInfo.usedPoint", "discountInfo.usedBalance"};
        // Reduce type 1 sends the amount. The discount was filled with 0 and must still be missing
        // from the body, and the 10 points are dropped.
        QTest::newRow("whole-order reduction")
            << ECRequestEdit([](auto &r, auto &) {
                   ECOpenBillSettlementParamsUsedEntireOrderDiscountInfoModel result;
                   result.entireOrderReduceType = 1;
                   result.discount = ECDecimal::fromString("0");
                   result.reduceAmount = ECDecimal::fromString("20");
                   ECOpenBillSettlementParamsRoleListModel role;
                   role.merchantRoleId = 3;
                   role.merchantRoleName = "店长";
                   r.applyPoint("10");
                   r.applyWholeOrderDiscount(result, 777, 2, {role});
               })
            << QJsonObject{{"discountInfo.usedEntireOrderDiscountInfo.reduceAmount", 20},
                           {"discountInfo.usedEntireOrderDiscountInfo.entireOrderReduceType", 1},
                           {"confirmBizInfoReq.entireOrderWid", 777},
                           {"confirmBizInfoReq.roleType", 2}}
            << QStringList{"discountInfo.usedEntireOrderDiscountInfo.discount", "discountInfo.usedPoint"};
        // The reduce type is never set and goes out as 0; with it the discount is sent and the
        // amount is not. An empty role list leaves no roleList key.
        QTest::newRow("whole-order rate")
            << ECRequestEdit([](auto &r, auto &) {
                   ECOpenBillSettlementParamsUsedEntireOrderDiscountInfoModel result;
                   result.discount = ECDecimal::fromString("8.5");
                   r.applyWholeOrderDiscount(result, 0, 0, {});
               })
            << QJsonObject{{"discountInfo.usedEntireOrderDiscountInfo.discount", 8.5},
                           {"discountInfo.usedEntireOrderDiscountInfo.entireOrderReduceType", 0}}
            << QStringList{"discountInfo.usedEntireOrderDiscountInfo.reduceAmount", "confirmBizInfoReq.roleList"};
        // Passing nullopt removes the discount record, but the wid given with it stays in the body
        // as 0.
        QTest::newRow("whole-order dropped")
            << ECRequestEdit([](auto &r, auto &) {
                   r.applyWholeOrderDiscount(ECOpenBillSettlementParamsUsedEntireOrderDiscountInfoModel(), 1, 1, {});
                   r.applyWholeOrderDiscount(std::nullopt, 0, 0, {});
               })
            << QJsonObject{{"confirmBizInfoReq.entireOrderWid", 0}} << QStringList{"discountInfo.usedEntireOrderDiscountInfo"};
        // The argument tells whether a coupon was selected. With false the refusal is recorded as
        // activity 6, while points and balance survive.
        QTest::newRow("declined coupons, none selected")
            << ECRequestEdit([withPointsAndCoupons](auto &r, auto &) { withPointsAndCoupons(r); r.declineCoupons(false); })
            << QJsonObject{{"unusedActivityList", QJsonArray{6}}, {"discountInfo.usedPoint", 100}, {"discountInfo.usedBalance", 5}}
            << QStringList();
        // With true the used coupons go as well, and so do points and balance, unlike in the row
        // above.
        QTest::newRow("declined coupons, one selected")
            << ECRequestEdit([withPointsAndCoupons](auto &r, auto &) { withPointsAndCoupons(r); r.declineCoupons(true); })
            << QJsonObject{{"unusedActivityList", QJsonArray{6}}}
            << QStringList{"discountInfo.usedCouponList", "discountInfo.usedPoint", "discountInfo.usedBalance"};
        // Declining both records 6 and 9. Entering a code takes back only the 9, so coupons remain
        // declined.
        QTest::newRow("code after declining coupons and codes")
            << ECRequestEdit([](auto &r, auto &) { r.declineCouponsAndCodes(); r.applyCode("CODE10"); })
            << QJsonObject{{"unusedActivityList", QJsonArray{6}}} << QStringList{"discountInfo.usedCouponList"};
        // Choosing a coupon takes back the earlier refusal, and the code typed in between is
        // dropped in favour of the coupon.
        QTest::newRow("coupons after declining them")
            << ECRequestEdit([](auto &r, auto &) {
                   r.declineCoupons(false);
                   ECOBCouponListModel coupon;
                   coupon.code = "CP95";
                   r.applyCode("CODE5");
                   r.applyCoupons({coupon});
               })
            << QJsonObject() << QStringList{"unusedActivityList", "discountInfo.usedCouponCodeList"};
        // Declining a code when none is in use changes nothing: no 9 is recorded and the points
        // stay.
        QTest::newRow("code none without code")
            << ECRequestEdit([](auto &r, auto &) { r.applyPoint("7"); r.declineCode(); })
            << QJsonObject{{"discountInfo.usedPoint", 7}} << QStringList{"unusedActivityList"};
        // With a code in use the refusal is recorded as 9, and the code and the points go. The
        // points are entered after the code, so it must be declineCode() that removes them.
        QTest::newRow("code none with a code")
            << ECRequestEdit([](auto &r, auto &) { r.applyCode("CODE5"); r.applyPoint("7"); r.declineCode(); })
            << QJsonObject{{"unusedActivityList", QJsonArray{9}}}
            << QStringList{"discountInfo.usedCouponCodeList", "discountInfo.usedPoint"};
        // Arrays are compared with their order, so 6 has to come before 9.
        QTest::newRow("coupons and codes declined")
            << ECRequestEdit([](auto &r, auto &) { r.applyCode("CODE5"); r.declineCouponsAndCodes(); })
            << QJsonObject{{"unusedActivityList", QJsonArray{6, 9}}} << QStringList{"discountInfo.usedCouponCodeList"};
        // A typed freight replaces the answer's amount, and points entered before it are dropped.
        QTest::newRow("freight typed")
            << ECRequestEdit([](auto &r, auto &a) { r.applyPoint("5"); r.applyFreight("6.5", a.paymentInfo.orderFreightAmount); })
            << QJsonObject{{"confirmBizInfoReq.orderFreightAmount", 6.5}} << QStringList{"discountInfo.usedPoint"};
        // A single space counts as blank, so the answer's "8.00" is used and goes out as the
        // number 8.
        QTest::newRow("freight blank takes the answer's")
            << ECRequestEdit([](auto &r, auto &a) { r.applyFreight(" ", a.paymentInfo.orderFreightAmount); })
            << QJsonObject{{"confirmBizInfoReq.orderFreightAmount", 8}} << QStringList();
        // The freight typed for the previous address is dropped along with that address.
        QTest::newRow("address drops freight")
            << ECRequestEdit([](auto &r, auto &a) { r.applyFreight("3", a.paymentInfo.orderFreightAmount); r.applyAddress(9001); })
            << QJsonObject{{"confirmBizInfoReq.receiverAddressId", 9001}} << QStringList{"confirmBizInfoReq.orderFreightAmount"};
        // Points, coupons, the gift card and the activity recorded for that card all go when the
        // delivery type changes.
        QTest::newRow("delivery type clears deductions")
            << ECRequestEdit([withPointsAndCoupons](auto &r, auto &) {
                   withPointsAndCoupons(r);
                   r.applyGiftCard(ECOBStoreValueCardModel());
                   r.applyDeliveryType(3);
               })
            << QJsonObject{{"confirmBizInfoReq.deliveryType", 3}}
            << QStringList{"discountInfo.usedPoint", "discountInfo.usedCouponList", "usedActivityList", "discountInfo.giftCardList"};
        // What was chosen for the previous customer is removed: deductions, address, identity card
        // and refusals. Only the new wid is expected.
        QTest::newRow("customer clears choices")
            << ECRequestEdit([withPointsAndCoupons](auto &r, auto &) {
                   withPointsAndCoupons(r);
                   r.applyAddress(9001);
                   r.applyIdCard({{"idCardName", "张三"}});
                   r.declineCode();
                   r.applyCustomer(42);
               })
            << QJsonObject{{"ecBizWid", 42}}
            << QStringList{"discountInfo.usedPoint", "discountInfo.usedCouponList", "confirmBizInfoReq.receiverAddressId",
                           "confirmBizInfoReq.idCardInfo", "unusedActivityList"};
        // A customer with wid 0 and no customer at all are different requests: the first sends 0,
        // the second leaves the key out.
        QTest::newRow("customer without a wid sends 0")
            << ECRequestEdit([](auto &r, auto &) { r.applyCustomer(qint64(0)); }) << QJsonObject{{"ecBizWid", 0}}
            << QStringList();
        QTest::newRow("customer removed") << ECRequestEdit([](auto &r, auto &) { r.applyCustomer(std::nullopt); })
                                          << QJsonObject() << QStringList{"ecBizWid"};
        // A gift card is recorded as activity 21 and pushes out coupons, stored-value cards and
        // points. The stored-value card is therefore applied first, to prove that it is removed.
        QTest::newRow("exchange card")
            << ECRequestEdit([withPointsAndCoupons](auto &r, auto &) {
                   withPointsAndCoupons(r);
                   ECOBStoreValueCardModel card;
                   card.giftCardNo = "GC1001";
                   r.applyStoredValueCards({card});
                   r.applyGiftCard(card);
               })
            << QJsonObject{{"usedActivityList", QJsonArray{21}}}
            << QStringList{"discountInfo.usedCouponList", "discountInfo.storedValueCardList", "discountInfo.usedPoint"};
        // Passing nullopt takes back both the card and its activity 21.
        QTest::newRow("exchange card dropped")
            << ECRequestEdit([](auto &r, auto &) { r.applyGiftCard(ECOBStoreValueCardModel()); r.applyGiftCard(std::nullopt); })
            << QJsonObject() << QStringList{"usedActivityList", "discountInfo.giftCardList"};
        // The empty array here does not mean an empty list. The check in editsShapeTheBody() reads
        // it as "an array with at least one entry", because the row does not spell out the card's
        // fields.
        QTest::newRow("stored-value cards")
            << ECRequestEdit([](auto &r, auto &) {
                   r.applyPoint("3");
                   ECOBStoreValueCardModel card;
                   card.giftCardNo = "SV2001";
                   r.applyStoredValueCards({card});
               })
            << QJsonObject{{"discountInfo.storedValueCardList", QJsonArray()}} << QStringList{"discountInfo.usedPoint"};
        // Fields missing from the map, such as idCardId, stay out of the body, and the boolean
        // keeps its type.
        QTest::newRow("id card")
            << ECRequestEdit([](auto &r, auto &) { r.applyIdCard({{"idCardName", "张三"}, {"idCardNo", "310"}, {"authenticated", true}}); })
            << QJsonObject{{"confirmBizInfoReq.idCardInfo.idCardName", "张三"}, {"confirmBizInfoReq.idCardInfo.authenticated", true}}
            << QStringList{"confirmBizInfoReq.idCardInfo.idCardId"};
        // No code is in use, so declineCode() does nothing and declineCoupons(false) records 6.
        // dropRefusedCoupons() then removes the coupons together with that record but leaves the
        // 100 points.
        QTest::newRow("refused coupons dropped")
            << ECRequestEdit([withPointsAndCoupons](auto &r, auto &) { withPointsAndCoupons(r); r.declineCode(); r.declineCoupons(false); r.dropRefusedCoupons(); })
            << QJsonObject{{"discountInfo.usedPoint", 100}} << QStringList{"discountInfo.usedCouponList", "unusedActivityList"};
    }
    void editsShapeTheBody()
    {
        QFETCH(ECRequestEdit, edit);
        QFETCH(QJsonObject, expected);
        QFETCH(QStringList, absent);
        ECOBSettlementTotalModel answer = ecRequestAnswer();
        auto request = ECOpenBillSettlementRequestModel::requestWithResponse(answer, {}, false);
        // The answer goes along because some edits, such as the freight ones, read values from it.
        edit(request, answer);
        const QJsonObject body = request.updateBody(answer);
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            const QJsonValue got = ecRequestAt(body, it.key());
            // An empty array in a row is a marker for "present and not empty", not a value to
            // compare with.
            if (it.value().isArray() && it.value().toArray().isEmpty())
                QVERIFY2(got.isArray() && !got.toArray().isEmpty(), qPrintable(it.key())); // present, not empty
            else
                QVERIFY2(got == it.value(), qPrintable(it.key() + QStringLiteral(" = ") + QString::number(got.toDouble())));
        }
        // Undefined is required, so a path that is present with null, 0 or an empty text fails as
        // well.
        for (const QString &path : absent)
            QVERIFY2(ecRequestAt(body, path).isUndefined(), qPrintable(path));
    }

    void couponsAreNumberedAndACodeIsTypedOnce()
    {
        ECOBSettlementTotalModel answer = ecRequestAnswer();
        auto request = ECOpenBillSettlementRequestModel::requestWithResponse(answer, {}, false);
        // Starts from the answer's coupons in use, here CP20, and appends the typed code as one
        // more coupon. The entries are numbered from 0 in list order.
        request.applyCouponCodeAsCoupon("X1", answer.paymentInfo.inputCouponList);
        QCOMPARE(ecRequestCodes(request.toJson().value("discountInfo").toObject().value("usedCouponList")),
                 (QStringList{"CP20@0", "X1@1"}));
        // The server now has both in use; typing the same code again keeps one entry for it.
        ECOBCouponListModel typed;
        typed.code = "X1";
        answer.paymentInfo.inputCouponList.append(typed);
        // The list passed in now holds CP20 and X1. Appending X1 blindly would give a third entry,
        // X1@2.
        request.applyCouponCodeAsCoupon("X1", answer.paymentInfo.inputCouponList);
        QCOMPARE(ecRequestCodes(request.toJson().value("discountInfo").toObject().value("usedCouponList")),
                 (QStringList{"CP20@0", "X1@1"}));
        // Entries typed on the device go with every field of their form.
        const QJsonObject entry = request.toJson().value("discountInfo").toObject().value("usedCouponList").toArray().last().toObject();
        QVERIFY(entry.contains("isCoupon"));
        QVERIFY(!entry.contains("name"));
    }

    // The answer's card takes over if it has a name or a record id. One with neither leaves the
    // request's own card as it was.
    void answersIdCardReplacesTheRequests_data()
    {
        QTest::addColumn<QJsonObject>("card");
        QTest::addColumn<QString>("name"); // the request's name afterwards
        QTest::newRow("name") << QJsonObject{{"idCardName", "李四"}} << "李四";
        // The card is replaced as a whole and not merged: the old name must not survive next to
        // the new record id.
        QTest::newRow("record id") << QJsonObject{{"idCardId", "7"}} << QString();
        // A name of blanks counts as no name, and an id number alone is not enough, so the request
        // keeps its own card.
        QTest::newRow("blank") << QJsonObject{{"idCardName", "  "}, {"idCardNo", "310"}} << "张三";
    }
    void answersIdCardReplacesTheRequests()
    {
        QFETCH(QJsonObject, card);
        QFETCH(QString, name);
        ECOpenBillSettlementRequestModel request;
        request.applyIdCard({{"idCardName", "张三"}});
        const auto answer = ECOBSettlementTotalModel::fromData(QJsonObject{{"confirmOrderBizInfo", QJsonObject{{"idCardInfo", card}}}});
        request.takeIdCardFromResponse(*answer);
        // Has to come first, because the next line dereferences the card. It also shows that the
        // card exists after each kind of answer.
        QVERIFY(request.confirmBizInfoReq.idCardInfo);
        QCOMPARE(request.confirmBizInfoReq.idCardInfo->idCardName, name);
    }

    // Fills the nested lists and records of a request, copies it, changes the source in place and
    // expects the copy's JSON to stay the same. The page needs this to go back to the last
    // accepted request after a failed one.
    void deepCopyNeverSharesWithItsSource()
    {
        ECOBSettlementTotalModel answer = ecRequestAnswer();
        auto source = ECOpenBillSettlementRequestModel::requestWithResponse(
            answer, {QVariantMap{{"goodsId", 80001}, {"buyNum", 1}}}, false);
        ECOBCouponListModel coupon;
        coupon.code = "CP20";
        ECOBStoreValueCardModel card;
        card.giftCardNo = "SV2001";
        source.applyCoupons({coupon});
        source.applyCode("CODE5");
        source.applyCoupons({coupon});
        source.declineCode();
        // A gift card clears coupons and stored-value cards, so both are applied again after it.
        // The changes further down call first() on these lists, which must not be empty then.
        source.applyGiftCard(card);
        source.applyCoupons({coupon});
        source.applyStoredValueCards({card});
        ECOpenBillSettlementParamsRoleListModel role;
        role.merchantRoleId = 1;
        source.applyWholeOrderDiscount(ECOpenBillSettlementParamsUsedEntireOrderDiscountInfoModel(), 5, 1, {role});
        // Applied once more after the whole-order discount, so that the list is filled whatever
        // that edit cleared.
        source.applyStoredValueCards({card});
        source.applyIdCard({{"idCardName", "张三"}});
        source.confirmBizInfoReq.selectedDatetimeList = {"A"};
        const ECOpenBillSettlementRequestModel copy = source.cycleDeepCopy();
        const QJsonObject before = copy.toJson();
        // Without this check an empty or partial copy would pass the later comparison too, since
        // it would also stay unchanged.
        QCOMPARE(before, source.toJson());

        // Every nested list and record of the source changes in place.
        source.unusedActivityList.append(6);
        source.usedActivityList.append(99);
        source.goodsList.append(QVariantMap{{"goodsId", 2}});
        source.goodsList[0] = QVariantMap{{"goodsId", 3}};
        // Changing an element and appending to the list are tried separately: a copy could have
        // its own list and still share the records in it.
        source.confirmBizInfoReq.roleList.first().merchantRoleName = "改";
        source.confirmBizInfoReq.roleList.append(role);
        source.confirmBizInfoReq.selectedDatetimeList.append("B");
        // Reached through ->, so copying just a handle to the record would let this change show up
        // in the copy.
        source.confirmBizInfoReq.idCardInfo->idCardName = "改";
        source.discountInfo.usedCouponList.first().code = "改";
        source.discountInfo.usedCouponList.append(coupon);
        source.discountInfo.usedCouponCodeList.append(coupon);
        source.discountInfo.sendGiftGoodsList.append(QVariantMap{{"activityId", 1}});
        source.discountInfo.sendGiftGoodsList[0] = QVariantMap{{"activityId", 2}};
        source.discountInfo.giftCardList.first().giftCardNo = "改";
        source.discountInfo.storedValueCardList.first().balance = ECDecimal::fromString("1");
        source.discountInfo.storedValueCardList.append(card);
        // The whole-order discount is another record behind ->, with the same risk of being
        // shared.
        source.discountInfo.usedEntireOrderDiscountInfo->reduceAmount = ECDecimal::fromString("9");
        source.discountInfo.usedPoint = ECDecimal::fromString("1");
        QCOMPARE(copy.toJson(), before);

        // And the other way round: the backup restored after a failure sends the accepted body.
        ECOpenBillSettlementRequestModel restored = copy.cycleDeepCopy();
        // The body is built from a further copy, so whatever updateBody() may change does not
        // reach restored before it is edited.
        const QJsonObject accepted = restored.cycleDeepCopy().updateBody(answer);
        restored.applyPoint("50");
        // Stands for the way back after a failure: the edited request is thrown away for a new
        // copy of the backup. The backup itself is only copied, so it can serve again.
        restored = copy.cycleDeepCopy();
        QCOMPARE(restored.updateBody(answer), accepted);
    }

    // Writes a request to JSON, reads it back and compares. The request carries values of several
    // kinds, so that a field lost on the way shows up.
    void rebuiltFromItsForm()
    {
        ECOBSettlementTotalModel answer = ecRequestAnswer();
        auto request = ECOpenBillSettlementRequestModel::requestWithResponse(answer, {QVariantMap{{"goodsId", 1}}}, false);
        ECOBCouponListModel coupon;
        coupon.code = "CP20";
        coupon.setActivityType(6);
        request.applyCoupons({coupon});
        ECOBStoreValueCardModel card;
        card.giftCardNo = "SV2002";
        card.balance = ECDecimal::fromString("50.00");
        request.applyStoredValueCards({card});
        request.applyGuide(66);
        request.applyAddress(9001);
        request.applyIdCard({{"idCardName", "张三"}});
        ECOpenBillSettlementParamsUsedEntireOrderDiscountInfoModel rate;
        rate.discount = ECDecimal::fromString("9");
        request.applyWholeOrderDiscount(rate, 5, 1, {});
        // Applied a second time because the whole-order discount came in between; the checks at
        // the end call first() on this list.
        request.applyStoredValueCards({card});
        request.declineCode();
        const auto rebuilt = ECOpenBillSettlementRequestModel::fromJson(request.toJson());
        // The result has to be tested before the lines below dereference it.
        QVERIFY(rebuilt);
        QCOMPARE(rebuilt->toJson(), request.toJson());
        // The JSON comparison alone does not show that values reached their typed members, so a
        // few are read directly. Comparing with an optional makes a missing order fail instead of
        // passing for 0.
        QVERIFY(rebuilt->discountInfo.usedCouponList.first().order == std::optional<qint64>(0));
        // The balance was entered as 50.00 and comes back as 50: the value survives the round
        // trip, the trailing zeros do not.
        QCOMPARE(rebuilt->discountInfo.storedValueCardList.first().balance.toString(), QStringLiteral("50"));
        QVERIFY(rebuilt->confirmBizInfoReq.guideWidId == std::optional<qint64>(66));
        QVERIFY(rebuilt->discountInfo.usedEntireOrderDiscountInfo);
    }
};

QN_TEST_MAIN(tst_ECOpenBillSettlementRequest)
#include "tst_ECOpenBillSettlementRequest.moc"
