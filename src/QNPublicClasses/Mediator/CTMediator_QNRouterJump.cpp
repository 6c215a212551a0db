/*
 * Packs a route into a dictionary and sends it to the "RouterJump" action of a run-time target,
 * through the mediator's outside entry.
 */
#include "CTMediator_QNRouterJump.h"

void CTMediator_QNRouterJump::routerJumpWithTarget(const QString &target, QObject *navigationController,
                                                  const QString &realUrl, const std::optional<QVariantMap> &params)
{
    QVariantMap dict;
    // An optional holding an empty map still adds "params"; only an absent one leaves the key out.
    if (params)
        dict.insert(QStringLiteral("params"), *params);
    if (!realUrl.isNull())
        dict.insert(QStringLiteral("routerUrl"), realUrl);
    if (navigationController)
        dict.insert(QStringLiteral("navigationController"), QVariant::fromValue(navigationController));
    CTMediator::sharedInstance()->performOutsideTarget(target, QStringLiteral("RouterJump"), dict);
}
