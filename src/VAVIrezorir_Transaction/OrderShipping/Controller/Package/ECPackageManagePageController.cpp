#include "ECPackageManagePageController.h"

#include "ECQueryDeliveryDetailViewModel.h"
#include "ECSinglePackageEditController.h"
#include "ECSinglePackageInfoController.h"
#include "QNImageAsset.h"
#include "QNPageMenuView.h"
#include "QNPageOpen.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLabel>
#include <QPixmap>

#include <cmath>

namespace {
constexpr int kPkgManageBadgeSize = 20;

// A package whose logistics order has to be sent again opens as the edit tab.
bool pkgManageNeedsEdit(qint64 logisticsStatus)
{
    return logisticsStatus == 2 || logisticsStatus == 6 || logisticsStatus == 7;
}

// States 2 and 7 are failures the merchant must see; 6 only waits for a new waybill.
bool pkgManageShowsBadge(qint64 logisticsStatus)
{
    return logisticsStatus == 2 || logisticsStatus == 7;
}
// A tab of the last load that was never shown, of the kind `Tab`: it holds nothing but what the
// page gave it (its package, the detail), so taking the new ones makes it what a new tab would
// be, without a page built and thrown away per package on every load. A tab that was shown has
// loaded its table, form and trace from them: it is made anew.
template<class Tab>
Tab *pkgManageUnshownTab(QWidget *previous, ECPackageManagePageController *page)
{
    auto *tab = qobject_cast<Tab *>(previous);
    if (!tab || tab->metaObject() != &Tab::staticMetaObject || tab->isViewLoaded() || tab->packageManagePage != page)
        return nullptr;
    return tab;
}
} // namespace

ECPackageManagePageController *ECPackageManagePageController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECPackageManagePageController>(from, args, animated);
}

ECPackageManagePageController::Args ECPackageManagePageController::fromVariantMap(const QVariantMap &params,
                                                                                  QStringList *taken)
{
    return ECPackageTabsPage::fromVariantMap(params, taken);
}

QStringList ECPackageManagePageController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECPackageManagePageController::setArgs(const Args &args)
{
    ECPackageTabsPage::setArgs(*this, args);
}

ECPackageManagePageController::ECPackageManagePageController(QWidget *parent)
    : QNBasePageController(parent)
{
}

ECPackageManagePageController::~ECPackageManagePageController() = default;

ECQueryDeliveryDetailViewModel *ECPackageManagePageController::deliveryDetailViewModel()
{
    if (!m_deliveryDetailViewModel)
        m_deliveryDetailViewModel = QNBaseViewModel::viewModelWithVC<ECQueryDeliveryDetailViewModel>(this);
    return m_deliveryDetailViewModel.get();
}

void ECPackageManagePageController::viewDidLoad()
{
    QNBasePageController::viewDidLoad();
    setWindowTitle(QStringLiteral("包裹管理"));
    deliveryDetailViewModel()->orderNo = orderNo;
    loadDeliveryDetail();
}

void ECPackageManagePageController::loadDeliveryDetail()
{
    showLoading();
    deliveryDetailViewModel()->orderNo = orderNo;
    QPointer<ECPackageManagePageController> self(this);
    deliveryDetailViewModel()->loadDeliveryDetailSuccess(
        [self] {
            if (!self)
                return;
            self->hideLoading();
            self->loadRequestDataUpToUI();
        },
        [self](const QString &) {
            // The network layer has shown the message; the tabs stay as they were.
            if (self)
                self->hideLoading();
        });
}

void ECPackageManagePageController::loadRequestDataUpToUI()
{
    // The last load's tabs that still live (the list holds plain pointers; the base tracks them).
    QList<QWidget *> previousTabs = subViewControllersArray;
    const QList<QWidget *> living = subControllers();
    for (QWidget *&previous : previousTabs) {
        if (!living.contains(previous))
            previous = nullptr;
    }
    titlesArray.clear();
    subViewControllersArray.clear();
    const ECOrderBeatchSendModel &detail = deliveryDetailViewModel()->deliveryDetailModel;
    const QList<ECOrderBeatchLogisticsOrderModel> &packages = detail.logisticsOrderList;
    int target = selectedIndex();
    // Compared unsigned: no tab chosen yet (-1) lands on the first as well.
    if (!packages.isEmpty() && unsigned(target) > unsigned(packages.size() - 1))
        target = 0;
    for (qsizetype i = 0; i < packages.size(); ++i) {
        const ECOrderBeatchLogisticsOrderModel &package = packages.at(i);
        QWidget *previous = previousTabs.value(i);
        if (pkgManageNeedsEdit(package.logisticsStatus)) {
            auto *tab = pkgManageUnshownTab<ECSinglePackageEditController>(previous, this);
            if (!tab)
                tab = new ECSinglePackageEditController;
            tab->packageManagePage = this;
            tab->packInfo = package;
            tab->beatchModelsDetail = detail;
            subViewControllersArray.append(tab);
            // The notice's failed package comes first, once: later loads keep the merchant's tab.
            if (isShowErrorType) {
                isShowErrorType = false;
                target = int(i);
            }
        } else {
            auto *tab = pkgManageUnshownTab<ECSinglePackageInfoController>(previous, this);
            if (!tab)
                tab = new ECSinglePackageInfoController;
            tab->packageManagePage = this;
            tab->packInfo = package;
            tab->beatchModelsDetail = detail;
            subViewControllersArray.append(tab);
        }
        titlesArray.append(ECPackageTabsPage::tabTitle(package));
    }
    loadDataAndUI();
    if (target >= 0 && target < titlesArray.size())
        selectIndex(target);
    rebuildBadges();
}

QStringList ECPackageManagePageController::pageTitles()
{
    return titlesArray;
}

QList<QWidget *> ECPackageManagePageController::pageSubControllers()
{
    menuViewHeight = ECPackageTabsPage::tabBarHeight(subViewControllersArray.size());
    return subViewControllersArray;
}

double ECPackageManagePageController::getWidth(const QString &title)
{
    QFont font;
    font.setPixelSize(16);
    const QRectF bounds = QFontMetricsF(font).boundingRect(QRectF(0, 0, screenWidth(), 30), Qt::TextSingleLine, title);
    return bounds.width();
}

QLabel *ECPackageManagePageController::badgeViewAtIndex(int index) const
{
    return m_badges.value(index).data();
}

void ECPackageManagePageController::rebuildBadges()
{
    // The badges of the last load are all alike: they serve the new load's badged tabs in turn
    // (a reload mostly badges the same tabs), and only those left over go.
    QList<QLabel *> spare;
    for (const QPointer<QLabel> &badge : std::as_const(m_badges)) {
        if (badge)
            spare.append(badge.data());
    }
    m_badges.clear();
    const QList<ECOrderBeatchLogisticsOrderModel> &packages = deliveryDetailViewModel()->deliveryDetailModel.logisticsOrderList;
    for (qsizetype i = 0; i < packages.size() && i < titlesArray.size(); ++i) {
        if (!pkgManageShowsBadge(packages.at(i).logisticsStatus)) {
            m_badges.append(nullptr);
            continue;
        }
        if (!spare.isEmpty() && spare.constFirst()->parentWidget() == menuView()) {
            m_badges.append(spare.takeFirst());
            continue;
        }
        auto *badge = new QLabel(menuView());
        badge->setObjectName(QStringLiteral("packageBadge"));
        badge->setFixedSize(kPkgManageBadgeSize, kPkgManageBadgeSize);
        badge->setAttribute(Qt::WA_TransparentForMouseEvents);
        badge->setAlignment(Qt::AlignCenter);
        const QImage picture = QNImageAsset::imageFitting(QStringLiteral("ExclamationMark"),
                                                          QSize(kPkgManageBadgeSize, kPkgManageBadgeSize));
        badge->setPixmap(QPixmap::fromImage(picture));
        badge->show();
        m_badges.append(badge);
    }
    qDeleteAll(spare);
    layoutBadges();
}

void ECPackageManagePageController::layoutBadges()
{
    const double itemWidth = menuItemWidth();
    for (qsizetype i = 0; i < m_badges.size(); ++i) {
        QLabel *badge = m_badges.at(i);
        if (!badge)
            continue;
        // Just after the title's end, centred on the row.
        const QString title = titlesArray.value(i);
        auto width = m_titleWidths.constFind(title);
        if (width == m_titleWidths.constEnd()) {
            if (m_titleWidths.size() >= 256)
                m_titleWidths.clear();
            width = m_titleWidths.insert(title, getWidth(title));
        }
        const double x = itemWidth * double(i) + itemWidth / 2 + *width / 2;
        const double y = (menuViewHeight - kPkgManageBadgeSize) / 2;
        badge->move(int(std::lround(x)) - menuView()->scrollOffset(), int(std::lround(y)));
        badge->setVisible(menuViewHeight > 0);
    }
}

void ECPackageManagePageController::resizeEvent(QResizeEvent *event)
{
    QNBasePageController::resizeEvent(event);
    layoutBadges();
}

void ECPackageManagePageController::operationCallback(const QVariantMap &)
{
    loadDeliveryDetail();
}

void ECPackageManagePageController::refreshData()
{
    loadDeliveryDetail();
    refreshOrderDetail();
}

void ECPackageManagePageController::refreshOrderDetail()
{
    ECPackageTabsPage::handBackOrder(this, orderNo, filterType, indexPath);
}

#include "moc_ECPackageManagePageController.cpp"
