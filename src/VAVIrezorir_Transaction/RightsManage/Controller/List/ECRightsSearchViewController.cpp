#include "ECRightsSearchViewController.h"

#include "ECFilterTitleView.h"
#include "ECRightsListStyle.h"
#include "ECRightsSearchBar.h"
#include "ECRightsSearchListViewController.h"
#include "QNButton.h"
#include "QNFilterViewController.h"
#include "QNPageOpen.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

ECRightsSearchViewController *ECRightsSearchViewController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECRightsSearchViewController>(from, args, animated);
}

void ECRightsSearchViewController::setArgs(const Args &args)
{
    dataList = args.dataList;
    type = args.type;
}

ECRightsSearchViewController::ECRightsSearchViewController(QWidget *parent)
    : QNBaseViewController(parent)
{
    m_searchBar = new ECRightsSearchBar(this);
    m_listBGView = new QWidget(this);
    m_listBGView->setObjectName(QStringLiteral("listBGView"));
    auto *stack = new QGridLayout(m_listBGView);
    stack->setContentsMargins(0, 0, 0, 0);
    connect(m_searchBar->typeBtn(), &QAbstractButton::clicked, this, &ECRightsSearchViewController::typeBtnAction);
    connect(m_searchBar->typeArrowBtn(), &QAbstractButton::clicked, this, &ECRightsSearchViewController::typeBtnAction);
    connect(m_searchBar->searchButton(), &QAbstractButton::clicked, this,
            &ECRightsSearchViewController::searchButtonAction);
    connect(m_searchBar->textField(), &QLineEdit::returnPressed, this,
            [this] { textFieldShouldReturn(); });
}

ECRightsSearchViewController::~ECRightsSearchViewController()
{
    // The menu lives in the window, not in the page.
    delete m_filterViewController.data();
}

ECRightsSearchViewModel *ECRightsSearchViewController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECRightsSearchViewModel>(this);
    return m_viewModel.get();
}

QNButton *ECRightsSearchViewController::typeBtn() const { return m_searchBar->typeBtn(); }
QNButton *ECRightsSearchViewController::typeArrowBtn() const { return m_searchBar->typeArrowBtn(); }
QLineEdit *ECRightsSearchViewController::textField() const { return m_searchBar->textField(); }
QAbstractButton *ECRightsSearchViewController::searchButton() const { return m_searchBar->searchButton(); }

ECRightsSearchCollectionView *ECRightsSearchViewController::searchCollectView()
{
    if (!m_searchCollectView) {
        auto *grid = ECRightsSearchCollectionView::xibView();
        grid->setObjectName(QStringLiteral("searchCollectView"));
        grid->delegate = this;
        m_searchCollectView = grid;
    }
    return m_searchCollectView;
}

void ECRightsSearchViewController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    setUp();
}

void ECRightsSearchViewController::setUp()
{
    setWindowTitle(QStringLiteral("搜索订单"));
    viewModel()->listType = type;
    typeBtn()->setTitle(viewModel()->selectSearchTypeName());
    m_listBGView->setAutoFillBackground(true);
    m_listBGView->setPalette(palette());
    addListView();
}

void ECRightsSearchViewController::addListView()
{
    ECRightsSearchCollectionView *grid = searchCollectView();
    static_cast<QGridLayout *>(m_listBGView->layout())->addWidget(grid, 0, 0);
    grid->setDataList(dataList);
    grid->show();
}

void ECRightsSearchViewController::showEvent(QShowEvent *event)
{
    QNBaseViewController::showEvent(event);
    // Back from a result page: no status is chosen any more and the keyboard comes up again.
    viewModel()->itemModel.reset();
    QPointer<QLineEdit> field(textField());
    QTimer::singleShot(0, this, [field] {
        if (field && field->isVisible())
            field->setFocus(Qt::OtherFocusReason);
    });
}

void ECRightsSearchViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    const int row = ECRightsListStyle::kSearchRowHeight;
    m_searchBar->setGeometry(0, 0, width(), row);
    m_listBGView->setGeometry(0, row, width(), qMax(0, height() - row));
}

double ECRightsSearchViewController::searchTypeMenuTopInset()
{
    return ECFilterTitleView::filterTopInset() + ECRightsListStyle::kSearchRowHeight;
}

void ECRightsSearchViewController::typeBtnAction()
{
    if (!m_filterViewController) {
        QVariantList titles;
        for (const QString &title : viewModel()->searchTypeNameArray())
            titles << title;
        QPointer<ECRightsSearchViewController> self(this);
        m_filterViewController = QNFilterViewController::filterViewControllerWithSlideDirection(
            0, 0, true, QNEdgeInsets{searchTypeMenuTopInset(), 0, 0, 0}, titles, viewModel()->selectedIndex,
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

void ECRightsSearchViewController::clickFiliterViewWithSelectedIndex(qint64 index, const QString &selectedTitle)
{
    viewModel()->selectedIndex = index;
    typeBtn()->setTitle(selectedTitle);
}

void ECRightsSearchViewController::searchButtonAction() { showSearchWithModel(std::nullopt); }

bool ECRightsSearchViewController::textFieldShouldReturn()
{
    showSearchWithModel(std::nullopt);
    return true;
}

void ECRightsSearchViewController::searchCollectView(ECRightsSearchCollectionView *, const ECOrderTypesItemModel &data,
                                                     qint64)
{
    showSearchWithModel(data);
}

void ECRightsSearchViewController::showSearchWithModel(const std::optional<ECOrderTypesItemModel> &item)
{
    textField()->clearFocus();
    ECRightsSearchViewModel *model = viewModel();
    model->searchString = textField()->text();
    model->itemModel = item;
    ECRightsSearchListViewController::Args args;
    args.listType = model->listType;
    args.itemModel = model->itemModel;
    args.selectedIndex = model->selectedIndex;
    args.searchString = model->searchString;
    ECRightsSearchListViewController::open(this, args);
}
