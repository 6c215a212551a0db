#include "ECPrescriptionsListHomeController.h"

#include "ECPrescriptionsListController.h"
#include "ECPrescriptionsListTabs.h"
#include "ECPrescriptionsSearchController.h"
#include "QNBarButtonItem.h"
#include "QNNavigationViewController.h"
#include "UIBarButtonItem_Extension.h"

#include <QAbstractButton>

namespace {
constexpr const char *kPLHSearchImage = "ECSearch_Big";
} // namespace

ECPrescriptionsListHomeController::ECPrescriptionsListHomeController(QWidget *parent)
    : QNBasePageController(parent)
{
}

ECPrescriptionsListHomeController::~ECPrescriptionsListHomeController() = default;

ECPrescriptionsFilterViewModel *ECPrescriptionsListHomeController::viewModel()
{
    if (!m_viewModel) {
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECPrescriptionsFilterViewModel>(this);
        m_viewModel->store = m_store;
    }
    return m_viewModel.get();
}

QList<ECPrescriptionsListController *> ECPrescriptionsListHomeController::tabPages() const
{
    return ECPrescriptionsListTabsInternal::livePages(m_subViewControllersArray);
}

QList<QWidget *> ECPrescriptionsListHomeController::pageSubControllers()
{
    return ECPrescriptionsListTabsInternal::liveWidgets(m_subViewControllersArray);
}

QAbstractButton *ECPrescriptionsListHomeController::searchButton() const
{
    return m_searchBarItem ? qobject_cast<QAbstractButton *>(m_searchBarItem->customView()) : nullptr;
}

void ECPrescriptionsListHomeController::viewDidLoad()
{
    QNBasePageController::viewDidLoad();
    setWindowTitle(QStringLiteral("处方单列表"));
    addBarButtonItems();
    loadFilter();
}

void ECPrescriptionsListHomeController::addBarButtonItems()
{
    QPointer<ECPrescriptionsListHomeController> self(this);
    const QString image = QString::fromLatin1(kPLHSearchImage);
    m_searchBarItem = UIBarButtonItem_Extension::itemWithImageName(image, image, [self](QAbstractButton *) {
        if (self)
            ECPrescriptionsSearchController::open(self, {self->m_store});
    });
    m_searchBarItem->setParent(this);
    QNNavigationViewController::setRightBarButtonItem(this, m_searchBarItem);
}

void ECPrescriptionsListHomeController::loadFilter()
{
    ECPrescriptionsListTabsInternal::loadFilter(this, viewModel(), [this] { loadRequestDataUpToUI(); });
}

void ECPrescriptionsListHomeController::loadRequestDataUpToUI()
{
    ECPrescriptionsListTabsInternal::makeTabs(viewModel()->orderManageTypesModel, m_titlesArray,
                                              m_subViewControllersArray, true, m_store);
    loadDataAndUI();
}

ECPrescriptionsListHomeController::Args ECPrescriptionsListHomeController::fromVariantMap(const QVariantMap &, QStringList *taken)
{
    if (taken)
        taken->clear();
    return {ECStoreContext::current()};
}

void ECPrescriptionsListHomeController::setArgs(const Args &args)
{
    if (args.store) {
        m_store = *args.store;
        viewModel()->store = m_store;
    }
}

#include "moc_ECPrescriptionsListHomeController.cpp"
