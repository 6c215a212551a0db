/*
 * Converts a self-pickup order between the mapper's values and what the list and the stock-up page
 * use. Goods lines are held as shared objects but read and written as plain values, and stamps
 * become text on being set, so the raw stamp is not kept. The stock-up rows are built from the
 * record without changing it.
 */
#include "ECPVerificationListModel.h"

#include "QNString.h"

QList<ECPVericationGoodModel> ECPVerificationListModel::itemListValues() const
{
    QList<ECPVericationGoodModel> lines;
    lines.reserve(itemList.size());
    for (const ECPVericationGoodModelPtr &line : itemList)
        if (line)
            lines.append(*line);
    return lines;
}

// Each line gets a new object, so pointers taken from the earlier list keep the old data and do
// not follow the record.
void ECPVerificationListModel::setItemList(const QList<ECPVericationGoodModel> &lines)
{
    itemList.clear();
    itemList.reserve(lines.size());
    for (const ECPVericationGoodModel &line : lines)
        itemList.append(std::make_shared<ECPVericationGoodModel>(line));
}

void ECPVerificationListModel::setCreateTime(const QVariant &stamp)
{
    m_createTime = QNString::dateWithTimeIntervalString(stamp, QString());
}

void ECPVerificationListModel::setDeliveryTime(const QVariant &stamp)
{
    m_deliveryTime = QNString::dateWithTimeIntervalString(stamp, QString());
}

void ECPVerificationListModel::setConfirmReceivedTime(const QVariant &stamp)
{
    // The same "--" the field starts with, so an order whose stamp never arrived and one whose
    // stamp is null read alike.
    m_confirmReceivedTime = QNString::isNullString(stamp) ? QStringLiteral("--")
                                                          : QNString::dateWithTimeIntervalString(stamp, QString());
}

QList<QNCommonCellModelPtr> ECPVerificationListModel::scyclePrepareVericationKeyValues() const
{
    return loadScyclePrepareVericationKeyValues(true);
}

// The flag has no name and no effect: true and false give the same five rows, in the order they
// are added here.
QList<QNCommonCellModelPtr> ECPVerificationListModel::loadScyclePrepareVericationKeyValues(bool) const
{
    // The stock-up page fills the pickup time itself; the current period stays open there too.
    const QString show = QStringLiteral("show");
    QList<QNCommonCellModelPtr> rows;
    addCommonCellModel(QStringLiteral("配送周期"), goodsPromotionInfo.cycleOrderInfo.cycleTypeName, true, show, rows);
    addCommonCellModel(QStringLiteral("当前期数"), QString(QLatin1String("")), true, show, rows);
    addCommonCellModel(QStringLiteral("提货时间"), QString(QLatin1String("")), true, show, rows);
    addCommonCellModel(QStringLiteral("自提点"), selfPickupSiteName, true, show, rows);
    // The last row goes without the underline; a row added after it would need this flag turned
    // on.
    addCommonCellModel(QStringLiteral("提货地址"), receiverAddress, false, show, rows);
    return rows;
}

// Appends to the caller's list and leaves the rows already there alone. Every call makes its own
// row object, so a value filled in later on one row touches neither the order nor another list.
void ECPVerificationListModel::addCommonCellModel(const QString &key, const QString &value, bool showUnderLine,
                                                  const QString &type, QList<QNCommonCellModelPtr> &array)
{
    auto row = std::make_shared<QNCommonCellModel>();
    row->setKey(key);
    row->value = value;
    row->showUnderLine = showUnderLine;
    row->setType(type);
    array.append(row);
}

#include "moc_ECPVerificationListModel.cpp"
