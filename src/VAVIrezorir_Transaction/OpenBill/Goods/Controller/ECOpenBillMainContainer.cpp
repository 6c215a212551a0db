/*
 * Stacks a 44-pixel top bar over a tab area and shows one of two pages in that area at a time. The
 * title view in the bar calls showTab with an index, and the titles and the pages are matched by
 * position alone. session() is the way to the billing session and checks on each call that the
 * held one is still current. The back button runs backAction, which pops at once when no goods are
 * counted and otherwise asks first.
 */
#include "ECOpenBillMainContainer.h"

#include "ECMultipleTitleView.h"
#include "ECOpenBillGoodsListViewController.h"
#include "ECOpenBillGoodsSingleton.h"
#include "ECOpenBillStyle.h"
#include "ECPromotionListViewController.h"
#include "QNAlertView.h"
#include "QNButton.h"
#include "QNImageAsset.h"
#include "QNNavigationViewController.h"

#include <QMetaObject>
#include <QPointer>

#include <cmath>

ECOpenBillMainContainer::ECOpenBillMainContainer(QWidget *parent)
    : QNBaseViewController(parent)
{
    QNNavigationViewController::setPrefersNavigationBarHidden(this, true);
    session();
}

ECOpenBillMainContainer::~ECOpenBillMainContainer() = default;

// Keeps the held session only while it is still the shared instance; with none held, none existing
// or another one running, it takes the running one. The result refers to the member, so a later
// call can change what it points to: copy the pointer to hold on to one session.
std::shared_ptr<ECOpenBillGoodsSingleton> &ECOpenBillMainContainer::session()
{
    if (!m_session || !ECOpenBillGoodsSingleton::hasInstance()
        || m_session.get() != ECOpenBillGoodsSingleton::shareInstance())
        m_session = ECOpenBillGoodsSingleton::runningSession();
    return m_session;
}

std::shared_ptr<ECCartSession> ECOpenBillMainContainer::cartSession()
{
    // Returned by value, so a caller shares ownership and its session stays alive even after the
    // page switches to another.
    return session();
}

void ECOpenBillMainContainer::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    ECOpenBillStyle::setBackground(this, ECOpenBillStyle::hex(ECOpenBillStyle::White));
    m_topBar = new QWidget(this);
    m_topBar->setGeometry(0, 0, width(), kTopBarHeight);
    m_tabArea = new QWidget(this);
    m_tabArea->setGeometry(tabRect());
    m_topBar->show();
    m_tabArea->show();
    // The pages come before the title view, because setting its titles can call showTab at once,
    // and showTab needs the list filled.
    prepareSubVc();
    prepareTitleView();
    reSetBackEvent();
}

QRect ECOpenBillMainContainer::tabRect() const
{
    // A page lower than the bar gets an area of height 0, not a negative one: height 667 gives
    // 623, height 30 gives 0.
    return QRect(0, kTopBarHeight, width(), qMax(0, height() - kTopBarHeight));
}

void ECOpenBillMainContainer::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    // A resize can arrive before viewDidLoad has run. The bar is made before the area, so testing
    // the area covers both.
    if (!m_tabArea)
        return;
    m_topBar->setGeometry(0, 0, width(), kTopBarHeight);
    m_tabArea->setGeometry(tabRect());
    if (m_titleView)
        m_titleView->move((width() - m_titleView->width()) / 2, 0);
    for (QWidget *tab : m_subViewControllerArray) {
        if (tab->parentWidget() == m_tabArea)
            tab->setGeometry(m_tabArea->rect());
    }
}

void ECOpenBillMainContainer::showEvent(QShowEvent *event)
{
    QNBaseViewController::showEvent(event);
    // The container draws its own top bar, but the pages it opens (groups, search, suits) use the
    // stack's bar, which the workbench left hidden for the whole stack: lift that here.
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this);
        nav && nav->topViewController() == this)
        nav->setNavigationBarHidden(false);
}

void ECOpenBillMainContainer::prepareSubVc()
{
    m_titleArray = {QStringLiteral("商品"), QStringLiteral("促销")};
    for (QWidget *page : {static_cast<QWidget *>(new ECOpenBillGoodsListViewController),
                          static_cast<QWidget *>(new ECPromotionListViewController)}) {
        // A child page of the container: it lives as long as the container does.
        page->setParent(m_tabArea);
        // Hidden until showTab first chooses it; after that it stays shown.
        page->hide();
        m_subViewControllerArray.append(page);
    }
}

void ECOpenBillMainContainer::prepareTitleView()
{
    // Scales 250 of 375 to the page: a width of 750 gives 500. A page without a width yet counts
    // as 375 and gives 250.
    const int width = int(std::round(250 * (this->width() > 0 ? this->width() : 375) / 375.0));
    m_titleView = new ECMultipleTitleView(m_topBar);
    m_titleView->setGeometry((this->width() - width) / 2, 0, width, kTopBarHeight);
    QPointer<ECOpenBillMainContainer> self(this);
    // The handler first: setting the titles chooses the first one and reports it at once.
    m_titleView->didSwitchTitleBlock = [self](qsizetype index, const QString &) {
        if (self)
            self->showTab(index);
    };
    m_titleView->setTitlesArray(m_titleArray);
    m_titleView->show();
    // Covers the case where setting the titles reported no choice, so the area does not start
    // empty.
    if (!m_currentTab)
        showTab(0);
}

// Ignores an index outside the list. The page shown before is covered, not hidden: both fill the
// area, and raise puts the chosen one on top.
void ECOpenBillMainContainer::showTab(qsizetype index)
{
    if (index < 0 || index >= m_subViewControllerArray.size())
        return;
    QWidget *tab = m_subViewControllerArray.at(index);
    tab->setGeometry(m_tabArea->rect());
    tab->show();
    tab->raise();
    m_currentTab = tab;
}

void ECOpenBillMainContainer::reSetBackEvent()
{
    m_backButton = new QNButton(m_topBar);
    m_backButton->setImage(QNImageAsset::imageNamed(QN_PICTURE("qn_navigtionbar_backBlack")));
    m_backButton->setGeometry(4, 2, 40, 40);
    m_backButton->show();
    connect(m_backButton, &QAbstractButton::clicked, this, [this] { backAction(); });
    QNNavigationViewController::setInteractivePopDisabled(this, true);
}

void ECOpenBillMainContainer::backAction()
{
    if (m_leaving)
        return;
    QPointer<ECOpenBillMainContainer> self(this);
    // Copied into callbacks that may run after the page is gone, hence the guarded pointer.
    auto pop = [self] {
        if (!self)
            return;
        if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(self))
            nav->popViewControllerAnimated(true);
    };
    if (session()->selectedGoodsSumCount == 0) {
        pop();
        return;
    }
    QNAlertView::ask(
        [self, pop](int index) {
            if (!self || index == 0)
                return;
            // Set before the request starts, so further back taps do nothing while the cart is
            // being emptied. The outcome of the clearing is not looked at: the page is popped
            // either way.
            self->m_leaving = true;
            self->session()->clearShoppingCartWithRequestVC(self, [pop](bool) { pop(); });
        },
        QStringLiteral("确定要返回工作台？"), QStringLiteral("返回工作台将清空商品和客户信息"), QStringLiteral("取消"),
        {QStringLiteral("确定")});
}

#include "moc_ECOpenBillMainContainer.cpp"
