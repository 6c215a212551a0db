/*
 * Shows one list of a customer's orders, with a closable tip above it and a selection bar below,
 * and carries out the batch operation on the selected orders. Taps in the cells and the bar arrive
 * as named events in operationCallback; selections change the view model, from which the bar and
 * the table are then redrawn. The operation runs through preVerification, a confirming alert and
 * verificationAction, and ends by refreshing this list or all sibling lists. verificationType
 * steers the tip, the footer, the tab titles and the refresh, and must be set before the page
 * loads.
 */
#include "ECVerificationOrderListController.h"

#include "ECAlertController.h"
#include "ECVerificationOrderBottomView.h"
#include "ECVerificationOrderListCell.h"
#include "ECVerificationOrderListSectionView.h"
#include "ECVerificationOrderPageController.h"
#include "ECVerificationOrderStockupTipView.h"
#include "ECVerificationOrderStyle.h"
#include "QNImageAsset.h"
#include "QNNavigationViewController.h"
#include "QNRefreshControl.h"
#include "QNSVP.h"

#include <QLabel>

namespace ECVerificationOrderListControllerInternal {
void toast(const QString &message)
{
    QNSVP::showSVPWithType(ECVerificationOrderStyle::kToastType, message, ECVerificationOrderStyle::kToastSeconds,
                           true, {});
}
} // namespace ECVerificationOrderListControllerInternal

ECVerificationOrderListController::ECVerificationOrderListController(QWidget *parent)
    : QNBaseGeneralTableController(0, parent)
{
}

ECVerificationOrderListController::~ECVerificationOrderListController() = default;

ECVerificationOrderListViewModel *ECVerificationOrderListController::viewModel()
{
    if (!m_viewModel) {
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECVerificationOrderListViewModel>(this);
        QPointer<ECVerificationOrderListController> self(this);
        // The model stores this block and the page owns the model, so the block holds a guarded
        // pointer and not an owning one. It reloads all the lists when the model reports the
        // error.
        m_viewModel->readyVerificationErrorBlock = [self] {
            if (self)
                self->refreshAllPageListVc();
        };
    }
    return m_viewModel.get();
}

ECVerificationOrderStockupTipView *ECVerificationOrderListController::tipView()
{
    if (!m_tipView) {
        m_tipView = new ECVerificationOrderStockupTipView(this);
        // Evaluated once, at creation: the tip shows just for type 2 and only while the model does
        // not say it was dismissed. Setting verificationType later would not bring it up.
        const bool shown = verificationType == 2 && !viewModel()->unShowNearOneTips();
        m_tipView->resize(width(), shown ? int(ECVerificationOrderStyle::kTipHeight) : 0);
        m_tipView->setVisible(shown);
        QPointer<ECVerificationOrderListController> self(this);
        m_tipView->setCloseBlock([self] {
            if (self)
                self->closeTip();
        });
    }
    return m_tipView;
}

ECVerificationOrderBottomView *ECVerificationOrderListController::bottomView()
{
    if (!m_bottomView) {
        m_bottomView = new ECVerificationOrderBottomView(this);
        m_bottomView->setVerificationType(verificationType);
    }
    return m_bottomView;
}

void ECVerificationOrderListController::viewDidLoad()
{
    // Both parts are made ahead of the base's setup because layoutParts does nothing while either
    // is missing; a table hook that runs during that setup then finds them in place.
    tipView();
    bottomView();
    QNBaseGeneralTableController::viewDidLoad();
    QNTableView *table = tableView();
    table->setSeparatorColor(Qt::transparent);
    // The verification search has no pages.
    if (verificationType == 1)
        table->setRefreshFooter(nullptr);
    layoutParts();
}

void ECVerificationOrderListController::addSubTableview()
{
    QNTableView *table = tableView();
    table->setParent(this);
    // QWidget::setParent hides the widget it moves, so the table has to be shown again explicitly.
    table->show();
    layoutParts();
}

void ECVerificationOrderListController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    layoutParts();
}

void ECVerificationOrderListController::layoutParts()
{
    if (!m_tipView || !m_bottomView)
        return;
    const int w = width();
    // isHidden() tells whether the tip itself was hidden, while isVisible() would also be false as
    // long as the page is not on screen and would drop the tip's height from an early layout.
    const int tipHeight = m_tipView->isHidden() ? 0 : m_tipView->height();
    m_tipView->setGeometry(0, 0, w, tipHeight);
    const int barHeight = int(ECVerificationOrderBottomView::barHeight());
    m_bottomView->setGeometry(0, height() - barHeight, w, barHeight);
    // The table takes what the tip and the bar leave: on a page 600 high with a tip of 40 and a
    // bar of 50, it starts at 40 and is 510 high. The bar's strip stays reserved even while
    // updateBottomView hides the bar.
    tableView()->setGeometry(0, tipHeight, w, qMax(0, height() - tipHeight - barHeight));
}

void ECVerificationOrderListController::closeTip()
{
    // The tip must be hidden before layoutParts runs, as the layout gives its height to the table
    // only then.
    m_tipView->resize(m_tipView->width(), 0);
    m_tipView->hide();
    layoutParts();
    viewModel()->closeShowNearOneTips();
}

QNTableViewCell *ECVerificationOrderListController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                  const QNIndexPath &indexPath)
{
    ECVerificationOrderListViewModel *model = viewModel();
    const QNBaseModelPtr row = dataList().value(indexPath.row);
    // The list mixes separators and orders in one sequence. The pointer casts below are unchecked,
    // so this test has to come before them, here and wherever else a row is cast.
    if (model->checkObjIsKindOfAptCellModel(row)) {
        auto *cell = ECVerificationOrderListSectionView::cellFromTableView<ECVerificationOrderListSectionView>(table);
        const auto separator = std::static_pointer_cast<ECVerificationOrderListAdaptCellModel>(row);
        cell->countLabel()->setText(QString::number(separator->count));
        return cell;
    }
    auto *cell = ECVerificationOrderListCell::cellFromTableView<ECVerificationOrderListCell>(table);
    cell->setIndexPath(indexPath);
    cell->setCurrencySign(store.currencySign);
    cell->setBaseModel(row);
    return cell;
}

// Decides whether a cell already on screen may stay for the row instead of being filled again. A
// separator stays if its label shows the same count; an order card needs the same position, the
// same currency sign and an equal order. Whatever else a card comes to display from outside its
// model has to be compared here too, or it would go stale.
bool ECVerificationOrderListController::tableViewKeepsCellForRowAtIndexPath(QNTableView *, QNTableViewCell *cell,
                                                                           const QNIndexPath &indexPath)
{
    const QNBaseModelPtr row = dataList().value(indexPath.row);
    if (!row)
        return false;
    if (viewModel()->checkObjIsKindOfAptCellModel(row)) {
        const auto *separator = qobject_cast<ECVerificationOrderListSectionView *>(cell);
        const auto count = std::static_pointer_cast<ECVerificationOrderListAdaptCellModel>(row)->count;
        return separator && separator->countLabel()->text() == QString::number(count);
    }
    auto *card = qobject_cast<ECVerificationOrderListCell *>(cell);
    if (!card || card->indexPath() != indexPath || card->currencySign() != store.currencySign)
        return false;
    const QNBaseModelPtr &shown = card->baseModel();
    // The same record may have changed in place (a tap on its head): only an order made anew is
    // compared with the one shown.
    if (!shown || shown == row || viewModel()->checkObjIsKindOfAptCellModel(shown)
        || !(*std::static_pointer_cast<ECVerificationOrderListModel>(shown)
             == *std::static_pointer_cast<ECVerificationOrderListModel>(row)))
        return false;
    // The card looks the same but still points to the old record; it is moved to the new one so
    // that later changes made in place reach the object that is in the list now.
    card->keepBaseModel(row);
    return true;
}

double ECVerificationOrderListController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const QNBaseModelPtr row = dataList().value(indexPath.row);
    // A row outside the list gives a null model, which gets the separator height and so never
    // reaches the dereference below.
    if (!row || viewModel()->checkObjIsKindOfAptCellModel(row))
        return ECVerificationOrderStyle::kSectionRowHeight;
    return ECVerificationOrderListCell::cellHeightForModel(*std::static_pointer_cast<ECVerificationOrderListModel>(row));
}

void ECVerificationOrderListController::tableViewDidFinishTriggerHeader(bool isHeader, bool reload, bool haveMoreDatas)
{
    // Only a load that succeeded reaches here with its rows.
    updateBottomView();
    ECVerificationOrderListViewModel *model = viewModel();
    if (m_pageController) {
        const QString title = verificationType == 2 ? QStringLiteral("待备货") : QStringLiteral("待核销");
        const qint64 total = model->totalCount;
        // Type 2 writes to tab 1 and any other type to tab 0. A total of 5 gives "待核销(5)", and 0
        // gives the bare title, so an old count disappears.
        m_pageController->updateTitle(verificationType == 2 ? 1 : 0,
                                      total > 0 ? QStringLiteral("%1(%2)").arg(title).arg(total) : title);
    }
    QNBaseGeneralTableController::tableViewDidFinishTriggerHeader(isHeader, reload, haveMoreDatas);
}

QPixmap ECVerificationOrderListController::noDataShowImage()
{
    return QPixmap::fromImage(QNImageAsset::imageNamed(QN_PICTURE("EC_Order_stockup_nodata")));
}

void ECVerificationOrderListController::updateBottomView()
{
    ECVerificationOrderListViewModel *model = viewModel();
    bottomView()->setSelected(model->checkIsSelectedAll(), qint64(model->selectedSet().size()));
    // An empty list has nothing to select, so the bar goes away with the last row.
    bottomView()->setVisible(!dataList().isEmpty());
}

void ECVerificationOrderListController::operationCallback(const QVariantMap &params)
{
    // Events are told apart by exact text, so the spelling "selctedIndexPath" must match the
    // sender's. An unknown name returns without touching the selection.
    const QString method = params.value(QStringLiteral("method")).toString();
    ECVerificationOrderListViewModel *model = viewModel();
    if (method == QLatin1String("verificationClick")) {
        preVerification();
        return;
    }
    if (method == QLatin1String("selctedIndexPath")) {
        const QVariant at = params.value(QStringLiteral("params"));
        // value() on a variant of another type would yield a default index path, and its row would
        // then be taken for a real tap.
        if (!at.canConvert<QNIndexPath>())
            return;
        model->selectedIndexPath(at.value<QNIndexPath>().row);
    } else if (method == QLatin1String("selectedAll")) {
        model->selectedAll(bottomView()->selected());
    } else {
        return;
    }
    // The bar is set from the model after either kind of tap, so picking the last open row by hand
    // also ticks "select all", and dropping one row clears it.
    bottomView()->setSelected(model->checkIsSelectedAll(), qint64(model->selectedSet().size()));
    tableView()->reloadData();
}

void ECVerificationOrderListController::refreshAllPageListVc()
{
    if (!m_pageController)
        return;
    // The siblings are reloaded along with this list, as an operation in one tab can change what
    // another shows. The cast passes over pages of other classes.
    for (QWidget *page : m_pageController->subControllers()) {
        if (auto *list = qobject_cast<ECVerificationOrderListController *>(page))
            list->tableViewDidTriggerHeaderRefresh();
    }
}

void ECVerificationOrderListController::preVerification()
{
    ECVerificationOrderListViewModel *model = viewModel();
    if (model->selectedSet().isEmpty())
        return;
    QPointer<ECVerificationOrderListController> self(this);
    // The model answers with the question to ask and the button texts, so whether the operation
    // can go ahead is settled before the alert appears.
    model->checkEnableHandleCompleteBlock([self](const QString &message, const QStringList &buttons) {
        if (!self)
            return;
        // Without a confirm button (goods being refunded) the alert can only be cancelled.
        const QString confirm = buttons.value(0);
        ECAlertController *alert = ECAlertController::alertControllerWithTitle(
            message, QString(), QStringLiteral("取消"), 3, confirm, 2, [self](qint64 tag) {
                // Tag 1 is the one answer that starts the operation; any other way of closing the
                // alert leaves the selection as it is.
                if (self && tag == 1)
                    self->verificationAction();
            });
        alert->showFromParentVC(self);
    });
}

void ECVerificationOrderListController::verificationAction()
{
    using ECVerificationOrderListControllerInternal::toast;
    showLoading();
    QPointer<ECVerificationOrderListController> self(this);
    viewModel()->batchOperationSuccessBlock(
        [self](const QString &message) {
            if (!self)
                return;
            self->hideLoading();
            toast(message);
            // Tested before any refresh, on the rows left in the list at this moment. If there is
            // no navigation stack to go back in, the code falls through to a normal refresh.
            if (self->dataList().isEmpty() && self->verificationType == 1) {
                // The pickup person has nothing left to verify: back to where the search began.
                if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(self)) {
                    nav->popViewControllerAnimated(true);
                    return;
                }
            }
            // The search list stands alone and reloads just itself; for the other types every list
            // of the page controller is reloaded.
            if (self->verificationType == 1)
                self->tableViewDidTriggerHeaderRefresh();
            else
                self->refreshAllPageListVc();
        },
        [self](const QString &message) {
            if (!self)
                return;
            // A failure reloads nothing here, so the clerk can try again from the same list.
            toast(message);
            self->hideLoading();
        });
}

#include "moc_ECVerificationOrderListController.cpp"
