#pragma once
// The records of a customer's three ledgers (stored value, promoter account, points): one answer's
// summary figures and list object, the one record class all three ledgers list, and a figure of
// the ledger's header. Amounts are doubles (never single floats); figures are the server's
// values as text. Value types; any thread.

#include "QNBaseModel.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <memory>

// One ledger record; which fields a ledger shows depends on the ledger.
struct ECAccountDetailsPageListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString changeReason MEMBER changeReason)
    Q_PROPERTY(qint64 changeTime MEMBER changeTime)
    Q_PROPERTY(QString storeId MEMBER storeId)
    Q_PROPERTY(qint64 channelId MEMBER channelId)
    Q_PROPERTY(QString channel MEMBER channel)
    Q_PROPERTY(double changeValue MEMBER changeValue)
    Q_PROPERTY(QString bizChannel MEMBER bizChannel)
    Q_PROPERTY(qint64 flowId MEMBER flowId)
    Q_PROPERTY(double leftAmount MEMBER leftAmount)
    Q_PROPERTY(QString tradeType MEMBER tradeType)
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString memberId MEMBER memberId)
    Q_PROPERTY(qint64 wid MEMBER wid)
    // "operator" is a C++ keyword: the field keeps the server's key.
    Q_PROPERTY(QString operatorName MEMBER operatorName)
    Q_CLASSINFO("qn.key.operatorName", "operator")
    Q_PROPERTY(QString pid MEMBER pid)
    Q_PROPERTY(QString remarks MEMBER remarks)
    Q_PROPERTY(qint64 orderNo MEMBER orderNo)
    Q_PROPERTY(double balanceChange MEMBER balanceChange)
    Q_PROPERTY(qint64 orderTime MEMBER orderTime)
    Q_PROPERTY(QString orderStatus MEMBER orderStatus)
    Q_PROPERTY(double balance MEMBER balance)
    Q_PROPERTY(QString sign MEMBER sign)
    Q_PROPERTY(qint64 orderStatusCode MEMBER orderStatusCode)
    Q_PROPERTY(qint64 changeTypeCode MEMBER changeTypeCode)

public:
    QString changeReason;
    qint64 changeTime = 0;
    QString storeId;
    qint64 channelId = 0;
    QString channel;
    double changeValue = 0;
    QString bizChannel;
    qint64 flowId = 0;
    double leftAmount = 0;
    QString tradeType;
    QString code;
    QString memberId;
    qint64 wid = 0;
    QString operatorName;
    QString pid;
    QString remarks;
    qint64 orderNo = 0;
    double balanceChange = 0;
    qint64 orderTime = 0;
    QString orderStatus;
    double balance = 0;
    QString sign;
    qint64 orderStatusCode = 0;
    // Kind of a promoter-account record: 1 order, 2 online split-account order, 3 settlement.
    qint64 changeTypeCode = 0;

    bool operator==(const ECAccountDetailsPageListModel &) const = default;
};

// The list object of an answer; the three ledgers' list objects have this one shape.
struct ECAccountDetailsListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QList<ECAccountDetailsPageListModel> pageList MEMBER pageList)
    Q_PROPERTY(qint64 pageSize MEMBER pageSize)
    Q_PROPERTY(qint64 totalCount MEMBER totalCount)
    Q_PROPERTY(qint64 pageNum MEMBER pageNum)

public:
    QList<ECAccountDetailsPageListModel> pageList;
    qint64 pageSize = 0;
    qint64 totalCount = 0;
    qint64 pageNum = 0;

    bool operator==(const ECAccountDetailsListModel &) const = default;
};
using ECAccountDetailsBalanceResultListModel = ECAccountDetailsListModel;
using ECAccountDetailsTuikeAccountListModel = ECAccountDetailsListModel;
using ECAccountDetailsPointRecodeResultListModel = ECAccountDetailsListModel;

// The "data" of the three ledger answers.
struct ECAccountDetailsDataModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString currentBalance MEMBER currentBalance)
    Q_PROPERTY(QString depositAmount MEMBER depositAmount)
    Q_PROPERTY(QString totalBalance MEMBER totalBalance)
    Q_PROPERTY(QString depositCount MEMBER depositCount)
    Q_PROPERTY(ECAccountDetailsListModel balanceResultList MEMBER balanceResultList)
    Q_PROPERTY(QString cash MEMBER cash)
    Q_PROPERTY(QString notRecorded MEMBER notRecorded)
    Q_PROPERTY(QString withdrawal MEMBER withdrawal)
    Q_PROPERTY(QString haveWithdrawal MEMBER haveWithdrawal)
    Q_PROPERTY(ECAccountDetailsListModel tuikeAccountList MEMBER tuikeAccountList)
    Q_PROPERTY(QString currentPoint MEMBER currentPoint)
    Q_PROPERTY(QString totalPoint MEMBER totalPoint)
    Q_PROPERTY(ECAccountDetailsListModel pointRecodeResultList MEMBER pointRecodeResultList)

public:
    QString currentBalance;
    QString depositAmount;
    QString totalBalance;
    QString depositCount;
    ECAccountDetailsBalanceResultListModel balanceResultList;
    QString cash;
    QString notRecorded;
    QString withdrawal;
    QString haveWithdrawal;
    ECAccountDetailsTuikeAccountListModel tuikeAccountList;
    QString currentPoint;
    QString totalPoint;
    ECAccountDetailsPointRecodeResultListModel pointRecodeResultList;

    bool operator==(const ECAccountDetailsDataModel &) const = default;
};

// One figure of the ledger's header.
struct ECAccountDetailsheaderItemModel
{
    QString title;
    QString detail;

    bool operator==(const ECAccountDetailsheaderItemModel &) const = default;
};

using ECAccountDetailsPageListModelPtr = std::shared_ptr<ECAccountDetailsPageListModel>;

Q_DECLARE_METATYPE(ECAccountDetailsPageListModel)
Q_DECLARE_METATYPE(ECAccountDetailsListModel)
Q_DECLARE_METATYPE(ECAccountDetailsDataModel)
