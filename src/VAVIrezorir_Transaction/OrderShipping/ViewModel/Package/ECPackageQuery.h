#pragma once
// What an order's package queries (the ship detail, the package info) share: their parameters
// and the way an answer is taken in. Only the answer to the latest request counts, only one that
// carries a data object is read, and nothing runs once the asking view model has gone. Holds no
// state of its own; main thread.

#include "ECService.h"
#include "QNLatestRequest.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>

namespace ECPackageQuery {
// "orderNo" when there is one, "packageStatus" unless it is `noStatus`.
QVariantMap parameters(const QString &orderNo, qint64 packageStatus, qint64 noStatus);

struct Completions
{
    ECService::Success success;
    ECService::Fail fail;
};

// Starts a new request of `owner`, whose guard `requests` lives as long as it does, and
// returns its two completions. An answer overtaken by a later request, or arriving after `owner`
// went, calls nothing. A success goes to `read`, which takes it in and answers true, or refuses an
// answer it cannot read (false: nothing taken); a refused answer hands errorBlock `noDataMessage`
// and keeps what was read before, a taken one calls successBlock. A failure hands errorBlock the
// server's message. Missing blocks are skipped.
Completions nextRequest(QObject *owner, QNLatestRequest *requests, const char *noDataMessage,
                        std::function<bool(const QNResponse &response)> read, std::function<void()> successBlock,
                        std::function<void(const QString &message)> errorBlock);
} // namespace ECPackageQuery
