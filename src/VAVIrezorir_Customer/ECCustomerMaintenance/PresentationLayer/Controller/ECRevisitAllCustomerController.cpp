/*
 * This page lists a task's customers and starts a revisit by phone, message or coupon. A click on
 * a row's button asks the view model for the allowed methods, shows them in a sheet, and passes
 * the chosen title on to the method that acts on it. Each of these steps can outlast a reload of
 * the list, so the customer is carried along by customerWid and the row is looked up again, and
 * each callback first checks that the page still exists. The view model's searchType decides
 * whether there is a batch bar, what the cells look like and whether a row can be tapped.
 */
#include "ECRevisitAllCustomerController.h"

#include "CTMediator.h"
#include "ECMyCustomerPageListModel.h"
#include "ECRevisitAllCustomerCell.h"
#include "ECRevisitBatchBarLayout.h"
#include "ECRevisitBatchOperationController.h"
#include "ECRevisitBatchOperationView.h"
#include "ECSendCouponsPageController.h"
#include "QNCallManagerVC.h"
#include "QNCommonTool.h"
#include "QNFilterViewController.h"
#include "QNSVP.h"
#include "QNTabBarViewController.h"
#include "QNTableView.h"

#include <QPushButton>

namespace {
constexpr qint64 kRacSceneWithoutChat = 6;
}

ECRevisitAllCustomerController::ECRevisitAllCustomerController(QWidget *parent) : ECCusMainBaseController(parent)
{
    refreshOnAppear = true;
}

ECRevisitAllCustomerController::~ECRevisitAllCustomerController() = default;

void ECRevisitAllCustomerController::viewDidLoad()
{
    ECCusMainBaseController::viewDidLoad();
    tableView()->setRowHeight(-1);
    // The bar needs the table made by the base class and reads searchType, so the list type must
    // be set before the page loads.
    addBatchOperationView();
}

void ECRevisitAllCustomerController::addBatchOperationView()
{
    // The visited list gets no bar, and a second call does not add another one.
    if (viewModel()->searchType == ECCusmainBaseViewModel::kCustomersVisited || m_batchHolder)
        return;
    QWidget *holder = nullptr;
    ECRevisitBatchOperationView *bar = ECRevisitBatchBarLayout::addBar(this, &holder);
    bar->setEnableSelect(false);
    QPointer<ECRevisitAllCustomerController> self(this);
    bar->didClickOperationViewBlock = [self](qint64) {
        if (!self)
            return;
        ECRevisitAllCustomerViewModel *vm = self->viewModel();
        // The rows are gathered at the moment of the click, so pages loaded later are not part of
        // the batch. The bar's text shows customerTotalCount, which can be larger: with 35
        // customers in total and 10 rows loaded, 10 are handed on.
        QList<ECRevisitAllCustomerModelPtr> loaded;
        for (int row = 0; row < vm->dataList().size(); ++row)
            loaded << vm->customerAt(row);
        ECRevisitBatchOperationController::open(self, {loaded, vm->visitStatus, vm->cyclicQuestId, self->m_store},
                                                 false);
    };
    m_batchHolder = holder;
    m_batchView = bar;
    updateBatchTip();
    holder->show();
    layoutBar();
}

void ECRevisitAllCustomerController::resizeEvent(QResizeEvent *event)
{
    ECCusMainBaseController::resizeEvent(event);
    // A resize can come before the bar exists or on a list without one; the shared layout then
    // returns at once and leaves the table as the base class placed it.
    layoutBar();
}

void ECRevisitAllCustomerController::layoutBar()
{
    ECRevisitBatchBarLayout::layout(this, m_batchHolder, m_batchView, tableView());
}

void ECRevisitAllCustomerController::updateBatchTip()
{
    if (m_batchView)
        m_batchView->batchTip()->setText(QStringLiteral("共%1个客户").arg(viewModel()->customerTotalCount));
}

void ECRevisitAllCustomerController::tableViewDidFinishTriggerHeader(bool isHeader, bool reload)
{
    // The base class deals with the end of the load first, then the total is read again for the
    // bar.
    ECCusMainBaseController::tableViewDidFinishTriggerHeader(isHeader, reload);
    updateBatchTip();
}

int ECRevisitAllCustomerController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(viewModel()->dataList().size());
}

QNTableViewCell *ECRevisitAllCustomerController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                const QNIndexPath &indexPath)
{
    auto *cell = ECRevisitAllCustomerCell::cellFromTableView<ECRevisitAllCustomerCell>(table);
    cell->searchKey = viewModel()->searchKey;
    // The same cell class serves the batch page in editing mode, so the mode is set explicitly
    // here.
    cell->setEditing(false);
    cell->setIsCompleted(viewModel()->searchType == ECCusmainBaseViewModel::kCustomersVisited);
    const ECRevisitAllCustomerModelPtr customer = viewModel()->customerAt(indexPath.row);
    if (customer)
        cell->setBaseModel(customer);
    QPointer<ECRevisitAllCustomerController> self(this);
    const qint64 wid = customer ? customer->customerWid : 0;
    // The handler keeps the customer's id and not the row, since a reload can move the customer.
    // If the customer was in row 3 and is now in row 5, the action gets row 5; if the customer has
    // left the list, the click does nothing.
    cell->didClickRevisitButtonBlock = [self, wid](QPushButton *button) {
        if (!self)
            return;
        // The row the customer is on now.
        for (int row = 0; row < self->viewModel()->dataList().size(); ++row) {
            if (self->viewModel()->customerAt(row)->customerWid == wid) {
                self->didClickRevisitButtonAction(button, {0, row});
                return;
            }
        }
    };
    return cell;
}

double ECRevisitAllCustomerController::tableViewHeightForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    return ECRevisitBatchBarLayout::rowHeight(viewModel()->customerAt(indexPath.row), table->width());
}

ECRevisitAllCustomerCell *ECRevisitAllCustomerController::cellAt(int row)
{
    return qobject_cast<ECRevisitAllCustomerCell *>(tableView()->cellForRowAtIndexPath({0, row}));
}

void ECRevisitAllCustomerController::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    // Visited customers do not open the detail. The id travels to the router action as decimal
    // text.
    if (viewModel()->searchType != ECCusmainBaseViewModel::kCustomersToVisit)
        return;
    const ECRevisitAllCustomerModelPtr customer = viewModel()->customerAt(indexPath.row);
    if (!customer)
        return;
    // The detail belongs to the customer book; its router action opens it after its own checks.
    CTMediator::sharedInstance()->performTarget(
        QStringLiteral("VAVIrezorir_Customer"), QStringLiteral("CustomerDetail"),
        {{QStringLiteral("superController"), QVariant::fromValue<QObject *>(this)},
         {QStringLiteral("customerWid"), QString::number(customer->customerWid)}},
        false);
}

ECRevisitAllCustomerModelPtr ECRevisitAllCustomerController::customerFor(qint64 wid) const
{
    auto *vm = const_cast<ECRevisitAllCustomerController *>(this)->viewModel();
    for (int row = 0; row < vm->dataList().size(); ++row) {
        if (const ECRevisitAllCustomerModelPtr customer = vm->customerAt(row); customer->customerWid == wid)
            return customer;
    }
    return {};
}

void ECRevisitAllCustomerController::didClickRevisitButtonAction(QPushButton *, const QNIndexPath &indexPath)
{
    const ECRevisitAllCustomerModelPtr customer = viewModel()->customerAt(indexPath.row);
    if (!customer)
        return;
    const qint64 wid = customer->customerWid;
    showLoading();
    QPointer<ECRevisitAllCustomerController> self(this);
    viewModel()->queryRevisitMethodsWithCompletion([self, wid](const QStringList &methods, bool ok) {
        if (!self)
            return;
        // The loading sign is taken away before the result is checked, so a failed request does
        // not leave it on screen.
        self->hideLoading();
        if (!ok)
            return;
        QVariantList rows;
        for (const QString &method : methods)
            rows << method;
        QPointer<ECRevisitAllCustomerController> page = self;
        QNFilterViewController *sheet = QNFilterViewController::filterViewControllerWithSlideDirection(
            1, 1, false, QNEdgeInsets(), rows, -1,
            [page, wid](qint64, const QString &title) {
                // The sheet reports the choice by its text, and the same text selects the action
                // later, so the titles must match those compared in
                // didSelectRevisitItemActionWithTitle.
                if (!page || title == QStringLiteral("取消"))
                    return;
                // The list may have been reloaded while the sheet was open, so the row is looked
                // up once more by id.
                for (int row = 0; row < page->viewModel()->dataList().size(); ++row) {
                    if (page->viewModel()->customerAt(row)->customerWid == wid) {
                        page->didSelectRevisitItemActionWithTitle(title, {0, row});
                        return;
                    }
                }
            },
            {});
        self->m_sheet = sheet;
        sheet->show();
    });
}

QString ECRevisitAllCustomerController::dialableNumber(const QString &phone)
{
    QString number;
    for (const QChar c : phone) {
        // The range is tested by hand because QChar::isDigit also accepts digits of other scripts.
        // "+86 (12) 34-56" becomes "+861234-56".
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('+') || c == QLatin1Char('-'))
            number += c;
    }
    return number;
}

void ECRevisitAllCustomerController::didSelectRevisitItemActionWithTitle(const QString &title,
                                                                         const QNIndexPath &indexPath)
{
    const ECRevisitAllCustomerModelPtr customer = viewModel()->customerAt(indexPath.row);
    if (!customer)
        return;
    const qint64 wid = customer->customerWid;
    QPointer<ECRevisitAllCustomerController> self(this);
    if (title == QStringLiteral("打电话")) {
        const QString number = dialableNumber(customer->customerPhone);
        // This check comes before the request, so no call is recorded for a customer whose number
        // has nothing to dial.
        if (number.isEmpty()) {
            QNSVP::showSVPWithType(1, QStringLiteral("该客户暂未绑定手机号"), 2, true, {});
            return;
        }
        showLoading();
        // The cleaned number is captured by value, so a reload during the request cannot change
        // what is dialled. Nothing is dialled unless the call was recorded.
        viewModel()->callActionWithCustomerWid(wid, [self, number](bool recorded) {
            if (!self)
                return;
            self->hideLoading();
            if (recorded)
                QNCallManagerVC::call(number, self, {});
        });
    } else if (title == QStringLiteral("发消息")) {
        showLoading();
        // The store is copied into the callback, so the tab is chosen by the store at the time of
        // the click even if setArgs brings another one meanwhile.
        viewModel()->sendMessageWithCustomerWid(wid, [self, store = m_store](bool sent) {
            if (!self)
                return;
            self->hideLoading();
            if (!sent)
                return;
            auto *tabBar = qobject_cast<QNTabBarViewController *>(QNCommonTool::rootViewController());
            // Without a chat tab (scene 6) the index would name another tab: nothing is selected.
            if (!tabBar || store.sceneType == kRacSceneWithoutChat)
                return;
            // A guide's chat tab is at index 2, otherwise at index 1. The size check ignores an
            // index past the end: with only 2 tabs, index 2 selects nothing.
            const int index = store.isGuide ? 2 : 1;
            if (index < tabBar->viewControllers().size())
                tabBar->setSelectedIndex(index);
        });
    } else if (title == QStringLiteral("送券")) {
        // The coupon page takes a list, so the single customer is wrapped in one with a single
        // row.
        const ECMyCustomerRow chosen = ECMyCustomerPageListModel::handOff(wid, customer->customerNick);
        ECSendCouponsPageController::open(this, {.selectedCustomerArr = ECMyCustomerRows{chosen}, .from = 2, .store = m_store});
    }
}

#include "moc_ECRevisitAllCustomerController.cpp"
