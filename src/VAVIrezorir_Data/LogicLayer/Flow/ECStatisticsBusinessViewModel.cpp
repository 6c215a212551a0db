/*
 * Runs three queries by handing each to ECStatisticsFlowRequest::send with its own request
 * counter, path, shape test and storing step. Separate counters and result models let the funnel,
 * the list and the chart load side by side. The filter parameters are gathered anew at each call,
 * so a changed filter takes effect with the next query. All three write the same m_lastErrorShown,
 * which therefore describes the latest reported failure, whichever query it came from.
 */
#include "ECStatisticsBusinessViewModel.h"

#include "QNModelShape.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

ECStatisticsBusinessViewModel::ECStatisticsBusinessViewModel(QObject *parent) : QNBaseViewModel(parent) {}

QString ECStatisticsBusinessViewModel::malformedMessage()
{
    return QStringLiteral("交易数据有误，请稍后重试");
}

namespace {
// More explanation lines than any explanation has: the pop-up lays out every one at once.
constexpr qsizetype kMostExplanationLines = 100;

// The funnel shows its six figures as they come: each there, a plain text.
ECStatisticsFlowRequest::Shape funnelShape(const QString &message)
{
    static const QStringList figures{QStringLiteral("userViewNumStr"),        QStringLiteral("placeOrderPeopleNumStr"),
                                     QStringLiteral("paymentPeopleNumStr"),   QStringLiteral("orderTransFormRateStr"),
                                     QStringLiteral("orderPaymentRateStr"),   QStringLiteral("visitorPaymentRateStr")};
    // Static storage keeps this alive after the function returns; the lambda below reads it much
    // later, when the answer arrives.
    static const QNModelShape::Needs needs{figures, {}, figures};
    return {[](const QJsonValue &data) {
                // The description count is inclusive: 100 lines pass and 101 make the whole answer
                // unreadable. A missing description converts to an empty array and passes this
                // part.
                return QNModelShape::readable<ECStatisticsBusinessTradeTransformModel>(data, needs)
                       && data.toObject().value(QStringLiteral("description")).toArray().size() <= kMostExplanationLines;
            },
            message};
}
} // namespace

QVariantMap ECStatisticsBusinessViewModel::appendKeyValue() const
{
    // The qualifier is needed: the bare name would find this method, not the shared template.
    return ECStatisticsFlowRequest::appendKeyValue(filtrateTypes, filtrateParam);
}

void ECStatisticsBusinessViewModel::queryTradeTransformSuccessBlock(SuccessBlock successBlock, ErrorBlock errorBlock)
{
    // The storing lambda uses self untested because send runs it only after its own guard has
    // found the view model alive.
    QPointer<ECStatisticsBusinessViewModel> self(this);
    ECStatisticsFlowRequest::send(
        this, m_transformRequests, TransformPath, appendKeyValue(), funnelShape(malformedMessage()),
        [self](const QJsonValue &data) { self->transformModel = ECStatisticsBusinessTradeTransformModel::modelWithJson(data); },
        &m_lastErrorShown, std::move(successBlock), std::move(errorBlock));
}

// Chart answers are dropped when the list is asked for, not when it arrives. If the list then
// fails, a chart in flight is still lost and neither of its blocks runs, while linesModel keeps
// its previous value.
void ECStatisticsBusinessViewModel::queryTradeAnalyzeIndexSuccessBlock(SuccessBlock successBlock, ErrorBlock errorBlock)
{
    // The charts asked for under the old list belong to it.
    m_chartRequests.dropAll();
    QPointer<ECStatisticsBusinessViewModel> self(this);
    ECStatisticsFlowRequest::send(
        this, m_indexRequests, IndexPath, appendKeyValue(),
        ECStatisticsFlowRequest::indexShape(malformedMessage()),
        [self](const QJsonValue &data) { self->indexsModel = ECStatisticsPassengerFlowIndexModel::modelWithJson(data); },
        &m_lastErrorShown, std::move(successBlock), std::move(errorBlock));
}

void ECStatisticsBusinessViewModel::queryTradeAnalyzeChart(const ECStatisticsPassengerFlowModelPtr &model,
                                                           SuccessBlock successBlock, ErrorBlock errorBlock)
{
    QVariantMap params = appendKeyValue();
    // Inserted after the filters, so it replaces an equal key from them. A null model still sends
    // the key, with an empty text.
    params.insert(QStringLiteral("indexId"), model ? model->ID : QString());
    QPointer<ECStatisticsBusinessViewModel> self(this);
    ECStatisticsFlowRequest::send(
        this, m_chartRequests, ChartPath, params, ECStatisticsFlowRequest::linesShape(malformedMessage()),
        [self](const QJsonValue &data) { self->linesModel = ECStatisticsLinesModel::modelWithJson(data); },
        &m_lastErrorShown, std::move(successBlock), std::move(errorBlock));
}

#include "moc_ECStatisticsBusinessViewModel.cpp"
