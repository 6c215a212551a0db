#pragma once
// One appointment item of the filter panel's name list: its title and id. Main thread.

#include "QNBaseModel.h"

#include <QString>

#include <memory>

struct ECApptListFiltrateInfo;
using ECApptListFiltrateInfoPtr = std::shared_ptr<ECApptListFiltrateInfo>;

struct ECApptListFiltrateInfo : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(qint64 reserveId MEMBER reserveId)

public:
    QString title;
    qint64 reserveId = 0;

    bool operator==(const ECApptListFiltrateInfo &) const = default;
};
