#pragma once
// One HTTP exchange from the moment its request is about to go until it finishes or fails: the
// request as sent, the response, timings, lengths on the wire, the content type and the flat
// dictionary form (and back). Made, changed and read on the network recorder's queue; the page
// link is weak because the page may go away on the GUI thread at any time.

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QNetworkRequest>
#include <QPair>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

struct PZURLSessionTaskTransactionMetrics
{
    QString requestUrl;
    // Seconds since 1970; nothing for a step that did not happen.
    std::optional<double> fetchStartDate, domainLookupStartDate, domainLookupEndDate, connectStartDate,
        secureConnectionStartDate, secureConnectionEndDate, connectEndDate, requestStartDate, requestEndDate,
        responseStartDate, responseEndDate;
    QString networkProtocolName;
    bool proxyConnection = false;
    bool reusedConnection = false;
    qint64 resourceFetchType = 0;
};

struct PZURLSessionTaskMetrics
{
    QList<PZURLSessionTaskTransactionMetrics> transactionMetrics;
    double taskIntervalStart = 0;    // seconds since 1970
    double taskIntervalDuration = 0; // seconds
    quint64 redirectCount = 0;
};

struct PZNetworkTaskAPIUsage
{
    QString taskSessionIdentify;
    double taskPriority = 0;
};

struct PZNetworkTaskSessionConfigAPIUsage
{
    bool sessionConfigShouldUsePipeliningEnabled = false;
    double sessionConfigTimeoutIntervalForRequest = 0;
    double sessionConfigTimeoutIntervalForResource = 0;
    qint64 sessionConfigHTTPMaximumConnectionsPerHost = 0;
};

// The response as the recorder keeps it.
struct PZHTTPResponse
{
    QString url;
    int statusCode = 0;
    QByteArray reasonPhrase;
    QByteArray httpVersion = "HTTP/1.1"; // empty: not known
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray header(const QByteArray &name) const;
    QString mimeType() const; // the Content-Type without its parameters
};

class PZNetworkTransaction
{
public:
    enum State { Unstarted = 0, AwaitingResponse = 1, ReceivingData = 2, Finished = 3, Failed = 4 };
    enum ContentType { Json = 0, Xml = 1, Other = 3, Text = 4, Unknown = 5 };

    QPointer<QObject> viewController;
    QString requestID;
    QString traceID;
    qint64 requestIndex = 0;
    QNetworkRequest request;
    QByteArray requestMethod = "GET";
    QByteArray requestBody; // the body bytes as sent; empty for none
    bool hasRequestBody = false;
    std::optional<PZHTTPResponse> response;
    qint64 requestLengthValue = 0;
    qint64 responseLengthValue = 0;
    QString requestMechanism;
    int transactionState = Unstarted;
    std::optional<QString> error;
    double startTimeValue = 0; // seconds since 1970
    double endTime = 0;
    double latencyValue = 0;  // seconds
    double durationValue = 0; // seconds
    int netQualityAtStart = 0;
    int netQualityAtEnd = 0;
    qint64 receivedDataLength = 0;
    QByteArray responseBody;
    QString responseDataMD5;
    bool repeated = false;
    bool isUsingURLSession = false;
    std::optional<PZNetworkTaskAPIUsage> sessionTaskAPIUsage;
    std::optional<PZNetworkTaskSessionConfigAPIUsage> sessionConfigAPIUsage;

    void setTaskMetrics(const std::optional<PZURLSessionTaskMetrics> &metrics);
    const std::optional<PZURLSessionTaskMetrics> &taskMetrics() const { return m_taskMetrics; }
    bool useURLSessionTaskMetrics() const { return m_taskMetrics.has_value(); }

    // From the metrics when present, else the stored values.
    double startTime() const;
    double latency() const;
    double duration() const;

    int responseContentType();
    qint64 requestLength();
    qint64 responseLength();
    QString description() const;

    static std::optional<QString> readableStringFromTransactionState(int state);
    QJsonObject dictionaryFromAllProperty();
    static std::unique_ptr<PZNetworkTransaction> transactionFromPropertyDictionary(const QJsonObject &dictionary);

private:
    std::optional<PZURLSessionTaskMetrics> m_taskMetrics;
    std::optional<int> m_contentType;
};
