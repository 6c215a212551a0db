#pragma once
// One upload of up to 50 events: posts them as one request and retries a failed send 3 seconds
// later until maxRetryCount sends are made. A send counts as delivered only when the server's
// answer is an envelope that says success; any other answer (an HTML page from a proxy or a
// captive portal, an error code, no body) is a failed send, so the events stay for the next try. Lives on the main thread (HTTP callbacks and resend
// timers run there); owned by its session from creation until success or giving up.

#include "StatisticsObject.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <atomic>

class QNetworkReply;
class StatisticsConfiguration;
class StatisticsTask;

// What a task needs of the session that runs it: the configuration it sends with (address,
// method, network, retries) and the four reports.
class StatisticsTaskDelegate
{
public:
    virtual ~StatisticsTaskDelegate() = default;
    virtual StatisticsConfiguration *configuration() const = 0;
    virtual void taskSuccess(StatisticsTask *task) = 0;
    virtual void taskFailOne(StatisticsTask *task, const QString &error) = 0;
    virtual void taskFail(StatisticsTask *task) = 0;
    virtual void taskWillResend(StatisticsTask *task) = 0;
};

class StatisticsTask : public QObject
{
    Q_OBJECT
public:
    enum State : qint64 { Idle = 0, Sending = 1, WaitingResend = 2, Delivered = 3, GivenUp = 4 };

    // `session` must outlive the task; it also becomes the task's delegate when set as such.
    StatisticsTask(const QList<StatisticsObject> &taskDatas, StatisticsTaskDelegate *session);
    ~StatisticsTask() override;

    StatisticsTaskDelegate *session() const { return m_session; }
    QList<StatisticsObject> taskDatas() const { return m_taskDatas; }
    qint64 state() const { return m_state.load(); }
    qint64 retryCount() const { return m_retryCount.load(); }
    QString url() const { return m_url; }
    QVariantList params() const { return m_params; }
    QString httpMethod() const { return m_httpMethod; }
    void setDelegate(StatisticsTaskDelegate *delegate) { m_delegate = delegate; }

    void start();
    void stop();
    void send();
    void resend();
    void retryDo();
    void increaseFailCount();
    void requestSuccessedWithResponseString(const QString &response);
    void requestFailedWithError(const QString &error);

    // Whether an answer of the statistics server accepts the upload: a JSON object whose
    // "errcode" (else "code") reads as the number 0, or without either code whose "success",
    // "isSucceed" or "result" is true. A success flag present and false always refuses.
    static bool isDeliveryAccepted(const QByteArray &answer);

    // Delay before a resend; tests shorten it.
    static int retryIntervalMs();
    static void setRetryIntervalMsForTesting(int ms);

private:
    StatisticsTaskDelegate *m_session;
    QList<StatisticsObject> m_taskDatas;
    std::atomic<qint64> m_state{Idle};
    std::atomic<qint64> m_retryCount{0};
    StatisticsTaskDelegate *m_delegate = nullptr;
    QString m_url;
    QVariantList m_params;
    QString m_httpMethod;
    QPointer<QNetworkReply> m_sessionTask;
    QTimer m_resendTimer;
};
