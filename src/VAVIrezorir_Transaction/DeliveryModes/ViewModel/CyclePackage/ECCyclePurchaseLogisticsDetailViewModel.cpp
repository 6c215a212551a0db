/*
 * Derives what one package of a cycle purchase shows from the package given to setPackInfo: its
 * operation buttons, notice, detail rows, goods texts and the rows for a city re-send. setPackInfo
 * keeps the package and a filtered list of its operations, and the other methods compute their
 * results from these on each call without caching. Button positions and operation indexes can run
 * in opposite directions, so a tapped position has to go through operationIndexOfButton before it
 * is used on the operations. Such a position holds only until the next setPackInfo.
 */
#include "ECCyclePurchaseLogisticsDetailViewModel.h"

#include "QNString.h"

namespace {
constexpr double kCyclePkgGoodsRowHeight = 80;
constexpr double kCyclePkgTextRowHeight = 50;
constexpr double kCyclePkgExpectTitleWidth = 100;

// An allow-list: an operation type not named here is dropped in setPackInfo and gets no button, so
// a new type has to be added to this switch to appear.
bool cyclePkgKept(qint64 type)
{
    switch (type) {
    case ECCyclePurchaseLogisticsDetailViewModel::EditLogisticsOperation:
    case ECCyclePurchaseLogisticsDetailViewModel::CityResendOperation:
    case ECCyclePurchaseLogisticsDetailViewModel::ConfirmReceivedOperation:
    case ECCyclePurchaseLogisticsDetailViewModel::CancelLogisticsOperation:
    case ECCyclePurchaseLogisticsDetailViewModel::RetryWaybillOperation:
    case ECCyclePurchaseLogisticsDetailViewModel::RiderCancelOperation:
    case ECCyclePurchaseLogisticsDetailViewModel::AddTipsOperation:
        return true;
    default:
        return false;
    }
}

ECCyclePurchaseLogisticsDetailViewModel::PackageRow cyclePkgText(const QString &title, const QString &detail,
                                                                 bool bottomLine, double titleWidth = 0)
{
    ECCyclePurchaseLogisticsDetailViewModel::PackageRow row;
    row.kind = ECCyclePurchaseLogisticsDetailViewModel::PackageRow::Kind::Text;
    row.title = title;
    row.detail = detail;
    row.bottomLine = bottomLine;
    row.titleWidth = titleWidth;
    row.height = kCyclePkgTextRowHeight;
    return row;
}
} // namespace

ECCyclePurchaseLogisticsDetailViewModel::ECCyclePurchaseLogisticsDetailViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

void ECCyclePurchaseLogisticsDetailViewModel::setPackInfo(const ECOrderBeatchLogisticsOrderModel &package)
{
    m_packInfo = package;
    // The list is emptied first so that operations of the previous package don't remain beside the
    // new ones.
    m_operationList.clear();
    for (const ECOrderOpListModel &operation : package.operationList()) {
        if (cyclePkgKept(operation.operationType))
            m_operationList.append(operation);
    }
}

bool ECCyclePurchaseLogisticsDetailViewModel::isHasAddTips() const
{
    for (const ECOrderOpListModel &operation : m_operationList) {
        if (operation.operationType == AddTipsOperation)
            return true;
    }
    return false;
}

QList<QNGeneralButtonsModel> ECCyclePurchaseLogisticsDetailViewModel::loadOpBtnsModel() const
{
    const qsizetype n = m_operationList.size();
    // An add-tips operation anywhere in the list reverses the whole button order. Operations
    // add-tips, cancel, re-send become the buttons re-send, cancel, add-tips.
    const bool reversed = isHasAddTips();
    QList<QNGeneralButtonsModel> models;
    models.reserve(n);
    for (qsizetype position = 0; position < n; ++position) {
        const ECOrderOpListModel &operation = m_operationList.at(reversed ? n - 1 - position : position);
        QNGeneralButtonsModel model;
        model.title = operation.name;
        // The position rides along, so two buttons of one title still tell their operations apart.
        model.operationType = QString::number(position);
        // The filled style goes to the last button on screen, whichever operation that is; in a
        // reversed list it is the first operation.
        model.generalButtonType = position == n - 1 ? QNGeneralButtonTypeFilled : QNGeneralButtonTypeNormal;
        models.append(model);
    }
    return models;
}

qsizetype ECCyclePurchaseLogisticsDetailViewModel::operationIndexOfButton(qsizetype position) const
{
    const qsizetype n = m_operationList.size();
    if (position < 0 || position >= n)
        return -1;
    // Must mirror the order used in loadOpBtnsModel, or a tap would run another button's
    // operation. With 3 reversed operations, position 0 gives index 2 and position 2 gives index
    // 0.
    return isHasAddTips() ? n - 1 - position : position;
}

bool ECCyclePurchaseLogisticsDetailViewModel::isCityPackage() const
{
    return m_packInfo.deliveryMethod == ECOrderBeatchLogisticsOrderModel::DeliveryMethodCityRider
        || m_packInfo.deliveryMethod == ECOrderBeatchLogisticsOrderModel::DeliveryMethodCityMerchant;
}

bool ECCyclePurchaseLogisticsDetailViewModel::hasTrace() const
{
    // Both the company code and the waybill number are needed; one without the other counts as no
    // trace.
    return !QNString::isEmpty(m_packInfo.deliveryCompanyCode) && !QNString::isEmpty(m_packInfo.deliveryNo);
}

int ECCyclePurchaseLogisticsDetailViewModel::noticeType() const
{
    // Without a message there is no notice (-1), even when the package is in one of the trouble
    // states below.
    if (QNString::isEmpty(m_packInfo.logisticsMessage))
        return -1;
    const qint64 status = m_packInfo.logisticsStatus;
    if (isCityPackage())
        return status == 5 || status == 6 || status == 40 ? 1 : -1;
    if (status == 2 || status == 7)
        return 1;
    // State 6 depends on the kind of package: a city package has already returned 1 for it above,
    // while any other package gets 0.
    if (status == 6)
        return 0;
    return -1;
}

QList<ECCyclePurchaseLogisticsDetailViewModel::PackageRow> ECCyclePurchaseLogisticsDetailViewModel::packageRows() const
{
    QList<PackageRow> rows;
    const qint64 state = m_packInfo.packageStatus;
    // A package in any other state has no rows at all, not even the goods row, so callers must
    // cope with an empty list.
    if (state != 0 && state != 1 && state != ECOrderBeatchLogisticsOrderModel::PackageStatusShipped)
        return rows;
    PackageRow goods;
    goods.kind = PackageRow::Kind::Goods;
    goods.height = kCyclePkgGoodsRowHeight;
    rows.append(goods);
    if (state == 0 || state == 1) {
        // A package not yet shipped ends with this row, which is why it has no bottom line. From
        // here on the package is known to be shipped.
        rows.append(cyclePkgText(QStringLiteral("预定送达时间"), m_packInfo.expectDeliveryTime(), false,
                                 kCyclePkgExpectTitleWidth));
        return rows;
    }
    rows.append(cyclePkgText(QStringLiteral("发货时间"),
                             QNString::dateWithTimeIntervalString(m_packInfo.deliveryTime,
                                                                  QStringLiteral("yyyy.MM.dd HH:mm")),
                             true));
    if (m_packInfo.deliveryMethod == ECOrderBeatchLogisticsOrderModel::DeliveryMethodNoLogistics) {
        rows.append(cyclePkgText(QStringLiteral("发货方式"), QStringLiteral("无需物流"), false));
    } else if (m_packInfo.deliveryMethod == ECOrderBeatchLogisticsOrderModel::DeliveryMethodCityMerchant) {
        const QString remark = QNString::isEmpty(m_packInfo.deliveryRemark) ? QStringLiteral("暂无备注")
                                                                            : m_packInfo.deliveryRemark;
        rows.append(cyclePkgText(QStringLiteral("发货备注"), remark, false));
    } else {
        // Reached by every remaining delivery method, including the city rider, so those packages
        // show a company and a waybill number too.
        rows.append(cyclePkgText(QStringLiteral("物流公司"), m_packInfo.deliveryCompanyName, true));
        PackageRow waybill;
        waybill.kind = PackageRow::Kind::Waybill;
        waybill.title = QStringLiteral("物流单号");
        waybill.detail = m_packInfo.deliveryNo;
        waybill.height = kCyclePkgTextRowHeight;
        rows.append(waybill);
    }
    return rows;
}

QString ECCyclePurchaseLogisticsDetailViewModel::goodsStatusText() const
{
    switch (m_packInfo.packageStatus) {
    // States 0 and 1 share one text here, just as they share one set of rows in packageRows.
    case 0:
    case 1:
        return QStringLiteral("待配送");
    case ECOrderBeatchLogisticsOrderModel::PackageStatusShipped:
        return QStringLiteral("已配送");
    default:
        return QString();
    }
}

QString ECCyclePurchaseLogisticsDetailViewModel::goodsCountText() const
{
    // Counts the entries of itemList; a quantity inside an entry is not added in.
    return QStringLiteral("共%1件商品").arg(m_packInfo.itemList.size());
}

QList<QNCommonCellModelPtr> ECCyclePurchaseLogisticsDetailViewModel::keyValueModel(const QString &key,
                                                                                   const QString &value,
                                                                                   QList<QNCommonCellModelPtr> exitArray)
{
    // An empty value adds no row, so callers can pass optional fields without checking them first.
    if (QNString::isEmpty(value))
        return exitArray;
    auto row = std::make_shared<QNCommonCellModel>();
    row->setKey(key);
    row->value = value;
    row->setType(QStringLiteral("show"));
    row->showUnderLine = true;
    exitArray.append(row);
    // The list was taken by value, so the caller's own list is unchanged and the returned one has
    // to be assigned back.
    return exitArray;
}

QList<QNCommonCellModelPtr>
ECCyclePurchaseLogisticsDetailViewModel::cityResendKeyValues(const QString &cycleTypeName,
                                                             const QList<QNCommonCellModelPtr> &orderRows) const
{
    QList<QNCommonCellModelPtr> rows;
    rows = keyValueModel(QStringLiteral("配送周期"), cycleTypeName, rows);
    rows = keyValueModel(QStringLiteral("当前期数"), m_packInfo.packageName, rows);
    rows = keyValueModel(QStringLiteral("配送时间"), m_packInfo.expectDeliveryTime(), rows);
    // The order's rows follow the period's rows in their given order. They are shared pointers to
    // the same row objects, so a value changed through one list shows in the other; null entries
    // are left out.
    for (const QNCommonCellModelPtr &row : orderRows) {
        if (row)
            rows.append(row);
    }
    return rows;
}

#include "moc_ECCyclePurchaseLogisticsDetailViewModel.cpp"
