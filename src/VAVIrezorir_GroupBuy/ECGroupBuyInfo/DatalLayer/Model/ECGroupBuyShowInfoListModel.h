#pragma once
// The community information "社区管理" shows, as getCommunityInfo answers it: the rows of the
// basic information and of the receiving account (label, value, kind chosen by the server) and
// the hints behind the icons of two row kinds. Only displayed; kept in memory. Main thread.

#include "QNBaseModel.h"
#include "QNCommonCellModel.h"

#include <QList>
#include <QString>
#include <QStringList>

struct ECGroupBuyShowInfoListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 enableStatus MEMBER enableStatus)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(QStringList wechatLedgermessage MEMBER wechatLedgermessage)
    Q_PROPERTY(qint64 weChatLedger MEMBER weChatLedger)

public:
    // 1 hides the hint icon of the rows of kind 99.
    qint64 enableStatus = 0;
    QString message;
    QStringList wechatLedgermessage;
    // 1 hides the hint icon of the rows of kind 98.
    qint64 weChatLedger = 0;
    QList<QNCommonCellModelPtr> keyValues;
    QList<QNCommonCellModelPtr> payInfo;
};
