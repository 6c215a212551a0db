/*
 * Shows the chosen coupons as a sheet with one stepper row each and reports what is left when it
 * closes. The factory stores the list and the callback, `show` builds the table and presents the
 * sheet, and each stepper change goes through `countChanged` to the view model, whose choice is
 * then copied back into the sheet's list. The coupon objects are shared by pointer, so a count
 * altered here is seen by whoever else holds them. Every way out ends in `dismissSelf`, which
 * closes first and calls back second.
 */
#include "ECSelectedCouponsViewController.h"

#include "ECAlertController.h"
#include "ECBatchSendCouponsViewModel.h"
#include "ECCouponsSheetSupport.h"
#include "ECSendCouponsCell.h"
#include "ECSendCouponsStyle.h"
#include "QNButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

using namespace ECSendCouponsStyle;

namespace {
constexpr qint64 kSelectedCouponsCancelType = 0;
constexpr qint64 kSelectedCouponsConfirmType = 2;
// Milliseconds between a confirmed removal and the redraw or closing that follows it.
constexpr int kSelectedCouponsRemoveDelayMs = 50;
} // namespace

ECSelectedCouponsViewController::ECSelectedCouponsViewController(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ECSelectedCouponsViewController"));
}

ECSelectedCouponsViewController::~ECSelectedCouponsViewController()
{
    // The table is a child widget, deleted by the QWidget base after the data source and delegate
    // bases are already gone. Detaching both here keeps the table from calling into destroyed
    // objects while it is torn down.
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
    }
}

// The sheet is created without a parent and is not shown yet. The caller sets `store` on the
// result before calling `show`, because the view model copies the store when it is first needed.
ECSelectedCouponsViewController *ECSelectedCouponsViewController::loadECSelectedCouponsViewControllerWithCouponsList(
    const ECSendCouponsRows &couponsList, SelectedCouponsBlock selectedCouponsBlock)
{
    auto *sheet = new ECSelectedCouponsViewController;
    sheet->m_couponsList = couponsList;
    sheet->m_selectedCouponsBlock = std::move(selectedCouponsBlock);
    return sheet;
}

// Built on first use. `store` is copied only at that moment, so a later change to the field does
// not reach an existing view model.
ECBatchSendCouponsViewModel *ECSelectedCouponsViewController::sendCouponsViewModel()
{
    if (!m_sendCouponsViewModel) {
        m_sendCouponsViewModel = QNBaseViewModel::viewModelWithVC<ECBatchSendCouponsViewModel>(this);
        m_sendCouponsViewModel->store = store;
    }
    return m_sendCouponsViewModel.get();
}

// The guard makes repeated calls harmless: a second `show` keeps the one table instead of stacking
// another on it. The table gets its place later, in `resizeEvent`.
void ECSelectedCouponsViewController::viewDidLoad()
{
    if (m_tableView)
        return;
    m_tableView = new QNTableView(QNTableView::Style::Plain, this);
    m_tableView->setObjectName(QStringLiteral("selectedCouponsTable"));
    m_tableView->setAutoFillBackground(true);
    setBackground(m_tableView, hex(kTableHex));
    setBackground(m_tableView->viewport(), hex(kTableHex));
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    QNNavigationViewController::setPrefersNavigationBarHidden(this, true);
    m_tableView->reloadData();
}

void ECSelectedCouponsViewController::show()
{
    viewDidLoad();
    QPointer<ECSelectedCouponsViewController> self(this);
    ECCouponsSheetSupport::present(this, m_navigation, [self] {
        // While the sheet is up the view model's choice is the sheet's own list.
        if (self)
            self->sendCouponsViewModel()->setSelectCouponsMArr(self->m_couponsList);
    });
}

void ECSelectedCouponsViewController::dismissSelf()
{
    // Closing can be asked for more than once, for example by a second touch, and only the first
    // request counts.
    if (m_closing)
        return;
    m_closing = true;
    // The callback and the list are moved or copied into locals before closing, so the last step
    // no longer depends on the sheet's members. Emptying the member also means the callback can
    // run only once.
    const SelectedCouponsBlock block = std::exchange(m_selectedCouponsBlock, {});
    const ECSendCouponsRows left = m_couponsList;
    ECCouponsSheetSupport::close(this, m_navigation);
    if (block)
        block(left);
}

// The argument is ignored and nothing is taken out of the list here; `countChanged` has already
// copied the view model's choice. The list is examined when the timer fires, not when it starts.
// The sheet is the timer's context object, so destroying it cancels the call.
void ECSelectedCouponsViewController::removeUnCheckCoupons(int)
{
    QPointer<ECSelectedCouponsViewController> self(this);
    QTimer::singleShot(kSelectedCouponsRemoveDelayMs, this, [self] {
        if (!self)
            return;
        if (self->m_couponsList.isEmpty())
            self->dismissSelf();
        else
            self->m_tableView->reloadData();
    });
}

// The cell has already changed `checkNumber` when this runs; the method accepts or undoes that
// step. A refused step from 3 to 4 goes back to 3, and the floor of 0 keeps the count from turning
// negative.
void ECSelectedCouponsViewController::countChanged(const ECSendCouponsRow &coupon)
{
    ECBatchSendCouponsViewModel *model = sendCouponsViewModel();
    // Taken before the list is replaced below, since the coupon may be absent afterwards and its
    // old place would be lost.
    const int row = int(m_couponsList.indexOf(coupon));
    if (!model->changeCouponsNumEventWithModel(coupon)) {
        // Only an increase is ever refused; the view model showed why.
        coupon->checkNumber = std::max<qint64>(0, coupon->checkNumber - 1);
        m_tableView->reloadData();
        return;
    }
    m_couponsList = model->selectCouponsMArr();
    // Only a decrease that reaches 0 goes on to the question; any other accepted step is finished
    // here.
    if (coupon->isAddCoupons || coupon->checkNumber > 0)
        return;
    // Judged on the updated list, so the text can warn that confirming also closes the sheet.
    const bool last = m_couponsList.isEmpty();
    const QString quoted = QStringLiteral("“%1“").arg(coupon->couponTitle);
    const QString message = last ? QStringLiteral("若删除“%1“优惠券\n将会返回券列表重新选择优惠券，确认删除么？").arg(coupon->couponTitle)
                                 : QStringLiteral("确认删除“%1“优惠券吗？").arg(coupon->couponTitle);
    QPointer<ECSelectedCouponsViewController> self(this);
    ECAlertController *alert = ECAlertController::alertControllerWithTitle(
        QStringLiteral("确认删除？"), message, quoted, QStringLiteral("取消"), kSelectedCouponsCancelType,
        QStringLiteral("确定"), kSelectedCouponsConfirmType, [self, coupon, row](qint64 tag) {
            if (!self)
                return;
            if (tag == 1) {
                self->removeUnCheckCoupons(row);
                return;
            }
            // Kept: back at its row with one piece.
            coupon->checkNumber = 1;
            // The insert is skipped if the coupon is still listed, which avoids a duplicate row.
            // The clamp keeps the old index valid: row 2 with one coupon remaining becomes 1, and
            // -1 from a failed search becomes 0.
            if (!self->m_couponsList.contains(coupon))
                self->m_couponsList.insert(std::clamp<qsizetype>(row, 0, self->m_couponsList.size()), coupon);
            self->sendCouponsViewModel()->setSelectCouponsMArr(self->m_couponsList);
            self->m_tableView->reloadData();
        });
    alert->show();
}

void ECSelectedCouponsViewController::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Integer division comes first, so a height of 667 gives a top of 66 * 3 = 198 and a table
    // height of 469. Both parts use the same expression and always add up to the full height.
    if (m_tableView)
        m_tableView->setGeometry(0, height() / 10 * 3, width(), height() - height() / 10 * 3);
}

void ECSelectedCouponsViewController::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), hex(kMaskHex));
}

void ECSelectedCouponsViewController::mousePressEvent(QMouseEvent *event)
{
    // Accepting the press stops Qt from passing it on to the parent widget.
    event->accept();
    dismissSelf();
}

int ECSelectedCouponsViewController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(m_couponsList.size());
}

QNTableViewCell *ECSelectedCouponsViewController::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                                const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<ECSendCouponsCell>(tableView);
    cell->currencyName = store.currencyName;
    // `value` yields a null coupon for a row outside the list instead of failing.
    cell->setCoupon(m_couponsList.value(indexPath.row));
    QPointer<ECSelectedCouponsViewController> self(this);
    cell->changeCouponsNumEventActionBlock = [self](const ECSendCouponsRow &coupon) {
        if (self && coupon)
            self->countChanged(coupon);
    };
    return cell;
}

double ECSelectedCouponsViewController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return kRowHeight;
}

double ECSelectedCouponsViewController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return kHeaderHeight;
}

QWidget *ECSelectedCouponsViewController::tableViewViewForHeaderInSection(QNTableView *, int)
{
    QPointer<ECSelectedCouponsViewController> self(this);
    QNButton *close = nullptr;
    QWidget *header = ECCouponsSheetSupport::header(this, m_tableView, QStringLiteral("已选优惠券"), QString(),
                                                    QStringLiteral("selectedCouponsClose"),
                                                    [self] {
                                                        if (self)
                                                            self->dismissSelf();
                                                    },
                                                    &close);
    // Held weakly, because the header with its button can be replaced or deleted independently of
    // the sheet.
    m_closeButton = close;
    return header;
}

#include "moc_ECSelectedCouponsViewController.cpp"
