#pragma once
// One tab of the solitaire list: the leader's solitaires of the state `type` (0 all, 100 in
// progress, 200 awaiting shipment, 210 awaiting receipt, 220 received), one section each, paged
// with pull-to-refresh. A tap on a row opens the solitaire's web detail; a row's buttons open
// it too, share it, follow its delivery, confirm the receipt or copy the order summary; a
// confirmed receipt or an ended countdown reads that one row again, found by its number. Owns
// its view model. GUI thread; owned by the solitaire list page.

#include "ECGroupBuyKlondikeListCell.h"
#include "ECGroupBuyKlondikeListViewModel.h"
#include "ECStoreContext.h"
#include "QNBaseGeneralTableController.h"

#include <memory>

class ECGroupBuyKlondikeList : public QNBaseGeneralTableController, public ECGroupBuyKlondikeListCellDelegate
{
    Q_OBJECT
public:
    explicit ECGroupBuyKlondikeList(quint64 type, const ECStoreContext &store, QWidget *parent = nullptr);
    ~ECGroupBuyKlondikeList() override;

    quint64 type() const { return m_type; }
    ECGroupBuyKlondikeListViewModel *viewModel() override;
    ECGroupBuyKlondikeListCell *cellOfSection(int section);

    void klondikeListCell(ECGroupBuyKlondikeListCell *cell, const ECGroupBuyKlondikeListModelPtr &model,
                          const QNIndexPath &indexPath, bool isTimeDownOver, quint64 operationType) override;

    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    void openDetail(const ECGroupBuyKlondikeListModelPtr &model);
    void confirmReceipt(const QString &grouponId);
    void copyOrderSummary(const QString &grouponId);
    void reloadRow(const QString &grouponId);

    quint64 m_type = 0;
    ECStoreContext m_store;
    std::unique_ptr<ECGroupBuyKlondikeListViewModel> m_viewModel;
};
