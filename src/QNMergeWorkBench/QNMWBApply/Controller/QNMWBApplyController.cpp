/*
 * Shows the organisation's apps as a table with one section per product group and one row in each,
 * below a strip that leads to the search page. Table callbacks read their group from the view
 * model by section number, and a tapped tile goes to the opener. The opener reports the tap, looks
 * up the route and then either opens it directly or, for a native page, runs the version check
 * first. Those steps answer later, so each callback checks that the page still exists and that the
 * tap is still the latest one.
 */
#include "QNMWBApplyController.h"

#include "ASCollectionData.h"
#include "PZAppConfigRouter.h"
#include "PZSearchBar.h"
#include "QNMWBApplyCell.h"
#include "QNMWBApplySearchController.h"
#include "QNMWBPublicHeaderView.h"
#include "QNMergeWorkBenchStyle.h"
#include "QNNotificationCenter.h"
#include "QNPublicVersionUpdateClass.h"
#include "QNRefreshControl.h"
#include "UIView_PZ.h"

#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace {
namespace mwbs = QNMergeWorkBenchStyle;
constexpr int kApplyStripHeight = 54;
constexpr double kApplyLastFooterHeight = 10;
const char *const kApplyFooterIdentifier = "QNMWBApplyLastFooter";

// Leaves empty values out, so the event carries just the ids the entry really has.
void applyAddIfPresent(QVariantMap &params, const QString &key, const QString &value)
{
    if (!value.isEmpty())
        params.insert(key, value);
}
} // namespace

void QNMWBApplyOpener::open(QNBaseViewController *page, const QString &buttonName, const QNMWBItemBaseModel &entry)
{
    QVariantMap event{{QStringLiteral("button_name"), buttonName}};
    applyAddIfPresent(event, QStringLiteral("productId"), entry.productId);
    applyAddIfPresent(event, QStringLiteral("productVersionId"), entry.productVersionId);
    applyAddIfPresent(event, QStringLiteral("productInstanceId"), entry.productInstanceId);
    ASCollectionData::sharedASCollectionData()->collectionData(event, ASCollectionData::EventTypeCustom,
                                                               ASCollectionData::EventNameSdkTap);
    page->showLoading();
    // The entry's own parameters come first; insert then overwrites any comeFromType among them.
    QVariantMap params = entry.retParamsDic();
    params.insert(QStringLiteral("comeFromType"), QStringLiteral("workbench"));
    // Only the latest tap opens something: an older lookup answering late is dropped.
    const QNLatestRequest::Ticket ticket = m_routeRequests.next();
    // The page may be destroyed before the lookup answers. The callback also captures the opener
    // itself, which is valid as long as the page is, because the opener is a member of the page it
    // is given. An opener with a shorter life than its page would break this.
    QPointer<QNBaseViewController> self(page);
    PZAppConfigRouter::queryRouterConfig(
        entry.url(), params, true, false,
        [this, self, ticket, entry](bool found, const PZAppConfigRouterItemPtr &item, const QString &message) {
            // Tested before hideLoading, so an outdated answer leaves the indicator to the newer
            // tap's lookup.
            if (!self || !ticket.isLatest())
                return;
            self->hideLoading();
            if (!found || !item) {
                // The route table says why it found nothing; a lookup that says nothing still tells.
                self->makeToastWithMessage(message.isEmpty() ? QStringLiteral("找不到该应用，请联系客服") : message, 2);
                return;
            }
            if (item->implType == PZAppConfigRouterItemModel::Native)
                checkVersionUpdateWithItemModel(self, entry, item);
            else
                PZAppConfigRouter::handleWithRouterItem(item);
        });
}

// Second half of open() for native entries. It shows the loading indicator again, since the lookup
// has just hidden it, and opens the route once the check allows it. It may call itself again after
// waiting for a check that was already running.
void QNMWBApplyOpener::checkVersionUpdateWithItemModel(QNBaseViewController *page, const QNMWBItemBaseModel &entry,
                                                       const PZAppConfigRouterItemPtr &routerItem)
{
    page->showLoading();
    // The check belongs to the same tap, so it takes the current ticket and not a new one. Both
    // callers have just made sure that this tap is the latest.
    const QNLatestRequest::Ticket ticket = m_routeRequests.current();
    QPointer<QNBaseViewController> self(page);
    // The retry starts from the top, so if yet another check is running by then, it waits again.
    // If a newer tap came meanwhile, the waiting one is dropped.
    if (QNPublicVersionUpdateClass::versionUpdate().isChecking()) {
        // The start's own check still runs: this tap waits for it rather than being refused.
        QNPublicVersionUpdateClass::afterCurrentCheck([this, self, ticket, entry, routerItem] {
            if (self && ticket.isLatest())
                checkVersionUpdateWithItemModel(self, entry, routerItem);
            else if (self)
                self->hideLoading();
        });
        return;
    }
    QNPublicVersionUpdateClass::checkVersionUpdateWithProductId(
        entry.productId, entry.name, routerItem->bizSign, true,
        [self, ticket, routerItem](bool allowed, const std::optional<QString> &message) {
            if (!self)
                return;
            self->hideLoading();
            if (!ticket.isLatest())
                return;
            // A refusal without a text ends silently: nothing opens and no toast appears.
            if (allowed)
                PZAppConfigRouter::handleWithRouterItem(routerItem);
            else if (message && !message->isEmpty())
                self->makeToastWithMessage(*message, 2);
        });
}

// Shared by this page and the search page. A footer is built and tagged with its identifier only
// when the table has none to hand back.
QWidget *qnmwbApplyLastFooter(QNTableView *tableView)
{
    QWidget *footer = tableView->dequeueReusableHeaderFooterViewWithIdentifier(QString::fromLatin1(kApplyFooterIdentifier));
    if (!footer) {
        footer = new QWidget;
        footer->setObjectName(QString::fromLatin1(kApplyFooterIdentifier));
        QNTableView::setHeaderFooterReuseIdentifier(footer, QString::fromLatin1(kApplyFooterIdentifier));
        UIView_PZ::setBackgroundColor(footer, QBrush(Qt::white));
    }
    // Done for reused footers too, as the table may have changed its width since. The size is set
    // before the corners are rounded.
    footer->resize(tableView->width(), int(kApplyLastFooterHeight));
    UIView_PZ::setCornerRadius(footer, 8, UIRectCorner(unsigned(UIRectCorner::bottomLeft) | unsigned(UIRectCorner::bottomRight)));
    return footer;
}

QNMWBApplyController::QNMWBApplyController(QWidget *parent) : QNBaseGeneralTableController(1, parent)
{
    setWindowTitle(QStringLiteral("应用"));
}

QNMWBApplyController::~QNMWBApplyController() = default;

// Created on first use, so the table callbacks can ask for it at any time without a set-up step.
QNMWBApplyViewModel *QNMWBApplyController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<QNMWBApplyViewModel>(this);
    return m_viewModel.get();
}

// Builds the strip on the first call. The width of 375 is just a starting value; place() fits
// strip and bar to the page.
QWidget *QNMWBApplyController::searchView()
{
    if (!m_searchView) {
        m_searchView = new QWidget(this);
        m_searchView->setObjectName(QStringLiteral("applySearchStrip"));
        UIView_PZ::setBackgroundColor(m_searchView, QBrush(Qt::white));
        m_searchBar = new PZSearchBar(QRectF(14, 9, 375 - 28, 36), QStringLiteral("输入应用名称"), m_searchView);
        // The bar and its field are "F2F2F2" (the field draws on the bar): a style sheet would
        // take over the bar's own rounded painting and leave it white around the field.
        UIView_PZ::setBackgroundColor(m_searchBar, QBrush(mwbs::hex(mwbs::kInputBackground)));
        // The strip only opens the search page: the field is never edited here.
        m_searchBar->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Being transparent to the mouse does not stop keyboard focus, so that is switched off
        // separately. Clicks on the bar fall through to the strip, where the event filter catches
        // them.
        m_searchBar->searchTextFiled()->setFocusPolicy(Qt::NoFocus);
        m_searchView->installEventFilter(this);
    }
    return m_searchView;
}

void QNMWBApplyController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    QNTableView *table = tableView();
    table->setRefreshFooter(nullptr);
    table->setSeparatorColor(Qt::transparent);
    UIView_PZ::setBackgroundColor(this, QBrush(mwbs::hex(mwbs::kCardBackground)));
    // The strip must exist before place(), which lays out only what has already been created.
    searchView()->show();
    place();
    QPointer<QNMWBApplyController> self(this);
    QNNotificationCenter::defaultCenter().addObserver(this, QString::fromLatin1(kChangeOrganizationNotification),
                                                      [self](const QNNotification &) {
                                                          if (self)
                                                              self->receiveChangeOrganizationNotification();
                                                      });
}

// The strip may not have been created yet at this point; place() then positions the table alone.
void QNMWBApplyController::addSubTableview()
{
    QNTableView *table = tableView();
    table->setParent(this);
    table->show();
    place();
}

void QNMWBApplyController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    place();
}

// Can run at any moment, even from a resize before the strip or the table exists, and skips
// whichever is absent. The table takes what is left under the strip: a page 600 high gives it 546,
// one 40 high gives it 0 and not -14.
void QNMWBApplyController::place()
{
    if (m_searchView) {
        m_searchView->setGeometry(0, 0, width(), kApplyStripHeight);
        m_searchBar->setFrame(QRectF(14, 9, qMax(0, width() - 28), 36));
    }
    if (QNTableView *table = findChild<QNTableView *>())
        table->setGeometry(0, kApplyStripHeight, width(), qMax(0, height() - kApplyStripHeight));
}

bool QNMWBApplyController::eventFilter(QObject *watched, QEvent *event)
{
    // Every button's release on the strip is consumed, but only the left one opens the search.
    if (watched == m_searchView && event->type() == QEvent::MouseButtonRelease) {
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            clickSearchAction();
        return true;
    }
    return QNBaseGeneralTableController::eventFilter(watched, event);
}

void QNMWBApplyController::clickSearchAction() { m_searchPage = QNMWBApplySearchController::open(this); }

// A new organisation node makes the listed apps outdated. The reload goes through the refresh
// header where there is one and straight to loadData otherwise.
void QNMWBApplyController::receiveChangeOrganizationNotification()
{
    if (QNRefreshHeader *header = tableView()->refreshHeader())
        header->beginRefreshing();
    else
        loadData(true);
}

// Section and index are not needed, as the entry itself carries the ids and parameters the opener
// uses.
void QNMWBApplyController::clickItem(qint64, int, const QNMWBItemBaseModel &itemModel)
{
    m_opener.open(this, QStringLiteral("应用item点击"), itemModel);
}

// Each section has a single row holding all tiles of its group, so the section alone selects the
// data. The block is assigned on every call and replaces whatever the cell held; it keeps a
// guarded pointer because the cell must not call into a destroyed page.
QNTableViewCell *QNMWBApplyController::tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath)
{
    QNMWBApplyCell *cell = QNMWBApplyCell::ApplyCellWithTableView(tableView, viewModel()->groupAt(indexPath.section), indexPath.section);
    QPointer<QNMWBApplyController> self(this);
    cell->clickItemBlock = [self](qint64 section, int index, const QNMWBItemBaseModel &entry) {
        if (self)
            self->clickItem(section, index, entry);
    };
    return cell;
}

double QNMWBApplyController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    // A section without a group gets height 0; the header methods treat it alike, with height 0
    // and an empty title.
    const QNMWBApplyModelPtr group = viewModel()->groupAt(indexPath.section);
    return group ? group->calcCellHeight() : 0;
}

double QNMWBApplyController::tableViewHeightForHeaderInSection(QNTableView *, int section)
{
    const QNMWBApplyModelPtr group = viewModel()->groupAt(section);
    return group ? group->customModel().headerViewHeight : 0;
}

QWidget *QNMWBApplyController::tableViewViewForHeaderInSection(QNTableView *tableView, int section)
{
    QNMWBPublicHeaderView *header = QNMWBPublicHeaderView::headerView(tableView, 20);
    header->setUpWithType(QNMWBPublicHeaderView::TypeTitle);
    const QNMWBApplyModelPtr group = viewModel()->groupAt(section);
    header->setUpTitle(group ? group->productName : QString(), QString());
    return header;
}

double QNMWBApplyController::tableViewHeightForFooterInSection(QNTableView *, int section)
{
    // With three groups, section 2 gets 10 and sections 0 and 1 get 0.01. The view method below
    // uses the same test, so the two must change together, or the rounded footer would lose its
    // space.
    return section == viewModel()->dataList().size() - 1 ? kApplyLastFooterHeight : 0.01;
}

QWidget *QNMWBApplyController::tableViewViewForFooterInSection(QNTableView *tableView, int section)
{
    return section == viewModel()->dataList().size() - 1 ? qnmwbApplyLastFooter(tableView) : nullptr;
}

#include "moc_QNMWBApplyController.cpp"
