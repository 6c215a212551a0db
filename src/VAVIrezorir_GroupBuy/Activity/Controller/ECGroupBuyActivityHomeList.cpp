/*
 * Builds the three tab lists when they are first asked for and hands them to the page base
 * together with their titles. The store given by setArgs is copied into a list at the moment that
 * list is created, so setArgs has to come before the first call of a list getter. Titles and lists
 * are paired by position alone.
 */
#include "ECGroupBuyActivityHomeList.h"

#include "ECGroupBuyActivityList.h"
#include "QNPageOpen.h"

ECGroupBuyActivityHomeList::ECGroupBuyActivityHomeList(QWidget *parent) : QNBasePageController(parent)
{
    setWindowTitle(QStringLiteral("活动列表"));
}

ECGroupBuyActivityHomeList::~ECGroupBuyActivityHomeList() = default;

void ECGroupBuyActivityHomeList::setArgs(const Args &args) { m_store = args.store; }

ECGroupBuyActivityHomeList::Args ECGroupBuyActivityHomeList::fromVariantMap(const QVariantMap &, QStringList *taken)
{
    if (taken)
        taken->clear();
    return Args{ECStoreContext::current()};
}

QStringList ECGroupBuyActivityHomeList::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECGroupBuyActivityHomeList::viewDidLoad()
{
    QNBasePageController::viewDidLoad();
    setWindowTitle(QStringLiteral("活动列表"));
}

ECGroupBuyActivityList *ECGroupBuyActivityHomeList::ongoing()
{
    if (!m_ongoing)
        m_ongoing = new ECGroupBuyActivityList(ECGroupBuyActivityListViewModel::kOngoing, m_store);
    return m_ongoing;
}

ECGroupBuyActivityList *ECGroupBuyActivityHomeList::ungoing()
{
    if (!m_ungoing)
        m_ungoing = new ECGroupBuyActivityList(ECGroupBuyActivityListViewModel::kNotStarted, m_store);
    return m_ungoing;
}

ECGroupBuyActivityList *ECGroupBuyActivityHomeList::hasended()
{
    if (!m_hasended)
        m_hasended = new ECGroupBuyActivityList(ECGroupBuyActivityListViewModel::kEnded, m_store);
    return m_hasended;
}

QStringList ECGroupBuyActivityHomeList::pageTitles()
{
    return {QStringLiteral("进行中"), QStringLiteral("未开始"), QStringLiteral("已结束")};
}

QList<QWidget *> ECGroupBuyActivityHomeList::pageSubControllers()
{
    // Same order as pageTitles: 230 first, then 100, then 300. One call creates whichever of the
    // three do not exist yet; later calls return the same objects.
    return {ongoing(), ungoing(), hasended()};
}

#include "moc_ECGroupBuyActivityHomeList.cpp"
