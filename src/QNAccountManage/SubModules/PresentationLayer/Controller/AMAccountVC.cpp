/*
 * Shows the my page as a table whose rows come from AMAccountViewModel. The header card and the
 * sign-out footer are made once in initUI(), while each showing of the page rebuilds the model's
 * sections and then reloads the table, whose callbacks read counts, texts and corners straight
 * from those sections. A tap on a row opens its page or runs its action, as the row's model says.
 * Signing out asks first, sends the request and, once the answer is in, posts the logout
 * notification whether it succeeded or not.
 */
#include "AMAccountVC.h"

#include "AMAccountCentreStyle.h"
#include "AMAccountHeaderView.h"
#include "AMAccountTVCCell.h"
#include "AMAccountViewModel.h"
#include "AMNetworkService.h"
#include "AMSelAccountModel.h"
#include "AMSelectAccountVC.h"
#include "PZAlertController.h"
#include "PZButton.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNNotificationCenter.h"
#include "QNNotificationNames.h"
#include "UIFont_PZ.h"
#include "UIScreen_PZ.h"
#include "UIView_PZ.h"

#include <QPointer>
#include <QShowEvent>

namespace {
constexpr int kMyHeaderHeight = 88;
constexpr int kMyFooterHeight = 50;
constexpr int kMyLogoutHeight = 48;
constexpr double kMySectionGap = 10;

QWidget *accountGreyView(QWidget *parent = nullptr)
{
    auto *view = new QWidget(parent);
    UIView_PZ::setBackgroundColor(view, QBrush(AMAccountCentreStyle::pageColor()));
    return view;
}
} // namespace

AMAccountVC::AMAccountVC(QWidget *parent) : QNBaseTableViewController(0, parent) {}

AMAccountVC::~AMAccountVC() = default;

// Made on first use, so a table callback that comes before the first showing already finds a
// model, though one with no sections yet. The reload block holds the page weakly and only redraws;
// it does not rebuild the rows.
AMAccountViewModel *AMAccountVC::viewModel()
{
    if (!m_viewModel) {
        m_viewModel = QNBaseViewModel::viewModelWithVC<AMAccountViewModel>(this);
        QPointer<AMAccountVC> self(this);
        m_viewModel->reloadTableViewBlock = [self] {
            if (self)
                self->tableView()->reloadData();
        };
    }
    return m_viewModel.get();
}

void AMAccountVC::viewDidLoad()
{
    QNBaseTableViewController::viewDidLoad();
    initUI();
}

void AMAccountVC::initUI()
{
    const int width = int(UIScreen_PZ::width());
    QNTableView *table = tableView();

    // The card sits 10 below the table's top, on the page's grey.
    QWidget *top = accountGreyView();
    top->resize(width, AMAccountCentreStyle::kTopInset + kMyHeaderHeight);
    m_header = new AMAccountHeaderView(QRect(0, AMAccountCentreStyle::kTopInset, width, kMyHeaderHeight), top);
    UIView_PZ::setCornerRadius(m_header, AMAccountCentreStyle::kCardCornerRadius,
                               UIRectCorner(unsigned(UIRectCorner::topLeft) | unsigned(UIRectCorner::topRight)));
    connect(m_header, &AMAccountHeaderView::tapped, this, &AMAccountVC::tableHeaderViewAction);
    const std::optional<AMSelAccountModel> store = AMSelAccountModel::selectedAccountModel();
    // With no selected store the card is filled from a blank record. This happens only here:
    // showEvent() renews the rows, not the card.
    const AMSelAccountModel shown = store.value_or(AMSelAccountModel());
    // Only a store that is neither effective nor an organisation shows "已过期".
    m_header->updateWithIconImageUrl(shown.logo, shown.merchantName, shown.typeDescription,
                                     shown.isEffective || !shown.bosId.isEmpty());
    table->setTableHeaderView(top);
    table->setTableHeaderViewHeight(AMAccountCentreStyle::kTopInset + kMyHeaderHeight);

    // 10 more than the phone's 50: the button reaches 58 down, and a child here is cut at its
    // parent's edge where the phone draws it whole.
    QWidget *footer = accountGreyView();
    footer->resize(width, kMyFooterHeight + 10);
    m_logoutButton = PZButton::button(QStringLiteral("退出登录"), AMAccountCentreStyle::greyTextColor(),
                                      UIFont_PZ::barndMediumFont(16));
    m_logoutButton->setParent(footer);
    m_logoutButton->setObjectName(QStringLiteral("logoutButton"));
    m_logoutButton->setFrame(QRectF(0, 10, width, kMyLogoutHeight));
    // A plain text button: the footer's grey shows behind its text.
    UIView_PZ::setBackgroundColor(m_logoutButton, std::nullopt);
    QPointer<AMAccountVC> self(this);
    m_logoutButton->setActionBlock([self](PZButton *, int) {
        if (self)
            self->logoutBtnAction();
    });
    table->setTableFooterView(footer);
    table->setTableFooterViewHeight(kMyFooterHeight + 10);

    UIView_PZ::setBackgroundColor(table, QBrush(AMAccountCentreStyle::pageColor()));
    // A scroll area's viewport is a widget of its own that covers the middle of the table, so it
    // needs the grey as well.
    UIView_PZ::setBackgroundColor(table->viewport(), QBrush(AMAccountCentreStyle::pageColor()));
}

void AMAccountVC::showEvent(QShowEvent *event)
{
    QNBaseTableViewController::showEvent(event);
    // A spontaneous event comes from the window system, for example when a minimised window is
    // restored. The page was not newly opened then, so the rows are kept.
    if (event->spontaneous())
        return;
    // The model comes first: reloadData() makes the table ask for counts and cells, and these are
    // answered from the sections built here.
    viewModel()->reloadDataList();
    tableView()->reloadData();
}

AMAccountTVCCell *AMAccountVC::cellAt(int section, int row) const
{
    // The table accessor is not const, hence the cast. The result is null when the table gives no
    // cell, or one of another type.
    auto *self = const_cast<AMAccountVC *>(this);
    return qobject_cast<AMAccountTVCCell *>(self->tableView()->cellForRowAtIndexPath({section, row}));
}

int AMAccountVC::numberOfSectionsInTableView(QNTableView *)
{
    // Zero until the first rebuild, two afterwards.
    return int(viewModel()->sections().size());
}

int AMAccountVC::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    const auto &sections = viewModel()->sections();
    // An unknown section answers 0 rows, so a stale index cannot reach at().
    return section >= 0 && section < sections.size() ? int(sections.at(section).size()) : 0;
}

QNTableViewCell *AMAccountVC::tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<AMAccountTVCCell>(table);
    // No range check here: at() relies on the table asking only for rows within the counts given
    // above. The sections must therefore not change without a reload of the table.
    const auto &section = viewModel()->sections().at(indexPath.section);
    const auto &model = section.at(indexPath.row);
    // The line at a row's top divides it from the row above, so the first row of a group has none.
    cell->topLine()->setHidden(indexPath.row == 0);
    cell->updateTitle(model->title, model->subTitle, model->hiddenRightArrow);
    // In the second group "关于" gets the top corners and "清空缓存" the bottom ones. In the first group
    // only the last row, the privacy one, is rounded, and the rows between stay square.
    unsigned corners = 0;
    // The first group's top corners are the store card's.
    if (indexPath.row == 0 && indexPath.section > 0)
        corners = unsigned(UIRectCorner::topLeft) | unsigned(UIRectCorner::topRight);
    else if (indexPath.row == section.size() - 1)
        corners = unsigned(UIRectCorner::bottomLeft) | unsigned(UIRectCorner::bottomRight);
    // Set for square rows too, with 0, so a cell that had been rounded for another row would not
    // keep its corners.
    cell->setRoundedCorners(corners);
    return cell;
}

double AMAccountVC::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return AMAccountCentreStyle::kRowHeight;
}

double AMAccountVC::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return kMySectionGap;
}

QWidget *AMAccountVC::tableViewViewForFooterInSection(QNTableView *, int)
{
    // A new view without a parent for each gap; it shows the page's grey between the white groups.
    return accountGreyView();
}

void AMAccountVC::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const auto &sections = viewModel()->sections();
    if (indexPath.section < 0 || indexPath.section >= sections.size()
        || indexPath.row < 0 || indexPath.row >= sections.at(indexPath.section).size())
        return;
    // The shared pointer is copied, not referenced: a row's action may lead to a rebuild that
    // clears the sections, and the copy keeps the model and its block alive until the tap is done.
    const AMAccountViewModel::Row model = sections.at(indexPath.section).at(indexPath.row);
    // A row of any other type, or an action row with an empty block, ignores the tap.
    if (model->tapActionType == AMAccountTVCCellModel::TapOpenPage)
        QNJumpVCViewModel::viewController(this, model->vcName, QVariantMap());
    else if (model->tapActionType == AMAccountTVCCellModel::TapRunAction && model->tapActionBlock)
        model->tapActionBlock();
}

void AMAccountVC::tableHeaderViewAction()
{
    // Outside a navigation stack there is nowhere to push the store selection, so the tap does
    // nothing.
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this))
        nav->pushViewController(new AMSelectAccountVC(false), true);
}

void AMAccountVC::logoutBtnAction()
{
    QPointer<AMAccountVC> self(this);
    PZAlertController::alertWithMessage(
        QStringLiteral("是否退出登录"), QStringLiteral("取消"), QStringLiteral("确定"), [self](PZButton *, int index) {
            // Confirm arrives as -1; any other index keeps the user signed in and sends nothing.
            if (index != -1)
                return;
            // The page may be gone by the time the user confirms. That skips only the loading
            // display; the request is still sent.
            if (self)
                self->showLoading();
            // answer unjudged: signing out ends the session whatever the answer; only its message is shown on failure
            AMNetworkService::logoutWithRequestVCName(
                QStringLiteral("AMAccountVC"), [self](bool success, const PZNetworkResponseModel &response) {
                    // The page is checked again because it may go away while the request runs. Its
                    // loading display and toast are dealt with before the notification is posted,
                    // and nothing touches the page afterwards, whatever the observers do with it.
                    if (self) {
                        self->hideLoading();
                        if (!success)
                            self->makeToastWithMessage(response.message);
                    }
                    // The local session ends whatever the server answered: a user who asked to
                    // sign out must not stay signed in on this device because the network failed.
                    QNNotificationCenter::defaultCenter().postNotificationName(QNAccountLogoutNotificationName);
                });
        });
}

#include "moc_AMAccountVC.cpp"
