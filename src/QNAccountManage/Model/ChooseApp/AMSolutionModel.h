#pragma once
// One solution of the creation wizard's catalogue with the app categories it carries.

#include "AMSolutionAppCategory.h"

struct AMSolutionModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString solutionId MEMBER solutionId)
    Q_PROPERTY(QString solutionName MEMBER solutionName)
    Q_PROPERTY(QString logoMobile MEMBER logoMobile)
    Q_PROPERTY(QString solutionRemark MEMBER solutionRemark)
    Q_PROPERTY(QString bizType MEMBER bizType)
    Q_PROPERTY(QList<AMSolutionAppCategory> solutionAppList MEMBER solutionAppList)
    Q_CLASSINFO("qn.key.solutionId", "id")

public:
    QString solutionId;
    QString solutionName;
    QString logoMobile;
    QString solutionRemark;
    // Read as an integer: 1 creates the trial as a polled task.
    QString bizType;
    QList<AMSolutionAppCategory> solutionAppList;

    bool operator==(const AMSolutionModel &) const = default;
};
