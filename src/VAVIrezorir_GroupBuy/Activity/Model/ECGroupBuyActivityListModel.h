#pragma once
// One activity row of the activity list as the server sends it in "pageList": its goods, the
// operations offered (only the first is shown) and its activity and pickup periods, formatted
// "yyyy.MM.dd HH:mm" as they are assigned (11 or more digits are milliseconds, fewer seconds;
// an empty time gives the empty text). Shared between the list and its row; main thread.

#include "ECGroupBuyOperationModel.h"
#include "QNBaseModel.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>

struct ECGroupBuyActivityListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString grouponId MEMBER grouponId)
    Q_PROPERTY(QString activityId MEMBER activityId)
    Q_PROPERTY(QString activityName MEMBER activityName)
    Q_PROPERTY(QString beginTime READ beginTime WRITE setBeginTime)
    Q_PROPERTY(QString endTime READ endTime WRITE setEndTime)
    Q_PROPERTY(QString pickupBeginTime READ pickupBeginTime WRITE setPickupBeginTime)
    Q_PROPERTY(QString pickupEndTime READ pickupEndTime WRITE setPickupEndTime)
    Q_PROPERTY(QList<ECGroupBuyActivityListGoodsModel> goodsList MEMBER goodsList)
    Q_PROPERTY(QList<ECGroupBuyOperationModel> operationList MEMBER operationList)
    Q_PROPERTY(QString grouponDetailH5Url MEMBER grouponDetailH5Url)
    Q_PROPERTY(qint64 activityState MEMBER activityState)

public:
    QString grouponId;
    QString activityId;
    QString activityName;
    QString beginTimeF;
    QString endTimeF;
    QList<ECGroupBuyActivityListGoodsModel> goodsList;
    QList<ECGroupBuyOperationModel> operationList;
    QString grouponDetailH5Url;
    qint64 activityState = 0;

    QString beginTime() const { return m_beginTime; }
    void setBeginTime(const QString &time);
    QString endTime() const { return m_endTime; }
    void setEndTime(const QString &time);
    QString pickupBeginTime() const { return m_pickupBeginTime; }
    // Stored formatted; the raw value is not kept.
    void setPickupBeginTime(const QString &time);
    QString pickupEndTime() const { return m_pickupEndTime; }
    void setPickupEndTime(const QString &time);

    // The row's lines.
    QString activityTimeLine() const;
    QString pickupTimeLine() const;
    QStringList imageUrls() const;

    // "yyyy.MM.dd HH:mm" of a timestamp text in the app's time zone.
    static QString formatted(const QString &stamp);
    // The row QNModelMapper::map gives, read directly: a list page maps hundreds of them.
    static ECGroupBuyActivityListModel readJson(const QJsonObject &json);

    bool operator==(const ECGroupBuyActivityListModel &) const = default;

private:
    QString m_beginTime;
    QString m_endTime;
    QString m_pickupBeginTime;
    QString m_pickupEndTime;
};
using ECGroupBuyActivityListModelPtr = std::shared_ptr<ECGroupBuyActivityListModel>;

// The "data" of a list answer.
struct ECGroupBuyActivityListDataModel
{
    Q_GADGET
    Q_PROPERTY(QList<ECGroupBuyActivityListModel> pageList MEMBER pageList)
    Q_PROPERTY(qint64 totalCount MEMBER totalCount)

public:
    QList<ECGroupBuyActivityListModel> pageList;
    qint64 totalCount = 0;

    // The page QNModelMapper::map gives, read directly.
    static ECGroupBuyActivityListDataModel readJson(const QJsonObject &json);
};
