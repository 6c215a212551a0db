/*
 * Hosts two record lists as tabs and opens on the one asked for. Arguments come from open() or
 * from a router's map through fromVariantMap(), and setArgs() stores them. They must arrive before
 * viewDidLoad(), which selects the tab, and before the lists are built, since each takes its
 * currency sign at construction.
 */
#include "ECGuideRewardRecordPageController.h"

#include "ECGuideRewardRecordListViewController.h"
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

ECGuideRewardRecordPageController::ECGuideRewardRecordPageController(QWidget *parent) : QNBasePageController(parent) {}

ECGuideRewardRecordPageController::~ECGuideRewardRecordPageController() = default;

ECGuideRewardRecordPageController *ECGuideRewardRecordPageController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECGuideRewardRecordPageController>(from, args, animated);
}

ECGuideRewardRecordPageController::Args ECGuideRewardRecordPageController::fromVariantMap(const QVariantMap &params,
                                                                                        QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("selectIndex", args.selectIndex);
    // Entered by name (the data module's router): the store of the moment.
    args.store = ECStoreContext::current();
    // Reports the keys that were used to a caller that wants them; null means it does not.
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECGuideRewardRecordPageController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECGuideRewardRecordPageController::setArgs(const Args &args)
{
    // Only 0 and 1 name a tab. An index of 2 or -1 is ignored and the earlier choice stays, at
    // first 0.
    if (args.selectIndex && *args.selectIndex >= 0 && *args.selectIndex <= 1)
        m_selectIndex = *args.selectIndex;
    if (args.store)
        m_store = *args.store;
}

void ECGuideRewardRecordPageController::viewDidLoad()
{
    setWindowTitle(QStringLiteral("提成记录"));
    QNBasePageController::viewDidLoad();
    selectIndex(int(m_selectIndex));
}

QStringList ECGuideRewardRecordPageController::pageTitles()
{
    return {QStringLiteral("收入记录"), QStringLiteral("结算记录")};
}

QList<QWidget *> ECGuideRewardRecordPageController::pageSubControllers()
{
    // The order must match pageTitles(): index 0 is income with page type 1, index 1 settlements
    // with page type 2. Later calls return the same lists; a list deleted meanwhile has cleared
    // its QPointer and is built anew.
    if (!m_incomeListVc)
        m_incomeListVc = new ECGuideRewardRecordListViewController(1, m_store.currencySign);
    if (!m_settlementListVc)
        m_settlementListVc = new ECGuideRewardRecordListViewController(2, m_store.currencySign);
    return {m_incomeListVc.data(), m_settlementListVc.data()};
}

#include "moc_ECGuideRewardRecordPageController.cpp"
