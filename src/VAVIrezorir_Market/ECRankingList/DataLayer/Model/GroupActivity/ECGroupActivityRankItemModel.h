/*
 * Carries one leaderboard row as a gadget whose properties read and write the public fields
 * directly, so it can be filled by property name.
 */
#pragma once
// One ranked guide of a group leaderboard. Plain value.

#include "QNBaseModel.h"

#include <QString>

struct ECGroupActivityRankItemModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 rank MEMBER rank)
    Q_PROPERTY(QString brand MEMBER brand)
    Q_PROPERTY(QString guideName MEMBER guideName)
    Q_PROPERTY(QString guidePhone MEMBER guidePhone)
    Q_PROPERTY(qint64 orderCount MEMBER orderCount)
    Q_PROPERTY(QString paidAmount MEMBER paidAmount)
    Q_PROPERTY(QString rewardAmount MEMBER rewardAmount)
    Q_PROPERTY(bool isSelf MEMBER isSelf)

public:
    qint64 rank = 0;
    QString brand;
    QString guideName;
    QString guidePhone;
    qint64 orderCount = 0; // shown when paidAmount is empty
    QString paidAmount;
    QString rewardAmount;
    bool isSelf = false;

    // Compares every field, isSelf included, so the same standing marked differently is unequal.
    bool operator==(const ECGroupActivityRankItemModel &) const = default;
};
