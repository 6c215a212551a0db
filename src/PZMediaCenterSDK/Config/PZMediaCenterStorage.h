#pragma once
// Our object-storage client: one signed PUT of an object to the bucket's endpoint in a region,
// streamed from a file (or from bytes), with upload progress. Requests are signed with the
// temporary credentials handed to each upload; nothing of them is logged or stored.

#include <QByteArray>
#include <QString>
#include <functional>

struct PZMediaCenterCredentials
{
    QString secretId;
    QString secretKey;
    QString sessionToken;
    bool isEmpty() const { return secretId.isEmpty() && secretKey.isEmpty() && sessionToken.isEmpty(); }
};

class PZMediaCenterTransferManager
{
public:
    using ProgressBlock = std::function<void(qint64 bytesSent, qint64 totalBytesSent, qint64 totalBytesExpected)>;
    // An empty error text means the object was stored.
    using FinishBlock = std::function<void(const QString &error)>;

    struct Upload
    {
        QString bucket;
        QString object;
        QString filePath; // sent from the file when set, else `body`
        QByteArray body;
        PZMediaCenterCredentials credentials;
    };

    PZMediaCenterTransferManager(QString region, QString endpointTemplate);
    QString region() const { return m_region; }
    // The object's address: the endpoint with {bucket} and {region} filled in, then the key.
    QString objectUrl(const QString &bucket, const QString &object) const;
    // Starts the PUT; start on the GUI thread, callbacks run there.
    void upload(const Upload &upload, ProgressBlock progress, FinishBlock finish) const;

    // The request's Authorization value: HMAC-SHA1 signature over the method, the path and
    // the host, keyed by the credential's secret and valid for `keyTime` ("start;end" seconds).
    static QByteArray authorization(const PZMediaCenterCredentials &credentials, const QByteArray &method,
                                    const QByteArray &path, const QByteArray &host, const QByteArray &keyTime);

private:
    QString m_region;
    QString m_endpointTemplate;
};
