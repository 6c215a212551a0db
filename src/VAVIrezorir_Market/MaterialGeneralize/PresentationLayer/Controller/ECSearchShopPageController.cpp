#include "ECSearchShopPageController.h"

#include "ECShopPageController.h"
#include "ECMaterialGeneralizeStyle.h"
#include "ECMaterialGeneralizeSubModel.h"
#include "ECMaterialSearchBar.h"
#include "QNButton.h"

#include <QLineEdit>

ECSearchShopPageController::ECSearchShopPageController(QWidget *parent) : QNBaseViewController(parent) {}

ECShopPageController *ECSearchShopPageController::listViewController()
{
    if (!m_listViewController) {
        m_listViewController = new ECShopPageController;
        m_listViewController->isSearch = true;
        m_listViewController->setType(type);
        m_listViewController->setCyclicQuestId(cyclicQuestId);
    }
    return m_listViewController;
}

QWidget *ECSearchShopPageController::searchBgView() const { return m_searchBar; }
QLineEdit *ECSearchShopPageController::searchBarTextFild() const
{
    return m_searchBar ? m_searchBar->textField() : nullptr;
}
QNButton *ECSearchShopPageController::searchBtn() const { return m_searchBar ? m_searchBar->searchButton() : nullptr; }

void ECSearchShopPageController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    setWindowTitle(QStringLiteral("搜索店铺页面"));
    m_searchBar = new ECMaterialSearchBar(this);
    m_searchBar->textField()->setPlaceholderText(QStringLiteral("请输店铺页面标题"));
    connect(m_searchBar->searchButton(), &QAbstractButton::clicked, this, &ECSearchShopPageController::searchAction);
    m_bgView = new QWidget(this);
    ECShopPageController *list = listViewController();
    list->setParent(m_bgView);
    layoutParts();
    m_searchBar->show();
    m_bgView->show();
    list->show();
}

void ECSearchShopPageController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    layoutParts();
}

void ECSearchShopPageController::layoutParts()
{
    using namespace ECMaterialGeneralizeStyle;
    if (!m_searchBar)
        return;
    m_searchBar->setGeometry(0, 0, width(), kSearchBarHeight);
    m_bgView->setGeometry(0, kSearchBarHeight, width(), qMax(0, height() - kSearchBarHeight));
    // The list's view starts a little above the container (its own top gap shows the ground).
    m_listViewController->setGeometry(0, -kSearchListOverlap, m_bgView->width(), m_bgView->height() + kSearchListOverlap);
}

void ECSearchShopPageController::searchAction()
{
    listViewController()->searchAction(m_searchBar ? m_searchBar->textField()->text() : QString());
}
