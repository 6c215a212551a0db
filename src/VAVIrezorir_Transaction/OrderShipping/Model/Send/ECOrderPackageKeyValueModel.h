#pragma once
// The display rows of one package, as the package-info answer sends them beside the packages.
// A value filled by the model mapper; main thread.

#include "QNBaseModel.h"
#include "QNCommonCellModel.h"

#include <QList>
#include <QVariantList>

struct ECOrderPackageKeyValueModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QVariantList keyValues READ keyValuesVariant WRITE setKeyValuesVariant)

public:
    QList<QNCommonCellModelPtr> keyValues;

    QVariantList keyValuesVariant() const;
    void setKeyValuesVariant(const QVariantList &rows);

    bool operator==(const ECOrderPackageKeyValueModel &) const = default;
};
