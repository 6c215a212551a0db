/*
 * Keeps numbered messages in a list until a poll acknowledges them, and lets a poll wait for new
 * ones. Sending appends through enqueue(); polling first drops what was acknowledged, then looks
 * at the list at intervals until it holds something or the time is up. The mutex guards the list
 * and the counter and is taken in short scopes, so that senders get in while polls wait.
 */
#include "SandboxPushQueue.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

QByteArray sandboxPushCompact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QByteArray sandboxPushAnswer(const QJsonArray &messages)
{
    return sandboxPushCompact({{QStringLiteral("errcode"), QStringLiteral("0")},
                               {QStringLiteral("errmsg"), QStringLiteral("success")},
                               {QStringLiteral("data"), QJsonObject{{QStringLiteral("messages"), messages}}}});
}

} // namespace

bool SandboxPushQueue::handles(const QString &routeKey) const
{
    return routeKey == QLatin1String(PollPath) || routeKey == QLatin1String(SendPath);
}

SandboxAnswer SandboxPushQueue::answer(const RequestContext &request)
{
    const auto [status, body] = answer(request.routeKey, request.headers.value(QStringLiteral("x-session-token")),
                                       request.sessionToken, request.json, request.query.value(QStringLiteral("wait")),
                                       request.query.value(QStringLiteral("ack")), request.pause);
    return {status, body};
}

void SandboxPushQueue::enqueue(const QJsonObject &message)
{
    std::lock_guard lock(m_mutex);
    QJsonObject numbered = message;
    // Overwrites a seq the sender may have set. Number and append share one lock, so list order is
    // also seq order.
    numbered.insert(QStringLiteral("seq"), m_nextSeq++);
    m_messages.append(numbered);
}

void SandboxPushQueue::clear()
{
    std::lock_guard lock(m_mutex);
    // The counter runs on: a client that still sends ack 7 would otherwise drop new messages
    // numbered from 1.
    m_messages.clear();
}

int SandboxPushQueue::pending() const
{
    std::lock_guard lock(m_mutex);
    return int(m_messages.size());
}

std::pair<int, QByteArray> SandboxPushQueue::answer(const QString &routeKey, const QString &token,
                                                    const QString &sessionToken, const QJsonObject &body,
                                                    const QString &waitParam, const QString &ackParam,
                                                    const std::function<bool(int)> &pause)
{
    // Messages belong to the signed-in device only.
    if (sessionToken.isEmpty() || token != sessionToken)
        return {200, sandboxPushCompact({{QStringLiteral("errcode"), QStringLiteral("401")},
                                         {QStringLiteral("errmsg"), QStringLiteral("登录已失效")}})};
    if (routeKey == QLatin1String(SendPath)) {
        if (body.isEmpty())
            return {200, sandboxPushCompact({{QStringLiteral("errcode"), QStringLiteral("400")},
                                             {QStringLiteral("errmsg"), QStringLiteral("消息为空")}})};
        enqueue(body);
        return {200, sandboxPushAnswer({})};
    }
    bool ok = false;
    int waitMs = waitParam.toInt(&ok);
    if (!ok)
        waitMs = body.value(QStringLiteral("wait")).toInt(0);
    // 60000 is cut to 25000, and a negative wait becomes 0, which answers on the first pass.
    waitMs = qBound(0, waitMs, MaxWaitMs);
    // A missing or unreadable ack becomes 0, which removes nothing because seq starts at 1.
    const qint64 ack = ackParam.toLongLong();
    {
        // Done before the wait, or messages already received would end it at once.
        std::lock_guard lock(m_mutex);
        m_messages.removeIf([ack](const QJsonObject &message) {
            return message.value(QStringLiteral("seq")).toInteger() <= ack;
        });
    }
    // Time is counted in slices, not measured: a wait of 50 looks at 0, 20, 40 and 60, then
    // answers.
    for (int waited = 0;; waited += SliceMs) {
        {
            std::lock_guard lock(m_mutex);
            if (!m_messages.isEmpty() || waited >= waitMs) {
                QJsonArray messages;
                for (const QJsonObject &message : std::as_const(m_messages))
                    messages.append(message);
                return {200, sandboxPushAnswer(messages)};
            }
        }
        if (pause(SliceMs))
            return {503, sandboxPushCompact({{QStringLiteral("errcode"), QStringLiteral("503")},
                                             {QStringLiteral("errmsg"), QStringLiteral("gateway stopped")}})};
    }
}
