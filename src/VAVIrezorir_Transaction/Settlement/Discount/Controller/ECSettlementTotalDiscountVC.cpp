#include "ECSettlementTotalDiscountVC.h"

#include "ECSettlementDiscountDescViewController.h"
#include "ECSettlementTotalDiscountRowModel.h"
#include "QNCommonFoldCell.h"
#include "QNTableView.h"

#include <QPointer>

namespace {
const QString kStdCellId = QStringLiteral("QNCommonFoldCell");
} // namespace

ECSettlementTotalDiscountVC::ECSettlementTotalDiscountVC(QWidget *parent) : ECSettlementBaseSubViewController(parent) {}

ECSettlementBaseSubViewModel *ECSettlementTotalDiscountVC::viewModel()
{
    return ensureViewModel<ECSettlementTotalDiscountViewModel>();
}

ECSettlementTotalDiscountViewModel *ECSettlementTotalDiscountVC::discountViewModel()
{
    return static_cast<ECSettlementTotalDiscountViewModel *>(viewModel());
}

double ECSettlementTotalDiscountVC::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    // One row: it is the whole module.
    return discountViewModel()->viewHeight();
}

QNTableViewCell *ECSettlementTotalDiscountVC::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                              const QNIndexPath &)
{
    auto *cell = qobject_cast<QNCommonFoldCell *>(table ? table->dequeueReusableCellWithIdentifier(kStdCellId) : nullptr);
    if (!cell) {
        cell = new QNCommonFoldCell(QNTableViewCell::CellStyle::Default, kStdCellId);
        cell->setShowsSeparator(false);
    }
    const QNCommonCellModelPtr head = discountViewModel()->headRow();
    if (head)
        cell->reSetModel(head, head->content);
    cell->setIsShowExpandBtn(discountViewModel()->isShowMemberShipDetailBtn);
    QPointer<ECSettlementTotalDiscountVC> self(this);
    cell->tapAction = [self](QNCommonFoldCell *) {
        if (self)
            self->didTapRow();
    };
    cell->onTapExpandBtnAction = [self] {
        if (self)
            self->showDiscountDescription();
    };
    return cell;
}

void ECSettlementTotalDiscountVC::didTapRow()
{
    if (!viewModel()->dataList().isEmpty())
        viewModel()->dataList().first()->cellHeight = discountViewModel()->viewHeight();
    tableView()->reloadData();
    handleBackActionWithType(QStringLiteral("totalDiscount"));
}

void ECSettlementTotalDiscountVC::showDiscountDescription()
{
    auto *sheet = new ECSettlementDiscountDescViewController;
    sheet->showFromParentVc(this);
}

#include "moc_ECSettlementTotalDiscountVC.cpp"
