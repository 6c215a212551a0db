/*
 * Decides which send page a cycle purchase gets and embeds it over its whole area. viewDidLoad()
 * starts a chain: the settings lookup, then the ship detail for a first send, then setUpUI(),
 * which picks the page by openThirdLogistics(). fillData() copies this page's fields into the
 * chosen page and starts it. An empty deliveryOrderId means a first send throughout, so the
 * arguments must be set before the page loads.
 */
#include "ECCycleCityControlController.h"

#include "ECCitySendGoodController.h"
#include "ECCityUserSendGoodController.h"
#include "ECOrderCityViewModel.h"
#include "ECQueryDeliveryDetailViewModel.h"
#include "ECPackageTabsPage.h"
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

ECCycleCityControlController *ECCycleCityControlController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECCycleCityControlController>(from, args, animated);
}

ECCycleCityControlController::Args ECCycleCityControlController::fromVariantMap(const QVariantMap &params,
                                                                                QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    ECPackageTabsPage::takeOrderKeys(map, args.orderNo, args.filterType, args.indexPath);
    map.take("keyValues", args.keyValues);
    // Read after the last take(), so that "keyValues" can be among the reported keys.
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECCycleCityControlController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECCycleCityControlController::setArgs(const Args &args)
{
    orderNo = args.orderNo;
    filterType = args.filterType;
    keyValues = args.keyValues;
    indexPath = args.indexPath;
    deliveryOrderId = args.deliveryOrderId;
}

ECCycleCityControlController::ECCycleCityControlController(QWidget *parent)
    : QNBaseViewController(parent)
{
}

// Defined here because the header only declares the two view model types, and unique_ptr needs the
// complete types to delete them.
ECCycleCityControlController::~ECCycleCityControlController() = default;

ECOrderCityViewModel *ECCycleCityControlController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECOrderCityViewModel>(this);
    return m_viewModel.get();
}

ECQueryDeliveryDetailViewModel *ECCycleCityControlController::deliveryDetailViewModel()
{
    if (!m_deliveryDetailViewModel)
        m_deliveryDetailViewModel = QNBaseViewModel::viewModelWithVC<ECQueryDeliveryDetailViewModel>(this);
    return m_deliveryDetailViewModel.get();
}

void ECCycleCityControlController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    // The same test on deliveryOrderId decides in loadDeliveryDetail() and fillData(); changing
    // the id between them would make the title disagree with the embedded page.
    setWindowTitle(deliveryOrderId.isEmpty() ? QStringLiteral("发货详情") : QStringLiteral("重新发单"));
    loadCityData();
}

void ECCycleCityControlController::loadCityData()
{
    showLoading();
    QPointer<ECCycleCityControlController> self(this);
    viewModel()->viewDeliveryCompanyOrderdetaiSuccessBlock(
        [self] {
            if (!self)
                return;
            self->hideLoading();
            self->loadDeliveryDetail();
        },
        [self](const QString &) {
            // Without the settings the store counts as having no delivery service.
            if (!self)
                return;
            self->hideLoading();
            self->loadDeliveryDetail();
        });
}

void ECCycleCityControlController::loadDeliveryDetail()
{
    // A re-send skips the ship detail. m_hasDeliveryDetail then stays false and the embedded page
    // keeps its own initial logisticsOrderList.
    if (!deliveryOrderId.isEmpty()) {
        setUpUI();
        return;
    }
    showLoading();
    ECQueryDeliveryDetailViewModel *detail = deliveryDetailViewModel();
    detail->orderNo = orderNo;
    QPointer<ECCycleCityControlController> self(this);
    detail->loadDeliveryDetailSuccess(
        [self] {
            if (!self)
                return;
            self->hideLoading();
            // Set before setUpUI(), because fillData() looks at the flag to decide whether there
            // is a package list to copy.
            self->m_hasDeliveryDetail = true;
            self->setUpUI();
        },
        [self](const QString &) {
            if (self)
                self->hideLoading();
        });
}

void ECCycleCityControlController::setUpUI()
{
    // The load methods can be called again, and a second pass must not put another page over the
    // first. m_sendPage is a guarded pointer, so once the embedded page has been destroyed a new
    // one can be built.
    if (m_sendPage)
        return;
    if (viewModel()->openThirdLogistics())
        addCitySend();
    else
        addUserCitySend();
}

void ECCycleCityControlController::addCitySend()
{
    auto *page = new ECCitySendGoodController;
    page->cityThirdLogisticsModel = viewModel()->cityThirdLogisticsModel;
    fillData(page);
}

void ECCycleCityControlController::addUserCitySend()
{
    fillData(new ECCityUserSendGoodController);
}

// Takes over a page created without a parent. The fields go in first, because the page builds its
// title, button and rows from them.
void ECCycleCityControlController::fillData(ECBaseCitySendGoodsController *page)
{
    page->deliveryOrderId = deliveryOrderId;
    page->orderNo = orderNo;
    page->keyValues = keyValues;
    if (m_hasDeliveryDetail)
        page->logisticsOrderList = deliveryDetailViewModel()->deliveryDetailModel.logisticsOrderList;
    page->filterType = filterType;
    page->indexPath = indexPath;
    page->isRecreate = !deliveryOrderId.isEmpty();
    page->controlPage = this;
    m_sendPage = page;
    // setParent() makes the page a child that is deleted with this one. Qt also hides a widget
    // when its parent changes, so show() has to follow.
    page->setParent(this);
    page->setGeometry(rect());
    page->show();
    page->loadDataAdnUI();
}

void ECCycleCityControlController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    if (m_sendPage)
        m_sendPage->setGeometry(rect());
}

#include "moc_ECCycleCityControlController.cpp"
