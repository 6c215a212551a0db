#include "ECBaseStatisticsController.h"

#include "ECCollectionDataViewModel.h"
#include "ECDataGlobalVariable.h"
#include "ECDataStyle.h"
#include "ECStaticTabBarController.h"
#include "QNLog.h"
#include "QNWave.h"

#include <QBrush>
#include <QLinearGradient>
#include <QPalette>

ECBaseStatisticsController::ECBaseStatisticsController(QWidget *parent) : QNBaseViewController(parent) {}

ECBaseStatisticsController::~ECBaseStatisticsController() = default;

ECStaticTabBarController *ECBaseStatisticsController::pageController() const
{
    return qobject_cast<ECStaticTabBarController *>(m_pageController.data());
}

void ECBaseStatisticsController::setPageController(ECStaticTabBarController *hub)
{
    m_pageController = hub;
}

ECStoreContext ECBaseStatisticsController::store() const
{
    ECStaticTabBarController *hub = pageController();
    return hub ? hub->viewModel()->store : ECStoreContext();
}

QVariantMap ECBaseStatisticsController::filtrateParam() const
{
    // Inside the data hub the guide of the store the hub was handed; a page opened by itself
    // (by name) names the guide of the moment.
    const QString guideWid = pageController() ? store().guideWid
                                              : ECDataGlobalVariable::sharedECDataGlobalVariable().guideWid();
    return {{QStringLiteral("bizType"), m_bizType}, {QStringLiteral("guideWid"), guideWid}};
}

void ECBaseStatisticsController::setSelectFillterModel(const ECStatisticsDataOverFiltrateModelPtr &)
{
}

void ECBaseStatisticsController::pageInterVC()
{
    QNLog(QStringLiteral("进入vc"));
}

void ECBaseStatisticsController::loadRequestData()
{
    QNLog(QStringLiteral("加载数据"));
}

void ECBaseStatisticsController::holdPagingWhileTouched(QNWave *wave)
{
    if (!wave)
        return;
    QPointer<ECBaseStatisticsController> self(this);
    wave->setMoveBlock([self](bool flag) {
        if (self && self->pageController())
            self->pageController()->setScrollEnable(flag);
    });
}

void ECBaseStatisticsController::dotActionElementid(const QString &elementid)
{
    ECCollectionDataViewModel::dotECommerceTypeTapActionWithPagename(QStringLiteral("data"), elementid, QVariantMap());
}

void ECBaseStatisticsController::gradualChange(QWidget *view)
{
    if (!view)
        return;
    const double height = view->height();
    QLinearGradient gradient(0, 0, 0, height > 0 ? height : 1);
    gradient.setColorAt(ECDataStyle::kGradientStops[0], ECDataStyle::gradientTop());
    gradient.setColorAt(ECDataStyle::kGradientStops[1], ECDataStyle::gradientWhite());
    gradient.setColorAt(ECDataStyle::kGradientStops[2], ECDataStyle::gradientWhite());
    // Above the first stop the gradient holds the first colour, as a layer's does.
    gradient.setColorAt(0, ECDataStyle::gradientTop());
    QPalette palette = view->palette();
    palette.setBrush(QPalette::Window, QBrush(gradient));
    view->setPalette(palette);
    // A widget always clips its children to its bounds, so nothing more is needed for that.
    view->setAutoFillBackground(true);
}

#include "moc_ECBaseStatisticsController.cpp"
