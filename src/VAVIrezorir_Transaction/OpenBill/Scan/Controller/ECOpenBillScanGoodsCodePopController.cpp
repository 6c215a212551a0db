/*
 * Shows the matched goods in a sheet at the bottom and hands back the index of the chosen one.
 * Loading creates the list and the slide helper, and placeList() then combines the height for the
 * row count with the helper's current offset. The same placing runs on a resize and whenever the
 * helper calls back, so it must work at any moment of the slide.
 */
#include "ECOpenBillScanGoodsCodePopController.h"

#include "ECOBScanGoodsListView.h"
#include "ECOpenBillSheetSlide.h"
#include "PZIphoneAdaptation.h"

#include <QPointer>

#include <algorithm>

ECOpenBillScanGoodsCodePopController::ECOpenBillScanGoodsCodePopController(const QList<ECSelectedGoodsModel> &goodsList)
    : m_goodsList(goodsList)
{
}

ECOpenBillScanGoodsCodePopController *
ECOpenBillScanGoodsCodePopController::popControllerWithGoodsList(const QList<ECSelectedGoodsModel> &goodsList)
{
    return new ECOpenBillScanGoodsCodePopController(goodsList);
}

// Three rows with a home indicator want 50 + 270 + 34 = 354. Eight want 804, which a pop-up 812
// high under a status bar of 44 cuts to 812 - 44 - 44 = 724.
double ECOpenBillScanGoodsCodePopController::listHeightFor(qsizetype rows, double fullHeight, bool homeIndicator,
                                                           double statusBarHeight)
{
    const double wanted = 50 + 90.0 * double(rows) + (homeIndicator ? 34 : 0);
    return std::min(wanted, fullHeight - statusBarHeight - 44);
}

void ECOpenBillScanGoodsCodePopController::viewDidLoad()
{
    ECModalPresentationViewController::viewDidLoad();
    m_goodslistView = ECOBScanGoodsListView::createInstance(this);
    // Must exist before placeList() is called below, which reads the offset without a null test.
    m_sheetSlide = new ECOpenBillSheetSlide(this, [this] { placeList(); });
    m_goodslistView->setGoodsList(m_goodsList);
    QPointer<ECOpenBillScanGoodsCodePopController> self(this);
    m_goodslistView->didClickItemBlock = [self](qint64 index) {
        if (!self)
            return;
        // The block is copied out first, because this controller may be deleted by the time the
        // completion runs; the completion therefore holds no pointer to it.
        std::function<void(qint64)> block = self->didSelectGoodBlock;
        self->dismissWithCompletion([block, index] {
            if (block)
                block(index);
        });
    };
    placeList();
    m_goodslistView->show();
}

void ECOpenBillScanGoodsCodePopController::viewWillAppear()
{
    ECModalPresentationViewController::viewWillAppear();
    if (m_sheetSlide)
        m_sheetSlide->slideIn();
}

void ECOpenBillScanGoodsCodePopController::viewWillDisappear()
{
    ECModalPresentationViewController::viewWillDisappear();
    // Starts the sheet's way out, during which placeList() keeps moving the list.
    if (m_sheetSlide)
        m_sheetSlide->slideOut();
}

void ECOpenBillScanGoodsCodePopController::resizeEvent(QResizeEvent *event)
{
    ECModalPresentationViewController::resizeEvent(event);
    placeList();
}

void ECOpenBillScanGoodsCodePopController::placeList()
{
    // A resize can come before the list is created; there is nothing to place then.
    if (!m_goodslistView)
        return;
    const bool homeIndicator = PZIphoneAdaptation::isIPhoneX();
    // The status bar is hidden on the scan page: its stand-in height.
    const double statusBar = homeIndicator ? 44 : 20;
    m_goodsListViewHeight = listHeightFor(m_goodsList.size(), height(), homeIndicator, statusBar);
    // Whole pixels from here on: at height 812 and a list of 354, the top rests at 458 when the
    // offset is 0.
    const int listHeight = int(m_goodsListViewHeight);
    // Moved down by its own height while it slides in or out.
    m_goodslistView->setGeometry(0, height() - listHeight + m_sheetSlide->offset(listHeight), width(), listHeight);
}

#include "moc_ECOpenBillScanGoodsCodePopController.cpp"
