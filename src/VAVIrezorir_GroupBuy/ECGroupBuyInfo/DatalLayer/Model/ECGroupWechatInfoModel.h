#pragma once
// One WeChat split account the lookup by phone found: what its row shows (avatar, nickname,
// account name) and the identity the leader record takes when it is chosen (appid, openid,
// source). Main thread.

#include "QNBaseModel.h"

#include <QString>

#include <memory>

struct ECGroupWechatInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString headUrl MEMBER headUrl)
    Q_PROPERTY(QString nickname MEMBER nickname)
    Q_PROPERTY(QString wechatAccountName MEMBER wechatAccountName)
    Q_PROPERTY(QString wechatPhone MEMBER wechatPhone)
    Q_PROPERTY(QString appid MEMBER appid)
    Q_PROPERTY(QString openid MEMBER openid)
    Q_PROPERTY(qint64 source MEMBER source)

public:
    QString headUrl;
    QString nickname;
    QString wechatAccountName;
    QString wechatPhone;
    QString appid;
    QString openid;
    qint64 source = 0;
};
