/*
 * Sizes a panel and its grid and hands the page to a drawer. The steps build on each other:
 * layOutPanel gives the scroll area its width, setThreeAcross turns a width into cell sizes, and
 * reloadToContent then measures the grid with them.
 */
#include "ECMSidePanel.h"

#include "ECContentMaterialHomeStyle.h"
#include "ECModalPresentationFilterController.h"
#include "ECScreenAdapt.h"
#include "PZCollectionView.h"
#include "QNBaseViewController.h"
#include "UICollectionViewFlowLayout.h"

#include <QScrollArea>

#include <algorithm>
#include <cmath>

namespace CMHome = ECContentMaterialHomeStyle;

namespace ECMSidePanelInternal {
namespace {
// The width is trimmed so rounding never pushes the third cell of a row onto the next.
constexpr double kThreeAcrossTrim = 0.0001;
} // namespace

QScrollArea *makeGridScrollArea(QWidget *panel, PZCollectionView *grid, const QString &objectName)
{
    auto *scrollArea = new QScrollArea(panel);
    scrollArea->setObjectName(objectName);
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Keeps the size that reloadToContent gives the grid; a resizable area would stretch the grid
    // to the viewport.
    scrollArea->setWidgetResizable(false);
    CMHome::setBackground(scrollArea->viewport(), CMHome::panelBackground());
    scrollArea->setWidget(grid);
    return scrollArea;
}

void resizeToResting(QWidget *panel)
{
    panel->resize(int(QNScreen::mainScreenWidth()) - ECModalPresentationFilterController::kRestingX,
                  int(QNScreen::mainScreenHeight()));
}

void layOutPanel(QWidget *panel, QWidget *bottomBar, QScrollArea *scrollArea)
{
    const int w = panel->width();
    const int h = panel->height();
    const int bar = int(CMHome::bottomBarHeight());
    const int top = int(CMHome::statusBarHeight()) + CMHome::kGridTopGap;
    bottomBar->setGeometry(0, h - bar, w, bar);
    // A panel lower than the bar and the top gap together gets an area of height 0, not a negative
    // one.
    scrollArea->setGeometry(0, top, w, qMax(0, h - bar - top));
}

void setThreeAcross(UICollectionViewFlowLayout *layout, double width)
{
    const double side = ECRatioValue(CMHome::kGridSide);
    const double gap = ECRatioValue(CMHome::kGridGap);
    // At width 300 with a side of 12 and a gap of 9, a cell is (300 - 24 - 18) / 3 = 86 wide, less
    // the trim. A width smaller than the margins gives 0.
    const double cellWidth = std::max(0.0, (width - 2 * side - 2 * gap) / 3 - kThreeAcrossTrim);
    layout->itemSize = QSizeF(cellWidth, cellWidth / 3);
    layout->minimumInteritemSpacing = gap;
    layout->minimumLineSpacing = gap;
}

void reloadToContent(PZCollectionView *grid, int width)
{
    // The width is set before the reload so that the rows are measured at it. The height is
    // rounded up, 120.3 to 121, so the last row is not cut.
    grid->resize(width, 0);
    grid->reloadData();
    grid->resize(width, int(std::ceil(grid->contentSize().height())));
}

void presentInDrawer(QNBaseViewController *page)
{
    // The page's view is loaded first, so its parts exist when the drawer takes it over.
    page->loadViewIfNeeded();
    auto *drawer = new ECModalPresentationFilterController;
    drawer->setChildController(page);
    drawer->show();
    if (!drawer->isPresented())
        drawer->deleteLater();
}

ECModalPresentationFilterController *drawerOf(const QWidget *page)
{
    // Only the direct parent counts: a page nested deeper gives null, and dismissDrawer then does
    // nothing.
    return qobject_cast<ECModalPresentationFilterController *>(page->parentWidget());
}

void dismissDrawer(const QWidget *page)
{
    if (ECModalPresentationFilterController *drawer = drawerOf(page))
        drawer->dismiss();
}
} // namespace ECMSidePanelInternal
