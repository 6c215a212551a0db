/*
 * Builds a page with a search button in a bar on top and an embedded group list filling the rest.
 * viewDidLoad runs setUp, which creates the widgets and takes the list from listVC; a click on the
 * button goes through searchAction to that same list, which opens the search page. The list
 * receives the store when it is made, so setStore has to come before the first call of listVC.
 */
#include "ECMyCustomerGroupContainerController.h"

#include "ECCustomerGroupController.h"
#include "ECMyCustomerStyle.h"
#include "QNImageAsset.h"

#include <QPushButton>
#include <QVBoxLayout>

ECMyCustomerGroupContainerController::ECMyCustomerGroupContainerController(QWidget *parent)
    : QNBaseViewController(parent)
{
}

ECMyCustomerGroupContainerController::~ECMyCustomerGroupContainerController() = default;

void ECMyCustomerGroupContainerController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    setUp();
}

ECCustomerGroupController *ECMyCustomerGroupContainerController::listVC()
{
    // The list is made without a parent; setUp gives it one. The guarded pointer turns null if the
    // list is destroyed, and the next call would then make a new one.
    if (!m_listVC) {
        auto *list = new ECCustomerGroupController;
        list->setStore(m_store);
        list->viewModel()->searchPlaceholder = QStringLiteral("搜索客群");
        m_listVC = list;
    }
    return m_listVC;
}

void ECMyCustomerGroupContainerController::setUp()
{
    auto *bar = new QWidget(this);
    // The extra 10 is taken up by the layout's top and bottom margins of 5, which leaves
    // kContainerBarHeight for the button.
    bar->setFixedHeight(ECMyCustomerStyle::kContainerBarHeight + 10);
    ECMyCustomerStyle::setBackground(bar, ECMyCustomerStyle::theme(ECMyCustomerStyle::kWhiteId));
    m_searchButton = new QPushButton(QStringLiteral("搜索客群"), bar);
    m_searchButton->setObjectName(QStringLiteral("groupSearchButton"));
    m_searchButton->setFlat(true);
    m_searchButton->setFont(ECMyCustomerStyle::systemFont(14));
    m_searchButton->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QN_PICTURE("ECSearch_Big")))));
    m_searchButton->setIconSize(QSize(16, 16));
    m_searchButton->setFixedHeight(ECMyCustomerStyle::kSearchButtonHeight);
    // The title 10 in from the left, as in a search field.
    m_searchButton->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding-left: %1px; }")
                                      .arg(ECMyCustomerStyle::kSearchTitleInset));
    ECMyCustomerStyle::setBackground(m_searchButton, ECMyCustomerStyle::theme(ECMyCustomerStyle::kAssistSexId));
    ECMyCustomerStyle::setTextColor(m_searchButton, ECMyCustomerStyle::theme(ECMyCustomerStyle::kMainFourId));
    auto *barLayout = new QVBoxLayout(bar);
    barLayout->setContentsMargins(15, 5, 15, 5);
    barLayout->addWidget(m_searchButton);
    m_listView = new QWidget(this);
    m_listView->setObjectName(QStringLiteral("groupContainerList"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    // The stretch of 1 gives the list area all the height the fixed bar leaves.
    layout->addWidget(m_listView, 1);
    ECCustomerGroupController *list = listVC();
    list->setParent(m_listView);
    auto *listLayout = new QVBoxLayout(m_listView);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->addWidget(list);
    // A widget that is given a parent stays hidden until it is shown, so the call is needed here.
    list->show();
    connect(m_searchButton, &QPushButton::clicked, this, [this] { searchAction(m_searchButton); });
}

void ECMyCustomerGroupContainerController::searchAction(QPushButton *)
{
    // The list opens the search itself, as it knows its store, titles and class.
    listVC()->didClickSearchBarAction();
}

#include "moc_ECMyCustomerGroupContainerController.cpp"
