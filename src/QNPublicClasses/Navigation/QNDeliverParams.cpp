#include "QNDeliverParams.h"

#include <QObject>
#include <QVariant>

std::optional<QVariantMap> QNDeliverParams::qnDeliverParams(const QObject *object)
{
    if (!object)
        return std::nullopt;
    const QVariant stored = object->property(kPropertyName);
    if (!stored.isValid())
        return std::nullopt;
    return stored.toMap();
}

void QNDeliverParams::setQnDeliverParams(QObject *object, const std::optional<QVariantMap> &params)
{
    if (!object)
        return;
    object->setProperty(kPropertyName, params ? QVariant(*params) : QVariant());
}

void QNDeliverParams::handDown(const QObject *from, QObject *to)
{
    if (!from || !to)
        return;
    const auto own = qnDeliverParams(to);
    if (own && !own->isEmpty())
        return;
    const auto inherited = qnDeliverParams(from);
    if (inherited)
        setQnDeliverParams(to, QVariantMap(*inherited)); // implicitly shared: writes detach
}
