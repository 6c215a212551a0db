#pragma once
// One marketing task of the signed-in guide: what it asks for (questType 2 guide goods, 3
// marketing material, 4 coupons), its target and the quantities done and still to do. Value
// type; any thread.

#include "QNBaseModel.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <memory>

struct ECMarketingTaskModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 cyclicQuestId MEMBER cyclicQuestId)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString cyclicQuestTime MEMBER cyclicQuestTime)
    Q_PROPERTY(QString questIndex MEMBER questIndex)
    Q_PROPERTY(QString questIndexUnit MEMBER questIndexUnit)
    Q_PROPERTY(qint64 indexQuantity MEMBER indexQuantity)
    Q_PROPERTY(qint64 performedQuantity MEMBER performedQuantity)
    Q_PROPERTY(qint64 unperformedQuantity MEMBER unperformedQuantity)
    Q_PROPERTY(qint64 questType MEMBER questType)

public:
    static constexpr qint64 kGoodsQuest = 2;
    static constexpr qint64 kMaterialQuest = 3;
    static constexpr qint64 kCouponQuest = 4;

    qint64 cyclicQuestId = 0;
    QString title;
    QString cyclicQuestTime;
    QString questIndex;
    QString questIndexUnit;
    qint64 indexQuantity = 0;
    qint64 performedQuantity = 0;
    qint64 unperformedQuantity = 0;
    qint64 questType = 0;

    // The target as shown: "-" when the server sent none.
    QString questIndexText() const { return questIndex.isEmpty() ? QStringLiteral("-") : questIndex; }
    // Share of the target done, 0…1. A target of 0 (or less) has nothing to measure against and
    // reads as an empty bar; more done than asked reads full.
    double progress() const
    {
        if (indexQuantity <= 0 || performedQuantity <= 0)
            return 0.0;
        if (performedQuantity >= indexQuantity)
            return 1.0;
        return double(performedQuantity) / double(indexQuantity);
    }

    bool operator==(const ECMarketingTaskModel &) const = default;
};

using ECMarketingTaskModelPtr = std::shared_ptr<ECMarketingTaskModel>;

// The "data" of the marketing task list: the completed tasks and those in progress.
struct ECMarketingTaskListModel
{
    Q_GADGET
    Q_PROPERTY(QList<ECMarketingTaskModel> performedList MEMBER performedList)
    Q_PROPERTY(QList<ECMarketingTaskModel> unperformedList MEMBER unperformedList)

public:
    QList<ECMarketingTaskModel> performedList;
    QList<ECMarketingTaskModel> unperformedList;
};

Q_DECLARE_METATYPE(ECMarketingTaskModel)
