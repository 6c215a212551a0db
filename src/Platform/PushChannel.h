#pragma once
// The push service: notifications the user taps and silent instructions the server sends to
// this device. A notice carries "orderType", "orderNum" and "authCode"; an instruction "type"
// and "message" (JSON text). The app hands both to the e-commerce router's dispatch actions,
// and nothing else does.
//
// The desktop form long-polls the gateway's push queue ("<base>/push/poll", header
// "x-session-token") for the signed-in session; the desktop has no notification tray of its own,
// so a notice arrives as tapped. TestPushChannel is the double tests install: it delivers what the test hands it.
// Main thread only; the channel that instance() answers lives until the process ends or it is
// replaced.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

namespace platform {

class PushChannel : public QObject
{
    Q_OBJECT
public:
    // Where to poll and with which session token (asked anew before every poll, so a renewed
    // token is used; an empty token, or one the queue refused as no session's, pauses the
    // channel until the token changes).
    struct Endpoint
    {
        QUrl baseUrl;
        std::function<QString()> token;
    };

    ~PushChannel() override = default;

    virtual void start(const Endpoint &endpoint) = 0;
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;

    // The process-wide channel: the desktop one unless one was installed.
    static PushChannel &instance();
    // Replaces it (tests install TestPushChannel); nullptr brings back the desktop one.
    static void setInstance(std::unique_ptr<PushChannel> channel);

signals:
    // The user opened a notice: {"orderType", "orderNum", "authCode"}.
    void noticeOpened(const QVariantMap &notice);
    // A silent instruction arrived: {"type", "message"}.
    void instructionReceived(const QVariantMap &instruction);
};

// Delivers what the test hands it, as the push service would.
class TestPushChannel : public PushChannel
{
    Q_OBJECT
public:
    void start(const Endpoint &endpoint) override;
    void stop() override { m_running = false; }
    bool isRunning() const override { return m_running; }

    void deliverNotice(const QVariantMap &notice) { emit noticeOpened(notice); }
    void deliverInstruction(const QVariantMap &instruction) { emit instructionReceived(instruction); }
    Endpoint endpoint() const { return m_endpoint; }

private:
    bool m_running = false;
    Endpoint m_endpoint;
};

// One message of a push-queue answer: its sequence number (0 when it has none), its kind and
// what the channel hands on ({"orderType", "orderNum", "authCode"} for a notice, {"type",
// "message"} for an instruction, nothing for a kind it does not know).
struct PushPollMessage
{
    enum Kind { Other, Notice, Instruction };
    qint64 seq = 0;
    Kind kind = Other;
    QVariantMap payload;
};

// Reads an answer of "/push/poll": none for a refused or broken answer (errcode not "0", no
// "data.messages" array), else its messages in order.
std::optional<QList<PushPollMessage>> readPushPoll(const QByteArray &body);

// The desktop channel. `retryMs` is the pause after a failed poll; `waitMs` how long the gateway
// may hold a poll open.
std::unique_ptr<PushChannel> makeDesktopPushChannel(int waitMs = 20000, int retryMs = 5000);

} // namespace platform
