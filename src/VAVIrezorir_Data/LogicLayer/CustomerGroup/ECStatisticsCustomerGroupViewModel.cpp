/*
 * Loads the customer group analysis for the current filter and converts its lines for the chart.
 * An answer is checked by analyzeReadable, turned into a model and stored before the page hears of
 * success, so the page reads groupAnalyzeModel from its callback. The chart conversion is static
 * and uses none of this state.
 */
#include "ECStatisticsCustomerGroupViewModel.h"

#include "QNModelShape.h"
#include "QNWaveLineModel.h"

#include <QJsonObject>

#include <QPointer>

ECStatisticsCustomerGroupViewModel::ECStatisticsCustomerGroupViewModel(QObject *parent) : QNBaseViewModel(parent) {}

QVariantMap ECStatisticsCustomerGroupViewModel::requestParams() const
{
    return ECStatisticsFlowRequest::appendKeyValue(filtrateTypes, filtrateParam);
}

QString ECStatisticsCustomerGroupViewModel::malformedMessage()
{
    return QStringLiteral("客群数据有误，请稍后重试");
}

bool ECStatisticsCustomerGroupViewModel::analyzeReadable(const QJsonValue &data)
{
    // The scale's figures as plain texts (the explanations keep their markup); each set of lines,
    // where there, lines named with their points.
    static const QNModelShape::Needs needs{
        {QStringLiteral("clientNum")},
        {QStringLiteral("fansClientRate"), QStringLiteral("memberClientRate")},
        {QStringLiteral("clientNum"), QStringLiteral("fansClientRate"), QStringLiteral("memberClientRate"),
         QStringLiteral("perTicketSales")}};
    if (!QNModelShape::readable<ECStatisticsCustomerGroupAnalyzeModel>(data, needs))
        return false;
    const QJsonObject analyze = data.toObject();
    for (const char *key : {"fansMemberChartVo", "perTicketSalesVo", "clientLevelChartVo", "balanceAmountChartVo"}) {
        // A set of lines that is absent or null is accepted, since not every answer must carry all
        // four. One that is present but unreadable rejects the whole analysis.
        const QJsonValue lines = analyze.value(QLatin1String(key));
        if (!lines.isUndefined() && !lines.isNull() && !ECStatisticsFlowRequest::linesReadable(lines))
            return false;
    }
    return true;
}

void ECStatisticsCustomerGroupViewModel::queryClientGroupAnalyzeSuccessBlock(SuccessBlock success, ErrorBlock error)
{
    // Built once at the call, so a filter changed while the request runs affects the next request,
    // not this one.
    const QVariantMap params = requestParams();
    const QNLatestRequest::Ticket number = m_requests.next();
    // The view model may be destroyed with its page before the answer comes. The test handed to
    // post covers both that and a newer request; the success handler uses self without testing it
    // again and so depends on that test.
    QPointer<ECStatisticsCustomerGroupViewModel> self(this);
    ECStatisticsFlowRequest::post(
        QString::fromLatin1(AnalyzePath), requestVCName(), params,
        [self, number] { return self && number.isLatest(); }, {&analyzeReadable, malformedMessage()},
        [self, success](const QJsonValue &data) {
            self->groupAnalyzeModel = ECStatisticsCustomerGroupAnalyzeModel::modelWithJson(data);
            if (success)
                success();
        },
        [error](const QString &message, bool toastShown) {
            if (error)
                error(message, toastShown);
        });
}

QNCurveAttributeModelPtr ECStatisticsCustomerGroupViewModel::getLineCurveAttributeModel(
    const QList<ECStatisticsLineModelPtr> &lines, const QNCurveAttributeModelPtr &curveAttributeModel)
{
    if (!curveAttributeModel)
        return curveAttributeModel;
    QStringList times;
    // All lines share one row of labels. If the first line has no times and the second has "01"
    // and "02", those two serve both lines.
    for (const ECStatisticsLineModelPtr &line : lines) {
        if (line && !line->times.isEmpty()) {
            times = line->times;
            break;
        }
    }
    QList<QNWaveLineModelPtr> chartLines;
    for (const ECStatisticsLineModelPtr &line : lines) {
        // Null entries are skipped, so the chart may have fewer lines than the answer and indexes
        // need not match.
        if (!line)
            continue;
        auto chartLine = std::make_shared<QNWaveLineModel>();
        chartLine->setMaxLineValue(line->maxValue);
        chartLine->setLineTitle(line->name);
        // as_const keeps the loop from detaching the list, which would copy it if it is shared.
        for (const QString &value : std::as_const(line->pointValues))
            chartLine->addOnePoint(value);
        chartLines.append(chartLine);
    }
    // The labels first: they choose the time grid; the lines then take their colours and the maximum.
    curveAttributeModel->setTimesArray(times);
    curveAttributeModel->setLinesArray(chartLines);
    return curveAttributeModel;
}

#include "moc_ECStatisticsCustomerGroupViewModel.cpp"
