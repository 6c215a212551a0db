/*
 * Turns the values a server sends for an order into what the pages show. Some setters transform on
 * assignment: the creation time is kept as a number where possible, the store title depends on
 * global state, and operations are filtered by the stored permission string. The row builders
 * compose title and value rows from either the flat list fields or the nested detail records, and
 * the two shipping builders also save their result in the detail part. The variant functions at
 * the end carry row lists through the property system.
 */
#include "ECOrderModel.h"

#include "ECGlobalVariable.h"
#include "QNPersistedKeys.h"
#include "QNString.h"
#include "QNUserDefaults.h"

namespace {

constexpr qint64 kECOMNewRetailLine = 1;
const QString kECOMShowRow = QStringLiteral("show");
const QString kECOMTelRow = QStringLiteral("tel");
const QString kECOMCreateTimeFormat = QStringLiteral("yyyy.MM.dd HH:mm:ss");

// Null rows are dropped, so the result can be shorter than the input. Each element is a copy of
// its row.
QVariantList ecomRowsToVariant(const QList<QNCommonCellModelPtr> &rows)
{
    QVariantList list;
    for (const QNCommonCellModelPtr &row : rows) {
        if (row)
            list.append(QVariant::fromValue(*row));
    }
    return list;
}

QList<QNCommonCellModelPtr> ecomRowsFromVariant(const QVariantList &list)
{
    QList<QNCommonCellModelPtr> rows;
    for (const QVariant &element : list) {
        // Accepts both the typed values ecomRowsToVariant produces and plain maps as parsed data
        // gives them; an element of another type is skipped without notice.
        if (element.metaType() == QMetaType::fromType<QNCommonCellModel>())
            rows.append(std::make_shared<QNCommonCellModel>(element.value<QNCommonCellModel>()));
        else if (element.typeId() == QMetaType::QVariantMap)
            rows.append(QNCommonCellModel::fromVariant(element.toMap()));
    }
    return rows;
}

// An empty fact gets no row. Each row asks for an underline because more may follow; the caller
// clears the last one when the list is complete.
void ecomAddReceiverRows(const QString &expectDeliveryTime, const QString &receiverName, const QString &receiverMobile,
                     const QString &receiverAddress, QList<QNCommonCellModelPtr> &rows)
{
    if (!QNString::isEmpty(expectDeliveryTime))
        ECOrderModel::addCommonCellModel(QStringLiteral("配送时间"), expectDeliveryTime, true, kECOMShowRow, rows);
    if (!QNString::isEmpty(receiverName))
        ECOrderModel::addCommonCellModel(QStringLiteral("收货人"), receiverName, true, kECOMShowRow, rows);
    if (!QNString::isEmpty(receiverMobile))
        ECOrderModel::addCommonCellModel(QStringLiteral("手机号码"), receiverMobile, true, kECOMTelRow, rows);
    if (!QNString::isEmpty(receiverAddress))
        ECOrderModel::addCommonCellModel(QStringLiteral("收货地址"), receiverAddress, true, kECOMShowRow, rows);
}

// The list is const but the row it points to is not, so this changes the row for every holder of
// that pointer.
void ecomCloseLastUnderline(const QList<QNCommonCellModelPtr> &rows)
{
    if (!rows.isEmpty() && rows.constLast())
        rows.constLast()->showUnderLine = false;
}

} // namespace

void ECOrderModel::setProcessStoreTitle(const QString &title)
{
    const ECGlobalVariable &global = ECGlobalVariable::sharedECGlobalVariable();
    const qint64 scene = global.sceneType();
    // Decided at the moment of assignment: a later change of scene neither hides a kept title nor
    // brings back a dropped one. At scene 6 in the new-retail line a title is kept, at scene 2 it
    // becomes "".
    const bool shown = global.bisSignType() == kECOMNewRetailLine && (scene == 1 || scene == 6);
    m_processStoreTitle = shown ? title : QString();
}

QString ECOrderModel::createTime() const
{
    if (m_createStamp == NoCreateStamp)
        return m_createTime;
    return QNString::dateWithTimeInterval(m_createStamp, kECOMCreateTimeFormat);
}

void ECOrderModel::setCreateTime(const QString &stamp)
{
    // Both forms are cleared first, so an order assigned a second time, even with an empty stamp,
    // shows nothing of the earlier time.
    m_createStamp = NoCreateStamp;
    m_createTime = QString();
    if (QNString::isEmpty(stamp))
        return;
    bool plain = false;
    const qint64 number = stamp.toLongLong(&plain);
    // "1700000000" is kept as a number and m_createTime stays empty. Text that does not parse, or
    // the one number reserved as NoCreateStamp, is written out at once below.
    if (plain && number != NoCreateStamp) {
        m_createStamp = number;
        return;
    }
    m_createTime = QNString::dateWithTimeIntervalString(stamp, kECOMCreateTimeFormat);
    // Releases spare capacity, since the text lives as long as the order.
    m_createTime.squeeze();
}

bool ECOrderModel::contentHaiTao() const
{
    // Worked out from itemList on each call, so edits to the lines show at once; an order without
    // lines gives false.
    for (const ECOrderGoodsModel &line : itemList) {
        if (line.goodsType == 1)
            return true;
    }
    return false;
}

bool ECOrderModel::hasRightGoods() const
{
    for (const ECOrderGoodsModel &line : itemList) {
        if (line.rightsStatus == 1)
            return true;
    }
    return false;
}

void ECOrderModel::setOperationList(const QList<ECOrderOpListModel> &operations)
{
    // These checks only decide which buttons the list offers; the server checks every
    // operation's right again when it is sent.
    const std::optional<QString> stored = QNUserDefaults::decryptStrForKey(QString::fromLatin1(AMJurisdictionKeys));
    const QNPermissionCodes::Granted granted(stored.value_or(QString()));
    QList<ECOrderOpListModel> kept;
    for (const ECOrderOpListModel &operation : operations) {
        // An operation that names no code needs no permission and stays even when no permission
        // string is stored.
        if (operation.permissionCode.isEmpty()) {
            kept.append(operation);
            continue;
        }
        if (!stored)
            continue;
        // Any one of the ";"-joined codes, each held whole (an empty piece grants nothing).
        if (granted.holdsAny(operation.permissionCode))
            kept.append(operation);
    }
    m_operationList = kept;
    // Follows the filtered list, so a footer is not offered when every operation was dropped.
    showListOpFooter = !kept.isEmpty();
}

// Appends without checking: an empty value still makes a row, so leaving out empty facts is up to
// the caller.
void ECOrderModel::addCommonCellModel(const QString &title, const QString &value, bool showUnderLine,
                                      const QString &type, QList<QNCommonCellModelPtr> &rows)
{
    auto row = std::make_shared<QNCommonCellModel>();
    row->setKey(title);
    row->value = value;
    row->showUnderLine = showUnderLine;
    row->setType(type);
    rows.append(row);
}

void ECOrderModel::cycleBuyKeyValues(QList<QNCommonCellModelPtr> &rows) const
{
    addCommonCellModel(QStringLiteral("配送周期"), goodsPromotionInfo->cycleOrderInfo.cycleTypeName, true, kECOMShowRow, rows);
    addCommonCellModel(QStringLiteral("当前期数"), QString(), true, kECOMShowRow, rows);
    addCommonCellModel(QStringLiteral("送达时间"), QString(), true, kECOMShowRow, rows);
}

// Cycle rows come first, then the receiver rows from the order's flat fields. With only a name and
// a mobile on an ordinary order, the result is two rows, the second without an underline.
QList<QNCommonCellModelPtr> ECOrderModel::sendGoodKeyValues()
{
    QList<QNCommonCellModelPtr> rows;
    if (isCyclePurchase())
        cycleBuyKeyValues(rows);
    ecomAddReceiverRows(expectDeliveryTime, receiverName, receiverMobile, receiverAddress, rows);
    // Must run after the last append, or a row in the middle would lose its line.
    ecomCloseLastUnderline(rows);
    // The saved list and the returned one share the same row objects. Rows are newly made on each
    // call, so a non-empty result replaces the saved list, while empty against empty leaves the
    // detail part untouched.
    setDetail(&ECOrderDetailPart::sendGoodKeyValuesList, rows);
    return rows;
}

QList<QNCommonCellModelPtr> ECOrderModel::sendGoodDetailKeyValues()
{
    QList<QNCommonCellModelPtr> rows;
    if (isCyclePurchase())
        cycleBuyKeyValues(rows);
    // The receiver facts come from the record matching the delivery type. Other types add none, so
    // an order that is no cycle purchase then gives an empty list.
    if (deliveryDetail->deliveryType == ECOrderDeliveryDetailModel::Express) {
        const ECOrderLogisticsDeliveryDetailModel &d = deliveryDetail->logisticsDeliveryDetail;
        ecomAddReceiverRows(d.expectDeliveryTime, d.receiverName, d.receiverMobile, d.receiverAddress, rows);
    } else if (deliveryDetail->deliveryType == ECOrderDeliveryDetailModel::CityDelivery) {
        const ECOrderCityDeliveryDetailModel &d = deliveryDetail->cityDeliveryDetail;
        ecomAddReceiverRows(d.expectDeliveryTime, d.receiverName, d.receiverMobile, d.receiverAddress, rows);
    }
    ecomCloseLastUnderline(rows);
    setDetail(&ECOrderDetailPart::sendGoodDetailKeyValuesList, rows);
    return rows;
}

QList<QNCommonCellModelPtr> ECOrderModel::scyclePrepareVericationKeyValues() const
{
    return loadScyclePrepareVericationKeyValues(true);
}

QList<QNCommonCellModelPtr> ECOrderModel::scyclePrepareVericationDetailKeyValues() const
{
    return loadScyclePrepareVericationKeyValues(false);
}

// Unlike the shipping builders, this saves nothing in the order and keeps rows whose value is
// empty, so the row count is fixed.
QList<QNCommonCellModelPtr> ECOrderModel::loadScyclePrepareVericationKeyValues(bool isList) const
{
    QList<QNCommonCellModelPtr> rows;
    addCommonCellModel(QStringLiteral("配送周期"), goodsPromotionInfo->cycleOrderInfo.cycleTypeName, true, kECOMShowRow, rows);
    addCommonCellModel(QStringLiteral("当前期数"), QString(), true, kECOMShowRow, rows);
    addCommonCellModel(QStringLiteral("提货时间"), QString(), true, kECOMShowRow, rows);
    const ECOrderSelfPickupDetailModel &pickup = deliveryDetail->selfPickupDetail;
    addCommonCellModel(QStringLiteral("自提点"), isList ? selfPickupSiteName : pickup.selfPickupSiteName, true,
                       kECOMShowRow, rows);
    // In list data receiverAddress holds the pickup address, hence the different source. This row
    // is always last, so its underline is turned off here directly.
    addCommonCellModel(QStringLiteral("提货地址"), isList ? receiverAddress : pickup.selfPickupSiteAddress, false,
                       kECOMShowRow, rows);
    return rows;
}

QVariantList ECOrderModel::keyValuesVariant() const { return ecomRowsToVariant(keyValues()); }
// The rows are rebuilt as new objects, so pointers taken from the earlier list no longer refer to
// the order's rows.
void ECOrderModel::setKeyValuesVariant(const QVariantList &rows) { setKeyValues(ecomRowsFromVariant(rows)); }
QVariantList ECOrderModel::invoiceInfoKeyValuesVariant() const { return ecomRowsToVariant(invoiceInfoKeyValues()); }
void ECOrderModel::setInvoiceInfoKeyValuesVariant(const QVariantList &rows)
{
    setInvoiceInfoKeyValues(ecomRowsFromVariant(rows));
}

#include "moc_ECOrderModel.cpp"
