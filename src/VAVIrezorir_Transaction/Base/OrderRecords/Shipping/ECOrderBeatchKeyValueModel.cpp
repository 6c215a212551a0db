/*
 * Passes the order's rows through ECShipRecordRows both ways: JSON for the mapper's property, cell
 * models in the struct.
 */
#include "ECOrderBeatchKeyValueModel.h"

#include "ECShipRecordRows.h"

QJsonArray ECOrderBeatchKeyValueModel::keyValuesJson() const
{
    return ECShipRecordRows::toJson(keyValues);
}

void ECOrderBeatchKeyValueModel::setKeyValuesJson(const QJsonArray &rows)
{
    keyValues = ECShipRecordRows::fromJson(rows);
}

#include "moc_ECOrderBeatchKeyValueModel.cpp"
