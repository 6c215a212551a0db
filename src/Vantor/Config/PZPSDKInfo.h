#pragma once
// The credentials the host registered the container with, and the access token the container's
// server issued for them. Turned into and read from a JSON object whose keys are the field
// names. Holds the secret, token and salt: stored only in secure storage, never logged.

#include <QJsonObject>
#include <QObject>
#include <QString>

class PZPSDKInfo
{
    Q_GADGET
    Q_PROPERTY(QString sdkKey MEMBER sdkKey)
    Q_PROPERTY(QString sdkSecret MEMBER sdkSecret)
    Q_PROPERTY(QString bundleId MEMBER bundleId)
    Q_PROPERTY(QString accessToken MEMBER accessToken)
    Q_PROPERTY(QString signSalt MEMBER signSalt)
    Q_PROPERTY(qint64 expiresIn MEMBER expiresIn)
    Q_PROPERTY(QString timestamp MEMBER timestamp)
public:
    QString sdkKey;
    QString sdkSecret;
    QString bundleId;
    QString accessToken;
    QString signSalt;
    qint64 expiresIn = 0;
    // When the token was asked for, in milliseconds since 1970.
    QString timestamp;

    static PZPSDKInfo fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
    // The key with all but its first and last four characters hidden, for a log line.
    static QString masked(const QString &value);
};
