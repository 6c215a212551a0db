#pragma once
// The leader's ledger rows: an order (income) or settlement with its after-sale records as
// children, so the ledger's tree shows them under the order. Amounts are the server's text read
// as exact cents; times are Unix stamps in seconds or milliseconds. Main thread.

#include "QNMoney.h"
#include "QNTreeNodeModel.h"

#include <QJsonObject>
#include <QString>

#include <memory>

struct ECGroupBuyPerformanceModel;
using ECGroupBuyPerformanceModelPtr = std::shared_ptr<ECGroupBuyPerformanceModel>;
struct ECGroupBuyPerformanceListModel;
using ECGroupBuyPerformanceListModelPtr = std::shared_ptr<ECGroupBuyPerformanceListModel>;

// One after-sale record of an order.
struct ECGroupBuyPerformanceModel : QNTreeNodeModel
{
    Q_GADGET
    Q_PROPERTY(QString rightsNo MEMBER rightsNo)
    Q_PROPERTY(QString rightsAmount MEMBER rightsAmount)
    Q_PROPERTY(qint64 rightsStatus MEMBER rightsStatus)
    Q_PROPERTY(QString rightsStatusName MEMBER rightsStatusName)
    Q_PROPERTY(QString rightsTime MEMBER rightsTime)

public:
    // Mapped from one element of "rights"; the time becomes "yyyy.MM.dd HH:mm:ss".
    static ECGroupBuyPerformanceModelPtr fromJson(const QJsonObject &json);
    QNMoney amount() const { return QNMoney::fromServerText(rightsAmount); }

    QString rightsNo;
    QString rightsAmount;
    qint64 rightsStatus = 0;
    QString rightsStatusName;
    QString rightsTime;

    bool operator==(const ECGroupBuyPerformanceModel &) const = default;
};

struct ECGroupBuyPerformanceListModel : QNTreeNodeModel
{
    Q_GADGET
    Q_PROPERTY(QString orderAmount MEMBER orderAmount)
    Q_PROPERTY(QString payTime MEMBER payTime)
    Q_PROPERTY(QString payTimeYMD MEMBER payTimeYMD)
    Q_PROPERTY(QString payTimeYMHM MEMBER payTimeYMHM)
    Q_PROPERTY(QString orderNo MEMBER orderNo)
    Q_PROPERTY(qint64 payStatus MEMBER payStatus)
    Q_PROPERTY(QString payStatusName MEMBER payStatusName)

public:
    // Mapped from one element of "pageList": "rights" become the children; the pay time gives
    // the month text and the row's time.
    static ECGroupBuyPerformanceListModelPtr fromJson(const QJsonObject &json);
    void setPayTime(const QString &time);
    QNMoney amount() const { return QNMoney::fromServerText(orderAmount); }

    QString orderAmount;
    QString payTime;
    QString payTimeYMD;  // "yyyy年MM月", the month it is grouped under
    QString payTimeYMHM; // "yyyy.MM.dd HH:mm"
    QString orderNo;
    qint64 payStatus = 0;
    QString payStatusName;

    bool operator==(const ECGroupBuyPerformanceListModel &) const = default;
};
