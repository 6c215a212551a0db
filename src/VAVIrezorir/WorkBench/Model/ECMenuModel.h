#pragma once
// One entry of the workbench's quick-entry pop-over: its text, the name of its picture and a
// kind the caller keeps for itself.

#include "QNBaseModel.h"

#include <QString>

struct ECMenuModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString iconName MEMBER iconName)
    Q_PROPERTY(qint64 ecMenuType MEMBER ecMenuType)

public:
    QString title;
    QString iconName;
    qint64 ecMenuType = 0;

    bool operator==(const ECMenuModel &) const = default;
};
