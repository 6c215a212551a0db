/*
 * Hosts the two ledger lists as tabs and holds back the load of the one not shown first. setArgs
 * should come before the tabs are built, because pageSubControllers reads the start index and
 * currency sign only once. viewDidLoad lets the base do its work, then raises m_tabsReady, selects
 * the start tab and puts the explanation button in the bar. A press on it collects the texts from
 * the lists' view models and passes them to the pop-up.
 */
#include "ECGroupBuyPerformancePageController.h"

#include "ECGroupBuyAwardViewModel.h"
#include "ECGroupBuyPerformanceListController.h"
#include "ECStatisticsDesMonostratumController.h"
#include "QNBarButtonItem.h"
#include "QNHandOffMap.h"
#include "QNNavigationViewController.h"
#include "QNPageOpen.h"
#include "UIBarButtonItem_Extension.h"

#include <QAbstractButton>

#include <algorithm>

ECGroupBuyPerformancePageController *ECGroupBuyPerformancePageController::open(QWidget *from, const Args &args,
                                                                               bool animated)
{
    return qnOpenPage<ECGroupBuyPerformancePageController>(from, args, animated);
}

ECGroupBuyPerformancePageController::Args ECGroupBuyPerformancePageController::fromVariantMap(const QVariantMap &params,
                                                                                              QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("selectIndex", args.selectIndex);
    // Entered by name (the router, a push): the store of the moment.
    args.store = ECStoreContext::current();
    // `taken` may be null when the caller wants only the arguments.
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECGroupBuyPerformancePageController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECGroupBuyPerformancePageController::setArgs(const Args &args)
{
    // Out-of-range values are pulled in, so 5 becomes 1 and -3 becomes 0; a missing value leaves
    // the index as it was.
    if (args.selectIndex)
        m_initialIndex = std::clamp(*args.selectIndex, 0, 1);
    if (args.store)
        m_store = *args.store;
}

ECGroupBuyPerformancePageController::ECGroupBuyPerformancePageController(QWidget *parent)
    : QNBasePageController(parent)
{
    // Without the m_tabsReady test a page starting on tab 1 would also release the waiting list at
    // tab 0, and both would load.
    connect(this, &QNBasePageController::selectedIndexChanged, this, [this](int index) {
        // The base selects its first tab while it builds; the tab shown first is chosen after.
        if (!m_tabsReady)
            return;
        // Coming back to a tab starts no second load, since allowLoad acts only on a refresh that
        // was held back.
        if (auto *list = qobject_cast<ECGroupBuyPerformanceListController *>(childControllerAtIndex(index)))
            list->allowLoad();
    });
}

ECGroupBuyPerformancePageController::~ECGroupBuyPerformancePageController() = default;

ECStatisticsDesMonostratumController *ECGroupBuyPerformancePageController::desMonostratumController()
{
    // Empty on first use, and again if the pop-up has been deleted meanwhile; a new one is then
    // made.
    if (!m_desMonostratumController)
        m_desMonostratumController = new ECStatisticsDesMonostratumController(this);
    return m_desMonostratumController;
}

QStringList ECGroupBuyPerformancePageController::pageTitles()
{
    // The order must match pageSubControllers and the meaning of selectIndex.
    return {QStringLiteral("收入明细"), QStringLiteral("结算明细")};
}

QList<QWidget *> ECGroupBuyPerformancePageController::pageSubControllers()
{
    // Built once, so repeated calls return the same two lists. Start index 0 makes the settlement
    // list wait, 1 the income list.
    if (!m_orderList) {
        m_orderList = new ECGroupBuyPerformanceListController;
        m_orderList->setPerformanceOrderType(1);
        m_orderList->setCurrencySign(m_store.currencySign);
        m_chargeback = new ECGroupBuyPerformanceListController;
        m_chargeback->setPerformanceOrderType(2);
        m_chargeback->setCurrencySign(m_store.currencySign);
        // Only the tab shown first loads at once; the other when it is chosen.
        (m_initialIndex == 1 ? m_orderList : m_chargeback)->setLoadsWhenAllowed(true);
    }
    return {m_orderList.data(), m_chargeback.data()};
}

void ECGroupBuyPerformancePageController::viewDidLoad()
{
    QNBasePageController::viewDidLoad();
    setWindowTitle(QStringLiteral("业绩明细"));
    // Must be raised before selectIndex, or the handler from the constructor would ignore that
    // change.
    m_tabsReady = true;
    selectIndex(m_initialIndex);
    // The start list was not told to wait, so this normally changes nothing; it counts if the
    // start index was changed after the lists were built.
    if (auto *list = qobject_cast<ECGroupBuyPerformanceListController *>(childControllerAtIndex(m_initialIndex)))
        list->allowLoad();
    QPointer<ECGroupBuyPerformancePageController> self(this);
    const QString prompt = QStringLiteral("ECPrompt_icon");
    // The texts are asked for at the press, not here, because the lists may not have loaded any
    // yet.
    QNBarButtonItem *item = UIBarButtonItem_Extension::itemWithImageName(prompt, prompt, [self](QAbstractButton *button) {
        if (self)
            self->desBtnAction(button, self->explanationTexts());
    });
    item->customView()->setObjectName(QStringLiteral("ledgerDesButton"));
    // Null if the custom view is not a button, and desButton() then returns null.
    m_desButton = qobject_cast<QAbstractButton *>(item->customView());
    QNNavigationViewController::setRightBarButtonItem(this, item);
}

QStringList ECGroupBuyPerformancePageController::explanationTexts() const
{
    // The visible tab plays no part: income texts win even while settlements are shown. The result
    // is empty while neither list has any.
    if (m_orderList && !m_orderList->viewModel()->ledgerDetials.isEmpty())
        return m_orderList->viewModel()->ledgerDetials;
    if (m_chargeback && !m_chargeback->viewModel()->ledgerDetials.isEmpty())
        return m_chargeback->viewModel()->ledgerDetials;
    return {};
}

void ECGroupBuyPerformancePageController::desBtnAction(QWidget *button, const QStringList &descriptionDes)
{
    if (!button)
        return;
    // Goes by way of the window, since the button sits in the bar and need not be a child of this
    // page. A button centre at window y 22 and a page starting at y 44 give -22, so the pop-up
    // gets -17.
    const QPoint centre = mapFrom(window(), button->mapTo(window(), button->rect().center()));
    desMonostratumController()->showToController(this, ECGroupBuyAwardViewModel::safeExplanations(descriptionDes),
                                                 centre.y() + 5);
}

#include "moc_ECGroupBuyPerformancePageController.cpp"
