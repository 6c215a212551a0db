/*
 * Converts a group's rows to and from the JSON array behind its keyValueList property. Writing
 * replaces the rows held before.
 */
#include "ECCustomerBasicInfoDataModel.h"

#include "QNModelMapper.h"

#include <QJsonObject>

QJsonArray ECCustomerBasicGroupInfoModel::keyValueJson() const
{
    QJsonArray rows;
    for (const QNCommonCellModelPtr &row : keyValueList) {
        // Null rows are left out, so the array can be shorter than the list.
        if (row)
            rows.append(QNModelMapper::toJson(*row));
    }
    return rows;
}

void ECCustomerBasicGroupInfoModel::setKeyValueJson(const QJsonArray &rows)
{
    keyValueList.clear();
    for (const QJsonValue &row : rows) {
        if (row.isObject())
            keyValueList.append(QNCommonCellModel::fromVariant(row.toObject().toVariantMap()));
    }
}

#include "moc_ECCustomerBasicInfoDataModel.cpp"
