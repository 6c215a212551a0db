#pragma once
// The bottom pop-up of a virtual goods (a paid coupon): the goods' image, title and price, a
// quantity fixed at 1, the coupon's details, the notice that it never enters the cart, and
// "立即购买", which confirms an order of exactly this goods through the cart service and opens
// the settlement page with it. Created by the cart service for one lookup; holds the SKU detail
// until it closes; deleted after its close. GUI thread.

#include "ECSkuSelectSumModel.h"
#include "ECTSBaseModalPresentationViewController.h"
#include "QNCommonCellModel.h"
#include "QNTableView.h"

#include <QList>
#include <QPair>
#include <QString>

class QLabel;
class QPushButton;
class ECGoodsStepper;
class ECVirtualGoodsDiscountItemCell;
class ECVirtualGoodsHeaderInfoView;

class ECVirtualGoodsPopController : public ECTSBaseModalPresentationViewController,
                                    public QNTableViewDataSource,
                                    public QNTableViewDelegate
{
    Q_OBJECT
public:
    explicit ECVirtualGoodsPopController(const ECSkuSelectSumModel &goodsInfo, QWidget *parent = nullptr);

    // The coupon's detail rows (title, text) in their fixed order, rows without a text left out.
    static QList<QPair<QString, QString>> detailItems(const ECSkuSelectSumModel &goodsInfo);

    void handleClickBuyAction();
    void handleClickCloseAction() { dismiss(); }

    const QList<QPair<QString, QString>> &detailItemList() const { return m_detailItemList; }
    QWidget *containerView() const { return m_containerView; }
    ECVirtualGoodsHeaderInfoView *headerView() const { return m_headerView; }
    QLabel *goodsTitleLabel() const;
    QLabel *goodsPriceLabel() const;
    QLabel *stockLabel() const;
    QPushButton *closeButton() const;
    QPushButton *buyButton() const { return m_buyButton; }
    // The quantity row's stepper while the row is on screen.
    ECGoodsStepper *stepperView() const;
    // The detail rows on screen, in order.
    QList<ECVirtualGoodsDiscountItemCell *> detailCells() const;
    QNTableView *tableView() const { return m_tableView; }

    // Table answers: the quantity row, then the coupon's details under their header.
    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void addContentViews();
    void placeViews();

    ECSkuSelectSumModel m_skuModelInfo;
    QList<QPair<QString, QString>> m_detailItemList;
    QWidget *m_containerView = nullptr;
    ECVirtualGoodsHeaderInfoView *m_headerView = nullptr;
    QNTableView *m_tableView = nullptr;
    QList<QNCommonCellModelPtr> m_detailRows;
    QLabel *m_notice = nullptr;
    QPushButton *m_buyButton = nullptr;
    bool m_buying = false;
    int m_rowsWidth = -1;
};
