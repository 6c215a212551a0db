/*
 * Runs the filter page: it builds the bars and the table, has the view model fetch the conditions
 * and passes the outcome to filiterBlock. A chip tap travels from the cell through chipTapped to
 * clickFiliterItem, where the view model's answer leads to nothing, to a redraw of some chips, or
 * to a request for sub-conditions that ends in the drop-down. Cells and headers are filled from
 * the view model's records, so they can be rebuilt at will. Each showing puts the page in a new
 * navigation stack, and dismissFromFiliter takes it out before that stack is deleted.
 */
#include "ECNRGoodsFiliterController.h"

#include "ECNRGoodsFiliterBottomView.h"
#include "ECNRGoodsFiliterCollectionViewCell.h"
#include "ECNRGoodsFiliterSectionHeaderView.h"
#include "ECNRGoodsFiliterStyle.h"
#include "ECNRGoodsFiliterTableViewCell.h"
#include "ECNRGoodsSubFiliter.h"
#include "QNButton.h"
#include "QNClock.h"
#include "QNImageAsset.h"
#include "QNNavigationViewController.h"
#include "QNPresenPushPopManage.h"
#include "QNSVP.h"
#include "QNTableView.h"
#include "UIAlertController_PZ.h"

#include <QLabel>

namespace NRGFS = ECNRGoodsFiliterStyle;

namespace {
// Chip taps closer together than this are one tap.
constexpr qint64 kNRFiliterTapGapMs = 1000;
} // namespace

ECNRGoodsFiliterController::ECNRGoodsFiliterController(QWidget *parent) : QNBaseGeneralTableController(1, parent) {}

ECNRGoodsFiliterController::~ECNRGoodsFiliterController()
{
    if (m_subFiliter)
        m_subFiliter->deleteLater();
    // Gone while shown: the stack it sat in goes too (unless that stack is what is going).
    QWidget *navigation = m_navigation.data();
    // metaObject() is virtual, so a stack already in its base destructor no longer answers as a
    // QNNavigationViewController and is left alone here.
    if (navigation && navigation->metaObject()->inherits(&QNNavigationViewController::staticMetaObject)
        && navigation->isAncestorOf(this)) {
        // The page leaves the stack before the stack is hidden, so that hiding does not reach a
        // half-destroyed child.
        setParent(nullptr);
        navigation->hide();
        navigation->deleteLater();
    }
}

ECNRGoodsFiliterViewModel *ECNRGoodsFiliterController::viewModel()
{
    // Made on first use, so the owner can fill in the view model before the page's view has
    // loaded.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECNRGoodsFiliterViewModel>(this);
    return m_viewModel.get();
}

QWidget *ECNRGoodsFiliterController::statusBarView()
{
    // The title label and the close button are made together with the bar; layoutParts relies on
    // this and tests only m_statusBarView.
    if (!m_statusBarView) {
        m_statusBarView = new QWidget(this);
        m_statusBarView->setObjectName(QStringLiteral("statusBarView"));
        NRGFS::setBackground(m_statusBarView, NRGFS::white());
        m_titleLabel = new QLabel(QStringLiteral("筛选"), m_statusBarView);
        m_titleLabel->setAlignment(Qt::AlignCenter);
        m_titleLabel->setFont(NRGFS::systemFont(NRGFS::kTitleFontSize, true));
        m_closeButton = new QNButton(m_statusBarView);
        m_closeButton->setObjectName(QStringLiteral("closeButton"));
        m_closeButton->setImage(QNImageAsset::imageNamed(QStringLiteral("ECNRGoods_Fitter_close")));
        // The title label spans the whole bar, so the button has to lie above it to receive
        // clicks.
        m_closeButton->raise();
        connect(m_closeButton, &QAbstractButton::clicked, this, &ECNRGoodsFiliterController::dismissFromFiliter);
    }
    return m_statusBarView;
}

ECNRGoodsFiliterBottomView *ECNRGoodsFiliterController::bottomView()
{
    if (!m_bottomView) {
        m_bottomView = ECNRGoodsFiliterBottomView::xibView();
        m_bottomView->setParent(this);
        QPointer<ECNRGoodsFiliterController> self(this);
        m_bottomView->bottomViewBlock = [self](int tag) {
            if (self)
                self->bottomButtonAction(tag);
        };
    }
    return m_bottomView;
}

void ECNRGoodsFiliterController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    QNTableView *table = tableView();
    table->setSeparatorColor(Qt::transparent);
    NRGFS::setBackground(table->viewport(), NRGFS::white());
    table->setTableFooterViewHeight(0);
    NRGFS::setBackground(this, NRGFS::white());
    statusBarView()->show();
    bottomView()->show();
    layoutParts();
}

void ECNRGoodsFiliterController::addSubTableview()
{
    QNTableView *table = tableView();
    table->setParent(this);
    table->show();
    // The bars may not have been made yet; layoutParts skips the parts that are missing, and
    // viewDidLoad runs it again at its end.
    layoutParts();
}

void ECNRGoodsFiliterController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event); // the table lies between the bars, not over the page
    layoutParts();
}

void ECNRGoodsFiliterController::layoutParts()
{
    const int w = width();
    const int h = height();
    const int s = NRGFS::statusBarHeight();
    const int b = NRGFS::bottomInset();
    if (m_statusBarView) {
        m_statusBarView->setGeometry(0, 0, w, s + NRGFS::kNavHeight);
        m_titleLabel->setGeometry(0, s, w, NRGFS::kNavHeight);
        m_closeButton->setGeometry(NRGFS::kCloseX, s, NRGFS::kCloseSize, NRGFS::kCloseSize);
    }
    // The table is looked up among the direct children because a resize can come before it has
    // been added. Its height is what the two bars and the insets leave, held at 0 on a page too
    // short for them.
    if (QNTableView *table = findChild<QNTableView *>(QString(), Qt::FindDirectChildrenOnly))
        table->setGeometry(0, s + NRGFS::kNavHeight, w, qMax(0, h - s - NRGFS::kNavHeight - NRGFS::kBottomBarHeight - b));
    if (m_bottomView)
        m_bottomView->setGeometry(0, h - NRGFS::kBottomBarHeight - b, w, NRGFS::kBottomBarHeight + b);
}

void ECNRGoodsFiliterController::presentFrom(QWidget *opener)
{
    // A second call while the page is shown does nothing.
    if (m_navigation)
        return;
    // The owner is the widget the page returns to on closing. The first opener stays the owner
    // until it is destroyed; the QPointer is then null and the next showing picks a new one.
    if (!m_owner)
        m_owner = opener ? opener : parentWidget();
    loadViewIfNeeded();
    QWidget *root = UIAlertController_PZ::rootViewControllerOf(UIAlertController_PZ::window());
    QWidget *top = UIAlertController_PZ::getCurrentVCFromVc(root);
    // The topmost page is preferred, then the window's root, then the opener. With none of them
    // the call ends with m_navigation still null, so a later call can try again.
    QWidget *presenting = top ? top : (root ? root : opener);
    if (!presenting)
        return;
    auto *navigation = new QNNavigationViewController(this);
    navigation->setNavigationBarHidden(true);
    m_navigation = navigation;
    auto *manage = new QNPresenPushPopManage(navigation);
    manage->presentViewController(presenting, navigation, true, {}, false);
    // Loaded once: later showings keep the conditions and choices as they were.
    if (!viewModel()->hasRequestSuccessed)
        requestData();
}

void ECNRGoodsFiliterController::requestData()
{
    showLoading();
    // The answer may come after the page has been destroyed; both blocks then do nothing.
    QPointer<ECNRGoodsFiliterController> self(this);
    viewModel()->requestFiliterListSuccessBlock(
        [self](const QVariant &) {
            if (!self)
                return;
            self->hideLoading();
            self->refreshData();
        },
        [self](const QString &) {
            // The request layer has shown the message.
            if (self)
                self->hideLoading();
        });
}

void ECNRGoodsFiliterController::refreshData()
{
    tableView()->reloadData();
}

void ECNRGoodsFiliterController::dismissFromFiliter()
{
    // Before the first answer the page stays: the conditions are still on their way.
    if (!viewModel()->hasRequested)
        return;
    // Only hidden here: showSubFilter deletes a leftover drop-down before making another, and the
    // destructor disposes of the last one.
    if (m_subFiliter)
        m_subFiliter->hide();
    QWidget *navigation = m_navigation.data();
    if (!navigation)
        return;
    // The page outlives its stack: the manager keeps it, and its choices, for the next showing.
    m_navigation.clear();
    // The page must move back to its owner before the stack is deleted, or the stack would delete
    // it as a child. If the owner has gone, the page is left hidden without a parent.
    hide();
    setParent(m_owner);
    navigation->hide();
    navigation->deleteLater();
}

void ECNRGoodsFiliterController::bottomButtonAction(int tag)
{
    if (tag == ECNRGoodsFiliterBottomView::ResetTag) {
        viewModel()->resetFiliterHasSelected();
        tableView()->reloadData();
    }
    // Runs after a reset has cleared the choices, so both buttons write the list from the current
    // state. The block comes last and therefore finds the list already rewritten.
    const bool hasCondition = viewModel()->setFiliterList();
    dismissFromFiliter();
    if (filiterBlock)
        filiterBlock(hasCondition);
}

void ECNRGoodsFiliterController::chipTapped(qint64 section, qint64 itemIndex, bool isMore)
{
    // Unfolding is handled before the time check, so it is neither held back by a recent chip tap
    // nor counted as one.
    if (isMore) {
        const ECNRGoodsFiliterListModelPtr condition = viewModel()->conditionAt(section);
        if (!condition)
            return;
        condition->isMoreOpen = true;
        condition->cellHeight = -1; // more chip lines now
        tableView()->reloadData();
        return;
    }
    const qint64 now = QNClock::nowMs();
    // The gap is shared by the chips of all sections. After a tap accepted at 5000, one at 5600 is
    // dropped and one at 6000 is taken; a dropped tap does not move the stored time.
    if (lastClickedDate && now - *lastClickedDate < kNRFiliterTapGapMs)
        return;
    lastClickedDate = now;
    clickFiliterItem(section, itemIndex);
}

void ECNRGoodsFiliterController::clickFiliterItem(qint64 section, qint64 itemIndex)
{
    ECNRGoodsFiliterViewModel *vm = viewModel();
    // The answer has three forms: no value means nothing changes, an empty list means the item
    // needs its sub-conditions first, and a filled list names the chips to redraw.
    const std::optional<QList<qint64>> redraw = vm->clickFiliterItem(section, itemIndex);
    if (!redraw)
        return;
    if (redraw->isEmpty()) {
        const ECNRGoodsFiliterListModelPtr condition = vm->conditionAt(section);
        showSubFillter(condition ? condition->itemAt(itemIndex) : nullptr, section, itemIndex);
        return;
    }
    // Must come before fillHeader, which shows the subTitle stored in the condition.
    vm->getSubTitleSection(section, itemIndex);
    fillHeader(int(section));
    // Without a cell to redraw nothing is lost, since the next fill reads the same record.
    if (ECNRGoodsFiliterTableViewCell *cell = conditionCell(int(section)))
        cell->reloadItemsAtIndexPaths(*redraw);
}

void ECNRGoodsFiliterController::showSubFillter(const ECNRGoodsFiliterItemModelPtr &item, qint64 section,
                                                qint64 itemIndex)
{
    if (!item)
        return;
    ECNRGoodsFiliterViewModel *vm = viewModel();
    // showSubFilter reads these three back once the answer has arrived, to tie the drop-down to
    // this item.
    vm->selectItemModel = item;
    vm->selectSection = section;
    vm->selectItemIndex = itemIndex;
    showLoading();
    QPointer<ECNRGoodsFiliterController> self(this);
    // The answer's own value is not used: the titles come from the item's subModelList, and an
    // empty one brings up a message instead of an empty drop-down.
    vm->getSubConditionsSuccessBlock(
        [self, item](const QVariant &) {
            if (!self)
                return;
            self->hideLoading();
            QStringList titles;
            for (const ECNRGoodsFiliterItemModelPtr &sub : std::as_const(item->subModelList))
                titles << sub->title;
            if (titles.isEmpty()) {
                QNSVP::showSVPWithType(2, QStringLiteral("暂无活动"), 2, true, nullptr);
                return;
            }
            self->showSubFilter(titles, item->title);
        },
        [self](const QString &message) {
            if (!self)
                return;
            self->hideLoading();
            QNSVP::showSVPWithType(2, message, 2, true, nullptr);
        });
}

void ECNRGoodsFiliterController::showSubFilter(const QStringList &titles, const QString &title)
{
    // At most one drop-down is kept; an earlier one is deleted before its pointer is overwritten.
    if (m_subFiliter)
        m_subFiliter->deleteLater();
    ECNRGoodsSubFiliter *drop = ECNRGoodsSubFiliter::xibView();
    m_subFiliter = drop;
    drop->setDataSource(titles);
    drop->setTitle(title);
    QPointer<ECNRGoodsFiliterController> self(this);
    // The rows offered belong to the item the drop-down was opened for.
    const ECNRGoodsFiliterItemModelPtr item = viewModel()->selectItemModel;
    const qint64 section = viewModel()->selectSection;
    const qint64 itemIndex = viewModel()->selectItemIndex;
    // The titles were taken from subModelList in order, so row 2 is subModelList.at(2). The range
    // is checked again because the list may have changed since the drop-down opened.
    drop->didSelectedRow = [self, item, section, itemIndex](qsizetype row) {
        if (!self || !item || row < 0 || row >= item->subModelList.size())
            return;
        self->subFiliterSelectedItem(item->subModelList.at(row), section, itemIndex);
    };
    drop->show();
}

void ECNRGoodsFiliterController::subFiliterSelectedItem(const ECNRGoodsFiliterItemModelPtr &subModel, qint64 section,
                                                        qint64 itemIndex)
{
    ECNRGoodsFiliterViewModel *vm = viewModel();
    // The header is brought up to date before the redraw answer is looked at, so its text is
    // refreshed even when no chip needs redrawing.
    vm->getSubTitleSelectedItem(subModel, section, itemIndex);
    fillHeader(int(section));
    const std::optional<QList<qint64>> redraw = vm->subFiliterSelectedItem(subModel, section, itemIndex);
    if (!redraw)
        return;
    if (ECNRGoodsFiliterTableViewCell *cell = conditionCell(int(section)))
        cell->reloadItemsAtIndexPaths(*redraw);
}

ECNRGoodsFiliterTableViewCell *ECNRGoodsFiliterController::conditionCell(int section)
{
    if (!isViewLoaded())
        return nullptr;
    // Row 0 is the section's only row. The result is null when the table has no such cell at hand,
    // so callers have to test it.
    return qobject_cast<ECNRGoodsFiliterTableViewCell *>(tableView()->cellForRowAtIndexPath({section, 0}));
}

ECNRGoodsFiliterSectionHeaderView *ECNRGoodsFiliterController::headerView(int section)
{
    if (!isViewLoaded())
        return nullptr;
    return qobject_cast<ECNRGoodsFiliterSectionHeaderView *>(tableView()->headerViewForSection(section));
}

void ECNRGoodsFiliterController::fillHeader(int section)
{
    // A section without a header view is skipped; tableViewViewForHeaderInSection builds the same
    // text when one is needed.
    if (ECNRGoodsFiliterSectionHeaderView *header = headerView(section)) {
        const ECNRGoodsFiliterListModelPtr condition = viewModel()->conditionAt(section);
        header->setUpTitle(viewModel()->getTitle(section), condition ? condition->subTitle : QString());
    }
}

int ECNRGoodsFiliterController::numberOfSectionsInTableView(QNTableView *)
{
    return int(viewModel()->dataList().size());
}

int ECNRGoodsFiliterController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    // One row holds all the chips of a condition.
    return 1;
}

QNTableViewCell *ECNRGoodsFiliterController::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                           const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<ECNRGoodsFiliterTableViewCell>(tableView);
    QPointer<ECNRGoodsFiliterController> self(this);
    // A reused cell still carries what its former row set, so the block, section, data and line
    // are all set again on each call.
    cell->selectedItemBlock = [self](qint64 section, qint64 itemIndex, bool isMore) {
        if (self)
            self->chipTapped(section, itemIndex, isMore);
    };
    cell->section = indexPath.section;
    cell->dataFill(viewModel()->conditionAt(indexPath.section));
    // True only for the last section: with three sections, 0 and 1 give false and 2 gives true.
    cell->isHiddenLine(indexPath.section == numberOfSectionsInTableView(tableView) - 1);
    return cell;
}

double ECNRGoodsFiliterController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const ECNRGoodsFiliterListModelPtr condition = viewModel()->conditionAt(indexPath.section);
    if (!condition)
        return ECNRGoodsFiliterTableViewCell::heightForItemCount(0);
    // A negative cellHeight means not worked out yet. The height is then kept in the record, so
    // code that changes the number of chips has to set it back to -1, as chipTapped does.
    if (condition->cellHeight < 0)
        condition->cellHeight = ECNRGoodsFiliterTableViewCell::heightForItemCount(condition->itemList().size());
    return condition->cellHeight;
}

double ECNRGoodsFiliterController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return NRGFS::kSectionHeaderHeight;
}

double ECNRGoodsFiliterController::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return NRGFS::kSectionFooterHeight;
}

QWidget *ECNRGoodsFiliterController::tableViewViewForHeaderInSection(QNTableView *tableView, int section)
{
    const QString identifier = QString::fromLatin1(ECNRGoodsFiliterSectionHeaderView::ReuseIdentifier);
    auto *header = qobject_cast<ECNRGoodsFiliterSectionHeaderView *>(
        tableView->dequeueReusableHeaderFooterViewWithIdentifier(identifier));
    if (!header) {
        header = new ECNRGoodsFiliterSectionHeaderView;
        // Tagging the new header with the identifier is what lets a later dequeue find it for
        // reuse.
        QNTableView::setHeaderFooterReuseIdentifier(header, identifier);
    }
    // Built from the record every time, so the choice's text survives scrolling and reopening.
    const ECNRGoodsFiliterListModelPtr condition = viewModel()->conditionAt(section);
    header->setUpTitle(viewModel()->getTitle(section), condition ? condition->subTitle : QString());
    return header;
}

QWidget *ECNRGoodsFiliterController::tableViewViewForFooterInSection(QNTableView *, int)
{
    // An empty widget is enough, as the footer only provides the gap set by kSectionFooterHeight.
    return new QWidget;
}

#include "moc_ECNRGoodsFiliterController.cpp"
