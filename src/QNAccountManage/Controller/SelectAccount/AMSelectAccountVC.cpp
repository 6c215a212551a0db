/*
 * Fills a table with the accounts in dataList() and hands a tapped one to
 * AMSelectAccountViewModel, leaving the page when the choice succeeds or the tapped account is
 * already in use. The view model is made on first request and belongs to the page. Two flags steer
 * the flow: m_choosing blocks a second choice while one is pending, and m_refreshOnReturn, set
 * when the creation wizard opens, makes the next show event start a refresh. A finished refresh
 * comes back through tableViewDidFinishTriggerHeader(), which updates the rows first and the empty
 * state after them.
 */
#include "AMSelectAccountVC.h"
#include "QNPageOpen.h"

#include "AMSelectAccountTVCell.h"
#include "AMSelectAccountViewModel.h"
#include "AMUserInfoModel.h"
#include "ASCollectionData.h"
#include "QNAccountManageRoutes.h"
#include "QNBarButtonItem.h"
#include "QNDispatch.h"
#include "QNHexColor.h"
#include "QNImageAsset.h"
#include "QNNavigationBar.h"
#include "QNNavigationViewController.h"
#include "QNRefreshControl.h"
#include "UIBarButtonItem_Extension.h"
#include "UIScreen_PZ.h"
#include "UIView_PZ.h"
#include "AMSelectAccountStyle.h"

#include <QPointer>
#include <QShowEvent>

namespace {
// A design height: it goes through UIScreen_PZ::rateHeight() before the table gets it, while the
// top inset below is used as it stands.
constexpr double kAccountRowHeight = 54;
constexpr int kAccountTopInset = 10;
constexpr int kCustomEvent = 1;
constexpr int kTapEvent = 1;
constexpr int kPageShowEvent = 0;

void record(const QVariantMap &params, int enType)
{
    ASCollectionData::sharedASCollectionData()->collectionData(params, kCustomEvent, enType);
}
} // namespace

AMSelectAccountVC *AMSelectAccountVC::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<AMSelectAccountVC>(from, args, animated);
}

AMSelectAccountVC::AMSelectAccountVC(QWidget *parent) : AMSelectAccountVC(false, parent) {}

AMSelectAccountVC::AMSelectAccountVC(bool fd_interactivePopDisabled, QWidget *parent)
    : QNBaseGeneralTableController(0, parent), m_fd_interactivePopDisabled(fd_interactivePopDisabled)
{
    setWindowTitle(QStringLiteral("选择店铺"));
    // Set on this page for its navigation stack to read; the left item below covers the other way
    // back.
    QNNavigationViewController::setInteractivePopDisabled(this, fd_interactivePopDisabled);
    if (fd_interactivePopDisabled) {
        // No way back to a sign-in that already happened: an empty left item replaces "back".
        // An empty item: no way back, and no width taken from the title.
        auto *none = new QWidget();
        none->setFixedSize(0, 0);
        QNNavigationViewController::setLeftBarButtonItem(this, new QNBarButtonItem(none, this));
    }
    const auto user = AMUserInfoModel::userInfo();
    // With no user info this is false, so the create item appears; it is left out just for a user
    // whose record says private.
    const bool isPrivate = user && user->record.value(QStringLiteral("isMerchantPrivate")).toBool();
    if (!isPrivate) {
        // The click handler holds a guarded pointer, so a click delivered after the page is
        // destroyed does nothing.
        QPointer<AMSelectAccountVC> self(this);
        m_createItem = UIBarButtonItem_Extension::itemWithTitle(QStringLiteral("创建"), [self](QAbstractButton *) {
            if (self)
                self->openCreation();
        });
        // The page owns the item, which keeps m_createItem valid for the page's lifetime.
        m_createItem->setParent(this);
        QNNavigationViewController::setRightBarButtonItem(this, m_createItem);
    }
}

AMSelectAccountVC::~AMSelectAccountVC() = default;

AMSelectAccountViewModel *AMSelectAccountVC::viewModel()
{
    // One instance serves the whole life of the page, so the row lookup in chooseRow() and the
    // error text read after a refresh come from the same object.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<AMSelectAccountViewModel>(this);
    return m_viewModel.get();
}

void AMSelectAccountVC::viewDidLoad()
{
    // The base first: it paints the page in the common background, which this page replaces.
    QNBaseGeneralTableController::viewDidLoad();
    UIView_PZ::setBackgroundColor(this, QBrush(*QNHexColor::colorWithHexString(AMSelectAccountStyle::kPageBackgroundHex)));
    QNTableView *table = tableView();
    table->setSeparatorColor(Qt::white);
    table->setTableHeaderViewHeight(kAccountTopInset);
    UIView_PZ::setBackgroundColor(table, QBrush(*QNHexColor::colorWithHexString(AMSelectAccountStyle::kPageBackgroundHex)));
    // The base gave the viewport the common page colour of its own: the list's shows there too.
    UIView_PZ::setBackgroundColor(table->viewport(), QBrush(*QNHexColor::colorWithHexString(AMSelectAccountStyle::kPageBackgroundHex)));
}

void AMSelectAccountVC::showEvent(QShowEvent *event)
{
    QNBaseGeneralTableController::showEvent(event);
    // The list sits on a plain white bar whatever the previous page painted.
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this))
        nav->navigationBar()->setBarColor(Qt::white);
    // A one-shot flag: cleared before the refresh starts, so a later show without another visit to
    // the wizard leaves the list as it is.
    if (m_refreshOnReturn) {
        m_refreshOnReturn = false;
        tableHeaderBeginRefreshing();
    }
}

void AMSelectAccountVC::openCreation()
{
    record({{QStringLiteral("button_name"), QStringLiteral("新建店铺点击")}}, kTapEvent);
    // Accounts created in the wizard show up when the merchant comes back.
    m_refreshOnReturn = true;
    QNAccountManageRoutes::openCreationWizard(this);
}

QNTableViewCell *AMSelectAccountVC::tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<AMSelectAccountTVCell>(table);
    const int rows = int(dataList().size());
    // A row outside the list still yields a cell, but one without a model, so at() is not reached
    // with a bad index.
    if (indexPath.row >= 0 && indexPath.row < rows)
        cell->setBaseModel(dataList().at(indexPath.row));
    // The corners make the rows read as one card. With three rows, row 0 rounds its top and row 2
    // its bottom; with a single row both tests hold and that cell gets all four corners.
    if (indexPath.row == 0)
        cell->addRoundedCorners(UIRectCorner::topLeft | UIRectCorner::topRight);
    if (indexPath.row == rows - 1) {
        cell->addRoundedCorners(UIRectCorner::bottomLeft | UIRectCorner::bottomRight);
        // The last row has nothing below it to be separated from.
        cell->lineView()->hide();
    }
    return cell;
}

double AMSelectAccountVC::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return UIScreen_PZ::rateHeight(kAccountRowHeight);
}

void AMSelectAccountVC::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    chooseRow(indexPath.row);
}

void AMSelectAccountVC::chooseRow(int row)
{
    // No account for the row, or a choice still pending, ends here, before the tap is recorded;
    // ignored taps therefore stay out of the statistics.
    const auto account = viewModel()->accountAt(row);
    if (!account || m_choosing)
        return;
    record({{QStringLiteral("button_name"), QStringLiteral("店铺点击")}}, kTapEvent);
    // The account in use needs no new selection: the page just closes, and m_choosing stays false.
    if (AMSelectAccountViewModel::isCurrentAccount(*account)) {
        goBack();
        return;
    }
    // One choice at a time: a second tap while the node is fetched would store two accounts.
    m_choosing = true;
    QPointer<AMSelectAccountVC> self(this);
    AMSelectAccountViewModel::didSelectAccountMode(*account, [self](bool success, const QString &message) {
        // The page may be gone by the time the answer arrives; the guard must come before
        // m_choosing is touched.
        if (!self)
            return;
        // Released on failure as well as success, so after a failed choice the merchant can tap
        // again.
        self->m_choosing = false;
        if (!message.isEmpty())
            self->makeToastWithMessage(message);
        if (success)
            self->goBack();
    });
}

void AMSelectAccountVC::goBack()
{
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this)) {
        // Pops only while this page is on top. A late answer would otherwise close whatever page
        // had been opened over it.
        if (nav->topViewController() == this)
            nav->popViewControllerAnimated(true);
    }
}

void AMSelectAccountVC::tableViewDidFinishTriggerHeader(bool isHeader, bool reload)
{
    Q_UNUSED(isHeader);
    // Failure is reported before the queued step below; the rows already on the table are then
    // kept, as reloadData() runs only when reload is true.
    if (!reload && !viewModel()->lastErrorMessage().isEmpty())
        makeToastWithMessage(viewModel()->lastErrorMessage());
    // Queued like the base's finishing step, bound to the page.
    QNDispatch::async(this, [this, reload] {
        QNTableView *table = tableView();
        if (reload)
            table->reloadData();
        if (QNRefreshHeader *header = table->refreshHeader())
            header->endRefreshing();
        if (QNRefreshFooter *footer = table->refreshFooter())
            footer->setRefreshHidden(true);
        // Last, so that the empty view is decided from the same list the table has just been
        // given. It runs after a failed refresh too.
        updateEmptyState();
    });
}

void AMSelectAccountVC::updateEmptyState()
{
    QNTableView *table = tableView();
    if (!dataList().isEmpty()) {
        UIView_PZ::hideEmptyView(table);
        return;
    }
    // An earlier empty view is removed first, so repeated empty refreshes leave one on the table
    // and not a pile.
    UIView_PZ::hideEmptyView(table);
    UIView_PZ::showEmptyViewWithImage(table, QNImageAsset::imageNamed(QStringLiteral("am_image_selectAccount_empty")),
                                      QStringLiteral("未找到可用店铺"), QStringLiteral("该账号下没有可用的店铺，请联系管理员"),
                                      PZEmptyStatusToTop::top120);
    // Recorded each time a refresh ends with an empty list, not once per page.
    record({{QStringLiteral("page_name"), QStringLiteral("无可用店铺展示")}}, kPageShowEvent);
}

bool AMSelectAccountVC::isEmptyStateShown() const
{
    // Looks the view up by its tag, so no separate flag has to be kept in step with
    // updateEmptyState(). The cast is there to call tableView() from a const method; nothing is
    // changed.
    return UIView_PZ::viewWithTag(const_cast<AMSelectAccountVC *>(this)->tableView(), UIView_PZ::EmptyViewTag) != nullptr;
}

#include "moc_AMSelectAccountVC.cpp"
