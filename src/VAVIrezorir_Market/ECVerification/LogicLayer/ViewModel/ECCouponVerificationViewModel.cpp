#include "ECCouponVerificationViewModel.h"

#include "ECService.h"
#include "ECVerificationHomeViewModel.h"

#include <QPointer>

ECCouponVerificationViewModel::ECCouponVerificationViewModel(QObject *parent) : QNBaseViewModel(parent)
{
}

void ECCouponVerificationViewModel::consumeCouponSuccessBlock(TextBlock successBlock, TextBlock errorBlock)
{
    // One consume at a time: a double tap must not verify twice or report twice.
    if (m_consuming)
        return;
    m_consuming = true;
    QPointer<ECCouponVerificationViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(kConsumePath), requestVCName(), true, false, {{QStringLiteral("code"), code}},
        [self, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            self->m_consuming = false;
            // A present but false answer is no verification, whatever its message says.
            if (response.data.isBool() && !response.data.toBool()) {
                if (errorBlock)
                    errorBlock(QStringLiteral("核销失败，请重试"));
                return;
            }
            if (successBlock)
                successBlock(QStringLiteral("核销成功"));
        },
        [self, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &error) {
            if (!self)
                return;
            self->m_consuming = false;
            if (errorBlock)
                errorBlock(ECVerificationHomeViewModel::failureMessage(response, error));
        });
}
