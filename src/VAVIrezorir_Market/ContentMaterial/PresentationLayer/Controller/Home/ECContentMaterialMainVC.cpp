/*
 * Joins the conditions bar, the group navigation and the material list around one view model that
 * holds the chosen group, sort, dates and media. Each choice is written to that view model first;
 * reloadTableView then builds the list's query from it and loads again. The parts are made on
 * first use, each placed under the one above it. The answer to the group request fills the
 * navigation and selects the first group, which starts the first list load.
 */
#include "ECContentMaterialMainVC.h"

#include "QNPageOpen.h"
#include "ECContentMaterialHomeStyle.h"
#include "ECContentMaterialScreeningVC.h"
#include "ECMConditionsBarView.h"
#include "ECMContentMaterialMainViewModel.h"
#include "ECMContentMaterialVC.h"
#include "ECMContentMaterialViewModel.h"
#include "ECMGoodsCategoryVC.h"
#include "ECMNavGroupView.h"
#include "QNFilterViewController.h"
#include "ECMContentMaterialSearchViewController.h"
#include "QNScreen.h"

#include <QPointer>

namespace CMHome = ECContentMaterialHomeStyle;

namespace {
// The view model marks a missing date with an invalid QDateTime, the screening page with an empty
// optional. This converts towards the screening page; value_or(QDateTime()) in the filter block
// converts back.
std::optional<QDateTime> homeDate(const QDateTime &date)
{
    return date.isValid() ? std::optional<QDateTime>(date) : std::nullopt;
}
} // namespace

// Reads nothing from the map, so `taken` is returned empty.
ECContentMaterialMainVC::Args ECContentMaterialMainVC::fromVariantMap(const QVariantMap &, QStringList *taken)
{
    Args args;
    // Entered by name (the mediator, a route, the workbench): the store of the moment.
    args.store = ECStoreContext::current();
    if (taken)
        taken->clear();
    return args;
}

QStringList ECContentMaterialMainVC::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

// Args without a store leave the present one in place. Has to run before listVC() is first called,
// as the store is handed to the list only when the list is made.
void ECContentMaterialMainVC::setArgs(const Args &args)
{
    if (args.store)
        store = *args.store;
}

ECContentMaterialMainVC::ECContentMaterialMainVC(QWidget *parent)
    : QNBaseViewController(parent)
{
    setObjectName(QStringLiteral("ECContentMaterialMainVC"));
}

ECContentMaterialMainVC::~ECContentMaterialMainVC() = default;

// Made once and kept, so blocks that run later find the choices made earlier.
ECMContentMaterialMainViewModel *ECContentMaterialMainVC::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECMContentMaterialMainViewModel>(this);
    return m_viewModel.get();
}

ECMConditionsBarView *ECContentMaterialMainVC::conditionsBarView()
{
    if (!m_conditionsBarView) {
        m_conditionsBarView = new ECMConditionsBarView(QRect(0, 0, int(QNScreen::mainScreenWidth()), CMHome::kBarHeight), this);
        CMHome::setBackground(m_conditionsBarView, CMHome::panelBackground());
        // Turns null when the page is destroyed, so a block called after that does nothing.
        QPointer<ECContentMaterialMainVC> guard(this);
        m_conditionsBarView->onClickSortBtnBlock = [guard] {
            if (guard)
                guard->onClickSortBtnAction();
        };
        m_conditionsBarView->onClickScreeningBtnBlock = [guard] {
            if (guard)
                guard->onClickScreeningBtnAction();
        };
        // The keyword search page searches the whole library: the field's text is not used.
        m_conditionsBarView->onClickSearchBtnBlock = [guard](const QString &) {
            // The store is read at the press, not when the bar is made.
            if (guard)
                ECMContentMaterialSearchViewController::open(guard, {guard->store});
        };
    }
    return m_conditionsBarView;
}

ECMNavGroupView *ECContentMaterialMainVC::navGroupView()
{
    if (!m_navGroupView) {
        // Asking through the getter makes the bar if it does not exist yet, so the navigation
        // always has a frame to stand under.
        const QRect bar = conditionsBarView()->geometry();
        m_navGroupView = new ECMNavGroupView(
            QRect(0, bar.y() + bar.height(), int(QNScreen::mainScreenWidth()), CMHome::kNavHeight), this);
        QPointer<ECContentMaterialMainVC> guard(this);
        // Runs for a chosen group, including one chosen through manualSelectItem. With no groups
        // even index 0 fails the check, and neither the choice nor the list changes.
        m_navGroupView->didSelectItemBlock = [guard](qint64 index, const ECMNavGroupView::GroupList &groups) {
            if (!guard || index < 0 || index >= groups.size())
                return;
            guard->viewModel()->selectedClassifyModel = groups.at(index);
            guard->reloadTableView();
        };
        m_navGroupView->didSelectSwitchButtonBlock = [guard] {
            if (guard)
                guard->onPopTitleCategoryVcAction();
        };
    }
    return m_navGroupView;
}

ECMContentMaterialVC *ECContentMaterialMainVC::listVC()
{
    if (!m_listVC) {
        m_listVC = new ECMContentMaterialVC(this);
        m_listVC->setStore(store);
        // Works only after m_listVC is assigned, since layoutList returns while it is null.
        layoutList();
        QPointer<ECContentMaterialMainVC> guard(this);
        // Data flows back here: the list's answer supplies the media kinds offered by the
        // screening page and the sorts offered by the sort list.
        m_listVC->getDataSourceBlock = [guard](const auto &mediaList, const auto &orderByList) {
            if (!guard)
                return;
            ECMContentMaterialMainViewModel *vm = guard->viewModel();
            vm->mediaList = mediaList;
            // Clears the stored names along with the sorts they belong to, so names of an earlier
            // answer do not remain beside the new list.
            vm->setOrderByNameList(std::nullopt);
            vm->setOrderByList(orderByList);
        };
    }
    return m_listVC;
}

void ECContentMaterialMainVC::layoutList()
{
    // Checked before navGroupView() is called, because that getter would otherwise create the
    // navigation and the bar during an early resize.
    if (!m_listVC)
        return;
    const QRect nav = navGroupView()->geometry();
    const int top = nav.y() + nav.height();
    // The list fills the page under the navigation: measured against the whole screen, its last
    // rows would sit under the bottom edge, out of reach.
    const int pageHeight = height() > top ? height() : int(QNScreen::mainScreenHeight());
    // With the navigation ending at 100, a page 700 high gives the list 600. A page not yet higher
    // than 100 is measured by the screen, and the next resize corrects it.
    m_listVC->setGeometry(0, top, int(QNScreen::mainScreenWidth()), pageHeight - top);
}

void ECContentMaterialMainVC::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    layoutList();
}

void ECContentMaterialMainVC::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    setWindowTitle(QStringLiteral("内容素材"));
    createUI();
    requestClassifyData();
}

// Each part is shown explicitly because a child widget added to a visible parent stays hidden
// until show().
void ECContentMaterialMainVC::createUI()
{
    // Each part's frame is computed from the one above it: bar, navigation, list.
    conditionsBarView()->show();
    navGroupView()->show();
    listVC()->show();
}

void ECContentMaterialMainVC::requestClassifyData()
{
    // Both blocks below hide the loading state again, so a failed request does not leave it
    // standing. After a failure no group is selected and the list is not loaded.
    showLoading();
    QPointer<ECContentMaterialMainVC> guard(this);
    viewModel()->requestClassifyInfoListWithComplete(
        [guard](const QList<ECMGroupClassifyModelPtr> &groups) {
            if (!guard)
                return;
            guard->hideLoading();
            // The groups go in before the selection, which picks from them.
            guard->navGroupView()->setTitleArray(groups);
            // An empty answer chooses nothing: the list stays unloaded and the category button
            // inert.
            guard->navGroupView()->manualSelectItem(0);
        },
        [guard] {
            if (guard)
                guard->hideLoading();
        });
}

void ECContentMaterialMainVC::reloadTableView()
{
    // Set before the reload because the list sends queryParameter with its page requests. It is
    // replaced as a whole, so a condition that was dropped does not linger from the last query.
    listVC()->viewModel()->queryParameter = viewModel()->getQueryParameterForListApi();
    listVC()->reloadTableView();
}

void ECContentMaterialMainVC::onPopTitleCategoryVcAction()
{
    const ECMNavGroupView::GroupList groups = navGroupView()->titleArray();
    if (groups.isEmpty())
        return;
    // Made without a parent, since show() passes it to its drawer.
    auto *category = new ECMGoodsCategoryVC;
    category->setDataList(groups);
    // Guards the navigation and not the page, as the navigation is all the block uses. The choice
    // takes the same way as a direct one: manualSelectItem stores the group and reloads the list.
    QPointer<ECMNavGroupView> nav = navGroupView();
    category->didSelectClassifyBlock = [nav](qint64 index) {
        if (nav)
            nav->manualSelectItem(index);
    };
    category->show();
}

void ECContentMaterialMainVC::onClickSortBtnAction()
{
    // The list drops from the bar's bottom edge: on the phone that is the status bar, the
    // navigation bar and the bar's own bottom; measured in the window, it holds for any bars.
    ECMConditionsBarView *bar = conditionsBarView();
    const double top = bar->window() ? bar->mapTo(bar->window(), QPoint(0, bar->height())).y()
                                     : CMHome::statusBarHeight() + CMHome::kNavigationBarHeight
                                           + bar->geometry().y() + bar->height();
    ECMContentMaterialMainViewModel *vm = viewModel();
    // Reading the names first chooses the default sort when none is chosen yet.
    const QStringList names = vm->orderByNameList();
    const qint64 defaultIndex = vm->selectedOrderByIndex.value_or(0);
    QVariantList titles;
    for (const QString &name : names)
        titles.append(name);
    QPointer<ECContentMaterialMainVC> guard(this);
    QNFilterViewController *list = QNFilterViewController::filterViewControllerWithSlideDirection(
        0, 0, true, QNEdgeInsets{top, 0, 0, 0}, titles, defaultIndex,
        [guard](qint64 index, const QString &) {
            if (!guard)
                return;
            ECMContentMaterialMainViewModel *model = guard->viewModel();
            // Compares with the same fallback that marked the entry in the opened list. With sort
            // 2 stored, a tap on 2 ends here, while a tap on 1 is stored and reloads; with none
            // stored, 0 counts as chosen.
            if (index == model->selectedOrderByIndex.value_or(0))
                return;
            model->selectedOrderByIndex = index;
            guard->reloadTableView();
        },
        [guard] {
            if (guard)
                guard->conditionsBarView()->resetSortBtnStatus();
        });
    list->show();
}

void ECContentMaterialMainVC::onClickScreeningBtnAction()
{
    ECMContentMaterialMainViewModel *vm = viewModel();
    auto *screening = new ECContentMaterialScreeningVC;
    // The present conditions are handed over, so the screening page opens with the last choice.
    screening->setStartDate(homeDate(vm->startDate));
    screening->setEndDate(homeDate(vm->endDate));
    screening->setAllMediaList(vm->mediaList);
    screening->setSelectedMediaList(vm->selectedMediaList);
    QPointer<ECContentMaterialMainVC> guard(this);
    screening->didSelectFilterConditionBlock = [guard](const ECContentMaterialScreeningVC::MediaList &chosen,
                                                       const std::optional<QDateTime> &startDate,
                                                       const std::optional<QDateTime> &endDate) {
        if (!guard)
            return;
        // One condition is enough to mark the button, a start date alone for instance; no media
        // and no dates clear the mark.
        guard->conditionsBarView()->resetScreeningBtnSelectStatus(!chosen.isEmpty() || startDate || endDate);
        // All three values are stored before the reload, which builds the query from them.
        ECMContentMaterialMainViewModel *model = guard->viewModel();
        model->startDate = startDate.value_or(QDateTime());
        model->endDate = endDate.value_or(QDateTime());
        model->selectedMediaList = chosen;
        // Reloads even when nothing changed.
        guard->reloadTableView();
    };
    screening->show();
}

#include "moc_ECContentMaterialMainVC.cpp"
