#pragma once
// One tab of a revisit task's customers page: the visit status it lists and its title.

#include "QNBaseModel.h"

#include <QString>

struct ECGuideTaskCustomerPageModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(quint64 status MEMBER status)
    Q_PROPERTY(QString statusDesc MEMBER statusDesc)

public:
    quint64 status = 0;
    QString statusDesc;

    bool operator==(const ECGuideTaskCustomerPageModel &) const = default;
};
