#pragma once
// One sort option of the leader's rankings, as the server sends it with the first page: its
// title, and the field and direction (customers) or ranking type (goods) it asks for.

#include "QNBaseModel.h"

#include <QString>

#include <memory>

struct ECGroupBuyGoodsSortModel;
using ECGroupBuyGoodsSortModelPtr = std::shared_ptr<ECGroupBuyGoodsSortModel>;

struct ECGroupBuyGoodsSortModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString sort MEMBER sort)
    Q_PROPERTY(qint64 type MEMBER type)

public:
    QString name; // menu row and subtitle
    QString code; // "field" of the customers' order
    QString sort; // its direction
    qint64 type = 0; // "bizType" of the goods ranking

    bool operator==(const ECGroupBuyGoodsSortModel &) const = default;
};
