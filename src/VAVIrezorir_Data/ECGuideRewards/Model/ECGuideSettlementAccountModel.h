#pragma once
// The guide's settlement account as the server sends it and as the page saves it back whole: the
// kinds offered, whether the online split applies, the chosen offline kind (settleType: 1 bank
// card, 2 Alipay, 3 messaging wallet) and one group of form rows per kind. A row's style says how
// it shows (0 and 1 a title-detail row, 2 the messaging-wallet account, 3 a text input), its type
// what a tap does (0 the settle-type picker, 1 the bank list, 2 the region sheet). In a
// messaging-wallet group the second row holds the bound account and the third a value that must
// be filled. Mapped by QNModelMapper both ways; values; any thread.

#include "QNBaseModel.h"

#include <QList>
#include <QString>
#include <QStringList>

struct ECGuideSettlementAccountInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(QString placeholder MEMBER placeholder)
    Q_PROPERTY(bool showArrows MEMBER showArrows)
    Q_PROPERTY(QString fieldName MEMBER fieldName)
    Q_PROPERTY(qint32 style MEMBER style)
    Q_PROPERTY(qint32 type MEMBER type)
    Q_PROPERTY(QString weChatOfflineHeaderUrl MEMBER weChatOfflineHeaderUrl)
    Q_PROPERTY(QString weChatOfflineNickName MEMBER weChatOfflineNickName)
    Q_PROPERTY(QString weChatOfflineChannelName MEMBER weChatOfflineChannelName)
    Q_PROPERTY(QString weChatOfflineAppName MEMBER weChatOfflineAppName)
    Q_PROPERTY(QString weChatOfflineOpenid MEMBER weChatOfflineOpenid)
    Q_PROPERTY(QString weChatOfflineAppid MEMBER weChatOfflineAppid)
    Q_PROPERTY(QString weChatOfflineRealName MEMBER weChatOfflineRealName)
    Q_PROPERTY(qint64 weChatOfflineChannelType MEMBER weChatOfflineChannelType)
    Q_PROPERTY(QString weChatOnlineHeaderUrl MEMBER weChatOnlineHeaderUrl)
    Q_PROPERTY(QString weChatOnlineNickName MEMBER weChatOnlineNickName)
    Q_PROPERTY(QString weChatOnlineChannelName MEMBER weChatOnlineChannelName)
    Q_PROPERTY(QString weChatOnlineAppName MEMBER weChatOnlineAppName)
    Q_PROPERTY(QString weChatOnlineOpenid MEMBER weChatOnlineOpenid)
    Q_PROPERTY(QString weChatOnlineAppid MEMBER weChatOnlineAppid)
    Q_PROPERTY(QString weChatOnlineRealName MEMBER weChatOnlineRealName)
    Q_PROPERTY(qint64 weChatOnlineChannelType MEMBER weChatOnlineChannelType)
    Q_PROPERTY(qint64 city MEMBER city)
    Q_PROPERTY(qint64 province MEMBER province)

public:
    QString key;
    QString value;
    QString placeholder;
    bool showArrows = false;
    QString fieldName;
    qint32 style = 0;
    qint32 type = 0;
    QString weChatOfflineHeaderUrl;
    QString weChatOfflineNickName;
    QString weChatOfflineChannelName;
    QString weChatOfflineAppName;
    QString weChatOfflineOpenid;
    QString weChatOfflineAppid;
    QString weChatOfflineRealName;
    qint64 weChatOfflineChannelType = 0;
    QString weChatOnlineHeaderUrl;
    QString weChatOnlineNickName;
    QString weChatOnlineChannelName;
    QString weChatOnlineAppName;
    QString weChatOnlineOpenid;
    QString weChatOnlineAppid;
    QString weChatOnlineRealName;
    qint64 weChatOnlineChannelType = 0;
    qint64 city = 0;
    qint64 province = 0;

    bool operator==(const ECGuideSettlementAccountInfoModel &) const = default;
};

struct ECGuideSettlementAccountOfflineGroupModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QList<ECGuideSettlementAccountInfoModel> keyValues MEMBER keyValues)

public:
    QList<ECGuideSettlementAccountInfoModel> keyValues;

    bool operator==(const ECGuideSettlementAccountOfflineGroupModel &) const = default;
};

struct ECGuideSettlementAccountModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QStringList dataDescList MEMBER dataDescList)
    Q_PROPERTY(qint64 bankCardSettle MEMBER bankCardSettle)
    Q_PROPERTY(qint64 alipaySettle MEMBER alipaySettle)
    Q_PROPERTY(qint64 weChatSettle MEMBER weChatSettle)
    Q_PROPERTY(qint64 onlineStatus MEMBER onlineStatus)
    Q_PROPERTY(qint64 haveOfflineInfo MEMBER haveOfflineInfo)
    Q_PROPERTY(qint64 haveOnlineInfo MEMBER haveOnlineInfo)
    Q_PROPERTY(qint32 settleType MEMBER settleType)
    Q_PROPERTY(ECGuideSettlementAccountOfflineGroupModel weChatOnLineInfo MEMBER weChatOnLineInfo)
    Q_PROPERTY(ECGuideSettlementAccountOfflineGroupModel weChatOffLineInfo MEMBER weChatOffLineInfo)
    Q_PROPERTY(ECGuideSettlementAccountOfflineGroupModel aliPayInfo MEMBER aliPayInfo)
    Q_PROPERTY(ECGuideSettlementAccountOfflineGroupModel bankInfo MEMBER bankInfo)

public:
    QStringList dataDescList;
    qint64 bankCardSettle = 0;
    qint64 alipaySettle = 0;
    qint64 weChatSettle = 0;
    qint64 onlineStatus = 0;
    qint64 haveOfflineInfo = 0;
    qint64 haveOnlineInfo = 0;
    qint32 settleType = 0;
    ECGuideSettlementAccountOfflineGroupModel weChatOnLineInfo;
    ECGuideSettlementAccountOfflineGroupModel weChatOffLineInfo;
    ECGuideSettlementAccountOfflineGroupModel aliPayInfo;
    ECGuideSettlementAccountOfflineGroupModel bankInfo;

    bool operator==(const ECGuideSettlementAccountModel &) const = default;
};

// One option of the settle-type sheet.
struct ECGuidePayMethodPopModel : QNBaseModel
{
    QString icon;
    QString title;
    qint32 settleType = 0;

    bool operator==(const ECGuidePayMethodPopModel &) const = default;
};

// A messaging-platform identity found by the guide's phone.
struct ECGuideWeChatChannelInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString headUrl MEMBER headUrl)
    Q_PROPERTY(QString nickName MEMBER nickName)
    Q_PROPERTY(QString sourceName MEMBER sourceName)
    Q_PROPERTY(QString wechatPhone MEMBER wechatPhone)
    Q_PROPERTY(QString appid MEMBER appid)
    Q_PROPERTY(QString openId MEMBER openId)
    Q_PROPERTY(qint64 source MEMBER source)
    Q_PROPERTY(bool checked MEMBER checked)

public:
    QString headUrl;
    QString nickName;
    QString sourceName;
    QString wechatPhone;
    QString appid;
    QString openId;
    qint64 source = 0; // 1 mini-program, any other official account
    bool checked = false;

    bool operator==(const ECGuideWeChatChannelInfoModel &) const = default;
};

struct ECGuideWeChatInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QList<ECGuideWeChatChannelInfoModel> channelInfoList MEMBER channelInfoList)

public:
    QList<ECGuideWeChatChannelInfoModel> channelInfoList;

    bool operator==(const ECGuideWeChatInfoModel &) const = default;
};
