#pragma once
// One customer of a guide as the contribution figures show it: name, phone, rank and
// contribution as the server words them. A value filled by the model mapper; main thread.

#include "QNBaseModel.h"

#include <QJsonValue>
#include <QString>

#include <memory>

struct ECStatisticsShopperCustomDetailModel;
using ECStatisticsShopperCustomDetailModelPtr = std::shared_ptr<ECStatisticsShopperCustomDetailModel>;

struct ECStatisticsShopperCustomDetailModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString customerName MEMBER customerName)
    Q_PROPERTY(QString telephoneNum MEMBER telephoneNum)
    Q_PROPERTY(QString achievementRanking MEMBER achievementRanking)
    Q_PROPERTY(QString imgUrl MEMBER imgUrl)
    Q_PROPERTY(QString clientId MEMBER clientId)
    Q_PROPERTY(QString contributionAmount MEMBER contributionAmount)

public:
    QString customerName;
    QString telephoneNum;
    QString achievementRanking; // the rank as text
    QString imgUrl;
    QString clientId;
    QString contributionAmount; // shown as sent

    bool operator==(const ECStatisticsShopperCustomDetailModel &) const = default;

    static ECStatisticsShopperCustomDetailModelPtr modelWithJson(const QJsonValue &json);
    // A row's rank: nothing when empty, a leading 0 for one character ("7" → "07").
    static QString rowRank(const QString &rank);
    // The podium's rank: "00" when empty, else as a row's.
    static QString podiumRank(const QString &rank);
};
