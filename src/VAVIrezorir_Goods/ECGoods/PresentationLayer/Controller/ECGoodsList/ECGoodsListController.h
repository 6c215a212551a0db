#pragma once
// The goods list of one status tab of the goods management page (all, on the shelf, off the
// shelf, sold out) for the source that page chose, and the result list of the goods search. A
// paged, pull-to-refresh list of goods rows; a row's "more" fades in its operation panel, whose
// taps become confirmations, requests through the list service, pages opened by class name and
// row updates. In batch mode (switched by the management page) a row tap selects it, and a
// confirmed batch shelf change runs here.
//
// The micro-mall kind of ECGoodsListPageController: every scroll movement closes an open panel,
// a choice on the panel leaves it open, and a row tap opens nothing. A row changed by another page (the create/edit page, the stock and
// price page) is read again and redrawn when that page reports its save; the row is found by its
// goods id, never by the position it had when the page opened. Owns its list service; every
// callback holds the page weakly. GUI thread.

#include "ECGoodsListPageController.h"
#include "ECGoodsListTableViewCell.h"
#include "ECGoodsListViewModel.h"
#include "ECGoodsSharesController.h"

#include <QPointer>

class ECGoodsListManagerController;

class ECGoodsListController : public ECGoodsListPageController<ECGoodsListViewModel, ECGoodsListTableViewCell>
{
    Q_OBJECT
public:
    static constexpr double kRowHeight = 130;

    Q_INVOKABLE explicit ECGoodsListController(QWidget *parent = nullptr);
    ~ECGoodsListController() override;
    static ECGoodsListController *initWithGoodsType(quint64 goodsType);

    ECGoodsListManagerController *managerViewController() const { return m_manager; }
    void setManagerViewController(ECGoodsListManagerController *manager) { m_manager = manager; }
    qint64 source() const { return m_source; }
    void setSource(qint64 source);
    // The share sheet of the last share, while it is up.
    ECGoodsSharesController *shareController() const { return m_shareController; }

    void operationAction(quint64 type, const ECGoodsListModelPtr &model, qint64 index);
    void confirmWithType(quint64 type, const ECGoodsListModelPtr &model);
    void requestDeleteGoods(const ECGoodsListModelPtr &model);
    void updatePriceStockRefreshWithSource(qint64 source, const QString &goodsId, qint64 index);
    void updatePriceStockRefreshItem(const ECGoodsListModelPtr &model);
    void closeShowOpCell();
    // A single row's shelf change: the row that stays (tabs "全部" and sold out) fades in again
    // with its new shelf button, the row that left (the shelf tabs) slides out; batch mode ends
    // through the manager.
    void batchOnOffAction(const IndexPaths &paths) override;

    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void showEvent(QShowEvent *event) override;
    void contentOffsetChanged(int offsetY) override;
    void fillCell(ECGoodsListTableViewCell &cell, const ECGoodsListModelPtr &model, const QNIndexPath &indexPath) override;
    bool finishManagerBatch() override;

private:
    void openShare(const ECGoodsListModelPtr &model);
    void openEdit(const ECGoodsListModelPtr &model, qint64 index);

    QPointer<ECGoodsListManagerController> m_manager;
    QPointer<ECGoodsSharesController> m_shareController;
    qint64 m_source = 0;
    int m_lastOffset = 0;
};
