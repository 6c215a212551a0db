#pragma once
// One trade credited to a guide (an order or an after-sale record) in the performance detail
// list, with its goods lines. The two times arrive as Unix stamps in text and are kept already
// formatted "yyyy.MM.dd HH:mm:ss" (local time); the lines' gaps follow their order. Amounts are
// double. A value filled by the model mapper; main thread.

#include "ECPerformanceOrderModel.h"
#include "QNBaseModel.h"

#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>

struct ECPerformanceOrderListModel;
using ECPerformanceOrderListModelPtr = std::shared_ptr<ECPerformanceOrderListModel>;

struct ECPerformanceOrderListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 pid MEMBER pid)
    Q_PROPERTY(qint64 storeId MEMBER storeId)
    Q_PROPERTY(QString storeTitle MEMBER storeTitle)
    Q_PROPERTY(QString tradeId MEMBER tradeId)
    Q_PROPERTY(QString parentTradeId MEMBER parentTradeId)
    Q_PROPERTY(QString wid MEMBER wid)
    Q_PROPERTY(QString userNickname MEMBER userNickname)
    Q_PROPERTY(QString guiderWid MEMBER guiderWid)
    Q_PROPERTY(qint64 guiderType MEMBER guiderType)
    Q_PROPERTY(QString guiderName MEMBER guiderName)
    Q_PROPERTY(QString guiderPhone MEMBER guiderPhone)
    Q_PROPERTY(qint64 tradeType MEMBER tradeType)
    Q_PROPERTY(qint64 tradeStatus MEMBER tradeStatus)
    Q_PROPERTY(QString tradeStatusName MEMBER tradeStatusName)
    Q_PROPERTY(double paymentAmount1 MEMBER paymentAmount1)
    Q_PROPERTY(double balanceDiscountAmount MEMBER balanceDiscountAmount)
    Q_PROPERTY(double pointsAmount MEMBER pointsAmount)
    Q_PROPERTY(double sharedPayAmount MEMBER sharedPayAmount)
    Q_PROPERTY(double sharedPointsAmount MEMBER sharedPointsAmount)
    Q_PROPERTY(double sharedBalanceDiscountAmount MEMBER sharedBalanceDiscountAmount)
    Q_PROPERTY(double paymentAmount MEMBER paymentAmount)
    Q_PROPERTY(double commissionAmount MEMBER commissionAmount)
    Q_PROPERTY(double commissionRewardAmount MEMBER commissionRewardAmount)
    Q_PROPERTY(QString tradeTime READ tradeTime WRITE setTradeTime)
    Q_PROPERTY(QString tradeUpdateTime READ tradeUpdateTime WRITE setTradeUpdateTime)
    Q_PROPERTY(qint64 orderType MEMBER orderType)
    Q_PROPERTY(qint64 performanceType MEMBER performanceType)
    Q_PROPERTY(QString performanceTypeDesc MEMBER performanceTypeDesc)
    Q_PROPERTY(qint64 performanceNode MEMBER performanceNode)
    Q_PROPERTY(QString performanceNodeDesc MEMBER performanceNodeDesc)
    Q_PROPERTY(QList<ECPerformanceOrderModel> tradeItemList READ tradeItemList WRITE setTradeItemList)

public:
    qint64 pid = 0;
    qint64 storeId = 0;
    QString storeTitle;
    QString tradeId; // the order number, or the after-sale record's id
    QString parentTradeId;
    QString wid;
    QString userNickname;
    QString guiderWid;
    qint64 guiderType = 0;
    QString guiderName;
    QString guiderPhone;
    qint64 tradeType = 0; // 1 order, 2 after-sale record
    qint64 tradeStatus = 0;
    QString tradeStatusName;
    double paymentAmount1 = 0;
    double balanceDiscountAmount = 0;
    double pointsAmount = 0;
    double sharedPayAmount = 0;
    double sharedPointsAmount = 0;
    double sharedBalanceDiscountAmount = 0;
    double paymentAmount = 0;
    double commissionAmount = 0; // the trade's performance
    double commissionRewardAmount = 0;
    qint64 orderType = 0; // 2 consumption, 3 recharge: no line details
    qint64 performanceType = 0;
    QString performanceTypeDesc;
    qint64 performanceNode = 0;
    QString performanceNodeDesc;

    const QString &tradeTime() const { return m_tradeTime; }
    void setTradeTime(const QString &stamp);
    const QString &tradeUpdateTime() const { return m_tradeUpdateTime; }
    void setTradeUpdateTime(const QString &stamp);
    const QList<ECPerformanceOrderModel> &tradeItemList() const { return m_tradeItemList; }
    QList<ECPerformanceOrderModel> &tradeItemList() { return m_tradeItemList; }
    // Every line but the last gets its gap.
    void setTradeItemList(const QList<ECPerformanceOrderModel> &lines);

    // A stamp in text (seconds, or milliseconds from 11 digits) as "yyyy.MM.dd HH:mm:ss" in local
    // time; empty for an empty value.
    static QString formattedStamp(const QString &stamp);
    static ECPerformanceOrderListModelPtr modelWithJson(const QJsonValue &json);

private:
    QString m_tradeTime;
    QString m_tradeUpdateTime;
    QList<ECPerformanceOrderModel> m_tradeItemList;
};
