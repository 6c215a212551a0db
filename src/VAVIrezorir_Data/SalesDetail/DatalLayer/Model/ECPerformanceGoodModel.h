/*
 * Holds one row as plain data that can also be reached by property name through Qt's meta-object
 * system. Most properties are bound straight to a member, while the two trade times go through
 * setters that turn a stamp into display text. modelWithJson creates a record and passes its
 * meta-object to the mapper, so the property names are the link between JSON and members. Numbers
 * start at 0 and texts empty, which is what a record shows for anything left unfilled.
 */
#pragma once
// One commissioned goods record in the goods commission detail list: section and row at once.
// The two times are kept formatted as in ECPerformanceOrderListModel. Amounts are double. A
// value filled by the model mapper; main thread.

#include "QNBaseModel.h"

#include <QJsonValue>
#include <QString>

#include <memory>

// Declared ahead so that the shared pointer alias exists before the struct, whose own factory
// returns it.
struct ECPerformanceGoodModel;
using ECPerformanceGoodModelPtr = std::shared_ptr<ECPerformanceGoodModel>;

// A new mapped field needs both a member and a Q_PROPERTY line; a member alone is not visible
// through staticMetaObject.
struct ECPerformanceGoodModel : QNBaseModel
{
    // The macro leaves the access level at private, so the "public:" after the property list is
    // needed even though this is a struct.
    Q_GADGET
    Q_PROPERTY(QString pid MEMBER pid)
    Q_PROPERTY(QString tradeId MEMBER tradeId)
    Q_PROPERTY(qint64 tradeType MEMBER tradeType)
    Q_PROPERTY(QString skuId MEMBER skuId)
    Q_PROPERTY(QString skuNum MEMBER skuNum)
    Q_PROPERTY(QString skuName MEMBER skuName)
    Q_PROPERTY(qint64 goodsId MEMBER goodsId)
    Q_PROPERTY(QString goodsTitle MEMBER goodsTitle)
    Q_PROPERTY(double balanceDiscountAmount MEMBER balanceDiscountAmount)
    Q_PROPERTY(double pointsAmount MEMBER pointsAmount)
    Q_PROPERTY(double sharedPayAmount MEMBER sharedPayAmount)
    Q_PROPERTY(double sharedPointsAmount MEMBER sharedPointsAmount)
    Q_PROPERTY(double sharedBalanceDiscountAmount MEMBER sharedBalanceDiscountAmount)
    Q_PROPERTY(double commissionAmount MEMBER commissionAmount)
    Q_PROPERTY(double itemCommissionAmount MEMBER itemCommissionAmount)
    Q_PROPERTY(double commissionRewardAmount MEMBER commissionRewardAmount)
    Q_PROPERTY(double commissionRatio MEMBER commissionRatio)
    Q_PROPERTY(QString goodsImageUrl MEMBER goodsImageUrl)
    Q_PROPERTY(qint64 commissionType MEMBER commissionType)
    Q_PROPERTY(QString guiderWid MEMBER guiderWid)
    Q_PROPERTY(qint64 guiderType MEMBER guiderType)
    Q_PROPERTY(QString userNickname MEMBER userNickname)
    Q_PROPERTY(QString guiderName MEMBER guiderName)
    Q_PROPERTY(QString guiderPhone MEMBER guiderPhone)
    Q_PROPERTY(QString guiderStoreName MEMBER guiderStoreName)
    Q_PROPERTY(QString createTime MEMBER createTime)
    Q_PROPERTY(QString tradeTime READ tradeTime WRITE setTradeTime)
    Q_PROPERTY(QString tradeUpdateTime READ tradeUpdateTime WRITE setTradeUpdateTime)
    Q_PROPERTY(qint64 orderType MEMBER orderType)
    Q_PROPERTY(qint64 performanceType MEMBER performanceType)
    Q_PROPERTY(QString performanceTypeDesc MEMBER performanceTypeDesc)
    Q_PROPERTY(qint64 performanceNode MEMBER performanceNode)
    Q_PROPERTY(QString performanceNodeDesc MEMBER performanceNodeDesc)
    Q_PROPERTY(QString commissionTypeDesc MEMBER commissionTypeDesc)

public:
    // Text here, but a qint64 in ECPerformanceOrderListModel, so the two cannot be compared
    // without converting.
    QString pid;
    QString tradeId;
    qint64 tradeType = 0; // 1 order, 2 after-sale record
    QString skuId;
    QString skuNum;
    QString skuName;
    // Numeric here, while ECPerformanceOrderModel keeps its goodsId as text.
    qint64 goodsId = 0;
    QString goodsTitle;
    double balanceDiscountAmount = 0;
    double pointsAmount = 0;
    double sharedPayAmount = 0;
    double sharedPointsAmount = 0;
    double sharedBalanceDiscountAmount = 0;
    double commissionAmount = 0; // shown for commissionType 1
    double itemCommissionAmount = 0;
    double commissionRewardAmount = 0; // the commission earned
    double commissionRatio = 0;
    QString goodsImageUrl;
    qint64 commissionType = 0;
    QString guiderWid;
    qint64 guiderType = 0;
    QString userNickname;
    QString guiderName;
    QString guiderPhone;
    QString guiderStoreName;
    // Bound directly to the member, so it keeps whatever text is assigned; only the two trade
    // times below are formatted.
    QString createTime;
    qint64 orderType = 0;
    qint64 performanceType = 0;
    QString performanceTypeDesc;
    qint64 performanceNode = 0;
    QString performanceNodeDesc;
    QString commissionTypeDesc; // the reward way
    // Has no Q_PROPERTY, so it cannot be set by property name and stays false until code assigns
    // it.
    bool isShowSpace = false;

    const QString &tradeTime() const { return m_tradeTime; }
    // Expects the raw stamp, not display text, although text already in the display format passes
    // through unchanged because it does not parse as an integer.
    void setTradeTime(const QString &stamp);
    const QString &tradeUpdateTime() const { return m_tradeUpdateTime; }
    void setTradeUpdateTime(const QString &stamp);

    // Gives a new record on each call and not a null pointer, even for JSON that is no object; the
    // fields then keep their defaults.
    static ECPerformanceGoodModelPtr modelWithJson(const QJsonValue &json);

private:
    // Private so that outside writes have to pass through the setters and their formatting.
    QString m_tradeTime;
    QString m_tradeUpdateTime;
};
