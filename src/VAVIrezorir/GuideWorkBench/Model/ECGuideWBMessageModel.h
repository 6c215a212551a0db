#pragma once
// The guide's message channels as the message-notice module reports them, and the list
// wrapper. Value types filled by QNModelMapper; a copy is a new, independent record.

#include "QNBaseModel.h"

#include <QList>
#include <QString>

struct ECGuideWBMessageInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString channelId MEMBER channelId)
    Q_PROPERTY(QString channelValue MEMBER channelValue)
    Q_PROPERTY(QString channelName MEMBER channelName)
    Q_PROPERTY(qint64 unReadCount MEMBER unReadCount)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString time MEMBER time)
    Q_PROPERTY(QString authCode MEMBER m_authCode)

public:
    QString channelId;
    QString channelValue;
    QString channelName;
    qint64 unReadCount = 0;
    // Title of the latest message.
    QString title;
    QString icon;
    // Milliseconds since 1970, as text.
    QString time;

    // The app's part of the permission codes ("...app#..." among ";"-separated parts). The first
    // such part replaces the stored value, so later reads answer the same; without one the
    // answer is empty and the stored value stays.
    QString authCode();
    QString storedAuthCode() const { return m_authCode; }
    void setAuthCode(const QString &code) { m_authCode = code; }

    bool operator==(const ECGuideWBMessageInfoModel &) const = default;

private:
    QString m_authCode;
};
Q_DECLARE_METATYPE(ECGuideWBMessageInfoModel)

struct ECGuideWBMessageModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QList<ECGuideWBMessageInfoModel> channelList MEMBER channelList)

public:
    QList<ECGuideWBMessageInfoModel> channelList;
    bool operator==(const ECGuideWBMessageModel &) const = default;
};
Q_DECLARE_METATYPE(ECGuideWBMessageModel)
