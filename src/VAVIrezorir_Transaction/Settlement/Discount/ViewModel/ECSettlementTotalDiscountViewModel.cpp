/*
 * Turns the discount amounts of a settlement answer into one head row with a detail line per
 * discount. Either configure method, for counter billing or for consumption, collects its lines in
 * display order and passes them with the server's total to setHead, which builds the row and its
 * height. Every amount goes through the same formatter, so head and details agree in sign and
 * currency. headRow and viewHeight read the finished row back, and the height follows its fold
 * state.
 */
#include "ECSettlementTotalDiscountViewModel.h"

#include "ECConsumeSettlementResponseModel.h"
#include "ECOBSettlementTotalModel.h"
#include "ECSettlementTotalDiscountRowModel.h"
#include "QNString.h"

#include <cmath>

namespace {
// Compares as a decimal, and a negative amount counts as non-zero, so a surcharge gets its line
// too.
bool ecstdNonZero(const ECDecimal &amount)
{
    return amount.compare(ECDecimal::fromString(QStringLiteral("0"))) != 0;
}

// The session is used only for the currency sign in front of the amount.
QNCommonCellModelPtr ecstdLine(const QString &label, const ECDecimal &amount, const ECCartSession *session)
{
    auto line = std::make_shared<QNCommonCellModel>();
    line->setKey(label);
    line->value = ECSettlementTotalDiscountViewModel::appendCurrencyUnitWithDiscountInfoNumber(amount, session);
    return line;
}
} // namespace

ECSettlementTotalDiscountViewModel::ECSettlementTotalDiscountViewModel(QObject *parent)
    : ECSettlementBaseSubViewModel(parent)
{
}

QString ECSettlementTotalDiscountViewModel::appendCurrencyUnitWithDiscountInfoNumber(const ECDecimal &number,
                                                                               const ECCartSession *session)
{
    // The sign is reversed because the figure is a reduction: 12.5 shows as "-", the currency sign
    // and "12.50", while -3 shows with "+" and "3.00". The digits come from the absolute value, so
    // no second minus can slip in between.
    const double value = number.toDouble();
    const QString magnitude = QNString::decimalNumberWithDouble(std::fabs(value));
    const int sign = number.compare(ECDecimal::fromString(QStringLiteral("0")));
    // Tested on the rounded text and not on the number, so an amount too small to show, such as
    // 0.001, gets no sign in front of "0.00".
    const bool showsZero = magnitude == QLatin1String("0.00");
    const QString prefix = showsZero ? QString() : (sign < 0 ? QStringLiteral("+") : QStringLiteral("-"));
    return prefix + ECCartSession::currencySignOf(session) + magnitude;
}

QNCommonCellModelPtr ECSettlementTotalDiscountViewModel::headRow() const
{
    if (dataList().isEmpty() || !dataList().first())
        return nullptr;
    // The cast is unchecked and holds only while the first row is an
    // ECSettlementTotalDiscountRowModel, as setHead appends it. A row of another type must not be
    // put in front.
    return static_cast<const ECSettlementTotalDiscountRowModel *>(dataList().first().get())->head;
}

double ECSettlementTotalDiscountViewModel::viewHeight() const
{
    const QNCommonCellModelPtr head = headRow();
    if (!head)
        return 0;
    // Here isFold being true means open. A closed row has one fixed height; an open one with three
    // details takes kOpenBaseHeight plus three times kDetailRowHeight.
    if (!head->isFold)
        return kFoldedHeight;
    return kOpenBaseHeight + kDetailRowHeight * double(head->content.size());
}

void ECSettlementTotalDiscountViewModel::setHead(const QString &total, const QList<QNCommonCellModelPtr> &details)
{
    auto head = std::make_shared<QNCommonCellModel>();
    head->setKey(QStringLiteral("优惠总额"));
    head->value = total;
    head->isFold = true; // open: the detail lines show
    head->content = details;
    ECSettlementTotalDiscountRowModel row;
    row.head = head;
    row.cellClassName = QStringLiteral("QNCommonFoldCell");
    auto shared = appendRow(row);
    // viewHeight finds the head through dataList, so the row has to be appended first; before that
    // it would give 0. The stored figure is for the open state set above, and it has to be worked
    // out again when isFold changes.
    shared->cellHeight = viewHeight();
}

void ECSettlementTotalDiscountViewModel::configureOpenBillSettlementData(ECOBSettlementTotalModel *model)
{
    // Cleared first, so a button shown for an earlier answer does not survive one without a member
    // discount.
    isShowMemberShipDetailBtn = false;
    const ECOBDiscountInfoModel &info = model->paymentInfo.discountInfo;
    QList<QNCommonCellModelPtr> lines;
    // The button and the member line depend on the same test, so the explanation is offered only
    // where its line is listed.
    if (ecstdNonZero(info.membershipDiscountAmount)) {
        lines << ecstdLine(QStringLiteral("会员优惠"), info.membershipDiscountAmount, cartSession.get());
        isShowMemberShipDetailBtn = true;
    }
    if (ecstdNonZero(info.giftCardDiscountAmount))
        lines << ecstdLine(QStringLiteral("兑换卡抵扣"), info.giftCardDiscountAmount, cartSession.get());
    if (ecstdNonZero(info.nynjDiscountAmount))
        lines << ecstdLine(QStringLiteral("N元N件"), info.nynjDiscountAmount, cartSession.get());
    if (ecstdNonZero(info.xjXzDiscountAmount))
        lines << ecstdLine(QStringLiteral("第X件X折"), info.xjXzDiscountAmount, cartSession.get());
    // Tested for presence and not for zero, unlike the lines above: an amount answered as 0 still
    // gets its line, showing "0.00" without a sign.
    if (info.mjmzDiscountAmount.isSet())
        lines << ecstdLine(QStringLiteral("满减满折"), info.mjmzDiscountAmount, cartSession.get());
    // Coupon and coupon code share one label, so at most one of them is listed. The coupon amount
    // wins whenever it is set, even at 0.
    if (info.couponDiscountAmount.isSet())
        lines << ecstdLine(QStringLiteral("优惠券/码"), info.couponDiscountAmount, cartSession.get());
    else if (info.couponCodeDiscountAmount.isSet())
        lines << ecstdLine(QStringLiteral("优惠券/码"), info.couponCodeDiscountAmount, cartSession.get());
    if (ecstdNonZero(info.entireOrderDiscountAmount))
        lines << ecstdLine(QStringLiteral("整单优惠"), info.entireOrderDiscountAmount, cartSession.get());
    if (ecstdNonZero(info.freightActivityFavorAmount))
        lines << ecstdLine(QStringLiteral("满减邮"), info.freightActivityFavorAmount, cartSession.get());
    if (ecstdNonZero(info.storedValueCardDiscountAmount))
        lines << ecstdLine(QStringLiteral("储值卡抵扣"), info.storedValueCardDiscountAmount, cartSession.get());
    // The server may name this discount itself; the fixed label stands in only when that name is
    // empty.
    if (ecstdNonZero(info.externalDiscountAmount))
        lines << ecstdLine(info.externalName.isEmpty() ? QStringLiteral("外部优惠名称") : info.externalName,
                           info.externalDiscountAmount, cartSession.get());
    if (ecstdNonZero(info.pointDiscountAmount))
        lines << ecstdLine(QStringLiteral("积分抵扣"), info.pointDiscountAmount, cartSession.get());
    if (ecstdNonZero(info.balanceDiscountAmount))
        lines << ecstdLine(QStringLiteral("余额抵扣"), info.balanceDiscountAmount, cartSession.get());
    if (ecstdNonZero(info.looseChangeDiscountAmount))
        lines << ecstdLine(QStringLiteral("抹零"), info.looseChangeDiscountAmount, cartSession.get());
    // The total is the server's own figure, not a sum of the lines, so a skipped line does not
    // change it.
    setHead(appendCurrencyUnitWithDiscountInfoNumber(model->paymentInfo.totalDiscountAmount, cartSession.get()), lines);
}

void ECSettlementTotalDiscountViewModel::configureConsumeSettlementData(ECConsumeSettlementResponseModel *model)
{
    isShowMemberShipDetailBtn = false; // the explanation belongs to counter billing only
    const ECConsumeSettlementPaymentDiscountInfoModel &info = model->paymentInfo.discountInfo;
    QList<QNCommonCellModelPtr> lines;
    // A member discount of 0 is listed here, while the billing variant leaves it out.
    if (info.membershipDiscountAmount.isSet())
        lines << ecstdLine(QStringLiteral("会员折扣"), info.membershipDiscountAmount, cartSession.get());
    // The coupon amount again wins once set, but the code amount must be non-zero here, so a code
    // answered as 0 adds no line.
    if (info.couponDiscountAmount.isSet())
        lines << ecstdLine(QStringLiteral("优惠券码抵扣"), info.couponDiscountAmount, cartSession.get());
    else if (ecstdNonZero(info.couponCodeDiscountAmount))
        lines << ecstdLine(QStringLiteral("优惠券码抵扣"), info.couponCodeDiscountAmount, cartSession.get());
    if (ecstdNonZero(info.pointDiscountAmount))
        lines << ecstdLine(QStringLiteral("积分抵扣"), info.pointDiscountAmount, cartSession.get());
    if (ecstdNonZero(info.balanceDiscountAmount))
        lines << ecstdLine(QStringLiteral("余额抵扣"), info.balanceDiscountAmount, cartSession.get());
    // In this answer the total sits in the discount record itself, not beside it in the payment
    // record as for billing.
    setHead(appendCurrencyUnitWithDiscountInfoNumber(info.totalDiscountAmount, cartSession.get()), lines);
}

#include "moc_ECSettlementTotalDiscountViewModel.cpp"
