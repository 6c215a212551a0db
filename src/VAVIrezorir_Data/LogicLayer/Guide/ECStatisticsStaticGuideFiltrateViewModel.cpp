#include "ECStatisticsStaticGuideFiltrateViewModel.h"

#include "ECService.h"
#include "ECStatisticsStaticGuideFiltrateCycleModel.h"
#include "QNModelShape.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

namespace {
// No data is no period. A year or cycle without its name shows an empty one and a year without
// cycles has none to choose; a cycle without its id could not be asked for.
bool sgfvmReadable(const QJsonValue &data)
{
    if (data.isNull() || data.isUndefined())
        return true;
    if (!data.isObject())
        return false;
    const QJsonValue years = data.toObject().value(QStringLiteral("fiscalYearList"));
    if (years.isNull() || years.isUndefined())
        return true;
    static const QNModelShape::Needs needs{
        {QStringLiteral("fiscalYearList.cycleDetailVoList.cycleId")},
        {QStringLiteral("fiscalYearList.cycleType")},
        {QStringLiteral("fiscalYearList.fiscalYear"), QStringLiteral("fiscalYearList.cycleDetailVoList.cycleName")}};
    if (!QNModelShape::readableRows<ECStatisticsStaticGuideFiltrateYearModel>(data, QStringLiteral("fiscalYearList"), needs))
        return false;
    for (const QJsonValue &year : years.toArray()) {
        const QJsonValue cycles = year.toObject().value(QStringLiteral("cycleDetailVoList"));
        if (!cycles.isNull() && !cycles.isUndefined()
            && !QNModelShape::rowsFit(cycles, ECStatisticsStaticGuideFiltrateCycleModel::staticMetaObject))
            return false;
    }
    return true;
}
} // namespace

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
            // No data is no period (the pages show their empty state); data that cannot be read
            // is a broken answer.
            if (!sgfvmReadable(response.data)) {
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
