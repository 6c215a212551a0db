#pragma once
// The customer's general information as the server sends it ("ec/guideCustomer/queryCustomerGeneralInfo"):
// the header, the membership and trading figures described by the server, the account figures and
// the flags that decide which tabs the detail page offers. Main thread.

#include "QNBaseModel.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantList>

// A label and value the server describes; `subSet` nests further entries of the same kind
// (mapped as ECMyCustomerDetailSubSetModel elements).
struct ECMyCustomerDetailSubSetModel : QNBaseModel
{
    Q_GADGET
    Q_CLASSINFO("qn.element.subSet", "ECMyCustomerDetailSubSetModel")
    Q_PROPERTY(QString lable MEMBER lable)
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(QVariantList subSet MEMBER subSet)

public:
    QString lable;
    QString value;
    QString type;
    QVariantList subSet;

    // The nested entries as records (elements of another kind are skipped).
    QList<ECMyCustomerDetailSubSetModel> subSetModels() const;

    bool operator==(const ECMyCustomerDetailSubSetModel &) const = default;
};
Q_DECLARE_METATYPE(ECMyCustomerDetailSubSetModel)

struct ECMyCustomerDetailDataModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString nickname MEMBER nickname)
    Q_PROPERTY(QString phone MEMBER phone)
    Q_PROPERTY(QString headUrl MEMBER headUrl)
    Q_PROPERTY(QList<ECMyCustomerDetailSubSetModel> membershipLable MEMBER membershipLable)
    Q_PROPERTY(QString bargainIndex MEMBER bargainIndex)
    Q_PROPERTY(QList<ECMyCustomerDetailSubSetModel> tradeStatistics MEMBER tradeStatistics)
    Q_PROPERTY(double currentBalance MEMBER currentBalance)
    Q_PROPERTY(double cash MEMBER cash)
    Q_PROPERTY(qint64 currentPoint MEMBER currentPoint)
    Q_PROPERTY(qint64 couponCount MEMBER couponCount)
    Q_PROPERTY(bool isTuike MEMBER isTuike)
    Q_PROPERTY(bool isDisplayGuider MEMBER isDisplayGuider)
    Q_PROPERTY(bool isDisplayVisitRecord MEMBER isDisplayVisitRecord)
    Q_PROPERTY(bool isDisplayTrade MEMBER isDisplayTrade)
    Q_PROPERTY(qint64 source MEMBER source)
    Q_PROPERTY(QString lastConsumeTime MEMBER lastConsumeTime)

public:
    QString nickname;
    QString phone;
    QString headUrl;
    QList<ECMyCustomerDetailSubSetModel> membershipLable;
    // Shown as sent ("35%"); absent means "0%".
    QString bargainIndex;
    QList<ECMyCustomerDetailSubSetModel> tradeStatistics;
    // Amounts in double precision, `cash` too: a single-precision amount loses cents above
    // 100,000 (and shows 0.01 off well below).
    double currentBalance = 0;
    double cash = 0;
    qint64 currentPoint = 0;
    qint64 couponCount = 0;
    bool isTuike = false;
    bool isDisplayGuider = false;
    bool isDisplayVisitRecord = false;
    bool isDisplayTrade = false;
    qint64 source = 0;
    QString lastConsumeTime;

    bool operator==(const ECMyCustomerDetailDataModel &) const = default;
};

// The whole answer; the view model maps `data` directly.
struct ECMyCustomerDetailModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString errcode MEMBER errcode)
    Q_PROPERTY(QString errmsg MEMBER errmsg)
    Q_PROPERTY(QString globalTicket MEMBER globalTicket)
    Q_PROPERTY(QString monitorTrackId MEMBER monitorTrackId)
    Q_PROPERTY(ECMyCustomerDetailDataModel data MEMBER data)

public:
    QString errcode;
    QString errmsg;
    QString globalTicket;
    QString monitorTrackId;
    ECMyCustomerDetailDataModel data;

    bool operator==(const ECMyCustomerDetailModel &) const = default;
};
