/*
 * Shows a paged list of stores and turns a tap on a row into a store switch. loadData asks the
 * view model for a page and passes the outcome on to the table base; the rows are then read back
 * through storeAt. A tap runs saveSelectKyes, where the globals are written before the mini-app
 * user data is built from them, and the opener is told last. Callbacks may find the page deleted,
 * so they check a QPointer before they touch it. Closing goes through popPage, which does nothing
 * unless this page is on top of a navigation stack.
 */
#include "ECPVSelectStoreController.h"

#include "ECGlobalVariable.h"
#include "ECPVSelStoreCell.h"
#include "ECSelectStoreStyle.h"
#include "QNAlertView.h"
#include "QNGlobalVariable.h"
#include "QNHandOffMap.h"
#include "QNMiniAppService.h"
#include "QNNavigationViewController.h"
#include "QNPageOpen.h"
#include "QNSVP.h"

#include <QPointer>

namespace {
const QString kSelectStoreInvalidMessage = QStringLiteral("门店已失效，请联系系统管理员");

// The receipt printer belongs to the shared e-commerce layer's printer service, reached by its
// target: a new store must not print on the last store's printer.
void ecSelectStoreForgetPrinter()
{
    const QVariant answer = CTMediator::sharedInstance()->performTarget(
        QStringLiteral("VAVIrezorir_Public"), QStringLiteral("clearPrinterAndReset"), {}, false);
    // An answer that carries a QObject has no keeper here, so it is deleted once control is back
    // in the event loop; any other answer converts to null and needs nothing.
    if (QObject *fallback = answer.value<QObject *>())
        fallback->deleteLater();
}
} // namespace

ECPVSelectStoreController *ECPVSelectStoreController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECPVSelectStoreController>(from, args, animated);
}

ECPVSelectStoreController::Args ECPVSelectStoreController::fromVariantMap(const QVariantMap &params,
                                                                          QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("SelectedStoreBlock", args.SelectedStoreBlock);
    map.take("SelectedEmptyStoreBlock", args.SelectedEmptyStoreBlock);
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECPVSelectStoreController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECPVSelectStoreController::setArgs(const Args &args)
{
    // Both blocks are replaced together, so a block left empty in args clears one set earlier.
    m_selectedStoreBlock = args.SelectedStoreBlock;
    m_selectedEmptyStoreBlock = args.SelectedEmptyStoreBlock;
}

ECPVSelectStoreController::ECPVSelectStoreController(QWidget *parent) : QNBaseGeneralTableController(0, parent)
{
    // The back item and a choice are the only ways out: a stray edge drag must not leave the
    // app without a store.
    QNNavigationViewController::setInteractivePopDisabled(this, true);
}

ECPVSelectStoreController::~ECPVSelectStoreController() = default;

ECPVSelectStoreViewModel *ECPVSelectStoreController::viewModel()
{
    // Built on the first call and then kept. The page owns it, so the pointer returned must not be
    // held longer than the page lives.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECPVSelectStoreViewModel>(this);
    return m_viewModel.get();
}

void ECPVSelectStoreController::viewDidLoad()
{
    setWindowTitle(QStringLiteral("切换工作台"));
    QNBaseGeneralTableController::viewDidLoad();
}

void ECPVSelectStoreController::loadData(bool isHeader)
{
    QPointer<ECPVSelectStoreController> self(this);
    viewModel()->loadDatas(
        isHeader,
        [self, isHeader](bool more) {
            if (!self)
                return;
            self->tableViewDidFinishTriggerHeader(isHeader, true, more);
            self->loadDataSuccess();
        },
        [self, isHeader] {
            // A failed load skips loadDataSuccess: a list that is empty because the request failed
            // must not tell the user that the account has no store.
            if (self)
                self->tableViewDidFinishTriggerHeader(isHeader, false);
        });
}

void ECPVSelectStoreController::loadDataSuccess()
{
    // The test is on all rows held, not on the page just loaded, so an empty later page below
    // existing rows raises no alert.
    if (!viewModel()->dataList().isEmpty())
        return;
    QPointer<ECPVSelectStoreController> self(this);
    QNAlertView::ask(
        [self](int) {
            if (self)
                self->popPage(true);
        },
        QStringLiteral("您的账号无店铺工作台权限"), QString(), QStringLiteral("知道啦"), {});
}

QNTableViewCell *ECPVSelectStoreController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                           const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<ECPVSelStoreCell>(table);
    // A row outside the list still gets a cell back, only not filled.
    if (ECPVSelectStoreModelPtr store = viewModel()->storeAt(indexPath.row))
        cell->setBaseModel(store);
    return cell;
}

double ECPVSelectStoreController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return ECSelectStoreStyle::kRowHeight;
}

void ECPVSelectStoreController::tableViewDidSelectRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    // Deselecting comes before the checks, so a refused row loses its highlight too.
    table->deselectRowAtIndexPath(indexPath, true);
    const ECPVSelectStoreModelPtr store = viewModel()->storeAt(indexPath.row);
    if (!store)
        return;
    // A store without an id would leave every later request without a store: refused as an
    // invalid store is, and the page stays.
    if (!store->isValid() || store->itemId == 0) {
        // Reached, for example, with status 0 and id 7, or with status 1 and id 0. The head store,
        // id -1 with status 1, is not stopped here.
        QNSVP::showSVPWithType(2, kSelectStoreInvalidMessage, 2, true, nullptr);
        return;
    }
    // Kept by value: the switch's callback may start a refresh that replaces the rows.
    const ECPVSelectStoreModel chosen = *store;
    QPointer<ECPVSelectStoreController> self(this);
    saveSelectKyes(chosen);
    // The opener's block has run inside saveSelectKyes and may have deleted this page, in which
    // case no member may be called any more.
    if (self)
        popPage(true);
}

void ECPVSelectStoreController::saveSelectKyes(const ECPVSelectStoreModel &model)
{
    // Only the id is checked here, not the status: a caller other than the row tap has to rule out
    // an invalid store itself.
    if (model.itemId == 0)
        return;
    ecSelectStoreForgetPrinter();
    // Has to come before the user data below, which reads the new id back from the globals that
    // this call writes.
    viewModel()->setSelectModel(model);
    // The container keeps its other user data; only the store changes.
    QNMiniAppService *miniApp = QNMiniAppService::shared();
    QVariantMap userData = miniApp->userData();
    userData.insert(QStringLiteral("storeId"), QNGlobalVariable::sharedQNGlobalVariable().storeId());
    miniApp->setUserInfo(userData);
    if (m_selectedStoreBlock) {
        // A copy: the opener may close this page from inside.
        const CTMediatorBlock selected = m_selectedStoreBlock;
        // Called last, so whatever the opener reloads from inside the block already finds the new
        // store in the globals.
        selected(model.itemName);
    }
}

void ECPVSelectStoreController::backNavItemAction()
{
    if (ECGlobalVariable::sharedECGlobalVariable().getWorkbenchId().isEmpty()) {
        QPointer<ECPVSelectStoreController> self(this);
        if (m_selectedEmptyStoreBlock) {
            // A copy here as well: if the block deletes the page, the member goes with it while
            // the call is still running.
            const CTMediatorBlock empty = m_selectedEmptyStoreBlock;
            empty(QString());
        }
        if (self)
            popPage(false);
        return;
    }
    popPage(true);
}

void ECPVSelectStoreController::navBackAction(QNNavigationViewController *, bool)
{
    backNavItemAction();
}

void ECPVSelectStoreController::popPage(bool animated)
{
    QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this);
    // The stack pops whatever is on top. Without this test a page lying above this one would be
    // closed instead, or the page below if the opener's block has already popped this one.
    if (!nav || nav->topViewController() != this)
        return;
    nav->popViewControllerAnimated(animated);
}

#include "moc_ECPVSelectStoreController.cpp"
