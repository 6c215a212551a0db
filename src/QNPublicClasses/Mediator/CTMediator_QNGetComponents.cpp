/*
 * Packs its arguments into one dictionary and sends it to the "GetComponents" action of a target
 * chosen at run time, by way of the mediator's outside entry.
 */
#include "CTMediator_QNGetComponents.h"

void CTMediator_QNGetComponents::getComponentsWithTarget(const QString &target, const QString &realUrl,
                                                        qint64 section, const QString &sign,
                                                        QObject *navigationController,
                                                        const std::optional<QVariantMap> &params,
                                                        const CTMediatorBlock &finishedBlock)
{
    QVariantMap dict;
    // The caller's dictionary is nested under "params", not merged, so its keys cannot collide
    // with "section" or "sign".
    if (params)
        dict.insert(QStringLiteral("params"), *params);
    // Tests for null, not empty: an empty but non-null string is still sent.
    if (!realUrl.isNull())
        dict.insert(QStringLiteral("routerUrl"), realUrl);
    // Sent unconditionally, so section 0 arrives as a real value.
    dict.insert(QStringLiteral("section"), section);
    if (!sign.isNull())
        dict.insert(QStringLiteral("sign"), sign);
    if (navigationController)
        dict.insert(QStringLiteral("navigationController"), QVariant::fromValue(navigationController));
    if (finishedBlock)
        dict.insert(QStringLiteral("finishedBlock"), QVariant::fromValue(finishedBlock));
    CTMediator::sharedInstance()->performOutsideTarget(target, QStringLiteral("GetComponents"), dict);
}
