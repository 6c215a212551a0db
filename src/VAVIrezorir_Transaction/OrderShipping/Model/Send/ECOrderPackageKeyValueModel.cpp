/*
 * Passes the package's rows to the mapper as variants, leaving out null rows.
 */
#include "ECOrderPackageKeyValueModel.h"

#include "ECShipRecordRows.h"

QVariantList ECOrderPackageKeyValueModel::keyValuesVariant() const
{
    return ECShipRecordRows::toVariant(keyValues);
}

void ECOrderPackageKeyValueModel::setKeyValuesVariant(const QVariantList &rows)
{
    keyValues = ECShipRecordRows::fromVariant(rows);
}
