/*
 * Collects a search text, a type and optionally a status, then hands them to a new result page.
 * The button, the return key and a tap in the status grid all end in showSearchWithModel; they
 * differ only in whether a status is passed. The result page receives copies in its arguments, so
 * the two pages share no view model.
 */
#include "ECRightsSearchViewController.h"

#include "ECRightsSearchListViewController.h"
#include "QNButton.h"
#include "QNPageOpen.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QTimer>

ECRightsSearchViewController *ECRightsSearchViewController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECRightsSearchViewController>(from, args, animated);
}

void ECRightsSearchViewController::setArgs(const Args &args)
{
    // Set before the view loads: setUp copies the kind into the view model and addListView fills
    // the grid from dataList, once each.
    m_store = args.store;
    dataList = args.dataList;
    type = args.type;
}

ECRightsSearchViewController::ECRightsSearchViewController(QWidget *parent)
    : ECRightsSearchPageController(parent)
{
}

ECRightsSearchViewController::~ECRightsSearchViewController() = default;

ECRightsSearchCollectionView *ECRightsSearchViewController::searchCollectView()
{
    if (!m_searchCollectView) {
        auto *grid = ECRightsSearchCollectionView::xibView();
        grid->setObjectName(QStringLiteral("searchCollectView"));
        // Makes this page receive the grid's taps through the searchCollectView override that
        // takes the tapped status.
        grid->delegate = this;
        m_searchCollectView = grid;
    }
    return m_searchCollectView;
}

void ECRightsSearchViewController::viewDidLoad()
{
    ECRightsSearchPageController::viewDidLoad();
    setUp();
}

void ECRightsSearchViewController::setUp()
{
    setWindowTitle(QStringLiteral("搜索订单"));
    // The kind goes into the view model before the type's title is asked for, and before the type
    // menu can be opened and built from the same model.
    viewModel()->listType = type;
    typeBtn()->setTitle(viewModel()->selectSearchTypeName());
    listBGView()->setAutoFillBackground(true);
    listBGView()->setPalette(palette());
    addListView();
}

void ECRightsSearchViewController::addListView()
{
    ECRightsSearchCollectionView *grid = searchCollectView();
    static_cast<QGridLayout *>(listBGView()->layout())->addWidget(grid, 0, 0);
    grid->setDataList(dataList);
    grid->show();
}

void ECRightsSearchViewController::showEvent(QShowEvent *event)
{
    ECRightsSearchPageController::showEvent(event);
    // Back from a result page: no status is chosen any more and the keyboard comes up again.
    viewModel()->itemModel.reset();
    // Focus is set on the next turn of the event loop, after the show has been handled. By then
    // the field may be deleted or hidden again, so both are checked.
    QPointer<QLineEdit> field(textField());
    QTimer::singleShot(0, this, [field] {
        if (field && field->isVisible())
            field->setFocus(Qt::OtherFocusReason);
    });
}

// With no status passed, the result page falls back to searching every status.
void ECRightsSearchViewController::runSearch() { showSearchWithModel(std::nullopt); }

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
    // Overwrites any earlier choice, so a plain search after a grid tap does not carry the old
    // status along.
    model->itemModel = item;
    ECRightsSearchListViewController::Args args;
    args.listType = model->listType;
    args.itemModel = model->itemModel;
    args.selectedIndex = model->selectedIndex;
    args.searchString = model->searchString;
    args.store = m_store;
    ECRightsSearchListViewController::open(this, args);
}

#include "moc_ECRightsSearchViewController.cpp"
