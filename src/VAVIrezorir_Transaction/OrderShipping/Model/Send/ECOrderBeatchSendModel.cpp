/*
 * Lets the mapper read the shared rows as variants; a write replaces them all.
 */
#include "ECOrderBeatchSendModel.h"

#include "ECShipRecordRows.h"

QVariantList ECOrderBeatchSendModel::keyValuesVariant() const
{
    return ECShipRecordRows::toVariant(keyValues);
}

void ECOrderBeatchSendModel::setKeyValuesVariant(const QVariantList &rows)
{
    keyValues = ECShipRecordRows::fromVariant(rows);
}
