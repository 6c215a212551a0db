#pragma once
// One goods item of the community's hot-selling ranking, numbered by the server.

#include "QNBaseModel.h"

#include <QString>

#include <memory>

struct ECGroupBuyGoodsModel;
using ECGroupBuyGoodsModelPtr = std::shared_ptr<ECGroupBuyGoodsModel>;

struct ECGroupBuyGoodsModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 goodsId MEMBER goodsId)
    Q_PROPERTY(QString goodsName MEMBER goodsName)
    Q_PROPERTY(QString goodsImgUrl MEMBER goodsImgUrl)
    Q_PROPERTY(qint64 sellSort MEMBER sellSort)

public:
    qint64 goodsId = 0;
    QString goodsName;
    QString goodsImgUrl;
    qint64 sellSort = 0; // the rank

    bool operator==(const ECGroupBuyGoodsModel &) const = default;
};
