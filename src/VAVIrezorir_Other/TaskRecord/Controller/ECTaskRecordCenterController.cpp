/*
 * Runs the task list page: one sub page per status, plus filter and search buttons in the
 * navigation bar. The status reply builds the sub pages, each with a query made from the view
 * model's criteria and its own status. A confirmed filter writes new criteria to the view model
 * first, then rebuilds the bar and hands new queries to the existing pages. Pages, titles and
 * statuses are matched by index, so their order must stay the same. Callbacks hold the controller
 * through QPointer, as they may run after it is gone.
 */
#include "ECTaskRecordCenterController.h"

#include "ECTaskRecordFilterHook.h"
#include "ECTaskRecordSubController.h"
#include "QNBarButtonItem.h"
#include "QNImageAsset.h"
#include "QNNavigationViewController.h"
#include "QNSVP.h"
#include "TaskRecordSearchController.h"
#include "UIBarButtonItem_Extension.h"

#include <QAbstractButton>
#include <QHBoxLayout>

namespace {
const QString kCentreSearchImage = QN_PICTURE("ECSearch_Big");
const QString kCentreFilterImage = QN_PICTURE("ECOrderMagageFilter");
const QString kCentreFilterOnImage = QN_PICTURE("ECOrderMagageFilter_height");
} // namespace

ECTaskRecordCenterController::ECTaskRecordCenterController(QWidget *parent)
    : QNBasePageController(parent)
{
}

// A filter still parented here is left to Qt's child clean-up; the pointer reads null if the
// filter has already been destroyed.
ECTaskRecordCenterController::~ECTaskRecordCenterController()
{
    // The filter lives as long as this page, wherever it was shown (an overlay of the window).
    if (m_filterViewController && m_filterViewController->parent() != this)
        delete m_filterViewController.data();
}

ECTaskRecordCenterViewModel *ECTaskRecordCenterController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECTaskRecordCenterViewModel>(this);
    return m_viewModel.get();
}

// Leaves out null pages, so positions here can differ from tab indexes: with the second of three
// missing, the third is at 1.
QList<ECTaskRecordSubController *> ECTaskRecordCenterController::subVcArr() const
{
    QList<ECTaskRecordSubController *> pages;
    for (const auto &page : m_subVcArr)
        if (page)
            pages.append(page);
    return pages;
}

QList<QWidget *> ECTaskRecordCenterController::pageSubControllers()
{
    QList<QWidget *> pages;
    for (const auto &page : m_subVcArr)
        if (page)
            pages.append(page);
    return pages;
}

void ECTaskRecordCenterController::viewDidLoad()
{
    QNBasePageController::viewDidLoad();
    setWindowTitle(QStringLiteral("任务列表"));
    // The buttons below do not wait for the status reply, so filter and search can be used before
    // there is a tab.
    reloadTaskRecordCenterData();
    addBarButtonItems();
}

void ECTaskRecordCenterController::reloadTaskRecordCenterData()
{
    QPointer<ECTaskRecordCenterController> self(this);
    viewModel()->requestAllTaskStatusSuccessBlock(
        [self](const QList<ECTaskRecordStatusItemModel> &) {
            // The list passed in is ignored; the pages are built from statusList(), which must
            // hold the new statuses by now.
            if (self)
                self->reloadChildrenController();
        },
        [self](const QString &message, bool shownByNetwork) {
            // Server failures were shown by the network layer; an unusable answer is told here.
            if (self && !shownByNetwork)
                QNSVP::showSVPWithType(2, message, 2, true, nullptr);
        });
}

void ECTaskRecordCenterController::reloadChildrenController()
{
    m_subVcArr.clear();
    m_titleArr.clear();
    ECTaskRecordCenterViewModel *vm = viewModel();
    for (const ECTaskRecordStatusItemModel &item : vm->statusList()) {
        auto *page = new ECTaskRecordSubController();
        page->viewModel()->setStatus(item.status);
        page->viewModel()->setQueryParameter(ECTaskRecordCenterViewModel::getQueryParameterTaskType(
            vm->taskType(), vm->taskCreateStartTime(), vm->taskCreateEndTime(), item.status));
        m_subVcArr.append(page);
        m_titleArr.append(item.statusString);
    }
    loadDataAndUI();
}

// Gives the existing pages new queries without rebuilding the tabs. The flag is set on each page
// updated, then cleared on the selected one, whose refresh is started at once; the others keep it
// set.
void ECTaskRecordCenterController::reloadChildrenVCData()
{
    ECTaskRecordCenterViewModel *vm = viewModel();
    const auto &statuses = vm->statusList();
    for (int index = 0; index < m_subVcArr.size(); ++index) {
        ECTaskRecordSubController *page = m_subVcArr.at(index);
        if (!page || index >= statuses.size())
            continue;
        page->viewModel()->setQueryParameter(ECTaskRecordCenterViewModel::getQueryParameterTaskType(
            vm->taskType(), vm->taskCreateStartTime(), vm->taskCreateEndTime(), statuses.at(index).status));
        page->setIsBeginRefresh(true);
    }
    const int selected = selectedIndex();
    // Without a tab there is nothing to refresh; the criteria stay in the view model, where
    // reloadChildrenController reads them when it builds the pages.
    if (selected < 0 || selected >= m_subVcArr.size() || !m_subVcArr.at(selected))
        return;
    ECTaskRecordSubController *current = m_subVcArr.at(selected);
    current->setIsBeginRefresh(false);
    current->tableHeaderBeginRefreshing();
}

void ECTaskRecordCenterController::addBarButtonItems()
{
    QPointer<ECTaskRecordCenterController> self(this);
    // The picture follows the criteria in the view model, so they must be set before this runs.
    m_filterImageName = viewModel()->isHaveFilter() ? kCentreFilterOnImage : kCentreFilterImage;
    // The bar shows one item per side: both buttons ride in one container item, filter left
    // of search. The old items (and their buttons) go with the old container.
    auto *container = new QWidget();
    auto *layout = new QHBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QNBarButtonItem *filter = UIBarButtonItem_Extension::itemWithImageName(
        m_filterImageName, m_filterImageName, [self](QAbstractButton *) {
            if (self)
                self->openFilter();
        });
    QNBarButtonItem *search =
        UIBarButtonItem_Extension::itemWithImageName(kCentreSearchImage, kCentreSearchImage, [self](QAbstractButton *) {
            if (self)
                self->jumpToSearchVC();
        });
    layout->addWidget(filter->customView());
    layout->addWidget(search->customView());
    container->adjustSize();
    auto *item = new QNBarButtonItem(container, this);
    // The big item deletes the container (and the buttons in it) before its child items go.
    filter->setParent(item);
    search->setParent(item);
    QNNavigationViewController::setRightBarButtonItem(this, item);
    // The new item is in place before the old one goes, and deleteLater lets a click handler of an
    // old button that is still running finish.
    if (m_barItem && m_barItem != item)
        m_barItem->deleteLater();
    m_barItem = item;
    m_filterItem = filter;
    m_searchItem = search;
}

QAbstractButton *ECTaskRecordCenterController::searchButton() const
{
    return m_searchItem ? qobject_cast<QAbstractButton *>(m_searchItem->customView()) : nullptr;
}

QAbstractButton *ECTaskRecordCenterController::filterButton() const
{
    return m_filterItem ? qobject_cast<QAbstractButton *>(m_filterItem->customView()) : nullptr;
}

qint64 ECTaskRecordCenterController::selectedStatus() const
{
    // viewModel() is not const and can't be called here, so a missing view model reads as an empty
    // list. The reference keeps the temporary list alive to the end of the method.
    const auto &statuses = m_viewModel ? m_viewModel->statusList() : QList<ECTaskRecordStatusItemModel>();
    const int index = selectedIndex();
    // No tab yet (the statuses have not come, or failed): status 0.
    return index >= 0 && index < statuses.size() ? statuses.at(index).status : 0;
}

ECTaskRecordQueryParameterPtr ECTaskRecordCenterController::queryParameter()
{
    ECTaskRecordCenterViewModel *vm = viewModel();
    // Replaces the stored parameter on each call, so ask again after the criteria or the tab
    // change.
    m_queryParameter = ECTaskRecordCenterViewModel::getQueryParameterTaskType(
        vm->taskType(), vm->taskCreateStartTime(), vm->taskCreateEndTime(), selectedStatus());
    return m_queryParameter;
}

void ECTaskRecordCenterController::openFilter()
{
    // Made on the first tap and reused after that; if the hook gives null, the tap does nothing
    // and the next one tries again.
    if (!m_filterViewController) {
        QPointer<ECTaskRecordCenterController> self(this);
        m_filterViewController = ECTaskRecordFilterHook::createFilter(
            this, [self](qint64 taskType, qint64 start, qint64 end) {
                if (self)
                    self->didSelectFilter(taskType, start, end);
            });
    }
    if (!m_filterViewController)
        return;
    const ECTaskRecordQueryParameterPtr parameter = queryParameter();
    ECTaskRecordFilterHook::showFilter(m_filterViewController, viewModel()->taskType(),
                                       parameter->taskCreateStartTime, parameter->taskCreateEndTime);
}

void ECTaskRecordCenterController::didSelectFilter(qint64 taskType, qint64 startTimeStamp, qint64 endTimeStamp)
{
    ECTaskRecordCenterViewModel *vm = viewModel();
    // A reset arrives here as well, with type 0 and the default range. All three values go in
    // before the calls below, which read them back from the view model.
    vm->setTaskType(taskType);
    vm->setTaskCreateStartTime(startTimeStamp);
    vm->setTaskCreateEndTime(endTimeStamp);
    addBarButtonItems();
    reloadChildrenVCData();
}

void ECTaskRecordCenterController::jumpToSearchVC()
{
    auto *search = new TaskRecordSearchController();
    search->setStatus(int(selectedStatus()));
    search->setQueryParameter(queryParameter());
    QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this);
    if (!nav) {
        // Not pushed and without a parent, the new page would leak if it were not deleted here.
        delete search;
        return;
    }
    nav->pushViewController(search, true);
}

#include "moc_ECTaskRecordCenterController.cpp"
