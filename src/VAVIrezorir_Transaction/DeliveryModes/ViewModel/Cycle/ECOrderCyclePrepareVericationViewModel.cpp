/*
 * Narrows a cycle order's periods to those in the page's packageStatus, keeps one of them current
 * and copies its name and time into the page's rows. The titles, the offered periods and the
 * selected index are parallel state, so they are rebuilt or moved together. goodsPromotionInfo and
 * packageStatus must be set before the periods are built, and the rows are filled from whichever
 * period is current at that moment. The ship detail is loaded separately and joined to the current
 * period by its number.
 */
#include "ECOrderCyclePrepareVericationViewModel.h"

#include "ECService.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"

#include <QJsonObject>
#include <QPointer>

namespace {
const char *const kCyclePrepareNoDetail = "发货信息加载失败，请稍后重试";
} // namespace

ECOrderCyclePrepareVericationViewModel::ECOrderCyclePrepareVericationViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

void ECOrderCyclePrepareVericationViewModel::setUpSelectedCycleNumArray()
{
    cyclePurchaseMenuTitles.clear();
    usePackModes.clear();
    currentPackAgeModel.reset();
    // With packageStatus 1 and periods 1, 2, 3 in states 2, 1, 1, the titles become "第2期", "第3期",
    // "取消", and period 3 ends up current at index 1.
    for (const CyclePackageInfo &period : std::as_const(goodsPromotionInfo.cycleOrderInfo.cyclePackageList)) {
        if (period.packageStatus != packageStatus)
            continue;
        cyclePurchaseMenuTitles.append(QStringLiteral("第%1期").arg(period.cycleNum));
        usePackModes.append(period);
        currentPackAgeModel = period;
    }
    setCurrentFillterSelectedIndex();
    cyclePurchaseMenuTitles.append(QStringLiteral("取消"));
}

void ECOrderCyclePrepareVericationViewModel::setCurrentFillterSelectedIndex()
{
    fillterSelectedIndex = 0;
    if (!currentPackAgeModel)
        return;
    // Searching from the end makes a repeated cycleNum resolve to its last entry, the same one the
    // build loop left current.
    for (qsizetype i = usePackModes.size() - 1; i >= 0; --i) {
        if (usePackModes.at(i).cycleNum == currentPackAgeModel->cycleNum) {
            fillterSelectedIndex = i;
            return;
        }
    }
}

void ECOrderCyclePrepareVericationViewModel::setKeyValues(const QList<QNCommonCellModelPtr> &rows)
{
    m_keyValues = rows;
    setUpkeyValues(m_keyValues);
}

void ECOrderCyclePrepareVericationViewModel::setUpkeyValues(const QList<QNCommonCellModelPtr> &rows)
{
    // Without a current period an empty one is used, so the rows are overwritten with its values
    // instead of keeping those of an earlier period.
    const CyclePackageInfo period = currentPackAgeModel.value_or(CyclePackageInfo());
    for (const QNCommonCellModelPtr &row : rows) {
        if (!row)
            continue;
        const QString key = row->key();
        if (key == QStringLiteral("当前期数"))
            row->value = period.packageName;
        else if (key == QStringLiteral("送达时间") || key == QStringLiteral("提货时间"))
            row->value = period.expectDeliveryTime;
    }
}

void ECOrderCyclePrepareVericationViewModel::setFillterSelectedIndex(qint64 index)
{
    // "取消" sits at index usePackModes.size(), so picking it falls out here and the current period
    // stays.
    if (index < 0 || index >= usePackModes.size())
        return;
    fillterSelectedIndex = index;
    currentPackAgeModel = usePackModes.at(index);
    setUpkeyValues(m_keyValues);
}

QString ECOrderCyclePrepareVericationViewModel::currentTitle() const
{
    // With no period offered the index is 0 and title 0 is "取消"; this check keeps that from being
    // returned as a period's title.
    if (!currentPackAgeModel || fillterSelectedIndex < 0 || fillterSelectedIndex >= usePackModes.size())
        return QString();
    return cyclePurchaseMenuTitles.value(fillterSelectedIndex);
}

void ECOrderCyclePrepareVericationViewModel::loadSendGoodsDetailSuccess(TextBlock successBlock, TextBlock errorBlock)
{
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECOrderCyclePrepareVericationViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(QueryDeliveryDetailPath), requestVCName(), {{QStringLiteral("orderNo"), orderNo}},
        [self, generation, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            // A superseded answer ends here without calling either block, so a caller must not
            // count on one callback per request.
            if (!self || !generation.isLatest())
                return;
            // A period's waybill is found by its package number and sent with the verification:
            // packages of another kind, or with markup in their ids, are no detail (a package
            // without its number is no period's).
            static const QNModelShape::Needs needs{
                {},
                {QStringLiteral("logisticsOrderList.packageNum")},
                {QStringLiteral("logisticsOrderList.ID")}};
            if (!QNModelShape::readable<ECOrderBeatchSendModel>(response.data, needs)) {
                if (errorBlock)
                    errorBlock(QString::fromUtf8(kCyclePrepareNoDetail));
                return;
            }
            // The detail and its flag are set before successBlock runs, so the block can already
            // call getDeliveryOrderId. A failed load changes neither, and a detail loaded earlier
            // stays in use.
            self->beatchSendModelDetail = QNModelMapper::map<ECOrderBeatchSendModel>(response.data.toObject());
            self->m_hasDetail = true;
            if (successBlock)
                successBlock(QString());
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (errorBlock)
                errorBlock(response.message);
        });
}

std::optional<QString> ECOrderCyclePrepareVericationViewModel::getDeliveryOrderId() const
{
    if (!currentPackAgeModel || !m_hasDetail)
        return std::nullopt;
    for (const ECOrderBeatchLogisticsOrderModel &package : beatchSendModelDetail.logisticsOrderList) {
        // The package's number is matched with the period's cycleNum and the first match wins; the
        // result is its referId, not the ID checked on loading.
        if (package.packageNum == currentPackAgeModel->cycleNum)
            return package.referId;
    }
    return std::nullopt;
}

#include "moc_ECOrderCyclePrepareVericationViewModel.cpp"
