/*
 * Turns one ship detail into the periods that can be sent, a current period and the rows shown for
 * it. setDeliveryDetailModel drives the whole rebuild, and a later pick moves just the index, the
 * current period and the row values that depend on it. deliveryOrderId and cycleTypeName are read
 * during the rebuild, so they have to be set before the detail is handed over. Titles and
 * usePackModes share their indexes, with "取消" as one extra title at the end.
 */
#include "ECOrderCycleSendGoodsViewModel.h"

namespace {
const QString kCycleSendShow = QStringLiteral("show");
} // namespace

ECOrderCycleSendGoodsViewModel::ECOrderCycleSendGoodsViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

void ECOrderCycleSendGoodsViewModel::setDeliveryDetailModel(const ECOrderBeatchSendModel &detail)
{
    m_deliveryDetailModel = detail;
    // The order matters: fillKeyValues reads the current period chosen here to decide whether
    // "配送时间" gets a row, and setUpkeyValues then fills rows that fillKeyValues has created.
    setUpSelectedCycleNumArray();
    fillKeyValues();
    setCurrentFillterSelectedIndex();
    setUpkeyValues();
}

void ECOrderCycleSendGoodsViewModel::setUpSelectedCycleNumArray()
{
    cyclePurchaseMenuTitles.clear();
    usePackModes.clear();
    currentPackAgeModel.reset();
    for (const ECOrderBeatchLogisticsOrderModel &package : std::as_const(m_deliveryDetailModel.logisticsOrderList)) {
        if (isResend()) {
            // In re-send mode the package is found by its ID whatever its packageStatus, and the
            // search stops at the first match. If no package has that ID, the menu holds "取消"
            // alone and there is no current period.
            if (package.ID != deliveryOrderId)
                continue;
            cyclePurchaseMenuTitles.append(QStringLiteral("第%1期").arg(package.packageNum));
            usePackModes.append(package);
            currentPackAgeModel = package;
            break;
        }
        if (package.packageStatus != kPeriodToShip)
            continue;
        cyclePurchaseMenuTitles.append(QStringLiteral("第%1期").arg(package.packageNum));
        usePackModes.append(package);
        // Each match replaces the one before, so the last period offered ends up current.
        currentPackAgeModel = package;
    }
    cyclePurchaseMenuTitles.append(QStringLiteral("取消"));
}

void ECOrderCycleSendGoodsViewModel::addCommonCellModel(const QString &key, const QString &value, bool showUnderLine,
                                                       const QString &type, QList<QNCommonCellModelPtr> &toArray)
{
    auto row = std::make_shared<QNCommonCellModel>();
    row->setKey(key);
    row->value = value;
    row->showUnderLine = showUnderLine;
    row->setType(type);
    toArray.append(row);
}

void ECOrderCycleSendGoodsViewModel::fillKeyValues()
{
    QList<QNCommonCellModelPtr> rows;
    addCommonCellModel(QStringLiteral("配送周期"), cycleTypeName, true, kCycleSendShow, rows);
    // This row and the next start empty because their values follow the current period;
    // setUpkeyValues finds them by these exact keys, so a key changed here must be changed there
    // too.
    addCommonCellModel(QStringLiteral("当前期数"), QString(), true, kCycleSendShow, rows);
    addCommonCellModel(QStringLiteral("送达时间"), QString(), true, kCycleSendShow, rows);
    const QString expect = currentPackAgeModel ? currentPackAgeModel->expectDeliveryTime() : QString();
    if (!expect.isEmpty())
        addCommonCellModel(QStringLiteral("配送时间"), expect, true, kCycleSendShow, rows);
    if (!m_deliveryDetailModel.receiverName.isEmpty())
        addCommonCellModel(QStringLiteral("收货人"), m_deliveryDetailModel.receiverName, true, kCycleSendShow, rows);
    if (!m_deliveryDetailModel.receiverMobile.isEmpty())
        addCommonCellModel(QStringLiteral("手机号码"), m_deliveryDetailModel.receiverMobile, true, QStringLiteral("tel"),
                           rows);
    if (!m_deliveryDetailModel.receiverAddress.isEmpty())
        addCommonCellModel(QStringLiteral("收货地址"), m_deliveryDetailModel.receiverAddress, true, kCycleSendShow,
                           rows);
    // The first three rows are added unconditionally, so last() has a row to work on. Which row
    // loses its underline depends on the optional ones: with no receiver data and no expected time
    // it is "送达时间".
    rows.last()->showUnderLine = false;
    // Each rebuild creates new row objects, so row pointers taken from an earlier list no longer
    // receive values.
    keyValues = rows;
}

void ECOrderCycleSendGoodsViewModel::setCurrentFillterSelectedIndex()
{
    fillterSelectedIndex = 0;
    if (!currentPackAgeModel)
        return;
    // The backward search agrees with the build loop, which leaves the last match current, even
    // when two packages carry the same packageNum.
    for (qsizetype i = usePackModes.size() - 1; i >= 0; --i) {
        if (usePackModes.at(i).packageNum == currentPackAgeModel->packageNum) {
            fillterSelectedIndex = i;
            return;
        }
    }
}

void ECOrderCycleSendGoodsViewModel::setUpkeyValues()
{
    const QString name = currentPackAgeModel ? currentPackAgeModel->packageName : QString();
    const QString expect = currentPackAgeModel ? currentPackAgeModel->expectDeliveryTime() : QString();
    for (const QNCommonCellModelPtr &row : std::as_const(keyValues)) {
        if (row->key() == QStringLiteral("当前期数"))
            row->value = name;
        else if (row->key() == QStringLiteral("送达时间"))
            row->value = expect;
    }
}

void ECOrderCycleSendGoodsViewModel::setFillterSelectedIndex(qint64 index)
{
    // The index of "取消" equals usePackModes.size() and is rejected here, so cancelling keeps the
    // current period.
    if (index < 0 || index >= usePackModes.size())
        return;
    fillterSelectedIndex = index;
    currentPackAgeModel = usePackModes.at(index);
    setUpkeyValues();
}

QString ECOrderCycleSendGoodsViewModel::currentTitle() const
{
    // Index 0 is also the value for "no period", where title 0 would be "取消"; the check on the
    // current period tells the two apart.
    if (!currentPackAgeModel || fillterSelectedIndex < 0 || fillterSelectedIndex >= usePackModes.size())
        return QString();
    return cyclePurchaseMenuTitles.value(fillterSelectedIndex);
}

#include "moc_ECOrderCycleSendGoodsViewModel.cpp"
