#include "ECPerformancePageAnswer.h"

#include "PZToastPresenter.h"
#include "QNBaseViewModel.h"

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
            // Its list then shows the message only, not the empty state of an honest empty page.
            if (auto *model = qobject_cast<QNBaseViewModel *>(owner.data()))
                model->noteUnreadableAnswer();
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
    return [owner, ticket, errorBlock](const QNResponse &, const PZNetworkError &error) {
        if (!owner || !ticket.isLatest())
            return;
        // An answer the engine could not read is no empty page either.
        if (auto *model = qobject_cast<QNBaseViewModel *>(owner.data()))
            model->noteUnreadableAnswer(error);
        if (errorBlock)
            errorBlock();
    };
}
} // namespace ECPerformancePageAnswer
