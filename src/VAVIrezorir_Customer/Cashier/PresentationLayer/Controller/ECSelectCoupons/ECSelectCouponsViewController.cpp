/*
 * Shows a searchable coupon table between a search bar and a send bar, while the view model keeps
 * both the rows and the marked choice. A tap toggles the row in the view model and reloads the
 * table, so the cells are redrawn from that choice. A search stores the key word and starts the
 * same header refresh as a pull. Sending copies the choice, hands it to sendImageTextEvent and
 * pops the page.
 */
#include "ECSelectCouponsViewController.h"

#include "ECCustomerKeypadStyle.h"
#include "ECSelectCouponsCell.h"
#include "QNNavigationViewController.h"
#include "QNPageOpen.h"
#include "QNSVP.h"

#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr int kSelectCouponsSearchHeight = 56;
constexpr int kSelectCouponsFooterHeight = 64;
} // namespace

ECSelectCouponsViewController::ECSelectCouponsViewController(QWidget *parent)
    : QNBaseGeneralTableController(0, parent)
{
}

ECSelectCouponsViewController::~ECSelectCouponsViewController() = default;

// Made on first use, because the base class can ask for it through this override before the page's
// own code does.
ECSelectCouponsViewModel *ECSelectCouponsViewController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECSelectCouponsViewModel>(this);
    return m_viewModel.get();
}

void ECSelectCouponsViewController::viewDidLoad()
{
    setWindowTitle(QStringLiteral("选择优惠券"));
    // The bars are built before the base viewDidLoad, so they are in place when the first refresh
    // starts.
    m_topSearchView = new QWidget(this);
    m_topSearchView->setObjectName(QStringLiteral("topSearchView"));
    ECCustomerKeypadStyle::setBackground(m_topSearchView, Qt::white);
    m_textView = new QLineEdit(m_topSearchView);
    m_textView->setObjectName(QStringLiteral("textView"));
    m_textView->setPlaceholderText(QStringLiteral("请输入优惠券名称"));
    m_textView->setFont(ECCustomerKeypadStyle::systemFont(14));
    m_searchButton = new QPushButton(QStringLiteral("搜索"), m_topSearchView);
    m_searchButton->setObjectName(QStringLiteral("searchButton"));
    // The button does not take the focus when clicked, so the field keeps it until search() clears
    // it.
    m_searchButton->setFocusPolicy(Qt::NoFocus);
    connect(m_textView, &QLineEdit::returnPressed, this, &ECSelectCouponsViewController::search);
    connect(m_searchButton, &QPushButton::clicked, this, &ECSelectCouponsViewController::search);
    m_footerView = new QWidget(this);
    m_footerView->setObjectName(QStringLiteral("footerView"));
    ECCustomerKeypadStyle::setBackground(m_footerView, Qt::white);
    m_sendButton = new QPushButton(QStringLiteral("发送"), m_footerView);
    m_sendButton->setObjectName(QStringLiteral("sendButton"));
    m_sendButton->setFocusPolicy(Qt::NoFocus);
    m_sendButton->setFont(ECCustomerKeypadStyle::systemFont(16));
    ECCustomerKeypadStyle::setBackground(m_sendButton, ECCustomerKeypadStyle::hex(ECCustomerKeypadStyle::kCommitEnabledHex), {QPalette::Button});
    ECCustomerKeypadStyle::setTextColor(m_sendButton, Qt::white);
    connect(m_sendButton, &QPushButton::clicked, this, &ECSelectCouponsViewController::sendAction);
    // The base starts the first refresh.
    QNBaseGeneralTableController::viewDidLoad();
    tableView()->setSeparatorColor(Qt::transparent);
    layoutViews();
}

void ECSelectCouponsViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    layoutViews();
}

// A resize can come before viewDidLoad has made the bars; the null search view then ends the call.
// It stands for the other widgets too, as they are made together.
void ECSelectCouponsViewController::layoutViews()
{
    if (!m_topSearchView)
        return;
    const int side = ECCustomerKeypadStyle::kSideMargin;
    m_topSearchView->setGeometry(0, 0, width(), kSelectCouponsSearchHeight);
    m_searchButton->setGeometry(width() - side - 56, 10, 56, kSelectCouponsSearchHeight - 20);
    // Three margins and the button's 56 come off the width: left edge, gap and right edge. With a
    // width of 375 and a margin of 15, the field is 274 wide and runs from 15 to 289, and the
    // button starts at 304.
    m_textView->setGeometry(side, 10, qMax(0, width() - 3 * side - 56), kSelectCouponsSearchHeight - 20);
    m_footerView->setGeometry(0, height() - kSelectCouponsFooterHeight, width(), kSelectCouponsFooterHeight);
    m_sendButton->setGeometry(side, 10, width() - 2 * side, ECCustomerKeypadStyle::kCommitHeight);
    QNTableView *table = tableView();
    // A page 600 high gives the table 480, from 56 down to the send bar at 536. qMax keeps the
    // height at 0 or more on a very short page.
    if (table->parentWidget() == this)
        table->setGeometry(0, kSelectCouponsSearchHeight, width(),
                           qMax(0, height() - kSelectCouponsSearchHeight - kSelectCouponsFooterHeight));
    m_topSearchView->raise();
    m_footerView->raise();
}

int ECSelectCouponsViewController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(viewModel()->dataList().size());
}

QNTableViewCell *ECSelectCouponsViewController::tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<ECSelectCouponsCell>(tableView);
    cell->currencyName = m_store.currencyName;
    const ECSelectCouponsRow row = viewModel()->rowAt(indexPath.row);
    cell->setBaseModel(row);
    // The mark comes from the view model's choice, compared by row value, not from the table's own
    // selection.
    cell->setIsSelectedImageText(viewModel()->isSelected(row));
    return cell;
}

void ECSelectCouponsViewController::tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath)
{
    // The table's highlight is dropped because the choice lives in the view model; the reload then
    // redraws the marks.
    tableView->deselectRowAtIndexPath(indexPath, true);
    viewModel()->toggle(viewModel()->rowAt(indexPath.row));
    tableView->reloadData();
}

void ECSelectCouponsViewController::search()
{
    // Stored before the empty check, so an empty search still drops the old key word. The list is
    // not reloaded then; the next refresh runs without a key word. The text is not trimmed, so
    // spaces alone count as one.
    viewModel()->keyWord = m_textView->text();
    if (m_textView->hasFocus())
        m_textView->clearFocus();
    if (viewModel()->keyWord.isEmpty()) {
        QNSVP::showSVPWithType(2, QStringLiteral("请输入搜索内容"), 2, true, {});
        return;
    }
    tableHeaderBeginRefreshing();
}

void ECSelectCouponsViewController::sendAction()
{
    // A copy, so the handler gets a stable list even if the view model's choice changes while it
    // runs.
    const QList<ECSelectCouponsRow> chosen = viewModel()->selectedFileList();
    if (chosen.isEmpty()) {
        QNSVP::showSVPWithType(2, QStringLiteral("请选择要发送的优惠券消息"), 2, true, {});
        return;
    }
    // The handler is optional and runs before the pop, while the page is still in the stack.
    // Without one the page just closes.
    if (sendImageTextEvent)
        sendImageTextEvent(chosen);
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this))
        nav->popViewControllerAnimated(true);
}

ECSelectCouponsViewController *ECSelectCouponsViewController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECSelectCouponsViewController>(from, args, animated);
}

// Clearing taken reports that no key of the map was used.
ECSelectCouponsViewController::Args ECSelectCouponsViewController::fromVariantMap(const QVariantMap &, QStringList *taken)
{
    if (taken)
        taken->clear();
    return {ECStoreContext::current()};
}

// Cells read the currency name from m_store when they are made, so the store should be set before
// the table loads; nothing is reloaded here.
void ECSelectCouponsViewController::setArgs(const Args &args)
{
    if (args.store)
        m_store = *args.store;
}

#include "moc_ECSelectCouponsViewController.cpp"
