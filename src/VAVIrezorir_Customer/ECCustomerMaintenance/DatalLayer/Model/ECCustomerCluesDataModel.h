#pragma once
// The guide's customer clues as one page of "ZODud.guideCustomer.queryGuideCustomerBehaviorList"
// sends them: day groups, each with its clues, and the total. A clue's "behavior" is the server's
// text and may carry simple markup; the page shows it through the sanitised markup label only.
// Value types, any thread.

#include "QNBaseModel.h"

#include <QList>
#include <QString>

#include <memory>

// One clue: what one customer did.
struct ECCustomerCluesListModel : QNBaseModel
{
    Q_GADGET
    Q_CLASSINFO("qn.key.ID", "id")
    Q_PROPERTY(QString ID MEMBER ID)
    Q_PROPERTY(QString behavior MEMBER behavior)
    Q_PROPERTY(QString customerName MEMBER customerName)
    Q_PROPERTY(qint64 customerWid MEMBER customerWid)
    Q_PROPERTY(QString picUrl MEMBER picUrl)
    Q_PROPERTY(qint64 createTime MEMBER createTime)
    Q_PROPERTY(qint64 guideWid MEMBER guideWid)
    Q_PROPERTY(qint64 bizType MEMBER bizType)
    Q_PROPERTY(qint64 bizDataId MEMBER bizDataId)
    Q_PROPERTY(qint64 storeId MEMBER storeId)
    Q_PROPERTY(qint64 pid MEMBER pid)

public:
    QString ID;
    QString behavior;
    QString customerName;
    qint64 customerWid = 0;
    QString picUrl;
    qint64 createTime = 0;
    qint64 guideWid = 0;
    qint64 bizType = 0;
    qint64 bizDataId = 0;
    qint64 storeId = 0;
    qint64 pid = 0;

    bool operator==(const ECCustomerCluesListModel &) const = default;
};

// The clues of one day, in the server's order.
struct ECCustomerCluesPagelistModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString date MEMBER date)
    Q_PROPERTY(QList<ECCustomerCluesListModel> list MEMBER list)

public:
    QString date;
    QList<ECCustomerCluesListModel> list;

    bool operator==(const ECCustomerCluesPagelistModel &) const = default;
};
using ECCustomerCluesGroup = std::shared_ptr<ECCustomerCluesPagelistModel>;

// One page of the answer.
struct ECCustomerCluesDataModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QList<ECCustomerCluesPagelistModel> pageList MEMBER pageList)
    Q_PROPERTY(qint64 pageSize MEMBER pageSize)
    Q_PROPERTY(qint64 totalCount MEMBER totalCount)
    Q_PROPERTY(qint64 pageNum MEMBER pageNum)

public:
    QList<ECCustomerCluesPagelistModel> pageList;
    qint64 pageSize = 0;
    qint64 totalCount = 0;
    qint64 pageNum = 0;

    bool operator==(const ECCustomerCluesDataModel &) const = default;
};
