#include "CTMediator_QNHotel.h"

namespace {
QVariant perform(const QString &target, const QString &action, const QVariantMap &params)
{
    return CTMediator::sharedInstance()->performTarget(target, action, params, false);
}
} // namespace

QVariant CTMediator_QNHotel::getHotelAppDelegate()
{
    return perform(QStringLiteral("QNHotel"), QStringLiteral("HTAppDelegate"), {});
}
