#include "PushChannel.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrlQuery>

namespace platform {

namespace {

class DesktopPushChannel : public PushChannel
{
public:
    DesktopPushChannel(int waitMs, int retryMs)
        : m_waitMs(waitMs)
        , m_retryMs(retryMs)
    {
        // The push queue is on this machine's loopback: no proxy stands between.
        m_network.setProxy(QNetworkProxy::NoProxy);
        m_retry.setSingleShot(true);
        connect(&m_retry, &QTimer::timeout, this, [this] { poll(); });
    }

    ~DesktopPushChannel() override { stop(); }

    void start(const Endpoint &endpoint) override
    {
        stop();
        m_endpoint = endpoint;
        m_running = true;
        m_refusedToken.clear();
        // A new start acknowledges nothing yet: whatever is still queued comes (again).
        m_lastSeq = 0;
        poll();
    }

    void stop() override
    {
        m_running = false;
        m_retry.stop();
        if (m_reply) {
            QNetworkReply *reply = m_reply;
            m_reply = nullptr;
            reply->abort();
            reply->deleteLater();
        }
    }

    bool isRunning() const override { return m_running; }

private:
    void poll()
    {
        if (!m_running || m_reply)
            return;
        const QString token = m_endpoint.token ? m_endpoint.token() : QString();
        // A session the queue refused has ended (signed out elsewhere, the account cancelled):
        // its token is not sent again, and the next session's token polls anew.
        if (token.isEmpty() || token == m_refusedToken || !m_endpoint.baseUrl.isValid()) {
            m_retry.start(m_retryMs);
            return;
        }
        QUrl url = m_endpoint.baseUrl;
        url.setPath(url.path() + QStringLiteral("/push/poll"));
        // "ack" tells the queue what has arrived, so it hands out only what has not.
        url.setQuery(QUrlQuery{{QStringLiteral("wait"), QString::number(m_waitMs)},
                               {QStringLiteral("ack"), QString::number(m_lastSeq)}});
        QNetworkRequest request(url);
        // The push queue answers the session's device without the signature business requests carry.
        request.setRawHeader("x-session-token", token.toUtf8());
        request.setTransferTimeout(m_waitMs + 10000);
        m_reply = m_network.get(request);
        QPointer<QNetworkReply> reply(m_reply);
        connect(m_reply, &QNetworkReply::finished, this, [this, reply, token] {
            if (!reply || reply != m_reply)
                return;
            m_reply = nullptr;
            reply->deleteLater();
            const QByteArray body = reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray();
            const bool delivered = !body.isEmpty() && deliver(body);
            if (!delivered && isSessionRefusal(body))
                m_refusedToken = token;
            if (!m_running)
                return;
            // A refused or broken answer waits before the next try, so a gateway that is down
            // or a session that ended is not polled in a tight loop.
            if (delivered)
                QTimer::singleShot(0, this, [this] { poll(); });
            else
                m_retry.start(m_retryMs);
        });
    }

    // The queue's answer to a token that is not the signed-in session's.
    static bool isSessionRefusal(const QByteArray &body)
    {
        const QJsonValue code = QJsonDocument::fromJson(body).object().value(QStringLiteral("errcode"));
        return code.toVariant().toString() == QLatin1String("401");
    }

    // True for a well-formed answer (with or without messages).
    bool deliver(const QByteArray &body)
    {
        const std::optional<QList<PushPollMessage>> messages = readPushPoll(body);
        if (!messages)
            return false;
        for (const PushPollMessage &message : *messages) {
            // A message handed out again (its acknowledgement was cut off) arrives once.
            if (message.seq > 0) {
                if (message.seq <= m_lastSeq)
                    continue;
                m_lastSeq = message.seq;
            }
            if (message.kind == PushPollMessage::Notice)
                emit noticeOpened(message.payload);
            else if (message.kind == PushPollMessage::Instruction)
                emit instructionReceived(message.payload);
            if (!m_running)
                break;
        }
        return true;
    }

    const int m_waitMs;
    const int m_retryMs;
    bool m_running = false;
    qint64 m_lastSeq = 0;
    Endpoint m_endpoint;
    QString m_refusedToken;
    QNetworkAccessManager m_network;
    QNetworkReply *m_reply = nullptr;
    QTimer m_retry;
};

std::unique_ptr<PushChannel> &installedPushChannel()
{
    static std::unique_ptr<PushChannel> channel;
    return channel;
}

} // namespace

std::optional<QList<PushPollMessage>> readPushPoll(const QByteArray &body)
{
    const QJsonObject answer = QJsonDocument::fromJson(body).object();
    const QJsonValue code = answer.value(QStringLiteral("errcode"));
    if (code.toVariant().toString() != QLatin1String("0"))
        return std::nullopt;
    const QJsonValue messages = answer.value(QStringLiteral("data")).toObject().value(QStringLiteral("messages"));
    if (!messages.isArray())
        return std::nullopt;
    QList<PushPollMessage> read;
    for (const QJsonValue &value : messages.toArray()) {
        const QJsonObject message = value.toObject();
        PushPollMessage item;
        item.seq = message.value(QStringLiteral("seq")).toInteger();
        const QString kind = message.value(QStringLiteral("kind")).toString();
        if (kind == QLatin1String("notice")) {
            item.kind = PushPollMessage::Notice;
            item.payload = {{QStringLiteral("orderType"), message.value(QStringLiteral("orderType")).toVariant()},
                            {QStringLiteral("orderNum"), message.value(QStringLiteral("orderNum")).toVariant()},
                            {QStringLiteral("authCode"), message.value(QStringLiteral("authCode")).toVariant()}};
        } else if (kind == QLatin1String("instruction")) {
            // The instruction's payload is JSON text; a sender that put the object itself is
            // read the same way.
            item.kind = PushPollMessage::Instruction;
            const QJsonValue payload = message.value(QStringLiteral("message"));
            QVariant text = payload.toVariant();
            if (payload.isObject())
                text = QString::fromUtf8(QJsonDocument(payload.toObject()).toJson(QJsonDocument::Compact));
            item.payload = {{QStringLiteral("type"), message.value(QStringLiteral("type")).toVariant()},
                            {QStringLiteral("message"), text}};
        }
        read.append(item);
    }
    return read;
}

void TestPushChannel::start(const Endpoint &endpoint)
{
    m_endpoint = endpoint;
    m_running = true;
}

PushChannel &PushChannel::instance()
{
    std::unique_ptr<PushChannel> &channel = installedPushChannel();
    if (!channel) {
        channel = makeDesktopPushChannel();
        // Its network objects must go while the application still exists, not at static
        // destruction after it.
        if (QCoreApplication *app = QCoreApplication::instance())
            QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] { installedPushChannel().reset(); });
    }
    return *channel;
}

void PushChannel::setInstance(std::unique_ptr<PushChannel> channel)
{
    installedPushChannel() = std::move(channel);
}

std::unique_ptr<PushChannel> makeDesktopPushChannel(int waitMs, int retryMs)
{
    return std::make_unique<DesktopPushChannel>(waitMs, retryMs);
}

} // namespace platform

#include "moc_PushChannel.cpp"
