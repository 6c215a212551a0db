#pragma once
// The display rows that go with an order's packages in the package-info answer: the order's own
// rows (consignee and the like) and one entry per package, in the packages' order (there may be
// fewer entries than packages). A value filled by the model mapper; main thread.

#include "ECOrderPackageKeyValueModel.h"
#include "QNBaseModel.h"
#include "QNCommonCellModel.h"

#include <QList>
#include <QJsonArray>

struct ECOrderBeatchKeyValueModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QJsonArray keyValues READ keyValuesJson WRITE setKeyValuesJson)
    Q_PROPERTY(QList<ECOrderPackageKeyValueModel> logisticsOrderList MEMBER logisticsOrderList)

public:
    QList<QNCommonCellModelPtr> keyValues;
    QList<ECOrderPackageKeyValueModel> logisticsOrderList;

    QJsonArray keyValuesJson() const;
    void setKeyValuesJson(const QJsonArray &rows);

    bool operator==(const ECOrderBeatchKeyValueModel &) const = default;
};
