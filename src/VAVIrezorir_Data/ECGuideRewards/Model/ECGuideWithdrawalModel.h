#pragma once
// The receiving account and the amount available of one withdrawal, as the account query of the
// withdrawal page answers it. withDrawalType numbers the kinds as the settlement account does: 1
// bank card, 2 Alipay, 3 messaging wallet. Mapped by QNModelMapper; values; any thread.

#include "QNBaseModel.h"

#include <QString>

struct ECGuideWithdrawalAccountDetailModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 withDrawalType MEMBER withDrawalType)
    Q_PROPERTY(QString weChatNickName MEMBER weChatNickName)
    Q_PROPERTY(QString weChatRealName MEMBER weChatRealName)
    Q_PROPERTY(QString aliName MEMBER aliName)
    Q_PROPERTY(QString aliAccount MEMBER aliAccount)
    Q_PROPERTY(QString accountName MEMBER accountName)
    Q_PROPERTY(QString bankNum MEMBER bankNum)
    Q_PROPERTY(QString withDrawalTotalAmount MEMBER withDrawalTotalAmount)

public:
    qint64 withDrawalType = 0;
    QString weChatNickName;
    QString weChatRealName;
    QString aliName;
    QString aliAccount;
    QString accountName;
    QString bankNum;
    QString withDrawalTotalAmount;

    bool operator==(const ECGuideWithdrawalAccountDetailModel &) const = default;
};

struct ECGuideWithdrawalModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(ECGuideWithdrawalAccountDetailModel withDrawAccountDetail MEMBER withDrawAccountDetail)

public:
    ECGuideWithdrawalAccountDetailModel withDrawAccountDetail;

    bool operator==(const ECGuideWithdrawalModel &) const = default;
};
