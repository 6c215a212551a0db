#pragma once
// The pop-up list of the goods a scanned code matched: pinned to the bottom, 50 plus 90 a row
// high (34 more with a home indicator), never above 44 points below the status bar; a tap on
// the dimmed area closes it without a choice. Choosing a row closes it and then reports the
// row's index. Lifetime and thread as its base (deleted after it closes).

#include "ECModalPresentationViewController.h"
#include "ECSelectedGoodsModel.h"

#include <QList>

#include <functional>

class ECOBScanGoodsListView;
class ECOpenBillSheetSlide;

class ECOpenBillScanGoodsCodePopController : public ECModalPresentationViewController
{
    Q_OBJECT
public:
    static ECOpenBillScanGoodsCodePopController *popControllerWithGoodsList(const QList<ECSelectedGoodsModel> &goodsList);

    ECOBScanGoodsListView *goodslistView() const { return m_goodslistView; }
    ECOpenBillSheetSlide *sheetSlide() const { return m_sheetSlide; }
    double goodsListViewHeight() const { return m_goodsListViewHeight; }
    std::function<void(qint64 index)> didSelectGoodBlock;

    // The list's height for `rows` rows in a pop-up `fullHeight` high.
    static double listHeightFor(qsizetype rows, double fullHeight, bool homeIndicator, double statusBarHeight);

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;
    void viewWillAppear() override;
    void viewWillDisappear() override;

private:
    explicit ECOpenBillScanGoodsCodePopController(const QList<ECSelectedGoodsModel> &goodsList);
    void placeList();

    QList<ECSelectedGoodsModel> m_goodsList;
    ECOBScanGoodsListView *m_goodslistView = nullptr;
    ECOpenBillSheetSlide *m_sheetSlide = nullptr;
    double m_goodsListViewHeight = 0;
};
