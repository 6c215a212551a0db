/*
 * Draws the result of a counter payment from one view model: its status and payInfo decide the
 * table rows, the bottom buttons, the print button and the receipt print. viewDidLoad builds the
 * page, and updateStatusUI runs the same helpers again when the status changes, so they have to
 * bear being repeated. setArgs fills the view model but redraws nothing, so it has to run before
 * viewDidLoad reads the title, buttons and status. Clicks, the back button and the pay-status
 * notification are passed on to the view model. Blocks that may be called after the page is gone
 * hold it through a QPointer and then do nothing.
 */
#include "ECOpenMembersResultController.h"

#include "ECAuthorizationManager.h"
#include "ECCollectionDataViewModel.h"
#include "ECMyCustomerDetailViewController.h"
#include "ECOpenMemberResultInfoCell.h"
#include "ECOpenMembersResultBtnsView.h"
#include "ECOpenMembersResultErrorCell.h"
#include "ECOpenMembersResultStyle.h"
#include "ECPrinterManager.h"
#include "ECSettlementResultStatusIconCell.h"
#include "PZIphoneAdaptation.h"
#include "QNBarButtonItem.h"
#include "QNGeneralButtonsView.h"
#include "QNNavigationViewController.h"
#include "QNNotificationCenter.h"
#include "QNNotificationNames.h"
#include "UIBarButtonItem_Extension.h"

#include <QPointer>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

namespace OMResultStyle = ECOpenMembersResultStyle;

ECOpenMembersResultController::ECOpenMembersResultController(QWidget *parent) : QNBaseTableViewController(1, parent) {}

ECOpenMembersResultController::~ECOpenMembersResultController()
{
    // Ends the registration made in viewDidLoad while the page's members still exist, since the
    // destructor body runs before they are destroyed.
    QNNotificationCenter::defaultCenter().removeObserver(this);
}

ECOpenMembersResultViewModel *ECOpenMembersResultController::viewModel()
{
    // Made on first use, so setArgs can fill it before the page has loaded. The page keeps
    // ownership; callers get a borrowed pointer that ends with the page.
    if (!m_viewModel)
        m_viewModel = ECOpenMembersResultViewModel::viewModelWithVC(this);
    return m_viewModel.get();
}

ECPrinterManager *ECOpenMembersResultController::printerMgr()
{
    if (!m_printerMgr)
        m_printerMgr = QNBaseViewModel::viewModelWithVC<ECPrinterManager>(this);
    return m_printerMgr.get();
}

ECOpenMembersResultBtnsView *ECOpenMembersResultController::otherOperationView()
{
    if (!m_otherOperationView) {
        m_otherOperationView = new ECOpenMembersResultBtnsView(this);
        // The panel is a child of the page and would otherwise appear with it, outside the table,
        // even when the payment has not succeeded and no footer asks for it.
        m_otherOperationView->hide();
        // Pooled, never deleted, when it scrolls out of view.
        QNTableView::setHeaderFooterReuseIdentifier(m_otherOperationView, QStringLiteral("ECOpenMembersResultBtnsView"));
        QPointer<ECOpenMembersResultController> self(this);
        m_otherOperationView->actionBlock = [self](qint64 index) {
            if (self)
                self->viewModel()->handleClickOtherOpertaionButtonsWithIndex(index);
        };
    }
    return m_otherOperationView;
}

void ECOpenMembersResultController::viewDidLoad()
{
    QNBaseTableViewController::viewDidLoad();
    ECOpenMembersResultViewModel *model = viewModel();
    // Runs before the title, the buttons and the rows are read from the model below.
    model->configureBaseType();
    setWindowTitle(model->navigationTitle);
    OMResultStyle::paint(this, OMResultStyle::white());
    QNTableView *table = tableView();
    // The table paints on its viewport, which has a palette of its own, so the page's white
    // background does not settle the colour here.
    QPalette pal = table->viewport()->palette();
    pal.setColor(QPalette::Window, OMResultStyle::white());
    table->viewport()->setPalette(pal);
    table->setRowHeight(OMResultStyle::kEstimatedRowHeight);
    table->setSeparatorColor(QColor(Qt::transparent));
    // Leaving always goes through the view model's steps.
    QNNavigationViewController::setInteractivePopDisabled(this, true);
    QPointer<ECOpenMembersResultController> self(this);
    QNNavigationViewController::setLeftBarButtonItem(
        this, UIBarButtonItem_Extension::itemWithImageName(QStringLiteral("qn_navigtionbar_backBlack"),
                                                           QStringLiteral("qn_navigtionbar_backBlack"),
                                                           [self](QAbstractButton *) {
                                                               if (self)
                                                                   self->viewModel()->handleClickNavigationBarBackAction();
                                                           }));
    setupBottomButtons();
    ECCollectionDataViewModel::dotECommerceTypePvActionWithPagename(
        QString::fromLatin1(kPageName), QVariantMap{{QStringLiteral("customerid"), model->payInfo().ecBizWid}});
    // A payment that has already succeeded on entry gets its print button here and starts the
    // automatic print at once, without waiting for the finished order's rows.
    setupSuccessState();
    askFinishInfo();
    // Registered with the page itself as the observer, which is the key the destructor uses to
    // remove it.
    QNNotificationCenter::defaultCenter().addObserver(this, CheckOpenMemberRechargePayStatusKey,
                                                      [self](const QNNotification &) {
                                                          if (self)
                                                              self->receiveNotification();
                                                      });
}

void ECOpenMembersResultController::addSubTableview()
{
    QNTableView *table = tableView();
    // setParent hides a widget when it changes its parent, so show() has to follow. The position
    // is left to layoutTable.
    table->setParent(this);
    table->show();
}

int ECOpenMembersResultController::bottomBarHeight() const
{
    return PZIphoneAdaptation::isIPhoneX() ? OMResultStyle::kBarHeightHomeIndicator : OMResultStyle::kBarHeight;
}

void ECOpenMembersResultController::layoutTable()
{
    // The table gets what the bottom bar leaves. qMax stops a negative height while the page is
    // still tiny: with a bar of 50, say, a page 30 high would give -20 and gets 0.
    tableView()->setGeometry(0, 0, width(), qMax(0, height() - bottomBarHeight()));
}

void ECOpenMembersResultController::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewController::resizeEvent(event);
    layoutTable();
}

// Replaces the whole bar, because the set of buttons is fetched anew from the view model and may
// differ after a status change. On the first call there is no old bar and the removal is skipped.
void ECOpenMembersResultController::setupBottomButtons()
{
    if (m_generalButtonsView) {
        m_generalButtonsView->hide();
        // Deleted later and not at once, because the rebuild can be set off by a click in this
        // very bar, whose handler must still be able to return. It is hidden first so the old and
        // new bars are not seen together.
        m_generalButtonsView->deleteLater();
        // The background is removed as a widget of its own. Asking the old bar for it still works
        // here, as deleteLater waits for the event loop.
        if (QWidget *bg = m_generalButtonsView->bgView()) {
            bg->hide();
            bg->deleteLater();
        }
        m_generalButtonsView = nullptr;
    }
    layoutTable();
    m_generalButtonsView =
        QNGeneralButtonsView::buttonsViewWithFrame(QRect(), 0, viewModel()->fetchBottomButtonsDataSource());
    m_generalButtonsView->addSuperView(this);
    QPointer<ECOpenMembersResultController> self(this);
    // The button's operationType, not its position, tells the view model what was pressed, so
    // buttons can be reordered freely. Text that is not a number becomes 0.
    m_generalButtonsView->setActionBlock([self](qint64, const QNGeneralButtonsModel &button) {
        if (self)
            self->viewModel()->handleClickBottomButttonWithIndex(button.operationType.toLongLong());
    });
    // Qt does not show a child added to a parent that is already visible. During the first build
    // the page is still hidden and the bar appears along with it; after a status change it has to
    // be shown by hand.
    if (isVisible()) {
        if (QWidget *bg = m_generalButtonsView->bgView())
            bg->show();
        m_generalButtonsView->show();
    }
}

// Does nothing unless the payment has succeeded. The flag guards just the title-bar button, which
// is installed once; the automatic print at the end is requested on each call that finds a
// success, so an extra call means an extra print request.
void ECOpenMembersResultController::setupSuccessState()
{
    if (viewModel()->status() != ECSettlementPayResultModel::Succeeded)
        return;
    if (!m_printButtonShown) {
        m_printButtonShown = true;
        QPointer<ECOpenMembersResultController> self(this);
        QNNavigationViewController::setRightBarButtonItem(
            this, UIBarButtonItem_Extension::itemWithTitle(QStringLiteral("打印小票"), [self](QAbstractButton *) {
                // false marks a print the user asked for; setupSuccessState passes true for the
                // one started by the page.
                if (self)
                    self->autoPrintFunction(false);
            }));
    }
    otherOperationView()->setBtns(viewModel()->fetchOtherOperationButtonsDataSource());
    autoPrintFunction(true);
}

void ECOpenMembersResultController::autoPrintFunction(bool isAutoPrint)
{
    // A recharge is printed by its parent order number, turned into text, and everything else by
    // its trade id. The two identifiers go to different printer methods and cannot be swapped.
    const ECSettlementPayResultModel info = viewModel()->payInfo();
    if (viewModel()->functionType == ECOpenMembersResultViewModel::Recharge)
        printerMgr()->autoPrintFunction(isAutoPrint, QString::number(info.parentOrderNo), ECPrinterManager::Recharge, this);
    else
        printerMgr()->autoPrintFunctionTradeId(isAutoPrint, info.tradeId, this);
}

void ECOpenMembersResultController::askFinishInfo()
{
    // A failed payment has no finished order to ask for. The reload alone brings up the failure
    // row.
    if (viewModel()->status() == ECSettlementPayResultModel::Failed) {
        tableView()->reloadData();
        return;
    }
    QPointer<ECOpenMembersResultController> self(this);
    viewModel()->queryFinishInfo([self](bool) {
        // A failed request keeps the rows; the section is drawn again either way, its rows
        // fading in.
        if (!self)
            return;
        QNTableView *table = self->tableView();
        table->reloadData();
        // The rows are counted after the reload, so the fade covers the rows now in the table and
        // not the number from before the answer.
        for (int row = 0; row < table->numberOfRowsInSection(InfoSection); ++row)
            table->fadeInRowAtIndexPath(QNIndexPath::indexPathForRow(row, InfoSection));
    });
}

// Expects the view model to hold the new status already. The table is reloaded without waiting for
// the query started by askFinishInfo, so the status row changes at once and the order rows follow
// when the answer arrives. The panel gets its buttons before the reload, because the reload asks
// for the footer and its height.
void ECOpenMembersResultController::updateStatusUI()
{
    setupBottomButtons();
    otherOperationView()->setBtns(viewModel()->fetchOtherOperationButtonsDataSource());
    askFinishInfo();
    tableView()->reloadData();
    setupSuccessState();
}

void ECOpenMembersResultController::receiveNotification()
{
    // The notification's content is not used: it is a prompt to ask, and the status itself comes
    // from the query.
    viewModel()->manualQueryStatus();
}

// Pops nothing itself and ignores both arguments. It takes the same path as the title bar's back
// button, so leaving has one place where it is decided.
void ECOpenMembersResultController::navBackAction(QNNavigationViewController *, bool)
{
    viewModel()->handleClickNavigationBarBackAction();
}

bool ECOpenMembersResultController::showsOtherOperations() const
{
    // Reads the member directly because a const method cannot call viewModel(), which may create
    // the model. Without a model the answer is false. tableViewHeightForFooterInSection and
    // tableViewViewForFooterInSection both rely on this test and so agree on whether the panel is
    // there.
    return m_viewModel && m_viewModel->status() == ECSettlementPayResultModel::Succeeded
        && m_viewModel->store.bisSignType == 1;
}

int ECOpenMembersResultController::numberOfSectionsInTableView(QNTableView *) { return 4; }

int ECOpenMembersResultController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    // With a failed payment and five rows in the model the four sections have 1, 5, 1 and 0 rows;
    // with a successful one 1, 5, 0 and 0. OtherSection has no rows in any state and exists for
    // its footer, which carries the operations panel.
    switch (section) {
    case StatusSection:
        return 1;
    case InfoSection:
        return int(viewModel()->rows().size());
    case ErrorSection:
        return viewModel()->status() == ECSettlementPayResultModel::Failed ? 1 : 0;
    default:
        return 0;
    }
}

QNTableViewCell *ECOpenMembersResultController::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                             const QNIndexPath &indexPath)
{
    const ECSettlementPayResultModel info = viewModel()->payInfo();
    switch (indexPath.section) {
    case StatusSection: {
        auto *cell = QNBaseTableViewCell::cellFromTableView<ECSettlementResultStatusIconCell>(tableView);
        // tableViewHeightForRowAtIndexPath sets up its probe with the same type and status, so a
        // change to this choice has to be made there too, or the row height no longer fits the
        // cell.
        cell->cellType = viewModel()->functionType == ECOpenMembersResultViewModel::Recharge
                             ? ECSettlementResultStatusIconCell::Recharge
                             : ECSettlementResultStatusIconCell::OpenCard;
        cell->changeUIWithStatus(info.payResultStatus);
        cell->setQrCodeUrl(info.qrCodeUrl);
        return cell;
    }
    case InfoSection: {
        auto *cell = QNBaseTableViewCell::cellFromTableView<ECOpenMemberResultInfoCell>(tableView);
        // value() gives an empty pointer instead of asserting when the index lies past the end of
        // the rows.
        cell->setBaseModel(viewModel()->rows().value(indexPath.row));
        return cell;
    }
    // Reached for ErrorSection alone, since OtherSection reports no rows.
    default: {
        auto *cell = QNBaseTableViewCell::cellFromTableView<ECOpenMembersResultErrorCell>(tableView);
        cell->setErrorReason(info.failReason);
        return cell;
    }
    }
}

// Status and failure rows are measured with a throwaway cell on the stack, filled like the real
// one and asked for its preferred height. The cell is never shown and goes away on return. Order
// rows all have one fixed height.
double ECOpenMembersResultController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const ECSettlementPayResultModel info = viewModel()->payInfo();
    switch (indexPath.section) {
    case StatusSection: {
        ECSettlementResultStatusIconCell probe;
        probe.cellType = viewModel()->functionType == ECOpenMembersResultViewModel::Recharge
                             ? ECSettlementResultStatusIconCell::Recharge
                             : ECSettlementResultStatusIconCell::OpenCard;
        probe.changeUIWithStatus(info.payResultStatus);
        return probe.preferredHeight();
    }
    case InfoSection:
        return OMResultStyle::kInfoRowHeight;
    default: {
        ECOpenMembersResultErrorCell probe;
        probe.setErrorReason(info.failReason);
        // The height of the failure row is worked out for the current page width, so a wider or
        // narrower page can give another result for the same reason.
        return probe.preferredHeight(width());
    }
    }
}

double ECOpenMembersResultController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    // A grouped section keeps a thin line of space here even though
    // tableViewViewForHeaderInSection supplies no view.
    return OMResultStyle::kHairline;
}

double ECOpenMembersResultController::tableViewHeightForFooterInSection(QNTableView *, int section)
{
    // The same condition as in tableViewViewForFooterInSection. If they differed, the panel would
    // be squeezed into a hairline or leave an empty gap.
    if (section == OtherSection && showsOtherOperations())
        return otherOperationView()->cellheight;
    if (section == InfoSection)
        return OMResultStyle::kInfoFooter;
    return OMResultStyle::kHairline;
}

QWidget *ECOpenMembersResultController::tableViewViewForHeaderInSection(QNTableView *, int) { return nullptr; }

QWidget *ECOpenMembersResultController::tableViewViewForFooterInSection(QNTableView *, int section)
{
    if (section == OtherSection && showsOtherOperations())
        return otherOperationView();
    return nullptr;
}

void ECOpenMembersResultController::tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath)
{
    // Comes before the checks, so the highlight also goes away on rows that lead nowhere.
    tableView->deselectRowAtIndexPath(indexPath, true);
    if (indexPath.section != InfoSection)
        return;
    const QNCommonCellModelPtr row = viewModel()->rows().value(indexPath.row);
    // Three things are needed to go on: a row model at that index, isFold, which marks a row that
    // opens something, and the user's authorization for customer management. If one is missing the
    // tap ends without a message.
    if (!row || !row->isFold || !ECAuthorizationManager::hasAuthorizationForCustomerManager())
        return;
    // For such a row the style field carries the customer's wid, not a look.
    ECMyCustomerDetailViewController::open(this, {.queryWid = qint64(row->style)});
}

ECOpenMembersResultController *ECOpenMembersResultController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECOpenMembersResultController>(from, args, animated);
}

ECOpenMembersResultController::Args ECOpenMembersResultController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    // Keys absent from the map leave their field empty, and setArgs then keeps the page's own
    // value. The store is not looked up in the map at all.
    Args args;
    QNHandOffMap map(params);
    map.take("viewModel.payInfo", args.payInfo);
    map.take("viewModel.dataList", args.dataList);
    map.take("viewModel.quickBindCardParams", args.quickBindCardParams);
    map.take("viewModel.bizLineType", args.bizLineType);
    // Entered by name (the mediator, a route): the store of the moment.
    args.store = ECStoreContext::current();
    // The list of accepted keys is optional; a caller that does not need it passes null.
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECOpenMembersResultController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

// Touches just the fields that are set, so it can be called with part of the data. The store and
// the business line go in ahead of the order data.
void ECOpenMembersResultController::setArgs(const Args &args)
{
    if (args.store)
        viewModel()->store = *args.store;
    if (args.bizLineType)
        viewModel()->bizLineType = *args.bizLineType;
    if (args.dataList)
        viewModel()->setDataListVariant(*args.dataList);
    if (args.payInfo)
        viewModel()->setPayInfo(*args.payInfo);
    if (args.quickBindCardParams)
        viewModel()->setQuickBindCardParams(*args.quickBindCardParams);
}

#include "moc_ECOpenMembersResultController.cpp"
