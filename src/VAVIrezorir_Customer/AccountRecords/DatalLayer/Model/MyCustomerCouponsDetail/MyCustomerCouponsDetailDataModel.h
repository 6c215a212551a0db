/*
 * Stores the coupon list's answer as plain values: the page model owns its coupons by value and
 * carries the total beside them. Each field appears twice, as a Q_PROPERTY that reaches it by name
 * through the meta-object and as the member that stores it, so a new mapped field needs both
 * lines. MyCustomerCouponsDetailViewModel maps a page object into the data model and hands its
 * rows and total to the inherited paging.
 */
#pragma once
// The coupons a customer holds, as the coupon list answers them: one coupon (its name, kind and
// value, validity text) and one answered page. Amounts are doubles. Value types; any thread.

#include "QNBaseModel.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <memory>

struct MyCustomerCouponsDetailPageListModel : QNBaseModel
{
    // Q_GADGET leaves the access level at private, so the `public:` after the properties is what
    // keeps the fields reachable.
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(qint64 type MEMBER type)
    Q_PROPERTY(double cashTicketAmt MEMBER cashTicketAmt)
    Q_PROPERTY(double discount MEMBER discount)
    Q_PROPERTY(QString imageUrl MEMBER imageUrl)
    Q_PROPERTY(QString expireDateString MEMBER expireDateString)
    Q_PROPERTY(QString detail MEMBER detail)
    Q_PROPERTY(qint64 status MEMBER status)
    Q_PROPERTY(qint64 expireDateType MEMBER expireDateType)
    Q_PROPERTY(qint64 startDate MEMBER startDate)
    Q_PROPERTY(qint64 expireDate MEMBER expireDate)
    Q_PROPERTY(qint64 startDayCount MEMBER startDayCount)
    Q_PROPERTY(qint64 expDayCount MEMBER expDayCount)

public:
    QString name;
    // 0 cash amount, 1 discount, 2 picture.
    qint64 type = 0;
    double cashTicketAmt = 0;
    double discount = 0;
    QString imageUrl;
    QString expireDateString;
    QString detail;
    qint64 status = 0;
    qint64 expireDateType = 0;
    qint64 startDate = 0;
    qint64 expireDate = 0;
    qint64 startDayCount = 0;
    qint64 expDayCount = 0;

    // Compares the base part and all fields, doubles exactly: a discount computed as 0.1 + 0.2
    // does not equal 0.3.
    bool operator==(const MyCustomerCouponsDetailPageListModel &) const = default;
};

struct MyCustomerCouponsDetailDataModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QList<MyCustomerCouponsDetailPageListModel> pageList MEMBER pageList)
    Q_PROPERTY(qint64 totalCount MEMBER totalCount)
    Q_PROPERTY(qint64 pageSize MEMBER pageSize)
    Q_PROPERTY(qint64 pageNum MEMBER pageNum)

public:
    QList<MyCustomerCouponsDetailPageListModel> pageList;
    // Reported to the paging together with the rows; it is the answer's own figure, not derived
    // from pageList.size().
    qint64 totalCount = 0;
    qint64 pageSize = 0;
    qint64 pageNum = 0;

    bool operator==(const MyCustomerCouponsDetailDataModel &) const = default;
};

using MyCustomerCouponsDetailPageListModelPtr = std::shared_ptr<MyCustomerCouponsDetailPageListModel>;

Q_DECLARE_METATYPE(MyCustomerCouponsDetailPageListModel)
Q_DECLARE_METATYPE(MyCustomerCouponsDetailDataModel)
