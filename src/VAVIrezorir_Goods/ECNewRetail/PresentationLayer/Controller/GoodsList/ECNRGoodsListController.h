#pragma once
// One new-retail goods list: a tab of the goods manager ("全部", "上架中", "已下架") or, through
// ECNRGoodsSearchListController, the goods search's results. A paged, pull-to-refresh table of
// goods rows over its list service. A row's "more" fades in its operation panel (at most one
// open); its buttons open the sellable-stock page, the share sheet or, past the price-edit gate,
// the goods detail, or change the shelf state after a confirmation. A row tap opens the goods
// detail (or only closes an open panel); in batch mode, switched by the manager, it toggles the
// row's selection, and a confirmed batch shelf change runs here.
//
// The new-retail kind of ECGoodsListPageController. The detail page reports a shelf change back
// through operationCallback() ("indexPath", "goodsId", "isPutAway"); the row is found by its
// goods id (the index path is only tried first), so a list refreshed meanwhile is never changed
// at the wrong row and every list that holds the goods shows the change.
//
// The manager (`managerViewController`, held weakly) answers the invokable finishBatch() and
// isScrolloingUp(bool). Owns its list service and its price-edit gate; every callback holds the
// page weakly. GUI thread.

#include "ECGoodsListPageController.h"
#include "ECNRGoodsListTableViewCell.h"
#include "ECNRGoodsListViewModel.h"
#include "ECNRGoodsShareController.h"

#include <QPointer>
#include <QVariantMap>

#include <memory>

class ECNRGoodsDetailScellViewModel;

class ECNRGoodsListController : public ECGoodsListPageController<ECNRGoodsListViewModel, ECNRGoodsListTableViewCell>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECNRGoodsListController(QWidget *parent = nullptr);
    ~ECNRGoodsListController() override;
    static ECNRGoodsListController *initWithGoodsType(quint64 goodsType);

    ECNRGoodsDetailScellViewModel *editPriceViewModel();
    // The share sheet made by class name on the first share and kept for the next; may be none.
    QWidget *shareController() const { return m_shareController; }

    QWidget *managerViewController() const { return m_manager; }
    void setManagerViewController(QWidget *manager) { m_manager = manager; }
    bool changeFillter = false;
    float contentOffsetY = 0;

    void operationAction(quint64 type, const ECNRGoodsListModelPtr &model);
    void confirmWithType(quint64 type, const ECNRGoodsListModelPtr &model);
    void requestOnOffSale(qint64 isPutAway, const ECNRGoodsListModelPtr &model) override;
    void editPriceCanToDetail(const QNIndexPath &indexPath);
    void modifyInventoryVC(const QNIndexPath &indexPath);
    void goTodetail(const QNIndexPath &indexPath);
    Q_INVOKABLE void operationCallback(const QVariantMap &params);

    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void scrollViewDidScroll(int offsetY);

protected:
    void showEvent(QShowEvent *event) override;
    void contentOffsetChanged(int offsetY) override { scrollViewDidScroll(offsetY); }
    void fillCell(ECNRGoodsListTableViewCell &cell, const ECNRGoodsListModelPtr &model,
                  const QNIndexPath &indexPath) override;
    bool finishManagerBatch() override;
    void openShare(const ECNRGoodsListModelPtr &model);

private:
    std::unique_ptr<ECNRGoodsDetailScellViewModel> m_editPriceViewModel;
    QPointer<QWidget> m_manager;
    QPointer<ECNRGoodsShareController> m_shareController;
};
