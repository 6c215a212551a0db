#include "ECPrescriptionsSearchListHomeController.h"

#include "ECPrescriptionsListController.h"

#include <QPointer>

ECPrescriptionsSearchListHomeController::ECPrescriptionsSearchListHomeController(QWidget *parent)
    : QNBasePageController(parent)
{
}

ECPrescriptionsSearchListHomeController::~ECPrescriptionsSearchListHomeController() = default;

ECPrescriptionsFilterViewModel *ECPrescriptionsSearchListHomeController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECPrescriptionsFilterViewModel>(this);
    return m_viewModel.get();
}

QList<ECPrescriptionsListController *> ECPrescriptionsSearchListHomeController::tabPages() const
{
    QList<ECPrescriptionsListController *> pages;
    for (const auto &page : m_subViewControllersArray)
        if (page)
            pages.append(page);
    return pages;
}

QList<QWidget *> ECPrescriptionsSearchListHomeController::pageSubControllers()
{
    QList<QWidget *> pages;
    for (ECPrescriptionsListController *page : tabPages())
        pages.append(page);
    return pages;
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
    showLoading();
    QPointer<ECPrescriptionsSearchListHomeController> self(this);
    viewModel()->loadOrderFilterSuccessBlock(
        [self] {
            if (!self)
                return;
            self->hideLoading();
            self->loadRequestDataUpToUI();
        },
        [self](const QString &) {
            // The network layer showed the message; the results stay without tabs.
            if (self)
                self->hideLoading();
        });
}

void ECPrescriptionsSearchListHomeController::loadRequestDataUpToUI()
{
    m_titlesArray.clear();
    m_subViewControllersArray.clear();
    if (const ECPrescriptionsTypesModelPtr types = viewModel()->orderManageTypesModel) {
        for (const ECPrescriptionsTypesItemModel &item : types->filterValueList) {
            m_titlesArray.append(item.name);
            auto *page = new ECPrescriptionsListController;
            page->filterType = item.value;
            // Shown before it hears of the search (the page base switches, then reports): it
            // loads when the search is handed to it.
            page->loadsWhenShown = false;
            m_subViewControllersArray.append(page);
        }
    }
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
