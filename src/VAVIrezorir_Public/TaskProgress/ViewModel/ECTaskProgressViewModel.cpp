/*
 * Answers from popModel when it is filled; otherwise posts the id, checks the shape of the answer,
 * parses it into popModel and calls the success block. A failed or unreadable answer leaves
 * popModel empty, so the next call posts again.
 */
#include "ECTaskProgressViewModel.h"

#include "QNModelShape.h"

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
        // The timer has this object as context, so the block is dropped if the view model is
        // destroyed first. The pointer it passes refers to popModel itself, not to a copy.
        QTimer::singleShot(0, this, [this, successBlock] {
            if (successBlock)
                successBlock(&*popModel);
        });
        return;
    }
    QVariantMap params;
    // A null id is left out of the parameters, while an empty but non-null one is sent.
    if (!cyclicQuestId.isNull())
        params.insert(QStringLiteral("cyclicQuestId"), cyclicQuestId);
    QPointer<ECTaskProgressViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(ApiName), requestVCName(), params, false,
        [self, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // The progress shown as read: an answer of other kinds is no progress, and told.
            if (!QNModelShape::readable<ECTaskProgressPopModel>(response.data)) {
                if (errorBlock)
                    errorBlock(QStringLiteral("任务进度数据有误，请稍后重试"));
                return;
            }
            // The model is stored before the success block runs, because the block gets null and
            // has to read popModel.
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
