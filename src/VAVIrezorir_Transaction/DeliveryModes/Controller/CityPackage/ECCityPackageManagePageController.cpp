/*
 * Loads the settings and the shipped packages of one order and turns each package into a tab.
 * loadCityData() opens a numbered load chain, loadDeliveryDetail() continues it, and
 * loadRequestDataUpToUI() fills the title and page lists that the base class reads through
 * pageTitles() and pageSubControllers(). A newer chain makes the answers of an older one stale.
 * Leaving goes through refreshData(), which hands the order back before it pops the page.
 */
#include "ECCityPackageManagePageController.h"

#include "ECBeachCitySendGoodController.h"
#include "ECBeachCityUserSendGoodController.h"
#include "ECCitySinglePackageInfoController.h"
#include "ECOrderCityViewModel.h"
#include "ECQueryDeliveryDetailViewModel.h"
#include "ECShipPageLeave.h"
#include "QNCommonCellModel.h"
#include "QNNavigationViewController.h"
#include "QNPageOpen.h"
#include "QNString.h"

#include <QPointer>

namespace {
// The package pages list what has been shipped.
constexpr qint64 kCityPackagesShipped = 2;
} // namespace

ECCityPackageManagePageController *ECCityPackageManagePageController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECCityPackageManagePageController>(from, args, animated);
}

ECCityPackageManagePageController::Args ECCityPackageManagePageController::fromVariantMap(const QVariantMap &params,
                                                                                          QStringList *taken)
{
    return ECPackageTabsPage::fromVariantMap(params, taken);
}

QStringList ECCityPackageManagePageController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECCityPackageManagePageController::setArgs(const Args &args)
{
    ECPackageTabsPage::setArgs(*this, args);
}

ECCityPackageManagePageController::ECCityPackageManagePageController(QWidget *parent)
    : QNBasePageController(parent)
{
}

// Defined where both view model types are complete, as unique_ptr needs to delete them.
ECCityPackageManagePageController::~ECCityPackageManagePageController() = default;

ECQueryDeliveryDetailViewModel *ECCityPackageManagePageController::deliveryDetailViewModel()
{
    if (!m_deliveryDetailViewModel)
        m_deliveryDetailViewModel = QNBaseViewModel::viewModelWithVC<ECQueryDeliveryDetailViewModel>(this);
    return m_deliveryDetailViewModel.get();
}

ECOrderCityViewModel *ECCityPackageManagePageController::cityViewModel()
{
    if (!m_cityViewModel)
        m_cityViewModel = QNBaseViewModel::viewModelWithVC<ECOrderCityViewModel>(this);
    return m_cityViewModel.get();
}

QList<QWidget *> ECCityPackageManagePageController::subViewControllersArray() const
{
    return ECPackageTabsPage::pages(m_subViewControllersArray, ECPackageTabsPage::GonePages::Keep);
}

void ECCityPackageManagePageController::viewDidLoad()
{
    QNBasePageController::viewDidLoad();
    setWindowTitle(QStringLiteral("包裹管理"));
    deliveryDetailViewModel()->orderNo = orderNo;
    loadCityData();
}

void ECCityPackageManagePageController::loadCityData()
{
    // Each call opens a new chain. If refreshDataNoPop() starts chain 2 while chain 1 still waits
    // for the settings, the answer to chain 1 fails isLatest() and goes no further, and chain 2
    // alone loads the packages.
    const QNLatestRequest::Ticket generation = m_loadRequests.next();
    showLoading();
    QPointer<ECCityPackageManagePageController> self(this);
    // The packages come next either way: without settings the re-send tabs are the own rider's.
    const auto next = [self, generation] {
        if (!self || !generation.isLatest())
            return;
        self->hideLoading();
        self->loadDeliveryDetail();
    };
    cityViewModel()->viewDeliveryCompanyOrderdetaiSuccessBlock(next, [next](const QString &) { next(); });
}

void ECCityPackageManagePageController::loadDeliveryDetail()
{
    // Takes the number of the running chain instead of a new one, since this request is the second
    // half of what loadCityData() began. Calling next() here would count it as a chain of its own.
    const QNLatestRequest::Ticket generation = m_loadRequests.current();
    ECQueryDeliveryDetailViewModel *detail = deliveryDetailViewModel();
    detail->orderNo = orderNo;
    // Must be set before the request, or packages of other states could be listed as well.
    detail->packageStatus = kCityPackagesShipped;
    showLoading();
    QPointer<ECCityPackageManagePageController> self(this);
    detail->loadDeliveryDetailSuccess(
        [self, generation] {
            if (!self)
                return;
            self->hideLoading();
            if (generation.isLatest())
                self->loadRequestDataUpToUI();
        },
        [self](const QString &) {
            // The network layer has shown why; the tabs stay as they were.
            if (self)
                self->hideLoading();
        });
}

QList<QNCommonCellModelPtr> ECCityPackageManagePageController::addExpectDeliveryTimeKeyValue(
    const QList<QNCommonCellModelPtr> &rows, const QString &expectDeliveryTime)
{
    // A new list that shares the row objects but leaves `rows` untouched; null entries are
    // dropped. The time row of one package therefore does not pile up in the next: with three rows
    // and two packages that have a time, each tab gets four rows, not four and five.
    QList<QNCommonCellModelPtr> result;
    for (const QNCommonCellModelPtr &row : rows) {
        if (row)
            result.append(row);
    }
    if (!QNString::isEmpty(expectDeliveryTime)) {
        auto row = std::make_shared<QNCommonCellModel>();
        row->setKey(QStringLiteral("配送时间"));
        row->value = expectDeliveryTime;
        row->setType(QStringLiteral("show"));
        row->showUnderLine = true;
        result.append(row);
    }
    return result;
}

void ECCityPackageManagePageController::loadRequestDataUpToUI()
{
    m_titlesArray.clear();
    m_subViewControllersArray.clear();
    const ECOrderBeatchSendModel &detail = deliveryDetailViewModel()->deliveryDetailModel;
    const QList<ECOrderBeatchLogisticsOrderModel> &packages = detail.logisticsOrderList;
    // Keeps the selection within the new tabs: with index 3 selected and two packages left, 3 > 1
    // selects the first tab. A negative index becomes a huge number in the cast and is reset too.
    // With no packages the selection is left alone.
    if (!packages.isEmpty() && quint64(selectedIndex()) > quint64(packages.size() - 1))
        selectIndex(0);
    // Read once before the loop, so the re-send tabs of one build are all of the same kind.
    const bool openThirdLogistics = cityViewModel()->openThirdLogistics();
    for (const ECOrderBeatchLogisticsOrderModel &package : packages) {
        // Computed per package, because the expected time belongs to the package while the other
        // rows belong to the order.
        const QList<QNCommonCellModelPtr> rows = addExpectDeliveryTimeKeyValue(detail.keyValues, package.expectDeliveryTime());
        QWidget *tab = nullptr;
        if (package.needRepeatDelivery) {
            ECBaseBeachCitySendGoodsController::Args args;
            args.keyValues = rows;
            args.goodsList = package.itemList;
            args.orderNo = orderNo;
            args.filterType = filterType;
            args.indexPath = indexPath;
            // Goes together with deliveryOrderId below: the tab sends this existing package again,
            // so it needs the package's ID besides the order number.
            args.isRecreate = true;
            args.deliveryOrderId = package.ID;
            args.logisticsMessage = package.logisticsMessage;
            if (openThirdLogistics) {
                auto *page = new ECBeachCitySendGoodController;
                page->setArgs(args);
                page->cityThirdLogisticsModel = cityViewModel()->cityThirdLogisticsModel;
                tab = page;
            } else {
                auto *page = new ECBeachCityUserSendGoodController;
                // The qualified name picks the setArgs() of the base class, which takes these
                // Args, even where the page class declares a setArgs() that would hide it.
                page->ECBaseBeachCitySendGoodsController::setArgs(args);
                tab = page;
            }
        } else {
            auto *page = new ECCitySinglePackageInfoController;
            page->packageManagePage = this;
            page->receiveKeyValue = rows;
            page->packInfo = package;
            page->beatchModelsDetail = detail;
            tab = page;
        }
        // Page and title are appended in the same pass, so index i means the same package in both
        // lists. Skipping one of the two for a package would shift the later titles onto the wrong
        // tabs.
        m_subViewControllersArray.append(tab);
        m_titlesArray.append(ECPackageTabsPage::tabTitle(package));
    }
    // Runs after the loop, when both lists are complete.
    loadDataAndUI();
}

void ECCityPackageManagePageController::refreshData()
{
    // The flag is not reset, so a second call neither hands the order back again nor pops another
    // page.
    if (m_leaving)
        return;
    m_leaving = true;
    // The order is handed back while this page still stands on the stack: the list and the
    // detail below are found through it, which they no longer are once it has been popped.
    refreshOrderDetail();
    QPointer<ECCityPackageManagePageController> self(this);
    ECShipPageLeave::whenSettled(this, [self] {
        // The pop runs later than this call, so the page may be gone or out of its navigation
        // stack by then; in both cases there is nothing left to pop.
        QNNavigationViewController *nav = self ? QNNavigationViewController::navigationControllerOf(self) : nullptr;
        if (!nav)
            return;
        const QList<QWidget *> stack = nav->viewControllers();
        const qsizetype at = stack.indexOf(self.data());
        // Goes to the page directly below this one and takes along whatever stands above. In a
        // stack of list, detail and this page, `at` is 2 and the detail comes up. A root page
        // gives 0 and a page not found gives -1; neither pops.
        if (at > 0)
            nav->popToViewController(stack.at(at - 1), true);
    });
}

void ECCityPackageManagePageController::refreshDataNoPop()
{
    // Runs the whole chain, not just the package half, so a changed delivery-service setting also
    // reaches the rebuilt tabs.
    loadCityData();
}

void ECCityPackageManagePageController::refreshOrderDetail()
{
    ECPackageTabsPage::handBackOrder(this, orderNo, filterType, indexPath);
}

#include "moc_ECCityPackageManagePageController.cpp"
