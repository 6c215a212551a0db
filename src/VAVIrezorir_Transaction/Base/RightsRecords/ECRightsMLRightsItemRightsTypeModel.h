#pragma once
// One after-sale type a line of a merchant-started refund may take: its code, sent to the
// server, and its text, shown. A value filled by the model mapper; any thread.

#include "QNBaseModel.h"

#include <QString>

struct ECRightsMLRightsItemRightsTypeModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 lable MEMBER lable)
    Q_PROPERTY(QString value MEMBER value)

public:
    qint64 lable = 0;
    QString value;

    bool operator==(const ECRightsMLRightsItemRightsTypeModel &) const = default;
};
