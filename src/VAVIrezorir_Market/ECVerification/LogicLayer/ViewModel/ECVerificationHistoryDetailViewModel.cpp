#include "ECVerificationHistoryDetailViewModel.h"

#include "ECService.h"

#include <QPointer>

ECVerificationHistoryDetailViewModel::ECVerificationHistoryDetailViewModel(QObject *parent) : QNBaseViewModel(parent)
{
}

void ECVerificationHistoryDetailViewModel::requestDetailCompleteBlock(std::function<void(bool loaded)> completeBlock)
{
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECVerificationHistoryDetailViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(kDetailPath), requestVCName(), {{QStringLiteral("code"), code}},
        [self, generation, completeBlock](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            const auto model = ECCouponVerificationModel::fromData(response.data);
            if (!model) {
                if (completeBlock)
                    completeBlock(false);
                return;
            }
            self->m_sections = ECCouponVerificationModel::sections(model->keyValues);
            if (completeBlock)
                completeBlock(true);
        },
        [self, generation, completeBlock](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (completeBlock)
                completeBlock(false);
        });
}

#include "moc_ECVerificationHistoryDetailViewModel.cpp"
