#pragma once
// The display rows of one package, as the package-info answer sends them beside the packages.
// A value filled by the model mapper; main thread.

#include "QNBaseModel.h"
#include "QNCommonCellModel.h"

#include <QList>
#include <QJsonArray>

struct ECOrderPackageKeyValueModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QJsonArray keyValues READ keyValuesJson WRITE setKeyValuesJson)

public:
    QList<QNCommonCellModelPtr> keyValues;

    QJsonArray keyValuesJson() const;
    void setKeyValuesJson(const QJsonArray &rows);

    bool operator==(const ECOrderPackageKeyValueModel &) const = default;
};
