/*
 * Filters a case's operations by the user's permissions on each write and converts its picture
 * list between JSON and strings.
 */
#include "ECRightsDetailModel.h"

#include "QNModelMapper.h"

void ECRightsDetailModel::setOperationList(const QList<ECRightsOperationModel> &operations)
{
    m_operationList = ECRightsOperationModel::keptForUser(operations);
}

QJsonArray ECRightsDetailModel::reasonImageUrlListJson() const
{
    return QJsonArray::fromStringList(reasonImageUrlList);
}

void ECRightsDetailModel::setReasonImageUrlListJson(const QJsonArray &urls)
{
    // Replaces the earlier pictures whole; ["a", 5, "b"] becomes "a", "", "b", so "b" keeps index
    // 2.
    QStringList list;
    list.reserve(urls.size());
    // Positions count: the photo browser opens at the tapped picture's index.
    for (const QJsonValue &url : urls)
        list.append(url.isString() ? url.toString() : QString());
    reasonImageUrlList = list;
}

#include "moc_ECRightsDetailModel.cpp"
