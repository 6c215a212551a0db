/*
 * Leaves both JSON directions to the mapper, so the property declarations in the header decide
 * which fields travel.
 */
#include "ECGSSpecificationsModel.h"

#include "QNModelMapper.h"

ECGSSpecificationsModel ECGSSpecificationsModel::fromJson(const QJsonObject &json)
{
    return QNModelMapper::map<ECGSSpecificationsModel>(json);
}

QJsonObject ECGSSpecificationsModel::toJson() const
{
    return QNModelMapper::toJson(*this);
}

#include "moc_ECGSSpecificationsModel.cpp"
