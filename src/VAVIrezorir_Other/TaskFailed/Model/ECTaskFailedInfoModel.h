/*
 * Holds the values that QNModelMapper fills from two replies: a page of failed sends with its
 * overall count, and the list of sends that a batch resend could not deliver. Each reply type
 * wraps a list of row structs, and the mapped fields are exposed as gadget properties. The rows
 * are plain values compared member by member; ticking state lives beside the reply fields in the
 * failed-send row, so the same object carries both server data and the page's choice.
 */
#pragma once
// The failed sends of a coupon-sending task (one page of the list) and the answer of a batch
// resend (the sends that failed again).

#include "QNBaseModel.h"

#include <QList>
#include <QString>

struct ECTaskFailedItemInfoModel : QNBaseModel
{
    // The class info ties the property subTaskId to the reply key "id"; the other properties are
    // declared without such an entry.
    Q_GADGET
    Q_CLASSINFO("qn.key.subTaskId", "id")
    Q_PROPERTY(qint64 mainId MEMBER mainId)
    Q_PROPERTY(qint64 subTaskId MEMBER subTaskId)
    Q_PROPERTY(qint64 pid MEMBER pid)
    Q_PROPERTY(qint64 storeId MEMBER storeId)
    Q_PROPERTY(qint64 wid MEMBER wid)
    Q_PROPERTY(qint64 mainTaskId MEMBER mainTaskId)
    Q_PROPERTY(QString wName MEMBER wName)
    Q_PROPERTY(qint64 templateId MEMBER templateId)
    Q_PROPERTY(QString templateName MEMBER templateName)
    Q_PROPERTY(qint64 status MEMBER status)
    Q_PROPERTY(qint64 failCode MEMBER failCode)
    Q_PROPERTY(qint64 supportResend MEMBER supportResend)
    Q_PROPERTY(QString reason MEMBER reason)
    Q_PROPERTY(qint64 createTime MEMBER createTime)
    Q_PROPERTY(qint64 updateTime MEMBER updateTime)
    Q_PROPERTY(qint64 isRepeat MEMBER isRepeat)

public:
    qint64 mainId = 0;
    qint64 subTaskId = 0; // the row's id: what a resend sends
    qint64 pid = 0;
    qint64 storeId = 0;
    qint64 wid = 0; // the customer
    qint64 mainTaskId = 0;
    QString wName;
    qint64 templateId = 0;
    QString templateName;
    qint64 status = 0;
    qint64 failCode = 0;
    qint64 supportResend = 0; // 1: may be sent again
    QString reason;
    qint64 createTime = 0;
    qint64 updateTime = 0;
    qint64 isRepeat = 0; // 1: already sent again
    // Chosen in batch mode; never part of the reply.
    bool isChoosed = false;

    // The defaulted comparison includes isChoosed, so two rows with the same reply data differ
    // once one of them is ticked.
    bool operator==(const ECTaskFailedItemInfoModel &) const = default;
};
Q_DECLARE_METATYPE(ECTaskFailedItemInfoModel)

struct ECTaskFailedInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QList<ECTaskFailedItemInfoModel> pageList MEMBER pageList)
    Q_PROPERTY(qint64 totalCount MEMBER totalCount)

public:
    QList<ECTaskFailedItemInfoModel> pageList;
    // Counts the whole result, not this page: pageList may hold 10 rows while this says 23, and
    // the view model pages on the difference.
    qint64 totalCount = 0;

    bool operator==(const ECTaskFailedInfoModel &) const = default;
};
Q_DECLARE_METATYPE(ECTaskFailedInfoModel)

struct ECTaskFailureCouponModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 cardTemplateId MEMBER cardTemplateId)
    Q_PROPERTY(QString cardTemplateName MEMBER cardTemplateName)
    Q_PROPERTY(qint64 wid MEMBER wid)
    Q_PROPERTY(QString widName MEMBER widName)
    Q_PROPERTY(qint64 failureNum MEMBER failureNum)
    Q_PROPERTY(qint64 reasonId MEMBER reasonId)
    Q_PROPERTY(QString reason MEMBER reason)

public:
    qint64 cardTemplateId = 0;
    QString cardTemplateName;
    qint64 wid = 0;
    QString widName;
    // This row carries no sub-task id, so a repeated failure cannot be matched by id to the
    // ECTaskFailedItemInfoModel it came from.
    qint64 failureNum = 0;
    qint64 reasonId = 0;
    QString reason;

    bool operator==(const ECTaskFailureCouponModel &) const = default;
};
Q_DECLARE_METATYPE(ECTaskFailureCouponModel)

struct ECTaskResendFiltedTaskModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QList<ECTaskFailureCouponModel> failureCouponList MEMBER failureCouponList)

public:
    // Empty or missing when every resend went out.
    QList<ECTaskFailureCouponModel> failureCouponList;

    bool operator==(const ECTaskResendFiltedTaskModel &) const = default;
};
Q_DECLARE_METATYPE(ECTaskResendFiltedTaskModel)
