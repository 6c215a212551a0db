/*
 * Filters the order's lines and operations as they are set, and converts the lines between the
 * mapper's plain values and the shared objects the record holds.
 */
#include "ECRightsMerchantsLaunchedRightsModel.h"

namespace {
constexpr qint64 kRlDistributionSource = 2;
} // namespace

// The values are copies, so changing them leaves the held lines as they were. Entries are
// dereferenced unchecked and must not be null.
QList<ECRightsMLRightsItemModel> ECRightsMerchantsLaunchedRightsModel::itemListValues() const
{
    QList<ECRightsMLRightsItemModel> values;
    values.reserve(m_itemList.size());
    for (const ECRightsMLRightsItemPtr &line : m_itemList)
        values.append(*line);
    return values;
}

void ECRightsMerchantsLaunchedRightsModel::setItemList(const QList<ECRightsMLRightsItemModel> &lines)
{
    m_itemList.clear();
    for (const ECRightsMLRightsItemModel &line : lines) {
        // isGift has no property of its own but follows from the line's bizInfoList, so a line
        // must be completely filled before it comes here.
        if (line.rightsStatus == 0 && !line.isGift && line.goodsSourceType != kRlDistributionSource)
            m_itemList.append(std::make_shared<ECRightsMLRightsItemModel>(line));
    }
}

bool ECRightsMerchantsLaunchedRightsModel::isOffered(const ECRightsOperationModel &operation, const QNPermissionCodes::Granted &tokens)
{
    return operation.isPermitted(tokens);
}

void ECRightsMerchantsLaunchedRightsModel::setOperationList(const QList<ECRightsOperationModel> &operations)
{
    m_operationList.clear();
    if (operations.isEmpty())
        return;
    const QNPermissionCodes::Granted tokens = ECRightsOperationModel::permissionTokens();
    for (const ECRightsOperationModel &operation : operations) {
        if (isOffered(operation, tokens))
            m_operationList.append(operation);
    }
}

#include "moc_ECRightsMerchantsLaunchedRightsModel.cpp"
