#pragma once
// A hand reader for the ship detail (the "data" of the ship-detail answer), which the ship page
// reads whole on every answer: some hundred lines and dozens of packages, each with its goods,
// rows, operations and sender. Gives exactly the records QNModelMapper::map gives (same fields,
// same leniency, the models' setters run in their declaration order, so derived values such as a
// package's permitted operations come out alike); only faster, by reading the hot fields
// directly instead of through the meta-object. Rare nested records (buyer messages, discounts,
// business marks) go through the mapper's own conversion. Plain functions; main thread (the
// operation filter reads the signed-in user's permissions, the rows measure their keys).

#include "ECOrderBeatchLogisticsOrderModel.h"
#include "ECOrderBeatchSendModel.h"
#include "ECOrderGoodsModel.h"

#include <QJsonObject>

namespace ECShipDetailRead {
ECOrderBeatchSendModel detail(const QJsonObject &json);
ECOrderBeatchLogisticsOrderModel package(const QJsonObject &json);
ECOrderGoodsModel line(const QJsonObject &json);
} // namespace ECShipDetailRead
