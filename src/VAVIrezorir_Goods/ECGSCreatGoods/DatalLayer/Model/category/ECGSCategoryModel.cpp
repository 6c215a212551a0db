/*
 * Copies each mapped category into its own shared record; a value that is not an array gives an
 * empty list.
 */
#include "ECGSCategoryModel.h"

#include "QNModelMapper.h"

#include <QJsonArray>

QList<ECGSCategoryModelPtr> ECGSCategoryModel::listFromJson(const QJsonValue &list)
{
    QList<ECGSCategoryModelPtr> records;
    for (const ECGSCategoryModel &record : QNModelMapper::mapList<ECGSCategoryModel>(list.toArray()))
        records.append(std::make_shared<ECGSCategoryModel>(record));
    return records;
}

#include "moc_ECGSCategoryModel.cpp"
