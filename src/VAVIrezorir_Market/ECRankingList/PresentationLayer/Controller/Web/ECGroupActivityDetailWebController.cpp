#include "ECGroupActivityDetailWebController.h"
#include "QNPageOpen.h"

#include "QNConfig.h"
#include "QNShareManager.h"
#include "QNUrlPolicy.h"

#include <QJsonObject>

ECGroupActivityDetailWebController *ECGroupActivityDetailWebController::open(QWidget *from, const Args &args,
                                                                              bool animated)
{
    return qnOpenPage<ECGroupActivityDetailWebController>(from, args, animated);
}

ECGroupActivityDetailWebController::ECGroupActivityDetailWebController(QWidget *parent)
    : QNBaseWebViewController(parent)
{
}

ECGroupActivityDetailWebController::~ECGroupActivityDetailWebController() = default;

quint64 ECGroupActivityDetailWebController::miniProgramType()
{
    const qint64 server = QNConfig::sharedQNConfig().serverType();
    return server == 2 || server == 3 ? 0 : 2;
}

bool ECGroupActivityDetailWebController::answersMiniProgramFrom(const QUrl &frameUrl)
{
    // The launch goes out under the app's own messaging account: only the event's own page,
    // fetched over a channel nobody on the way could have rewritten, may ask for it.
    return QNUrlPolicy::isHttpsOrLoopbackHttp(frameUrl) && isOwnOrigin(frameUrl);
}

void ECGroupActivityDetailWebController::didReceiveScriptMessage(const QString &name, const QJsonValue &body,
                                                                 const QUrl &frameUrl)
{
    QNBaseWebViewController::didReceiveScriptMessage(name, body, frameUrl);
    if (name != kGoMiniprogram || !answersMiniProgramFrom(frameUrl))
        return;
    // Anything but an object of texts opens nothing: a page script gets no guesses from us.
    if (!body.isObject())
        return;
    const QJsonObject message = body.toObject();
    const QJsonValue pathname = message.value(QStringLiteral("pathname"));
    const QJsonValue userName = message.value(QStringLiteral("userName"));
    if ((!pathname.isUndefined() && !pathname.isNull() && !pathname.isString())
        || (!userName.isUndefined() && !userName.isNull() && !userName.isString()))
        return;
    const QString path = pathname.toString();
    const QString user = userName.toString();
    emit scriptMessageHandled(name, body);
    QNShareManager::sharedQNShareManager().openMiniProgramWithUserName(user, path, miniProgramType(), QString(),
                                                                      QVariantMap(), [](const QString &) {});
    emit miniProgramOpened(user, path);
}

#include "moc_ECGroupActivityDetailWebController.cpp"
