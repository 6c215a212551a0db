#include "ECPrescriptionsListHomeController.h"

#include "ECPrescriptionsListController.h"
#include "ECPrescriptionsPageOpener.h"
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
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECPrescriptionsFilterViewModel>(this);
    return m_viewModel.get();
}

QList<ECPrescriptionsListController *> ECPrescriptionsListHomeController::tabPages() const
{
    QList<ECPrescriptionsListController *> pages;
    for (const auto &page : m_subViewControllersArray)
        if (page)
            pages.append(page);
    return pages;
}

QList<QWidget *> ECPrescriptionsListHomeController::pageSubControllers()
{
    QList<QWidget *> pages;
    for (ECPrescriptionsListController *page : tabPages())
        pages.append(page);
    return pages;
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
            ECPrescriptionsPageOpener::open(self, QString::fromLatin1(SearchPage), QVariantMap());
    });
    m_searchBarItem->setParent(this);
    QNNavigationViewController::setRightBarButtonItem(this, m_searchBarItem);
}

void ECPrescriptionsListHomeController::loadFilter()
{
    showLoading();
    QPointer<ECPrescriptionsListHomeController> self(this);
    viewModel()->loadOrderFilterSuccessBlock(
        [self] {
            if (!self)
                return;
            self->hideLoading();
            self->loadRequestDataUpToUI();
        },
        [self](const QString &) {
            // The network layer showed the message; the page stays without tabs.
            if (self)
                self->hideLoading();
        });
}

void ECPrescriptionsListHomeController::loadRequestDataUpToUI()
{
    m_titlesArray.clear();
    m_subViewControllersArray.clear();
    const ECPrescriptionsTypesModelPtr types = viewModel()->orderManageTypesModel;
    if (types) {
        // Titles as the server names them; the items' permission codes are not evaluated.
        for (const ECPrescriptionsTypesItemModel &item : types->filterValueList) {
            m_titlesArray.append(item.name);
            auto *page = new ECPrescriptionsListController;
            page->filterType = item.value;
            m_subViewControllersArray.append(page);
        }
    }
    loadDataAndUI();
}
