#pragma once
// The leader's community information and settlement account as getLeaderInfo answers it and
// updateLeaderInfo takes it back: the community, the receiving address, the pay method with its
// bank card and Alipay accounts side by side (only the chosen one is saved), the WeChat split
// account and the solitaire switches. Kept in memory only; nothing of it is stored or logged.
// Main thread.

#include "QNBaseModel.h"

#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

struct ECGroupBuyEditInfoListBankCardInfo : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString accountName MEMBER accountName)
    Q_PROPERTY(QString cardNumber MEMBER cardNumber)
    Q_PROPERTY(QString openingBank MEMBER openingBank)
    Q_PROPERTY(QString openingCode MEMBER openingCode)
    Q_PROPERTY(QString openProvinceName MEMBER openProvinceName)
    Q_PROPERTY(QString openProvinceCode MEMBER openProvinceCode)
    Q_PROPERTY(QString openCityName MEMBER openCityName)
    Q_PROPERTY(QString openCityCode MEMBER openCityCode)
    Q_PROPERTY(QString branchBank MEMBER branchBank)

public:
    QString accountName;
    QString cardNumber; // digits only
    QString openingBank;
    QString openingCode;
    QString openProvinceName;
    QString openProvinceCode;
    QString openCityName;
    QString openCityCode;
    QString branchBank;

    QVariantMap toSave() const;
    bool operator==(const ECGroupBuyEditInfoListBankCardInfo &) const = default;
};

struct ECGroupBuyEditInfoListAliPayInfo : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString aplipayAccount MEMBER aplipayAccount)
    Q_PROPERTY(QString authName MEMBER authName)

public:
    QString aplipayAccount; // the key is spelled so in both directions
    QString authName;

    QVariantMap toSave() const;
    bool operator==(const ECGroupBuyEditInfoListAliPayInfo &) const = default;
};

struct ECGroupBuyEditInfoListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString communityName MEMBER communityName)
    Q_PROPERTY(QString leaderName MEMBER leaderName)
    Q_PROPERTY(QString wechatAccount MEMBER wechatAccount)
    Q_PROPERTY(QString detailAddress MEMBER detailAddress)
    Q_PROPERTY(QString provinceName MEMBER provinceName)
    Q_PROPERTY(QString provinceCode MEMBER provinceCode)
    Q_PROPERTY(QString cityName MEMBER cityName)
    Q_PROPERTY(QString cityCode MEMBER cityCode)
    Q_PROPERTY(QString areaName MEMBER areaName)
    Q_PROPERTY(QString areaCode MEMBER areaCode)
    Q_PROPERTY(QString townName MEMBER townName)
    Q_PROPERTY(QString townCode MEMBER townCode)
    Q_PROPERTY(QVariantList payMethods MEMBER payMethods)
    Q_PROPERTY(qint32 payMethod MEMBER payMethod)
    Q_PROPERTY(ECGroupBuyEditInfoListBankCardInfo bankCardInfo MEMBER bankCardInfo)
    Q_PROPERTY(ECGroupBuyEditInfoListAliPayInfo aliPayInfo MEMBER aliPayInfo)
    Q_PROPERTY(QString logoUrl MEMBER logoUrl)
    Q_PROPERTY(QString realName MEMBER realName)
    Q_PROPERTY(QString wechat MEMBER wechat)
    Q_PROPERTY(qint32 wechatOnlineLedger MEMBER wechatOnlineLedger)
    Q_PROPERTY(QString reminderPage MEMBER reminderPage)
    Q_PROPERTY(QString headUrl MEMBER headUrl)
    Q_PROPERTY(QString nickname MEMBER nickname)
    Q_PROPERTY(QString wechatAccountName MEMBER wechatAccountName)
    Q_PROPERTY(QString wechatPhone MEMBER wechatPhone)
    Q_PROPERTY(QString appid MEMBER appid)
    Q_PROPERTY(QString openid MEMBER openid)
    Q_PROPERTY(qint64 source MEMBER source)
    Q_PROPERTY(qint64 autoGoodStatus MEMBER autoGoodStatus)
    Q_PROPERTY(qint64 autoStatus MEMBER autoStatus)

public:
    QString communityName;
    QString leaderName;
    QString wechatAccount;
    QString detailAddress;
    QString provinceName;
    QString provinceCode;
    QString cityName;
    QString cityCode;
    QString areaName;
    QString areaCode;
    QString townName;
    QString townCode;
    QVariantList payMethods; // numbers or numeric texts, as the server sends them
    qint32 payMethod = 0;    // 0 bank card, 1 Alipay
    // Both accounts are always there (empty when the answer had none) and kept side by side.
    ECGroupBuyEditInfoListBankCardInfo bankCardInfo;
    ECGroupBuyEditInfoListAliPayInfo aliPayInfo;
    QString logoUrl;
    QString realName;
    QString wechat;
    qint32 wechatOnlineLedger = 0;
    QString reminderPage;
    QString headUrl;
    QString nickname;
    QString wechatAccountName;
    QString wechatPhone;
    QString appid;
    QString openid;
    qint64 source = 0;
    qint64 autoGoodStatus = 0;
    qint64 autoStatus = 0;

    // The only pay method the leader may use, when the server offers exactly one.
    std::optional<qint32> onlyPayMethod() const;
    // The body of updateLeaderInfo.
    QVariantMap toSave() const;

    bool operator==(const ECGroupBuyEditInfoListModel &) const = default;
};
Q_DECLARE_METATYPE(ECGroupBuyEditInfoListBankCardInfo)
Q_DECLARE_METATYPE(ECGroupBuyEditInfoListAliPayInfo)
