/*
 * Hands an app id and a page path to one launcher function shared by the whole process, and passes
 * the text it reports on to the calling page. The launcher comes in through setLauncher. While it
 * is empty, a request ends before the caller is checked, so not even a refusal is answered.
 */
#include "QNMWBVantorOpenWeChatMiniProgramApi.h"

#include "QNMiniAppCallerPolicy.h"

namespace {
QNMWBVantorOpenWeChatMiniProgramApi::Launcher &launcher()
{
    static QNMWBVantorOpenWeChatMiniProgramApi::Launcher instance;
    return instance;
}
} // namespace

QNMWBVantorOpenWeChatMiniProgramApi::QNMWBVantorOpenWeChatMiniProgramApi(QObject *parent)
    : QObject(parent)
{
}

QNMWBVantorOpenWeChatMiniProgramApi::~QNMWBVantorOpenWeChatMiniProgramApi() = default;

void QNMWBVantorOpenWeChatMiniProgramApi::setLauncher(Launcher value)
{
    launcher() = std::move(value);
}

void QNMWBVantorOpenWeChatMiniProgramApi::extCallApiWithParams(const QVariantMap &params,
                                                               CompletionHandler completionHandler)
{
    if (params.value(QStringLiteral("event")).toString() != QLatin1String("openWeChatMiniProgram") || !launcher())
        return;
    // Launching another platform's programs is for in-house mini programs only.
    if (!QNMiniAppCallerPolicy::isInHouseCaller(params)) {
        if (completionHandler)
            completionHandler(QVariant(), QNMiniAppCallerPolicy::refusal());
        return;
    }
    const QVariantMap vueParams = params.value(QStringLiteral("vueParams")).toMap();
    // The app id fills the launcher's user name argument; a missing appId or pagePath arrives as
    // an empty string. The handler is captured by value, so the launcher may report after this
    // call has returned.
    launcher()(vueParams.value(QStringLiteral("appId")).toString(), vueParams.value(QStringLiteral("pagePath")).toString(),
               0, QString(), QVariantMap(), [completionHandler](const QString &response) {
                   if (completionHandler)
                       completionHandler(response, QVariant());
               });
}

#include "moc_QNMWBVantorOpenWeChatMiniProgramApi.cpp"
