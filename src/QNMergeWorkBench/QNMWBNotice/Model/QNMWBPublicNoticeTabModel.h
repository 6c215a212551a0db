#pragma once
// One announcement type: its key (sent when listing; null for "全部") and its title. Value type.

#include "QNBaseModel.h"

#include <QString>

struct QNMWBPublicNoticeTabModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString annType MEMBER annType)
    Q_PROPERTY(QString annTypeName MEMBER annTypeName)

public:
    QString annType;
    QString annTypeName;

    bool operator==(const QNMWBPublicNoticeTabModel &) const = default;
};
