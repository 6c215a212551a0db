/*
 * Three nested value types carry a remarks answer: the envelope holds one list page, and the page
 * holds its remarks by value. Their properties let the model mapper fill them by name. The remarks
 * view model maps the page and copies each remark into its own shared ECCustomerRemarkRow.
 */
#pragma once
// The records of a customer's remarks ("ec/guideCustomer/queryCustomerRemarkList"): one remark
// with its text and picture addresses, the list page around them and the answer's envelope.
// Main thread.

#include "QNBaseModel.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

// One remark.
struct ECCustomerRemarksPageListModel : QNBaseModel
{
    // Exposes the properties through staticMetaObject without making the record a QObject, so it
    // stays copyable. A new server field needs a Q_PROPERTY line as well as a member.
    Q_GADGET
    Q_CLASSINFO("qn.key.ID", "id")
    Q_PROPERTY(qint64 ID MEMBER ID)
    Q_PROPERTY(QString wordRemark MEMBER wordRemark)
    Q_PROPERTY(QStringList pictureRemark MEMBER pictureRemark)
    Q_PROPERTY(qint64 updateTime MEMBER updateTime)
    Q_PROPERTY(qint64 createTime MEMBER createTime)
    Q_PROPERTY(qint64 customerWid MEMBER customerWid)
    Q_PROPERTY(qint64 guiderWid MEMBER guiderWid)
    Q_PROPERTY(qint64 storeId MEMBER storeId)
    Q_PROPERTY(qint64 pid MEMBER pid)

public:
    // Names the remark in a delete, and tells a newly added remark from older ones with the same
    // text.
    qint64 ID = 0;
    QString wordRemark;
    QStringList pictureRemark;
    qint64 updateTime = 0;
    qint64 createTime = 0;
    qint64 customerWid = 0;
    qint64 guiderWid = 0;
    qint64 storeId = 0;
    qint64 pid = 0;

    // Compares every member, so the same remark with an edited text is unequal.
    bool operator==(const ECCustomerRemarksPageListModel &) const = default;
};
using ECCustomerRemarkRow = std::shared_ptr<ECCustomerRemarksPageListModel>;

// One list page.
struct ECCustomerRemarksDataModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QList<ECCustomerRemarksPageListModel> pageList MEMBER pageList)
    Q_PROPERTY(qint64 pageSize MEMBER pageSize)
    Q_PROPERTY(qint64 totalCount MEMBER totalCount)
    Q_PROPERTY(qint64 pageNum MEMBER pageNum)

public:
    QList<ECCustomerRemarksPageListModel> pageList;
    qint64 pageSize = 0;
    // Compared with the number of rows loaded so far to decide whether more pages follow.
    qint64 totalCount = 0;
    qint64 pageNum = 0;

    bool operator==(const ECCustomerRemarksDataModel &) const = default;
};

// The whole answer; the view model reads the data only.
struct ECCustomerRemarksModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString errcode MEMBER errcode)
    Q_PROPERTY(QString errmsg MEMBER errmsg)
    Q_PROPERTY(QString monitorTrackId MEMBER monitorTrackId)
    Q_PROPERTY(QString globalTicket MEMBER globalTicket)
    Q_PROPERTY(ECCustomerRemarksDataModel data MEMBER data)

public:
    QString errcode;
    QString errmsg;
    QString monitorTrackId;
    QString globalTicket;
    ECCustomerRemarksDataModel data;

    bool operator==(const ECCustomerRemarksModel &) const = default;
};
