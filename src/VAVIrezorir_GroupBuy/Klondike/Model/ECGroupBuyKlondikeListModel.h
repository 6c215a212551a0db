#pragma once
// One solitaire of the leader's solitaire list as the server sends it in "pageList": its number,
// activity, state, times, goods pictures, expected earnings and the operations offered. The
// pickup times are stored as "yyyy.MM.dd HH:mm:ss" date texts when assigned (11 or more digits
// are milliseconds, fewer seconds; empty stays empty); `isActive` follows the state and
// `isEffectiveDes` the effective flag. Shared between the list and its row; main thread.

#include "ECGroupBuyOperationModel.h"
#include "QNBaseModel.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

struct ECGroupBuyKlondikeListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString grouponId MEMBER grouponId)
    Q_PROPERTY(QString activityId MEMBER activityId)
    Q_PROPERTY(quint64 grouponStatus READ grouponStatus WRITE setGrouponStatus)
    Q_PROPERTY(QString activityName MEMBER activityName)
    Q_PROPERTY(QString beginTime MEMBER beginTime)
    Q_PROPERTY(QString endTime MEMBER endTime)
    Q_PROPERTY(QString pickupBeginTime READ pickupBeginTime WRITE setPickupBeginTime)
    Q_PROPERTY(QString pickupEndTime READ pickupEndTime WRITE setPickupEndTime)
    Q_PROPERTY(QList<ECGroupBuyActivityListGoodsModel> goodsList MEMBER goodsList)
    Q_PROPERTY(QList<ECGroupBuyOperationModel> operationList MEMBER operationList)
    Q_PROPERTY(bool isEffective READ isEffective WRITE setIsEffective)
    Q_PROPERTY(QString isEffectiveDes READ isEffectiveDes)
    Q_PROPERTY(double commission MEMBER commission)
    Q_PROPERTY(bool deliveryMethod MEMBER deliveryMethod)
    Q_PROPERTY(QString deliveryCompanyName MEMBER deliveryCompanyName)
    Q_PROPERTY(QString deliveryCompanyCode MEMBER deliveryCompanyCode)
    Q_PROPERTY(QString deliveryNo MEMBER deliveryNo)
    Q_PROPERTY(QString systemTime MEMBER systemTime)
    Q_PROPERTY(QString grouponDetailH5Url MEMBER grouponDetailH5Url)
    Q_PROPERTY(QString statusTitle MEMBER statusTitle)

public:
    // The states the list knows.
    static constexpr quint64 kAll = 0;
    static constexpr quint64 kOngoing = 100;
    static constexpr quint64 kNotStarted = 110;
    static constexpr quint64 kUnDeliver = 200;
    static constexpr quint64 kUnReceive = 210;
    static constexpr quint64 kReceived = 220;

    QString grouponId;
    QString activityId;
    bool isActive = false;
    QString activityName;
    QString beginTime;
    QString endTime;
    QList<ECGroupBuyActivityListGoodsModel> goodsList;
    QList<ECGroupBuyOperationModel> operationList;
    // Expected earnings in currency units; a double, never a 32-bit float.
    double commission = 0;
    bool deliveryMethod = false;
    QString deliveryCompanyName;
    QString deliveryCompanyCode;
    QString deliveryNo;
    QString systemTime;
    QString grouponDetailH5Url;
    QString statusTitle;

    quint64 grouponStatus() const { return m_grouponStatus; }
    // Also sets isActive: in progress or not started yet.
    void setGrouponStatus(quint64 status);
    QString pickupBeginTime() const { return m_pickupBeginTime; }
    void setPickupBeginTime(const QString &time);
    QString pickupEndTime() const { return m_pickupEndTime; }
    void setPickupEndTime(const QString &time);
    bool isEffective() const { return m_isEffective; }
    // Also sets isEffectiveDes: empty when effective, "未达起送条件" when not.
    void setIsEffective(bool effective);
    QString isEffectiveDes() const { return m_isEffectiveDes; }

    // The row's pictures (the goods' imageUrl) and its earnings text "%.2f".
    QStringList imageUrls() const;
    QString commissionText() const;
    bool countsToStart() const { return m_grouponStatus == kNotStarted; }

    // "yyyy.MM.dd HH:mm:ss" of a timestamp text; empty for an empty text.
    static QString dateText(const QString &stamp);

    bool operator==(const ECGroupBuyKlondikeListModel &) const = default;

private:
    quint64 m_grouponStatus = 0;
    QString m_pickupBeginTime;
    QString m_pickupEndTime;
    bool m_isEffective = false;
    QString m_isEffectiveDes;
};
using ECGroupBuyKlondikeListModelPtr = std::shared_ptr<ECGroupBuyKlondikeListModel>;

// The "data" of a solitaire list answer.
struct ECGroupBuyKlondikeListDataModel
{
    Q_GADGET
    Q_PROPERTY(QList<ECGroupBuyKlondikeListModel> pageList MEMBER pageList)
    Q_PROPERTY(qint64 totalCount MEMBER totalCount)

public:
    QList<ECGroupBuyKlondikeListModel> pageList;
    qint64 totalCount = 0;
};
