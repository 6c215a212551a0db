#include "ECSettlementTotalDiscountViewModel.h"

#include "ECConsumeSettlementResponseModel.h"
#include "ECCurrencySetting.h"
#include "ECOBSettlementTotalModel.h"
#include "ECSettlementTotalDiscountRowModel.h"
#include "QNString.h"

#include <cmath>

namespace {
bool ecstdNonZero(const ECDecimal &amount)
{
    return amount.compare(ECDecimal::fromString(QStringLiteral("0"))) != 0;
}

QNCommonCellModelPtr ecstdLine(const QString &label, const ECDecimal &amount)
{
    auto line = std::make_shared<QNCommonCellModel>();
    line->setKey(label);
    line->value = ECSettlementTotalDiscountViewModel::appendCurrencyUnitWithDiscountInfoNumber(amount);
    return line;
}
} // namespace

ECSettlementTotalDiscountViewModel::ECSettlementTotalDiscountViewModel(QObject *parent)
    : ECSettlementBaseSubViewModel(parent)
{
}

QString ECSettlementTotalDiscountViewModel::appendCurrencyUnitWithDiscountInfoNumber(const ECDecimal &number)
{
    const double value = number.toDouble();
    const QString magnitude = QNString::decimalNumberWithDouble(std::fabs(value));
    const int sign = number.compare(ECDecimal::fromString(QStringLiteral("0")));
    const bool showsZero = magnitude == QLatin1String("0.00");
    const QString prefix = showsZero ? QString() : (sign < 0 ? QStringLiteral("+") : QStringLiteral("-"));
    return prefix + ECCurrencySetting::sharedmanager().currencySign() + magnitude;
}

QNCommonCellModelPtr ECSettlementTotalDiscountViewModel::headRow() const
{
    if (dataList().isEmpty() || !dataList().first())
        return nullptr;
    return static_cast<const ECSettlementTotalDiscountRowModel *>(dataList().first().get())->head;
}

double ECSettlementTotalDiscountViewModel::viewHeight() const
{
    const QNCommonCellModelPtr head = headRow();
    if (!head)
        return 0;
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
    shared->cellHeight = viewHeight();
}

void ECSettlementTotalDiscountViewModel::configureOpenBillSettlementData(ECOBSettlementTotalModel *model)
{
    isShowMemberShipDetailBtn = false;
    const ECOBDiscountInfoModel &info = model->paymentInfo.discountInfo;
    QList<QNCommonCellModelPtr> lines;
    if (ecstdNonZero(info.membershipDiscountAmount)) {
        lines << ecstdLine(QStringLiteral("会员优惠"), info.membershipDiscountAmount);
        isShowMemberShipDetailBtn = true;
    }
    if (ecstdNonZero(info.giftCardDiscountAmount))
        lines << ecstdLine(QStringLiteral("兑换卡抵扣"), info.giftCardDiscountAmount);
    if (ecstdNonZero(info.nynjDiscountAmount))
        lines << ecstdLine(QStringLiteral("N元N件"), info.nynjDiscountAmount);
    if (ecstdNonZero(info.xjXzDiscountAmount))
        lines << ecstdLine(QStringLiteral("第X件X折"), info.xjXzDiscountAmount);
    if (info.mjmzDiscountAmount.isSet())
        lines << ecstdLine(QStringLiteral("满减满折"), info.mjmzDiscountAmount);
    if (info.couponDiscountAmount.isSet())
        lines << ecstdLine(QStringLiteral("优惠券/码"), info.couponDiscountAmount);
    else if (info.couponCodeDiscountAmount.isSet())
        lines << ecstdLine(QStringLiteral("优惠券/码"), info.couponCodeDiscountAmount);
    if (ecstdNonZero(info.entireOrderDiscountAmount))
        lines << ecstdLine(QStringLiteral("整单优惠"), info.entireOrderDiscountAmount);
    if (ecstdNonZero(info.freightActivityFavorAmount))
        lines << ecstdLine(QStringLiteral("满减邮"), info.freightActivityFavorAmount);
    if (ecstdNonZero(info.storedValueCardDiscountAmount))
        lines << ecstdLine(QStringLiteral("储值卡抵扣"), info.storedValueCardDiscountAmount);
    if (ecstdNonZero(info.externalDiscountAmount))
        lines << ecstdLine(info.externalName.isEmpty() ? QStringLiteral("外部优惠名称") : info.externalName,
                           info.externalDiscountAmount);
    if (ecstdNonZero(info.pointDiscountAmount))
        lines << ecstdLine(QStringLiteral("积分抵扣"), info.pointDiscountAmount);
    if (ecstdNonZero(info.balanceDiscountAmount))
        lines << ecstdLine(QStringLiteral("余额抵扣"), info.balanceDiscountAmount);
    if (ecstdNonZero(info.looseChangeDiscountAmount))
        lines << ecstdLine(QStringLiteral("抹零"), info.looseChangeDiscountAmount);
    setHead(appendCurrencyUnitWithDiscountInfoNumber(model->paymentInfo.totalDiscountAmount), lines);
}

void ECSettlementTotalDiscountViewModel::configureConsumeSettlementData(ECConsumeSettlementResponseModel *model)
{
    isShowMemberShipDetailBtn = false; // the explanation belongs to counter billing only
    const ECConsumeSettlementPaymentDiscountInfoModel &info = model->paymentInfo.discountInfo;
    QList<QNCommonCellModelPtr> lines;
    if (info.membershipDiscountAmount.isSet())
        lines << ecstdLine(QStringLiteral("会员折扣"), info.membershipDiscountAmount);
    if (info.couponDiscountAmount.isSet())
        lines << ecstdLine(QStringLiteral("优惠券码抵扣"), info.couponDiscountAmount);
    else if (ecstdNonZero(info.couponCodeDiscountAmount))
        lines << ecstdLine(QStringLiteral("优惠券码抵扣"), info.couponCodeDiscountAmount);
    if (ecstdNonZero(info.pointDiscountAmount))
        lines << ecstdLine(QStringLiteral("积分抵扣"), info.pointDiscountAmount);
    if (ecstdNonZero(info.balanceDiscountAmount))
        lines << ecstdLine(QStringLiteral("余额抵扣"), info.balanceDiscountAmount);
    setHead(appendCurrencyUnitWithDiscountInfoNumber(info.totalDiscountAmount), lines);
}
