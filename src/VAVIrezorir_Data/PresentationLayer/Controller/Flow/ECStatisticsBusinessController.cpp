/*
 * Fills a scrolling page of trade figures from three queries: a funnel of counts and rates, a set
 * of index tiles, and a line chart for the selected tile. loadRequestData() starts the funnel and
 * index queries together; the index answer goes on to the chart query through loadChartData(). The
 * answers are read from the view model when the page is filled or drawn. The funnel and index
 * callbacks hold the page through a QPointer, so an answer that comes after its destruction does
 * nothing. Heights that depend on the tiles are stored first and then applied by relayout().
 */
#include "ECStatisticsBusinessController.h"

#include "ECStatisticsDesMonostratumController.h"
#include "ECStatisticsFlowPage.h"
#include "ECStatisticsFlowStyle.h"
#include "ECStatisticsLinesChart.h"
#include "ECStatisticsSectionHeader.h"
#include "QNButton.h"

#include <QLabel>
#include <QScrollArea>

namespace Style = ECStatisticsFlowStyle;

namespace ECStatisticsBusinessInternal {

QLabel *figureLabel(QWidget *parent, double size)
{
    auto *label = new QLabel(parent);
    // Set because QLabel's default would render a text that looks like markup as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setFont(Style::numberFont(size));
    Style::setTextColor(label, Style::figureColour());
    return label;
}
} // namespace ECStatisticsBusinessInternal

ECStatisticsBusinessController::ECStatisticsBusinessController(QWidget *parent) : ECBaseStatisticsController(parent) {}

ECStatisticsBusinessController::~ECStatisticsBusinessController() = default;

ECStatisticsBusinessViewModel *ECStatisticsBusinessController::viewModel()
{
    // Made on first use; later calls return the same object, so the answers it holds stay
    // available to the methods that draw them.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECStatisticsBusinessViewModel>(this);
    return m_viewModel.get();
}

ECStatisticsDesMonostratumController *ECStatisticsBusinessController::desMonostratumController()
{
    if (!m_desMonostratumController)
        m_desMonostratumController = new ECStatisticsDesMonostratumController(this);
    return m_desMonostratumController;
}

void ECStatisticsBusinessController::viewDidLoad()
{
    ECBaseStatisticsController::viewDidLoad();
    buildViews();
    relayout();
    initUI();
    gradualChange(m_linesBGView);
    gradualChange(m_ligatureBGView);
    // Keeps the content height without tiles as a fixed base, to which initFlowIndexUI() adds the
    // tile height. Adding to the constraint itself would make the page grow at every refresh: with
    // a base of 900 and tiles of 200, say, to 1100 and then 1300.
    m_scrollowContentHeight = m_scrollowContentHeiCon.constant();
    addWaveLinView();
    Style::setBackground(m_lineSuperView, Style::white());
    m_lineSuperView->setAutoFillBackground(true);
}

void ECStatisticsBusinessController::buildViews()
{
    using ECStatisticsBusinessInternal::figureLabel;
    m_content = new QWidget;
    m_scrollView = ECStatisticsFlowInternal::pageScrollArea(this, m_content);

    m_ligatureBGView = new QWidget(m_content);
    m_payRateHeader = new ECStatisticsSectionHeader(QRect(), m_ligatureBGView);
    m_ligature_RightImageView = new QLabel(m_ligatureBGView);
    m_visitorNOLabel = figureLabel(m_ligatureBGView, Style::kFunnelCountFont);
    m_OrderNOLabel = figureLabel(m_ligatureBGView, Style::kFunnelCountFont);
    m_payNOLabel = figureLabel(m_ligatureBGView, Style::kFunnelCountFont);
    m_orderRateLabel = figureLabel(m_ligatureBGView, Style::kFunnelRateFont);
    m_orderPayRateLabel = figureLabel(m_ligatureBGView, Style::kFunnelRateFont);
    m_payRateLabel = figureLabel(m_ligatureBGView, Style::kFunnelRateFont);
    // The order matters: relayout() pairs captions 0 to 2 with the counts and 3 to 5 with the
    // rates, by position.
    for (const char *caption : {"访客数", "下单人数", "支付人数", "下单转化率", "支付转化率", "成交转化率"}) {
        auto *label = new QLabel(QString::fromUtf8(caption), m_ligatureBGView);
        label->setTextFormat(Qt::PlainText);
        label->setFont(Style::systemFont(Style::kCaptionFont));
        Style::setTextColor(label, Style::captionColour());
        m_funnelCaptions.append(label);
    }

    m_flowIndexHeader = new ECStatisticsSectionHeader(QRect(), m_content);
    m_flowIndexView = new QWidget(m_content);
    // The tiles' light ground stands out on white.
    Style::setBackground(m_flowIndexView, Style::white());
    m_flowIndexView->setAutoFillBackground(true);
    Style::setBackground(m_flowIndexHeader, Style::white());
    m_flowIndexHeader->setAutoFillBackground(true);
    m_lineSuperView = new QWidget(m_content);
    m_linesTitlelabel = ECStatisticsFlowInternal::chartTitleLabel(m_lineSuperView);
    m_linesBGView = new QWidget(m_lineSuperView);
    m_scrollowContentHeiCon.setConstant(Style::kTradeDesignContentHeight);
}

void ECStatisticsBusinessController::initUI()
{
    m_payRateHeader->setTitle(QStringLiteral("交易转化漏斗"));
    m_flowIndexHeader->setTitle(QStringLiteral("交易统计"));
    m_payRateHeader->setShowDesBtn(true);
    m_flowIndexHeader->setShowDesBtn(true);
    // The lists are read when the button is tapped: the latest answers' texts.
    QPointer<ECStatisticsBusinessController> self(this);
    m_payRateHeader->callback = [self](QNButton *button, int, qint64) {
        if (self)
            self->desBtnAction(button, self->viewModel()->transformModel ? self->viewModel()->transformModel->descriptionDes
                                                                        : QStringList());
    };
    m_flowIndexHeader->callback = [self](QNButton *button, int, qint64) {
        if (self)
            self->desBtnAction(button, self->viewModel()->indexsModel ? self->viewModel()->indexsModel->descriptionDes
                                                                     : QStringList());
    };
}

void ECStatisticsBusinessController::addWaveLinView()
{
    m_waveLine = ECStatisticsFlowInternal::addWave(m_linesBGView);
    holdPagingWhileTouched(m_waveLine);
}

void ECStatisticsBusinessController::resizeEvent(QResizeEvent *event)
{
    ECBaseStatisticsController::resizeEvent(event);
    // A resize can arrive before viewDidLoad() has run, which does its own first layout.
    if (isViewLoaded())
        relayout();
}

void ECStatisticsBusinessController::relayout()
{
    if (!m_scrollView)
        return;
    const int pageWidth = width();
    const int inner = ECStatisticsFlowInternal::innerWidth();
    m_scrollView->setGeometry(rect());

    // The funnel: three counts down the left, the rates between them on the right.
    m_ligatureBGView->setGeometry(0, 0, pageWidth, Style::kFunnelSectionHeight);
    m_payRateHeader->setGeometry(0, 0, pageWidth, Style::kHeaderHeight);
    // Two equal columns between the margins, in whole units: a page 375 wide with margins of 15,
    // say, gives 345 / 2 = 172, and the odd unit is left over at the right.
    const int half = (pageWidth - 2 * Style::kSideMargin) / 2;
    const QList<QLabel *> counts{m_visitorNOLabel, m_OrderNOLabel, m_payNOLabel};
    const QList<QLabel *> rates{m_orderRateLabel, m_orderPayRateLabel, m_payRateLabel};
    for (int row = 0; row < 3; ++row) {
        const int top = Style::kHeaderHeight + row * Style::kFunnelRowHeight;
        // Each caption ends where its figure begins: 6 + 18 = 24 on the left, 4 + 16 = 20 on the
        // right. Row 1 takes captions 1 and 4.
        m_funnelCaptions.at(row)->setGeometry(Style::kSideMargin, top + 6, half, 18);
        counts.at(row)->setGeometry(Style::kSideMargin, top + 24, half, 28);
        m_funnelCaptions.at(row + 3)->setGeometry(Style::kSideMargin + half, top + 4, half, 16);
        rates.at(row)->setGeometry(Style::kSideMargin + half, top + 20, half, 38);
    }
    m_ligature_RightImageView->setGeometry(pageWidth - Style::kSideMargin - 40, Style::kHeaderHeight, 40,
                                           3 * Style::kFunnelRowHeight);

    // From here y runs down the page, so a taller section moves everything below it. The tile
    // area's height comes from the stored constraint, which initFlowIndexUI() sets before it calls
    // this method.
    int y = Style::kFunnelSectionHeight;
    m_flowIndexHeader->setGeometry(0, y, pageWidth, Style::kHeaderHeight);
    y += Style::kHeaderHeight;
    const int indexHeight = int(m_flowIndexViewHeightCon.constant());
    m_flowIndexView->setGeometry(0, y, pageWidth, indexHeight);
    y += indexHeight;
    const int panelHeight = Style::kChartTitleHeight + Style::kChartHeight + Style::kChartBottomMargin;
    m_lineSuperView->setGeometry(0, y, pageWidth, panelHeight);
    m_linesTitlelabel->setGeometry(Style::kSideMargin, 0, inner, Style::kChartTitleHeight);
    m_linesBGView->setGeometry(Style::kSideMargin, Style::kChartTitleHeight, inner, Style::kChartHeight);
    y += panelHeight;
    // Takes the larger of the planned height and the real end of the sections, so the chart is not
    // cut off when the sections need more than planned.
    m_content->resize(pageWidth, qMax(int(m_scrollowContentHeiCon.constant()), y));
}

void ECStatisticsBusinessController::pageInterVC()
{
    dotActionElementid(QStringLiteral("transaction"));
}

void ECStatisticsBusinessController::loadRequestData()
{
    loadViewIfNeeded();
    ECStatisticsBusinessViewModel *vm = viewModel();
    // Both filter values go to the view model before either query starts, since the queries are
    // given no filter arguments.
    vm->filtrateTypes = selectFiltrateTypes();
    vm->filtrateParam = filtrateParam();
    // True means that the query has finished, with or without success. Both flags go back to false
    // before the queries start; otherwise the first answer of a refresh would already hide the
    // loading view.
    m_tradeTransformLoading = false;
    m_tradeAnalyzeIndexLoading = false;
    showLoading();
    queryTradeTransformData();
    queryTradeAnalyzeIndex();
}

void ECStatisticsBusinessController::showFailure(const QString &message)
{
    // The network layer toasts the failures it sees; an answer whose success flag says no is ours.
    if (!viewModel()->lastErrorShown())
        makeToastWithMessage(message);
}

void ECStatisticsBusinessController::queryTradeTransformData()
{
    QPointer<ECStatisticsBusinessController> self(this);
    viewModel()->queryTradeTransformSuccessBlock(
        [self](QObject *) {
            if (!self)
                return;
            self->initTradeTransformUI();
            self->m_tradeTransformLoading = true;
            self->hiddenRequestLoading();
        },
        [self](const QString &message) {
            if (!self)
                return;
            // A failure counts as finished too, or one failed query would leave the loading view
            // up.
            self->m_tradeTransformLoading = true;
            self->hiddenRequestLoading();
            self->showFailure(message);
        });
}

void ECStatisticsBusinessController::queryTradeAnalyzeIndex()
{
    QPointer<ECStatisticsBusinessController> self(this);
    viewModel()->queryTradeAnalyzeIndexSuccessBlock(
        [self](QObject *) {
            if (!self)
                return;
            self->m_tradeAnalyzeIndexLoading = true;
            // Comes before initFlowIndexUI(), which may start the chart query and show the loading
            // view again; in the other order this call could hide it at once.
            self->hiddenRequestLoading();
            self->initFlowIndexUI();
        },
        [self](const QString &message) {
            if (!self)
                return;
            self->m_tradeAnalyzeIndexLoading = true;
            self->hiddenRequestLoading();
            self->showFailure(message);
        });
}

void ECStatisticsBusinessController::hiddenRequestLoading()
{
    // The two answers may come in either order; the later one hides the loading view.
    if (m_tradeTransformLoading && m_tradeAnalyzeIndexLoading)
        hideLoading();
}

void ECStatisticsBusinessController::initTradeTransformUI()
{
    const ECStatisticsBusinessTradeTransformModelPtr funnel = viewModel()->transformModel;
    // With no model the labels are emptied, so figures of an earlier period do not stay.
    m_visitorNOLabel->setText(funnel ? funnel->userViewNumStr : QString());
    m_OrderNOLabel->setText(funnel ? funnel->placeOrderPeopleNumStr : QString());
    m_payNOLabel->setText(funnel ? funnel->paymentPeopleNumStr : QString());
    m_orderRateLabel->setText(funnel ? funnel->orderTransFormRateStr : QString());
    m_orderPayRateLabel->setText(funnel ? funnel->orderPaymentRateStr : QString());
    m_payRateLabel->setText(funnel ? funnel->visitorPaymentRateStr : QString());
    for (QLabel *label : {m_visitorNOLabel, m_OrderNOLabel, m_payNOLabel})
        label->setFont(Style::numberFont(Style::kFunnelCountFont));
    for (QLabel *label : {m_orderRateLabel, m_orderPayRateLabel, m_payRateLabel})
        label->setFont(Style::numberFont(Style::kFunnelRateFont));
}

void ECStatisticsBusinessController::initFlowIndexUI()
{
    // Cleared first, so that no curve or title of the former period remains if the list is empty
    // and the method returns below.
    ECStatisticsFlowInternal::clearChart(m_waveLine, m_linesTitlelabel);
    const ECStatisticsPassengerFlowIndexModelPtr indexs = viewModel()->indexsModel;
    const QList<ECStatisticsPassengerFlowModelPtr> list = indexs ? indexs->indexDataList : QList<ECStatisticsPassengerFlowModelPtr>();
    if (list.isEmpty())
        return;
    const int pagerHeight = ECStatisticsFlowInternal::showPager(m_itemePageView, this, m_flowIndexView, list,
                                                                QPoint(Style::kSideMargin, 0));
    m_flowIndexViewHeightCon.setConstant(pagerHeight + Style::kTradeIndexGap);
    m_scrollowContentHeiCon.setConstant(m_scrollowContentHeight + m_flowIndexViewHeightCon.constant());
    relayout();
    // The selected tile is carried over a refresh. The index returned goes straight into
    // list.at(), so it must lie within the new list.
    m_selectedTabIndex = ECStatisticsFlowInternal::keepSelection(m_itemePageView, m_selectedTabIndex);
    loadChartData(list.at(m_selectedTabIndex));
}

void ECStatisticsBusinessController::statisticsBusinessPageView(const ECStatisticsPassengerFlowModelPtr &model)
{
    // A negative position means that the model is not among the tiles shown; the call is then
    // dropped, leaving selection and chart alone.
    const qsizetype position = ECStatisticsFlowInternal::tilePosition(m_itemePageView, model);
    if (position < 0)
        return;
    // Remembered so that the next refresh asks keepSelection() for this tile.
    m_selectedTabIndex = position;
    loadChartData(model);
}

void ECStatisticsBusinessController::loadChartData(const ECStatisticsPassengerFlowModelPtr &model)
{
    // The title changes at once, ahead of the curve, which waits for the query's answer. A null
    // model gives an empty title.
    m_linesTitlelabel->setText(model ? model->name : QString());
    showLoading();
    // The two member functions become the done and failed callbacks of the chart query: success
    // leads to upWaveLinesData(), which draws, and failure to showFailure().
    const auto answer = ECStatisticsFlowInternal::hidingLoading(this, &ECStatisticsBusinessController::upWaveLinesData,
                                                                &ECStatisticsBusinessController::showFailure);
    viewModel()->queryTradeAnalyzeChart(model, answer.done, answer.failed);
}

void ECStatisticsBusinessController::upWaveLinesData()
{
    ECStatisticsFlowInternal::drawChart(m_waveLine, getLineCurveAttributeModel());
}

QNCurveAttributeModelPtr ECStatisticsBusinessController::getLineCurveAttributeModel()
{
    // Takes linesModel from the view model at the moment of drawing, so the curve must be built
    // after the chart answer has been stored there.
    return ECStatisticsLinesChart::curveAttributeModel(viewModel()->linesModel, Style::theme("kMain_one"));
}

void ECStatisticsBusinessController::desBtnAction(QNButton *button, const QStringList &descriptionDes)
{
    // The getter is passed as a function, not its result, so the controller is created only once
    // showExplanation() calls it.
    ECStatisticsFlowInternal::showExplanation([this] { return desMonostratumController(); }, this, button,
                                              descriptionDes);
}

#include "moc_ECStatisticsBusinessController.cpp"
