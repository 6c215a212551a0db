#pragma once
// One product or solution row of the product choice.

#include "QNBaseModel.h"

#include <QString>

struct AMChooseProductSoulutionModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString solutionId MEMBER solutionId)
    Q_PROPERTY(QString solutionName MEMBER solutionName)
    Q_PROPERTY(QString introduce MEMBER introduce)
    Q_PROPERTY(QString logo MEMBER logo)
    Q_PROPERTY(QString bizType MEMBER bizType)
    Q_CLASSINFO("qn.key.solutionId", "id")

public:
    QString solutionId;
    QString solutionName;
    QString introduce;
    QString logo;
    // Read as an integer: 1 creates the trial as a polled task.
    QString bizType;

    bool operator==(const AMChooseProductSoulutionModel &) const = default;
};
