#pragma once
// The share data of one activity (or of the community store) as "shareGrouponForLeader" sends
// it: the cards' title, cover, link and description, the mini program's names, the poster
// switches and what a poster request needs. Plain values; any thread.

#include "QNBaseModel.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

struct ECGroupBuyShareModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString shareTitle MEMBER shareTitle)
    Q_PROPERTY(QString shareImageUrl MEMBER shareImageUrl)
    Q_PROPERTY(QString shareUrl MEMBER shareUrl)
    Q_PROPERTY(QString qrCodeUrl MEMBER qrCodeUrl)
    Q_PROPERTY(QString waCodeUrl MEMBER waCodeUrl)
    Q_PROPERTY(QStringList mulShareImageUrl MEMBER mulShareImageUrl)
    Q_PROPERTY(qint64 isValidQrCode MEMBER isValidQrCode)
    Q_PROPERTY(qint64 isValidWACode MEMBER isValidWACode)
    Q_PROPERTY(qint64 isValidWACard MEMBER isValidWACard)
    Q_PROPERTY(QString shareIntroduction MEMBER shareIntroduction)
    Q_PROPERTY(QString weChatUsername MEMBER weChatUsername)
    Q_PROPERTY(QString weChatAppId MEMBER weChatAppId)
    Q_PROPERTY(QString miniProgramUrl MEMBER miniProgramUrl)
    Q_PROPERTY(QString scene MEMBER scene)
    Q_PROPERTY(QVariantMap communityExtraInfo MEMBER communityExtraInfo)
    Q_PROPERTY(QString waterMarkCode MEMBER waterMarkCode)
    Q_PROPERTY(qint64 activityType MEMBER activityType)
    Q_PROPERTY(qint64 activityId MEMBER activityId)

public:
    QString shareTitle;
    QString shareImageUrl;
    QString shareUrl;
    QString qrCodeUrl;
    QString waCodeUrl;
    QStringList mulShareImageUrl;
    qint64 isValidQrCode = 0;
    qint64 isValidWACode = 0;
    qint64 isValidWACard = 0;
    QString shareIntroduction;
    QString weChatUsername;
    QString weChatAppId;
    QString miniProgramUrl;
    QString scene;
    QVariantMap communityExtraInfo;
    QString waterMarkCode;
    qint64 activityType = 0;
    qint64 activityId = 0;
};
