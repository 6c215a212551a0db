/*
 * Connects the two signals of a push channel to router actions and ties the app's channel to the
 * session. startForApp checks the server address, makes sure the dispatcher and its two session
 * observers exist, then starts the channel. Each login runs the same path again, so it has to bear
 * repeated calls.
 */
#include "ECPushDispatcher.h"

#include "CTMediator.h"
#include "PushChannel.h"
#include "QNCommonTool.h"
#include "QNConfig.h"
#include "QNNetworkGlobal.h"
#include "QNNotificationCenter.h"
#include "QNNotificationNames.h"

#include <QHostAddress>
#include <QPointer>
#include <QUrl>
#include <QWidget>

namespace {

void ecPushPerform(const QString &action, const QVariantMap &params)
{
    const QVariant answer =
        CTMediator::sharedInstance()->performTarget(QStringLiteral("VAVIrezorir"), action, params, false);
    // A fallback page is not shown by anyone here, so it is deleted at once; other answers are
    // left alone.
    if (CTMediator::isFallbackPage(answer))
        delete answer.value<QObject *>();
}

bool ecPushIsLoopback(const QUrl &url)
{
    if (url.host() == QLatin1String("localhost"))
        return true;
    const QHostAddress address(url.host());
    return !address.isNull() && address.isLoopback();
}

} // namespace

ECPushDispatcher::ECPushDispatcher(platform::PushChannel &channel)
    : QObject(&channel)
{
    connect(&channel, &platform::PushChannel::noticeOpened, this, [](const QVariantMap &notice) {
        QVariantMap params;
        for (const char *key : {"orderType", "orderNum", "authCode"})
            params.insert(QString::fromLatin1(key), notice.value(QString::fromLatin1(key)));
        params.insert(QStringLiteral("superController"), QVariant::fromValue<QObject *>(QNCommonTool::getCurrentVC()));
        ecPushPerform(QStringLiteral("PushIntoDetails"), params);
    });
    connect(&channel, &platform::PushChannel::instructionReceived, this, [](const QVariantMap &instruction) {
        ecPushPerform(QStringLiteral("excuteInstruction"),
                      {{QStringLiteral("type"), instruction.value(QStringLiteral("type"))},
                       {QStringLiteral("message"), instruction.value(QStringLiteral("message"))}});
    });
}

ECPushDispatcher *ECPushDispatcher::forAppChannel()
{
    static QPointer<ECPushDispatcher> dispatcher;
    platform::PushChannel &channel = platform::PushChannel::instance();
    // The pointer turns null when the channel deletes its child; the next call then builds a new
    // dispatcher with its observers.
    if (!dispatcher || dispatcher->parent() != &channel) {
        dispatcher = new ECPushDispatcher(channel);
        // The queue is the signed-in session's: the poll ends with the session and starts
        // again with the next one, so a signed-out device sends it nothing.
        QNNotificationCenter &center = QNNotificationCenter::defaultCenter();
        center.addObserver(dispatcher, QNAccountLogoutNotificationName,
                           [&channel](const QNNotification &) { channel.stop(); });
        center.addObserver(dispatcher, QNAccountLoginNotificationName, [](const QNNotification &) { startForApp(); });
    }
    return dispatcher;
}

void ECPushDispatcher::startForApp()
{
    QString address = QNConfig::sharedQNConfig().serverAddress();
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    const QUrl base(address);
    if (!base.isValid() || !ecPushIsLoopback(base))
        return;
    // Comes before the start, so the first signal already finds a listener.
    forAppChannel();
    platform::PushChannel &channel = platform::PushChannel::instance();
    if (channel.isRunning())
        return;
    // Given as a function, so the token is read when asked for and not fixed at the start.
    channel.start({base, [] { return QNNetworkGlobal::sharedInstance().token(); }});
}

#include "moc_ECPushDispatcher.cpp"
