#pragma once
// What the two city send bases do alike once the merchant confirms: the send request under the
// page's loading indicator, and the parameters the order list and detail are handed back to
// refresh the order. Completions run only while the page lives. GUI thread.

#include "QNIndexPath.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <optional>

class ECOrderCityViewModel;
class QNBaseGeneralTableController;

namespace ECCitySendOrder {
// Sends `orderNo` to the rider (again, when `isRecreate`); on success the answer is toasted and
// `sent` runs, unless `stillHere` (when given) says the user has left meanwhile. A failure has been
// shown already: the page stays as it was, ready to send again.
void send(QNBaseGeneralTableController *page, ECOrderCityViewModel *model, bool isRecreate, const QString &orderNo,
          std::function<void()> sent, std::function<bool()> stillHere = {});

// "orderNo", "filterType" and "indexPath", each only when there is one.
QVariantMap handBackParams(const QString &orderNo, const QVariant &filterType,
                           const std::optional<QNIndexPath> &indexPath);
} // namespace ECCitySendOrder
