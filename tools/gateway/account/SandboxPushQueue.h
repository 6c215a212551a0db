#pragma once

#include "SandboxService.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>
#include <mutex>
#include <utility>

// The push service's side of the sandbox: a queue of messages for the signed-in device. The
// app's desktop push channel long-polls "/push/poll" (header "x-session-token", the signed-in
// session's token, in place of the signed "token" of business requests; query "wait", in ms, at
// most MaxWaitMs, and "ack", the highest "seq" it has received) and gets every message not yet
// acknowledged, or an empty list when the wait ran out. A message leaves the queue only once a
// later poll acknowledges it, so one whose poll was cut off is handed out again. "/push/send"
// (body: one message) queues a message, as the platform's push service would. Each message is an
// object: {"kind": "notice", "orderType", "orderNum", "authCode"} for a notification the user
// taps, {"kind": "instruction", "type", "message"} for a silent instruction; the queue adds "seq".
//
// Thread-safe: the gateway's worker threads call it concurrently.
class SandboxPushQueue : public SandboxService
{
public:
    static constexpr const char *PollPath = "/push/poll";
    static constexpr const char *SendPath = "/push/send";
    static constexpr int MaxWaitMs = 25000;
    static constexpr int SliceMs = 20;

    bool handles(const QString &routeKey) const override;
    // Only plain paths: a gateway API of that name is no poll.
    bool claims(const RequestContext &request) const override { return !request.isApi && handles(request.routeKey); }
    SandboxAnswer answer(const RequestContext &request) override;
    void reset() override { clear(); }
    // The long poll is the push channel itself, never a fixture.
    bool yieldsToRuntimeFixtures() const override { return false; }

    void enqueue(const QJsonObject &message);
    void clear();
    int pending() const;

    // `pause(ms)` waits and answers true when the gateway is stopping. Answers status and body.
    std::pair<int, QByteArray> answer(const QString &routeKey, const QString &token, const QString &sessionToken,
                                      const QJsonObject &body, const QString &waitParam, const QString &ackParam,
                                      const std::function<bool(int)> &pause);

private:
    mutable std::mutex m_mutex;
    QList<QJsonObject> m_messages; // each with its "seq", oldest first
    qint64 m_nextSeq = 1;
};
