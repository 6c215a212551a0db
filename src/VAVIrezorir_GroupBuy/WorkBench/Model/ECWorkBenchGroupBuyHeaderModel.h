#pragma once
// The group-buy workbench header's two answers: the community's notice and payment-account tip
// (appIndex) and the leader's figures (queryCommunityData). Amounts are kept as the server's
// text and read through QNMoney, so a float never rounds the reward shown. Main thread.

#include "QNBaseModel.h"

#include <QString>
#include <QStringList>

struct ECWorkBenchGroupBuyHeaderModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString noticeTitle MEMBER noticeTitle)
    Q_PROPERTY(QString siteId MEMBER siteId)
    Q_PROPERTY(QString storeId MEMBER storeId)
    Q_PROPERTY(quint64 tipsStatus MEMBER tipsStatus)
    Q_PROPERTY(QString tipsContent MEMBER tipsContent)

public:
    QString noticeTitle;
    QString siteId;
    QString storeId;
    // 0 no tip; any other value shows the tip bar; 2 also asks for the WeChat payment again.
    quint64 tipsStatus = 0;
    QString tipsContent;

    bool operator==(const ECWorkBenchGroupBuyHeaderModel &) const = default;
};

struct ECWorkBenchGroupBuyHeaderDataModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString totalReward MEMBER totalReward)
    Q_PROPERTY(QStringList totalRewardDes MEMBER totalRewardDes)
    Q_PROPERTY(QStringList dataInfoDes MEMBER dataInfoDes)
    Q_PROPERTY(QString waitCAVOrderNum MEMBER waitCAVOrderNum)
    Q_PROPERTY(QStringList waitCAVOrderNumDes MEMBER waitCAVOrderNumDes)
    Q_PROPERTY(QString doingDGNum MEMBER doingDGNum)
    Q_PROPERTY(QStringList doingDGNumDes MEMBER doingDGNumDes)
    Q_PROPERTY(QString waitRemitReward MEMBER waitRemitReward)
    Q_PROPERTY(QStringList waitRemitRewardDes MEMBER waitRemitRewardDes)
    Q_PROPERTY(QString alreadyRemitReward MEMBER alreadyRemitReward)
    Q_PROPERTY(QStringList alreadyRemitRewardDes MEMBER alreadyRemitRewardDes)
    Q_PROPERTY(QString expectReward MEMBER expectReward)
    Q_PROPERTY(QStringList expectRewardDes MEMBER expectRewardDes)

public:
    QString totalReward;
    QStringList totalRewardDes;
    QStringList dataInfoDes;
    QString waitCAVOrderNum;
    QStringList waitCAVOrderNumDes;
    QString doingDGNum;
    QStringList doingDGNumDes;
    QString waitRemitReward;
    QStringList waitRemitRewardDes;
    QString alreadyRemitReward;
    QStringList alreadyRemitRewardDes;
    QString expectReward;
    QStringList expectRewardDes;

    bool operator==(const ECWorkBenchGroupBuyHeaderDataModel &) const = default;
};
