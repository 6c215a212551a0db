/*
 * Assembles the three tabs and gives each page a back item that pops the tab bar itself. The store
 * comes in through Args, is kept in m_store and is handed to the rewards page while the tabs are
 * built. setArgs therefore has to run before addSubAllChildVcs; a later call changes m_store but
 * not the page already made.
 */
#include "ECGroupBuyDataTabBarController.h"

#include "ECGroupBuyAwardController.h"
#include "ECGroupBuyCustomsController.h"
#include "ECGroupBuyGoodsController.h"
#include "QNHandOffMap.h"
#include "QNNavigationViewController.h"
#include "QNPageOpen.h"
#include "UIBarButtonItem_Extension.h"

#include <QPointer>

ECGroupBuyDataTabBarController::ECGroupBuyDataTabBarController(QWidget *parent) : QNTabBarViewController(parent)
{
    QNNavigationViewController::setPrefersNavigationBarHidden(this, true);
    // The outer stack's drag strip would lie over the tabs' own bars and their back buttons;
    // the tabs' back items leave the area.
    QNNavigationViewController::setInteractivePopDisabled(this, true);
}

ECGroupBuyDataTabBarController::~ECGroupBuyDataTabBarController() = default;

ECGroupBuyDataTabBarController::Args ECGroupBuyDataTabBarController::fromVariantMap(const QVariantMap &params,
                                                                                    QStringList *taken)
{
    Args args;
    // No entry of `params` is turned into an argument; the map only supplies the list of taken
    // names, for callers that pass a list to fill.
    QNHandOffMap map(params);
    // Entered by name: the store of the moment.
    args.store = ECStoreContext::current();
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECGroupBuyDataTabBarController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECGroupBuyDataTabBarController::setArgs(const Args &args)
{
    // Without a store in `args` the present one stays, which is a default-constructed context if
    // none was ever set.
    if (args.store)
        m_store = *args.store;
}

void ECGroupBuyDataTabBarController::addAllChildVcs()
{
    addSubAllChildVcs();
}

void ECGroupBuyDataTabBarController::addSubAllChildVcs()
{
    m_award = new ECGroupBuyAwardController;
    // Set before the page joins the tab bar, so the store is there however early the page gets
    // loaded. The other two pages are given no store.
    m_award->setArgs({m_store});
    addOneChildVc(m_award, QStringLiteral("奖励"), QStringLiteral("EC_GroupBuyActivity_Bar_Award_N"),
                  QStringLiteral("EC_GroupBuyActivity_Bar_Award_S"));
    addNavBack(m_award);
    m_customs = new ECGroupBuyCustomsController;
    addOneChildVc(m_customs, QStringLiteral("客户"), QStringLiteral("EC_GroupBuyActivity_Bar_Custom_N"),
                  QStringLiteral("EC_GroupBuyActivity_Bar_Custom_S"));
    addNavBack(m_customs);
    m_goods = new ECGroupBuyGoodsController;
    addOneChildVc(m_goods, QStringLiteral("商品"), QStringLiteral("EC_GroupBuyActivity_Bar_Goods_N"),
                  QStringLiteral("EC_GroupBuyActivity_Bar_Goods_S"));
    addNavBack(m_goods);
}

// The stack is looked up from the tab bar, not from `page`, since a lookup from `page` could find
// the tab's own stack and leave the area open. The pop is made only while the tab bar is on top;
// with another page above it, or with no stack, a tap does nothing, so no wrong page is removed.
void ECGroupBuyDataTabBarController::addNavBack(QWidget *page)
{
    // The handler belongs to an item on the tab's page, so it checks that the tab bar still exists
    // before using it.
    QPointer<ECGroupBuyDataTabBarController> self(this);
    const QString back = QStringLiteral("qn_navigtionbar_backBlack");
    QNBarButtonItem *item = UIBarButtonItem_Extension::itemWithImageName(back, back, [self](QAbstractButton *) {
        if (!self)
            return;
        // Leaves the whole data area from whichever tab is open.
        if (QNNavigationViewController *stack = QNNavigationViewController::navigationControllerOf(self))
            if (stack->topViewController() == self)
                stack->popViewControllerAnimated(true);
    });
    QNNavigationViewController::setLeftBarButtonItem(page, item);
}

#include "moc_ECGroupBuyDataTabBarController.cpp"
