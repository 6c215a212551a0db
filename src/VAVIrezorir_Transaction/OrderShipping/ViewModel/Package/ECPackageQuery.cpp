/*
 * Builds the parameter map of a package query and wraps the caller's blocks so that a reply passes
 * one gate before it reaches them. Starting a request takes a ticket from the owner's guard, and
 * both completions test that ticket and the owner's life first. A success then goes through the
 * reader before the success block, so that block runs only once the data has been taken in.
 */
#include "ECPackageQuery.h"

#include <QPointer>

QVariantMap ECPackageQuery::parameters(const QString &orderNo, qint64 packageStatus, qint64 noStatus)
{
    QVariantMap params;
    if (packageStatus != noStatus)
        params.insert(QStringLiteral("packageStatus"), packageStatus);
    if (!orderNo.isEmpty())
        params.insert(QStringLiteral("orderNo"), orderNo);
    return params;
}

ECPackageQuery::Completions ECPackageQuery::nextRequest(QObject *owner, QNLatestRequest *requests,
                                                        const char *noDataMessage,
                                                        std::function<bool(const QNResponse &response)> read,
                                                        std::function<void()> successBlock,
                                                        std::function<void(const QString &message)> errorBlock)
{
    const QNLatestRequest::Ticket asked = requests->next();
    QPointer<QObject> alive(owner);
    // The owner is tested first, so the ticket is not asked about a guard that went with its
    // owner.
    auto current = [alive, asked] { return alive && asked.isLatest(); };
    Completions completions;
    completions.success = [current, noDataMessage, read, successBlock, errorBlock](const QNResponse &response) {
        if (!current())
            return;
        // A reply the reader cannot read would show an order with nothing (or nonsense) in it:
        // say so and keep what was shown.
        if (!response.data.isObject() || (read && !read(response))) {
            if (errorBlock)
                errorBlock(QString::fromUtf8(noDataMessage));
            return;
        }
        if (successBlock)
            successBlock();
    };
    completions.fail = [current, errorBlock](const QNResponse &response, const PZNetworkError &) {
        if (!current())
            return;
        if (errorBlock)
            errorBlock(response.message);
    };
    return completions;
}
