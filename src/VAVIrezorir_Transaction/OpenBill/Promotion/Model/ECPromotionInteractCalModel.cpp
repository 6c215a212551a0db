/*
 * Supplies request ids from stored settings and turns the server's price values into the saving
 * line.
 */
#include "ECPromotionInteractCalModel.h"

#include "QNModelMapper.h"
#include "QNPersistedKeys.h"
#include "QNString.h"
#include "QNUserDefaults.h"
#include "QNMoney.h"

#include <cmath>

namespace {
// A missing key or text that is not a whole number gives 0.
qint64 suitStoredNumber(const char *key)
{
    return QNUserDefaults::strForKey(QString::fromLatin1(key)).value_or(QString()).trimmed().toLongLong();
}
} // namespace

qint64 ECPromotionInteractCalRequestGoodsModel::pid() const { return suitStoredNumber(AMAccountPid); }

qint64 ECPromotionInteractCalRequestGoodsModel::storeId() const { return suitStoredNumber(QNStoreIdKey); }

// An empty result means the value could not be converted, which keeps it distinct from a real
// price of 0.
std::optional<double> ECPromotionInteractCalModel::priceOf(const QJsonValue &value)
{
    QVariant number;
    if (!QNModelMapper::convert(value, QMetaType::fromType<double>(), number))
        return std::nullopt;
    return number.toDouble();
}

std::optional<QString> ECPromotionInteractCalModel::adpatShowDiscountAmount(const QString &currencySign) const
{
    if (totalBuyCount == 0)
        return std::nullopt;
    // In whole cents, so 52 − 40.1 is 11.9 and never 11.899999.
    const qint64 cents = (QNMoney::fromAmountOrZero(salePriceValue().value_or(0)) - QNMoney::fromAmountOrZero(priceValue().value_or(0))).cents();
    // For 52 and 40.1 that is 5200 − 4010 = 1190 cents, shown as 11.9. A missing price counts as
    // 0.
    const QString amount = QNString::deleteUnnecessaryZero(QNString::decimalNumberWithDouble(double(cents) / 100));
    // One arg call fills all three places in a single pass, so a percent sign inside a value is
    // not replaced again.
    return QStringLiteral("已选%1件，共优惠%2%3")
        .arg(QString::number(totalBuyCount), currencySign, amount);
}

#include "moc_ECPromotionInteractCalModel.cpp"
