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
    QVariantMap params{{QStringLiteral("queryType"), filtrateType}};
    // No guide: the key is left out; an empty id is sent as it is.
    if (!guiderWid.isNull())
        params.insert(QStringLiteral("guiderWid"), guiderWid);
    ECService::postWithUrl(
        QString::fromLatin1(GuideFiscalPath), requestVCName(), params,
        [self, generation, successBlock, errorBlock](const QNResponse &response) {
            if (!self || !generation.isLatest())
                return;
            // No data is no period (the pages show their empty state); data of another kind is
            // a broken answer.
            if (!response.data.isObject() && !response.data.isNull() && !response.data.isUndefined()) {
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

QString ECStatisticsStaticGuideFiltrateViewModel::guideFiltrateTitle() const
{
    return ECStatisticsStaticGuideFiltrateModel::titleOf(guideFiltrateModel);
}

#include "moc_ECStatisticsStaticGuideFiltrateViewModel.cpp"
