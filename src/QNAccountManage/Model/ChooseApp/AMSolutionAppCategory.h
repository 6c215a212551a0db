#pragma once
// One app category of a solution: a header and its apps, in server order.

#include "AMSolutionAppModel.h"

#include <QList>

struct AMSolutionAppCategory : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString categoryName MEMBER categoryName)
    Q_PROPERTY(QList<AMSolutionAppModel> solutionAppList MEMBER solutionAppList)

public:
    QString categoryName;
    QList<AMSolutionAppModel> solutionAppList;

    bool operator==(const AMSolutionAppCategory &) const = default;
};
