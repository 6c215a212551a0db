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
// The packages of the ship detail read last, each with the answer it was read from. Comparing a
// package's answer with the one before costs a tenth of reading it: a detail read again (every
// reload of the package page, most of whose packages are as they were) takes a package whose
// answer came back equal, at the same place, as it was read, while the permissions its
// operations were filtered against are still those stored.
struct KeptPackages
{
    QList<QJsonObject> answers;
    QList<ECOrderBeatchLogisticsOrderModel> packages;
    QString permissions;
};

ECOrderBeatchSendModel detail(const QJsonObject &json);
// The same, taking equal packages from `kept` and leaving this answer's packages in it.
ECOrderBeatchSendModel detail(const QJsonObject &json, KeptPackages &kept);
ECOrderBeatchLogisticsOrderModel package(const QJsonObject &json);
ECOrderGoodsModel line(const QJsonObject &json);
} // namespace ECShipDetailRead
