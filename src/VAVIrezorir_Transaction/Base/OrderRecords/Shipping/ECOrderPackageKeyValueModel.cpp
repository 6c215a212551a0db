/*
 * Keeps one package's rows as cell models and converts them through ECShipRecordRows whenever the
 * property is read or written.
 */
#include "ECOrderPackageKeyValueModel.h"

#include "ECShipRecordRows.h"

QJsonArray ECOrderPackageKeyValueModel::keyValuesJson() const
{
    return ECShipRecordRows::toJson(keyValues);
}

void ECOrderPackageKeyValueModel::setKeyValuesJson(const QJsonArray &rows)
{
    keyValues = ECShipRecordRows::fromJson(rows);
}

#include "moc_ECOrderPackageKeyValueModel.cpp"
