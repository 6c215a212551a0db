/*
 * Builds and drives a table row of three stacked bands: tab titles, a legend and a wave chart. The
 * bands are made once in the constructor; setTabsModel() and setLinesModel() then replace only
 * their contents. A choice, whether tapped or taken from the selection in an arriving tabs model,
 * ends in btnAction(), which writes it into that model, moves the underline and calls the block
 * with the tab's index. The lines come in separately through setLinesModel(), which feeds legend
 * and chart from the same list so that their colours agree.
 */
#include "ECStatisticsDataOverIndicatorsChartCell.h"

#include "ECBaseStatisticsController.h"
#include "ECStatisticsDataOverIndicatorsChartLineType.h"
#include "ECStatisticsDataOverViewModel.h"
#include "ECStatisticsDataOverviewStyle.h"
#include "QNCurveAttributeModel.h"
#include "QNSidewaysScroll.h"
#include "QNWalveColorHex.h"
#include "QNWave.h"
#include "UIView_Extension.h"

#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

using namespace ECStatisticsDataOverviewStyle;

namespace {
// The content keeps the size its owner gives it (setWidgetResizable(false)), so that width alone
// decides how far the row scrolls. The bars are hidden, so content left too narrow would cut
// entries off without a sign of it.
QScrollArea *sdicScroller(QWidget *parent, const char *name)
{
    auto *scroll = new QScrollArea(parent);
    scroll->setObjectName(QString::fromLatin1(name));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(false);
    scroll->setAttribute(Qt::WA_TranslucentBackground);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; border: none; }"));
    // The tab row and the legend scroll sideways only: a vertical wheel goes on to the page.
    QNSidewaysScroll::passVerticalWheel(scroll);
    return scroll;
}

// Legend and chart both take a line's colour from here, so a line without one gets the same
// default in both places.
QString sdicLineColour(const ECStatisticsLineModelPtr &line)
{
    return line->colour.isEmpty() ? QString::fromLatin1(kDefaultLineColour) : line->colour;
}
} // namespace

ECStatisticsDataOverIndicatorsChartCell::ECStatisticsDataOverIndicatorsChartCell(CellStyle style,
                                                                                 const QString &reuseIdentifier,
                                                                                 QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    setBackground(this, white());
    m_indicatorsBGView = new QWidget(contentView());
    m_indicatorsBGView->setObjectName(QStringLiteral("indicatorsBGView"));
    m_indicScrollowView = sdicScroller(contentView(), "indicScrollowView");
    m_linesChatBGView = new QWidget(contentView());
    m_linesChatBGView->setObjectName(QStringLiteral("linesChatBGView"));
    // Needs the band widgets made above: it puts children into two of them and lays out all three.
    awakeFromNib();
}

// Fills the bands with the parts that stay for the life of the cell. The tab scroller and the
// chart get their size here only; layoutBands() places the bands around them but does not touch
// these two.
void ECStatisticsDataOverIndicatorsChartCell::awakeFromNib()
{
    const int screenWidth = UIView_Extension::screenWidth();
    m_scrollow = sdicScroller(m_indicatorsBGView, "scrollow");
    m_scrollow->setGeometry(0, 0, screenWidth - 2 * kTabRowSide, int(kTabRowHeight));
    m_tabsContent = new QWidget;
    m_tabsContent->setObjectName(QStringLiteral("tabsContent"));
    m_tabsContent->setAttribute(Qt::WA_TranslucentBackground);
    // No width until setTabsModel() has measured the titles.
    m_tabsContent->resize(0, int(kTabRowHeight));
    m_scrollow->setWidget(m_tabsContent);
    m_linesChatBGView->resize(screenWidth - 2 * kChartSide, kChartBandHeight);
    m_waveLines = new QNWave(QRect(0, 0, screenWidth - 2 * kChartSide, kChartHeight), m_linesChatBGView);
    m_waveLines->setObjectName(QStringLiteral("waveLines"));
    layoutBands();
}

void ECStatisticsDataOverIndicatorsChartCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutBands();
}

// Positions come from the screen width and fixed offsets, not from the cell's own size. A resize
// therefore repeats the same geometry unless the screen width has changed, and hiding the legend
// does not pull the chart up.
void ECStatisticsDataOverIndicatorsChartCell::layoutBands()
{
    const int width = UIView_Extension::screenWidth();
    const int inner = width - 2 * kTabRowSide;
    m_indicatorsBGView->setGeometry(kTabRowSide, 0, inner, int(kTabRowHeight) + 1);
    m_indicScrollowView->setGeometry(kTabRowSide, kLegendTop, inner, kLegendHeight);
    m_linesChatBGView->setGeometry(kChartSide, kChartBandTop, width - 2 * kChartSide, kChartBandHeight);
    // The chart band's ground fades from the light theme colour to white over its height.
    ECBaseStatisticsController::gradualChange(m_linesChatBGView);
}

// Buttons that are already deleted are left out, so a place in this list equals the tab's index
// only while all of them live.
QList<QPushButton *> ECStatisticsDataOverIndicatorsChartCell::tabButtons() const
{
    QList<QPushButton *> buttons;
    for (const QPointer<QPushButton> &button : m_tabButtons) {
        if (button)
            buttons.append(button);
    }
    return buttons;
}

// Reads the entries back from the container instead of keeping a list of them; direct children
// come in the order they were added, which is the line order. Before the first setLinesModel()
// there is no container and the result is empty.
QList<ECStatisticsDataOverIndicatorsChartLineType *> ECStatisticsDataOverIndicatorsChartCell::legendItems() const
{
    QWidget *container = m_indicScrollowView->widget();
    return container ? container->findChildren<ECStatisticsDataOverIndicatorsChartLineType *>(
                           QString(), Qt::FindDirectChildrenOnly)
                     : QList<ECStatisticsDataOverIndicatorsChartLineType *>();
}

// Without border and padding the title fits a button that is just as wide as its measured text.
// Null is accepted because btnAction() may have no earlier choice to unmark.
void ECStatisticsDataOverIndicatorsChartCell::markButton(QPushButton *button, bool selected)
{
    if (!button)
        return;
    button->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 0px; background: transparent; color: %1; }")
                              .arg((selected ? theme(kMainColour) : tabText()).name()));
}

// Throws away the old buttons and lays out new ones from left to right, each as wide as its title.
// A null model or an empty list leaves the row empty. When no tab matches the model's selection,
// none is marked and the block is not called.
void ECStatisticsDataOverIndicatorsChartCell::setTabsModel(const ECStatisticsDataOverTabsModelPtr &tabsModel)
{
    m_tabsModel = tabsModel;
    // The previous tabs go; the underline stays (hidden until a tab is marked again).
    for (const QPointer<QPushButton> &button : std::as_const(m_tabButtons))
        delete button.data();
    m_tabButtons.clear();
    m_currentBtn.clear();
    if (m_moveLineView)
        m_moveLineView->hide();
    const QFont font = systemFont(kTabFontSize);
    const QFontMetrics metrics(font);
    // Thirty screen widths, so that measuring does not hold a long title to the visible width.
    const int limit = UIView_Extension::screenWidth() * 30;
    int x = 0;
    const QList<ECStatisticsDataOverTabModelPtr> tabs = tabsModel ? tabsModel->indexTabList
                                                                 : QList<ECStatisticsDataOverTabModelPtr>();
    QPushButton *chosen = nullptr;
    for (qsizetype i = 0; i < tabs.size(); ++i) {
        const ECStatisticsDataOverTabModelPtr &tab = tabs.at(i);
        const int width = metrics.boundingRect(QRect(0, 0, limit, kTabButtonHeight), Qt::AlignLeft | Qt::TextSingleLine,
                                               tab->indexTabName)
                              .width();
        auto *button = new QPushButton(tab->indexTabName, m_tabsContent);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFont(font);
        button->setProperty("tag", qint64(i));
        markButton(button, false);
        button->setGeometry(x, 0, width, kTabButtonHeight);
        // A child added to a parent that is already visible stays hidden until it is shown itself.
        button->show();
        connect(button, &QPushButton::clicked, this, [this, button] { btnAction(button); });
        m_tabButtons.append(button);
        // With titles 40 and 60 wide the tabs start at 0 and 40 + kTabGap, and x ends at 100 + 2 ×
        // kTabGap. The gap after the last tab is counted too, which is why the content width below
        // takes something off again.
        x += width + kTabGap;
        // The selection is matched by type, not by pointer, and the first match wins: tabs of
        // types 3, 5 and 5 with type 5 selected give index 1.
        if (!chosen && tabsModel->selectTabModel && tab->indexTabType == tabsModel->selectTabModel->indexTabType)
            chosen = button;
    }
    // 5 points after the last title.
    m_tabsContent->resize(qMax(0, x - kTabContentTrail), int(kTabRowHeight));
    if (chosen) {
        // Made once, on the first choice, as a child of the tab content: it scrolls with the
        // titles and outlives each rebuild of the buttons.
        if (!m_moveLineView) {
            m_moveLineView = new QWidget(m_tabsContent);
            m_moveLineView->setObjectName(QStringLiteral("moveLineView"));
            m_moveLineView->setAutoFillBackground(true);
            setBackground(m_moveLineView, underline());
            m_moveLineView->resize(kUnderlineWidth, kUnderlineHeight);
        }
        m_currentBtn = chosen;
        btnAction(chosen);
    }
}

void ECStatisticsDataOverIndicatorsChartCell::btnAction(QPushButton *button)
{
    if (!button)
        return;
    // The old button is unmarked before the new one is marked. In the other order, a second tap on
    // the chosen tab would leave it looking unchosen.
    markButton(m_currentBtn, false);
    m_currentBtn = button;
    const qint64 index = button->property("tag").toLongLong();
    // Written into the model that was handed in, and before the block runs: the block already sees
    // the new choice, and setting the same model again restores it.
    if (m_tabsModel && index >= 0 && index < m_tabsModel->indexTabList.size())
        m_tabsModel->selectTabModel = m_tabsModel->indexTabList.at(index);
    markButton(button, true);
    if (m_moveLineView) {
        // A button at x 100 that is 50 wide has its centre at 125; the underline starts half its
        // own width before that.
        const double centreX = button->x() + button->width() / 2.0;
        const double centreY = button->y() + button->height() / 2.0;
        m_moveLineView->move(qRound(centreX - kUnderlineWidth / 2.0), qRound(centreY + kUnderlineBelowCentre));
        m_moveLineView->show();
        // Buttons made after the underline lie above it in the stacking order.
        m_moveLineView->raise();
    }
    if (m_btnActionblock)
        m_btnActionblock(index);
}

void ECStatisticsDataOverIndicatorsChartCell::setShowLineName(bool show)
{
    m_indicScrollowView->setVisible(show);
}

// Replaces legend and chart together. takeWidget() gives up ownership of the old container, so it
// is deleted here along with its entries. A null model clears the row: the legend is empty and the
// chart gets a model without lines.
void ECStatisticsDataOverIndicatorsChartCell::setLinesModel(const ECStatisticsLinesModelPtr &linesModel)
{
    m_linesModel = linesModel;
    // The legend: one entry per line, side by side, 15 points of room after the last.
    delete m_indicScrollowView->takeWidget();
    auto *container = new QWidget;
    container->setObjectName(QStringLiteral("legendContainer"));
    container->setAttribute(Qt::WA_TranslucentBackground);
    int x = 0;
    if (linesModel) {
        for (const ECStatisticsLineModelPtr &line : linesModel->data) {
            auto *item = ECStatisticsDataOverIndicatorsChartLineType::xibView();
            item->setParent(container);
            // Must come before sizeHint(), which measures the text set here.
            item->name(line->innerSize, sdicLineColour(line));
            item->setGeometry(x, 0, item->sizeHint().width(), kLegendHeight);
            x += item->width();
        }
    }
    container->resize(x + kTabContentTrail, kLegendHeight);
    m_indicScrollowView->setWidget(container);
    // A widget given to a scroll area that is already visible stays hidden until it is shown; the
    // entries appear with it.
    container->show();

    // The chart, drawn afresh: a selection of the previous lines goes with them.
    m_waveLines->resetData();
    m_waveLines->setCurveAttributeModel(curveAttributeModelForLines(linesModel));
    m_waveLines->strokePath();
}

// Walks the lines once and fills colours and chart lines in step, so entry i of one list belongs
// to entry i of the other. Null lines give a model with empty lists.
std::shared_ptr<QNCurveAttributeModel>
ECStatisticsDataOverIndicatorsChartCell::curveAttributeModelForLines(const ECStatisticsLinesModelPtr &lines)
{
    auto model = std::make_shared<QNCurveAttributeModel>();
    // No average line, however many lines there are.
    model->setCurveAttributeLineType(0);
    QList<QColor> colours;
    QList<QNWaveLineModelPtr> chartLines;
    QStringList times;
    bool timesTaken = false;
    if (lines) {
        for (const ECStatisticsLineModelPtr &line : lines->data) {
            // With label lists of [], [a, b] and [c] the axis gets [a, b]; later labels are not
            // merged in.
            if (!timesTaken && !line->times.isEmpty()) {
                times = line->times;
                timesTaken = true;
            }
            auto chartLine = std::make_shared<QNWaveLineModel>();
            chartLine->setMaxLineValue(line->maxValue);
            for (const QString &value : line->pointValues)
                chartLine->addOnePoint(value);
            colours.append(QNWalveColorHex::colorWithHexString(sdicLineColour(line)));
            chartLines.append(chartLine);
        }
    }
    // Colours first: the lines take theirs when they are set.
    model->setLineColors(colours);
    model->setTimesArray(times);
    model->setLinesArray(chartLines);
    return model;
}

#include "moc_ECStatisticsDataOverIndicatorsChartCell.cpp"
