/*
 * Fills a grouped table from the view model, one section to a group and one row to a product, and
 * runs the creation from a closure stored in the row's cell. The tap reports itself, shows the
 * loading overlay and sends the request; the answer hides the overlay and then either toasts the
 * message or pushes the success page with the chosen solution and the returned record. The
 * closures hold the page through a QPointer, since an answer may arrive after it is gone.
 */
#include "AMChooseAppVC.h"

#include "AMChooseAppStyle.h"
#include "AMChooseAppTVCell.h"
#include "AMChooseAppViewModel.h"
#include "AMCreateLoadingView.h"
#include "AMNetworkService.h"
#include "AMSoulutionCreateSuccessViewController.h"
#include "ASCollectionData.h"
#include "QNBarButtonItem.h"
#include "QNNavigationViewController.h"
#include "UIView_PZ.h"

#include <QJsonObject>
#include <QLabel>

namespace {
// Plain heights, not scaled to the screen. The header height is used three times, for the table's
// answer, the header widget and its label, so all must take it from here.
constexpr double kHeaderHeight = 48;
constexpr double kFooterHeight = 10;
constexpr double kAppRowHeight = 72;

// An item that shows nothing and takes no room, so the bar has no back button.
using AMChooseAppStyle::emptyBarItem;
} // namespace

AMChooseAppVC::AMChooseAppVC(QWidget *parent)
    : QNBaseGeneralTableController(1, parent)
    , m_viewModel(QNBaseViewModel::viewModelWithVC<AMChooseAppViewModel>(this))
{
    setWindowTitle(QStringLiteral("选择解决方案"));
    // Starts the page in its state without a way back; a block set later by the caller reverses
    // both settings.
    setChooseAppBackBlock(nullptr);
}

AMChooseAppVC::~AMChooseAppVC() = default;

void AMChooseAppVC::setChooseAppBackBlock(std::function<void()> block)
{
    m_chooseAppBackBlock = std::move(block);
    // The swipe and the bar item follow the same flag, so the two ways back open and close
    // together. Passing nullptr as the item takes the empty one away again.
    const bool onlyWayForward = !m_chooseAppBackBlock;
    QNNavigationViewController::setInteractivePopDisabled(this, onlyWayForward);
    QNNavigationViewController::setLeftBarButtonItem(this, onlyWayForward ? emptyBarItem(this) : nullptr);
}

QNBaseViewModel *AMChooseAppVC::viewModel()
{
    return m_viewModel.get();
}

void AMChooseAppVC::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    UIView_PZ::setBackgroundColor(this, QBrush(UIColor_PZ::shex(AMChooseAppStyle::kPageBackgroundHex)));
    QNTableView *table = tableView();
    UIView_PZ::setBackgroundColor(table, QBrush(UIColor_PZ::shex(AMChooseAppStyle::kPageBackgroundHex)));
    UIView_PZ::setBackgroundColor(table->viewport(), QBrush(UIColor_PZ::shex(AMChooseAppStyle::kPageBackgroundHex)));
    table->setSeparatorColor(Qt::white);
    // A bare widget as table header keeps 10 points of page colour above the first group.
    auto *inset = new QWidget;
    inset->setFixedHeight(10);
    table->setTableHeaderView(inset);
    table->setTableHeaderViewHeight(10);
    // A child of the page laid over its whole area; resizeEvent keeps it that size.
    auto *overlay = new AMCreateLoadingView(this);
    overlay->setGeometry(rect());
    m_createLoadingImageView = overlay;
}

void AMChooseAppVC::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    // A resize can come before viewDidLoad has made the overlay; the pointer is still null then.
    if (m_createLoadingImageView)
        m_createLoadingImageView->setGeometry(rect());
}

void AMChooseAppVC::navBackAction(QNNavigationViewController *nav, bool)
{
    // Copied before the pop, because the block must still be callable if the pop destroys the page
    // and its member with it.
    const std::function<void()> block = m_chooseAppBackBlock;
    if (nav)
        nav->popViewControllerAnimated(true);
    if (block)
        block();
}

int AMChooseAppVC::numberOfSectionsInTableView(QNTableView *)
{
    return int(m_viewModel->dataList().size());
}

int AMChooseAppVC::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    const auto groups = m_viewModel->groups();
    // Sections are counted from dataList but rows are read from groups, so an index beyond the
    // groups answers 0 rows.
    return section >= 0 && section < groups.size() ? int(groups.at(section).products.size()) : 0;
}

QNTableViewCell *AMChooseAppVC::tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<AMChooseAppTVCell>(tableView);
    const auto groups = m_viewModel->groups();
    // An index outside the current groups yields a cell without solution or action, not a read
    // past the list.
    if (indexPath.section < 0 || indexPath.section >= groups.size())
        return cell;
    const auto &products = groups.at(indexPath.section).products;
    if (indexPath.row < 0 || indexPath.row >= products.size())
        return cell;
    // Taken by value: groups is local to this call, while the closure below keeps the solution
    // until the tap and on to the answer.
    const AMSolutionInfoModel solution = products.at(indexPath.row);
    cell->setSolution(solution);
    cell->setIsLastRow(indexPath.row == products.size() - 1);
    QPointer<AMChooseAppVC> self(this);
    cell->createBlock = [self, solution] {
        if (!self)
            return;
        ASCollectionData::sharedASCollectionData()->collectionData(
            {{QStringLiteral("button_name"), QStringLiteral("立即创建点击")}}, 1, 1);
        if (self->m_createLoadingImageView) {
            // Raised first, so that it lies above the table and other siblings made or raised
            // since.
            self->m_createLoadingImageView->raise();
            self->m_createLoadingImageView->show();
        }
        // answer unjudged: a creation; its record goes to the success page, which reads each key with its default
        AMNetworkService::createMerchantWithRequestVCName(
            self->requestVCName(), solution.solutionID,
            [self, solution](bool success, const PZNetworkResponseModel &response) {
                if (!self)
                    return;
                // Hidden before the outcome is judged, so failure and success both leave the page
                // usable.
                if (self->m_createLoadingImageView)
                    self->m_createLoadingImageView->hide();
                // Both must hold: the call's own flag and the response's verdict. Either one
                // failing shows the response's message and creates no page.
                if (!success || !response.succeed()) {
                    self->makeToastWithMessage(response.message, 2);
                    return;
                }
                // Made without a parent: the navigation controller takes it on the push, and
                // without a controller it is deleted here, or it would leak.
                auto *created = new AMSoulutionCreateSuccessViewController;
                created->setSolutionCellInfo(solution);
                // If data is not a JSON object, toObject gives an empty one and the page gets an
                // empty map.
                created->setSoulutionDict(response.data.toObject().toVariantMap());
                if (auto *nav = QNNavigationViewController::navigationControllerOf(self))
                    nav->pushViewController(created, true);
                else
                    delete created;
            });
    };
    return cell;
}

double AMChooseAppVC::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return kAppRowHeight;
}

double AMChooseAppVC::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return kHeaderHeight;
}

double AMChooseAppVC::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return kFooterHeight;
}

QWidget *AMChooseAppVC::tableViewViewForHeaderInSection(QNTableView *tableView, int section)
{
    const auto groups = m_viewModel->groups();
    const int w = tableView ? tableView->viewport()->width() : width();
    auto *header = new QWidget;
    header->resize(w, int(kHeaderHeight)); // the corner mask is made for this size
    header->setBackgroundRole(QPalette::Window); // not the table viewport's Base
    UIView_PZ::setBackgroundColor(header, QBrush(Qt::white));
    UIView_PZ::setCornerRadius(header, 8, UIRectCorner::topLeft | UIRectCorner::topRight);
    auto *label = new QLabel(section >= 0 && section < groups.size() ? groups.at(section).groupName : QString(), header);
    label->setObjectName(QStringLiteral("groupName"));
    // Leaves 14 points on either side: a 375-wide table gives a label 347 wide. The lower bound of
    // 0 covers a viewport narrower than 28.
    label->setGeometry(14, 0, std::max(0, w - 28), int(kHeaderHeight));
    label->setFont(AMChooseAppStyle::brandFont(15, true));
    label->setStyleSheet(AMChooseAppStyle::sheet(AMChooseAppStyle::kTitleHex));
    return header;
}

QWidget *AMChooseAppVC::tableViewViewForFooterInSection(QNTableView *, int)
{
    auto *footer = new QWidget;
    UIView_PZ::setBackgroundColor(footer, QBrush(UIColor_PZ::shex(AMChooseAppStyle::kPageBackgroundHex)));
    return footer;
}

#include "moc_AMChooseAppVC.cpp"
