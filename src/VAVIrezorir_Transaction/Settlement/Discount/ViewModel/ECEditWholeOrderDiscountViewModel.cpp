/*
 * Holds the editor's two modes side by side and judges the typed text against the permission in
 * force. The setters seed the mode, the texts and the limits; lowerBound and upperBound turn the
 * limits into texts, and checkInputValue compares against those same texts, so what the message
 * names is what was tested. getResultData then writes the choice into the available permission,
 * and authorizedSuccess swaps that permission for the store manager's. A discountType of 0 means
 * rate, and any other value is handled as amount.
 */
#include "ECEditWholeOrderDiscountViewModel.h"

#include "QNString.h"

#include <charconv>
#include <cmath>

ECEditWholeOrderDiscountViewModel::ECEditWholeOrderDiscountViewModel(QObject *parent) : QNBaseViewModel(parent) {}

QString ECEditWholeOrderDiscountViewModel::fixedText(double value, int decimals)
{
    // Infinity and NaN would print as words, so they are turned into 0, which gives "0.0" with one
    // decimal.
    if (!std::isfinite(value))
        value = 0;
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return QString::fromLatin1(buffer, int(result.ptr - buffer));
}

void ECEditWholeOrderDiscountViewModel::setEntireOrderDiscountInfo(const ECOBEntireOrderDiscountInfo &info)
{
    m_entireOrderDiscountInfo = info;
    discountType = info.entireOrderReduceType;
    // An unset figure leaves its text as it was, so a missing rate does not turn into a typed
    // "0.0". A rate of 8.5 seeds "8.5".
    if (info.entireOrderDiscount.isSet())
        discountValue = fixedText(info.entireOrderDiscount.toDouble(), 1);
    if (info.entireOrderReduceAmount.isSet())
        reduceValue = QNString::decimalNumberWithDouble(info.entireOrderReduceAmount.toDouble());
}

void ECEditWholeOrderDiscountViewModel::setAvailableDiscountInfo(const ECWholeOrderDiscountRoleInfo &info)
{
    m_availableDiscountInfo = info;
    maximumDiscount = info.discount;
    maximumReducePrice = info.reducePrice;
}

void ECEditWholeOrderDiscountViewModel::setEntireOrderDiscountInfoValue(const QVariant &value)
{
    // Absent: an empty record, so the editor opens in rate mode with no value.
    setEntireOrderDiscountInfo(value.canConvert<ECOBEntireOrderDiscountInfo>() && value.isValid()
                                   ? value.value<ECOBEntireOrderDiscountInfo>()
                                   : ECOBEntireOrderDiscountInfo());
}

void ECEditWholeOrderDiscountViewModel::setAvailableDiscountInfoValue(const QVariant &value)
{
    // A value of any other type, an invalid one included, is ignored and the limits stay;
    // setMaximumDiscountInfoValue clears its record in that case instead.
    if (value.metaType() == QMetaType::fromType<ECWholeOrderDiscountRoleInfo>())
        setAvailableDiscountInfo(value.value<ECWholeOrderDiscountRoleInfo>());
}

QVariant ECEditWholeOrderDiscountViewModel::maximumDiscountInfoValue() const
{
    return m_maximumDiscountInfo ? QVariant::fromValue(*m_maximumDiscountInfo) : QVariant();
}

void ECEditWholeOrderDiscountViewModel::setMaximumDiscountInfoValue(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<ECWholeOrderDiscountRoleInfo>())
        m_maximumDiscountInfo = value.value<ECWholeOrderDiscountRoleInfo>();
    else
        m_maximumDiscountInfo.reset();
}

QString ECEditWholeOrderDiscountViewModel::lowerBound() const
{
    return discountType == 0 ? fixedText(maximumDiscount, 1) : QString::fromLatin1(SmallestAmount);
}

QString ECEditWholeOrderDiscountViewModel::upperBound() const
{
    return discountType == 0 ? QString::fromLatin1(LightestRate) : fixedText(maximumReducePrice, 2);
}

QString ECEditWholeOrderDiscountViewModel::limitText() const
{
    return discountType == 0 ? fixedText(maximumDiscount, 1) : QNString::decimalNumberWithDouble(maximumReducePrice);
}

bool ECEditWholeOrderDiscountViewModel::checkInputValue(QString *message) const
{
    const QString lower = lowerBound();
    const QString upper = upperBound();
    // Exact decimals: "8.0" ≤ "8.0" and "50.00" ≥ "50" however a float would read them.
    const ECDecimal value = ECDecimal::fromString(discountType == 0 ? discountValue : reduceValue);
    const ECDecimal low = ECDecimal::fromString(lower);
    const ECDecimal high = ECDecimal::fromString(upper);
    // Both ends count as inside. With a deepest rate of 8 the range is "8.0" to "9.9", so "8.0"
    // passes and "7.9" fails.
    if (value.compare(low) >= 0 && value.compare(high) <= 0)
        return true;
    if (message) {
        *message = discountType == 0 ? QStringLiteral("请输入 %1 ~ %2 范围内的折扣").arg(lower, upper)
                                     : QStringLiteral("请输入 %1 ~ %2 范围内的减价").arg(lower, upper);
    }
    return false;
}

void ECEditWholeOrderDiscountViewModel::getResultData()
{
    // One discount has one mode, so the unused text is zeroed before both are copied. No range
    // check happens here; checkInputValue has to come first.
    if (discountType == 0)
        reduceValue = QStringLiteral("0");
    else
        discountValue = QStringLiteral("0");
    m_availableDiscountInfo.usedReduceAmount = ECDecimal::fromString(reduceValue).toDouble();
    m_availableDiscountInfo.usedDiscount = ECDecimal::fromString(discountValue).toDouble();
    m_availableDiscountInfo.entireOrderReduceType = discountType;
}

void ECEditWholeOrderDiscountViewModel::authorizedSuccess()
{
    // This replaces the whole record, including any used values written by getResultData, which
    // therefore has to run after authorisation. The typed texts stay and face the new bounds at
    // the next check.
    if (m_maximumDiscountInfo)
        setAvailableDiscountInfo(*m_maximumDiscountInfo);
    // Once used, the offer is gone, so a second call keeps the limits already in force.
    m_maximumDiscountInfo.reset();
    authorizedType = 2;
}

#include "moc_ECEditWholeOrderDiscountViewModel.cpp"
