/*
 * Masks card numbers for display; seven characters is the shortest input that keeps any, so
 * 1234567 becomes 123***********4567.
 */
#include "ECSettlementIDCardInfoModel.h"

QString ECSettlementIDCardInfoModel::maskedNumber(const QString &number)
{
    constexpr int kKeptHead = 3;
    constexpr int kKeptTail = 4;
    if (number.size() < kKeptHead + kKeptTail)
        return QString(number.size(), QLatin1Char('*'));
    return number.left(kKeptHead) + QStringLiteral("***********") + number.right(kKeptTail);
}

#include "moc_ECSettlementIDCardInfoModel.cpp"
