/*
 * Fills the shared search page with one result list and drives that list by text and search type.
 * The arguments go into the view model first; loading the view then copies them into the search
 * row, embeds the list that fits the kind and runs the first search. Later searches read the text
 * field and the selected type afresh and reuse the same list.
 */
#include "ECRightsSearchListViewController.h"

#include "ECExchangeRightsListViewController.h"
#include "ECRightsListViewController.h"
#include "ECRightsListViewModel.h"
#include "QNButton.h"
#include "QNPageOpen.h"

#include <QGridLayout>
#include <QLineEdit>

ECRightsSearchListViewController *ECRightsSearchListViewController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECRightsSearchListViewController>(from, args, animated);
}

void ECRightsSearchListViewController::setArgs(const Args &args)
{
    // Must run before the view loads: setUp reads these values once, and a list gets its status
    // and store only when it is created.
    m_store = args.store;
    ECRightsSearchViewModel *model = viewModel();
    model->listType = args.listType;
    model->itemModel = args.itemModel;
    model->selectedIndex = args.selectedIndex;
    model->searchString = args.searchString;
}

ECRightsSearchListViewController::ECRightsSearchListViewController(QWidget *parent)
    : ECRightsSearchPageController(parent)
{
}

ECRightsSearchListViewController::~ECRightsSearchListViewController() = default;

QVariant ECRightsSearchListViewController::listStatus()
{
    // Without a chosen status the list is opened with kAllStatus, which is how a search started
    // from the button or the return key covers every status.
    const std::optional<ECOrderTypesItemModel> &item = viewModel()->itemModel;
    return item ? item->value : QVariant(ECRightsListViewModel::kAllStatus);
}

ECRightsListViewController *ECRightsSearchListViewController::rightsListViewController()
{
    if (!m_rightsListViewController)
        m_rightsListViewController =
            ECRightsListViewController::initWithStatus(listStatus(), QVariant(ECRightsListViewModel::kAllStatus), m_store);
    return m_rightsListViewController;
}

ECExchangeRightsListViewController *ECRightsSearchListViewController::exchangeRightsListViewController()
{
    if (!m_exchangeRightsListViewController)
        m_exchangeRightsListViewController = ECExchangeRightsListViewController::initWithStatus(listStatus(), m_store);
    return m_exchangeRightsListViewController;
}

void ECRightsSearchListViewController::viewDidLoad()
{
    ECRightsSearchPageController::viewDidLoad();
    setUp();
}

void ECRightsSearchListViewController::setUp()
{
    ECRightsSearchViewModel *model = viewModel();
    setWindowTitle(model->itemModel ? QStringLiteral("搜索%1订单").arg(model->itemModel->name)
                                    : QStringLiteral("搜索订单"));
    typeBtn()->setTitle(model->selectSearchTypeName());
    textField()->setText(model->searchString);
    addListView();
    showSearch();
}

void ECRightsSearchListViewController::addListView()
{
    QWidget *list = nullptr;
    // Kind 2 gets the exchange list; every other value, including the default 0, gets the
    // after-sale list.
    if (viewModel()->listType == 2)
        list = exchangeRightsListViewController();
    else
        list = rightsListViewController();
    // The cast relies on the grid layout the base constructor installs. Adding the list makes
    // listBGView its parent, so it is destroyed with the page.
    static_cast<QGridLayout *>(listBGView()->layout())->addWidget(list, 0, 0);
    list->show();
    // setUp searches right after this, so the list's view is loaded first.
    if (auto *base = qobject_cast<QNBaseViewController *>(list))
        base->loadViewIfNeeded();
}

void ECRightsSearchListViewController::runSearch() { showSearch(); }

void ECRightsSearchListViewController::showSearch()
{
    const QString text = textField()->text();
    const qint64 type = viewModel()->searchType();
    // Tests the pointers instead of calling the getters, so a search never creates a list.
    if (m_exchangeRightsListViewController)
        m_exchangeRightsListViewController->searchListWithSearchKey(text, type);
    else if (m_rightsListViewController)
        m_rightsListViewController->searchListWithSearchKey(text, type);
    textField()->clearFocus();
}

#include "moc_ECRightsSearchListViewController.cpp"
