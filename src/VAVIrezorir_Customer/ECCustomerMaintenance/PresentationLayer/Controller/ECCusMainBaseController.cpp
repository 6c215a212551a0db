/*
 * Gives a customer list its search bar, footer, loading rules and empty text, and opens the search
 * page with a second list of the same class. The view model's isFromSearchController tells the two
 * lists apart: the ordinary one has the bar and refreshes by itself, the search copy refreshes
 * through loadDataWithSearchKey. Automatic refreshes pass through beginBaseRefresh, which turns
 * the copy away, while a search goes straight to the base class.
 */
#include "ECCusMainBaseController.h"

#include "ECCusmainSearchBar.h"
#include "ECCusmainSearchController.h"
#include "ECCusmainStyle.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"

#include <QShowEvent>
#include <QVBoxLayout>

ECCusMainBaseController::ECCusMainBaseController(QWidget *parent) : QNBaseGeneralTableController(0, parent) {}

ECCusMainBaseController::~ECCusMainBaseController() = default;

std::unique_ptr<ECCusmainBaseViewModel> ECCusMainBaseController::makeViewModel()
{
    return QNBaseViewModel::viewModelWithVC<ECCusmainBaseViewModel>(this);
}

ECCusmainBaseViewModel *ECCusMainBaseController::viewModel()
{
    // Made on first use and not in the constructor, because a virtual call there would run this
    // class's makeViewModel instead of the subclass's.
    if (!m_viewModel)
        m_viewModel = makeViewModel();
    return m_viewModel.get();
}

void ECCusMainBaseController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    configureTableViewHeader();
    configureTableViewFooter();
}

void ECCusMainBaseController::configureTableViewHeader()
{
    QNTableView *table = tableView();
    table->setSeparatorColor(Qt::transparent);
    // Read once while the view loads, so a list meant as the search copy must carry the flag
    // before then.
    if (viewModel()->isFromSearchController)
        return;
    auto *header = new QWidget;
    auto *bar = ECCusmainSearchBar::xibView(header);
    bar->setSearchPlaceholder(viewModel()->searchPlaceholder);
    QPointer<ECCusMainBaseController> self(this);
    bar->didClickSearchBarBlock = [self] {
        if (self)
            self->didClickSearchBarAction();
    };
    header->setFixedHeight(kSearchHeaderHeight);
    table->setTableHeaderView(header);
    table->setTableHeaderViewHeight(kSearchHeaderHeight);
    auto *fill = new QVBoxLayout(header);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(bar);
    m_searchBar = bar;
}

void ECCusMainBaseController::configureTableViewFooter()
{
    // Set for the ordinary list and the search copy alike.
    auto *footer = new QWidget;
    footer->setFixedHeight(kFooterHeight);
    tableView()->setTableFooterView(footer);
    tableView()->setTableFooterViewHeight(kFooterHeight);
}

void ECCusMainBaseController::tableHeaderBeginRefreshing()
{
    // Such a list is loaded from showEvent; obeying this call as well could load it twice.
    if (refreshOnAppear)
        return;
    beginBaseRefresh();
}

void ECCusMainBaseController::beginBaseRefresh()
{
    // The copy in the search page loads only when searched.
    if (viewModel()->isFromSearchController)
        return;
    // The base version is named outright. Going through the override above would return at once
    // for a list with refreshOnAppear, and its showEvent would load nothing.
    QNBaseGeneralTableController::tableHeaderBeginRefreshing();
}

void ECCusMainBaseController::showEvent(QShowEvent *event)
{
    QNBaseGeneralTableController::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored, and do not count as a new appearance.
    if (refreshOnAppear && !event->spontaneous())
        beginBaseRefresh();
}

void ECCusMainBaseController::loadDataWithSearchKey(const QString &searchKey)
{
    // Never null from here on: a search was made, even an empty one.
    viewModel()->searchKey = searchKey.isNull() ? QStringLiteral("") : searchKey;
    // Bypasses beginBaseRefresh, which would turn away the very copy this search is for.
    QNBaseGeneralTableController::tableHeaderBeginRefreshing();
}

ECCusMainBaseController *ECCusMainBaseController::getSubViewControllerOfSearchControllerWithVc(ECCusMainBaseController *vc)
{
    if (!vc)
        return nullptr;
    // Builds the run-time class of vc, so a subclass gets its own kind of list. This works only
    // when that class has a Q_INVOKABLE constructor callable without arguments; otherwise the
    // result is null and so is the return value.
    QObject *made = vc->metaObject()->newInstance();
    auto *list = qobject_cast<ECCusMainBaseController *>(made);
    if (!list) {
        delete made;
        return nullptr;
    }
    // Each list keeps a view model of its own and only the search state is carried over, so
    // searching in the copy leaves the rows of the first list alone.
    vc->viewModel()->copySearchStateTo(list->viewModel());
    list->setStore(vc->m_store);
    return list;
}

void ECCusMainBaseController::didClickSearchBarAction()
{
    // The new list has no parent yet, and a parent is the sign that the search page took it. The
    // QPointer covers the case that the list is already destroyed when open returns.
    QPointer<ECCusMainBaseController> results = getSubViewControllerOfSearchControllerWithVc(this);
    QWidget *pushed = ECCusmainSearchController::open(
        this, {viewModel()->getTitleOfSearchController(), results.data(),
               viewModel()->getInputPlaceholderOfSearchController()});
    // The search page owns the list it embeds; a list nobody took is dropped.
    if (!pushed && results && !results->parent())
        delete results.data();
}

bool ECCusMainBaseController::descriptionIsMarkupForEmptyDataSet(QNTableView *)
{
    // Must agree with descriptionForEmptyDataSet, which returns HTML for the search copy and the
    // list's own text otherwise.
    return viewModel()->isFromSearchController;
}

QString ECCusMainBaseController::descriptionForEmptyDataSet(QNTableView *)
{
    if (!viewModel()->isFromSearchController)
        return noDataShowDetailContent();
    const ECCusmainBaseViewModel::EmptyText empty = viewModel()->getEmptyAttrutedString();
    const auto run = [](const QString &text, const QColor &color) {
        // The searched text can be part of this string, so it is escaped: a typed "<" shows as
        // itself and does not start a tag.
        return QStringLiteral("<span style=\"color:%1;font-size:13px;\">%2</span>").arg(color.name(), text.toHtmlEscaped());
    };
    const QColor plain = ECCusmainStyle::hex(ECCusmainStyle::kEmptyTextHex);
    QString html = QStringLiteral("<span style=\"white-space:pre-wrap\">");
    // The text is cut into three runs around the key. For "AB key CD" with location 3 and length 3
    // they are "AB ", "key" and " CD", the middle one in the theme colour. The pre-wrap span keeps
    // the spaces at the cuts.
    html += run(empty.text.left(empty.keyLocation), plain);
    html += run(empty.text.mid(empty.keyLocation, empty.keyLength), ECCusmainStyle::theme(ECCusmainStyle::kMainOneId));
    html += run(empty.text.mid(empty.keyLocation + empty.keyLength), plain);
    return html + QStringLiteral("</span>");
}

#include "moc_ECCusMainBaseController.cpp"
