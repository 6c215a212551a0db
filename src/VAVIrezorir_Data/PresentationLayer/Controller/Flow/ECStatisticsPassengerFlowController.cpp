/*
 * Loads the indicators for the current filter, shows them as tiles and draws the trend of the
 * chosen one. loadRequestData copies the filter into the view model and sends the request; its
 * answer runs initFlowIndexUI, which fills the pager, restores the chosen position and asks for
 * that tile's chart. A tapped tile enters the same path at loadChartData, and upWaveLinesData
 * draws the result. Variable heights are kept in the constraint members, and relayout turns them
 * into geometry, so a changed constant shows after the next relayout.
 */
#include "ECStatisticsPassengerFlowController.h"

#include "ECStatisticsDesMonostratumController.h"
#include "ECStatisticsFlowPage.h"
#include "ECStatisticsFlowStyle.h"
#include "ECStatisticsLinesChart.h"
#include "ECStaticTabBarController.h"
#include "QNWave.h"
#include "QNButton.h"
#include "QNImageAsset.h"

#include <QLabel>
#include <QPointer>
#include <QScrollArea>

namespace Style = ECStatisticsFlowStyle;

ECStatisticsPassengerFlowController::ECStatisticsPassengerFlowController(QWidget *parent)
    : ECBaseStatisticsController(parent)
{
}

ECStatisticsPassengerFlowController::~ECStatisticsPassengerFlowController() = default;

ECStatisticsPassengerFlowViewModel *ECStatisticsPassengerFlowController::viewModel()
{
    // Made on first use, so a caller may ask for it before the view has been built.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECStatisticsPassengerFlowViewModel>(this);
    return m_viewModel.get();
}

ECStatisticsDesMonostratumController *ECStatisticsPassengerFlowController::desMonostratumController()
{
    // The page is the parent and deletes the pop; the QPointer turns null if it is deleted
    // earlier, and the next call then makes a new one.
    if (!m_desMonostratumController)
        m_desMonostratumController = new ECStatisticsDesMonostratumController(this);
    return m_desMonostratumController;
}

void ECStatisticsPassengerFlowController::viewDidLoad()
{
    ECBaseStatisticsController::viewDidLoad();
    m_selectedTabIndex = 0;
    buildViews();
    addWaveLinView();
    // The ungrown height is kept as the base that initFlowIndexUI adds to, so this must come after
    // buildViews has set the constant and before any answer changes it.
    m_scrollowContentHeight = m_scrollowContentHeightCon.constant();
    Style::setBackground(m_headerView, Style::hex(Style::kHeaderBackground));
    m_headerView->setAutoFillBackground(true);
    relayout();
}

void ECStatisticsPassengerFlowController::buildViews()
{
    // Made without a parent because the scroll area takes ownership when it receives the content.
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("ecFlowContent"));
    m_scrollView = ECStatisticsFlowInternal::pageScrollArea(this, m_content);
    m_scrollView->viewport()->setAutoFillBackground(false);
    // The tiles' light ground stands out on white.
    Style::setBackground(m_content, Style::white());
    m_content->setAutoFillBackground(true);

    m_headerView = new QWidget(m_content);
    m_headerTitleLabel = new QLabel(QStringLiteral("客流指标"), m_headerView);
    m_headerTitleLabel->setTextFormat(Qt::PlainText);
    m_headerTitleLabel->setFont(Style::systemFont(Style::kTitleFont, true));
    Style::setTextColor(m_headerTitleLabel, Style::figureColour());
    m_headerPromptBtn = new QNButton(m_headerView);
    m_headerPromptBtn->setObjectName(QStringLiteral("ecFlowPromptBtn"));
    m_headerPromptBtn->setImage(QNImageAsset::imageNamed(QN_PICTURE("ECStatistics_Des")));
    connect(m_headerPromptBtn, &QNButton::clicked, this, [this] { promptBtnClick(m_headerPromptBtn); });

    m_flowIndexView = new QWidget(m_content);
    m_linesTitlelabel = ECStatisticsFlowInternal::chartTitleLabel(m_content);
    m_linesBGView = new QWidget(m_content);
    m_scrollowContentHeightCon.setConstant(Style::kFlowDesignContentHeight);
}

void ECStatisticsPassengerFlowController::addWaveLinView()
{
    // The size given here lasts: relayout moves this ground but does not resize it, and the wave
    // is created with the same width and height.
    m_linesBGView->setGeometry(Style::kSideMargin, 0, ECStatisticsFlowInternal::innerWidth(), Style::kChartHeight);
    gradualChange(m_linesBGView);
    m_waveLine = ECStatisticsFlowInternal::addWave(m_linesBGView);
    holdPagingWhileTouched(m_waveLine);
}

void ECStatisticsPassengerFlowController::resizeEvent(QResizeEvent *event)
{
    // A resize can arrive before the view is loaded, when there is nothing to lay out; viewDidLoad
    // ends with its own relayout for that case.
    ECBaseStatisticsController::resizeEvent(event);
    if (isViewLoaded())
        relayout();
}

void ECStatisticsPassengerFlowController::relayout()
{
    if (!m_scrollView)
        return;
    const int pageWidth = width();
    const int inner = ECStatisticsFlowInternal::innerWidth();
    m_scrollView->setGeometry(rect());
    m_headerView->setGeometry(0, 0, pageWidth, Style::kHeaderHeight);
    m_headerTitleLabel->setGeometry(Style::kSideMargin, 0, pageWidth / 2, Style::kHeaderHeight);
    // The button follows the measured text, not the label, which is half a page wide. A title 60
    // pixels wide puts the button 64 pixels after the side margin, centred in the header's height.
    const int titleWidth = m_headerTitleLabel->fontMetrics().horizontalAdvance(m_headerTitleLabel->text());
    m_headerPromptBtn->setGeometry(Style::kSideMargin + titleWidth + 4, (Style::kHeaderHeight - 24) / 2, 24, 24);
    // The pager sits below the container's top inset; the container is as high as the pager.
    const int flowHeight = Style::kFlowPagerTop + int(m_flowIndexHeiCon.constant());
    m_flowIndexView->setGeometry(Style::kSideMargin, Style::kHeaderHeight, inner, flowHeight);
    // y runs down the page as the lower edge of what has been placed, and ends as the least height
    // the content may have. Before the first indicators the pager's part is 0 and just its top
    // inset counts.
    int y = Style::kHeaderHeight + flowHeight;
    m_linesTitlelabel->setGeometry(Style::kSideMargin, y, inner, Style::kChartTitleHeight);
    y += Style::kChartTitleHeight;
    m_linesBGView->move(Style::kSideMargin, y);
    y += Style::kChartHeight + Style::kChartBottomMargin;
    // The design's content height; never less than what it holds.
    m_content->resize(pageWidth, qMax(int(m_scrollowContentHeightCon.constant()), y));
}

void ECStatisticsPassengerFlowController::pageInterVC()
{
    dotActionElementid(QStringLiteral("passengerflow"));
}

void ECStatisticsPassengerFlowController::loadRequestData()
{
    // The answer blocks write to the chart and its title without null checks, so the view has to
    // exist before the request is sent.
    loadViewIfNeeded();
    ECStatisticsPassengerFlowViewModel *vm = viewModel();
    // Copied again on each load, so the request follows the selection as it is now.
    vm->filtrateTypes = selectFiltrateTypes();
    vm->filtrateParam = filtrateParam();
    showLoading();
    const auto answer = ECStatisticsFlowInternal::hidingLoading(this, &ECStatisticsPassengerFlowController::initFlowIndexUI,
                                                                &ECStatisticsPassengerFlowController::showFailure);
    vm->queryClientFlowDataSuccessBlock(answer.done, answer.failed);
}

// Nothing is reset here. A failed indicator request leaves the page's tiles and curve in place,
// while a failed chart request right after a new list leaves the chart already emptied by
// initFlowIndexUI.
void ECStatisticsPassengerFlowController::showFailure(const QString &message)
{
    // The network layer toasts the failures it sees; an answer whose success flag says no is ours.
    if (!viewModel()->lastErrorShown())
        makeToastWithMessage(message);
}

void ECStatisticsPassengerFlowController::initFlowIndexUI()
{
    // Cleared before the list is looked at, so an empty answer shows the placeholder title and not
    // the curve of the former selection.
    ECStatisticsFlowInternal::clearChart(m_waveLine, m_linesTitlelabel);
    const ECStatisticsPassengerFlowIndexModelPtr indexs = viewModel()->indexsModel;
    const QList<ECStatisticsPassengerFlowModelPtr> list = indexs ? indexs->indexDataList : QList<ECStatisticsPassengerFlowModelPtr>();
    if (list.isEmpty())
        return;
    const int pagerHeight = ECStatisticsFlowInternal::showPager(m_itemePageView, this, m_flowIndexView, list,
                                                                QPoint(0, Style::kFlowPagerTop));
    // The container's height comes from this constant, so it has to be set before relayout runs.
    m_flowIndexHeiCon.setConstant(pagerHeight);
    // Counted from the kept base, not from the current constant, so reloads do not add up: with a
    // base of 1000 and a growth of 50, the second answer gives 1050 again, not 1100.
    m_scrollowContentHeightCon.setConstant(m_scrollowContentHeight + Style::kFlowContentGrowth);
    relayout();
    // The returned position lies inside the list, which is known to hold a tile here, so it can
    // index the list directly.
    m_selectedTabIndex = ECStatisticsFlowInternal::keepSelection(m_itemePageView, m_selectedTabIndex);
    loadChartData(list.at(m_selectedTabIndex));
}

void ECStatisticsPassengerFlowController::statisticsBusinessPageView(const ECStatisticsPassengerFlowModelPtr &model)
{
    // A model that is not in the pager's present list gives -1 and changes neither the selection
    // nor the chart.
    const qsizetype position = ECStatisticsFlowInternal::tilePosition(m_itemePageView, model);
    if (position < 0)
        return;
    m_selectedTabIndex = position;
    loadChartData(model);
}

void ECStatisticsPassengerFlowController::loadChartData(const ECStatisticsPassengerFlowModelPtr &model)
{
    showLoading();
    const auto answer = ECStatisticsFlowInternal::hidingLoading(this, &ECStatisticsPassengerFlowController::upWaveLinesData,
                                                                &ECStatisticsPassengerFlowController::showFailure);
    viewModel()->queryClientFlowChart(model, answer.done, answer.failed);
}

void ECStatisticsPassengerFlowController::upWaveLinesData()
{
    // Building the curve also sets the chart's title, so both change together.
    ECStatisticsFlowInternal::drawChart(m_waveLine, getLineCurveAttributeModel());
}

QNCurveAttributeModelPtr ECStatisticsPassengerFlowController::getLineCurveAttributeModel()
{
    // The first line names the chart. Without lines the title stays as it is, and the null or
    // empty model still goes on to the curve builder.
    const ECStatisticsLinesModelPtr lines = viewModel()->linesModel;
    if (lines && !lines->data.isEmpty())
        m_linesTitlelabel->setText(lines->data.first()->name);
    return ECStatisticsLinesChart::curveAttributeModel(lines, Style::theme("kMain_one"));
}

void ECStatisticsPassengerFlowController::promptBtnClick(QNButton *button)
{
    // Before the first answer there is no index model; the text list is then empty and no pop
    // appears.
    const ECStatisticsPassengerFlowIndexModelPtr indexs = viewModel()->indexsModel;
    const QStringList texts = indexs ? indexs->descriptionDes : QStringList();
    ECStatisticsFlowInternal::showExplanation([this] { return desMonostratumController(); }, this, button, texts);
}

#include "moc_ECStatisticsPassengerFlowController.cpp"
