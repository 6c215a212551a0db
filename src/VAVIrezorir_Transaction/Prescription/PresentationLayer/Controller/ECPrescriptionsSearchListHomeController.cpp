#include "ECPrescriptionsSearchListHomeController.h"

#include "ECPrescriptionsListController.h"
#include "ECPrescriptionsListTabs.h"

#include <QPointer>

ECPrescriptionsSearchListHomeController::ECPrescriptionsSearchListHomeController(QWidget *parent)
    : QNBasePageController(parent)
{
}

ECPrescriptionsSearchListHomeController::~ECPrescriptionsSearchListHomeController() = default;

ECPrescriptionsFilterViewModel *ECPrescriptionsSearchListHomeController::viewModel()
{
    if (!m_viewModel) {
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECPrescriptionsFilterViewModel>(this);
        m_viewModel->store = m_store;
    }
    return m_viewModel.get();
}

void ECPrescriptionsSearchListHomeController::setStore(const ECStoreContext &store)
{
    m_store = store;
    viewModel()->store = store;
}

QList<ECPrescriptionsListController *> ECPrescriptionsSearchListHomeController::tabPages() const
{
    return ECPrescriptionsListTabsInternal::livePages(m_subViewControllersArray);
}

QList<QWidget *> ECPrescriptionsSearchListHomeController::pageSubControllers()
{
    return ECPrescriptionsListTabsInternal::liveWidgets(m_subViewControllersArray);
}

void ECPrescriptionsSearchListHomeController::viewDidLoad()
{
    QNBasePageController::viewDidLoad();
    // Every tab about to show takes the current search.
    connect(this, &QNBasePageController::selectedIndexChanged, this, [this](int index) {
        if (index >= 0 && index < m_subViewControllersArray.size())
            refreshData(m_subViewControllersArray.at(index));
    });
    loadFilter();
}

void ECPrescriptionsSearchListHomeController::loadFilter()
{
    ECPrescriptionsListTabsInternal::loadFilter(this, viewModel(), [this] { loadRequestDataUpToUI(); });
}

void ECPrescriptionsSearchListHomeController::loadRequestDataUpToUI()
{
    // Shown before they hear of the search (the page base switches, then reports): each loads
    // when the search is handed to it.
    ECPrescriptionsListTabsInternal::makeTabs(viewModel()->orderManageTypesModel, m_titlesArray,
                                              m_subViewControllersArray, false, m_store);
    // The first tab takes the search before it is shown, so its first load already carries it.
    if (!m_subViewControllersArray.isEmpty())
        refreshData(m_subViewControllersArray.constFirst());
    loadDataAndUI();
}

void ECPrescriptionsSearchListHomeController::refreshData(ECPrescriptionsListController *page)
{
    ECPrescriptionsListController *target = page;
    if (!target) {
        const int shown = selectedIndex();
        if (shown >= 0 && shown < m_subViewControllersArray.size())
            target = m_subViewControllersArray.at(shown);
    }
    if (!target)
        return; // no tabs (yet): the search is kept for the first one
    // A tab without a text differs from every search, the empty one included.
    const bool textDiffers = target->searchString.isNull() || target->searchString != searchString;
    if (!textDiffers && target->searchType == searchType)
        return;
    target->searchString = searchString;
    target->searchType = searchType;
    target->filtrateReloadData();
}

#include "moc_ECPrescriptionsSearchListHomeController.cpp"
