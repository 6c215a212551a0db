#include "ECQueryPackageInfoViewModel.h"

#include "ECService.h"
#include "QNModelMapper.h"

#include <QJsonObject>
#include <QPointer>

namespace {
const char *const kQPINoInfoMessage = "包裹信息加载失败，请稍后重试";
} // namespace

ECQueryPackageInfoViewModel::ECQueryPackageInfoViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

void ECQueryPackageInfoViewModel::loadDeliveryDetailSuccess(std::function<void()> successBlock,
                                                            std::function<void(const QString &message)> errorBlock)
{
    QVariantMap params;
    if (packageStatus != NoPackageStatus)
        params.insert(QStringLiteral("packageStatus"), packageStatus);
    if (!orderNo.isEmpty())
        params.insert(QStringLiteral("orderNo"), orderNo);
    const quint64 generation = ++m_generation;
    QPointer<ECQueryPackageInfoViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(QueryPackageInfoApi), requestVCName(), params,
        [self, generation, successBlock, errorBlock](const QNResponse &response) {
            if (!self || generation != self->m_generation)
                return;
            if (!response.data.isObject()) {
                if (errorBlock)
                    errorBlock(QString::fromUtf8(kQPINoInfoMessage));
                return;
            }
            // The record reads "data" and "keyvalueData" side by side in the whole reply; an
            // answer that nests both inside "data" is read from there.
            const QJsonObject whole = response.responseDictionary;
            self->packageInfoModel = QNModelMapper::map<ECOrderBeatchPackageInfoModel>(
                whole.contains(QStringLiteral("keyvalueData")) ? whole : response.data.toObject());
            self->m_hasPackageInfo = true;
            if (successBlock)
                successBlock();
        },
        [self, generation, errorBlock](const QNResponse &response, const PZNetworkError &) {
            if (!self || generation != self->m_generation)
                return;
            if (errorBlock)
                errorBlock(response.message);
        });
}
