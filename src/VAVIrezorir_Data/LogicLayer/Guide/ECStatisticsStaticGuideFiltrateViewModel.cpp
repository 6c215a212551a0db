#include "ECStatisticsStaticGuideFiltrateViewModel.h"

#include "ECService.h"

#include <QPointer>

ECStatisticsStaticGuideFiltrateViewModel::ECStatisticsStaticGuideFiltrateViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

QString ECStatisticsStaticGuideFiltrateViewModel::malformedMessage()
{
    return QStringLiteral("财年数据有误，请稍后重试");
}

void ECStatisticsStaticGuideFiltrateViewModel::guideFiscalSuccessBlock(SuccessBlock successBlock, MessageBlock errorBlock)
{
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECStatisticsStaticGuideFiltrateViewModel> self(this);
    const QVariantMap params{{QStringLiteral("guiderWid"), guiderWid}, {QStringLiteral("queryType"), filtrateType}};
    ECService::postWithUrl(
        QString::fromLatin1(GuideFiscalPath), requestVCName(), params,
        [self, generation, successBlock, errorBlock](const QNResponse &response) {
            if (!self || !generation.isLatest())
                return;
            if (!response.data.isObject()) {
                if (errorBlock)
                    errorBlock(malformedMessage());
                return;
            }
            self->guideFiltrateModel = ECStatisticsStaticGuideFiltrateModel::modelWithJson(response.data);
            if (successBlock)
                successBlock();
        },
        [self, generation, errorBlock](const QNResponse &response, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (errorBlock)
                errorBlock(response.message);
        });
}
