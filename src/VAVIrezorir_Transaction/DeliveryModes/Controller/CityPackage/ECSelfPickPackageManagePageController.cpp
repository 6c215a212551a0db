/*
 * Reads the packages of one order and turns the answer into tabs. Loading starts in viewDidLoad(),
 * a successful answer ends in loadRequestDataUpToUI(), and the overrides pageTitles() and
 * pageSubControllers() offer the result to the base page. refreshData() and operationCallback()
 * run the same path again, so the tabs are built anew after each successful load. The titles and
 * the pages are filled together: the same position in both lists means the same package.
 */
#include "ECSelfPickPackageManagePageController.h"

#include "ECQueryPackageInfoViewModel.h"
#include "ECSelfPickSinglePackageInfoController.h"
#include "QNPageOpen.h"

#include <QPointer>

ECSelfPickPackageManagePageController *ECSelfPickPackageManagePageController::open(QWidget *from, const Args &args,
                                                                                   bool animated)
{
    return qnOpenPage<ECSelfPickPackageManagePageController>(from, args, animated);
}

ECSelfPickPackageManagePageController::Args ECSelfPickPackageManagePageController::fromVariantMap(const QVariantMap &params,
                                                                                                  QStringList *taken)
{
    return ECPackageTabsPage::fromVariantMap(params, taken);
}

QStringList ECSelfPickPackageManagePageController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECSelfPickPackageManagePageController::setArgs(const Args &args)
{
    ECPackageTabsPage::setArgs(*this, args);
}

ECSelfPickPackageManagePageController::ECSelfPickPackageManagePageController(QWidget *parent)
    : QNBasePageController(parent)
{
}

ECSelfPickPackageManagePageController::~ECSelfPickPackageManagePageController() = default;

ECQueryPackageInfoViewModel *ECSelfPickPackageManagePageController::packageInfoViewModel()
{
    if (!m_packageInfoViewModel)
        m_packageInfoViewModel = QNBaseViewModel::viewModelWithVC<ECQueryPackageInfoViewModel>(this);
    return m_packageInfoViewModel.get();
}

QList<QWidget *> ECSelfPickPackageManagePageController::subViewControllersArray() const
{
    return ECPackageTabsPage::pages(m_subViewControllersArray, ECPackageTabsPage::GonePages::Keep);
}

QList<QWidget *> ECSelfPickPackageManagePageController::pageSubControllers()
{
    // The tab bar height follows from the number of tabs, so it is set here, each time the pages
    // are asked for, and not once at start.
    menuViewHeight = ECPackageTabsPage::tabBarHeight(m_subViewControllersArray.size());
    return subViewControllersArray();
}

void ECSelfPickPackageManagePageController::viewDidLoad()
{
    QNBasePageController::viewDidLoad();
    setWindowTitle(QStringLiteral("包裹管理"));
    packageInfoViewModel()->orderNo = orderNo;
    loadDeliveryDetail();
}

void ECSelfPickPackageManagePageController::loadDeliveryDetail()
{
    showLoading();
    ECQueryPackageInfoViewModel *model = packageInfoViewModel();
    // Copied on each load, so a reload uses the number the page holds now.
    model->orderNo = orderNo;
    QPointer<ECSelfPickPackageManagePageController> self(this);
    // The view model applies only the latest answer, so a reload overtaking another builds once.
    model->loadDeliveryDetailSuccess(
        [self] {
            if (!self)
                return;
            self->hideLoading();
            self->loadRequestDataUpToUI();
        },
        [self](const QString &) {
            if (self)
                self->hideLoading();
        });
}

void ECSelfPickPackageManagePageController::loadRequestDataUpToUI()
{
    m_titlesArray.clear();
    // This drops only the guarded pointers; it does not delete the old pages.
    m_subViewControllersArray.clear();
    const ECOrderBeatchPackageInfoModel &info = packageInfoViewModel()->packageInfoModel;
    const QList<ECOrderBeatchLogisticsOrderModel> &packages = info.beatchModel.logisticsOrderList;
    const QList<ECOrderPackageKeyValueModel> &rowGroups = info.KeyValueModel.logisticsOrderList;
    // A selection past the end goes back to the first tab: with index 2 and two packages left, 2 >
    // 1 selects 0, while with three packages 2 > 2 is false and the tab stays. With no packages,
    // -1 turns into the largest quint64, so nothing is selected.
    if (quint64(selectedIndex()) > quint64(packages.size() - 1))
        selectIndex(0);
    for (qsizetype i = 0; i < packages.size(); ++i) {
        const ECOrderBeatchLogisticsOrderModel &package = packages.at(i);
        auto *page = new ECSelfPickSinglePackageInfoController;
        page->packageManagePage = this;
        page->packInfo = package;
        // Rows belong to packages by position; a package beyond the end of the row list gets a tab
        // without rows.
        if (i < rowGroups.size())
            page->packKeyValue = rowGroups.at(i).keyValues;
        m_subViewControllersArray.append(page);
        m_titlesArray.append(ECPackageTabsPage::tabTitle(package));
    }
    loadDataAndUI();
}

void ECSelfPickPackageManagePageController::refreshData()
{
    // The hand-back does not depend on the load: it runs even if reading the packages fails.
    loadDeliveryDetail();
    refreshOrderDetail();
}

void ECSelfPickPackageManagePageController::refreshOrderDetail()
{
    ECPackageTabsPage::handBackOrder(this, orderNo, filterType, indexPath);
}

void ECSelfPickPackageManagePageController::operationCallback(const QVariantMap &)
{
    // Only reloads. Calling refreshData() here would answer a hand-back with another hand-back.
    loadDeliveryDetail();
}

#include "moc_ECSelfPickPackageManagePageController.cpp"
