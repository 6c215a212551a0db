#pragma once
// The prescription list's filter condition ("mainFilter" of "VAVIrezorir.order.queryFilterCondition"):
// its values, in server order, are the list's status tabs. The other fields are the server's and
// are only carried. A value filled by the model mapper; main thread.

#include "ECPrescriptionsTypesItemModel.h"
#include "QNBaseModel.h"

#include <QList>
#include <QString>

#include <memory>

struct ECPrescriptionsTypesModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString filterName MEMBER filterName)
    Q_PROPERTY(qint64 filterSort MEMBER filterSort)
    Q_PROPERTY(qint64 filterType MEMBER filterType)
    Q_PROPERTY(QString fieldName MEMBER fieldName)
    Q_PROPERTY(QList<ECPrescriptionsTypesItemModel> filterValueList MEMBER filterValueList)

public:
    QString filterName;
    qint64 filterSort = 0;
    qint64 filterType = 0;
    QString fieldName;
    QList<ECPrescriptionsTypesItemModel> filterValueList;

    bool operator==(const ECPrescriptionsTypesModel &) const = default;
};

using ECPrescriptionsTypesModelPtr = std::shared_ptr<ECPrescriptionsTypesModel>;
