#pragma once
// The filter groups the server offers for the failed sends of one task: one section of
// pill-shaped options per group, at most one option chosen in each.

#include "QNBaseModel.h"

#include <QList>
#include <QString>

struct ECTaskFailedFilterValueInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(bool isChoosed MEMBER isChoosed)

public:
    QString name;
    QString value;
    bool isChoosed = false;

    bool operator==(const ECTaskFailedFilterValueInfoModel &) const = default;
};
Q_DECLARE_METATYPE(ECTaskFailedFilterValueInfoModel)

struct ECTaskFailedFilterItemModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 filterSort MEMBER filterSort)
    Q_PROPERTY(qint64 filterType MEMBER filterType)
    Q_PROPERTY(QString fieldName MEMBER fieldName)
    Q_PROPERTY(QString filterName MEMBER filterName)
    Q_PROPERTY(QList<ECTaskFailedFilterValueInfoModel> filterValueList MEMBER filterValueList)

public:
    // Received but not used: groups keep the server's order and are all single choice.
    qint64 filterSort = 0;
    qint64 filterType = 0;
    QString fieldName;
    QString filterName;
    QList<ECTaskFailedFilterValueInfoModel> filterValueList;

    bool operator==(const ECTaskFailedFilterItemModel &) const = default;
};
Q_DECLARE_METATYPE(ECTaskFailedFilterItemModel)

// Only the mapping target of the reply's data.
struct ECTaskFailedFilterInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QList<ECTaskFailedFilterItemModel> filterList MEMBER filterList)

public:
    QList<ECTaskFailedFilterItemModel> filterList;

    bool operator==(const ECTaskFailedFilterInfoModel &) const = default;
};
Q_DECLARE_METATYPE(ECTaskFailedFilterInfoModel)
