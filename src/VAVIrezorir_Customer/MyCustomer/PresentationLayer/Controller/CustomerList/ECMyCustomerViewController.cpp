/*
 * Shows customers in a table and lets the user open one, sort or narrow the list, or choose
 * several for a batch action. Filter, sort and group settings go into the view model; when a load
 * ends, tableViewDidFinishTriggerHeader brings the batch bar, the sort options and the choice in
 * line with it. Sort and filter replace each other: choosing a sort empties the conditions, and
 * committing conditions puts the sort title back to its first entry. A row's selectBtnStatus and
 * m_choice describe the same choice and have to change together.
 */
#include "ECMyCustomerViewController.h"

#include "ECBatchProcessingView.h"
#include "ECCustomerFiliterController.h"
#include "ECCustomerPermissionsViewModel.h"
#include "ECCustomerPublicViewModel.h"
#include "ECMyCustomerCell.h"
#include "ECMyCustomerDetailViewController.h"
#include "ECNavTitleView.h"
#include "ECSearchCustomerViewController.h"
#include "ECSelectedCustomerViewController.h"
#include "ECSendCouponsPageController.h"
#include "ECTaggingViewController.h"
#include "QNBarButtonItem.h"
#include "QNFilterViewController.h"
#include "QNNavigationViewController.h"
#include "QNRefreshControl.h"
#include "QNSVP.h"
#include "QNTableView.h"
#include "UIBarButtonItem_Extension.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPointer>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

namespace {
constexpr const char *kMyCustomerFilterImage = "ECOrderMagageFilter";
constexpr const char *kMyCustomerFilterOnImage = "ECOrderMagageFilter_height";
constexpr const char *kMyCustomerSearchImage = "ECSearch_Big";
// These texts are more than labels: batchButtonAction compares the pressed button's title with
// them to pick the action, so the bar has to be filled from the same constants.
const QString kMyCustomerSendCoupons = QStringLiteral("送优惠券");
const QString kMyCustomerTagging = QStringLiteral("打标签");

// Tells whether a condition counts as set. Empty strings, lists and maps do not, so {"a": "", "b":
// []} leaves the filter picture unlit; a valid value of another type does, so a number 0 or a
// false is a condition.
bool myCustomerValueIsSet(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return false;
    switch (value.metaType().id()) {
    case QMetaType::QString:
        return !value.toString().isEmpty();
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        return !value.toList().isEmpty();
    case QMetaType::QVariantMap:
        return !value.toMap().isEmpty();
    default:
        return true;
    }
}
} // namespace

ECMyCustomerViewController::ECMyCustomerViewController(QWidget *parent)
    : QNBaseGeneralTableController(0, parent)
{
    setWindowTitle(titleText());
}

ECMyCustomerViewController::~ECMyCustomerViewController() = default;

ECMyCustomerViewModel *ECMyCustomerViewController::viewModel()
{
    // Made on first use, because setters such as setCustomerListType may run before the view
    // loads. The unique_ptr keeps ownership; callers get a plain pointer that lives no longer than
    // this page.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECMyCustomerViewModel>(this);
    return m_viewModel.get();
}

void ECMyCustomerViewController::setCustomerListType(qint64 type)
{
    m_customerListType = type;
    viewModel()->setCustomerListType(type);
    // A title given by the opener wins over the type's own. titleText applies the same rule, so
    // the sort title below needs no check of its own.
    if (m_title.isEmpty())
        setWindowTitle(titleText());
    if (m_navTitleView)
        m_navTitleView->setTitle(titleText());
}

void ECMyCustomerViewController::setIsBatch(bool batch)
{
    // Keeps the page's flag and the view model's alike. It changes neither the rows nor the
    // navigation bar; enterBatch and onClickCancelBtnAction do that around it.
    m_isBatch = batch;
    viewModel()->setIsBatch(batch);
}

void ECMyCustomerViewController::setIsAppointCustomer(bool appointed)
{
    m_isAppointCustomer = appointed;
    viewModel()->setIsAppointCustomer(appointed);
}

void ECMyCustomerViewController::setIsAppointCustomerForCoupon(bool appointed)
{
    m_isAppointCustomerForCoupon = appointed;
    viewModel()->setIsAppointCustomerForCoupon(appointed);
}

void ECMyCustomerViewController::setTitle(const QString &title)
{
    m_title = title;
    setWindowTitle(titleText());
}

QString ECMyCustomerViewController::titleText() const
{
    if (!m_title.isEmpty())
        return m_title;
    return m_customerListType == 2 ? QStringLiteral("客户管理") : QStringLiteral("我的客户");
}

void ECMyCustomerViewController::toast(const QString &message) const
{
    QNSVP::showSVPWithType(2, message, kToastSeconds, true, nullptr);
}

// ---- set-up

void ECMyCustomerViewController::viewDidLoad()
{
    // The bar first: the base's first refresh may answer before this returns.
    buildBatchBar();
    QNBaseGeneralTableController::viewDidLoad();
    QNTableView *table = tableView();
    table->setSeparatorColor(Qt::transparent);
    auto *footer = new QWidget;
    footer->setFixedHeight(1);
    table->setTableFooterView(footer);
    // The callbacks here and in the other methods capture a guarded pointer, since the title, bar
    // items, menus and sheets holding them could outlive the page; each one checks it before use.
    QPointer<ECMyCustomerViewController> self(this);
    // The sort title, only for a list of no group (a group's list keeps its plain title).
    // Made without a parent: the bar takes it when this page is on top, and a list embedded in
    // another page (the search's result list) never shows it over its rows.
    m_navTitleView = ECNavTitleView::titleView();
    m_navTitleView->setObjectName(QStringLiteral("customerSortTitle"));
    m_navTitleView->setTitle(titleText());
    m_navTitleView->setSubTitle(QStringLiteral("默认排序"));
    // The menu's top distance is the page's own top edge in window coordinates: a page starting 64
    // pixels below the window's top passes 64.
    m_navTitleView->onClickAction = [self](bool) {
        if (self)
            self->sortActionWithTopDis(self->mapTo(self->window(), QPoint(0, 0)).y());
    };
    // Decided once, at load: group ids handed in later no longer change which title is shown, so
    // they must be set before this point.
    if (viewModel()->crowdIdList().isEmpty()) {
        QNNavigationViewController::setTitleView(this, m_navTitleView);
    } else {
        // A group's list never hands the title to the bar, so it needs this page as its owner. It
        // still exists, hidden, and the code that updates it works unchanged.
        m_navTitleView->setParent(this);
        m_navTitleView->hide();
    }
    layoutRightBarButtons();
    // The filter's tag page asks for the tag-system status; have it cached by then.
    ECCustomerPublicViewModel::sharedECCustomerPublicViewModel().requestCustomerUpgradeType(nullptr);
}

// A button's position is not fixed: with tagging alone allowed, "打标签" is at index 0 rather than 1.
// buildBatchBar reads the titles once, hence the list type must be known before the view loads.
QStringList ECMyCustomerViewController::batchButtonTitles() const
{
    // The rights only shape the bar; the gateway checks every send and tagging itself.
    const ECCustomerPermissionsViewModel rights = ECCustomerPermissionsViewModel::initWithCustomerListType(m_customerListType);
    QStringList titles;
    if (rights.isSendCouponsPermission())
        titles << kMyCustomerSendCoupons;
    if (rights.isTaggingPermission())
        titles << kMyCustomerTagging;
    return titles;
}

// Later methods use m_batchProcessingView without a null check, which holds only because this runs
// ahead of the first load.
void ECMyCustomerViewController::buildBatchBar()
{
    m_batchProcessingView = new ECBatchProcessingView(tableView(), this);
    m_batchProcessingView->setObjectName(QStringLiteral("customerBatchBar"));
    m_batchProcessingView->setTitle(QStringLiteral("共0个客户"));
    m_batchProcessingView->setSelectTitle(QStringLiteral("已选0个客户"));
    m_batchProcessingView->setHiddenAllSelect(true);
    m_batchProcessingView->setCustomBtnTitleArr(batchButtonTitles());
    m_batchProcessingView->setShowCustomerListBtn(true);
    QPointer<ECMyCustomerViewController> self(this);
    m_batchProcessingView->onClickBatchBtnActionBlock = [self](QNButton *) {
        if (self)
            self->enterBatch();
    };
    // Unticking select-all returns the rows to offered, not to none, because batch mode stays on
    // and they can still be chosen.
    m_batchProcessingView->onClickSelectAllBtnActionBlock = [self](bool selected, QNButton *) {
        if (self)
            self->changeCellBtnSelectStatus(selected ? ECMyCustomerPageListModel::SelectChosen
                                                     : ECMyCustomerPageListModel::SelectOffered);
    };
    m_batchProcessingView->onClickCustomBtnActionBlock = [self](quint64 index, QNButton *) {
        if (self)
            self->batchButtonAction(index);
    };
    m_batchProcessingView->onClickCancelBtnActionBlock = [self](QNButton *) {
        if (self)
            self->onClickCancelBtnAction();
    };
    m_batchProcessingView->onClickShowSelectedListBtnActionBlock = [self] {
        if (self)
            self->showSelectedList();
    };
    // Stays hidden until a load brings rows; tableViewDidFinishTriggerHeader then shows it.
    m_batchProcessingView->hide();
}

// ---- navigation bar

void ECMyCustomerViewController::layoutRightBarButtons()
{
    // The picture is picked here from the view model's conditions, so a change of conditions
    // reaches the bar only by building the items again. Callers change the view model first and
    // call this afterwards.
    m_filterImageName = QString::fromLatin1(hasConditions() ? kMyCustomerFilterOnImage : kMyCustomerFilterImage);
    QPointer<ECMyCustomerViewController> self(this);
    auto *container = new QWidget;
    auto *layout = new QHBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QNBarButtonItem *filter = UIBarButtonItem_Extension::itemWithImageName(
        m_filterImageName, QString::fromLatin1(kMyCustomerFilterOnImage), [self](QAbstractButton *) {
            if (self)
                self->filterAction();
        });
    filter->customView()->setObjectName(QStringLiteral("customerFilterButton"));
    QNBarButtonItem *search = UIBarButtonItem_Extension::itemWithImageName(
        QString::fromLatin1(kMyCustomerSearchImage), QString::fromLatin1(kMyCustomerSearchImage), [self](QAbstractButton *) {
            if (self)
                self->searchAction();
        });
    search->customView()->setObjectName(QStringLiteral("customerSearchButton"));
    // The rightmost first: search, then the filter to its left.
    layout->addWidget(filter->customView());
    layout->addWidget(search->customView());
    container->adjustSize();
    auto *item = new QNBarButtonItem(container, this);
    // The two inner items become children of the outer one, so deleting m_rightItem also frees
    // them and clears the guarded pointers to them.
    search->setParent(item);
    filter->setParent(item);
    QNNavigationViewController::setRightBarButtonItem(this, item);
    // The new item is in the bar before the old one goes, and deleteLater keeps the old one alive
    // until control is back in the event loop.
    if (m_rightItem && m_rightItem != item)
        m_rightItem->deleteLater();
    m_rightItem = item;
    m_searchBarButton = search;
    m_filiterBarButton = filter;
    // Runs on each rebuild, so a derived list that keeps the filter item gets the current one.
    getFiliterBarButton(filter);
}

QAbstractButton *ECMyCustomerViewController::searchButton() const
{
    // Null before the bar is first laid out, and again once the deletion asked for by enterBatch
    // has run, so callers have to check. The filter's getter works alike.
    return m_searchBarButton ? qobject_cast<QAbstractButton *>(m_searchBarButton->customView()) : nullptr;
}

QAbstractButton *ECMyCustomerViewController::filterButton() const
{
    return m_filiterBarButton ? qobject_cast<QAbstractButton *>(m_filiterBarButton->customView()) : nullptr;
}

bool ECMyCustomerViewController::hasConditions() const
{
    // viewModel() is not const since it may create the model; the cast lets a const method reach
    // it. One condition with a value is enough, and keys with empty values do not count.
    const QVariantMap &conditions = const_cast<ECMyCustomerViewController *>(this)->viewModel()->queryParameterDic();
    for (auto it = conditions.cbegin(); it != conditions.cend(); ++it) {
        if (myCustomerValueIsSet(it.value()))
            return true;
    }
    return false;
}

// ---- sort

void ECMyCustomerViewController::sortActionWithTopDis(double topDistance)
{
    // The conditions stay until a row is chosen: a menu closed without a choice changes nothing.
    QVariantList rows;
    for (const QString &title : m_sortDataList)
        rows.append(title);
    // Each opening makes a new menu from the current options and choice; the earlier one is
    // dropped first so that menus do not pile up.
    if (m_sortMenu)
        m_sortMenu->deleteLater();
    QPointer<ECMyCustomerViewController> self(this);
    m_sortMenu = QNFilterViewController::filterViewControllerWithSlideDirection(
        0, 0, true, QNEdgeInsets{topDistance, 0, 0, 0}, rows, m_sortSelectedIndex,
        [self](qint64 index, const QString &) {
            if (self)
                self->chooseSort(index);
        },
        [self] {
            if (self && self->m_navTitleView)
                self->m_navTitleView->reset();
        });
    m_sortMenu->setObjectName(QStringLiteral("customerSortMenu"));
    m_sortMenu->show();
}

void ECMyCustomerViewController::chooseSort(qint64 index)
{
    // A load can replace m_sortDataList while the menu is open, so an index from an older, longer
    // list is dropped here.
    if (index < 0 || index >= m_sortDataList.size())
        return;
    m_sortSelectedIndex = index;
    if (m_navTitleView)
        m_navTitleView->setSubTitle(m_sortDataList.at(index));
    // Index 0 plain, others sorted: the conditions are emptied either way.
    viewModel()->setSortSelectIndex(index);
    // The conditions must be gone before the bar picks its picture and the refresh starts.
    // Choosing index 2 of 4 thus shows the third title, unlights the filter, reloads the list and
    // reports true to the tab page.
    resetFiliterDataSource();
    layoutRightBarButtons();
    if (QNRefreshHeader *header = tableView()->refreshHeader())
        header->beginRefreshing();
    if (sortFinishedBlock)
        sortFinishedBlock(index > 0);
}

void ECMyCustomerViewController::resetSortTitleView()
{
    // Resets the page's side only: the index, the title's state and the subtitle. Before a load
    // has brought options, the subtitle is left as it is.
    m_sortSelectedIndex = 0;
    if (m_navTitleView) {
        m_navTitleView->reset();
        if (!m_sortDataList.isEmpty())
            m_navTitleView->setSubTitle(m_sortDataList.first());
    }
}

// ---- filter

void ECMyCustomerViewController::filterAction()
{
    // Made on the first opening, as a child of this page, and then reused. Its conditions are
    // overwritten from the view model on each opening, so choices left uncommitted last time are
    // not carried over.
    if (!m_filiterViewController) {
        auto *filter = new ECCustomerFiliterController(this);
        filter->setObjectName(QStringLiteral("customerFilterPage"));
        filter->hide();
        QPointer<ECMyCustomerViewController> self(this);
        filter->onClickBackActionBlock = [self](const QVariantMap &query, bool committed) {
            if (self)
                self->filterHandedBack(query, committed);
        };
        m_filiterViewController = filter;
    }
    // The page edits its own copy; the list's conditions change only when it hands them back.
    m_filiterViewController->setQueryParameterDic(viewModel()->queryParameterDic());
    m_filiterViewController->show();
}

void ECMyCustomerViewController::filterHandedBack(const QVariantMap &query, bool committed)
{
    // A filter closed without committing skips this block, yet the tab page is still told below
    // whether conditions are set. On a commit the new conditions go in before the bar is rebuilt,
    // because layoutRightBarButtons looks at them.
    if (committed) {
        viewModel()->setParamsType(ECMyCustomerViewModel::ParamsConditions);
        viewModel()->setQueryParameterDic(query);
        layoutRightBarButtons();
        resetSortTitleView();
        if (QNRefreshHeader *header = tableView()->refreshHeader())
            header->beginRefreshing();
    }
    if (filterFinishedBlock)
        filterFinishedBlock(hasConditions());
}

void ECMyCustomerViewController::resetFiliterDataSource()
{
    // Leaves the bar alone, so a caller has to run layoutRightBarButtons afterwards, as chooseSort
    // does, or the filter button keeps its lit picture.
    viewModel()->setQueryParameterDic({});
    // The filter's chips hold the choices too: drop them with the keys, or a reopened filter
    // would show conditions the list no longer applies.
    if (m_filiterViewController)
        m_filiterViewController->resetConditions();
}

// ---- search

void ECMyCustomerViewController::searchAction()
{
    // The search page receives the list type, the group ids and the store, but neither the filter
    // conditions nor the sort.
    ECSearchCustomerViewController::open(
        this, {.customerListType = m_customerListType,
               .from = 0,
               .crowdIdList = ECSearchCustomerViewController::crowdIdsOf(viewModel()->crowdIdList()),
               .store = m_store});
}

void ECMyCustomerViewController::operationCallback(const QVariantMap &)
{
}

// ---- loads

void ECMyCustomerViewController::tableViewDidFinishTriggerHeader(bool isHeader, bool reload, bool haveMoreDatas)
{
    // The base goes first, then the derived list's hook, then this page's own parts, which are
    // read from the view model as the load left it.
    QNBaseGeneralTableController::tableViewDidFinishTriggerHeader(isHeader, reload, haveMoreDatas);
    refreshSubData();
    ECMyCustomerViewModel *model = viewModel();
    // Every page brings the counts and options again, mostly unchanged: a text set again would
    // lay its bar out and paint it once more for nothing.
    if (m_batchProcessingView->title() != model->bottomCount())
        m_batchProcessingView->setTitle(model->bottomCount());
    // Decided anew after each load, since a filter that matches nobody empties the list and leaves
    // nothing to choose from.
    m_batchProcessingView->setVisible(!model->dataList().isEmpty());
    // A reload from the first page brings new row objects, so a choice still holding the old ones
    // would no longer match the list. Loading a further page does not come here, and the choice
    // survives paging.
    if (isHeader && reload)
        resetSubViewData();
    m_sortDataList = model->sortDataList();
    const auto showSubTitle = [this](const QString &subTitle) {
        if (m_navTitleView->subTitle() != subTitle)
            m_navTitleView->setSubTitle(subTitle);
    };
    // With index 3 chosen and only 2 options returned, the first title is shown and the index
    // falls back to 0 below. With no options the subtitle stays and the index becomes 0 too. Both
    // branches check the title for null, because the lambda uses it unchecked.
    if (m_navTitleView && m_sortSelectedIndex < m_sortDataList.size() && m_sortSelectedIndex > 0)
        showSubTitle(m_sortDataList.at(m_sortSelectedIndex));
    else if (m_navTitleView && !m_sortDataList.isEmpty())
        showSubTitle(m_sortDataList.first());
    if (m_sortSelectedIndex >= m_sortDataList.size())
        m_sortSelectedIndex = 0;
}

void ECMyCustomerViewController::resetSubViewData()
{
    // Batch mode itself stays on; just the choice and its count go back to zero.
    m_choice.clear();
    setSelectCustomerCount(0);
}

// ---- rows

int ECMyCustomerViewController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(viewModel()->dataList().size());
}

QNTableViewCell *ECMyCustomerViewController::tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    auto *cell = ECMyCustomerCell::cellFromTableView<ECMyCustomerCell>(table);
    const QList<QNBaseModelPtr> &rows = viewModel()->dataList();
    // An index outside the list still gets a cell back, without a row put into it.
    if (indexPath.row >= 0 && indexPath.row < rows.size())
        cell->setBaseModel(rows.at(indexPath.row));
    return cell;
}

bool ECMyCustomerViewController::tableViewKeepsCellForRowAtIndexPath(QNTableView *, QNTableViewCell *cell,
                                                                    const QNIndexPath &indexPath)
{
    auto *customerCell = qobject_cast<ECMyCustomerCell *>(cell);
    // value() answers null for a row the list does not have, and the result is then false, as it
    // is for a cell of another class. Otherwise the cell's keepRow decides.
    const QNBaseModelPtr row = viewModel()->dataList().value(indexPath.row);
    return customerCell && row && customerCell->keepRow(row);
}

double ECMyCustomerViewController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return kRowHeight;
}

ECMyCustomerCell *ECMyCustomerViewController::cellAt(int row)
{
    return qobject_cast<ECMyCustomerCell *>(tableView()->cellForRowAtIndexPath({0, row}));
}

void ECMyCustomerViewController::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const QList<QNBaseModelPtr> &rows = viewModel()->dataList();
    if (indexPath.row < 0 || indexPath.row >= rows.size())
        return;
    // The cast is unchecked: it relies on the view model putting nothing but
    // ECMyCustomerPageListModel objects in dataList. The same holds in changeCellBtnSelectStatus.
    const ECMyCustomerRow row = std::static_pointer_cast<ECMyCustomerPageListModel>(rows.at(indexPath.row));
    if (!row)
        return;
    // Outside batch mode a tap opens the detail whatever the appointment flags say; those flags
    // only make taps do nothing within batch mode.
    if (!m_isBatch) {
        ECMyCustomerDetailViewController::open(this, {row->wid, m_customerListType, m_store});
        return;
    }
    if (m_isAppointCustomer || m_isAppointCustomerForCoupon)
        return;
    // A refused tap, such as one on a 21st customer when 20 are chosen, shows the limit message
    // and returns, so neither the row nor the count is drawn again.
    if (m_choice.toggle(row) == ECCustomerBatchChoice::Tap::Refused) {
        toast(ECCustomerBatchChoice::limitMessage());
        return;
    }
    reloadRowOf(row);
    getSelectedCustomer();
}

void ECMyCustomerViewController::reloadRowOf(const ECMyCustomerRow &row)
{
    // The row is found again by its object: a refresh in between may have moved it.
    const QList<QNBaseModelPtr> &rows = viewModel()->dataList();
    // Pointers are compared, not customer ids, and just the matching row's cell is filled again. A
    // row no longer in the list, or one without a cell, is passed over.
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i) == row) {
            if (ECMyCustomerCell *cell = cellAt(i))
                cell->setBaseModel(row);
            return;
        }
    }
}

void ECMyCustomerViewController::getSelectedCustomer()
{
    setSelectCustomerCount(m_choice.count());
}

// ---- batch mode

void ECMyCustomerViewController::enterBatch()
{
    setIsBatch(true);
    // With the bar items gone, the filter cannot be opened from there during a batch; the refresh
    // it starts on a commit would empty the choice.
    QNNavigationViewController::setRightBarButtonItem(this, nullptr);
    if (m_rightItem)
        m_rightItem->deleteLater();
    if (m_navTitleView)
        m_navTitleView->setIsBan(true);
    // Putting each row to offered also clears the choice, so a batch begins with 0 chosen.
    changeCellBtnSelectStatus(ECMyCustomerPageListModel::SelectOffered);
}

void ECMyCustomerViewController::onClickCancelBtnAction()
{
    setIsBatch(false);
    // enterBatch deleted the bar items, so they are built anew rather than shown again.
    layoutRightBarButtons();
    if (m_navTitleView)
        m_navTitleView->setIsBan(false);
    changeCellBtnSelectStatus(ECMyCustomerPageListModel::SelectNone);
    // Without this the next batch could open with select-all ticked over an empty choice.
    m_batchProcessingView->setSelectAllBtnSelectStatus(false);
}

void ECMyCustomerViewController::changeCellBtnSelectStatus(quint64 state)
{
    // Cleared first, so that for a state other than chosen the choice ends empty and the count
    // shows 0.
    m_choice.clear();
    ECMyCustomerRows chosen;
    // With 30 loaded rows and a cap of 20, this pass marks all 30 chosen and collects the first
    // 20, the next pass puts the other 10 back to offered, and the bar reads "已选20个客户". Customers
    // on pages not loaded yet are not included.
    for (const QNBaseModelPtr &base : viewModel()->dataList()) {
        const ECMyCustomerRow row = std::static_pointer_cast<ECMyCustomerPageListModel>(base);
        if (!row)
            continue;
        row->selectBtnStatus = state;
        if (state == ECMyCustomerPageListModel::SelectChosen && chosen.size() < ECCustomerBatchChoice::kMaxChosen)
            chosen.append(row);
    }
    // Select-all never chooses past the cap: rows beyond it stay offered.
    if (state == ECMyCustomerPageListModel::SelectChosen) {
        for (const QNBaseModelPtr &base : viewModel()->dataList()) {
            const ECMyCustomerRow row = std::static_pointer_cast<ECMyCustomerPageListModel>(base);
            if (row && !chosen.contains(row))
                row->selectBtnStatus = ECMyCustomerPageListModel::SelectOffered;
        }
        m_choice.setChosen(chosen);
    }
    setSelectCustomerCount(m_choice.count());
    tableView()->reloadData();
}

void ECMyCustomerViewController::setSelectCustomerCount(qint64 count)
{
    // Changes the bar only, never the choice, so callers bring m_choice up to date first and then
    // pass its count.
    m_batchProcessingView->setSelectTitle(QStringLiteral("已选%1个客户").arg(count));
    m_batchProcessingView->setSelectTitleSelectStatus(false);
    m_batchProcessingView->setShowCustomerListBtn(count == 0);
}

void ECMyCustomerViewController::batchButtonAction(quint64 index)
{
    const QStringList titles = m_batchProcessingView->customBtnTitleArr();
    // Compared while still unsigned and 64 bits wide, before the narrowing to int below, so a huge
    // index cannot wrap into a valid one.
    if (index >= quint64(titles.size()))
        return;
    QString refusal;
    // An empty answer comes with its reason in refusal, which is what the user gets to see.
    const ECMyCustomerRows chosen = m_choice.rowsForAction(&refusal);
    if (chosen.isEmpty()) {
        toast(refusal);
        return;
    }
    // A title matching neither constant, say one added by a derived list, does nothing here.
    const QString title = titles.at(int(index));
    if (title == kMyCustomerSendCoupons) {
        openSendCoupons(chosen);
    } else if (title == kMyCustomerTagging) {
        ECTaggingViewController::open(
            this, {.type = 1, .selectedCustomerArr = chosen, .customerListType = m_customerListType});
    }
}

void ECMyCustomerViewController::openSendCoupons(const ECMyCustomerRows &chosen)
{
    // The coupon page gets the chosen rows themselves: what it releases is released here too.
    QWidget *page = ECSendCouponsPageController::open(
        this, {.selectedCustomerArr = chosen, .from = quint64(m_customerListType == 2 ? 1 : 2), .store = m_store});
    // Remembered so that showEvent can take the choice back from it; if opening gives null, the
    // earlier pointer stays.
    if (page)
        m_sendCouponsViewController = page;
}

void ECMyCustomerViewController::showSelectedList()
{
    QPointer<ECMyCustomerViewController> self(this);
    // The sheet starts from the current choice and hands back the rows kept, which
    // formatCustomerList makes the new choice. Its store is set before show, so the sheet has it
    // by the time it appears.
    auto *sheet = ECSelectedCustomerViewController::loadECSelectedCustomerViewControllerWithCustometList(
        m_choice.chosen(), m_customerListType, [self](const ECMyCustomerRows &kept) {
            if (self)
                self->formatCustomerList(kept);
        });
    sheet->store = m_store;
    sheet->show();
}

void ECMyCustomerViewController::formatCustomerList(const ECMyCustomerRows &list)
{
    m_choice.setChosen(list);
    // The count comes from m_choice, not from list.size(), so the bar shows what the choice really
    // holds.
    setSelectCustomerCount(m_choice.count());
    // Matched by id: a row of the list held elsewhere as another object is chosen all the same.
    for (const ECMyCustomerRow &kept : list) {
        if (!kept)
            continue;
        // Both objects are marked: the row handed back, and the list's own row with the same id,
        // which the table draws. The latter is null when that customer is not in the loaded list.
        kept->selectBtnStatus = ECMyCustomerPageListModel::SelectChosen;
        if (const ECMyCustomerRow own = viewModel()->customerWithWid(kept->wid))
            own->selectBtnStatus = ECMyCustomerPageListModel::SelectChosen;
    }
    tableView()->reloadData();
}

// ---- on and off screen

void ECMyCustomerViewController::showEvent(QShowEvent *event)
{
    QNBaseGeneralTableController::showEvent(event);
    // Back from the coupon page: what it still holds is this list's choice again.
    if (m_sendCouponsViewController) {
        // Asked by property name, so the page can be held as a plain QWidget. A value that is not
        // a customer list leaves the choice alone, while an empty list empties it. The guarded
        // pointer is null once the page is gone.
        const QVariant held = m_sendCouponsViewController->property("selectedCustomerArr");
        if (held.canConvert<ECMyCustomerRows>())
            formatCustomerList(held.value<ECMyCustomerRows>());
    }
}

void ECMyCustomerViewController::hideEvent(QHideEvent *event)
{
    QNBaseGeneralTableController::hideEvent(event);
    // Leaving for good (not under a pushed page): the next list asks for the status afresh. A
    // list embedded in the tab page is never itself in the stack, so it clears it every time.
    QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this);
    if (!nav || !nav->viewControllers().contains(this))
        ECCustomerPublicViewModel::sharedECCustomerPublicViewModel().removeCustomerUpgradeType();
}

ECMyCustomerViewController *ECMyCustomerViewController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECMyCustomerViewController>(from, args, animated);
}

ECMyCustomerViewController::Args ECMyCustomerViewController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    // A key missing from the map leaves its field empty, and setArgs then skips it: {"isBatch":
    // true} yields that flag and the store, nothing else. The two dotted keys are looked up as
    // whole names.
    map.take("customerListType", args.customerListType);
    map.take("isBatch", args.isBatch);
    map.take("isAppointCustomer", args.isAppointCustomer);
    map.take("isAppointCustomerForCoupon", args.isAppointCustomerForCoupon);
    map.take("title", args.title);
    map.take("viewModel.crowdIdList", args.crowdIdList);
    map.take("viewModel.cyclicQuestId", args.cyclicQuestId);
    // Entered by name (the mediator, a route, a push): the store of the moment.
    args.store = ECStoreContext::current();
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECMyCustomerViewController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECMyCustomerViewController::setArgs(const Args &args)
{
    // Works before the view exists, since the setters create the view model on demand and skip the
    // sort title while it is null.
    if (args.store)
        m_store = *args.store;
    if (args.customerListType)
        setCustomerListType(*args.customerListType);
    if (args.isAppointCustomer)
        setIsAppointCustomer(*args.isAppointCustomer);
    if (args.isAppointCustomerForCoupon)
        setIsAppointCustomerForCoupon(*args.isAppointCustomerForCoupon);
    // Sets the mode only; unlike enterBatch it leaves the bar items and the rows' states as they
    // are.
    if (args.isBatch)
        setIsBatch(*args.isBatch);
    if (args.title)
        setTitle(*args.title);
    if (args.crowdIdList)
        viewModel()->setCrowdIdList(*args.crowdIdList);
    if (args.cyclicQuestId)
        viewModel()->setCyclicQuestId(*args.cyclicQuestId);
}

#include "moc_ECMyCustomerViewController.cpp"
