/*
 * Turns a settlement answer into the rows of the deduction block and a finished points or balance
 * edit into the value to send. Each of the two configure methods reads one kind of answer and
 * appends its rows through newRow(), so the order of the blocks in the code is the order on
 * screen. Coupon, points and balance rows are built by helpers that both share. The maxCanUse text
 * stored in a row here is what pointBalanceEdit() later uses as the limit.
 */
#include "ECSettlementDeductionInfoViewModel.h"

#include "ECConsumeSettlementResponseModel.h"
#include "ECSettlementDeductionAmounts.h"
#include "QNString.h"

#include <array>
#include <charconv>

namespace {
namespace A = ECSettlementDeductionAmounts;

// The same value stands in ECSettlementDeductionStyle, which this file does not include; keep the
// two equal.
constexpr double kDeductionRowHeight = 50;
// Rows name their cell class as text, so the compiler will not notice when a cell class is renamed
// and these strings are not.
const QString kPersonnelCell = QStringLiteral("ECSettlementPersonnelInfoCell");
const QString kConsumeAmountCell = QStringLiteral("ECSettlementConsumeAmountCell");

// A rate on the tenth scale with one decimal ("8.5"), C locale.
QString deductionOneDecimal(const ECDecimal &rate)
{
    // std::to_chars ignores the locale, so the separator stays a point: 8.5 gives "8.5" and 9
    // gives "9.0". A number too long for the buffer gives an empty string.
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), rate.toDouble(),
                                      std::chars_format::fixed, 1);
    // The buffer is not null-terminated by to_chars, hence the explicit length.
    return result.ec == std::errc() ? QString::fromLatin1(buffer.data(), result.ptr - buffer.data()) : QString();
}
} // namespace

ECSettlementDeductionInfoViewModel::ECSettlementDeductionInfoViewModel(QObject *parent)
    : ECSettlementBaseSubViewModel(parent)
{
}

// The row joins the list before its fields are set. That works because list and caller share the
// same object, so what the caller fills in afterwards shows up in the list. Rows are only appended
// here; whatever the list already holds stays in front.
std::shared_ptr<ECSettlementDeductionInfoModel> ECSettlementDeductionInfoViewModel::newRow(int cellType,
                                                                                          const QString &cellClassName)
{
    auto row = std::make_shared<ECSettlementDeductionInfoModel>();
    row->cellType = cellType;
    row->cellClassName = cellClassName;
    row->cellHeight = kDeductionRowHeight;
    dataList().append(row);
    return row;
}

QList<std::shared_ptr<ECSettlementDeductionInfoModel>> ECSettlementDeductionInfoViewModel::rows() const
{
    QList<std::shared_ptr<ECSettlementDeductionInfoModel>> list;
    // dataList() is called through a const_cast because this method is const; the list itself is
    // only read. The cast of each entry is unchecked and relies on all rows being made by
    // newRow(). The result shares the row objects, so changing one changes the block's row.
    for (const QNBaseModelPtr &row : const_cast<ECSettlementDeductionInfoViewModel *>(this)->dataList())
        list.append(std::static_pointer_cast<ECSettlementDeductionInfoModel>(row));
    return list;
}

QVariantMap ECSettlementDeductionInfoViewModel::requestParamsDictionary(const ECOBSettlementTotalModel &model)
{
    // An answer without request parameters gives an empty map, which the coupon and card rows then
    // carry on.
    return model.requestParams ? model.requestParams->toJson().toVariantMap() : QVariantMap();
}

// Builds the rows of an open-bill answer. A null answer adds nothing. Each row depends on its own
// switch or amount in the answer, so any of them may be absent and positions in the list are not
// fixed; find a row by its type, not its index.
void ECSettlementDeductionInfoViewModel::configureOpenBillSettlementData(ECOBSettlementTotalModel *answer)
{
    if (!answer)
        return;
    const ECOBSettlementTotalModel &model = *answer;
    const ECOBPaymentInfoModel &payment = model.paymentInfo;
    const ECOBDiscountInfoModel &discount = payment.discountInfo;
    // The currency the billing started under, once the page has handed its session on.
    const QString sign = currencySign();

    // 1. Freight.
    if (model.confirmOrderBizInfo.enableFreight) {
        auto row = newRow(ECSettlementDeductionInfoModel::FreightCell, QStringLiteral("ECSettlementFreightCell"));
        row->title = QStringLiteral("运费");
        // The amount is shown even when it is absent or zero, then as the sign with "0.00".
        row->content = A::currencyAmount(sign, payment.orderFreightAmount);
        row->currencySign = sign;
        const QStringList &freightTexts = model.confirmOrderBizInfo.freightDiscountTextList;
        row->placeholder = freightTexts.isEmpty() ? QString() : freightTexts.constFirst();
    }
    // 2. Exchange cards.
    if (payment.enableGiftCard) {
        auto row = newRow(ECSettlementDeductionInfoModel::GiftCardCell, kPersonnelCell);
        row->title = QStringLiteral("兑换卡");
        row->placeholder = QStringLiteral("选择兑换卡");
        // gitfList holds exchange cards here and stored-value cards in the StoreCardCell row;
        // cellType tells which.
        row->gitfList = payment.validGiftCardList;
        // With nothing deducted the content stays empty and the cell shows the placeholder
        // instead.
        if (A::isPositive(discount.giftCardDiscountAmount))
            row->content = QStringLiteral("已抵扣%1%2").arg(sign, A::twoDecimals(discount.giftCardDiscountAmount));
    }
    // 3. Coupons and codes.
    addCouponCodeCellModelWithInputCouponList(payment.inputCouponList, payment.inputCouponCodeList,
                                              payment.validCouponList, discount.couponDiscountAmount,
                                              discount.couponCodeDiscountAmount, payment.enableUseCoupon,
                                              payment.enableUseCouponCode, model.buyerInfo.wid, 0,
                                              requestParamsDictionary(model));
    // 4. Whole-order discount, not for virtual goods; shown also when none is in force.
    if (!(cartSession && cartSession->isVirtualGoods)) {
        auto row = newRow(ECSettlementDeductionInfoModel::WholeOrderCell, kPersonnelCell);
        row->title = QStringLiteral("整单优惠");
        // Type 0 is a rate and type 1 an amount off: a rate of 8.5 shows "8.5折", an amount of 10
        // shows a minus, the sign and "10.00". With any other type, or the matching value absent,
        // the content stays empty.
        const ECOBEntireOrderDiscountInfo &info = discount.entireOrderDiscountInfo;
        if (info.entireOrderReduceType == 0 && info.entireOrderDiscount.isSet())
            row->content = QStringLiteral("%1折").arg(deductionOneDecimal(info.entireOrderDiscount));
        else if (info.entireOrderReduceType == 1 && info.entireOrderReduceAmount.isSet())
            row->content = QStringLiteral("-%1").arg(A::currencyAmount(currencySign(), info.entireOrderReduceAmount));
        // The discount and the order keys are copied whether or not a discount is in force, since
        // the row can be tapped in both cases.
        row->entireOrderDiscountInfo = info;
        row->confirmOrderKey = model.confirmOrderKey;
        row->tradeTrackId = model.tradeTrackId;
        row->isShopManagerAuthorized = model.merchantInfo.authorizationStatus == 1;
    }
    // 5. Stored-value cards.
    if (payment.enableStoredValueCard) {
        auto row = newRow(ECSettlementDeductionInfoModel::StoreCardCell, kPersonnelCell);
        row->title = QStringLiteral("储值卡");
        row->placeholder = QStringLiteral("选择储值卡");
        row->gitfList = payment.storedValueCardList;
        row->pushStoreCardListParams = requestParamsDictionary(model);
        // The amount only decides whether something is shown; the text itself comes ready from the
        // server.
        if (A::isPositive(discount.storedValueCardDiscountAmount))
            row->content = payment.storedValueCardMsg;
    }
    // 6. External discount, read-only.
    if (discount.externalDiscountAmount.isSet() && discount.externalDiscountAmount.compare(ECDecimal::fromString(QStringLiteral("0"))) != 0) {
        // This row has the type MemberCell but a different cell class. Code that looks for the
        // member-discount row by cellType alone would match it too.
        auto row = newRow(ECSettlementDeductionInfoModel::MemberCell, kConsumeAmountCell);
        row->title = discount.externalName.isEmpty() ? QStringLiteral("外部优惠名称") : discount.externalName;
        row->content = QStringLiteral("-%1%2").arg(sign, A::twoDecimals(discount.externalDiscountAmount));
    }
    // 7. Points.
    if (payment.enableUsePoints)
        addPointRow(discount.pointDiscountInfo.usedPoints, A::wholeNumber(payment.maxUsePoints).toLongLong(),
                    A::wholeNumber(payment.userPoints).toLongLong());
    // 8. Balance.
    if (payment.enableUseBalance)
        addBalanceRow(discount.balanceDiscountInfo.usedBalance, payment.maxUseBalance, payment.userBalance);
}

// Builds the rows of a consume answer, which has a member discount but no freight, card,
// whole-order or external rows. It passes 1 as sourceFrom to the coupon row, where the open-bill
// answer passes 0.
void ECSettlementDeductionInfoViewModel::configureConsumeSettlementData(ECConsumeSettlementResponseModel *answer)
{
    if (!answer)
        return;
    const ECConsumeSettlementResponseModel &model = *answer;
    const ECConsumeSettlementPaymentInfoModel &payment = model.paymentInfo;
    const ECConsumeSettlementPaymentDiscountInfoModel &discount = payment.discountInfo;
    // 1. Member discount.
    if (payment.enableDisplayMembership) {
        auto row = newRow(ECSettlementDeductionInfoModel::MemberCell,
                          QStringLiteral("ECSettlementDeductionInfoMemberCell"));
        row->title = QStringLiteral("会员折扣");
        // The rate joins the title only while membership is in use and the server sent one. It is
        // printed with two decimals, so "8.5" gives "(8.50折)".
        const ECDecimal rate = ECDecimal::fromString(payment.discountRate.trimmed());
        if (!payment.discountRate.isEmpty() && payment.useMembership)
            row->title += QStringLiteral("(%1折)").arg(QNString::decimalNumberWithDouble(rate.toDouble()));
        // The content is filled even while the discount is off; the cell hides it then by isOpen.
        if (discount.membershipDiscountAmount.isSet())
            row->content = QStringLiteral("已优惠 %1 %2")
                               .arg(A::twoDecimals(discount.membershipDiscountAmount),
                                    currencyName());
        row->isOpen = payment.useMembership;
    }
    // 2. Coupons and codes.
    addCouponCodeCellModelWithInputCouponList(
        payment.inputCouponList, payment.inputCouponCodeList, payment.validCouponList, discount.couponDiscountAmount,
        discount.couponCodeDiscountAmount, payment.enableDisplayCoupon, payment.enableDisplayCouponCode,
        model.buyerInfo.wid, 1, model.requestParams ? model.requestParams->toJson().toVariantMap() : QVariantMap());
    // 3. Points.
    if (payment.enableDisplayPoint)
        addPointRow(A::wholeNumber(payment.usedPoints).toLongLong(), payment.maxUsePoints, payment.userPoints);
    // 4. Balance.
    if (payment.enableDisplayBalance)
        addBalanceRow(payment.usedBalance, payment.maxUseBalance, payment.userBalance);
}

void ECSettlementDeductionInfoViewModel::addCouponCodeCellModelWithInputCouponList(
    const QList<ECOBCouponListModel> &inputCouponList, const QList<ECOBCouponListModel> &inputCouponCodeList,
    const QList<ECOBCouponListModel> &validCouponList, const ECDecimal &couponDiscountAmount,
    const ECDecimal &couponCodeDiscountAmount, bool enableDisplayCoupon, bool enableDisplayCouponCode,
    qint64 customerWid, int sourceFrom, const QVariantMap &requestModel)
{
    // One row serves coupons and codes, so it is left out only when both are disabled.
    if (!enableDisplayCoupon && !enableDisplayCouponCode)
        return;
    auto row = newRow(ECSettlementDeductionInfoModel::CouponCell, kPersonnelCell);
    row->title = QStringLiteral("优惠券/码");
    row->placeholder = QStringLiteral("请选择");
    row->validCouponList = validCouponList;
    // The content is chosen in steps. Entered coupons come first: two of them with 10 off show a
    // count of 2 and "10.00". Without any, a positive discount is shown with the number of
    // selected valid coupons, or without a number when none is marked selected.
    if (!inputCouponList.isEmpty()) {
        row->usedCouponValue = inputCouponList.constFirst().code;
        row->content = QStringLiteral("已选%1张，优惠%2").arg(inputCouponList.size()).arg(A::currencyAmount(currencySign(), couponDiscountAmount));
    } else if (A::isPositive(couponDiscountAmount)) {
        const auto selected = std::count_if(validCouponList.cbegin(), validCouponList.cend(),
                                            [](const ECOBCouponListModel &coupon) { return coupon.isSelected; });
        row->content = selected > 0
                           ? QStringLiteral("已选%1张，优惠%2").arg(selected).arg(A::currencyAmount(currencySign(), couponDiscountAmount))
                           : QStringLiteral("已优惠%1").arg(A::currencyAmount(currencySign(), couponDiscountAmount));
    }
    // This runs last on purpose of order: an entered code replaces the coupon text, and the amount
    // shown is then the code's alone. usedCouponValue keeps what was set above.
    if (!inputCouponCodeList.isEmpty()) {
        row->usedcodeValue = inputCouponCodeList.constFirst().code;
        row->content = QStringLiteral("已优惠%1").arg(A::currencyAmount(currencySign(), couponCodeDiscountAmount));
    }
    // A customer id of 0 or less counts as no customer, and the first sheet item then offers
    // scanning or typing a coupon instead of the coupon list.
    row->isSelectedCustomer = customerWid > 0;
    // The sheet's choice comes back to the controller as its title, so these texts act as keys as
    // well as labels; change them together with their handling.
    row->couponCodeSelctionItem = {row->isSelectedCustomer ? QStringLiteral("优惠券") : QStringLiteral("扫描/输入优惠券"),
                                   QStringLiteral("优惠码"), QStringLiteral("不使用券/码")};
    // The values are matched to the members of ECSettlementCouponListArgs by position, so
    // reordering that struct changes what is stored here.
    row->pushSelectCouponsArgs = {requestModel, sourceFrom, inputCouponList};
}

void ECSettlementDeductionInfoViewModel::addPointRow(qint64 used, qint64 most, qint64 remaining)
{
    auto row = newRow(ECSettlementDeductionInfoModel::PointCell, QStringLiteral("ECSettlementDeductionInfoPointCell"));
    row->title = QStringLiteral("积分");
    // Zero used points leave the field empty, so the placeholder shows. pointBalanceEdit() also
    // reads this emptiness as "nothing used so far".
    row->content = used > 0 ? QString::number(used) : QString();
    row->remainValue = QStringLiteral("剩余：%1").arg(remaining);
    row->placeholder = QStringLiteral("请输入使用积分");
    row->maxCanUse = QString::number(most);
    row->accuracyValue = 0;
}

void ECSettlementDeductionInfoViewModel::addBalanceRow(const ECDecimal &used, const ECDecimal &most,
                                                       const ECDecimal &remaining)
{
    auto row = newRow(ECSettlementDeductionInfoModel::BalanceCell, QStringLiteral("ECSettlementDeductionInfoPointCell"));
    row->title = QStringLiteral("余额");
    row->content = A::isPositive(used) ? A::twoDecimals(used) : QString();
    row->remainValue = QStringLiteral("剩余：%1").arg(A::currencyAmount(currencySign(), remaining));
    row->placeholder = QStringLiteral("请输入使用余额");
    // The limit is kept as bare number text without the currency sign, because it is compared as a
    // decimal and may be sent as the value. An absent limit becomes "0.00", which caps any
    // positive entry to zero.
    row->maxCanUse = A::twoDecimals(most);
    row->accuracyValue = 2;
}

// Works out the value to send for a points or balance row, or none when there is nothing to
// change. Any event other than "moreButton" is treated as the end of typing.
std::optional<ECSettlementDeductionInfoViewModel::PointBalanceEdit>
ECSettlementDeductionInfoViewModel::pointBalanceEdit(const ECSettlementDeductionInfoModel &row, const QString &event,
                                                     const QVariant &text)
{
    PointBalanceEdit edit;
    edit.type = row.cellType == ECSettlementDeductionInfoModel::BalanceCell ? QStringLiteral("balance")
                                                                            : QStringLiteral("point");
    QString value;
    if (event == QLatin1String("moreButton")) {
        // The maximum button ignores the typed text and takes the limit as it stands.
        value = row.maxCanUse;
    } else {
        value = text.isValid() && !text.isNull() ? text.toString() : QString();
        // Compared as exact decimals: a limit such as 3000.01 is not rounded away.
        const auto order = A::compareDecimalText(value, row.maxCanUse);
        // Only a value above the limit is replaced: with a limit of "3000.00", "3000.01" becomes
        // "3000.00" and "20" stays. When either text is no decimal number there is no order, and
        // the typed text passes unchanged.
        if (order && *order > 0)
            value = row.maxCanUse;
    }
    // Leaving an empty field empty is no edit. Clearing a field that showed "50" is one, and goes
    // out with the blank value so that the amount can be taken back.
    if (row.content.isEmpty() && QNString::isBlankString(value))
        return std::nullopt;
    edit.value = value;
    return edit;
}

#include "moc_ECSettlementDeductionInfoViewModel.cpp"
