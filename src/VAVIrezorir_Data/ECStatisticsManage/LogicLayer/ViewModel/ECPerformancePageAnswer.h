#pragma once
// The answer handling the guide performance lists share: an answer for a view model that is gone,
// or overtaken by a newer load, is dropped; a page that does not read is told with the list's own
// text and ends the load as a failure; a good page is applied and says whether more follow.

#include "ECService.h"
#include "QNLatestRequest.h"

#include <QJsonValue>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

namespace ECPerformancePageAnswer {
// Applies one page's `data`; false when it does not read. `haveMore` is set on success.
using Apply = std::function<bool(const QJsonValue &data, bool *haveMore)>;

ECService::Success success(QPointer<QObject> owner, QNLatestRequest::Ticket ticket, const QString &brokenText,
                           Apply apply, std::function<void(bool)> completeBlock, std::function<void()> errorBlock);
ECService::Fail failure(QPointer<QObject> owner, QNLatestRequest::Ticket ticket, std::function<void()> errorBlock);
} // namespace ECPerformancePageAnswer
