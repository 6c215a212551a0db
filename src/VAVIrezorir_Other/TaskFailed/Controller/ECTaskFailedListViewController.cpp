/*
 * Runs the page that lists a task's failed sends and sends them again, singly or as a batch.
 * Filter and search write their conditions into the view model and then start a header refresh;
 * when it finishes, the choice is cleared and the page is redrawn in its current mode. A choice
 * lives in three places that must agree: the list of row ids, the set of customers and the flag on
 * each row. Resends go through retrySendCoupon, and its answer ends in
 * showAlertControllerWithFailureCouponList. The task id and search mode must be set before
 * viewDidLoad, which reads both.
 */
#include "ECTaskFailedListViewController.h"
#include "ECTaskFailedResultListController.h"
#include "QNPageOpen.h"

#include "ECAlertController.h"
#include "ECTaskFailedCells.h"
#include "ECTaskFailedListFilterController.h"
#include "ECTaskPagesStyle.h"
#include "PZIphoneAdaptation.h"
#include "QNBarButtonItem.h"
#include "QNImageAsset.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNRefreshControl.h"
#include "QNSVP.h"
#include "QNString.h"
#include "UIBarButtonItem_Extension.h"

#include <QAbstractButton>
#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include "QNHandOffMap.h"

namespace {
// Height of the search strip, which layoutPage also takes off the table's height. The table starts
// at 60 in search mode, leaving a gap of 10 below the strip.
constexpr double kFailedSearchStrip = 50;

void failedToast(int type, const QString &message)
{
    QNSVP::showSVPWithType(type, message, 2, true, nullptr);
}

// The customer number typed: its leading digits (0 when it starts with none).
qint64 failedLeadingInteger(const QString &text)
{
    // Only ASCII digits count: isDigit() alone also accepts the digits of other scripts, so the
    // code point is limited as well.
    qsizetype digits = 0;
    while (digits < text.size() && text.at(digits).isDigit() && text.at(digits).unicode() < 128)
        ++digits;
    // The conversion fails on an empty prefix and on a number too large for qint64, and both give
    // 0. So "12a3" gives 12, "a12" gives 0 and a row of twenty nines gives 0.
    bool ok = false;
    const qint64 value = text.left(digits).toLongLong(&ok);
    return ok ? value : 0;
}
} // namespace

ECTaskFailedListViewController *ECTaskFailedListViewController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECTaskFailedListViewController>(from, args, animated);
}

void ECTaskFailedListViewController::setArgs(const Args &args)
{
    setMainTaskId(args.mainTaskId);
}

ECTaskFailedListViewController::ECTaskFailedListViewController(QWidget *parent)
    : QNBaseGeneralTableController(0, parent)
{
}

ECTaskFailedListViewController::~ECTaskFailedListViewController() = default;

ECTaskFailedListViewModel *ECTaskFailedListViewController::viewModel()
{
    // Made on first use, so callers go through viewModel() and not the member, which may still be
    // null.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECTaskFailedListViewModel>(this);
    return m_viewModel.get();
}

ECTaskFailedBatchBottomView *ECTaskFailedListViewController::bottomView()
{
    // Built on first use with its callback attached. Action 0 enters batch mode with an empty
    // choice; action 1 sends the rows chosen so far, passing 0 because no single row is meant.
    if (!m_bottomView) {
        m_bottomView = new ECTaskFailedBatchBottomView(this);
        QPointer<ECTaskFailedListViewController> self(this);
        m_bottomView->bottomViewBlock = [self](qint64 action) {
            if (!self)
                return;
            if (action == 0) {
                self->clearChoice();
                self->reloadWithIsBatch(true);
            } else if (action == 1) {
                self->retrySendCoupon(0);
            }
        };
    }
    return m_bottomView;
}

void ECTaskFailedListViewController::viewDidLoad()
{
    setWindowTitle(QStringLiteral("失败明细"));
    m_isBatch = false;
    // The task must be known before the base starts the first load.
    viewModel()->mainTaskId = m_mainTaskId;
    QNBaseGeneralTableController::viewDidLoad();
    addBarButtonItems();
    tableView()->setSeparatorColor(Qt::transparent);
    bottomView()->show();
    // The strip is built only here, so calling setIsSearch after the page has loaded would change
    // the layout but add no search field.
    if (m_isSearch)
        addSearchStrip();
    layoutPage();
    tableView()->reloadData();
}

void ECTaskFailedListViewController::addSubTableview()
{
    QNTableView *table = tableView();
    table->setParent(this);
    table->show();
    layoutPage();
}

void ECTaskFailedListViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    layoutPage();
}

// Places the table, the bottom bar and the search strip from the current size. It may run before
// the bar or the strip exists, hence the null checks; viewDidLoad calls it once more when they are
// in place.
void ECTaskFailedListViewController::layoutPage()
{
    const double m = PZIphoneAdaptation::isIPhoneX() ? ECTaskPagesStyle::kHomeIndicator : 0;
    const double bar = ECTaskPagesStyle::kBottomBarHeight + m;
    const double top = m_isSearch ? 60 : 10;
    const double tableHeight = height() - bar - (m_isSearch ? kFailedSearchStrip : 0);
    tableView()->setGeometry(0, int(top), width(), qMax(0, int(tableHeight)));
    if (m_bottomView) {
        // The bar takes the width given by the style and is centred, so on a wider page it does
        // not stretch to the edges.
        const double w = ECTaskPagesStyle::screenWidth();
        m_bottomView->setGeometry(int((width() - w) / 2), int(height() - bar), int(w), int(bar));
    }
    if (m_searchBgView) {
        m_searchBgView->setGeometry(0, 0, width(), int(kFailedSearchStrip));
        // With a page 375 wide the field runs from 15 to 320 (375 - 15 - 55 = 305 wide) and the
        // button starts at 322. The lower bound of 0 keeps a very narrow page from giving a
        // negative width.
        m_searchBarTextFild->setGeometry(15, 10, qMax(0, width() - 15 - 55), 30);
        m_searchBtn->setGeometry(width() - 55 + 2, 10, 50, 30);
    }
}

void ECTaskFailedListViewController::addSearchStrip()
{
    m_searchBgView = new QWidget(this);
    m_searchBgView->setAutoFillBackground(true);
    QPalette pal = m_searchBgView->palette();
    pal.setColor(QPalette::Window, Qt::white);
    m_searchBgView->setPalette(pal);
    m_searchBarTextFild = new QLineEdit(m_searchBgView);
    m_searchBarTextFild->setPlaceholderText(QStringLiteral("请输入客户编号"));
    m_searchBarTextFild->setFont(ECTaskRecordStyle::regular(15));
    m_searchBarTextFild->setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhPreferLatin);
    m_searchBarTextFild->setStyleSheet(QStringLiteral("QLineEdit { background: %1; border: none; border-radius: 5px; }")
                                           .arg(ECTaskPagesStyle::css(ECTaskRecordStyle::theme("kAssist_eight"))));
    // An always-visible 40 × 30 left view with the magnifier: the text starts 40 in.
    auto *leftView = new QLabel(m_searchBarTextFild);
    leftView->setObjectName(QStringLiteral("searchLeftView"));
    leftView->setGeometry(0, 0, 40, 30);
    leftView->setAlignment(Qt::AlignCenter);
    leftView->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("EC_cusmain_search"))));
    // Lets clicks on the magnifier through to the line edit beneath it, so they still put the
    // cursor in the field.
    leftView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_searchBarTextFild->setTextMargins(40, 0, 0, 0);
    m_searchBtn = new QPushButton(QStringLiteral("搜索"), m_searchBgView);
    m_searchBtn->setFont(ECTaskRecordStyle::regular(15));
    m_searchBtn->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: none; background: transparent; }")
                                   .arg(ECTaskPagesStyle::css(ECTaskRecordStyle::theme("kMain_three"))));
    connect(m_searchBtn, &QPushButton::clicked, this, [this] { searchAction(); });
    m_searchBgView->show();
}

void ECTaskFailedListViewController::searchAction()
{
    const QString text = m_searchBarTextFild ? m_searchBarTextFild->text() : QString();
    // An empty field stops here, before issueWid is touched, so the last search and its rows stay
    // as they are.
    if (QNString::isEmpty(text)) {
        failedToast(2, QStringLiteral("请输入客户编号"));
        return;
    }
    viewModel()->issueWid = failedLeadingInteger(text);
    tableHeaderBeginRefreshing();
}

// Rebuilds the right side of the navigation bar for the mode in force: a cancel button in batch
// mode, filter and search otherwise, and nothing on a search page outside batch mode. It has to
// run again after each change of m_isBatch or m_filterList, as it reads both.
void ECTaskFailedListViewController::addBarButtonItems()
{
    QPointer<ECTaskFailedListViewController> self(this);
    QNBarButtonItem *item = nullptr;
    // Emptied first, so that searchButton(), filterButton() and cancelBatchButton() return null
    // for buttons the new mode does not have.
    m_searchItem.clear();
    m_filterItem.clear();
    m_cancelItem.clear();
    if (m_isBatch) {
        item = UIBarButtonItem_Extension::itemWithTitle(QStringLiteral("取消"), [self](QAbstractButton *) {
            if (!self)
                return;
            self->clearChoice();
            self->reloadWithIsBatch(false);
            self->tableHeaderBeginRefreshing();
        });
        item->setParent(this);
        m_cancelItem = item;
    } else if (!m_isSearch) {
        // The icon shows whether a filter is set, so m_filterList must be updated before this
        // method is called.
        m_filterImageName = m_filterList.isEmpty() ? QStringLiteral("ECOrderMagageFilter")
                                                   : QStringLiteral("ECOrderMagageFilter_height");
        auto *container = new QWidget();
        auto *layout = new QHBoxLayout(container);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        QNBarButtonItem *filter = UIBarButtonItem_Extension::itemWithImageName(
            m_filterImageName, m_filterImageName, [self](QAbstractButton *) {
                if (self)
                    self->jumpToFilterVC();
            });
        QNBarButtonItem *search = UIBarButtonItem_Extension::itemWithImageName(
            QStringLiteral("ECSearch_Big"), QStringLiteral("ECSearch_Big"), [self](QAbstractButton *) {
                if (self)
                    self->jumpToSearchVC();
            });
        layout->addWidget(filter->customView());
        layout->addWidget(search->customView());
        container->adjustSize();
        item = new QNBarButtonItem(container, this);
        // The two inner items are only wrappers round buttons laid out in the container. As
        // children of the outer item they are deleted with it when the bar is next rebuilt.
        filter->setParent(item);
        search->setParent(item);
        m_filterItem = filter;
        m_searchItem = search;
    }
    QNNavigationViewController::setRightBarButtonItem(this, item);
    // The old item goes only after the new one is in place, and through deleteLater: the cancel
    // button's own click handler leads here, and deleting it at once would destroy the button
    // while its click is still being handled.
    if (m_barItem && m_barItem != item)
        m_barItem->deleteLater();
    m_barItem = item;
}

ECTaskFailedListFilterController *ECTaskFailedListViewController::filterViewController()
{
    if (!m_filterViewController) {
        m_filterViewController = new ECTaskFailedListFilterController(this);
        m_filterViewController->hide();
        QPointer<ECTaskFailedListViewController> self(this);
        m_filterViewController->setDidSelectFilterBlock([self](const QVariantList &filterList) {
            if (!self)
                return;
            // The list is kept twice: here for the icon and for reopening the filter page, and in
            // the view model with the other conditions. Both are set before the refresh starts.
            self->m_filterList = filterList;
            self->viewModel()->filterList = filterList;
            self->addBarButtonItems();
            self->tableHeaderBeginRefreshing();
        });
    }
    return m_filterViewController;
}

void ECTaskFailedListViewController::jumpToFilterVC()
{
    ECTaskFailedListFilterController *filter = filterViewController();
    // Hands over the filter in force each time, since the filter page is kept between openings.
    filter->setFilterList(m_filterList);
    filter->setMainTaskId(m_mainTaskId);
    filter->show();
}

QAbstractButton *ECTaskFailedListViewController::searchButton() const
{
    return m_searchItem ? qobject_cast<QAbstractButton *>(m_searchItem->customView()) : nullptr;
}

QAbstractButton *ECTaskFailedListViewController::filterButton() const
{
    return m_filterItem ? qobject_cast<QAbstractButton *>(m_filterItem->customView()) : nullptr;
}

QAbstractButton *ECTaskFailedListViewController::cancelBatchButton() const
{
    return m_cancelItem ? qobject_cast<QAbstractButton *>(m_cancelItem->customView()) : nullptr;
}

ECTaskFailedCell *ECTaskFailedListViewController::visibleCell(int row) const
{
    // The const_cast is needed because tableView() is not a const method. The result is null when
    // the table has no cell for the row or the cell is of another type.
    QNTableView *table = const_cast<ECTaskFailedListViewController *>(this)->tableView();
    return qobject_cast<ECTaskFailedCell *>(table->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(row, 0)));
}

void ECTaskFailedListViewController::jumpToSearchVC()
{
    // The new page has no parent until a navigation controller takes it. If there is none, or the
    // push did not take the page, it is deleted below so that it does not leak.
    auto *page = new ECTaskFailedListViewController();
    page->setMainTaskId(m_mainTaskId);
    page->setIsSearch(true);
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this))
        nav->pushViewController(page, true);
    if (!QNNavigationViewController::navigationControllerOf(page))
        delete page;
}

void ECTaskFailedListViewController::reloadWithIsBatch(bool isBatch)
{
    // The mode is set first because the bar buttons, the counter and the cells made by
    // reloadData() all read it. The choice is not cleared here; callers that need an empty one
    // clear it themselves.
    m_isBatch = isBatch;
    bottomView()->setIsBatch(isBatch);
    addBarButtonItems();
    if (isBatch)
        reloadRetryNumber();
    else
        bottomView()->setTotalNumber(viewModel()->totalCount());
    tableView()->reloadData();
}

void ECTaskFailedListViewController::reloadRetryNumber()
{
    if (m_isBatch)
        bottomView()->setChooseNumber(m_retryMutArr.size());
    else
        bottomView()->setTotalNumber(viewModel()->totalCount());
}

// Empties the ids, the customers and the row flags together; clearing only some would leave ticks
// without ids or count customers with no chosen row. It redraws nothing, so ticks on screen stay
// until the table reloads. The cast relies on dataList() holding only ECTaskFailedItemInfoModel
// rows.
void ECTaskFailedListViewController::clearChoice()
{
    m_retryMutArr.clear();
    m_retryCustomerMutSet.clear();
    for (const QNBaseModelPtr &row : dataList())
        std::static_pointer_cast<ECTaskFailedItemInfoModel>(row)->isChoosed = false;
}

void ECTaskFailedListViewController::tableHeaderBeginRefreshing()
{
    QNRefreshHeader *header = tableView()->refreshHeader();
    if (header && header->isRefreshing()) {
        // The running refresh carries the old conditions: ask again; only the newest answer counts.
        loadData(true);
        return;
    }
    QNBaseGeneralTableController::tableHeaderBeginRefreshing();
}

void ECTaskFailedListViewController::tableViewDidFinishTriggerHeader(bool isHeader, bool reload, bool haveMoreDatas)
{
    QNBaseGeneralTableController::tableViewDidFinishTriggerHeader(isHeader, reload, haveMoreDatas);
    if (isHeader) {
        // In batch mode reloadWithIsBatch shows the number chosen and not the total, so the total
        // is passed on here for both modes.
        bottomView()->setTotalNumber(viewModel()->totalCount());
        // The rows are new: no choice carries over, the mode does.
        clearChoice();
        reloadWithIsBatch(m_isBatch);
    } else {
        // Further rows were added below the old ones, so the choice stays valid and only the
        // number shown is refreshed.
        reloadRetryNumber();
    }
}

QNTableViewCell *ECTaskFailedListViewController::tableViewCellForRowAtIndexPath(QNTableView *,
                                                                               const QNIndexPath &indexPath)
{
    // A new cell is made for each call, not taken from a reuse queue, so no tick or callback of
    // another row can linger in it.
    auto *cell = new ECTaskFailedCell(QNTableViewCell::CellStyle::Default, QStringLiteral("ECTaskFailedCell"));
    const auto row = viewModel()->itemAt(indexPath.row);
    if (!row)
        return cell;
    cell->setBaseModel(row);
    cell->setIsBatch(m_isBatch);
    cell->setIsChoosed(row->isChoosed);
    QPointer<ECTaskFailedListViewController> self(this);
    // The callback keeps the row's id, not its index: after a reload the index could point to
    // another send, while an unknown id simply ends formatRetryArr early.
    const qint64 id = row->subTaskId;
    cell->retryBtnClickBtnClickBlock = [self, id] {
        if (self)
            self->formatRetryArr(id, nullptr);
    };
    return cell;
}

double ECTaskFailedListViewController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return ECTaskPagesStyle::kCardRowHeight;
}

void ECTaskFailedListViewController::tableViewDidSelectRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    table->deselectRowAtIndexPath(indexPath, true);
    // Outside batch mode a tap on the card does nothing more; a single resend starts from the
    // cell's own button.
    if (!m_isBatch)
        return;
    const auto row = viewModel()->itemAt(indexPath.row);
    // isRepeat is set to 1 after a successful single resend, so such a row cannot be chosen for a
    // batch.
    if (row && row->isRepeat != 1)
        formatRetryArr(row->subTaskId, visibleCell(indexPath.row));
    reloadRetryNumber();
}

void ECTaskFailedListViewController::formatRetryArr(qint64 subTaskId, ECTaskFailedCell *cell)
{
    const auto row = viewModel()->itemWithId(subTaskId);
    if (!row)
        return;
    // At the limit only a new customer is refused. With 10 customers chosen, an 11th is turned
    // away, but another row of one of the ten passes, and so does a tap that takes a chosen row
    // out again.
    if (m_retryCustomerMutSet.size() >= kMaxRetryCustomers && !m_retryCustomerMutSet.contains(row->wid)) {
        failedToast(2, QStringLiteral("最多只能选择 10 个客户"));
        return;
    }
    // The same holds for rows: with 20 chosen, a 21st is refused, while a chosen one can still be
    // unticked.
    if (m_retryMutArr.size() >= kMaxRetryRows && !m_retryMutArr.contains(row->subTaskId)) {
        failedToast(2, QStringLiteral("最多只能选择 20 个任务"));
        return;
    }
    if (!cell) {
        // A single resend of this row.
        m_retryMutArr = {row->subTaskId};
        retrySendCoupon(row->subTaskId);
        return;
    }
    row->isChoosed = !row->isChoosed;
    cell->setIsChoosed(row->isChoosed);
    if (row->isChoosed) {
        m_retryCustomerMutSet.insert(row->wid);
        m_retryMutArr.append(row->subTaskId);
        return;
    }
    m_retryMutArr.removeAll(row->subTaskId);
    // A customer leaves the set only with the last of their rows. If two rows of one customer are
    // chosen, unticking the first keeps the customer counted and unticking the second frees the
    // place. The row's own flag is already false here, so it does not count itself.
    bool customerStillChosen = false;
    for (const QNBaseModelPtr &other : dataList()) {
        const auto item = std::static_pointer_cast<ECTaskFailedItemInfoModel>(other);
        if (item->isChoosed && item->wid == row->wid) {
            customerStillChosen = true;
            break;
        }
    }
    if (!customerStillChosen)
        m_retryCustomerMutSet.remove(row->wid);
}

void ECTaskFailedListViewController::retrySendCoupon(qint64 subTaskId)
{
    // Tested before the in-flight flag is set, since returning after that point without a request
    // would block later resends.
    if (m_retryMutArr.isEmpty()) {
        failedToast(1, QStringLiteral("请选择需要重发的任务"));
        return;
    }
    if (m_retryInFlight)
        return;
    // Both callbacks must reset this, or the page would accept no further resend. The failure
    // callback leaves the choice as it is, so the same rows can be sent again.
    m_retryInFlight = true;
    QPointer<ECTaskFailedListViewController> self(this);
    viewModel()->requestRetrySendCouponWithCouponIdList(
        m_retryMutArr,
        [self, subTaskId](const QList<ECTaskFailureCouponModel> &failures) {
            if (!self)
                return;
            self->m_retryInFlight = false;
            self->showAlertControllerWithFailureCouponList(failures, subTaskId);
        },
        [self] {
            if (self)
                self->m_retryInFlight = false;
        });
}

void ECTaskFailedListViewController::showAlertControllerWithFailureCouponList(
    const QList<ECTaskFailureCouponModel> &list, qint64 subTaskId)
{
    // Reports the outcome. The list holds the sends that failed again, so an empty one means
    // success. A batch answers with an alert whose button opens the failures or refreshes the
    // page; a single resend answers with a toast.
    QPointer<ECTaskFailedListViewController> self(this);
    if (m_isBatch) {
        ECAlertController *alert = nullptr;
        if (!list.isEmpty()) {
            alert = ECAlertController::alertControllerWithTitle(
                QStringLiteral("操作完成"), QStringLiteral("批量重发部分成功，点击查看失败记录"), QStringLiteral("查看"), 1,
                true, [self, list](qint64) {
                    if (!self)
                        return;
                    // Remembered so that showEvent leaves batch mode when the user comes back from
                    // the result page.
                    self->m_isShowFailedResult = true;
                    ECTaskFailedResultListController::open(self, {list});
                });
        } else {
            alert = ECAlertController::alertControllerWithTitle(
                QStringLiteral("操作完成"), QStringLiteral("批量重发成功"), QStringLiteral("确认"), 2, true,
                [self](qint64) {
                    if (!self)
                        return;
                    self->tableHeaderBeginRefreshing();
                    self->clearChoice();
                });
        }
        alert->showFromParentVC(this);
        return;
    }
    if (!list.isEmpty()) {
        failedToast(2, list.first().reason);
    } else {
        // Found again by id: the rows may have been reloaded while the resend was under way.
        if (const auto row = viewModel()->itemWithId(subTaskId)) {
            // Marked on the local row and redrawn at once, without asking the server for the list
            // again.
            row->isRepeat = 1;
            tableView()->reloadData();
        }
        failedToast(2, QStringLiteral("重发成功"));
    }
    clearChoice();
}

void ECTaskFailedListViewController::showEvent(QShowEvent *event)
{
    QNBaseGeneralTableController::showEvent(event);
    // Each return to the page after the results were once opened leaves batch mode.
    if (!m_shownOnce) {
        m_shownOnce = true;
        return;
    }
    if (!m_isShowFailedResult)
        return;
    reloadWithIsBatch(false);
    // Ids still chosen at this point belong to the batch just sent, so the rows are out of date
    // and are loaded again. On later returns with nothing chosen, no refresh is started.
    if (!m_retryMutArr.isEmpty()) {
        clearChoice();
        tableHeaderBeginRefreshing();
    }
}

ECTaskFailedListViewController::Args ECTaskFailedListViewController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("mainTaskId", args.mainTaskId);
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECTaskFailedListViewController::handOffParameters(const QVariantMap &params)
{
    QStringList taken;
    const Args args = fromVariantMap(params, &taken);
    // Applied only when the key was given; otherwise the default 0 in Args would overwrite a task
    // id set earlier.
    if (taken.contains(QLatin1String("mainTaskId")))
        setMainTaskId(args.mainTaskId);
    return taken;
}

#include "moc_ECTaskFailedListViewController.cpp"
