#pragma once
// The promoter tab's answer ("ec/guideCustomer/queryCustomerTuikeInfo"): groups of label and
// value rows the server composes; a group or row of type "1" leads to the customer's promoter
// performance page. Main thread.

#include "QNBaseModel.h"

#include <QList>
#include <QString>

// One row of a group; `subSet` is text here, carried and not shown.
struct ECMyCustomerDetailDistributionSubSetModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString lable MEMBER lable)
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(QString subSet MEMBER subSet)

public:
    QString lable;
    QString value;
    QString type;
    QString subSet;

    bool operator==(const ECMyCustomerDetailDistributionSubSetModel &) const = default;
};

// One group: a heading and its rows.
struct ECMyCustomerDetailDistributionTuikeInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString lable MEMBER lable)
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(QList<ECMyCustomerDetailDistributionSubSetModel> subSet MEMBER subSet)

public:
    QString lable;
    QString value;
    QString type;
    QList<ECMyCustomerDetailDistributionSubSetModel> subSet;

    static inline const QString kOpensPerformance = QStringLiteral("1");

    bool operator==(const ECMyCustomerDetailDistributionTuikeInfoModel &) const = default;
};

struct ECMyCustomerDetailDistributionDataModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QList<ECMyCustomerDetailDistributionTuikeInfoModel> tuikeInfo MEMBER tuikeInfo)

public:
    QList<ECMyCustomerDetailDistributionTuikeInfoModel> tuikeInfo;

    bool operator==(const ECMyCustomerDetailDistributionDataModel &) const = default;
};

// The whole answer; the tab maps `data` directly.
struct ECMyCustomerDetailDistributionModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString errcode MEMBER errcode)
    Q_PROPERTY(QString errmsg MEMBER errmsg)
    Q_PROPERTY(QString monitorTrackId MEMBER monitorTrackId)
    Q_PROPERTY(QString globalTicket MEMBER globalTicket)
    Q_PROPERTY(ECMyCustomerDetailDistributionDataModel data MEMBER data)

public:
    QString errcode;
    QString errmsg;
    QString monitorTrackId;
    QString globalTicket;
    ECMyCustomerDetailDistributionDataModel data;

    bool operator==(const ECMyCustomerDetailDistributionModel &) const = default;
};
