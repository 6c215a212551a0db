#include "CTMediatorParams.h"

#include "CTMediator.h"

#include <QObject>
#include <QVariant>

namespace CTMediatorParams {

void setSuperController(QVariantMap &params, QObject *controller)
{
    const QString key = QString::fromLatin1(kSuperController);
    if (controller)
        params.insert(key, QVariant::fromValue(controller));
    else
        params.remove(key);
}

QVariantMap inPlace(QVariantMap *params, QObject *controller)
{
    QVariantMap fresh;
    QVariantMap &target = params ? *params : fresh;
    setSuperController(target, controller);
    return target;
}

QVariantMap copy(const QVariantMap &params, QObject *controller)
{
    QVariantMap result = params;
    setSuperController(result, controller);
    return result;
}

QObject *superController(const QVariantMap &params)
{
    return params.value(QString::fromLatin1(kSuperController)).value<QObject *>();
}

QVariant perform(const QString &target, const QString &action, const QVariantMap &params)
{
    return CTMediator::sharedInstance()->performTarget(target, action, params, false);
}

} // namespace CTMediatorParams
