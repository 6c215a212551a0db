#pragma once
// The leader's reward figures as queryCommunityData answers them. The amounts are kept as the
// server's text and read as exact cents, so a large reward keeps its cents. Main thread.

#include "QNBaseModel.h"
#include "QNMoney.h"

#include <QString>
#include <QStringList>

struct ECGroupBuyAwardModel : QNBaseModel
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
    QStringList dataInfoDes; // the explanation behind the prompt icon
    QString waitCAVOrderNum;
    QStringList waitCAVOrderNumDes;
    QString doingDGNum;
    QStringList doingDGNumDes;
    QString waitRemitReward;    // waiting to be paid out
    QStringList waitRemitRewardDes;
    QString alreadyRemitReward; // paid out
    QStringList alreadyRemitRewardDes;
    QString expectReward;       // expected
    QStringList expectRewardDes;

    // An amount as the page writes it: two decimals, a missing or spoilt amount 0.00.
    static QString amountText(const QString &amount) { return QNMoney::fromServerText(amount).toText(); }

    bool operator==(const ECGroupBuyAwardModel &) const = default;
};
