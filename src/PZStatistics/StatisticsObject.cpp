/*
 * Wraps a parameter map in an event whose other fields keep their defaults.
 */
#include "StatisticsObject.h"

StatisticsObject StatisticsObject::makeObjectWithParams(const QVariantMap &params)
{
    StatisticsObject object;
    object.setRequestParams(params);
    return object;
}
