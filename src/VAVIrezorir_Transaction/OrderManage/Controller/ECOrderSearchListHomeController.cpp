/*
 * The tabs come from the server's filter definition: loadFilter requests it, and
 * loadRequestDataUpToUI turns it into two parallel lists, titles and order list pages, which
 * pageTitles and pageSubControllers hand out. The search itself sits in the public fields, and
 * refreshData copies it into one page at a time. The other pages keep their older search until
 * they are selected. A search made before the tabs arrive is applied once they are built.
 */
#include "ECOrderSearchListHomeController.h"

#include "ECOrderListController.h"
#include "QNPersistedKeys.h"
#include "QNModelMapper.h"
#include "QNUserDefaults.h"

#include <QPointer>

ECOrderSearchListHomeController::ECOrderSearchListHomeController(QWidget *parent) : QNBasePageController(parent) {}

ECOrderSearchListHomeController::~ECOrderSearchListHomeController() = default;

ECOrderFilterViewModel *ECOrderSearchListHomeController::viewModel()
{
    if (!m_viewModel) {
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECOrderFilterViewModel>(this);
        m_viewModel->store = m_store;
    }
    return m_viewModel.get();
}

void ECOrderSearchListHomeController::setStore(const ECStoreContext &store)
{
    m_store = store;
    // Asking for the view model may create it here. Pages already built are not touched: they keep
    // the store given to them in loadRequestDataUpToUI.
    viewModel()->store = store;
}

void ECOrderSearchListHomeController::viewDidLoad()
{
    QNBasePageController::viewDidLoad();
    // value() gives null for an index outside the list, and refreshData then falls back to the
    // current tab.
    connect(this, &QNBasePageController::selectedIndexChanged, this, [this](int index) {
        refreshData(m_subViewControllersArray.value(index));
    });
    loadFilter();
}

void ECOrderSearchListHomeController::loadFilter()
{
    showLoading();
    // The answer can arrive after this page is gone, so the blocks hold a guarded pointer and
    // check it before use.
    QPointer<ECOrderSearchListHomeController> self(this);
    viewModel()->loadOrderFilterSuccessBlock(
        [self] {
            if (!self)
                return;
            self->hideLoading();
            self->loadRequestDataUpToUI();
        },
        [self](const QString &) {
            // The network layer has shown the message; the results stay without tabs.
            if (self)
                self->hideLoading();
        });
}

void ECOrderSearchListHomeController::loadRequestDataUpToUI()
{
    // Both lists are refilled in the same loop, so one index names a title and its page.
    m_titlesArray.clear();
    m_subViewControllersArray.clear();
    QString guiderWid;
    if (sourceType == 1) {
        const QVariantMap user = QNUserDefaults::dictForKey(QString::fromLatin1(AMUserInfoModelKey)).value_or(QVariantMap());
        guiderWid = QNModelMapper::textOf(user.value(QStringLiteral("wid")));
    }
    // This definition, loaded by the page's own view model, decides which tabs exist. The
    // orderManageTypesModel member is a separate one, passed on to each list below.
    const ECOrderManageTypesModelPtr &tabs = viewModel()->orderManageTypesModel;
    const QList<ECOrderTypesItemModel> items = tabs ? tabs->mainFilter.filterValueList : QList<ECOrderTypesItemModel>();
    for (const ECOrderTypesItemModel &item : items) {
        m_titlesArray << item.name;
        auto *page = new ECOrderListController;
        page->setArgs({.store = m_store});
        page->filterType = item.value;
        page->setOrderManageTypesModel(orderManageTypesModel);
        if (sourceType == 1)
            page->guiderWid = guiderWid;
        m_subViewControllersArray << page;
    }
    loadDataAndUI();
    // Covers a search made while the tabs were loading, when refreshData found no target and
    // returned.
    refreshData(m_subViewControllersArray.value(selectedIndex()));
}

QStringList ECOrderSearchListHomeController::pageTitles() { return m_titlesArray; }

QList<QWidget *> ECOrderSearchListHomeController::pageSubControllers()
{
    QList<QWidget *> pages;
    for (ECOrderListController *page : std::as_const(m_subViewControllersArray))
        pages << page;
    return pages;
}

void ECOrderSearchListHomeController::refreshData(ECOrderListController *page)
{
    ECOrderListController *target = page ? page : m_subViewControllersArray.value(selectedIndex());
    if (!target)
        return; // no tabs yet
    const bool typeDiffers = target->searchType != searchType;
    if (ECOrderFilterViewModel::isStoreSearch(searchType)) {
        // An absent store differs from every store, itself included.
        const bool storeDiffers = !ecBizStoreId || target->ecBizStoreId.isNull() || target->ecBizStoreId != *ecBizStoreId;
        if (!storeDiffers && !typeDiffers)
            return;
        target->ecBizStoreId = ecBizStoreId.value_or(QString());
    } else {
        // Null strings compare equal to empty ones in Qt, so null is tested apart: a missing
        // keyword forces a reload, while the same non-null keyword with the same type does not.
        const bool keywordDiffers = searchString.isNull() || target->searchString.isNull()
                                    || target->searchString != searchString;
        if (!keywordDiffers && !typeDiffers)
            return;
        target->searchString = searchString;
    }
    // Stored only after the comparison above, and before the reload so that the list can load with
    // the new type.
    target->searchType = searchType;
    target->filtrateReloadData();
}

#include "moc_ECOrderSearchListHomeController.cpp"
