/*
 * Builds one task list per chip of a status and keeps the chip bar and the paged lists in step.
 * The constructor puts the status and the chips into the view model; titles, pages and chip bar
 * are all made from that one list in its order, so a single index serves all three. A chip tap
 * goes through clickTabAction to selectIndex, while selectedIndexChanged runs the other way and
 * marks the chip.
 */
#include "ECGuideTaskListPageController.h"

#include "ECGuideTaskListTabView.h"
#include "ECGuideTaskStyle.h"
#include "QNPageMenuView.h"

#include <QPointer>

ECGuideTaskListPageController::ECGuideTaskListPageController(quint64 status,
                                                             const QList<ECGuideTaskPageTabModel> &subStatusList,
                                                             RefreshListBlock refreshListBlock, QWidget *parent)
    : QNBasePageController(parent)
    , m_viewModel(QNBaseViewModel::viewModelWithVC<ECGuideTaskListPageViewModel>(this))
    , m_refreshListBlock(std::move(refreshListBlock))
{
    m_viewModel->status = status;
    m_viewModel->subStatusList = subStatusList;
    // The chip follows whichever list becomes current.
    connect(this, &QNBasePageController::selectedIndexChanged, this, [this](int index) {
        // The chip bar is null until viewDidLoad has run, and an index without a chip is dropped:
        // with three chips only 0 to 2 pass.
        if (m_tabView && index >= 0 && index < m_viewModel->subStatusList.size())
            m_tabView->selectedActionWithIndex(index);
    });
}

ECGuideTaskListPageController::~ECGuideTaskListPageController() = default;

void ECGuideTaskListPageController::viewDidLoad()
{
    QPointer<ECGuideTaskListPageController> self(this);
    // Made before the base class loads, so that set-up or an index change started from there
    // already finds the bar.
    m_tabView = ECGuideTaskListTabView::tabViewWithDataList(
        m_viewModel->subStatusList,
        [self](const ECGuideTaskPageTabModel &chip, int index) {
            if (self)
                self->clickTabAction(chip, index);
        },
        this);
    QNBasePageController::viewDidLoad();
}

QStringList ECGuideTaskListPageController::pageTitles()
{
    QStringList titles;
    for (const ECGuideTaskPageTabModel &chip : std::as_const(m_viewModel->subStatusList))
        titles << chip.statusDesc;
    return titles;
}

void ECGuideTaskListPageController::setStore(const ECStoreContext &store)
{
    m_store = store;
    // Lists built after this call are not in the loop; they take m_store in pageSubControllers.
    for (QWidget *page : subControllers())
        if (auto *list = qobject_cast<ECGuideTaskListController *>(page))
            list->setStore(store);
}

QList<QWidget *> ECGuideTaskListPageController::pageSubControllers()
{
    QList<QWidget *> pages;
    QPointer<ECGuideTaskListPageController> self(this);
    for (const ECGuideTaskPageTabModel &chip : std::as_const(m_viewModel->subStatusList)) {
        auto *list = new ECGuideTaskListController(m_viewModel->status, chip.status, [self](quint64 status, qint64 total) {
            if (self)
                self->refreshList(status, total);
        });
        list->setStore(m_store);
        pages << list;
    }
    return pages;
}

void ECGuideTaskListPageController::setUpUI()
{
    QNBasePageController::setUpUI();
    // The chips stand in the place of the menu's titles.
    menuViewHeight = ECGuideTaskStyle::kChipBarHeight;
    // The menu height has changed since the base class set itself up, so the parts are laid out
    // again before the bar is placed over them.
    relayoutParts();
    if (m_tabView) {
        m_tabView->show();
        m_tabView->makeConstraints();
    }
}

void ECGuideTaskListPageController::resizeEvent(QResizeEvent *event)
{
    QNBasePageController::resizeEvent(event);
    if (m_tabView)
        m_tabView->makeConstraints();
}

ECGuideTaskListController *ECGuideTaskListPageController::listAt(int index) const
{
    // For an index out of range value() yields null and the cast passes it on, so callers must
    // expect a null list.
    return qobject_cast<ECGuideTaskListController *>(subControllers().value(index));
}

void ECGuideTaskListPageController::refreshList(quint64 status, qint64 totalCount)
{
    if (m_refreshListBlock)
        m_refreshListBlock(status, totalCount);
}

void ECGuideTaskListPageController::clickTabAction(const ECGuideTaskPageTabModel &, int index)
{
    selectIndex(index);
}

#include "moc_ECGuideTaskListPageController.cpp"
