#pragma once
// One named group of the older solution-group list.

#include "AMSolutionInfoModel.h"

#include <QList>

struct AMChooseAppModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString groupName MEMBER groupName)
    Q_PROPERTY(QList<AMSolutionInfoModel> products MEMBER products)

public:
    QString groupName;
    QList<AMSolutionInfoModel> products;

    bool operator==(const AMChooseAppModel &) const = default;
};
