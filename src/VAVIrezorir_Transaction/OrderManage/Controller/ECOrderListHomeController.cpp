/*
 * Loads the tab definitions when the view loads, builds one order list per definition and lets a
 * list load only when its tab is entered. Control runs from viewDidLoad() through loadFilter() to
 * loadRequestDataUpToUI(); from then on a changed tab index leads through
 * pageControllerWillEnterViewController() to fillFiltrate(). The view model is shared with the
 * filter page, and its tab definitions also go to the search page. m_filtrateArray holds the picks
 * last reported and is what each list is compared with. setArgs() belongs before the tabs are
 * built, because each list takes its store, guide and filter type at that moment.
 */
#include "ECOrderListHomeController.h"

#include "ECOrderSearchController.h"

#include "ECManageBarButtons.h"
#include "ECManageNearOneTips.h"
#include "ECOrderFiltrateTypeController.h"
#include "ECOrderNearOneTips.h"
#include "ECTransactionGlobalVariable.h"
#include "QNBarButtonItem.h"
#include "QNNavigationViewController.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

namespace {
constexpr const char *kOrderHomeFilterImage = "ECOrderMagageFilter";
constexpr const char *kOrderHomeFilterOnImage = "ECOrderMagageFilter_height";

// Gives an empty string both when no user record is stored and when the record has no "wid".
QString orderHomeSignedInWid()
{
    const std::optional<QVariantMap> record = QNUserDefaults::dictForKey(QString::fromLatin1(AMUserInfoModelKey));
    return record ? record->value(QStringLiteral("wid")).toString() : QString();
}

// A tab value that is a number, as a number; none for anything else.
std::optional<double> orderHomeNumber(const QVariant &value)
{
    // Only numeric types count: a text such as "2" gives none, although QVariant could convert it.
    // Going through double lets an int 2 from an opener equal a 2.0 from the server's answer.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return value.toDouble();
    default:
        return std::nullopt;
    }
}
} // namespace

ECOrderListHomeController::ECOrderListHomeController(QWidget *parent)
    : QNBasePageController(parent)
{
    connect(this, &QNBasePageController::selectedIndexChanged, this, [this](int index) {
        if (!m_buildingTabs)
            pageControllerWillEnterViewController(childControllerAtIndex(index));
    });
}

ECOrderListHomeController::~ECOrderListHomeController() = default;

ECOrderFilterViewModel *ECOrderListHomeController::viewModel()
{
    // Made on first use with the store known by then; setArgs() writes the store again for a model
    // that already exists.
    if (!m_viewModel) {
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECOrderFilterViewModel>(this);
        m_viewModel->store = m_store;
    }
    return m_viewModel.get();
}

QList<ECOrderListController *> ECOrderListHomeController::tabPages() const
{
    // A QPointer turns null when its page is deleted, and such entries are skipped, so a position
    // in this result need not be the tab's index.
    QList<ECOrderListController *> pages;
    for (const auto &page : m_subViewControllersArray)
        if (page)
            pages.append(page);
    return pages;
}

QList<QWidget *> ECOrderListHomeController::pageSubControllers()
{
    // A list of derived pointers does not convert to a QList of QWidget pointers, hence the copy.
    QList<QWidget *> pages;
    for (ECOrderListController *page : tabPages())
        pages.append(page);
    return pages;
}

void ECOrderListHomeController::viewDidLoad()
{
    QNBasePageController::viewDidLoad();
    setWindowTitle(QStringLiteral("订单列表"));
    addBarButtonItems();
    loadFilter();
}

// --- bar buttons

void ECOrderListHomeController::addBarButtonItems()
{
    // The name has to be set before installBarItems(), which passes it on to the filter button.
    m_filterImageName = QString::fromLatin1(kOrderHomeFilterImage);
    installBarItems(ECTransactionGlobalVariable::sharedECTransactionGlobalVariable().hasOrderfillter());
}

void ECOrderListHomeController::reloadFiltrateBarItem(bool hasSelection)
{
    // The filter page's callback calls this, so the filter button is put in without asking for the
    // permission again.
    m_filterImageName = QString::fromLatin1(hasSelection ? kOrderHomeFilterOnImage : kOrderHomeFilterImage);
    installBarItems(true);
}

void ECOrderListHomeController::installBarItems(bool withFilter)
{
    // A changed picture means a whole new install. The item pointers are then set from the result,
    // so ask searchButton() and filterButton() again instead of keeping what they returned.
    const ECManageBarButtons bar = ECManageBarButtons::install(
        this, m_barItem, withFilter, m_filterImageName, [this] { showFiltrateController(); },
        [this] { showSearchController(); });
    m_barItem = bar.item;
    m_searchBarItem = bar.search;
    m_filtrateBarItem = bar.filter;
}

QAbstractButton *ECOrderListHomeController::searchButton() const
{
    return ECManageBarButtons::buttonOf(m_searchBarItem);
}

QAbstractButton *ECOrderListHomeController::filterButton() const
{
    return ECManageBarButtons::buttonOf(m_filtrateBarItem);
}

// --- tabs

void ECOrderListHomeController::loadFilter()
{
    showLoading();
    // The answer may arrive after the page is gone; the QPointer is null by then and both
    // completions do nothing.
    QPointer<ECOrderListHomeController> self(this);
    viewModel()->loadOrderFilterSuccessBlock(
        [self] {
            if (!self)
                return;
            self->hideLoading();
            // The tip comes before the tabs so that the layoutTips() at the end of
            // loadRequestDataUpToUI() finds it.
            self->loadNearOneYearTips();
            self->loadRequestDataUpToUI();
        },
        [self](const QString &) {
            // The network layer showed the message; the page stays without tabs.
            if (self)
                self->hideLoading();
        });
}

void ECOrderListHomeController::loadRequestDataUpToUI()
{
    m_titlesArray.clear();
    m_subViewControllersArray.clear();
    int selected = 0;
    const std::optional<double> wanted = orderHomeNumber(detaultFilterType);
    const ECOrderManageTypesModelPtr types = viewModel()->orderManageTypesModel;
    // One list page per tab: an answer of thousands would build thousands of pages, so past
    // kMaxTabs the first are built.
    const QList<ECOrderTypesItemModel> entries =
        types ? types->mainFilter.filterValueList.mid(0, kMaxTabs) : QList<ECOrderTypesItemModel>();
    const QString guideWid = sourceType == 1 ? orderHomeSignedInWid() : QString();
    for (const ECOrderTypesItemModel &entry : entries) {
        m_titlesArray.append(entry.name);
        auto *page = new ECOrderListController;
        page->setArgs({.store = m_store});
        if (sourceType == 1)
            page->guiderWid = guideWid;
        // The index is the number of pages appended so far: with tab values 0, 10 and 20 and a
        // wanted 20, two pages are in the list at the third tab, so selected becomes 2. Without a
        // match it stays 0.
        const std::optional<double> value = orderHomeNumber(entry.value);
        if (wanted && value && *value == *wanted)
            selected = int(m_subViewControllersArray.size()); // the last match wins
        // The list gets the server's value unchanged, number or not; the double above serves only
        // the comparison.
        page->filterType = entry.value;
        m_subViewControllersArray.append(page);
    }
    // Building selects the first tab on its own: no tab is entered (and loaded) until the one
    // to show first is selected.
    m_buildingTabs = true;
    loadDataAndUI();
    m_buildingTabs = false;
    if (m_titlesArray.isEmpty())
        return;
    // The index signal enters the tab only if the index moves. Going from 0 to 2 is handled by the
    // lambda in the constructor; when 0 is wanted and already selected no signal comes, so the tab
    // is entered by hand or it would stay empty.
    const int before = selectedIndex();
    selectIndex(selected);
    if (selectedIndex() == before)
        pageControllerWillEnterViewController(childControllerAtIndex(selected));
    layoutTips();
}

void ECOrderListHomeController::pageControllerWillEnterViewController(QWidget *page)
{
    auto *list = qobject_cast<ECOrderListController *>(page);
    if (!list)
        return;
    // A list that was never filled has no picks at all, which differs from an empty selection, so
    // the first entry loads even when nothing is picked. Later entries load only if the picks
    // changed meanwhile.
    if (!list->filtrateItems() || *list->filtrateItems() != m_filtrateArray)
        fillFiltrate(m_filtrateArray, list);
}

void ECOrderListHomeController::fillFiltrate(const ECOrderFiltrateItems &items, ECOrderListController *controller)
{
    // The picks are recorded before the load starts, so entering the tab again with the same picks
    // starts no second load, even if the first one failed. filtrateReloadData() comes last because
    // it works with what is set here.
    controller->setFiltrateItems(items);
    // The filter page works on this page's own view model: its groups carry the picks.
    controller->setOrderManageTypesModel(m_filtrateController ? viewModel()->orderManageTypesModel : nullptr);
    controller->filtrateReloadData();
}

// --- the filter page

// The search page takes the tabs' definition (with the filter picks) and whose orders to search.
void ECOrderListHomeController::showSearchController()
{
    ECOrderSearchController::open(this, {quint64(sourceType), viewModel()->orderManageTypesModel, m_store});
}

void ECOrderListHomeController::showFiltrateController()
{
    // Made on the first tap and then reused for later openings; as a child of this page it is
    // deleted with it.
    if (!m_filtrateController) {
        auto *filtrate = new ECOrderFiltrateTypeController(this);
        filtrate->hide();
        filtrate->setViewModel(viewModel());
        QPointer<ECOrderListHomeController> self(this);
        filtrate->setFiltrateTypeBlcok([self](bool hasSelection, const ECOrderFiltrateItems &items) {
            if (!self)
                return;
            // The button's picture is renewed on every report, while only changed picks go on to a
            // reload.
            self->reloadFiltrateBarItem(hasSelection);
            if (items == self->m_filtrateArray)
                return;
            self->m_filtrateArray = items; // a copy: the page refills its own list next time
            // Only the shown list is refilled now; the others notice the difference when they are
            // entered.
            if (auto *shown = qobject_cast<ECOrderListController *>(self->childControllerAtIndex(self->selectedIndex())))
                self->fillFiltrate(self->m_filtrateArray, shown);
        });
        m_filtrateController = filtrate;
    }
    m_filtrateController->presentFrom(this);
}

// --- the near-one-year tip

void ECOrderListHomeController::loadNearOneYearTips()
{
    // m_tips is a QPointer, so a tip that was deleted no longer counts as present.
    if (ECOrderFilterViewModel::unShowNearOneTips() || m_tips)
        return;
    ECManageNearOneTips::show(this, m_tips, kTipsHeight, &ECOrderFilterViewModel::closeShowNearOneTips);
}

void ECOrderListHomeController::layoutTips()
{
    ECManageNearOneTips::layout(this, m_tips, kTipsHeight);
}

void ECOrderListHomeController::resizeEvent(QResizeEvent *event)
{
    QNBasePageController::resizeEvent(event);
    layoutTips();
}

void ECOrderListHomeController::showEvent(QShowEvent *event)
{
    QNBasePageController::showEvent(event);
    // The workbench hides its stack's bar while it is on top; on top of the stack this page
    // shows it again (as a tab inside the home page it leaves the bar alone).
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this);
        nav && nav->topViewController() == this)
        nav->setNavigationBarHidden(false);
}

ECOrderListHomeController::Args ECOrderListHomeController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("detaultFilterType", args.detaultFilterType);
    map.take("sourceType", args.sourceType);
    // Entered by name (the mediator, a route, a push): the store of the moment.
    args.store = ECStoreContext::current();
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECOrderListHomeController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECOrderListHomeController::setArgs(const Args &args)
{
    // An empty field leaves the current value alone, so a call that carries only a store resets
    // neither the tab nor the source.
    if (args.detaultFilterType)
        detaultFilterType = *args.detaultFilterType;
    if (args.sourceType)
        sourceType = *args.sourceType;
    if (args.store) {
        m_store = *args.store;
        // Lists already built keep the store they were given; only the view model and lists built
        // later get this one.
        viewModel()->store = m_store;
    }
}

#include "moc_ECOrderListHomeController.cpp"
