/*
 * Shows the customer group statistics as one scrolling page: customer scale, new customers,
 * spending level and spending attributes. viewDidLoad builds the fixed layout and the empty charts
 * once. Each loadRequestData then copies the page's filters into the view model, asks for the
 * analysis and, on success, has upUI redraw the four blocks from the single answer the view model
 * holds. Pill taps and explanation buttons read that same answer again and send no request of
 * their own. Since upUI and its helpers write straight into the charts and labels, the views must
 * be built before an answer arrives.
 */
#include "ECStatisticsCustomerGroupController.h"

#include "ECStatisticCustomerGroupPastView.h"
#include "ECStatisticCustomerGroupScalView.h"
#include "ECStatisticsCustomerGroupPillButton.h"
#include "ECStatisticsCustomerGroupStyle.h"
#include "ECStatisticsCustomerGroupViewModel.h"
#include "ECStatisticsDesMonostratumController.h"
#include "ECStatisticsSectionHeader.h"
#include "QNButton.h"
#include "QNImageAsset.h"
#include "QNPDChartView.h"
#include "QNSVP.h"
#include "QNScreen.h"
#include "QNWave.h"

#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace {

// The width the whole layout is computed from. A screen that reports zero or less counts as 375,
// so the widths derived by subtracting margins don't start from nothing.
double cgcScreenWidth()
{
    using namespace ECStatisticsCustomerGroupStyle;
    const double width = QNScreen::mainScreenWidth();
    return width > 0 ? width : 375.0;
}

// Callers pass only the horizontal alignment; vertical centring is added here, so a text sits in
// the middle of whatever row height its frame has.
QLabel *cgcLabel(QWidget *parent, const QRect &frame, double fontSize, Qt::Alignment alignment, bool bold = false)
{
    using namespace ECStatisticsCustomerGroupStyle;
    auto *label = new QLabel(parent);
    label->setGeometry(frame);
    label->setFont(systemFont(fontSize, bold));
    label->setAlignment(alignment | Qt::AlignVCenter);
    setTextColor(label, labelText());
    return label;
}

// An empty, positioned container. The charts are put into these later with frames that start at
// (0, 0), so moving a block means changing the holder alone.
QWidget *cgcHolder(QWidget *parent, const QRect &frame)
{
    using namespace ECStatisticsCustomerGroupStyle;
    auto *view = new QWidget(parent);
    view->setGeometry(frame);
    return view;
}
} // namespace

ECStatisticsCustomerGroupController::ECStatisticsCustomerGroupController(QWidget *parent)
    : ECBaseStatisticsController(parent)
{
    using namespace ECStatisticsCustomerGroupStyle;
}

ECStatisticsCustomerGroupController::~ECStatisticsCustomerGroupController() = default;

// Created on first use and kept for the page's life, so the answer stays available to later taps.
// The page keeps ownership; callers get a plain pointer that they must not delete.
ECStatisticsCustomerGroupViewModel *ECStatisticsCustomerGroupController::viewModel()
{
    using namespace ECStatisticsCustomerGroupStyle;
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECStatisticsCustomerGroupViewModel>(this);
    return m_viewModel.get();
}

// Made the first time an explanation is opened and reused afterwards. As a child of the page it
// would otherwise appear along with it, hence the hide until showToController is called.
ECStatisticsDesMonostratumController *ECStatisticsCustomerGroupController::desMonostratumController()
{
    using namespace ECStatisticsCustomerGroupStyle;
    if (!m_desMonostratumController) {
        m_desMonostratumController = new ECStatisticsDesMonostratumController(this);
        m_desMonostratumController->hide();
    }
    return m_desMonostratumController;
}

// The order matters: buildLayout makes the holders that all later steps fill, gradualChange
// measures a holder's present height, and addPDView writes the colours into the legend view that
// addPastView creates.
void ECStatisticsCustomerGroupController::viewDidLoad()
{
    using namespace ECStatisticsCustomerGroupStyle;
    ECBaseStatisticsController::viewDidLoad();
    buildLayout();
    gradualChange(m_waveLineBGView);
    gradualChange(m_waveAverageBGView);
    addScalView();
    addPastView();
    addPDView();
    addWaveLinsView();
    addWaveAverageView();
}

void ECStatisticsCustomerGroupController::resizeEvent(QResizeEvent *event)
{
    using namespace ECStatisticsCustomerGroupStyle;
    ECBaseStatisticsController::resizeEvent(event);
    // A resize can arrive before viewDidLoad has built the scroll area. Only the visible window
    // follows the page's size; the content keeps the width it was given at build time.
    if (m_touchScrollView)
        m_touchScrollView->setGeometry(rect());
}

// The page's layout: four blocks one under the other in a scrolling content, each under a
// section header whose explanation button opens its texts.
void ECStatisticsCustomerGroupController::buildLayout()
{
    using namespace ECStatisticsCustomerGroupStyle;
    // Taken from the screen and not from the page, whose own size may not be settled yet when the
    // layout is built. The fraction is cut off, so 411.4 gives 411.
    const int W = int(cgcScreenWidth());
    m_touchScrollView = new QScrollArea(this);
    m_touchScrollView->setFrameShape(QFrame::NoFrame);
    m_touchScrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A phone page: no bar takes room from the content, which scrolls by touch and wheel.
    m_touchScrollView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The content keeps its own size of W by kContentHeight. Were it resized to the viewport, the
    // blocks would still sit at their fixed positions but there would be nothing left to scroll.
    m_touchScrollView->setWidgetResizable(false);
    m_content = new QWidget;
    m_content->resize(W, kContentHeight);
    setBackground(m_content, pageGround());
    // The scroll area takes ownership of the content here, which is why it was created without a
    // parent.
    m_touchScrollView->setWidget(m_content);
    // Sets the size for a page that already has its final bounds and gets no further resize event.
    m_touchScrollView->setGeometry(rect());

    // One row per block: where its header starts, its title, and the tag by which desActions picks
    // the block's explanation texts.
    struct Block
    {
        int top;
        const char *title;
        int tag;
    };
    const Block blocks[] = {{0, "客户规模", kDesTagScale},
                            {kNewCustomerTop, "新增客户", kDesTagNewCustomer},
                            {kAverageTop, "消费水平", kDesTagLevel},
                            {kPastryTop, "消费属性", kDesTagAttribute}};
    for (const Block &block : blocks) {
        auto *header = new ECStatisticsSectionHeader(QRect(0, block.top, W, kHeaderHeight), m_content);
        header->setTitle(QString::fromUtf8(block.title));
        header->setShowDesBtn(true);
        // The tag travels through the header: it is stored as the section, comes back as the
        // callback's last argument and ends up in the switch of desActions. A new block therefore
        // needs a tag of its own and a case there.
        header->section = block.tag;
        // The callback is held by the header, so it refers to the page weakly and does nothing
        // once the page is gone.
        QPointer<ECStatisticsCustomerGroupController> self(this);
        header->callback = [self](QNButton *button, int, qint64 section) {
            if (self)
                self->desActions(button, int(section));
        };
        m_headers.append(header);
    }

    m_totalCustomerLabel = cgcLabel(m_content, QRect(kSideMargin, kTotalTop, W - 2 * kSideMargin, kTotalHeight),
                                    kTotalFontSize, Qt::AlignLeft);
    m_scalBGView = cgcHolder(m_content, QRect(kSideMargin + 10, kScalTop, W - kScalWidthInset, kScalHeight));

    // The legend gets a scroller of its own because the number of lines comes with the answer and
    // may need more room than the header row offers. It is created after the headers and so lies
    // above the one it shares the row with.
    m_waveLineTitleBGView = new QScrollArea(m_content);
    m_waveLineTitleBGView->setGeometry(kLegendLeft, kNewCustomerTop + 2, W - 2 * kSideMargin - kLegendTitleWidth,
                                       kLegendHeight);
    m_waveLineTitleBGView->setFrameShape(QFrame::NoFrame);
    m_waveLineTitleBGView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_waveLineTitleBGView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_waveLineTitleBGView->viewport()->setAutoFillBackground(false);
    m_waveLineTitleContent = new QWidget;
    m_waveLineTitleContent->resize(m_waveLineTitleBGView->width(), kLegendHeight);
    m_waveLineTitleBGView->setWidget(m_waveLineTitleContent);

    m_waveLineBGView = cgcHolder(m_content, QRect(kSideMargin, kNewCustomerTop + kWaveTopGap, W - 2 * kSideMargin,
                                                  kWaveHeight));
    // This label and the next share one row: the line's name at the left edge, the average at the
    // right.
    m_avageTitleLabel = cgcLabel(m_content, QRect(kSideMargin, kAverageTop + kHeaderHeight, kAverageTitleWidth,
                                                  kAverageRowHeight),
                                 kTotalFontSize, Qt::AlignLeft);
    m_avageTitleValueLabel = cgcLabel(m_content, QRect(W - kSideMargin - kAverageValueWidth, kAverageTop + kHeaderHeight,
                                                       kAverageValueWidth, kAverageRowHeight),
                                      kTotalFontSize, Qt::AlignRight);
    m_waveAverageBGView = cgcHolder(m_content, QRect(kSideMargin, kAverageWaveTop, W - 2 * kSideMargin, kWaveHeight));

    m_pastryTitlesBGView = cgcHolder(m_content, QRect(W - kSideMargin - kPastryTitlesWidth, kPastryTop,
                                                      kPastryTitlesWidth, kPastryTitlesHeight));
    m_pastryBGView = cgcHolder(m_content, QRect(kSideMargin, kPieTop, kPieSize, kPieSize));
    m_pasttyMeBGView = cgcHolder(m_content, QRect(W - kSideMargin - kLegendWidth, kPieLegendTop, kLegendWidth,
                                                  kLegendViewHeight));
}

void ECStatisticsCustomerGroupController::addScalView()
{
    using namespace ECStatisticsCustomerGroupStyle;
    const int W = int(cgcScreenWidth());
    // The size repeats that of m_scalBGView, so both must change together. The two rates read 0.0
    // until an answer arrives.
    m_scalView = new ECStatisticCustomerGroupScalView(QRect(0, 0, W - kScalWidthInset, kScalHeight), m_scalBGView);
    m_scalView->upscalView(QStringLiteral("0.0"), QStringLiteral("0.0"));
}

void ECStatisticsCustomerGroupController::addPastView()
{
    using namespace ECStatisticsCustomerGroupStyle;
    m_pasttyMeView = new ECStatisticCustomerGroupPastView(QRect(0, 0, kLegendWidth, kLegendViewHeight), m_pasttyMeBGView);
}

// The pie and its legend get the same colour list, so that a slice and its legend row match by
// position. Needs m_pasttyMeView, which addPastView creates.
void ECStatisticsCustomerGroupController::addPDView()
{
    using namespace ECStatisticsCustomerGroupStyle;
    const QList<QColor> colours = distributionColours();
    m_pasttyMeView->colors = colours;
    m_pipeView = new QNPDChartView(m_pastryBGView->rect(), m_pastryBGView);
    m_pipeView->setColors(colours);
    m_pipeView->setCenterCircleRadius(kCenterCircleRadius);
}

// Shared by both line charts. The chart fills its holder, and while a finger is on it the hub's
// sideways paging is held, since a drag along the curve would otherwise also slide the page.
QNWave *ECStatisticsCustomerGroupController::addWave(QWidget *holder)
{
    using namespace ECStatisticsCustomerGroupStyle;
    const int W = int(cgcScreenWidth());
    auto *wave = new QNWave(QRect(0, 0, W - 2 * kSideMargin, kWaveHeight), holder);
    holdPagingWhileTouched(wave);
    return wave;
}

void ECStatisticsCustomerGroupController::addWaveLinsView() { m_waveLines = addWave(m_waveLineBGView); }

void ECStatisticsCustomerGroupController::addWaveAverageView() { m_waveAverage = addWave(m_waveAverageBGView); }

// The hub hands over selection and business view before calling this, so both are read afresh for
// each request. The loading sign shown here is taken down in both callbacks; another way out of
// the request would have to do the same.
void ECStatisticsCustomerGroupController::loadRequestData()
{
    using namespace ECStatisticsCustomerGroupStyle;
    ECStatisticsCustomerGroupViewModel *vm = viewModel();
    vm->filtrateTypes = selectFiltrateTypes();
    vm->filtrateParam = filtrateParam();
    showLoading();
    // The answer may come after the page is closed, so both callbacks check this weak pointer
    // before touching anything.
    QPointer<ECStatisticsCustomerGroupController> self(this);
    vm->queryClientGroupAnalyzeSuccessBlock(
        [self] {
            if (!self)
                return;
            self->hideLoading();
            self->upUI();
        },
        [self](const QString &message, bool toastShown) {
            if (!self)
                return;
            self->hideLoading();
            // An answer that says no without an error code reaches the page untold.
            if (!toastShown && !message.isEmpty())
                QNSVP::showSVPWithType(1, message, 2, true, nullptr);
        });
}

// Replaces the base's logging with a tap event named for this page.
void ECStatisticsCustomerGroupController::pageInterVC() { dotActionElementid(QStringLiteral("customergroup")); }

// Redraws every block from the answer just stored. The pills are rebuilt with the last one chosen,
// and the 1 passed to upPastryDate is that pill's index; if the preselected pill changes, this
// number must change with it.
void ECStatisticsCustomerGroupController::upUI()
{
    using namespace ECStatisticsCustomerGroupStyle;
    upScalData();
    addVaveTitleSubViews();
    upNewCustomData();
    upConsumeData();
    upPastryTitleSubViews();
    upPastryDate(1);
}

// Without an answer model the rates and the count are passed on as empty strings, so the total
// reads "累计客户：人".
void ECStatisticsCustomerGroupController::upScalData()
{
    using namespace ECStatisticsCustomerGroupStyle;
    const ECStatisticsCustomerGroupAnalyzeModelPtr &model = viewModel()->groupAnalyzeModel;
    m_scalView->upscalView(model ? model->fansClientRate : QString(), model ? model->memberClientRate : QString());
    m_totalCustomerLabel->setText(QStringLiteral("累计客户：%1人").arg(model ? model->clientNum : QString()));
}

void ECStatisticsCustomerGroupController::addVaveTitleSubViews()
{
    using namespace ECStatisticsCustomerGroupStyle;
    // A line's mark is the colour its line is drawn in (the chart's colours in order, the last
    // for every line past them), so with two lines the members' mark is not another line's.
    static const char *const images[] = {"ECStatistics_CL_blue", "ECStatistics_CL_green", "ECStatistics_CL_purple"};
    // The items are deleted at once, before new ones are laid out. Only direct children may be
    // listed: each item owns its label and mark, and a recursive search would return those too, to
    // be deleted a second time after their item had taken them along.
    qDeleteAll(m_waveLineTitleContent->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
    const ECStatisticsCustomerGroupAnalyzeModelPtr &model = viewModel()->groupAnalyzeModel;
    const QList<ECStatisticsLineModelPtr> lines =
        model && model->fansMemberChartVo ? model->fansMemberChartVo->data : QList<ECStatisticsLineModelPtr>();
    const int n = int(lines.size());
    // One step per line, but never narrower than the visible legend. With few lines the spare room
    // thus falls to the left and the items stay right-aligned; with many, the content outgrows the
    // window and scrolls.
    const double contentWidth = std::max(double(kLegendItemStep) * n, cgcScreenWidth() - 2 * kSideMargin - kLegendTitleWidth);
    m_waveLineTitleContent->resize(int(contentWidth), kLegendHeight);
    for (int i = 0; i < n; ++i) {
        const ECStatisticsLineModelPtr &line = lines.at(n - 1 - i);
        const char *image = images[std::min(n - 1 - i, 2)];
        atitleSubView(line ? line->name : QString(), QString::fromLatin1(image),
                      contentWidth - (kLegendItemWidth + kLegendItemStep * i), kLegendItemWidth);
    }
    // Right-aligned items: the legend opens at its right end.
    m_waveLineTitleBGView->horizontalScrollBar()->setValue(m_waveLineTitleBGView->horizontalScrollBar()->maximum());
}

// Builds one legend entry, a name with its colour mark to the right. The item belongs to
// m_waveLineTitleContent, which is how the next rebuild finds and deletes it.
QWidget *ECStatisticsCustomerGroupController::atitleSubView(const QString &name, const QString &image, double x,
                                                            double width)
{
    using namespace ECStatisticsCustomerGroupStyle;
    auto *item = new QWidget(m_waveLineTitleContent);
    item->setObjectName(QStringLiteral("legendItem"));
    item->setGeometry(int(x), 0, int(width), kLegendHeight);
    auto *label = new QLabel(name, item);
    label->setGeometry(0, kLegendLabelTop, kLegendLabelWidth, kLegendLabelHeight);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(systemFont(kLegendFontSize));
    setTextColor(label, labelText());
    auto *mark = new QLabel(item);
    mark->setObjectName(image);
    // QRect's right() is the last pixel inside, one less than left plus width, so the 1 brings it
    // to the label's true edge: a label 40 wide at 0 has right() 39 and ends at 40.
    mark->setGeometry(label->geometry().right() + 1 + kLegendImageGap, kLegendImageTop, kLegendImageWidth,
                      kLegendImageHeight);
    mark->setAlignment(Qt::AlignCenter);
    const QImage picture = QNImageAsset::imageFitting(image, mark->size());
    // If the picture can't be loaded the mark stays blank, and the name is still shown.
    if (!picture.isNull())
        mark->setPixmap(QPixmap::fromImage(picture));
    // A child added to a parent that is already on screen stays hidden until shown. The label and
    // the mark appear with the item.
    item->show();
    return item;
}

// A fresh attribute model is made for each answer, so nothing of the former curves carries over.
// getLineCurveAttributeModel fills the object passed in, which is why its return value is not
// used, and the chart is stroked only after it has been given the filled model.
void ECStatisticsCustomerGroupController::upNewCustomData()
{
    using namespace ECStatisticsCustomerGroupStyle;
    auto model = std::make_shared<QNCurveAttributeModel>();
    model->setCurveAttributeLineType(2);
    model->setLineColors({firstLine(), secondLine(), thirdLine()});
    const ECStatisticsCustomerGroupAnalyzeModelPtr &answer = viewModel()->groupAnalyzeModel;
    getLineCurveAttributeModel(answer && answer->fansMemberChartVo ? answer->fansMemberChartVo->data
                                                                   : QList<ECStatisticsLineModelPtr>(),
                               model);
    m_waveLines->setCurveAttributeModel(model);
    m_waveLines->strokePath();
}

void ECStatisticsCustomerGroupController::upConsumeData()
{
    using namespace ECStatisticsCustomerGroupStyle;
    const ECStatisticsCustomerGroupAnalyzeModelPtr &answer = viewModel()->groupAnalyzeModel;
    const QList<ECStatisticsLineModelPtr> lines =
        answer && answer->perTicketSalesVo ? answer->perTicketSalesVo->data : QList<ECStatisticsLineModelPtr>();
    // The block's title is the name of the first line. When there is none the label is left as it
    // is.
    if (!lines.isEmpty() && lines.first())
        m_avageTitleLabel->setText(lines.first()->name);
    const QString perTicketSales = answer ? answer->perTicketSales : QString();
    auto model = std::make_shared<QNCurveAttributeModel>();
    model->setCurveAttributeLineType(1);
    model->setLineColors({firstLine()});
    model->setSaverageValue(perTicketSales);
    model->setSaverageTitle(QStringLiteral("平均客单价"));
    // Both values go in through one arg call, so a percent sign in the first can't be taken for
    // the second's place marker. The currency comes from the hub's store, or from a fresh store's
    // defaults when the page has no hub.
    m_avageTitleValueLabel->setText(
        QStringLiteral("平均客单价:%1%2").arg(perTicketSales, store().currencyName));
    getLineCurveAttributeModel(lines, model);
    m_waveAverage->setCurveAttributeModel(model);
    m_waveAverage->strokePath();
}

QNCurveAttributeModelPtr ECStatisticsCustomerGroupController::getLineCurveAttributeModel(
    const QList<ECStatisticsLineModelPtr> &lines, const QNCurveAttributeModelPtr &curveAttributeModel)
{
    using namespace ECStatisticsCustomerGroupStyle;
    return ECStatisticsCustomerGroupViewModel::getLineCurveAttributeModel(lines, curveAttributeModel);
}

// Selection and weight are separate arguments because the two don't go together everywhere: a
// rebuild and a tap pair them differently.
void ECStatisticsCustomerGroupController::setPillLook(ECStatisticsCustomerGroupPillButton *button, bool selected,
                                                      bool bold)
{
    using namespace ECStatisticsCustomerGroupStyle;
    button->setSelected(selected);
    button->setBorderColor(selected ? pillSelectedBorder() : pillBorder());
    button->setTitleFont(systemFont(kPillFontSize, bold));
}

void ECStatisticsCustomerGroupController::upPastryTitleSubViews()
{
    using namespace ECStatisticsCustomerGroupStyle;
    // Removes the pills of the previous answer, again direct children only. This runs from upUI
    // and not from a pill's own click, so no button is deleted while it is still reporting a tap.
    qDeleteAll(m_pastryTitlesBGView->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
    m_pastryTitlesBGView->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    const QStringList titles{QStringLiteral("充值"), QStringLiteral("支付")};
    ECStatisticsCustomerGroupPillButton *last = nullptr;
    for (int i = 0; i < titles.size(); ++i) {
        auto *button = new ECStatisticsCustomerGroupPillButton(m_pastryTitlesBGView);
        // Counted from the right: the first title takes the right end and the second sits one step
        // to its left.
        button->setGeometry(kPillRight - (kPillWidth + kPillStep * i), kPillTop, kPillWidth, kPillHeight);
        button->cornerRadius = kPillRadius;
        button->setTitle(titles.at(i));
        button->setTitleColor(pillTitle(), QNControlState::Normal);
        button->setTitleColor(pillSelectedTitle(), QNControlState::Selected);
        // The tag carries the index: 100 and 101 here become 0 and 1 again in
        // pastryTitleBtnAction. pastryButtons also sorts by it.
        button->tag = 100 + i;
        setPillLook(button, false, true);
        QPointer<ECStatisticsCustomerGroupController> self(this);
        connect(button, &QAbstractButton::clicked, this, [self, button] {
            if (self)
                self->pastryTitleBtnAction(button);
        });
        button->show();
        last = button;
    }
    // Right after a rebuild the chosen button reads regular and the other bold; a tap reverses it.
    if (last)
        setPillLook(last, true, false);
}

// Clears the look of all pills, then marks the tapped one, so exactly one stays selected. The
// pills are only restyled, never rebuilt, because the tapped one is still in the middle of its
// click. For tag 101 the pie is then loaded with value 1.
void ECStatisticsCustomerGroupController::pastryTitleBtnAction(ECStatisticsCustomerGroupPillButton *button)
{
    using namespace ECStatisticsCustomerGroupStyle;
    for (ECStatisticsCustomerGroupPillButton *each : pastryButtons())
        setPillLook(each, false, false);
    setPillLook(button, true, true);
    upPastryDate(button->tag - 100);
}

QList<ECStatisticsCustomerGroupPillButton *> ECStatisticsCustomerGroupController::pastryButtons() const
{
    using namespace ECStatisticsCustomerGroupStyle;
    QList<ECStatisticsCustomerGroupPillButton *> buttons = m_pastryTitlesBGView->findChildren<ECStatisticsCustomerGroupPillButton *>(
        QString(), Qt::FindDirectChildrenOnly);
    // Sorted by tag, so the order follows the titles and doesn't depend on how the children are
    // stacked.
    std::sort(buttons.begin(), buttons.end(), [](auto *a, auto *b) { return a->tag < b->tag; });
    return buttons;
}

// Fills the pie and its legend from the stored answer: 0 takes balanceAmountChartVo, any other
// value clientLevelChartVo. Only the set's first line is used. No answer, no set, an empty set and
// a null first line all end in the empty state below.
void ECStatisticsCustomerGroupController::upPastryDate(int value)
{
    using namespace ECStatisticsCustomerGroupStyle;
    const ECStatisticsCustomerGroupAnalyzeModelPtr &answer = viewModel()->groupAnalyzeModel;
    const ECStatisticsLinesModelPtr set = !answer ? nullptr : value == 0 ? answer->balanceAmountChartVo
                                                                         : answer->clientLevelChartVo;
    const ECStatisticsLineModelPtr first = set && !set->data.isEmpty() ? set->data.first() : nullptr;
    if (first) {
        QVariantList values;
        for (const QString &text : std::as_const(first->pointValues))
            values.append(text);
        // The pie comes first: the legend's shares are read back from it through scalArray, so
        // reading them before the reload would risk pairing the new titles with the former shares.
        m_pipeView->setDataList(values);
        m_pipeView->reloadData();
        m_pasttyMeView->titles = first->times;
        m_pasttyMeView->scalValues = m_pipeView->scalArray();
        m_pasttyMeView->reloadData();
        m_pipeView->total(first->memberNum, first->name);
        return;
    }
    // Both lists and the pie's data are emptied, so that nothing of an earlier answer or of the
    // other pill stays on screen, and the centre shows dashes.
    m_pasttyMeView->titles.clear();
    m_pasttyMeView->scalValues.clear();
    m_pipeView->setDataList({});
    m_pipeView->reloadData();
    m_pasttyMeView->reloadData();
    m_pipeView->total(QStringLiteral("-"), QStringLiteral("-"));
}

// Opens the explanation for one block. Nothing opens before there is an answer, for an unknown
// tag, or when the answer has no texts for the block.
void ECStatisticsCustomerGroupController::desActions(QWidget *button, int tag)
{
    using namespace ECStatisticsCustomerGroupStyle;
    const ECStatisticsCustomerGroupAnalyzeModelPtr &answer = viewModel()->groupAnalyzeModel;
    if (!button || !answer)
        return;
    QStringList list;
    switch (tag) {
    case kDesTagScale: list = answer->accumulativeCustomer; break;
    case kDesTagAttribute: list = answer->consumptionAttribute; break;
    case kDesTagLevel: list = answer->consumptionLevel; break;
    case kDesTagNewCustomer: list = answer->customerDesc; break;
    default: return;
    }
    if (list.isEmpty())
        return;
    // Converted to the page's own coordinates, which takes the present scroll position into
    // account. With the button's centre at y = 125 the explanation is given 165. The button must
    // lie somewhere inside this page for the mapping to hold.
    const QPoint centre = button->mapTo(this, button->rect().center());
    desMonostratumController()->showToController(this, list, centre.y() + 40);
}

// Finds a block's header by the tag set in buildLayout; null when no header carries it, so callers
// have to check.
ECStatisticsSectionHeader *ECStatisticsCustomerGroupController::desHeader(int tag) const
{
    using namespace ECStatisticsCustomerGroupStyle;
    for (ECStatisticsSectionHeader *header : m_headers) {
        if (header->section == tag)
            return header;
    }
    return nullptr;
}

#include "moc_ECStatisticsCustomerGroupController.cpp"
