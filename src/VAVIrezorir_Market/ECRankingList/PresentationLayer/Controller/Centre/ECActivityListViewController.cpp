/*
 * Shows one status's activity cards, with the group event's banner above them on the tab that has
 * no status. The cards and the banner come through two view models made on first use, and their
 * answers arrive in callbacks that first check that the page still exists. The last banner answer
 * is kept in m_entryModel, which a later tap reads to build the web address. A tap on a card looks
 * at the activity's ranking types to decide between the detail page and a notice.
 */
#include "ECActivityListViewController.h"

#include "ECActivityCell.h"
#include "ECGroupActivityListHeaderView.h"
#include "QNBuildSettings.h"
#include "ECActivityDetailViewController.h"
#include "ECGroupActivityDetailWebController.h"
#include "QNNetworkGlobal.h"
#include "QNSVP.h"
#include "QNScreen.h"
#include "QNString.h"
#include "QNTableView.h"
#include "QNUrlPolicy.h"
#include "WBAESUtil.h"


ECActivityListViewController::ECActivityListViewController(std::optional<int> status, QWidget *parent)
    : QNBaseGeneralTableController(0, parent)
    , m_status(status)
{
}

ECActivityListViewController::~ECActivityListViewController() = default;

ECActivityViewModel *ECActivityListViewController::viewModel()
{
    if (!m_viewModel) {
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECActivityViewModel>(this);
        // The status goes in as soon as the view model is made, so no load can run without the
        // filter. reloadActivityListUI() reads it from there as well.
        m_viewModel->status = m_status;
    }
    return m_viewModel.get();
}

ECActivityEntryViewModel *ECActivityListViewController::groupViewModel()
{
    if (!m_groupViewModel)
        m_groupViewModel = QNBaseViewModel::viewModelWithVC<ECActivityEntryViewModel>(this);
    return m_groupViewModel.get();
}

ECGroupActivityListHeaderView *ECActivityListViewController::headerView()
{
    // m_headerView is a QPointer, so it turns null when the table deletes a dropped banner, and
    // the next call here builds a new one.
    if (!m_headerView) {
        m_headerView = new ECGroupActivityListHeaderView(this);
        const double width = QNScreen::mainScreenWidth();
        // The picture area is 40 narrower than the screen and has a 16:15 shape, with 70 more in
        // height around it. For a width of 375 that is 70 + 335 * 15 / 16 = 384.06, cut to 384.
        m_headerView->setGeometry(0, 0, int(width), int(70 + (width - 40) * 15 / 16));
        m_headerView->hide();
        connect(m_headerView, &ECGroupActivityListHeaderView::tapped, this,
                &ECActivityListViewController::tap_gestureRecognizer);
    }
    return m_headerView;
}

void ECActivityListViewController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    tableView()->setSeparatorColor(Qt::transparent);
    tableView()->reloadData();
}

void ECActivityListViewController::addSubTableview()
{
    QNTableView *table = tableView();
    table->setParent(this);
    // qMax keeps the height from going negative while the page is less than 10 high.
    table->setGeometry(0, 10, width(), qMax(0, height() - 10));
    table->show();
}

void ECActivityListViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    // The cards start 10 below the tab bar.
    if (tableView()->parentWidget() == this)
        tableView()->setGeometry(0, 10, width(), qMax(0, height() - 10));
}

void ECActivityListViewController::loadData(bool isHeader)
{
    QPointer<ECActivityListViewController> self(this);
    // isHeader travels with the request, so the table ends the same kind of loading that it began.
    // The failure path passes false for the reload and has no "more" value to hand on.
    viewModel()->loadDatas(
        isHeader,
        [self, isHeader](bool more) {
            if (self)
                self->tableViewDidFinishTriggerHeader(isHeader, true, more);
        },
        [self, isHeader] {
            if (self)
                self->tableViewDidFinishTriggerHeader(isHeader, false);
        });
}

void ECActivityListViewController::reloadActivityListUI()
{
    // This tests whether a status is present, not its value: a status of 0 would still count as a
    // filtered tab and show no banner.
    if (viewModel()->status) {
        showBanner(false);
        return;
    }
    // Each call takes a new ticket, which makes the earlier ones stale. Both callbacks check it,
    // so a late failure of an old request can't take down the banner of a newer answer.
    const QNLatestRequest::Ticket generation = m_entryRequests.next();
    QPointer<ECActivityListViewController> self(this);
    groupViewModel()->requestGroupActivityConfigSuccessBlock(
        [self, generation](const ECGroupActivityEntryModelPtr &entry) {
            if (!self || !generation.isLatest())
                return;
            // Stored before the banner is decided, so a tap uses the address from the same answer
            // as the picture. A null entry resets it to a default model, and no older address
            // lingers.
            self->m_entryModel = entry ? *entry : ECGroupActivityEntryModel();
            const bool show = self->m_entryModel.isShowActivityEnterImg != 0
                && !QNString::isEmpty(self->m_entryModel.activityEnterImgUrl);
            // The banner is installed first, and headerView() then returns that same object to
            // take the picture.
            self->showBanner(show);
            if (show)
                self->headerView()->setActivityImageUrl(self->m_entryModel.activityEnterImgUrl);
        },
        [self, generation](const QString &) {
            if (self && generation.isLatest())
                self->showBanner(false);
        });
}

void ECActivityListViewController::showBanner(bool show)
{
    QNTableView *table = tableView();
    if (show) {
        ECGroupActivityListHeaderView *banner = headerView();
        // The table is left alone when the banner is already its header; only the picture address
        // is set again by the caller.
        if (table->tableHeaderView() != banner)
            table->setTableHeaderView(banner);
    } else if (table->tableHeaderView()) {
        table->setTableHeaderView(nullptr);
    }
}

QString ECActivityListViewController::groupActivityAddress(const QString &h5Url, const QString &wid)
{
    // Without the event's address there is no page to open ("&guiderId=…" alone loads nothing).
    if (QNString::isEmpty(h5Url))
        return QString();
    // The event's address as the server gave it, then the two fields as text: the event page
    // reads them so, whatever its address holds. The enciphered id is URL-safe Base64.
    const QString key = QString::fromLatin1(QNBuildSettings::QNGroupActivityGuiderKey);
    const QString guiderId = WBAESUtil::encrypt(wid, key);
    // Both fields are joined with "&", so an address ending in "?id=7" comes out ending in
    // "?id=7&guiderId=<cipher text>&channel=ios".
    return h5Url + QStringLiteral("&guiderId=") + guiderId + QStringLiteral("&channel=ios");
}

void ECActivityListViewController::tap_gestureRecognizer()
{
    // Built at the moment of the tap from the stored entry and the session's present user, so a
    // change of user since the banner came up is taken into account.
    const QString address = groupActivityAddress(m_entryModel.activityH5Url, QNNetworkGlobal::sharedInstance().wid());
    if (address.isEmpty())
        return;
    ECGroupActivityDetailWebController::open(this, {.webPath = address});
}

ECActivityCell *ECActivityListViewController::cellAt(int row)
{
    return qobject_cast<ECActivityCell *>(tableView()->cellForRowAtIndexPath({0, row}));
}

int ECActivityListViewController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(viewModel()->dataList().size());
}

QNTableViewCell *ECActivityListViewController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                             const QNIndexPath &indexPath)
{
    auto *cell = ECActivityCell::cellFromTableView<ECActivityCell>(table);
    // The table gets a cell even when no activity is found for the row; only the filling is
    // skipped.
    if (const ECactivityInfoModelPtr activity = viewModel()->activityAt(indexPath.row))
        cell->setBaseModel(activity);
    return cell;
}

double ECActivityListViewController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return ECActivityCell::rowHeight();
}

void ECActivityListViewController::tableViewDidSelectRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    table->deselectRowAtIndexPath(indexPath, true);
    const ECactivityInfoModelPtr activity = viewModel()->activityAt(indexPath.row);
    if (!activity)
        return;
    bool opened = false;
    // The whole list is walked, but the detail page opens at most once. With the types amount,
    // open card and one unknown, the page opens for the first, the second does nothing more, and
    // the third brings up the upgrade message. An empty list does nothing.
    for (const ECactivityRankTypeModel &rank : activity->rankTypeList) {
        if (rank.rankType == ECActivityRankType::kAmount || rank.rankType == ECActivityRankType::kOpenCard) {
            if (!opened) {
                opened = true;
                ECActivityDetailViewController::open(this, {activity->activityId});
            }
        } else {
            QNSVP::showSVPWithType(1, QStringLiteral("暂不支持该活动，请升级最新版本"), 2, true, {});
        }
    }
}

#include "moc_ECActivityListViewController.cpp"
