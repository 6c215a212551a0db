/*
 * Holds the values mapped from the two list replies: coupons arrive as a bare array of
 * ECTaskDetailCouponsModel, customers as an ECTaskDetailCustomerModel, which is one page of rows
 * with a total.
 */
#pragma once
// The coupons and the customers of a coupon-sending task, as its two drill-down lists show them.

#include "QNBaseModel.h"

#include <QList>
#include <QString>

struct ECTaskDetailCouponsModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 cardTemplateId MEMBER cardTemplateId)
    Q_PROPERTY(qint64 type MEMBER type)
    Q_PROPERTY(qint64 number MEMBER number)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString subName MEMBER subName)

public:
    qint64 cardTemplateId = 0;
    qint64 type = 0;
    qint64 number = 0; // how many of this coupon
    QString name;
    QString subName;

    bool operator==(const ECTaskDetailCouponsModel &) const = default;
};
Q_DECLARE_METATYPE(ECTaskDetailCouponsModel)

struct ECTaskDetailCustomerInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString nickname MEMBER nickname)
    Q_PROPERTY(QString headurl MEMBER headurl)
    Q_PROPERTY(qint64 wid MEMBER wid)

public:
    QString nickname;
    QString headurl; // avatar address
    qint64 wid = 0;

    // Needed by ECTaskDetailCustomerModel too, whose defaulted comparison compares pageList
    // element by element.
    bool operator==(const ECTaskDetailCustomerInfoModel &) const = default;
};
Q_DECLARE_METATYPE(ECTaskDetailCustomerInfoModel)

struct ECTaskDetailCustomerModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 totalCount MEMBER totalCount)
    Q_PROPERTY(QList<ECTaskDetailCustomerInfoModel> pageList MEMBER pageList)

public:
    // Counts the customers of all pages together, not of this one: with 25 here and 20 rows
    // loaded, another page is offered.
    qint64 totalCount = 0;
    QList<ECTaskDetailCustomerInfoModel> pageList;

    bool operator==(const ECTaskDetailCustomerModel &) const = default;
};
Q_DECLARE_METATYPE(ECTaskDetailCustomerModel)
