/*
 * Places a search bar above an embedded list page in search mode and forwards the entered text to
 * that page's setSearchValue(). setArgs() must come before the view loads, because the title and
 * the list's arguments are each read only once.
 */
#include "ECPerformanceOrderSearchController.h"

#include "ECPerformanceOrderListController.h"
#include "ECSearchBarView.h"
#include "QNPageOpen.h"

namespace {
constexpr int kPosBarHeight = 50;
} // namespace

ECPerformanceOrderSearchController *ECPerformanceOrderSearchController::open(QWidget *from, const Args &args)
{
    return qnOpenPage<ECPerformanceOrderSearchController>(from, args);
}

ECPerformanceOrderSearchController::ECPerformanceOrderSearchController(QWidget *parent) : QNBaseViewController(parent)
{
}

void ECPerformanceOrderSearchController::setArgs(const Args &args)
{
    performanceType = args.performanceType;
    // An absent guide becomes a null string, which listController() later turns back into an unset
    // option.
    guiderWid = args.guiderWid.value_or(QString());
    m_store = args.store;
}

void ECPerformanceOrderSearchController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    setWindowTitle(performanceType != 0 ? QStringLiteral("搜索商品提成明细") : QStringLiteral("搜索业绩明细"));
    addSearchView();
    addListView();
}

// The list gets its arguments on creation, before addListView() loads its view, so it starts in
// search mode and sends no request of its own.
ECPerformanceOrderListController *ECPerformanceOrderSearchController::listController()
{
    if (!m_listController) {
        auto *list = new ECPerformanceOrderListController(this);
        ECPerformanceOrderListController::Args args;
        args.performanceType = performanceType;
        if (!guiderWid.isNull())
            args.guiderWid = guiderWid;
        args.isSearch = true;
        args.store = m_store;
        list->setArgs(args);
        m_listController = list;
    }
    return m_listController;
}

void ECPerformanceOrderSearchController::addSearchView()
{
    m_searchBar = new ECSearchBarView(this);
    m_searchBar->setPlaceholder(QStringLiteral("请输入商品名称/交易号/客户昵称"));
    m_searchBar->setEmptyCanSearch(false);
    QPointer<ECPerformanceOrderSearchController> self(this);
    m_searchBar->searchActionCallback = [self](const QString &text) {
        // The bar is created before the list, so the callback checks for both the page and the
        // list.
        if (self && self->m_listController)
            self->m_listController->setSearchValue(text);
    };
    m_searchBar->setGeometry(0, 0, width(), kPosBarHeight);
    m_searchBar->show();
}

void ECPerformanceOrderSearchController::addListView()
{
    ECPerformanceOrderListController *list = listController();
    list->loadViewIfNeeded();
    // The qMax stops the height from going negative: a page 30 high gives 0, not -20.
    list->setGeometry(0, kPosBarHeight, width(), qMax(0, height() - kPosBarHeight));
    list->show();
}

void ECPerformanceOrderSearchController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    // A resize can come before viewDidLoad() has created the bar and the list; each is placed only
    // once it exists.
    if (m_searchBar)
        m_searchBar->setGeometry(0, 0, width(), kPosBarHeight);
    if (m_listController)
        m_listController->setGeometry(0, kPosBarHeight, width(), qMax(0, height() - kPosBarHeight));
}

#include "moc_ECPerformanceOrderSearchController.cpp"
