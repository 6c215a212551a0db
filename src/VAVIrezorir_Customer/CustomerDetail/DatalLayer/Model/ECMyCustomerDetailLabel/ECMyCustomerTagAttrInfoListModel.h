#pragma once
// One attribute value of a customer's tag as the tags tab's answers send it. A value; main thread.

#include "QNBaseModel.h"

#include <QString>

struct ECMyCustomerTagAttrInfoListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 attrId MEMBER attrId)
    Q_PROPERTY(QString text MEMBER text)

public:
    qint64 attrId = 0;
    QString text;

    bool operator==(const ECMyCustomerTagAttrInfoListModel &) const = default;
};
