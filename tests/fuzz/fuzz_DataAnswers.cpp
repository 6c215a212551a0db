// The data hub's answers: any body answers every request of one of the hub's view models (the
// overview's real-time figures, chart and top goods, the date ranges, the trade and passenger
// flows, the customer groups, the guide trends and their filter, the tab bar's business types),
// whose results are then laid out by the charts as their views do it (the wave chart's points,
// curves, fills, axes and selection marks; the pie and ring slices), or goes to one of the hub's
// hand-written readers, or maps onto one of its model gadgets.
#include "FuzzModuleAnswers.h"

#include "FuzzGadgets.h"

#include "ECStatisticStaticTabBarViewModel.h"
#include "ECStatisticsBusinessTradeTransformModel.h"
#include "ECStatisticsBusinessViewModel.h"
#include "ECStatisticsCustomerGroupAnalyzeModel.h"
#include "ECStatisticsCustomerGroupViewModel.h"
#include "ECStatisticsDataOverFiltrateModel.h"
#include "ECStatisticsDataOverFiltrateViewModel.h"
#include "ECStatisticsDataOverTabsModel.h"
#include "ECStatisticsDataOverViewModel.h"
#include "ECStatisticsFiltrateTypeItemModel.h"
#include "ECStatisticsFiltrateTypeModel.h"
#include "ECStatisticsLineModel.h"
#include "ECStatisticsLinesChart.h"
#include "ECStatisticsLinesModel.h"
#include "ECStatisticsPassengerFlowIndexModel.h"
#include "ECStatisticsPassengerFlowModel.h"
#include "ECStatisticsPassengerFlowViewModel.h"
#include "ECStatisticsShopTrendChartViewModel.h"
#include "ECStatisticsStaticGuideFiltrateCycleModel.h"
#include "ECStatisticsStaticGuideFiltrateModel.h"
#include "ECStatisticsStaticGuideFiltrateViewModel.h"
#include "ECStatisticsStaticGuideFiltrateYearModel.h"
#include "QNCurveAttributeModel.h"
#include "QNPDPieLayout.h"
#include "QNPDRingLayout.h"
#include "QNWaveBezierPathManage.h"
#include "QNWaveDataManage.h"
#include "QNWaveLayerManage.h"
#include "QNWaveLineModel.h"
#include "QNWavePointModel.h"


namespace {

using qnfuzz::answerArray;
using qnfuzz::answerData;
using qnfuzz::answerObject;

// What the wave chart does with a model when it draws into a 343 × 200 view.
void dataFuzzWave(const QNCurveAttributeModelPtr &model)
{
    // The callers pass on what the model builders return without testing it, so a null model ends
    // here.
    if (!model)
        return;
    // The size has to be on the model before computePoints(), which takes no arguments and can get
    // the bounds only from there.
    model->setMaxXWidth(343);
    model->setMaxYHeight(200);
    model->computePoints();
    // The plot area is what remains above the bottom titles: titles 20 high leave a frame of 343 ×
    // 180. The height is asked for after computePoints(), so it is that of the laid-out model.
    const QRectF frame(0, 0, 343, 200 - model->bottomTitlesHeight());
    for (const QNWaveLineModelPtr &line : model->linesArray()) {
        // A null line or one without points has nothing to draw. The null test must come first,
        // since the second half dereferences the line.
        if (!line || line->pointArray().isEmpty())
            continue;
        // Built once per line and then used three ways: for the gradient fill, for the stroke and
        // for flattening.
        const QPainterPath path = QNWaveBezierPathManage::lineBezier(*line);
        (void)QNWaveLayerManage::pathGradientColor(path, *line, frame);
        (void)QNWaveLayerManage::lineShapeLayer(path, *line);
        (void)QNWaveBezierPathManage::flattened(path);
        // Treats every point as selected in turn, so that the marks are computed at the ends of
        // the line as well as in the middle. The selection line gets the full height of the model,
        // not the frame's reduced one.
        for (const QNWavePointModelPtr &point : line->pointArray()) {
            if (!point)
                continue;
            (void)QNWaveLayerManage::selectArcLayer(*point, *line);
            (void)QNWaveLayerManage::selectLineLayer(*point, *line, model->maxYHeight());
        }
    }
    // Both axes go into one scene, which is dropped at the end. This part runs even if the loop
    // skipped every line, so a model without points still has its axes laid out.
    platform::ChartWaveScene scene;
    // Must come before bottomShapeLayer(), which takes this list to know what to label.
    const QList<int> labelled = QNWaveDataManage::heiSepArray(*model);
    (void)QNWaveDataManage::allSepCount(*model);
    (void)QNWaveLayerManage::bottomShapeLayer(*model, scene, labelled, model->yAxialWidth());
    QNWaveLayerManage::yLineShapeLayer(*model, scene, model->yAxialWidth());
}

void dataFuzzLines(const ECStatisticsLinesModelPtr &lines)
{
    // The lines are not tested for null here, so a null pointer, if a caller has one, reaches
    // curveAttributeModel(); only its result is checked, in dataFuzzWave().
    dataFuzzWave(ECStatisticsLinesChart::curveAttributeModel(lines, QColor(0x4B, 0x9E, 0xFF)));
}

// The pie and ring of the customer groups: the answer's values as slices.
void dataFuzzPies()
{
    // Elements of any type are kept, so the layouts also meet values that are not numbers. For [3,
    // "a", {}] the indices become "0", "1", "2" and the texts "3", "a" and an empty string,
    // because an object has no text form. The three lists always have equal length.
    const QVariantList values = answerArray().toVariantList();
    QStringList indices;
    QStringList scals;
    for (qsizetype i = 0; i < values.size(); ++i) {
        indices.append(QString::number(i));
        scals.append(values.at(i).toString());
    }
    QNPDPieLayout::Style style;
    style.centerCircleRadius = 30;
    // Only two colours, whatever the number of values: from the third slice on, the layouts have
    // to cope with a palette that is shorter than the data.
    style.colors = {QColor(0x4B, 0x9E, 0xFF), QColor(0xFF, 0x8A, 0x00)};
    (void)QNPDPieLayout::shares(values);
    (void)QNPDPieLayout::scene(QRectF(0, 0, 160, 160), style, values, indices);
    (void)QNPDRingLayout::scene(QRectF(0, 0, 160, 160), QSizeF(160, 160), scals, style.colors, QColor(0xEE, 0xEE, 0xEE),
                                Qt::white);
}

void dataFuzzReaders()
{
    // If answerData() returns a temporary, binding it to a const reference keeps it alive to the
    // end of the function.
    const QJsonValue &data = answerData();
    (void)ECStatisticsPassengerFlowIndexModel::modelWithJson(data);
    (void)ECStatisticsBusinessTradeTransformModel::modelWithJson(data);
    (void)ECStatisticsPassengerFlowModel::modelWithJson(data);
    (void)ECStatisticsLineModel::modelWithJson(data);
    // Parsing is not the end for this model: the chart also lays it out, as it does with the group
    // chart below.
    dataFuzzLines(ECStatisticsLinesModel::modelWithJson(data));
    (void)ECStatisticsDataOverTabsModel::modelWithJson(answerArray());
    const auto groups = ECStatisticsCustomerGroupAnalyzeModel::modelWithJson(data);
    // The parser's result is tested before its member is read; the member itself goes on untested.
    if (groups)
        dataFuzzLines(groups->fansMemberChartVo);
    (void)ECStatisticsFiltrateTypeItemModel::modelWithJson(data);
    (void)ECStatisticsDataOverFiltrateModel::modelsWithJson(data);
    (void)ECStatisticsFiltrateTypeModel::modelsWithJson(data);
    (void)ECStatisticsStaticGuideFiltrateCycleModel::modelWithJson(data);
    (void)ECStatisticsStaticGuideFiltrateModel::modelWithJson(data);
    (void)ECStatisticsStaticGuideFiltrateYearModel::modelWithJson(data);
    dataFuzzPies();
}

// The three requests fill one view model, and everything after them reads it the way a table view
// would. Asked earlier, the section and row counts would describe an empty page.
void dataFuzzOverview()
{
    ECStatisticsDataOverViewModel viewModel;
    qnfuzz::callWithDefaults(viewModel, &ECStatisticsDataOverViewModel::queryMerchantRealTimeDataSuccessBlock);
    qnfuzz::callWithDefaults(viewModel, &ECStatisticsDataOverViewModel::queryChartSuccessBlock);
    qnfuzz::callWithDefaults(viewModel, &ECStatisticsDataOverViewModel::loadTopTenGoodsSuccessBlock);
    dataFuzzLines(viewModel.linesModel);
    const int sections = viewModel.numberOfSectionsInTableView();
    // At most 16 sections of 16 rows, so 256 cells, are visited: a huge answer cannot make one
    // input slow. With 40 sections, 0 to 15 are walked; with none, the body never runs.
    for (int section = 0; section < sections && section < 16; ++section)
        for (int row = 0; row < viewModel.numberOfRowsInSection(section) && row < 16; ++row) {
            (void)viewModel.rowKind(section, row);
            (void)viewModel.loadCellHeight(section, row);
        }
    (void)viewModel.loadGoodsRows();
}

void dataFuzzFlows()
{
    ECStatisticsBusinessViewModel trade;
    qnfuzz::callWithDefaults(trade, &ECStatisticsBusinessViewModel::queryTradeTransformSuccessBlock);
    qnfuzz::callWithDefaults(trade, &ECStatisticsBusinessViewModel::queryTradeAnalyzeIndexSuccessBlock);
    // The chart request needs a model as its argument, and this one is parsed from the same
    // answer, so the input shapes both what is asked and what comes back.
    trade.queryTradeAnalyzeChart(ECStatisticsPassengerFlowModel::modelWithJson(answerData()), [](auto &&...) {},
                                 [](auto &&...) {});
    dataFuzzLines(trade.linesModel);
    // The passenger flow follows the same steps on its own view model, so nothing from the trade
    // part reaches it.
    ECStatisticsPassengerFlowViewModel flow;
    qnfuzz::callWithDefaults(flow, &ECStatisticsPassengerFlowViewModel::queryClientFlowDataSuccessBlock);
    flow.queryClientFlowChart(ECStatisticsPassengerFlowModel::modelWithJson(answerData()), [](auto &&...) {},
                              [](auto &&...) {});
    dataFuzzLines(flow.linesModel);
}

void dataFuzzCustomerGroups()
{
    ECStatisticsCustomerGroupViewModel viewModel;
    qnfuzz::callWithDefaults(viewModel, &ECStatisticsCustomerGroupViewModel::queryClientGroupAnalyzeSuccessBlock);
    // Both pointers depend on the answer, and the first must be tested before the second is
    // reached through it. The chart's data goes through this view model's own builder with a fresh
    // attribute model, not through dataFuzzLines().
    if (viewModel.groupAnalyzeModel && viewModel.groupAnalyzeModel->fansMemberChartVo)
        dataFuzzWave(ECStatisticsCustomerGroupViewModel::getLineCurveAttributeModel(
            viewModel.groupAnalyzeModel->fansMemberChartVo->data, std::make_shared<QNCurveAttributeModel>()));
}

void dataFuzzGuideTrend()
{
    ECStatisticsShopTrendChartViewModel viewModel;
    qnfuzz::callWithDefaults(viewModel, &ECStatisticsShopTrendChartViewModel::queryGuideDataTrend);
    // Borrows the customer groups' static builder for the guide trend. linesArray() is read after
    // the request, so it reflects the answer.
    dataFuzzWave(ECStatisticsCustomerGroupViewModel::getLineCurveAttributeModel(viewModel.linesArray(),
                                                                                std::make_shared<QNCurveAttributeModel>()));
}

void dataFuzzTabBar()
{
    ECStatisticStaticTabBarViewModel viewModel;
    // The answer comes first, so that the setup, the change of type and the two final reads all
    // run on an object that has already received it.
    viewModel.querySelectionPageBizType(1, [](auto &&...) {}, [](auto &&...) {});
    viewModel.initTypeData();
    viewModel.changeBizType();
    (void)viewModel.switchHidden();
    (void)viewModel.selectFillterTitle();
}

// The written-out functions are those that go on to use the results; the two filter requests need
// no further step and stay plain entries.
constexpr qnfuzz::AnswerCase kDataFuzzCases[] = {
    &dataFuzzReaders,
    &dataFuzzOverview,
    &dataFuzzFlows,
    &dataFuzzCustomerGroups,
    &dataFuzzGuideTrend,
    &dataFuzzTabBar,
    QN_FUZZ_CALL(ECStatisticsDataOverFiltrateViewModel, queryFilltersSuccessBlock),
    QN_FUZZ_CALL(ECStatisticsStaticGuideFiltrateViewModel, guideFiscalSuccessBlock),
};

} // namespace

QN_FUZZ_ANSWER_TARGET(kDataFuzzCases)
