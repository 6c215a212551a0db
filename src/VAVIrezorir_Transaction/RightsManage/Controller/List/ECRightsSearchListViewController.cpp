#include "ECRightsSearchListViewController.h"

#include "ECExchangeRightsListViewController.h"
#include "ECRightsListStyle.h"
#include "ECRightsListViewController.h"
#include "ECRightsListViewModel.h"
#include "ECRightsSearchBar.h"
#include "ECRightsSearchViewController.h"
#include "QNButton.h"
#include "QNFilterViewController.h"
#include "QNPageOpen.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

ECRightsSearchListViewController *ECRightsSearchListViewController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECRightsSearchListViewController>(from, args, animated);
}

void ECRightsSearchListViewController::setArgs(const Args &args)
{
    ECRightsSearchViewModel *model = viewModel();
    model->listType = args.listType;
    model->itemModel = args.itemModel;
    model->selectedIndex = args.selectedIndex;
    model->searchString = args.searchString;
}

ECRightsSearchListViewController::ECRightsSearchListViewController(QWidget *parent)
    : QNBaseViewController(parent)
{
    m_searchBar = new ECRightsSearchBar(this);
    m_listBGView = new QWidget(this);
    m_listBGView->setObjectName(QStringLiteral("listBGView"));
    auto *stack = new QGridLayout(m_listBGView);
    stack->setContentsMargins(0, 0, 0, 0);
    connect(m_searchBar->typeBtn(), &QAbstractButton::clicked, this, &ECRightsSearchListViewController::typeBtnAction);
    connect(m_searchBar->typeArrowBtn(), &QAbstractButton::clicked, this,
            &ECRightsSearchListViewController::typeBtnAction);
    connect(m_searchBar->searchButton(), &QAbstractButton::clicked, this,
            &ECRightsSearchListViewController::searchButtonAction);
    connect(m_searchBar->textField(), &QLineEdit::returnPressed, this, [this] { textFieldShouldReturn(); });
}

ECRightsSearchListViewController::~ECRightsSearchListViewController()
{
    delete m_filterViewController.data();
}

ECRightsSearchViewModel *ECRightsSearchListViewController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECRightsSearchViewModel>(this);
    return m_viewModel.get();
}

QNButton *ECRightsSearchListViewController::typeBtn() const { return m_searchBar->typeBtn(); }
QNButton *ECRightsSearchListViewController::typeArrowBtn() const { return m_searchBar->typeArrowBtn(); }
QLineEdit *ECRightsSearchListViewController::textField() const { return m_searchBar->textField(); }
QAbstractButton *ECRightsSearchListViewController::searchButton() const { return m_searchBar->searchButton(); }

QVariant ECRightsSearchListViewController::listStatus() const
{
    const std::optional<ECOrderTypesItemModel> &item = m_viewModel->itemModel;
    return item ? item->value : QVariant(ECRightsListViewModel::kAllStatus);
}

ECRightsListViewController *ECRightsSearchListViewController::rightsListViewController()
{
    if (!m_rightsListViewController)
        m_rightsListViewController =
            ECRightsListViewController::initWithStatus(listStatus(), QVariant(ECRightsListViewModel::kAllStatus));
    return m_rightsListViewController;
}

ECExchangeRightsListViewController *ECRightsSearchListViewController::exchangeRightsListViewController()
{
    if (!m_exchangeRightsListViewController)
        m_exchangeRightsListViewController = ECExchangeRightsListViewController::initWithStatus(listStatus());
    return m_exchangeRightsListViewController;
}

void ECRightsSearchListViewController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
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
    if (viewModel()->listType == 2)
        list = exchangeRightsListViewController();
    else
        list = rightsListViewController();
    static_cast<QGridLayout *>(m_listBGView->layout())->addWidget(list, 0, 0);
    list->show();
    if (auto *base = qobject_cast<QNBaseViewController *>(list))
        base->loadViewIfNeeded();
}

void ECRightsSearchListViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    const int row = ECRightsListStyle::kSearchRowHeight;
    m_searchBar->setGeometry(0, 0, width(), row);
    m_listBGView->setGeometry(0, row, width(), qMax(0, height() - row));
}

void ECRightsSearchListViewController::typeBtnAction()
{
    if (!m_filterViewController) {
        QVariantList titles;
        for (const QString &title : viewModel()->searchTypeNameArray())
            titles << title;
        QPointer<ECRightsSearchListViewController> self(this);
        m_filterViewController = QNFilterViewController::filterViewControllerWithSlideDirection(
            0, 0, true, QNEdgeInsets{ECRightsSearchViewController::searchTypeMenuTopInset(), 0, 0, 0}, titles,
            viewModel()->selectedIndex,
            [self](qint64 index, const QString &title) {
                if (self)
                    self->clickFiliterViewWithSelectedIndex(index, title);
            },
            [self] {
                if (self)
                    self->typeArrowBtn()->setSelected(false);
            });
    }
    m_filterViewController->show();
    textField()->clearFocus();
    typeArrowBtn()->setSelected(true);
}

void ECRightsSearchListViewController::clickFiliterViewWithSelectedIndex(qint64 index, const QString &selectedTitle)
{
    viewModel()->selectedIndex = index;
    typeBtn()->setTitle(selectedTitle);
}

void ECRightsSearchListViewController::searchButtonAction() { showSearch(); }

bool ECRightsSearchListViewController::textFieldShouldReturn()
{
    showSearch();
    return true;
}

void ECRightsSearchListViewController::showSearch()
{
    const QString text = textField()->text();
    const qint64 type = viewModel()->searchType();
    if (m_exchangeRightsListViewController)
        m_exchangeRightsListViewController->searchListWithSearchKey(text, type);
    else if (m_rightsListViewController)
        m_rightsListViewController->searchListWithSearchKey(text, type);
    textField()->clearFocus();
}
