/*
 * Runs a page of status tabs, each holding its own list, under a title menu that switches the type
 * of case. Nothing is built until the filter data has loaded; refreshData then creates the lists,
 * selects the starting tab, and entering a tab makes its list load. Choosing another type in the
 * title runs refreshData again with the new type's statuses. While tabs are being built,
 * m_buildingTabs holds back the loads that selection changes would trigger. Filter picks live in
 * one model object, which is handed to the list on screen.
 */
#include "ECRightsManageViewController.h"

#include "ECExchangeRightsListViewController.h"
#include "ECManageBarButtons.h"
#include "ECManageNearOneTips.h"
#include "ECRightsListStyle.h"
#include "ECRightsListViewController.h"
#include "ECRightsSearchViewController.h"
#include "QNBarButtonItem.h"
#include "QNHandOffMap.h"
#include "QNNavigationViewController.h"

namespace {
constexpr const char *kRmvcFilterImage = "ECOrderMagageFilter";
constexpr const char *kRmvcFilterOnImage = "ECOrderMagageFilter_height";
} // namespace

ECRightsManageViewController::Args ECRightsManageViewController::fromVariantMap(const QVariantMap &params,
                                                                                QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("value", args.value);
    // Entered by name (the mediator, a route, a push): the store of the moment.
    args.store = ECStoreContext::current();
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECRightsManageViewController::handOffParameters(const QVariantMap &params)
{
    QStringList taken;
    setArgs(fromVariantMap(params, &taken));
    return taken;
}

// Has to run before the page loads: the tab lists and the filter view model take their store from
// m_store when they are created, so a later change does not reach those that already exist.
// `value` is read again at each refreshData.
void ECRightsManageViewController::setArgs(const Args &args)
{
    value = args.value;
    if (args.store)
        m_store = *args.store;
}

ECRightsManageViewController::ECRightsManageViewController(QWidget *parent)
    : QNBasePageController(parent)
{
    // Covers both taps on a tab and selectIndex() calls. An index without a page gives null, which
    // pageControllerWillEnterViewController ignores.
    connect(this, &QNBasePageController::selectedIndexChanged, this, [this](int index) {
        if (!m_buildingTabs)
            pageControllerWillEnterViewController(childControllerAtIndex(index));
    });
}

ECRightsManageViewController::~ECRightsManageViewController() = default;

ECRightsManageViewModel *ECRightsManageViewController::rightsManageViewModel()
{
    if (!m_rightsManageViewModel)
        m_rightsManageViewModel = QNBaseViewModel::viewModelWithVC<ECRightsManageViewModel>(this);
    return m_rightsManageViewModel.get();
}

ECOrderFilterViewModel *ECRightsManageViewController::filterViewModel()
{
    // The picks model is created together with the view model because showFiltrateController
    // writes to it without a null check. This same object is later shared with the lists.
    if (!m_filterViewModel) {
        m_filterViewModel = QNBaseViewModel::viewModelWithVC<ECOrderFilterViewModel>(this);
        m_filterViewModel->store = m_store;
        m_filterViewModel->orderManageTypesModel = std::make_shared<ECOrderManageTypesModel>();
    }
    return m_filterViewModel.get();
}

ECOrderFiltrateTypeController *ECRightsManageViewController::filtrateController()
{
    if (!m_filtrateController) {
        auto *filtrate = new ECOrderFiltrateTypeController(this);
        // Hidden explicitly, because a child widget would otherwise appear along with its parent
        // page; presentFrom brings it up when asked.
        filtrate->hide();
        filtrate->setViewModel(filterViewModel());
        QPointer<ECRightsManageViewController> self(this);
        filtrate->setFiltrateTypeBlcok([self](bool, const QList<ECOrderFiltrateTypeItemModelPtr> &items) {
            if (!self)
                return;
            ECRightsManageViewModel *model = self->rightsManageViewModel();
            // The first confirmation applies even with nothing picked; the same picks again
            // change nothing.
            if (model->selectedTypesArray && *model->selectedTypesArray == items)
                return;
            // The picks are stored before addBarButtonItem runs, since that reads them to choose
            // the filter image; the other way round the button would show the previous state.
            model->selectedTypesArray = items;
            self->fillFiltrate(items, self->childControllerAtIndex(self->selectedIndex()));
            self->addBarButtonItem();
        });
        m_filtrateController = filtrate;
    }
    return m_filtrateController;
}

void ECRightsManageViewController::viewDidLoad()
{
    QNBasePageController::viewDidLoad();
    setUp();
}

// Tabs depend on the loaded filter data, so refreshData waits for the success callback. Both
// callbacks end the loading state begun here.
void ECRightsManageViewController::setUp()
{
    showLoading();
    QPointer<ECRightsManageViewController> self(this);
    rightsManageViewModel()->loadRightsFilterSuccessBlock(
        [self](const QVariant &) {
            if (!self)
                return;
            self->hideLoading();
            self->refreshData();
            self->loadNearOneYearTips();
        },
        [self](const QString &) {
            // The network layer showed the message; the page stays without tabs.
            if (self)
                self->hideLoading();
        });
}

QStringList ECRightsManageViewController::pageTitles()
{
    return rightsManageViewModel()->getStatusTitleArray().value_or(QStringList());
}

// Page i belongs to statusArray[i], and pageTitles has to keep the same order or a title would sit
// over the wrong list. Clearing m_pages deletes nothing, as it holds only weak pointers. Before
// the data is loaded the result is empty, which gives a page without tabs.
QList<QWidget *> ECRightsManageViewController::pageSubControllers()
{
    m_pages.clear();
    QList<QWidget *> pages;
    ECRightsManageViewModel *model = rightsManageViewModel();
    if (!model->isLoaded())
        return pages;
    for (const ECOrderTypesItemModel &status : model->statusArray) {
        QWidget *page = nullptr;
        if (model->type == ECRightsManageViewModel::kExchangeType)
            page = ECExchangeRightsListViewController::initWithStatus(status.value, m_store);
        else
            page = ECRightsListViewController::initWithStatus(status.value, QVariant(), m_store);
        m_pages.append(page);
        pages.append(page);
    }
    return pages;
}

// Pages already destroyed are left out, so a position in this result need not equal the tab index.
QList<QWidget *> ECRightsManageViewController::tabPages() const
{
    QList<QWidget *> pages;
    for (const QPointer<QWidget> &page : m_pages)
        if (page)
            pages.append(page);
    return pages;
}

// Builds or rebuilds everything that depends on the chosen type. `value` is looked up among the
// current type's statuses each time, so after a type switch the starting tab is again the one that
// matches it.
void ECRightsManageViewController::refreshData()
{
    ECRightsManageViewModel *model = rightsManageViewModel();
    // Created once only: a choice in this title view calls refreshData through
    // didSelectedWithIndex, and replacing the view then would remove it in the middle of its own
    // call.
    if (!m_customTitleView) {
        auto *title = new ECFilterTitleView(
            QRect(0, 0, int(ECRightsListStyle::kTitleMenuWidth), int(ECRightsListStyle::kTitleMenuHeight)));
        title->setDelegate(this);
        title->addTitleListArray(model->getTypesTitleArray().value_or(QStringList()));
        m_customTitleView = title;
        QNNavigationViewController::setTitleView(this, title);
    }
    const int selected = model->getSelectedIndexWithValue(value);
    // Building selects the first tab on its own: no tab is entered (and loaded) until the one
    // to show first is selected.
    m_buildingTabs = true;
    loadDataAndUI();
    // The statuses' names run to five characters: a fifth of the screen would overlap them.
    showDynamicItemMinWidth(ECRightsListStyle::kTabMinWidth);
    m_buildingTabs = false;
    addBarButtonItem();
    // Without tabs there is nothing to select, but the bar buttons above are already in place.
    if (numbersOfChildControllers() == 0)
        return;
    // Makes sure the starting tab loads once. If building left tab 0 selected and the wanted tab
    // is 2, selectIndex changes the selection and the signal enters tab 2. If the wanted tab is 0,
    // nothing changes and no signal comes, so the tab is entered by hand.
    const int before = selectedIndex();
    selectIndex(selected);
    if (selectedIndex() == before)
        pageControllerWillEnterViewController(childControllerAtIndex(selectedIndex()));
    layoutTips();
}

// Each entry reloads the list, also when the tab was shown before. Null or a page of another class
// matches neither cast and is skipped.
void ECRightsManageViewController::pageControllerWillEnterViewController(QWidget *page)
{
    if (auto *list = qobject_cast<ECRightsListViewController *>(page))
        list->filtrateReloadData();
    else if (auto *exchange = qobject_cast<ECExchangeRightsListViewController *>(page))
        exchange->refreshListData();
}

void ECRightsManageViewController::didSelectedWithIndex(qint64 index, const QString &)
{
    // The type must change first, because the titles, pages and filter button that refreshData
    // builds all come from the view model's current type.
    rightsManageViewModel()->setTypeWithSelectedIndex(index);
    refreshData();
}

// --- bar buttons

void ECRightsManageViewController::addBarButtonItem()
{
    ECRightsManageViewModel *model = rightsManageViewModel();
    // Never confirmed and confirmed with nothing picked both count as no picks, so both show the
    // plain image.
    const bool picked = model->selectedTypesArray && !model->selectedTypesArray->isEmpty();
    m_filterImageName = QString::fromLatin1(picked ? kRmvcFilterOnImage : kRmvcFilterImage);
    const bool withFilter = model->isHasAssociatedTypesArray();

    const ECManageBarButtons bar = ECManageBarButtons::install(
        this, m_barItem, withFilter, m_filterImageName, [this] { showFiltrateController(); },
        [this] { searchButtonItemAction(); });
    // All three items are replaced together; searchButton() and filterButton() look their buttons
    // up through them and would otherwise answer for the earlier bar.
    m_barItem = bar.item;
    m_searchBarItem = bar.search;
    m_filtrateBarItem = bar.filter;
}

QAbstractButton *ECRightsManageViewController::searchButton() const
{
    return ECManageBarButtons::buttonOf(m_searchBarItem);
}

QAbstractButton *ECRightsManageViewController::filterButton() const
{
    return ECManageBarButtons::buttonOf(m_filtrateBarItem);
}

void ECRightsManageViewController::searchButtonItemAction()
{
    ECRightsManageViewModel *model = rightsManageViewModel();
    ECRightsSearchViewController::open(this, {model->statusArray, model->type, m_store});
}

// --- filter

void ECRightsManageViewController::showFiltrateController()
{
    // The groups are set at each opening because the type may have changed since the last one. A
    // type without groups gives an empty list, which clears those of the previous type.
    const std::optional<ECOrderFiltrateTypeList> groups = rightsManageViewModel()->getAssociatedTypesArray();
    filterViewModel()->orderManageTypesModel->filterList = groups.value_or(ECOrderFiltrateTypeList());
    filtrateController()->presentFrom(this);
}

// The item list is unused: the picks travel inside the shared orderManageTypesModel, which
// filtrateReloadData passes on to the list's view model.
void ECRightsManageViewController::fillFiltrate(const QList<ECOrderFiltrateTypeItemModelPtr> &,
                                                QWidget *controller)
{
    // Only the after-sale list on screen takes the picks; exchange lists have no filter.
    auto *list = qobject_cast<ECRightsListViewController *>(controller);
    if (!list)
        return;
    list->orderManageTypesModel = filterViewModel()->orderManageTypesModel;
    list->filtrateReloadData();
}

// --- the near-one-year tip

void ECRightsManageViewController::loadNearOneYearTips()
{
    // A tip that is already up is not added a second time, and none is shown once the view model
    // reports it as turned off.
    if (ECRightsManageViewModel::unShowNearOneTips() || m_tips)
        return;
    ECManageNearOneTips::show(this, m_tips, ECRightsListStyle::kTipsHeight, &ECRightsManageViewModel::closeShowNearOneTips);
}

void ECRightsManageViewController::layoutTips()
{
    ECManageNearOneTips::layout(this, m_tips, ECRightsListStyle::kTipsHeight);
}

// The tip is placed by hand, so it has to be laid out again whenever the page changes size, after
// the base class has handled the event.
void ECRightsManageViewController::resizeEvent(QResizeEvent *event)
{
    QNBasePageController::resizeEvent(event);
    layoutTips();
}

// Only the page on top of the stack may bring the bar back; a show event reaching a page further
// down must not change it for the page above.
void ECRightsManageViewController::showEvent(QShowEvent *event)
{
    QNBasePageController::showEvent(event);
    // The workbench hides its stack's bar while it is on top; this page shows it again.
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this);
        nav && nav->topViewController() == this)
        nav->setNavigationBarHidden(false);
}

#include "moc_ECRightsManageViewController.cpp"
