#pragma once
// The remote-log switch from the log server, mapped leniently from the answer's "data".

#include <QObject>
#include <QString>
#include <QVariantList>

struct PZRemoteLogDeployModel
{
    Q_GADGET
    Q_PROPERTY(QString signKey MEMBER signKey)
    Q_PROPERTY(bool openLog MEMBER openLog)
    Q_PROPERTY(bool autoLogPageTrack MEMBER autoLogPageTrack)
    Q_PROPERTY(QVariantList logLevels MEMBER logLevels)
    Q_PROPERTY(qint64 logCount MEMBER logCount)

public:
    QString signKey;
    bool openLog = false;
    bool autoLogPageTrack = false;
    QVariantList logLevels; // compared by integer value; numeric text counts
    qint64 logCount = 0;

    bool operator==(const PZRemoteLogDeployModel &) const = default;
    // Whether `level` is listed (the first element whose integer value equals it).
    bool listsLevel(quint64 level) const;
};

struct PZRemoteLogResponse
{
    Q_GADGET
    Q_PROPERTY(QString errcode MEMBER errcode)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(QString globalTicket MEMBER globalTicket)
    Q_PROPERTY(QString monitorTrackId MEMBER monitorTrackId)
    Q_PROPERTY(QVariant data MEMBER data)

public:
    QString errcode;
    QString message;
    QString globalTicket;
    QString monitorTrackId;
    QVariant data;
    bool succeed() const { return errcode == QLatin1String("0"); }
    bool operator==(const PZRemoteLogResponse &) const = default;
};
