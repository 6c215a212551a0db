#pragma once
// One app of a solution in the creation wizard's catalogue. Plain data filled by QNModelMapper.

#include "QNBaseModel.h"

#include <QString>

struct AMSolutionAppModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString appId MEMBER appId)
    Q_PROPERTY(QString appName MEMBER appName)
    Q_PROPERTY(QString appType MEMBER appType)
    Q_PROPERTY(QString introduce MEMBER introduce)
    Q_PROPERTY(QString logo MEMBER logo)
    Q_PROPERTY(QString packId MEMBER packId)
    Q_CLASSINFO("qn.key.appId", "id")

public:
    QString appId;
    QString appName;
    // 1 fixed, 2 chosen by default, 3 optional.
    QString appType;
    QString introduce;
    QString logo;
    QString packId;

    bool operator==(const AMSolutionAppModel &) const = default;
};
