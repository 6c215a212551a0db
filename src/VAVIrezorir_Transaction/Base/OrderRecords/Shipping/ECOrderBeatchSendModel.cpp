/*
 * Converts the ship page's rows through ECShipRecordRows; a write replaces the whole list and
 * never appends.
 */
#include "ECOrderBeatchSendModel.h"

#include "ECShipRecordRows.h"

QJsonArray ECOrderBeatchSendModel::keyValuesJson() const
{
    return ECShipRecordRows::toJson(keyValues);
}

void ECOrderBeatchSendModel::setKeyValuesJson(const QJsonArray &rows)
{
    keyValues = ECShipRecordRows::fromJson(rows);
}

#include "moc_ECOrderBeatchSendModel.cpp"
