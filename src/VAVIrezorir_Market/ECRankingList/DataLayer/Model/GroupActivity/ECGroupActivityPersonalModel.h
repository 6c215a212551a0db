#pragma once
// The signed-in guide's own standing on one group leaderboard (the "personal" part of the
// ranks answer). Amounts are the server's display texts and are never parsed. Plain value.

#include "QNBaseModel.h"

#include <QString>

struct ECGroupActivityPersonalModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(bool isUp MEMBER isUp)
    Q_PROPERTY(qint64 rank MEMBER rank)
    Q_PROPERTY(QString amount MEMBER amount)
    Q_PROPERTY(QString amountUnit MEMBER amountUnit)
    Q_PROPERTY(qint64 orderCount MEMBER orderCount)
    Q_PROPERTY(QString rewardAmount MEMBER rewardAmount)
    Q_PROPERTY(QString rewardAmountUnit MEMBER rewardAmountUnit)
    Q_PROPERTY(QString amountGap MEMBER amountGap)
    Q_PROPERTY(QString amountGapUnit MEMBER amountGapUnit)
    Q_PROPERTY(QString orderCountGap MEMBER orderCountGap)
    Q_PROPERTY(bool isOtherUp MEMBER isOtherUp)
    Q_PROPERTY(QString upOtherDesc MEMBER upOtherDesc)

public:
    bool isUp = false;
    qint64 rank = 0;
    QString amount;
    QString amountUnit;
    qint64 orderCount = 0;
    QString rewardAmount;
    QString rewardAmountUnit;
    QString amountGap;
    QString amountGapUnit;
    QString orderCountGap;
    bool isOtherUp = false;
    QString upOtherDesc;

    bool operator==(const ECGroupActivityPersonalModel &) const = default;
};
