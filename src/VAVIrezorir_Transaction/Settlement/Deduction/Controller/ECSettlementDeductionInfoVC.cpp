/*
 * Turns what the user does in the deduction rows into edits and hands them to reportEdit as a type
 * and a value. Cell events and results from other pages arrive in operationCallback; a tap on a
 * row opens the sheet or page for its cell type, whose block reports the outcome. An invalid
 * QVariant as the value stands for no entry or no choice. The blocks hold this controller through
 * a QPointer, because a sheet may answer after it is gone.
 */
#include "ECSettlementDeductionInfoVC.h"

#include "ECOpenBillSettlementViewController.h"
#include "ECSettlementCouponCodeViewController.h"
#include "ECSettlementCouponListContainer.h"
#include "ECSettlementDeductionInfoViewModel.h"
#include "ECSettlementGiftCardPopController.h"
#include "ECSettlementScanCouponViewController.h"
#include "ECSettlementStoreCardPopController.h"
#include "ECWholeOrderDiscountPermissionsViewController.h"
#include "QNFilterViewController.h"
#include "QNNavigationViewController.h"

#include <QPointer>

namespace {
const QString kDeductionEditCoupon = QStringLiteral("coupon");
const QString kDeductionEditCode = QStringLiteral("code");
} // namespace

ECSettlementDeductionInfoVC::ECSettlementDeductionInfoVC(QWidget *parent)
    : ECSettlementBaseSubViewController(parent)
{
}

ECSettlementDeductionInfoVC::~ECSettlementDeductionInfoVC() = default;

ECSettlementBaseSubViewModel *ECSettlementDeductionInfoVC::viewModel() { return deductionViewModel(); }

ECSettlementDeductionInfoViewModel *ECSettlementDeductionInfoVC::deductionViewModel()
{
    ECSettlementDeductionInfoViewModel *model = ensureViewModel<ECSettlementDeductionInfoViewModel>();
    // Looked up again on each call while it is still empty, so a lookup that finds no session
    // early on is repeated at the next access.
    if (model && !model->cartSession)
        model->cartSession = ECOpenBillSettlementViewController::cartSessionFor(this);
    return model;
}

void ECSettlementDeductionInfoVC::operationCallback(const QVariantMap &params)
{
    const QString type = params.value(QStringLiteral("type")).toString();
    // A missing key gives an invalid QVariant, which is passed on as the value and so stays
    // distinct from an entry that is present but empty.
    const auto optionalEntry = [&params](const QString &key) {
        return params.contains(key) ? params.value(key) : QVariant();
    };
    // This branch and the next two need no "model" entry and must stay above the model check,
    // which would otherwise drop their edits without a word.
    if (type == kDeductionEditCoupon || type == kDeductionEditCode) {
        reportEdit(type, optionalEntry(QStringLiteral("code")));
        return;
    }
    if (type == QLatin1String("freight")) {
        reportEdit(type, optionalEntry(QStringLiteral("text")));
        return;
    }
    if (type == QLatin1String("ECEditWholeOrderDiscountViewController")) {
        reportEdit(QStringLiteral("wholeOrderDiscountInfo"), optionalEntry(QStringLiteral("discountInfo")));
        return;
    }
    const QVariant modelValue = params.value(QStringLiteral("model"));
    // From here on an edit depends on the row it came from; a missing or foreign "model" ends the
    // call.
    if (!modelValue.canConvert<ECSettlementDeductionInfoModel>())
        return;
    const auto row = modelValue.value<ECSettlementDeductionInfoModel>();
    if (type == QLatin1String("member")) {
        // The value is the state wanted, not the current one: a row with isOpen true reports
        // false.
        reportEdit(type, !row.isOpen);
        return;
    }
    // The view model decides from the row, the type and the text whether there is an edit at all;
    // an empty result reports nothing.
    const auto edit = ECSettlementDeductionInfoViewModel::pointBalanceEdit(row, type, params.value(QStringLiteral("text")));
    if (edit)
        reportEdit(edit->type, edit->value);
}

void ECSettlementDeductionInfoVC::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const auto rows = deductionViewModel()->rows();
    // Guards against an index that no longer fits the rows, for instance after the list has become
    // shorter.
    if (indexPath.row < 0 || indexPath.row >= rows.size())
        return;
    // A copy, because the coupon sheet's block keeps the row until the user chooses, and the list
    // may have been rebuilt by then.
    const ECSettlementDeductionInfoModel row = *rows.at(indexPath.row);
    switch (row.cellType) {
    case ECSettlementDeductionInfoModel::CouponCell:
        openCouponSheet(row);
        break;
    case ECSettlementDeductionInfoModel::WholeOrderCell:
        openWholeOrderDiscount(row);
        break;
    case ECSettlementDeductionInfoModel::GiftCardCell:
        openGiftCards(row);
        break;
    case ECSettlementDeductionInfoModel::StoreCardCell:
        openStoreCards(row);
        break;
    default:
        break;
    }
}

void ECSettlementDeductionInfoVC::openCouponSheet(const ECSettlementDeductionInfoModel &row)
{
    // The sheet shows these strings and gives back the chosen title, which handleCouponSheetChoice
    // compares as text; the index is ignored.
    QVariantList items;
    for (const QString &item : row.couponCodeSelctionItem)
        items.append(item);
    QPointer<ECSettlementDeductionInfoVC> self(this);
    QNFilterViewController *sheet = QNFilterViewController::filterViewControllerWithSlideDirection(
        1, 1, false, QNEdgeInsets(), items, 0,
        [self, row](qint64, const QString &title) {
            if (self)
                self->handleCouponSheetChoice(row, title);
        },
        nullptr);
    sheet->show();
}

void ECSettlementDeductionInfoVC::handleCouponSheetChoice(const ECSettlementDeductionInfoModel &row,
                                                          const QString &title)
{
    QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this);
    // The titles must match the entries of couponCodeSelctionItem character for character. A title
    // that fits none of the branches does nothing.
    if (title == QStringLiteral("优惠券")) {
        ECSettlementCouponListContainer::open(this, row.pushSelectCouponsArgs);
    } else if (title == QStringLiteral("扫描/输入优惠券")) {
        // Leaves before the scan page is created, since without a navigation controller there
        // would be nothing to push it on.
        if (!nav)
            return;
        auto *scan = new ECSettlementScanCouponViewController;
        QPointer<ECSettlementDeductionInfoVC> self(this);
        // No code from the scan page is reported as an invalid value under the same "coupon" type,
        // not skipped.
        scan->scanResultBlock = [self](const std::optional<QString> &code) {
            if (self)
                self->reportEdit(kDeductionEditCoupon, code ? QVariant(*code) : QVariant());
        };
        nav->pushViewController(scan, true);
    } else if (title == QStringLiteral("优惠码")) {
        ECSettlementCouponCodeViewController::open(this, {0, row.usedcodeValue});
    } else if (title == QStringLiteral("不使用券/码")) {
        // One edit covers coupon and code together, with no value because neither is to be used.
        reportEdit(QStringLiteral("couponAndCode"), QVariant());
    }
}

void ECSettlementDeductionInfoVC::openWholeOrderDiscount(const ECSettlementDeductionInfoModel &row)
{
    QPointer<ECSettlementDeductionInfoVC> self(this);
    // The block ignores its number and reports the type without a value. The same type sent from
    // operationCallback does carry the "discountInfo" entry, so whatever handles this edit meets
    // both forms.
    auto *step = ECWholeOrderDiscountPermissionsViewController::permissionControllerWithConfirmOrderKey(
        row.confirmOrderKey, row.tradeTrackId, row.isShopManagerAuthorized,
        QVariant::fromValue(row.entireOrderDiscountInfo), [self](qint64) {
            if (self)
                self->reportEdit(QStringLiteral("wholeOrderDiscountInfo"));
        });
    step->showFromParentVc(settlementPage());
}

void ECSettlementDeductionInfoVC::openGiftCards(const ECSettlementDeductionInfoModel &row)
{
    auto *sheet = new ECSettlementGiftCardPopController(row.gitfList);
    QPointer<ECSettlementDeductionInfoVC> self(this);
    // One card or none: an empty optional still reports the edit, with an invalid value.
    sheet->didSelectGiftCardBlock = [self](const std::optional<ECOBStoreValueCardModel> &card) {
        if (self)
            self->reportEdit(QStringLiteral("kUpdateGiftCardKey"),
                                           card ? QVariant::fromValue(*card) : QVariant());
    };
    sheet->showFromParentVc(settlementPage());
}

void ECSettlementDeductionInfoVC::openStoreCards(const ECSettlementDeductionInfoModel &row)
{
    auto *sheet = new ECSettlementStoreCardPopController(row.gitfList, row.pushStoreCardListParams);
    QPointer<ECSettlementDeductionInfoVC> self(this);
    // Here the choice is a whole list. An empty optional becomes an invalid value, whereas an
    // empty list is passed on as a valid value holding no cards, so the two remain
    // distinguishable.
    sheet->didSelectStoreCardBlock = [self](const std::optional<QList<ECOBStoreValueCardModel>> &cards) {
        if (self)
            self->reportEdit(QStringLiteral("kUpdateStoreCardKey"),
                                           cards ? QVariant::fromValue(*cards) : QVariant());
    };
    sheet->showFromParentVc(settlementPage());
}

#include "moc_ECSettlementDeductionInfoVC.cpp"
