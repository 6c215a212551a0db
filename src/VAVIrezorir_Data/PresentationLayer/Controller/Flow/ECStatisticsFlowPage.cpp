/*
 * Builds and drives the parts an indicator page puts into its scrollable content: the scroll area,
 * the pager of tiles, the wave chart with its title, and the explanation pop. No state is kept
 * here; the caller owns it and passes it in, so showPager writes a newly made pager back through
 * its reference. A new list goes through clearChart, showPager and then keepSelection, which needs
 * the list to be in the pager already; drawChart follows once a curve has arrived.
 */
#include "ECStatisticsFlowPage.h"

#include "ECStatisticsDesMonostratumController.h"
#include "ECStatisticsFlowStyle.h"
#include "QNButton.h"
#include "QNWave.h"
#include "UIView_Extension.h"

#include <QFrame>
#include <QLabel>
#include <QScrollArea>

namespace Style = ECStatisticsFlowStyle;

namespace ECStatisticsFlowInternal {

int innerWidth()
{
    return UIView_Extension::screenWidth() - 2 * Style::kSideMargin;
}

QLabel *chartTitleLabel(QWidget *parent)
{
    auto *title = new QLabel(QStringLiteral("-"), parent);
    title->setTextFormat(Qt::PlainText);
    title->setFont(Style::systemFont(Style::kChartTitleFont, true));
    Style::setTextColor(title, Style::figureColour());
    return title;
}

QNWave *addWave(QWidget *ground)
{
    return new QNWave(QRect(0, 0, innerWidth(), Style::kChartHeight), ground);
}

QScrollArea *pageScrollArea(QWidget *page, QWidget *content)
{
    auto *scrollView = new QScrollArea(page);
    scrollView->setFrameShape(QFrame::NoFrame);
    scrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollView->setWidgetResizable(false);
    scrollView->setWidget(content);
    return scrollView;
}

void clearChart(QNWave *wave, QLabel *title)
{
    wave->resetData();
    wave->setCurveAttributeModel(nullptr);
    title->setText(QStringLiteral("-"));
}

int showPager(QPointer<ECStatisticsItemsPageView> &pager, ECStatisticsItemsPageViewDelegate *delegate,
              QWidget *container, const QList<ECStatisticsPassengerFlowModelPtr> &list, QPoint topLeft)
{
    if (!pager) {
        pager = new ECStatisticsItemsPageView;
        pager->setDelegate(delegate);
    }
    pager->setParent(container);
    pager->setDataList(list);
    // Read after the new list is in, so a height that depends on the list is the current one.
    const int pagerHeight = int(pager->height());
    pager->setGeometry(topLeft.x(), topLeft.y(), innerWidth(), pagerHeight);
    pager->upUI();
    pager->show();
    return pagerHeight;
}

qsizetype keepSelection(ECStatisticsItemsPageView *pager, qsizetype selected)
{
    // The list must not be empty, or the upper bound would be -1, below the lower one. With 3
    // tiles and a kept position of 5 this gives 2: the pager turns to page 3, counted from one,
    // and selects button 2, counted from zero.
    const qsizetype position = qBound(qsizetype(0), selected, pager->dataList().size() - 1);
    pager->turnToPageWithIndex(int(position + 1));
    pager->selectedBtn(position);
    return position;
}

qsizetype tilePosition(const ECStatisticsItemsPageView *pager, const ECStatisticsPassengerFlowModelPtr &model)
{
    return pager ? pager->dataList().indexOf(model) : -1;
}

void drawChart(QNWave *wave, const QNCurveAttributeModelPtr &curve)
{
    wave->setCurveAttributeModel(curve);
    wave->strokePath();
}

void showExplanation(const std::function<ECStatisticsDesMonostratumController *()> &pop, QWidget *page,
                     QNButton *button, const QStringList &texts)
{
    if (!button || texts.isEmpty())
        return;
    // The page must be an ancestor of the button for mapTo; the content's scroll offset is then
    // already part of y.
    const double y = button->mapTo(page, button->rect().center()).y();
    pop()->showToController(page, texts, y + Style::kPopAnchorBelow);
}

} // namespace ECStatisticsFlowInternal
