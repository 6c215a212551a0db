/*
 * Stores one page of transactions by value, with the page's position and total beside the rows.
 * The properties expose the same fields by name through the meta-object, and the defaults make a
 * fresh record read as zeros and empty texts. A field left at its default therefore looks the same
 * as one the server sent as 0 or empty.
 */
#pragma once
// A customer's transactions as the goods-order and consume-order lists answer them: one
// transaction and one answered page. Amounts the server sends as fractions are doubles. Value
// types; any thread.

#include "QNBaseModel.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <memory>

struct ECTransactionDetailsPageListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 orderNo MEMBER orderNo)
    Q_PROPERTY(qint64 createTime MEMBER createTime)
    Q_PROPERTY(qint64 paymentAmount MEMBER paymentAmount)
    Q_PROPERTY(qint64 channelType MEMBER channelType)
    Q_PROPERTY(QString channelTypeName MEMBER channelTypeName)
    Q_PROPERTY(QString tradeType MEMBER tradeType)
    Q_PROPERTY(QString tradeTypeName MEMBER tradeTypeName)
    Q_PROPERTY(qint64 orderStatus MEMBER orderStatus)
    Q_PROPERTY(QString orderStatusName MEMBER orderStatusName)
    Q_PROPERTY(qint64 paymentType MEMBER paymentType)
    Q_PROPERTY(QString paymentTypeName MEMBER paymentTypeName)
    Q_PROPERTY(double payableAmount MEMBER payableAmount)
    Q_PROPERTY(double reliefAmount MEMBER reliefAmount)
    Q_PROPERTY(qint64 balanceDiscountAmount MEMBER balanceDiscountAmount)
    Q_PROPERTY(qint64 memberPointsDiscountAmount MEMBER memberPointsDiscountAmount)
    Q_PROPERTY(qint64 pid MEMBER pid)

public:
    // A qint64 keeps each digit of a long order number; a double is exact for all integers only up
    // to 9007199254740992.
    qint64 orderNo = 0;
    qint64 createTime = 0;
    qint64 paymentAmount = 0;
    // Channel, trade type, order status and payment type each have a code and a separate name;
    // nothing here keeps a pair in step, so changing one leaves the other as it was. The trade
    // type's code is text, the other three are numbers.
    qint64 channelType = 0;
    QString channelTypeName;
    QString tradeType;
    QString tradeTypeName;
    qint64 orderStatus = 0;
    QString orderStatusName;
    qint64 paymentType = 0;
    QString paymentTypeName;
    // Fractional, while paymentAmount and the two discount amounts are whole numbers; arithmetic
    // across them is done in double.
    double payableAmount = 0;
    double reliefAmount = 0;
    qint64 balanceDiscountAmount = 0;
    qint64 memberPointsDiscountAmount = 0;
    qint64 pid = 0;

    bool operator==(const ECTransactionDetailsPageListModel &) const = default;
};

struct ECTransactionDetailsDataModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QList<ECTransactionDetailsPageListModel> pageList MEMBER pageList)
    Q_PROPERTY(qint64 pageSize MEMBER pageSize)
    Q_PROPERTY(qint64 totalCount MEMBER totalCount)
    Q_PROPERTY(qint64 pageNum MEMBER pageNum)

public:
    QList<ECTransactionDetailsPageListModel> pageList;
    qint64 pageSize = 0;
    qint64 totalCount = 0;
    qint64 pageNum = 0;

    bool operator==(const ECTransactionDetailsDataModel &) const = default;
};

using ECTransactionDetailsPageListModelPtr = std::shared_ptr<ECTransactionDetailsPageListModel>;

Q_DECLARE_METATYPE(ECTransactionDetailsPageListModel)
Q_DECLARE_METATYPE(ECTransactionDetailsDataModel)
