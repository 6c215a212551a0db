/*
 * Turns a page's request into the account logout notification, built from the page's errcode and
 * errmsg, and then answers the page with an empty result.
 */
#include "PZLogoutApi.h"

#include "PZMiniAppApi.h"
#include "QNMiniAppCallerPolicy.h"
#include "QNNotificationCenter.h"
#include "QNNotificationNames.h"

void PZLogoutApi::extCallApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    // Ending the session is for in-house mini-apps only.
    if (!QNMiniAppCallerPolicy::isInHouseCaller(params)) {
        if (completionHandler)
            completionHandler(QVariant(), QNMiniAppCallerPolicy::refusal());
        return;
    }
    const QVariantMap vue = PZMiniAppApi::vueParamsOf(params);
    QVariantMap userInfo;
    // The code travels only when the page sent one, so an observer can tell a missing code from a
    // zero.
    if (vue.contains(QStringLiteral("errcode")))
        userInfo.insert(QStringLiteral("errcode"), vue.value(QStringLiteral("errcode")));
    const QVariant message = vue.value(QStringLiteral("errmsg"));
    // An absent errmsg is posted as an invalid QVariant, not as the empty string toString would
    // make of it.
    QNNotificationCenter::defaultCenter().postNotificationName(
        QNAccountLogoutNotificationName, message.isValid() ? QVariant(message.toString()) : QVariant(), userInfo);
    if (completionHandler)
        completionHandler(QVariant(), QVariant());
}

#include "moc_PZLogoutApi.cpp"
