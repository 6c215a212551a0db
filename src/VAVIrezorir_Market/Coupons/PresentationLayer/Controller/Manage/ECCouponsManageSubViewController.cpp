/*
 * Shows one table of coupon cards, valid or overdue, chosen by m_displayType. The view model holds
 * the records, the table asks for its rows here, and an empty view is laid over the table when
 * there are none. Buttons on valid cards call back with the shared record they belong to, and a
 * successful stock change, edit or delete updates that record or row without a reload. When a
 * stock change or delete fails, recoverChange() reads the list again to find out whether it took
 * effect after all.
 */
#include "ECCouponsManageSubViewController.h"

#include "ECCouponsManageEmptyView.h"
#include "ECCouponsManageOverdueCell.h"
#include "ECCouponsManageStyle.h"
#include "ECCouponsManageValidCell.h"
#include "ECUpdateInventoryVC.h"
#include "QNDispatch.h"
#include "QNSVP.h"
#include "QNTableView.h"

#include "ECDeleteCouponsAlertViewController.h"
#include "ECUpdateCouponsViewController.h"

ECCouponsManageSubViewController::ECCouponsManageSubViewController(QWidget *parent)
    : QNBaseGeneralTableController(0, parent)
{
}

ECCouponsManageSubViewController::~ECCouponsManageSubViewController() = default;

ECCouponsManageSubViewModel *ECCouponsManageSubViewController::viewModel()
{
    // Created with the current display type, so the status is right even if something asks for the
    // view model before setDisplayType() runs.
    if (!m_viewModel) {
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECCouponsManageSubViewModel>(this);
        m_viewModel->status = m_displayType;
    }
    return m_viewModel.get();
}

// Changes the status for later loads and the look of the empty view; it does not load the list
// itself.
void ECCouponsManageSubViewController::setDisplayType(qint64 displayType)
{
    m_displayType = displayType;
    viewModel()->status = displayType;
    applyEmptyStyle();
}

ECCouponsManageEmptyView *ECCouponsManageSubViewController::emptyView()
{
    if (!m_emptyView) {
        m_emptyView = new ECCouponsManageEmptyView(this);
        m_emptyView->hide();
        QPointer<ECCouponsManageSubViewController> self(this);
        m_emptyView->onClickCouponsBtnBlock = [self] {
            if (self && self->onCreateCoupon)
                self->onCreateCoupon();
        };
        // Needed at creation because resizeEvent() skips the view while it does not exist. Both
        // places must use the same upward shift.
        m_emptyView->setGeometry(rect().translated(0, -ECCouponsManageStyle::kEmptyRaise));
    }
    return m_emptyView;
}

// Only the valid list offers the create button. A display type that is neither of the two leaves
// the empty view's look unchanged.
void ECCouponsManageSubViewController::applyEmptyStyle()
{
    if (m_displayType == kDisplayValid) {
        emptyView()->setImage(QStringLiteral("ec_coupons_cm_empty_valid"));
        emptyView()->setHiddenBtn(false);
    } else if (m_displayType == kDisplayOverdue) {
        emptyView()->setImage(QStringLiteral("ec_coupons_cm_empty_overdue"));
        emptyView()->setHiddenBtn(true);
    }
}

void ECCouponsManageSubViewController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    using namespace ECCouponsManageStyle;
    setBackground(this, hex(kPageHex));
    QNTableView *table = tableView();
    setBackground(table, hex(kPageHex));
    // The viewport is a widget of its own inside the table, so it needs the colour too.
    setBackground(table->viewport(), hex(kPageHex));
    table->setSeparatorColor(Qt::transparent);
    // An empty header in the page colour, which leaves a gap above the first card.
    auto *spacer = new QWidget;
    setBackground(spacer, hex(kPageHex));
    table->setTableHeaderView(spacer);
    table->setTableHeaderViewHeight(kHeaderSpacer);
}

void ECCouponsManageSubViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    if (m_emptyView)
        m_emptyView->setGeometry(rect().translated(0, -ECCouponsManageStyle::kEmptyRaise));
}

void ECCouponsManageSubViewController::tableViewDidFinishTriggerHeader(bool isHeader, bool reload)
{
    // The base call comes first, so that the check queued below lands behind the reload it queues;
    // run earlier, the check would count the old rows.
    QNBaseGeneralTableController::tableViewDidFinishTriggerHeader(isHeader, reload);
    // After the base's queued step has reloaded the table.
    QNDispatch::async(this, [this] { updateEmptyView(); });
}

void ECCouponsManageSubViewController::updateEmptyView()
{
    // No "暂无优惠券" under a list the page could not read: there may be coupons.
    const bool empty = tableView()->emptyDataSetSource() && tableView()->totalRows() == 0 && !lastLoadUnreadable();
    // The empty view and the table are siblings, so showing it is not enough: raise() puts it on
    // top.
    emptyView()->setVisible(empty);
    if (empty)
        emptyView()->raise();
}

ECCouponsManageCardCell *ECCouponsManageSubViewController::cellAt(int row) const
{
    // tableView() is not const, hence the const_cast. The result is null when the table has no
    // cell for the row, so callers test it.
    return qobject_cast<ECCouponsManageCardCell *>(const_cast<ECCouponsManageSubViewController *>(this)->tableView()->cellForRowAtIndexPath({0, row}));
}

int ECCouponsManageSubViewController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(viewModel()->dataList().size());
}

QNTableViewCell *ECCouponsManageSubViewController::tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    ECCouponsManageCardCell *cell = nullptr;
    if (m_displayType == kDisplayValid) {
        auto *valid = ECCouponsManageValidCell::cellFromTableView<ECCouponsManageValidCell>(table);
        // Set on each request for a valid cell, since its buttons report to this page. Overdue
        // cells get no delegate.
        valid->delegate = this;
        cell = valid;
    } else {
        cell = ECCouponsManageOverdueCell::cellFromTableView<ECCouponsManageOverdueCell>(table);
    }
    if (const auto coupon = viewModel()->couponAt(indexPath.row))
        cell->setBaseModel(coupon);
    return cell;
}

double ECCouponsManageSubViewController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return ECCouponsManageStyle::kRowHeight;
}

// Redraws the card of one record after its values changed. A record no longer in the list gives a
// negative row and is skipped, as is a row without a cell or one whose cell shows another record.
void ECCouponsManageSubViewController::refillCardOf(const ECCouponsManagePageListModel *coupon)
{
    const qsizetype row = viewModel()->rowOfCoupon(coupon);
    if (row < 0)
        return;
    if (ECCouponsManageCardCell *cell = cellAt(int(row)); cell && cell->model().get() == coupon)
        cell->refill();
}

void ECCouponsManageSubViewController::onClickUpdateInventoryBtnActionAction(const ECCouponsManagePageListModelPtr &coupon,
                                                                             ECCouponsManageValidCell *, QPushButton *)
{
    if (!coupon)
        return;
    // One dialog serves all cards, so its count, direction and callback are set again at each tap;
    // otherwise it would still act on the coupon tapped before.
    if (!m_inventoryVC)
        m_inventoryVC = new ECUpdateInventoryVC(this);
    m_inventoryVC->setInventoryCount(coupon->stock);
    m_inventoryVC->setIncrease(true);
    QPointer<ECCouponsManageSubViewController> self(this);
    // The answer works on the record the tapped card showed, wherever its row is by then.
    m_inventoryVC->onClickDoneBlock = [self, coupon](bool increase, qint64 amount) {
        if (!self)
            return;
        // Worked out from the stock at the moment of confirming, not of the tap. The result is
        // signed: with a stock of 50 and a change of -20, success leaves 30 and lowers the total
        // by 20 as well.
        const qint64 change = ECCouponsManageSubViewModel::stockChangeFor(increase, amount, coupon->stock);
        self->showLoading();
        self->viewModel()->requestAPIUpdateMerchantCouponStockWithCardTemplateId(
            coupon->cardTemplateId, change,
            [self, coupon, change](bool) {
                if (!self)
                    return;
                self->hideLoading();
                coupon->stock += change;
                coupon->totalCount += change;
                self->refillCardOf(coupon.get());
            },
            [self, coupon, change] {
                // The record still has its old stock here, so stock plus change is what the list
                // should show if the change went through: 50 and -20 give 30. The loading view
                // stays on until recoverChange() ends.
                if (self)
                    self->recoverChange(coupon->cardTemplateId, coupon->stock + change, -1, [self] {
                        if (self)
                            self->viewModel()->settleStock();
                    });
            });
    };
    m_inventoryVC->showFromParentVC(this);
}

void ECCouponsManageSubViewController::onClickEditBtnActionAction(const ECCouponsManagePageListModelPtr &coupon,
                                                                  ECCouponsManageValidCell *, QPushButton *)
{
    if (!coupon)
        return;
    QPointer<ECCouponsManageSubViewController> self(this);
    ECUpdateCouponsViewController::Args args;
    // The form asks for the coupon's detail once both the id and the edit mode are set.
    args.cardTemplateId = coupon->cardTemplateId;
    args.displayType = 1;
    // The form works on its own record, so the changes are copied into the one this list shares
    // with its card.
    args.onUpdateCouponsSuccess = [self, coupon](bool isEdit, const ECCouponsManagePageListModelPtr &edited) {
        if (!self || !isEdit || !edited)
            return;
        // Only what an edit may change; the rest shows at the next refresh.
        coupon->expireDate = edited->expireDate;
        coupon->couponDesc = edited->couponDesc;
        coupon->useNotice = edited->useNotice;
        self->refillCardOf(coupon.get());
    };
    ECUpdateCouponsViewController::open(this, args);
}

void ECCouponsManageSubViewController::onClickRemoveBtnAction(const ECCouponsManagePageListModelPtr &coupon,
                                                              ECCouponsManageValidCell *, QPushButton *)
{
    if (!coupon)
        return;
    QPointer<ECCouponsManageSubViewController> self(this);
    const auto remove = [self, coupon] {
        if (!self)
            return;
        // Taken before the request, because recoverChange() needs to know how far down the list
        // the coupon stood.
        const qsizetype rowBefore = self->viewModel()->rowOfCoupon(coupon.get());
        self->showLoading();
        self->viewModel()->requestAPIDeleteMerchantCouponWithCardTemplateId(
            coupon->cardTemplateId,
            [self, coupon](bool success) {
                if (!self)
                    return;
                self->hideLoading();
                // The record leaves the view model before the table drops the row, so that the row
                // count the table asks for already fits. An answer of false, or a record no longer
                // listed, changes no row.
                const qsizetype row = success ? self->viewModel()->removeCoupon(coupon.get()) : -1;
                if (row < 0)
                    return;
                self->tableView()->deleteRowsAtIndexPaths({QNIndexPath::indexPathForRow(int(row), 0)},
                                                          QNTableView::RowAnimation::Left);
                self->updateEmptyView();
            },
            [self, coupon, rowBefore] {
                // The -1 in place of a stock tells recoverChange() that this was a delete.
                if (self)
                    self->recoverChange(coupon->cardTemplateId, -1, rowBefore, [self] {
                        if (self)
                            self->viewModel()->settleDelete();
                    });
            });
    };
    auto *alert = new ECDeleteCouponsAlertViewController;
    alert->onClickDeleteButtonBlock = remove;
    alert->show();
}

// Judges a failed change by what the list shows now. A stockAfter of 0 or more means a stock
// change: with 30 expected, a listed 30 is Made, 50 is NotMade, and a missing coupon is Unknown. A
// negative one means a delete: still listed is NotMade, while missing counts as Made only if the
// rows read cover its old place. With rowBefore 12, 20 rows prove it, but 10 rows with more to
// come give Unknown.
void ECCouponsManageSubViewController::recoverChange(qint64 cardTemplateId, qint64 stockAfter, qsizetype rowBefore,
                                                     std::function<void()> settle)
{
    QPointer<ECCouponsManageSubViewController> self(this);
    ECChangeRequest::recover(
        this, viewModel()->lastFailure,
        [self, cardTemplateId, stockAfter, rowBefore](ECChangeRequest::FoundBlock found) {
            if (!self)
                return;
            // The list read again from its first page, as a refresh does.
            self->viewModel()->loadDatas(
                true,
                [self, cardTemplateId, stockAfter, rowBefore, found](bool haveMore) {
                    if (!self)
                        return;
                    // The view model already holds the newly read rows, so the table follows
                    // before the verdict, whatever that turns out to be.
                    self->tableView()->reloadData();
                    self->updateEmptyView();
                    ECCouponsManagePageListModelPtr listed;
                    for (qsizetype row = 0; row < self->viewModel()->dataList().size(); ++row) {
                        // Matched by id and not by pointer, since the list read again may hold new
                        // record objects.
                        if (const auto coupon = self->viewModel()->couponAt(row); coupon && coupon->cardTemplateId == cardTemplateId)
                            listed = coupon;
                    }
                    if (stockAfter >= 0) { // a stock change: the stock read is the one it made
                        if (!listed)
                            found(ECChangeRequest::Found::Unknown);
                        else
                            found(listed->stock == stockAfter ? ECChangeRequest::Found::Made : ECChangeRequest::Found::NotMade);
                        return;
                    }
                    if (listed) {
                        found(ECChangeRequest::Found::NotMade);
                        return;
                    }
                    // Gone from rows that reach as far as where it was listed: deleted.
                    const bool reached = !haveMore || self->viewModel()->dataList().size() > rowBefore;
                    found(reached ? ECChangeRequest::Found::Made : ECChangeRequest::Found::Unknown);
                },
                [found] { found(ECChangeRequest::Found::Unknown); });
        },
        [self, settle] {
            // The loading view shown by the caller ends here or in the callback below; settle then
            // runs the caller's own follow-up.
            self->hideLoading();
            settle();
        },
        [self](const QString &lostText) {
            self->hideLoading();
            if (!lostText.isEmpty())
                QNSVP::showSVPWithType(2, lostText, 2, true, nullptr);
        });
}

#include "moc_ECCouponsManageSubViewController.cpp"
