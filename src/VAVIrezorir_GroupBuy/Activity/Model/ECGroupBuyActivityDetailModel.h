#pragma once
// The records behind one activity's detail: the activity as "queryGrouponInfo" sends it (its
// state derived from its begin and end times on the app's clock after mapping), its
// information rows, and the items of buyer information a leader may ask for. Plain values;
// main thread.

#include "ECGroupBuyOperationModel.h"
#include "QNBaseModel.h"
#include "QNCommonCellModel.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

// One information row: a key/value row that a foldable row (style 100) shows unfolded while
// `isSelect` is set.
struct ECGroupBurActivityDetailCellModel : QNCommonCellModel
{
    Q_GADGET
    Q_PROPERTY(bool isSelect MEMBER isSelect)

public:
    static constexpr qint64 kFoldableStyle = 100;

    bool isSelect = false;

    // A foldable row answers -1: its height follows the lines it shows, so the table measures
    // it anew after every flip. Any other row answers the height its text gives.
    double cellHeight() { return style == kFoldableStyle ? -1 : QNCommonCellModel::cellHeight(); }

    bool operator==(const ECGroupBurActivityDetailCellModel &) const = default;
};

struct ECGroupBuyActivityDetailModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString activityId MEMBER activityId)
    Q_PROPERTY(QString grouponId MEMBER grouponId)
    Q_PROPERTY(QString systemTime MEMBER systemTime)
    Q_PROPERTY(QString activityName MEMBER activityName)
    Q_PROPERTY(QString beginTime MEMBER beginTime)
    Q_PROPERTY(QString endTime MEMBER endTime)
    Q_PROPERTY(QString grouponDetailH5Url MEMBER grouponDetailH5Url)
    Q_PROPERTY(QList<ECGroupBurActivityDetailCellModel> keyValues MEMBER keyValues)
    Q_PROPERTY(QList<ECGroupBuyActivityListGoodsModel> goodsList MEMBER goodsList)
    Q_PROPERTY(QList<ECGroupBuyOperationModel> operationList MEMBER operationList)
    Q_PROPERTY(QString effectiveConditionsValue MEMBER effectiveConditionsValue)
    Q_PROPERTY(QString effectiveConditionsTips MEMBER effectiveConditionsTips)
    Q_PROPERTY(QString couponDesc MEMBER couponDesc)
    Q_PROPERTY(QString activityDesc MEMBER activityDesc)
    Q_PROPERTY(QString userWriteInfoNumber MEMBER userWriteInfoNumber)
    Q_PROPERTY(bool autoStatus MEMBER autoStatus)
    Q_PROPERTY(bool autoGoodStatus MEMBER autoGoodStatus)

public:
    static constexpr quint64 kNotStarted = 100;
    static constexpr quint64 kOngoing = 230;
    static constexpr quint64 kEnded = 300;

    QString activityId;
    QString grouponId;
    QString systemTime;
    QString activityName;
    // 0 only on a record that was never mapped; see initData.
    quint64 activityState = 0;
    QString beginTime;
    QString endTime;
    QString grouponDetailH5Url;
    QList<ECGroupBurActivityDetailCellModel> keyValues;
    QList<ECGroupBuyActivityListGoodsModel> goodsList;
    QList<ECGroupBuyOperationModel> operationList;
    QString effectiveConditionsValue;
    QString effectiveConditionsTips;
    QString couponDesc;
    QString activityDesc;
    QString userWriteInfoNumber;
    bool autoStatus = false;
    bool autoGoodStatus = false;

    // The record of a reply's data, its state derived against `now`.
    static ECGroupBuyActivityDetailModel fromJson(const QJsonObject &data, const QDateTime &now);
    // Derives activityState from the whole seconds of beginTime and endTime (milliseconds;
    // unreadable: 1970): 100 before the begin, 300 from the end's second on, else 230.
    void initData(const QDateTime &now);
    // 1 when `one` is the later second, -1 the earlier, 0 the same second.
    static int compareOneDay(const QDateTime &one, const QDateTime &another);
};

struct ECGroupBuyActivityDetailUserFillModel
{
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString desc MEMBER desc)
    Q_PROPERTY(bool included MEMBER included)
    Q_PROPERTY(bool mustIncluded MEMBER mustIncluded)

public:
    QString id;
    QString desc;
    bool included = false;
    bool mustIncluded = false;

    QJsonObject toJson() const;
    bool operator==(const ECGroupBuyActivityDetailUserFillModel &) const = default;
};
