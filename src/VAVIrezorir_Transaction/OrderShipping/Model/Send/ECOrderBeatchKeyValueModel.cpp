/*
 * Converts the record's shared rows to variants for the mapper; writing replaces the whole list.
 */
#include "ECOrderBeatchKeyValueModel.h"

#include "ECShipRecordRows.h"

QVariantList ECOrderBeatchKeyValueModel::keyValuesVariant() const
{
    return ECShipRecordRows::toVariant(keyValues);
}

void ECOrderBeatchKeyValueModel::setKeyValuesVariant(const QVariantList &rows)
{
    keyValues = ECShipRecordRows::fromVariant(rows);
}
