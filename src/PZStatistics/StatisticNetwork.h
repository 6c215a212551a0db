#pragma once
// The statistics HTTP client: posts through one QNetworkAccessManager on the main thread and
// answers on the main thread. Any 2xx status reaches the success callback with the body as raw
// bytes; whether that body accepts the upload is the caller's judgement (StatisticsTask). Plain http is refused except to a loopback host (the development server);
// a refused request reports a failure on the next turn of the event loop.

#include "StatisticsConfiguration.h"
#include "StatisticsRequestSerializer.h"

#include <QObject>

class QNetworkAccessManager;

class StatisticNetwork : public QObject, public INetwork
{
    Q_OBJECT
public:
    explicit StatisticNetwork(bool requestBodyGZiped, QObject *parent = nullptr);
    ~StatisticNetwork() override;

    QPointer<QNetworkReply> GET(const QString &url, const QVariant &parameters, Success success, Failure failure) override;
    QPointer<QNetworkReply> POST(const QString &url, const QVariant &parameters, Success success, Failure failure) override;

    StatisticsRequestSerializer &requestSerializer() { return m_serializer; }
    // Whether a request to `url` may leave the app: https anywhere, http only to loopback.
    static bool isAllowedUrl(const QUrl &url);

private:
    QPointer<QNetworkReply> send(const QByteArray &method, const QString &url, const QVariant &parameters,
                                 Success success, Failure failure);

    StatisticsRequestSerializer m_serializer;
    QNetworkAccessManager *m_manager = nullptr;
};
