#pragma once
// One solution category: a title and its solutions, in server order.

#include "AMSolutionModel.h"

struct AMSolutionCategoryModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString categoryName MEMBER categoryName)
    Q_PROPERTY(QList<AMSolutionModel> solutionInfoList MEMBER solutionInfoList)

public:
    QString categoryName;
    QList<AMSolutionModel> solutionInfoList;

    bool operator==(const AMSolutionCategoryModel &) const = default;
};
