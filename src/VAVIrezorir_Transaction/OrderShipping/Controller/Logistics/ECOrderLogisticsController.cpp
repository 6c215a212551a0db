/*
 * Builds the shipping form as a one-section table whose rows are the keys in the view model's
 * cellTypes, so cells, heights and taps are chosen by key and not by fixed row number. Choices
 * come back from menus, pickers and the scan page through guarded callbacks, are written to the
 * view model and then shown by a reload. A new company also starts a round of service and quota
 * queries, tracked by two flags and m_roundPending. When the view model reports changed rows, the
 * form measures itself again and tells its host the height. A waybill number being typed lives in
 * its cell until commitEditing moves it to the view model, which has to happen before rows are
 * refilled or a page is opened.
 */
#include "ECOrderLogisticsController.h"

#include "ECExpressTypeController.h"
#include "ECOrderLogisticsCompanyCell.h"
#include "ECOrderLogisticsStyle.h"
#include "ECScanTrackingSnoController.h"
#include "ECShippAddressController.h"
#include "QNBaseViewController.h"
#include "QNFilterViewController.h"
#include "QNNavigationViewController.h"
#include "QNSVP.h"
#include "QNScreen.h"
#include "QN_Title_Detail_Arrows.h"
#include "UIView_Extension.h"

#include <QPointer>

namespace {
// Shown for an unset company or service type and also measured for the company row's height, so
// both places must use the same text.
const QString kLogisticsFormPleaseChoose = QStringLiteral("请选择");

void logisticsFormToast(const QString &message)
{
    QNSVP::showSVPWithType(ECOrderLogisticsStyle::kToastBelowCentre, message, ECOrderLogisticsStyle::kToastSeconds,
                           true, nullptr);
}

// Keeps the order of the titles, because the menus' callbacks use the chosen index directly as a
// delivery way or a service type position.
QVariantList logisticsFormMenuEntries(const QStringList &titles)
{
    QVariantList entries;
    for (const QString &title : titles)
        entries << title;
    return entries;
}
} // namespace

ECOrderLogisticsController::ECOrderLogisticsController(QWidget *parent)
    : QNBaseGeneralTableController(1, parent)
{
    // The form is measured by its rows alone: no hair-high header or footer of grouped lists.
    tableView()->setTableHeaderViewHeight(0);
    tableView()->setTableFooterViewHeight(0);
    // The form never scrolls: the host shows it whole. Set while the table is still empty, so
    // the scroll area's relayout has no rows to place.
    tableView()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableView()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The first call that reaches viewModel(), so the view model is made here and exists for the
    // rest of the form's life.
    setShoTopSpace(true);
    m_showEdit = true;
    // Setting the bill type can report changed rows through logisticsTypeBlock. While this flag is
    // on, dataSourceCount ignores the report, so nothing is measured or reloaded from inside the
    // constructor.
    m_isFirstLoad = true;
    viewModel()->setLogisticsbillType(ECOrderLogisticsViewModel::BillTypeNone);
    m_isFirstLoad = false;
}

// Both pointers are guarded: a menu that the window has already destroyed reads as null here, and
// deleting null does nothing.
ECOrderLogisticsController::~ECOrderLogisticsController()
{
    // The menus are overlays of the window, not children of the form.
    delete m_filterViewController.data();
    delete m_serviceTypeFilterController.data();
}

ECOrderLogisticsViewModel *ECOrderLogisticsController::viewModel()
{
    if (!m_viewModel) {
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECOrderLogisticsViewModel>(this);
        QPointer<ECOrderLogisticsController> self(this);
        // Installed as soon as the view model exists, so row changes caused by a host before the
        // view loads are measured too.
        m_viewModel->logisticsTypeBlock = [self] {
            if (self)
                self->dataSourceCount();
        };
    }
    return m_viewModel.get();
}

// The const way to the view model. It makes nothing and would return null before the first
// viewModel() call; the header's getters can dereference it only because the constructor has made
// that call.
const ECOrderLogisticsViewModel *ECOrderLogisticsController::formViewModel() const { return m_viewModel.get(); }

void ECOrderLogisticsController::setShowEdit(bool on)
{
    // Before the view loads, storing the flag is enough, since the load fills the cells with the
    // value it finds then.
    m_showEdit = on;
    if (isViewLoaded())
        reloadForm();
}

void ECOrderLogisticsController::setIsDistribution(bool on)
{
    viewModel()->setIsDistribution(on);
    // A menu made from the earlier entries would offer the wrong ones.
    delete m_filterViewController.data();
    if (isViewLoaded())
        reloadForm();
}

void ECOrderLogisticsController::setShoTopSpace(bool on)
{
    viewModel()->shoTopSpace = on;
    // After creation the height changes with it (during creation the rows are not built yet).
    if (!viewModel()->cellTypes.isEmpty())
        viewModel()->upCellType();
}

void ECOrderLogisticsController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    QNTableView *table = tableView();
    table->setSeparatorColor(Qt::transparent);
    table->reloadData();
    // The flag is read at this point of the load, so a host that sets it later does not stop the
    // default query.
    if (!isFillData)
        loadDefaultCourierCompany();
}

// Finds the nearest enclosing page by walking up the parents. The walk starts at the parent so
// that the form cannot find itself, and it ends in null when the form is in no page, which the
// callers check.
QNBaseViewController *ECOrderLogisticsController::hostPage() const
{
    for (QWidget *widget = parentWidget(); widget; widget = widget->parentWidget()) {
        if (auto *page = qobject_cast<QNBaseViewController *>(widget))
            return page;
    }
    return nullptr;
}

void ECOrderLogisticsController::showHostLoading()
{
    // Kept up across the defaults and the round after them: hiding and showing again in one
    // turn would leave it hidden (the indicator comes and goes on a later turn).
    if (m_loadingHeld)
        return;
    m_loadingHeld = true;
    if (QNBaseViewController *host = hostPage())
        host->showLoading();
}

// Takes down only an indicator the form itself has put up, so calling it twice, or without a show
// before it, leaves the host's own loading state alone.
void ECOrderLogisticsController::hideHostLoading()
{
    if (!m_loadingHeld)
        return;
    m_loadingHeld = false;
    if (QNBaseViewController *host = hostPage())
        host->hideLoading();
}

// Runs on each row change the view model reports, and turns it into a new measurement once
// construction is over.
void ECOrderLogisticsController::dataSourceCount()
{
    if (m_isFirstLoad)
        return;
    loadContentHeight();
}

void ECOrderLogisticsController::loadContentHeight()
{
    QNTableView *table = tableView();
    // Before the form is shown its rows are only measured: nobody sees cells filled now, and its
    // view's load fills them from the form as it is then.
    if (isViewLoaded())
        reloadForm();
    else
        table->endUpdates();
    // The bottom edge of the last row is taken as the form's height; with 4 rows that is row 3.
    // The footer lies below it and is not counted. Without rows, the earlier viewHeitht stays and
    // is reported again.
    const int rows = table->numberOfRowsInSection(0);
    if (rows > 0) {
        const QRectF last = table->rectForRowAtIndexPath({0, rows - 1});
        viewModel()->viewHeitht = last.bottom();
    }
    // Called even if the height came out the same, so a host must accept repeated values.
    if (heightChangeBlock)
        heightChangeBlock(viewModel()->viewHeitht);
}

// Commits and then refills. The commit ends in sendGoodsScanSnNoCellEndEditSno, which only stores
// the text, so it cannot start another reload.
void ECOrderLogisticsController::reloadForm()
{
    // A number being typed must not be overwritten by the row's refill.
    commitEditing();
    tableView()->reloadData();
}

void ECOrderLogisticsController::loadDefaultCourierCompany()
{
    showHostLoading();
    QPointer<ECOrderLogisticsController> self(this);
    viewModel()->queryDefaultExpressSuccessBlock(
        [self](const QJsonValue &) {
            if (!self)
                return;
            // Must run before the check below, because it decides whether a round follows. For a
            // company with a quota it sets m_roundPending and the indicator stays up until the
            // answers are in; for a company without electronic waybills no round starts and the
            // indicator goes now.
            self->beginQuantityCountAndServiceType();
            if (!self->m_roundPending)
                self->hideHostLoading();
            self->reloadForm();
        },
        [self](const QString &message) {
            if (!self)
                return;
            logisticsFormToast(message);
            // No round follows a failed query, so the indicator has to be taken down here.
            self->hideHostLoading();
        });
}

// Starts the queries the current bill type needs: service types and quota for BillTypeQuota,
// service types alone for BillTypeElectronic, none for the rest. If a round is still running when
// the company changes, the flags start again from false while the indicator simply stays up.
void ECOrderLogisticsController::beginQuantityCountAndServiceType()
{
    ECOrderLogisticsViewModel *vm = viewModel();
    const quint64 billType = vm->logisticsbillType();
    hasLoadServerType = false;
    hasQuantityCount = false;
    if (billType != ECOrderLogisticsViewModel::BillTypeQuota && billType != ECOrderLogisticsViewModel::BillTypeElectronic) {
        // The answers of an earlier company will not come (they are dropped): its wait ends here.
        if (m_roundPending) {
            m_roundPending = false;
            hideHostLoading();
        }
        return;
    }
    // No quota is queried for this type, so its half counts as answered from the start; otherwise
    // doneQuantityCountAndServiceType would wait for an answer that never comes.
    if (billType == ECOrderLogisticsViewModel::BillTypeElectronic)
        hasQuantityCount = true;
    // Set before the queries go out, so that an answer arriving at once finds the round open and
    // can close it.
    m_roundPending = true;
    showHostLoading();
    QPointer<ECOrderLogisticsController> self(this);
    vm->queryExpressServiceSuccessBlock(
        [self](const QJsonValue &) {
            if (!self)
                return;
            self->hasLoadServerType = true;
            self->doneQuantityCountAndServiceType();
        },
        [self](const QString &message) {
            if (!self)
                return;
            // A failure counts as an answer too. Without the flag the round would never end and
            // the host would keep showing its indicator.
            logisticsFormToast(message);
            self->hasLoadServerType = true;
            self->doneQuantityCountAndServiceType();
        });
    if (billType != ECOrderLogisticsViewModel::BillTypeQuota)
        return;
    vm->queryExpressQuantitySuccessBlock(
        [self](const QJsonValue &) {
            if (!self)
                return;
            self->hasQuantityCount = true;
            self->doneQuantityCountAndServiceType();
        },
        [self](const QString &message) {
            if (!self)
                return;
            logisticsFormToast(message);
            self->hasQuantityCount = true;
            self->doneQuantityCountAndServiceType();
        });
}

// Called after each answer, in whichever order they come. For a quota company, the service answer
// alone leaves hasQuantityCount false and returns; the quota answer then finds both flags set,
// ends the round and refills the rows with the service name and the remaining count.
void ECOrderLogisticsController::doneQuantityCountAndServiceType()
{
    if (!hasLoadServerType || !hasQuantityCount)
        return;
    m_roundPending = false;
    hideHostLoading();
    hasLoadServerType = false;
    hasQuantityCount = false;
    reloadForm();
}

int ECOrderLogisticsController::rowOfCellType(const QString &key) const
{
    return int(formViewModel()->cellTypes.indexOf(key));
}

int ECOrderLogisticsController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(viewModel()->cellTypes.size());
}

QNTableViewCell *ECOrderLogisticsController::tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    using namespace ECOrderLogisticsStyle;
    ECOrderLogisticsViewModel *vm = viewModel();
    // value() gives an empty key for a row outside the list instead of failing, and an empty key
    // matches none of the branches.
    const QString key = vm->cellTypes.value(indexPath.row);
    const bool lastRow = indexPath.row == vm->cellTypes.size() - 1;
    const QColor mainText = theme(kMainText);

    if (key == ECOrderLogisticsViewModel::CourierCompanyRow) {
        ECOrderLogisticsCompanyCell *cell = ECOrderLogisticsCompanyCell::cellFromTableView(table);
        cell->setCellTitle(QStringLiteral("快递公司"));
        // The company goes in before the placeholder, so that the placeholder has the last word on
        // the detail text when no company is set.
        cell->setCompany(vm->expressesModel());
        if (vm->expressesModel()) {
            cell->setCellDetailColor(mainText);
        } else {
            cell->setCellDetail(kLogisticsFormPleaseChoose);
            cell->setCellDetailColor(placeholderColor());
        }
        cell->setOrderNOCount(vm->quantityModel ? vm->quantityModel->quantity : 0);
        cell->setShowArrows(m_showEdit);
        cell->setShowBottomLine(!lastRow);
        return cell;
    }
    if (key == ECOrderLogisticsViewModel::CourierNumberRow) {
        ECOrderSendGoodsScanSnNo *cell = ECOrderSendGoodsScanSnNo::cellFromTableView(table);
        // The cell hands this path back through the delegate calls, so it is renewed on each fill.
        cell->indexPath = indexPath;
        cell->setDelegate(this);
        cell->setCellTitle(QStringLiteral("快递单号"));
        cell->setTextFiledText(vm->sacnNo);
        cell->setShowScan(m_showEdit);
        cell->setCanEditTextfield(m_showEdit);
        return cell;
    }

    QN_Title_Detail_Arrows *cell = QN_Title_Detail_Arrows::cellFromTableView(table);
    cell->setIsFirst(false);
    cell->setIsLast(false);
    cell->setTitleWidth(kTitleWidth);
    cell->setHiddenArrowsImage(false);
    cell->setShowBottomLine(!lastRow);
    if (key == ECOrderLogisticsViewModel::DeliveryWayRow) {
        cell->setCellTitle(vm->deliverywayTitle.isEmpty() ? QStringLiteral("发货方式") : vm->deliverywayTitle);
        // The delivery way is used as an index into the menu titles, so the order of the titles
        // must match the values of logisticsSignType. A value outside the list shows as empty
        // text.
        cell->setCellDetail(vm->orderMenuTitles().value(int(vm->logisticsSignType())));
        cell->setCellDetailColor(mainText);
        cell->setShowArrows(m_showEdit);
    } else if (key == ECOrderLogisticsViewModel::ServiceTypeRow) {
        cell->setCellTitle(QStringLiteral("服务类型"));
        const QString name = vm->serviceModel() ? vm->serviceModel()->selServiceType.expressServiceName : QString();
        cell->setCellDetail(name.isEmpty() ? kLogisticsFormPleaseChoose : name);
        cell->setCellDetailColor(name.isEmpty() ? placeholderColor() : mainText);
        // Nothing to choose from: one type is taken at once.
        const bool nothingToChoose = vm->expressesModel() && vm->servicesTitles.size() < 2;
        // A company with one title has 1 < 2, so the arrow is hidden and showServiceTypeMenu
        // ignores the tap. With no company chosen the arrow stays, because the tap then answers
        // with a toast asking for one.
        cell->setShowArrows(m_showEdit && !nothingToChoose);
    } else if (key == ECOrderLogisticsViewModel::ShippingAddressRow) {
        cell->setCellTitle(QStringLiteral("发货地址"));
        cell->setCellDetail(vm->shippAddressModel.address);
        cell->setCellDetailColor(mainText);
        cell->setShowArrows(m_showEdit);
    }
    return cell;
}

// Only the company row varies in height. It is measured with the name or placeholder the cell
// shows and with the same edit flag, so a change to what the cell displays must be repeated here.
double ECOrderLogisticsController::tableViewHeightForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    ECOrderLogisticsViewModel *vm = viewModel();
    if (vm->cellTypes.value(indexPath.row) != ECOrderLogisticsViewModel::CourierCompanyRow)
        return ECOrderLogisticsStyle::kRowHeight;
    const std::optional<ECExpressesModel> &company = vm->expressesModel();
    // The form can be measured before it has a width; the screen's width then stands in for it.
    const double width = table->width() > 0 ? table->width() : QNScreen::mainScreenWidth();
    return ECOrderLogisticsCompanyCell::heightForWidth(
        width, company ? company->dispalyName() : kLogisticsFormPleaseChoose,
        company && company->billTypeId == ECExpressesModel::BillTypeQuota, m_showEdit);
}

// The height here and the view in tableViewViewForHeaderInSection are chosen by the same flag, so
// the two must be changed together.
double ECOrderLogisticsController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return viewModel()->shoTopSpace ? ECOrderLogisticsViewModel::kTopSpaceHeight : ECOrderLogisticsViewModel::kNoTopSpaceHeight;
}

QWidget *ECOrderLogisticsController::tableViewViewForHeaderInSection(QNTableView *, int)
{
    return viewModel()->shoTopSpace ? UIView_Extension::tableViewSpaceView() : UIView_Extension::tableViewNoneSpaceView();
}

double ECOrderLogisticsController::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return ECOrderLogisticsViewModel::kNoTopSpaceHeight;
}

QWidget *ECOrderLogisticsController::tableViewViewForFooterInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewNoneSpaceView();
}

// The row is deselected even in a read-only form. The waybill number has no branch below, since
// its field and scan button report through the cell's delegate.
void ECOrderLogisticsController::tableViewDidSelectRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    table->deselectRowAtIndexPath(indexPath, false);
    if (!m_showEdit)
        return;
    const QString key = viewModel()->cellTypes.value(indexPath.row);
    if (key == ECOrderLogisticsViewModel::DeliveryWayRow)
        showDeliveryWayMenu();
    else if (key == ECOrderLogisticsViewModel::CourierCompanyRow)
        openExpressPicker();
    else if (key == ECOrderLogisticsViewModel::ServiceTypeRow)
        showServiceTypeMenu();
    else if (key == ECOrderLogisticsViewModel::ShippingAddressRow)
        openAddressPicker();
}

void ECOrderLogisticsController::showDeliveryWayMenu()
{
    // A new delivery way can remove the number row, and text not yet taken in could then no longer
    // be found through that row.
    commitEditing();
    if (!m_filterViewController) {
        QPointer<ECOrderLogisticsController> self(this);
        m_filterViewController = QNFilterViewController::filterViewControllerWithSlideDirection(
            1, 1, true, QNEdgeInsets{}, logisticsFormMenuEntries(viewModel()->orderMenuTitles()), 0,
            [self](qint64 index, const QString &) {
                if (!self)
                    return;
                ECOrderLogisticsViewModel *vm = self->viewModel();
                // Choosing the current way again changes nothing, and neither does the entry at
                // index 2: both leave the form as it was.
                if (index == vm->logisticsSignType() || index == 2)
                    return;
                vm->setLogisticsSignType(index);
                self->reloadForm();
            },
            nullptr);
    }
    m_filterViewController->show();
}

// The menu keeps the titles it was made with, so it is valid for one company only and
// expressChosen drops it when the company changes.
void ECOrderLogisticsController::showServiceTypeMenu()
{
    ECOrderLogisticsViewModel *vm = viewModel();
    if (!vm->expressesModel()) {
        logisticsFormToast(QStringLiteral("请选择快递公司"));
        return;
    }
    if (vm->servicesTitles.size() < 2)
        return;
    if (!m_serviceTypeFilterController) {
        QPointer<ECOrderLogisticsController> self(this);
        m_serviceTypeFilterController = QNFilterViewController::filterViewControllerWithSlideDirection(
            1, 1, true, QNEdgeInsets{}, logisticsFormMenuEntries(vm->servicesTitles), 0,
            [self](qint64 index, const QString &) {
                if (!self)
                    return;
                // The form is refilled only if the view model accepted the index.
                if (self->viewModel()->selectServiceTypeAtIndex(index))
                    self->reloadForm();
            },
            nullptr);
    }
    m_serviceTypeFilterController->show();
}

// Deleting the menu also clears the guarded pointer, which makes the next showServiceTypeMenu
// build one from the titles in force then.
void ECOrderLogisticsController::dropServiceTypeMenu()
{
    delete m_serviceTypeFilterController.data();
}

void ECOrderLogisticsController::openExpressPicker()
{
    // Without a navigation stack there is nowhere to push the page, so the tap has no effect.
    QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this);
    if (!nav)
        return;
    commitEditing();
    // Made on the first visit and handed to each later picker, so the companies already read are
    // still there after a picker is gone.
    if (!m_expressList)
        m_expressList = std::shared_ptr<ECExpressTypeViewModel>(
            QNBaseViewModel::viewModelWithVC<ECExpressTypeViewModel>(this).release());
    auto *picker = new ECExpressTypeController;
    // The list, the checked entry, the channel and the callback are all set before the push,
    // because the picker reads them once it loads.
    picker->setViewModel(m_expressList);
    picker->defaultExpresModel = viewModel()->expressesModel();
    picker->expressChannel = viewModel()->expressChannel;
    QPointer<ECOrderLogisticsController> self(this);
    picker->selectExpresModelBlock = [self](const ECExpressesModel &company) {
        if (self)
            self->expressChosen(company);
    };
    // A guarded pointer that only observes: the navigation stack owns the picker, and this turns
    // null when the picker is destroyed.
    m_expressTypeController = picker;
    nav->pushViewController(picker, true);
}

// Choosing the company already in force returns early and so keeps its service type and quota. For
// a new one the order matters: the old menu goes first, then the company is stored, and only then
// can the queries start, because they read the bill type from the view model.
void ECOrderLogisticsController::expressChosen(const ECExpressesModel &company)
{
    ECOrderLogisticsViewModel *vm = viewModel();
    if (vm->expressesModel() && vm->expressesModel()->expressesID() == company.expressesID())
        return;
    dropServiceTypeMenu();
    vm->setExpressesModel(company);
    beginQuantityCountAndServiceType();
    reloadForm();
}

void ECOrderLogisticsController::openAddressPicker()
{
    QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this);
    if (!nav)
        return;
    commitEditing();
    if (!m_addressList)
        m_addressList = std::shared_ptr<ECShippAddressViewModel>(
            QNBaseViewModel::viewModelWithVC<ECShippAddressViewModel>(this).release());
    auto *picker = new ECShippAddressController;
    picker->setViewModel(m_addressList);
    picker->defaultShippAddressModel = viewModel()->shippAddressModel;
    QPointer<ECOrderLogisticsController> self(this);
    picker->selectShippAddressModelBlock = [self](const ECShippAddressModel &address) {
        if (self)
            self->addressChosen(address);
    };
    m_shippAddressController = picker;
    nav->pushViewController(picker, true);
}

// Addresses are compared by ID, so choosing the current one again does nothing. The address is a
// plain field whose change the view model does not report, which is why the height is measured
// here directly.
void ECOrderLogisticsController::addressChosen(const ECShippAddressModel &address)
{
    ECOrderLogisticsViewModel *vm = viewModel();
    if (address.ID == vm->shippAddressModel.ID)
        return;
    vm->shippAddressModel = address;
    loadContentHeight();
}

// Returns null if the view is not loaded, if the current rows have no waybill number, or if the
// table has no cell for that row, so callers must check.
ECOrderSendGoodsScanSnNo *ECOrderLogisticsController::numberCell() const
{
    if (!isViewLoaded())
        return nullptr;
    const int row = rowOfCellType(ECOrderLogisticsViewModel::CourierNumberRow);
    if (row < 0)
        return nullptr;
    auto *self = const_cast<ECOrderLogisticsController *>(this);
    return qobject_cast<ECOrderSendGoodsScanSnNo *>(self->tableView()->cellForRowAtIndexPath({0, row}));
}

void ECOrderLogisticsController::commitEditing()
{
    // Only an edit not yet reported is taken in; otherwise a field that nobody touched could write
    // its text over a newer number.
    ECOrderSendGoodsScanSnNo *cell = numberCell();
    if (cell && cell->hasUnreportedEdit())
        cell->reportEditing();
}

bool ECOrderLogisticsController::valiuelogisticsSign()
{
    // The check reads the view model and not the field, so without this step it would judge the
    // number from before the current typing.
    commitEditing();
    return viewModel()->valiuelogisticsSign();
}

void ECOrderLogisticsController::sendGoodsScanSnNoCell(ECOrderSendGoodsScanSnNo *, const QNIndexPath &)
{
    QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this);
    if (!nav || !m_showEdit)
        return;
    commitEditing();
    auto *scan = new ECScanTrackingSnoController;
    QPointer<ECOrderLogisticsController> self(this);
    scan->scanSnoBlock = [self](const QString &text) {
        if (self)
            self->scanned(text);
    };
    m_scanController = scan;
    nav->pushViewController(scan, true);
}

void ECOrderLogisticsController::scanned(const QString &text)
{
    // The code on the parcel is the number, whole: the typing limit is no reason to cut it into
    // another number.
    viewModel()->sacnNo = text;
    // The field gets the scanned number before the reload, because reloadForm commits first and
    // could otherwise bring back older text from the field.
    if (ECOrderSendGoodsScanSnNo *cell = numberCell())
        cell->setTextFiledText(viewModel()->sacnNo);
    reloadForm();
}

// Stores the text and does no more: the field already shows it, and a reload here would call back
// into commitEditing.
void ECOrderLogisticsController::sendGoodsScanSnNoCellEndEditSno(ECOrderSendGoodsScanSnNo *, const QString &endEditSno,
                                                                 const QNIndexPath &)
{
    viewModel()->sacnNo = endEditSno;
}

// Out of line: the pages are only declared in the header, and a guarded pointer's conversion needs
// the whole class.
QNFilterViewController *ECOrderLogisticsController::filterViewController() const { return m_filterViewController; }
QNFilterViewController *ECOrderLogisticsController::serviceTypeFilterController() const { return m_serviceTypeFilterController; }
ECExpressTypeController *ECOrderLogisticsController::expressTypeController() const { return m_expressTypeController; }
ECShippAddressController *ECOrderLogisticsController::shippAddressController() const { return m_shippAddressController; }
ECScanTrackingSnoController *ECOrderLogisticsController::scanTrackingSnoController() const { return m_scanController; }

#include "moc_ECOrderLogisticsController.cpp"
