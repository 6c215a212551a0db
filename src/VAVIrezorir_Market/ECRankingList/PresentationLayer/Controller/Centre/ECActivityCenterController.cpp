/*
 * Keeps titles, pages and selection tied together by position alone: the lists are made once in
 * the constructor, and the pager gets those same objects. A change of the selected index goes
 * through listAt() to the list's banner refresh.
 */
#include "ECActivityCenterController.h"

#include "ECActivityListViewController.h"
#include "ECactivityInfoModel.h"

ECActivityCenterController::ECActivityCenterController(QWidget *parent) : QNBasePageController(parent)
{
    setWindowTitle(QStringLiteral("排行有礼"));
    // The order must match pageTitles(): position 1 holds the kPreheat list and carries the title
    // "预热中". Moving one without the other would put cards under the wrong tab.
    m_lists = {new ECActivityListViewController(std::nullopt),
               new ECActivityListViewController(ECActivityStatus::kPreheat),
               new ECActivityListViewController(ECActivityStatus::kRunning),
               new ECActivityListViewController(ECActivityStatus::kEnded)};
    connect(this, &QNBasePageController::selectedIndexChanged, this,
            [this](int index) { pageControllerWillEnterViewController(listAt(index)); });
}

ECActivityCenterController::~ECActivityCenterController() = default;

void ECActivityCenterController::viewDidLoad()
{
    QNBasePageController::viewDidLoad();
    setWindowTitle(QStringLiteral("排行有礼"));
}

QStringList ECActivityCenterController::pageTitles()
{
    return {QStringLiteral("全部"), QStringLiteral("预热中"), QStringLiteral("进行中"), QStringLiteral("已结束")};
}

QList<QWidget *> ECActivityCenterController::pageSubControllers()
{
    QList<QWidget *> pages;
    for (ECActivityListViewController *list : std::as_const(m_lists))
        pages << list;
    return pages;
}

ECActivityListViewController *ECActivityCenterController::listAt(int index) const
{
    // QList::value() gives null for an index outside the list, such as -1, and the cast in
    // pageControllerWillEnterViewController() then skips the refresh.
    return m_lists.value(index);
}

void ECActivityCenterController::pageControllerWillEnterViewController(QWidget *page)
{
    if (auto *list = qobject_cast<ECActivityListViewController *>(page))
        list->reloadActivityListUI();
}

#include "moc_ECActivityCenterController.cpp"
