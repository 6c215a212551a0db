/*
 * Turns a customer row into six label-and-value lines and finds where the value sits in each, so
 * that it can be drawn differently.
 */
#include "ECMyCustomerCellLines.h"

#include "QNString.h"

namespace ECMyCustomerCellLines {
ECMyCustomerCellLine line(const QString &text, const QString &value)
{
    ECMyCustomerCellLine made{text, 0, 0};
    if (value.isEmpty())
        return made;
    // The search runs over the label too, so it finds the value itself only while the label does
    // not contain the same text. For a repeat count of 3, five label characters and four spaces
    // put the value at 9, length 1.
    const qsizetype at = text.indexOf(value);
    if (at >= 0) {
        made.valueLocation = at;
        made.valueLength = value.size();
    }
    return made;
}

QList<ECMyCustomerCellLine> linesOfRow(const ECMyCustomerPageListModel &row)
{
    QString lastTrade = QNString::dateWithTimeIntervalString(row.lastConsumeTime, QStringLiteral("yyyy.MM.dd"));
    // The dash stands in for a missing date and is marked as the value, like a real one.
    if (lastTrade.isEmpty())
        lastTrade = QStringLiteral("-");
    const QString nextBuy = QString::number(row.nextTimePurchase);
    const QString repeat = QString::number(row.rePurchasNum);
    const QString power = QNString::stringChange(row.consumptivePower);
    const QString joint = QNString::stringChange(row.jointRate);
    const QString discount = QNString::stringChange(row.discountRate);
    return {
        line(QStringLiteral("上次交易：    ") + lastTrade, lastTrade),
        line(QStringLiteral("距下次购买：") + nextBuy, nextBuy),
        line(QStringLiteral("复购次数：    ") + repeat, repeat),
        line(QStringLiteral("消费力：    ") + power, power),
        line(QStringLiteral("连带率：    ") + joint, joint),
        line(QStringLiteral("平均折扣：") + discount, discount),
    };
}
} // namespace ECMyCustomerCellLines
