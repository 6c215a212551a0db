#pragma once
// One customer group (客群) as the server sends it: an administrator's set of customers, with
// its name, description and how many customers it covers. "description" arrives as `desc`.
// Value type; any thread.

#include "QNBaseModel.h"

#include <QMetaType>
#include <QString>

#include <memory>

struct ECCustomerGroupModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 crowdId MEMBER crowdId)
    Q_PROPERTY(QString crowdName MEMBER crowdName)
    Q_PROPERTY(QString desc MEMBER desc)
    Q_PROPERTY(qint64 coverNumber MEMBER coverNumber)
    Q_CLASSINFO("qn.key.desc", "description")

public:
    qint64 crowdId = 0;
    QString crowdName;
    QString desc;
    qint64 coverNumber = 0;

    bool operator==(const ECCustomerGroupModel &) const = default;
};

// The paging part of the groups answer's data.
struct ECCustomerGroupTotal : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 totalCount MEMBER totalCount)

public:
    qint64 totalCount = 0;

    bool operator==(const ECCustomerGroupTotal &) const = default;
};

using ECCustomerGroupModelPtr = std::shared_ptr<ECCustomerGroupModel>;

Q_DECLARE_METATYPE(ECCustomerGroupModel)
Q_DECLARE_METATYPE(ECCustomerGroupTotal)
