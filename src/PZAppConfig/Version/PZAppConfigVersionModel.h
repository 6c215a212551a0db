#pragma once
// The configuration server's version answer, mapped by property name ("description" -> desc).

#include <QObject>
#include <QString>

struct PZAppConfigVersionModel
{
    Q_GADGET
    Q_CLASSINFO("qn.key.desc", "description")
    Q_PROPERTY(bool hasNew MEMBER hasNew)
    Q_PROPERTY(quint64 isForceUp MEMBER isForceUp)
    Q_PROPERTY(QString desc MEMBER desc)
    Q_PROPERTY(QString url MEMBER url)
    Q_PROPERTY(QString appAuthChange MEMBER appAuthChange)
    Q_PROPERTY(QString version MEMBER version)
    Q_PROPERTY(QString scoreUrl MEMBER scoreUrl)
    Q_PROPERTY(QString phone MEMBER phone)
    Q_PROPERTY(qint64 timestamp MEMBER timestamp)

public:
    bool hasNew = false;
    quint64 isForceUp = 0; // 0 not forced, 1 forced on Wi-Fi only, 2 forced
    QString desc;
    QString url;
    QString appAuthChange;
    QString version;
    QString scoreUrl;
    QString phone;
    qint64 timestamp = 0;
};
