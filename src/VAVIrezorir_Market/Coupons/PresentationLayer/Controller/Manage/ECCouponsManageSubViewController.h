#pragma once
// One tab of the coupon management list: the valid coupons (`displayType` 5) with their card
// buttons, or the expired ones (6) read-only. A paged, pull-to-refresh list of 156-point cards;
// the empty state is its own view (the valid list's one offers the create button). The card
// actions edit the row's own record in place: a stock change adds the change to stock and total,
// an edit takes the form's end date, notice and description, a deletion removes the row. Owns its
// view model. GUI thread; owned by the tabbed page.

#include "ECCouponsManageSubViewModel.h"
#include "ECCouponsManageValidCellDelegate.h"
#include "QNBaseGeneralTableController.h"

#include <QPointer>

#include <functional>
#include <memory>

class ECCouponsManageCardCell;
class ECCouponsManageEmptyView;
#include "ECUpdateInventoryIncrementVC.h"
#include "ECUpdateInventoryVC.h"

class ECCouponsManageSubViewController : public QNBaseGeneralTableController, public ECCouponsManageValidCellDelegate
{
    Q_OBJECT
public:
    static constexpr qint64 kDisplayValid = 5;
    static constexpr qint64 kDisplayOverdue = 6;

    Q_INVOKABLE explicit ECCouponsManageSubViewController(QWidget *parent = nullptr);
    ~ECCouponsManageSubViewController() override;

    ECCouponsManageSubViewModel *viewModel() override;
    qint64 displayType() const { return m_displayType; }
    void setDisplayType(qint64 displayType);
    ECCouponsManageEmptyView *emptyView();
    // The card showing `row` now, if it is on screen.
    ECCouponsManageCardCell *cellAt(int row) const;
    // The stock dialog the last stock tap opened (kept for the next one).
    ECUpdateInventoryVC *inventoryDialog() const { return m_inventoryVC; }

    // The empty state's create button: the tabbed page's create, so both buttons behave alike.
    std::function<void()> onCreateCoupon;

    void onClickUpdateInventoryBtnActionAction(const ECCouponsManagePageListModelPtr &coupon, ECCouponsManageValidCell *cell,
                                               QPushButton *btn) override;
    void onClickEditBtnActionAction(const ECCouponsManagePageListModelPtr &coupon, ECCouponsManageValidCell *cell,
                                    QPushButton *btn) override;
    void onClickRemoveBtnAction(const ECCouponsManagePageListModelPtr &coupon, ECCouponsManageValidCell *cell,
                                QPushButton *btn) override;

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    QString noDataShowDetailContent() override { return QString(); }
    QPixmap noDataShowImage() override { return QPixmap(); }
    void tableViewDidFinishTriggerHeader(bool isHeader, bool reload) override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyEmptyStyle();
    void updateEmptyView();
    // The failure of a stock change (`stockAfter`, the stock it makes) or of a deletion (`rowBefore`,
    // the row the coupon showed in): a lost answer is judged by the list read again.
    void recoverChange(qint64 cardTemplateId, qint64 stockAfter, qsizetype rowBefore, std::function<void()> settle);
    // The card of this very record, refilled when it is on screen.
    void refillCardOf(const ECCouponsManagePageListModel *coupon);

    std::unique_ptr<ECCouponsManageSubViewModel> m_viewModel;
    qint64 m_displayType = 0;
    QPointer<ECCouponsManageEmptyView> m_emptyView;
    QPointer<ECUpdateInventoryVC> m_inventoryVC;
};
