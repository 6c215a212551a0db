#pragma once
// The guide's commission account as the account query answers it: the figures (texts exactly as
// the server sends them, never parsed or rounded), the withdrawal state and the identifiers the
// withdrawal page is opened with, and the settlement explanation texts. Mapped by QNModelMapper;
// values; any thread.

#include "QNBaseModel.h"

#include <QList>
#include <QString>
#include <QStringList>

struct ECGuideCommissionAccountDetailInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString unrecordedCommissionAmount MEMBER unrecordedCommissionAmount)
    Q_PROPERTY(QString unsettledCommissionAmount MEMBER unsettledCommissionAmount)
    Q_PROPERTY(QString settlingCommissionAmount MEMBER settlingCommissionAmount)
    Q_PROPERTY(QString settledCommissionAmount MEMBER settledCommissionAmount)
    Q_PROPERTY(qint64 showWithdrawal MEMBER showWithdrawal)
    Q_PROPERTY(QString merchantFid MEMBER merchantFid)
    Q_PROPERTY(QString withdrawalStoreId MEMBER withdrawalStoreId)

public:
    QString unrecordedCommissionAmount;
    QString unsettledCommissionAmount;
    QString settlingCommissionAmount;
    QString settledCommissionAmount;
    // 0 greyed, 1 withdraw, 2 see the pending list, 3 hidden; any other leaves the button.
    qint64 showWithdrawal = 0;
    QString merchantFid;
    QString withdrawalStoreId;

    bool operator==(const ECGuideCommissionAccountDetailInfoModel &) const = default;
};

struct ECGuideRewardDetailModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(ECGuideCommissionAccountDetailInfoModel commissionAccountDetail MEMBER commissionAccountDetail)
    Q_PROPERTY(QStringList dataDescList MEMBER dataDescList)

public:
    ECGuideCommissionAccountDetailInfoModel commissionAccountDetail;
    QStringList dataDescList;

    bool operator==(const ECGuideRewardDetailModel &) const = default;
};

// One row of the reward account page's table.
struct ECGuideRewardDetailCellInfoModel : QNBaseModel
{
    QString title;
    bool showArrow = true;
    QString detail;
};
