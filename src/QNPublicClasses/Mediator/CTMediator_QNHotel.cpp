/*
 * Forwards one call to the QNHotel target through perform() and returns its result unchanged.
 */
#include "CTMediator_QNHotel.h"

#include "CTMediatorParams.h"

namespace {
using CTMediatorParams::perform;
} // namespace

QVariant CTMediator_QNHotel::getHotelAppDelegate()
{
    return perform(QStringLiteral("QNHotel"), QStringLiteral("HTAppDelegate"), {});
}
