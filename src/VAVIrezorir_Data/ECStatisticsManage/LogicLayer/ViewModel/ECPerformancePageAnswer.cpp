#include "ECPerformancePageAnswer.h"

#include "PZToastPresenter.h"

namespace ECPerformancePageAnswer {
ECService::Success success(QPointer<QObject> owner, QNLatestRequest::Ticket ticket, const QString &brokenText,
                           Apply apply, std::function<void(bool)> completeBlock, std::function<void()> errorBlock)
{
    return [owner, ticket, brokenText, apply, completeBlock, errorBlock](const QNResponse &response) {
        if (!owner || !ticket.isLatest())
            return;
        bool more = false;
        if (!apply(response.data, &more)) {
            PZToastPresenter::makeToastWithMessage(brokenText);
            if (errorBlock)
                errorBlock();
            return;
        }
        if (completeBlock)
            completeBlock(more);
    };
}

ECService::Fail failure(QPointer<QObject> owner, QNLatestRequest::Ticket ticket, std::function<void()> errorBlock)
{
    return [owner, ticket, errorBlock](const QNResponse &, const PZNetworkError &) {
        if (!owner || !ticket.isLatest())
            return;
        if (errorBlock)
            errorBlock();
    };
}
} // namespace ECPerformancePageAnswer
