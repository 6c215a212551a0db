#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>
#include <mutex>
#include <utility>

// The push service's side of the sandbox: a queue of messages for the signed-in device. The
// app's desktop push channel long-polls "/push/poll" (header "token"; query or body "wait", in
// ms, at most MaxWaitMs) and gets every queued message at once, or an empty list when the wait
// ran out; "/push/send" (body: one message) queues a message, as the platform's push service
// would. Each message is an object: {"kind": "notice", "orderType", "orderNum", "authCode"} for
// a notification the user taps, {"kind": "instruction", "type", "message"} for a silent
// instruction.
//
// Thread-safe: the gateway's worker threads call it concurrently.
class SandboxPushQueue
{
public:
    static constexpr const char *PollPath = "/push/poll";
    static constexpr const char *SendPath = "/push/send";
    static constexpr int MaxWaitMs = 25000;
    static constexpr int SliceMs = 20;

    static bool handles(const QString &routeKey);

    void enqueue(const QJsonObject &message);
    void clear();
    int pending() const;

    // `pause(ms)` waits and answers true when the gateway is stopping. Answers status and body.
    std::pair<int, QByteArray> answer(const QString &routeKey, const QString &token, const QString &sessionToken,
                                      const QJsonObject &body, const QString &waitParam,
                                      const std::function<bool(int)> &pause);

private:
    mutable std::mutex m_mutex;
    QList<QJsonObject> m_messages;
};
