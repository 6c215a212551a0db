/*
 * Seeds a settlement request from a server answer, applies the cashier's edits to it and writes it
 * out as JSON. The edits only change members; updateBody() then takes the gifts and pickup site
 * from the last answer and builds the body. Many edits clear other deductions, so their order
 * matters: exchange card, then coupons or a code, whole-order discount, stored-value cards, points
 * and balance last keeps each earlier choice. Delivery type and customer come before all of these,
 * because they replace the whole discount record.
 */
#include "ECOpenBillSettlementRequestModel.h"

#include "ECOBSettlementTotalModel.h"
#include "QNModelMapper.h"

namespace {

constexpr qint64 kRequestSelfPickup = 3;

// Removes `type` from the declined activities; an emptied list is left out of the body.
void ecRequestRemoveActivity(QList<qint64> &list, qint64 type)
{
    list.removeAll(type);
}

ECDecimal ecRequestAmountOfText(const QString &text)
{
    // A default ECDecimal means no amount was chosen, which differs from a typed "0".
    return text.isEmpty() ? ECDecimal() : ECDecimal::fromString(text);
}

} // namespace

ECOpenBillSettlementRequestModel ECOpenBillSettlementRequestModel::requestWithResponse(
    const ECOBSettlementTotalModel &response, const QVariantList &cartGoods, bool virtualGoods)
{
    ECOpenBillSettlementRequestModel request;
    request.goodsList = virtualGoods ? response.selectedVirtualGooods : cartGoods;
    request.confirmBizInfoReq.isSelectGuide = true;
    // The answer's explicit selection wins over the one found through its list; with neither,
    // deliveryType stays 0.
    const std::optional<ECOBDeliveryTypeListModel> selected =
        response.selectedDeliveryType ? response.selectedDeliveryType : response.selectedDeliveryTypeFromList();
    if (selected)
        request.confirmBizInfoReq.deliveryType = selected->deliveryType;
    // A wid of 0 counts as no customer here and leaves ecBizWid empty, whereas applyCustomer()
    // passes a 0 on.
    if (response.customerInfo && response.customerInfo->wid != 0)
        request.ecBizWid = response.customerInfo->wid;
    request.discountInfo.sendGiftGoodsList = response.sendGiftGoodsList;
    return request;
}

ECOpenBillSettlementRequestModel ECOpenBillSettlementRequestModel::cycleDeepCopy() const
{
    // Every member is a value (Qt's lists copy on write), so the copy shares nothing that an
    // edit of either side could reach. The copy is a new record: its row height is unmeasured.
    ECOpenBillSettlementRequestModel copy = *this;
    // The unmeasured height is read from a fresh QNBaseModel, so the default is kept in one place.
    // The two nested records carry their own height and need the same reset.
    copy.cellHeight = QNBaseModel().cellHeight;
    copy.confirmBizInfoReq.cellHeight = QNBaseModel().cellHeight;
    copy.discountInfo.cellHeight = QNBaseModel().cellHeight;
    return copy;
}

QJsonObject ECOpenBillSettlementRequestModel::updateBody(const ECOBSettlementTotalModel &response)
{
    // Only an empty gift list is filled, so gifts already in the request win. applyDeliveryType()
    // and applyCustomer() empty the list, and this is where it comes back.
    if (discountInfo.sendGiftGoodsList.isEmpty())
        discountInfo.sendGiftGoodsList = response.sendGiftGoodsList;
    const ECOBSelfPickUpSiteInfoModel &site = response.confirmOrderBizInfo.selfPickUpSiteInfo;
    // Has to run before toJson(), which would otherwise write the site of an earlier answer. This
    // changes the request itself; the removals below touch only the JSON.
    confirmBizInfoReq.selfPickupSiteId = site.selfPickupSiteId;

    QJsonObject body = toJson();
    // toObject() gives a copy, so the edited object has to be inserted into the body again at the
    // end.
    QJsonObject biz = body.value(QStringLiteral("confirmBizInfoReq")).toObject();
    // Plain numbers and flags are written even when 0 or false, so fields that do not apply are
    // taken out by hand. Type 3 with site id 12 and an empty site name loses the two pickup keys
    // but keeps the coordinates; type 1 loses all four.
    if (confirmBizInfoReq.deliveryType == kRequestSelfPickup) {
        if (site.selfPickupSiteId == 0 || site.selfPickupSiteName.isEmpty()) {
            biz.remove(QStringLiteral("selfPickupSiteId"));
            biz.remove(QStringLiteral("enableSelectSelfPickup"));
        }
    } else {
        biz.remove(QStringLiteral("longitude"));
        biz.remove(QStringLiteral("latitude"));
        biz.remove(QStringLiteral("selfPickupSiteId"));
        biz.remove(QStringLiteral("enableSelectSelfPickup"));
    }
    body.insert(QStringLiteral("confirmBizInfoReq"), biz);
    return body;
}

QJsonObject ECOpenBillSettlementRequestModel::toJson() const
{
    return ECSettlementRecordJson::toJson(*this);
}

std::optional<ECOpenBillSettlementRequestModel> ECOpenBillSettlementRequestModel::fromJson(const QJsonValue &json)
{
    if (!json.isObject())
        return std::nullopt;
    return QNModelMapper::map<ECOpenBillSettlementRequestModel>(json.toObject());
}

// ---- Edits

void ECOpenBillSettlementRequestModel::applyDeliveryType(qint64 deliveryType)
{
    confirmBizInfoReq.deliveryType = deliveryType;
    confirmBizInfoReq.orderFreightAmount = ECDecimal();
    // The new record also drops exchange cards, stored-value cards and gifts. The declined
    // activities in unusedActivityList stay.
    discountInfo = ECOpenBillSettlementParamsDiscountInfoModel();
    usedActivityList.clear();
}

void ECOpenBillSettlementRequestModel::applyGuide(qint64 guideWid)
{
    // Both guide fields change together: 0 or -1 gives no wid and false, 15 gives 15 and true.
    confirmBizInfoReq.guideWidId = guideWid > 0 ? std::optional<qint64>(guideWid) : std::nullopt;
    confirmBizInfoReq.isSelectGuide = guideWid > 0;
}

void ECOpenBillSettlementRequestModel::applyCustomer(std::optional<qint64> customerWid)
{
    // A customer record without a wid still names a buyer: 0 goes out, not nothing.
    ecBizWid = customerWid;
    // Unlike a change of delivery type, a change of customer also forgets what was declined.
    // Goods, guide and delivery type stay.
    discountInfo = ECOpenBillSettlementParamsDiscountInfoModel();
    confirmBizInfoReq.orderFreightAmount = ECDecimal();
    confirmBizInfoReq.receiverAddressId.reset();
    unusedActivityList.clear();
    usedActivityList.clear();
    confirmBizInfoReq.idCardInfo.reset();
}

void ECOpenBillSettlementRequestModel::applyAddress(qint64 addressId)
{
    confirmBizInfoReq.receiverAddressId = addressId;
    confirmBizInfoReq.orderFreightAmount = ECDecimal();
}

void ECOpenBillSettlementRequestModel::applyFreight(const QString &text, const ECDecimal &answerFreight)
{
    // Blank is judged after trimming: " 12.5 " is read as 12.5, while "  " takes the answer's
    // freight.
    confirmBizInfoReq.orderFreightAmount =
        text.trimmed().isEmpty() ? answerFreight : ECDecimal::fromString(text.trimmed());
    discountInfo.usedPoint = ECDecimal();
    discountInfo.usedBalance = ECDecimal();
}

void ECOpenBillSettlementRequestModel::applyCoupons(const QList<ECOBCouponListModel> &coupons)
{
    // Works on a copy, so the caller's coupons keep their own order values.
    QList<ECOBCouponListModel> numbered = coupons;
    // Positions start at 0 and overwrite any order the coupons came with: three coupons get 0, 1
    // and 2.
    for (qsizetype i = 0; i < numbered.size(); ++i)
        numbered[i].order = qint64(i);
    // Coupons must not be listed as declined and used at once. This holds for an empty list too,
    // so applyCoupons({}) takes the refusal back, while declineCoupons() records it.
    ecRequestRemoveActivity(unusedActivityList, kActivityCoupon);
    discountInfo.usedCouponCodeList.clear();
    discountInfo.usedCouponList = numbered;
    discountInfo.usedPoint = ECDecimal();
    discountInfo.usedBalance = ECDecimal();
    discountInfo.usedEntireOrderDiscountInfo.reset();
}

void ECOpenBillSettlementRequestModel::applyCouponCodeAsCoupon(const QString &code,
                                                               const QList<ECOBCouponListModel> &inputCoupons)
{
    QList<ECOBCouponListModel> coupons = inputCoupons;
    // Removing the code first keeps it from appearing twice. With A, B and C in use, typing A
    // gives B, C, A, which applyCoupons() numbers 0, 1, 2; the new A entry carries only its code.
    coupons.removeIf([&code](const ECOBCouponListModel &coupon) { return coupon.code == code; });
    ECOBCouponListModel typed;
    typed.code = code;
    coupons.append(typed);
    applyCoupons(coupons);
}

void ECOpenBillSettlementRequestModel::declineCoupons(bool answerHasSelectedCoupon)
{
    // Replaces the list instead of adding to it: {9} becomes {6}. Declining both kinds goes
    // through declineCouponsAndCodes().
    unusedActivityList = {kActivityCoupon};
    // Without a selected coupon the refusal is still recorded, but points, balance and whole-order
    // discount survive.
    if (!answerHasSelectedCoupon)
        return;
    discountInfo.usedCouponList.clear();
    discountInfo.usedPoint = ECDecimal();
    discountInfo.usedBalance = ECDecimal();
    discountInfo.usedEntireOrderDiscountInfo.reset();
}

void ECOpenBillSettlementRequestModel::applyCode(const QString &code)
{
    ECOBCouponListModel typed;
    typed.code = code;
    // Replaces any earlier code, so at most one typed code is in use after this call.
    discountInfo.usedCouponCodeList = {typed};
    ecRequestRemoveActivity(unusedActivityList, kActivityCouponCode);
    discountInfo.usedCouponList.clear();
    discountInfo.usedPoint = ECDecimal();
    discountInfo.usedBalance = ECDecimal();
    discountInfo.usedEntireOrderDiscountInfo.reset();
}

void ECOpenBillSettlementRequestModel::declineCode()
{
    // Returns before touching unusedActivityList, so a refusal recorded earlier stays as it was.
    if (discountInfo.usedCouponCodeList.isEmpty())
        return;
    unusedActivityList = {kActivityCouponCode};
    discountInfo.usedCouponCodeList.clear();
    discountInfo.usedPoint = ECDecimal();
    discountInfo.usedBalance = ECDecimal();
    discountInfo.usedEntireOrderDiscountInfo.reset();
}

void ECOpenBillSettlementRequestModel::declineCouponsAndCodes()
{
    // Unconditional, unlike the two single refusals: the deductions are cleared even when no
    // coupon or code was in use.
    unusedActivityList = {kActivityCoupon, kActivityCouponCode};
    discountInfo.usedCouponList.clear();
    discountInfo.usedCouponCodeList.clear();
    discountInfo.usedPoint = ECDecimal();
    discountInfo.usedBalance = ECDecimal();
    discountInfo.usedEntireOrderDiscountInfo.reset();
}

void ECOpenBillSettlementRequestModel::applyWholeOrderDiscount(
    const std::optional<ECOpenBillSettlementParamsUsedEntireOrderDiscountInfoModel> &discount, qint64 grantorWid,
    qint64 roleType, const QList<ECOpenBillSettlementParamsRoleListModel> &roles)
{
    if (discount) {
        // Starts from an empty record and copies only amounts above 0. A rate of 8.5 with a
        // reduction of 0 sends the rate alone, because a set 0 would be written to the body.
        ECOpenBillSettlementParamsUsedEntireOrderDiscountInfoModel used;
        used.entireOrderReduceType = discount->entireOrderReduceType;
        if (discount->discount.isPositive())
            used.discount = discount->discount;
        if (discount->reduceAmount.isPositive())
            used.reduceAmount = discount->reduceAmount;
        discountInfo.usedEntireOrderDiscountInfo = used;
    } else {
        discountInfo.usedEntireOrderDiscountInfo.reset();
    }
    // The grantor and roles are stored even when the discount is dropped, so the caller's values
    // replace the former ones in both cases.
    confirmBizInfoReq.entireOrderWid = grantorWid;
    confirmBizInfoReq.roleType = roleType;
    confirmBizInfoReq.roleList = roles;
    discountInfo.storedValueCardList.clear();
    discountInfo.usedPoint = ECDecimal();
    discountInfo.usedBalance = ECDecimal();
}

void ECOpenBillSettlementRequestModel::applyPoint(const QString &text)
{
    discountInfo.usedPoint = ecRequestAmountOfText(text);
    // Points have to be applied before the balance: applyBalance("5") followed by
    // applyPoint("100") leaves no balance, the reverse order keeps both.
    discountInfo.usedBalance = ECDecimal();
}

void ECOpenBillSettlementRequestModel::applyBalance(const QString &text)
{
    discountInfo.usedBalance = ecRequestAmountOfText(text);
}

void ECOpenBillSettlementRequestModel::clearPointAndBalance()
{
    discountInfo.usedPoint = ECDecimal();
    discountInfo.usedBalance = ECDecimal();
}

void ECOpenBillSettlementRequestModel::applyGiftCard(const std::optional<ECOBStoreValueCardModel> &card)
{
    // The card and the activity list change together, so type 21 is reported exactly when a card
    // is set here.
    if (card) {
        discountInfo.giftCardList = {*card};
        usedActivityList = {kActivityExchangeCard};
    } else {
        discountInfo.giftCardList.clear();
        usedActivityList.clear();
    }
    discountInfo.usedPoint = ECDecimal();
    discountInfo.usedBalance = ECDecimal();
    discountInfo.usedEntireOrderDiscountInfo.reset();
    discountInfo.storedValueCardList.clear();
    discountInfo.usedCouponList.clear();
    discountInfo.usedCouponCodeList.clear();
}

void ECOpenBillSettlementRequestModel::applyStoredValueCards(const QList<ECOBStoreValueCardModel> &cards)
{
    // Replaces the whole selection; an empty list drops all the cards. Exchange card, coupons and
    // whole-order discount stay.
    discountInfo.storedValueCardList = cards;
    discountInfo.usedPoint = ECDecimal();
    discountInfo.usedBalance = ECDecimal();
}

void ECOpenBillSettlementRequestModel::applyIdCard(const QVariantMap &fields)
{
    // Assigns a whole new record, so nothing of a previously entered card is carried over.
    confirmBizInfoReq.idCardInfo = QNModelMapper::map<ECOpenBillSettlementIdentityCardInfoModel>(fields);
}

void ECOpenBillSettlementRequestModel::takeIdCardFromResponse(const ECOBSettlementTotalModel &response)
{
    const ECOpenBillSettlementIdentityCardInfoModel &card = response.confirmOrderBizInfo.idCardInfo;
    // An answer without a usable card leaves the one entered by the cashier in place.
    if (card.hasIdentity())
        confirmBizInfoReq.idCardInfo = card;
}

void ECOpenBillSettlementRequestModel::dropRefusedCoupons()
{
    discountInfo.usedCouponList.clear();
    unusedActivityList.clear();
}

#include "moc_ECOpenBillSettlementRequestModel.cpp"
