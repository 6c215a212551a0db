#pragma once
// One customer of the community's customer ranking; every figure is the server's text, shown
// as it comes.

#include "QNBaseModel.h"

#include <QString>

#include <memory>

struct ECGroupBuyCustomModel;
using ECGroupBuyCustomModelPtr = std::shared_ptr<ECGroupBuyCustomModel>;

struct ECGroupBuyCustomModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString clientImgUrl MEMBER clientImgUrl)
    Q_PROPERTY(QString nickName MEMBER nickName)
    Q_PROPERTY(QString contributeAmount MEMBER contributeAmount)
    Q_PROPERTY(QString shareTimes MEMBER shareTimes)
    Q_PROPERTY(QString rightsTimes MEMBER rightsTimes)

public:
    QString clientImgUrl;
    QString nickName;
    QString contributeAmount;
    QString shareTimes;
    QString rightsTimes;

    bool operator==(const ECGroupBuyCustomModel &) const = default;
};
