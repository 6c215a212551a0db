#include "ECCitySendPackageManageController.h"

#include "ECBeachCitySendGoodController.h"
#include "ECBeachCityUserSendGoodController.h"
#include "ECOrderCityViewModel.h"
#include "ECQueryDeliveryDetailViewModel.h"
#include "ECPackageTabsPage.h"
#include "QNHandOffMap.h"
#include "QNPageOpen.h"
#include "QNString.h"

namespace {
constexpr qint64 kCitySendWaitingPackages = 1;
constexpr qint64 kCitySendShippedPackages = 2;

QNCommonCellModelPtr citySendTimeRow(const QString &time)
{
    auto row = std::make_shared<QNCommonCellModel>();
    row->setKey(QStringLiteral("配送时间"));
    row->value = time;
    row->setType(QStringLiteral("show"));
    row->showUnderLine = true;
    return row;
}
} // namespace

ECCitySendPackageManageController *ECCitySendPackageManageController::open(QWidget *from, const Args &args,
                                                                           bool animated)
{
    return qnOpenPage<ECCitySendPackageManageController>(from, args, animated);
}

ECCitySendPackageManageController::Args ECCitySendPackageManageController::fromVariantMap(const QVariantMap &params,
                                                                                          QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    ECPackageTabsPage::takeOrderKeys(map, args.orderNo, args.filterType, args.indexPath);
    map.take("expectDeliveryTime", args.expectDeliveryTime);
    map.take("isRecreate", args.isRecreate);
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECCitySendPackageManageController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECCitySendPackageManageController::setArgs(const Args &args)
{
    orderNo = args.orderNo;
    filterType = args.filterType;
    indexPath = args.indexPath;
    expectDeliveryTime = args.expectDeliveryTime;
    isRecreate = args.isRecreate;
}

ECCitySendPackageManageController::ECCitySendPackageManageController(QWidget *parent)
    : QNBasePageController(parent)
{
}

ECCitySendPackageManageController::~ECCitySendPackageManageController() = default;

ECOrderCityViewModel *ECCitySendPackageManageController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECOrderCityViewModel>(this);
    return m_viewModel.get();
}

ECQueryDeliveryDetailViewModel *ECCitySendPackageManageController::deliveryDetailViewModel()
{
    if (!m_deliveryDetailViewModel)
        m_deliveryDetailViewModel = QNBaseViewModel::viewModelWithVC<ECQueryDeliveryDetailViewModel>(this);
    return m_deliveryDetailViewModel.get();
}

QList<QWidget *> ECCitySendPackageManageController::subViewControllersArray() const
{
    return ECPackageTabsPage::pages(m_subViewControllersArray, ECPackageTabsPage::GonePages::Drop);
}

void ECCitySendPackageManageController::viewDidLoad()
{
    QNBasePageController::viewDidLoad();
    setWindowTitle(isRecreate ? QStringLiteral("重新发单") : QStringLiteral("拆包发货"));
    deliveryDetailViewModel()->orderNo = orderNo;
    loadDeliveryCompany();
}

void ECCitySendPackageManageController::loadDeliveryCompany()
{
    showLoading();
    QPointer<ECCitySendPackageManageController> self(this);
    // Either way the packages come next: without settings every tab is the own rider's.
    const auto next = [self] {
        if (!self)
            return;
        self->hideLoading();
        self->loadDeliveryDetail();
    };
    viewModel()->viewDeliveryCompanyOrderdetaiSuccessBlock(next, [next](const QString &) { next(); });
}

void ECCitySendPackageManageController::loadDeliveryDetail()
{
    ECQueryDeliveryDetailViewModel *detail = deliveryDetailViewModel();
    detail->orderNo = orderNo;
    detail->packageStatus = isRecreate ? kCitySendShippedPackages : kCitySendWaitingPackages;
    showLoading();
    QPointer<ECCitySendPackageManageController> self(this);
    detail->loadDeliveryDetailSuccess(
        [self] {
            if (!self)
                return;
            self->hideLoading();
            self->buildTabs();
        },
        [self](const QString &) {
            // The network layer has shown why; the page stays without tabs.
            if (self)
                self->hideLoading();
        });
}

void ECCitySendPackageManageController::buildTabs()
{
    m_titlesArray.clear();
    m_subViewControllersArray.clear();
    const bool openThirdLogistics = viewModel()->openThirdLogistics();
    const ECOrderBeatchSendModel &detail = deliveryDetailViewModel()->deliveryDetailModel;
    QList<QNCommonCellModelPtr> rows = detail.keyValues;
    rows.removeAll(nullptr);

    const auto makeTab = [&](const ECBaseBeachCitySendGoodsController::Args &args) -> QWidget * {
        if (openThirdLogistics) {
            auto *page = new ECBeachCitySendGoodController;
            page->setArgs(args);
            page->cityThirdLogisticsModel = viewModel()->cityThirdLogisticsModel;
            return page;
        }
        auto *page = new ECBeachCityUserSendGoodController;
        page->ECBaseBeachCitySendGoodsController::setArgs(args);
        return page;
    };
    ECBaseBeachCitySendGoodsController::Args common;
    common.orderNo = orderNo;
    common.filterType = filterType;
    common.indexPath = indexPath;
    common.isRecreate = isRecreate;

    if (!detail.logisticsOrderList.isEmpty()) {
        for (const ECOrderBeatchLogisticsOrderModel &package : detail.logisticsOrderList) {
            ECBaseBeachCitySendGoodsController::Args args = common;
            args.keyValues = rows;
            // The stored time reads "等待配送" while none is known: only a real one gets a row.
            if (!QNString::isEmpty(package.expectDeliveryTimeStored()))
                args.keyValues.append(citySendTimeRow(package.expectDeliveryTime()));
            args.goodsList = package.itemList;
            args.deliveryOrderId = package.ID;
            m_subViewControllersArray.append(makeTab(args));
            m_titlesArray.append(ECPackageTabsPage::tabTitle(package));
        }
    } else {
        ECBaseBeachCitySendGoodsController::Args args = common;
        args.keyValues = {citySendTimeRow(QNString::isEmpty(expectDeliveryTime) ? QStringLiteral("等待配送")
                                                                                : expectDeliveryTime)};
        args.keyValues += rows;
        args.goodsList = detail.unDeliveryGoodsList;
        m_subViewControllersArray.append(makeTab(args));
        m_titlesArray.append(QStringLiteral("包裹1"));
    }
    loadDataAndUI();
}

#include "moc_ECCitySendPackageManageController.cpp"
