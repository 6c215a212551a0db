#pragma once
// The configuration server's answer envelope, mapped by property name. Plain value.

#include <QJsonValue>
#include <QObject>
#include <QString>

struct PZAppConfigResponse
{
    Q_GADGET
    Q_PROPERTY(QString errcode MEMBER errcode)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(QString globalTicket MEMBER globalTicket)
    Q_PROPERTY(QString monitorTrackId MEMBER monitorTrackId)
    Q_PROPERTY(QJsonValue data MEMBER data)

public:
    QString errcode;
    QString message;
    QString globalTicket;
    QString monitorTrackId;
    QJsonValue data;

    bool succeed() const { return errcode == QLatin1String("0"); }
};
