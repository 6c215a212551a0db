/*
 * Supplies the tab container with its titles and pages, and passes the tabs' scrolls to the detail
 * page. Titles and pages both depend on the weak link to the detail page: without it both lists
 * are empty, and setting it on a loaded container rebuilds them. A shadow image is kept above the
 * pages, just under the tab menu.
 */
#include "ECNRGoodsDetailPageController.h"

#include "ECNRGoodsDetaiMalldetailsController.h"
#include "ECNRGoodsDetailGoodsfilesController.h"
#include "ECNRGoodsDetailListController.h"
#include "ECNRGoodsDetailStyle.h"
#include "ECNRGoodsDetailViewController.h"
#include "ECNRGoodsMarketActivitiesListController.h"
#include "QNImageAsset.h"

#include <QAbstractScrollArea>
#include <QLabel>
#include <QScrollBar>

ECNRGoodsDetailPageController::ECNRGoodsDetailPageController(QWidget *parent) : QNBasePageController(parent)
{
    setObjectName(QStringLiteral("ECNRGoodsDetailPageController"));
}

void ECNRGoodsDetailPageController::setGoodDetail(ECNRGoodsDetailViewController *detail)
{
    m_goodDetail = detail;
    // Before the view loads, its loading asks for titles and pages itself.
    if (isViewLoaded())
        loadDataAndUI();
}

QObject *ECNRGoodsDetailPageController::goodDetailObject() const { return m_goodDetail.data(); }

void ECNRGoodsDetailPageController::initDataUI()
{
    // The base sets up first, then the title sizes are changed, and reloadData comes last so the
    // titles are built with them. Equal sizes keep a title from growing when its tab is selected.
    QNBasePageController::initDataUI();
    titleSizeNormal = ECNRGoodsDetailStyle::kTabTitleSize;
    titleSizeSelected = ECNRGoodsDetailStyle::kTabTitleSize;
    reloadData();
}

void ECNRGoodsDetailPageController::viewDidLoad()
{
    QNBasePageController::viewDidLoad();
    addShadowView();
}

void ECNRGoodsDetailPageController::addShadowView()
{
    m_shadowView = new QLabel(this);
    m_shadowView->setObjectName(QStringLiteral("shadowView"));
    m_shadowView->setScaledContents(true);
    // The shadow lies over the top of the pages, so it must let clicks and drags through to them.
    m_shadowView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_shadowView->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("EC_NRGoods_Detail_Page_shadow"))));
    m_shadowView->setGeometry(0, int(menuViewHeight), int(screenWidth()), ECNRGoodsDetailStyle::kShadowHeight);
    m_shadowView->show();
    m_shadowView->raise();
}

void ECNRGoodsDetailPageController::resizeEvent(QResizeEvent *event)
{
    QNBasePageController::resizeEvent(event);
    // A resize can come before viewDidLoad has made the shadow. Raising it again keeps it above
    // pages added since.
    if (m_shadowView) {
        m_shadowView->setGeometry(0, int(menuViewHeight), width(), ECNRGoodsDetailStyle::kShadowHeight);
        m_shadowView->raise();
    }
}

QStringList ECNRGoodsDetailPageController::pageTitles()
{
    // Empty under the same condition as pageSubControllers; the two lists must keep the same
    // length and order, or a title would stand over the wrong page.
    if (!m_goodDetail)
        return {};
    return {QStringLiteral("销售属性"), QStringLiteral("营销活动"), QStringLiteral("商品档案"), QStringLiteral("商城详情")};
}

QList<QWidget *> ECNRGoodsDetailPageController::pageSubControllers()
{
    if (!m_goodDetail)
        return {};
    // The four tabs in tab order; each reaches the container (weakly) for the goods.
    auto *sales = new ECNRGoodsDetailListController;
    // The store is copied when the page is made, so a later change of the detail page's store does
    // not reach this tab.
    sales->store = m_goodDetail->store;
    sales->setPageManage(this);
    auto *activities = new ECNRGoodsMarketActivitiesListController;
    activities->setPageManage(this);
    activities->store = m_goodDetail->store;
    auto *files = new ECNRGoodsDetailGoodsfilesController;
    files->setPageManage(this);
    auto *mall = new ECNRGoodsDetaiMalldetailsController;
    mall->setPageManage(this);
    return {sales, activities, files, mall};
}

void ECNRGoodsDetailPageController::scrollViewHasScroll(QWidget *scrollView)
{
    // The link is weak, so a scroll that comes after the detail page is gone is dropped.
    if (m_goodDetail)
        m_goodDetail->scrollViewDidScroll(scrollView);
}

void ECNRGoodsDetailPageController::scrollViewHasScrollOffset(double y)
{
    if (m_goodDetail)
        m_goodDetail->scrollViewDidScrollOffset(y);
}

#include "moc_ECNRGoodsDetailPageController.cpp"
