#include "ECTaskProgressViewModel.h"

#include "ECService.h"

#include <QPointer>
#include <QTimer>

ECTaskProgressViewModel::ECTaskProgressViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

void ECTaskProgressViewModel::requestProgressPopDataWithSuccessBlock(
    std::function<void(const ECTaskProgressPopModel *model)> successBlock,
    std::function<void(const QString &message)> errorBlock)
{
    if (popModel) {
        QTimer::singleShot(0, this, [this, successBlock] {
            if (successBlock)
                successBlock(&*popModel);
        });
        return;
    }
    QVariantMap params;
    if (!cyclicQuestId.isNull())
        params.insert(QStringLiteral("cyclicQuestId"), cyclicQuestId);
    QPointer<ECTaskProgressViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(ApiName), requestVCName(), params, false,
        [self, successBlock](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            self->popModel = ECTaskProgressPopModel::fromJson(response.data.toObject());
            if (successBlock)
                successBlock(nullptr);
        },
        [errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            // The message is shown even when the pill is gone.
            if (errorBlock)
                errorBlock(response.message);
        });
}

#include "moc_ECTaskProgressViewModel.cpp"
