/*
 * Lists the customer's tags and removes them ahead of the server: deleteRow takes the row out at
 * once, and deleteTagIds puts it back if the removal is refused or turns out not to have been
 * made. After a lost answer the tags are loaded again and searched for the removed one. Because
 * such loads replace the row objects, a row is recognised by its tag id and attribute id, and its
 * old place by the row that followed it, not by an index.
 */
#include "ECMyCustomerDetailLabelViewController.h"

#include "ECMyCustomerDetailLabelCell.h"
#include "ECMyCustomerDetailLabelViewModel.h"
#include "QNRefreshControl.h"
#include "QNSVP.h"

#include <QPointer>
#include <QShowEvent>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

ECMyCustomerDetailLabelViewController::ECMyCustomerDetailLabelViewController(QWidget *parent)
    : ECCustomerDetailChildViewController(0, parent)
{
}

ECMyCustomerDetailLabelViewController::~ECMyCustomerDetailLabelViewController() = default;

void ECMyCustomerDetailLabelViewController::setQueryWid(qint64 queryWid)
{
    m_queryWid = queryWid;
    viewModel()->queryWid = queryWid;
}

ECMyCustomerDetailLabelViewModel *ECMyCustomerDetailLabelViewController::viewModel()
{
    if (!m_viewModel) {
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECMyCustomerDetailLabelViewModel>(this);
        m_viewModel->queryWid = m_queryWid;
    }
    return m_viewModel.get();
}

void ECMyCustomerDetailLabelViewController::viewDidLoad()
{
    ECCustomerDetailChildViewController::viewDidLoad();
    tableView()->setTableFooterView(tableViewSpaceView());
    tableView()->setSeparatorColor(Qt::transparent);
    // loadData() gives way to a refresh that the base's viewDidLoad has already started, so the
    // first page is not requested twice.
    loadData();
}

void ECMyCustomerDetailLabelViewController::showEvent(QShowEvent *event)
{
    // Read before the base call, which may itself load the view: read afterwards, it would be true
    // on the first showing too and load a second time. Spontaneous events come from the window
    // system, such as a restored window, and cause no reload.
    const bool loaded = isViewLoaded();
    ECCustomerDetailChildViewController::showEvent(event);
    // The first showing loads in viewDidLoad; every later one reads the tags again.
    if (loaded && !event->spontaneous())
        loadData();
}

void ECMyCustomerDetailLabelViewController::loadData()
{
    // A refresh already running is not started twice.
    if (QNRefreshHeader *header = tableView()->refreshHeader(); header && header->isRefreshing())
        return;
    tableHeaderBeginRefreshing();
}

void ECMyCustomerDetailLabelViewController::operationCallback(const QVariantMap &params)
{
    Q_UNUSED(params);
}

QNTableViewCell *ECMyCustomerDetailLabelViewController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                       const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<ECMyCustomerDetailLabelCell>(table);
    const ECMyCustomerDetailLabelRow row = viewModel()->rowAt(indexPath.row);
    cell->setBaseModel(row);
    // The row itself, not its index: the list may change before the tap.
    std::weak_ptr<ECMyCustomerDetailLabelPageListModel> weakRow = row;
    QPointer<ECMyCustomerDetailLabelViewController> self(this);
    // The weak pointer keeps no row alive for the cell's sake. If the row is gone, the tap does
    // nothing; if it lives but has left the list, deleteRow stops at its lookup. The locked
    // pointer holds the row while deleteRow takes it out of the list.
    cell->onClickDeleteBtnActionBlock = [self, weakRow] {
        if (const ECMyCustomerDetailLabelRow held = weakRow.lock(); self && held)
            self->deleteRow(held);
    };
    return cell;
}

double ECMyCustomerDetailLabelViewController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return ECMyCustomerDetailLabelCell::kRowHeight;
}

void ECMyCustomerDetailLabelViewController::deleteRow(const ECMyCustomerDetailLabelRow &row)
{
    // Compares pointers, so a row that a reload has replaced is not found, even if the same tag is
    // listed again.
    const qsizetype index = dataList().indexOf(row);
    if (index < 0)
        return;
    ECMyCustomerDetailLabelViewModel *vm = viewModel();
    // Both forms are prepared because the back end is known only once the status answers. For tag
    // 7 with attribute 3, tagIds is {7} and the entry is {"tagId": 7, "listAttrId": [3]}.
    vm->tagIds = {row->tagId};
    vm->listRemoveUserTagInfo = {QVariantMap{{QStringLiteral("tagId"), row->tagId},
                                             {QStringLiteral("listAttrId"), QVariantList{row->attrInfo.attrId}}}};
    m_deletingRow = row;
    // Noted while the row is still in the list. Removing B from A, B, C remembers C; removing the
    // last row remembers null, which later means "at the end".
    m_deletingFollower = index + 1 < dataList().size() ? dataList().at(index + 1) : nullptr;
    deleteTagIds();
    dataList().removeAt(index);
    tableView()->reloadData();
}

void ECMyCustomerDetailLabelViewController::deleteTagIds()
{
    const ECMyCustomerDetailLabelRow row = m_deletingRow;
    const QNBaseModelPtr follower = m_deletingFollower;
    // The callbacks below carry their own copies, so the members are free for another removal
    // while this one is still waiting.
    m_deletingRow.reset();
    m_deletingFollower.reset();
    QPointer<ECMyCustomerDetailLabelViewController> self(this);
    viewModel()->deleteCustomerTagSuccessBlock(
        [self, row, follower](bool isSuccess) {
            if (!self)
                return;
            if (isSuccess) {
                QNSVP::showSVPWithType(2, QStringLiteral("标签删除成功"), 2, true, nullptr);
                return;
            }
            // The server answered but did not remove the tag, so the row taken out early comes
            // back before the message shows.
            self->restoreRow(row, follower);
            QNSVP::showSVPWithType(2, QStringLiteral("标签删除失败"), 2, true, nullptr);
        },
        [self, row, follower](const QString &) {
            if (!self)
                return;
            // A refusal: the network layer has shown why. A lost answer: the tags read again tell.
            ECChangeRequest::recover(
                self, self->viewModel()->lastFailure,
                [self, row](ECChangeRequest::FoundBlock found) {
                    if (!self)
                        return;
                    // Loads from the first page, which replaces all of dataList, rows of further
                    // pages included.
                    self->viewModel()->loadDatas(
                        true,
                        [self, row, found](bool) {
                            if (!self)
                                return;
                            // dataList has already changed at this point, so the table must follow
                            // before the verdict below may insert a row.
                            self->tableView()->reloadData();
                            for (qsizetype i = 0; i < self->viewModel()->dataList().size(); ++i) {
                                const ECMyCustomerDetailLabelRow held = self->viewModel()->rowAt(i);
                                // Both ids must match: the same tag with another attribute is a
                                // separate row. With tag 7, attribute 3 removed, a remaining row
                                // of tag 7, attribute 4 does not count as the removed one.
                                if (held && held->tagId == row->tagId && held->attrInfo.attrId == row->attrInfo.attrId) {
                                    found(ECChangeRequest::Found::NotMade);
                                    return;
                                }
                            }
                            found(ECChangeRequest::Found::Made);
                        },
                        [found] { found(ECChangeRequest::Found::Unknown); });
                },
                [self] { self->viewModel()->settleDelete(); },
                [self, row, follower](const QString &lostText) {
                    // Does nothing if the tags read again already include the row.
                    self->restoreRow(row, follower);
                    // An empty text means there is nothing to add to what the user has been shown,
                    // so no message appears.
                    if (!lostText.isEmpty())
                        QNSVP::showSVPWithType(2, lostText, 2, true, nullptr);
                });
        });
}

void ECMyCustomerDetailLabelViewController::restoreRow(const ECMyCustomerDetailLabelRow &row, const QNBaseModelPtr &follower)
{
    if (!row)
        return;
    // A reload meanwhile may have brought the tag back from the server already.
    for (const QNBaseModelPtr &held : std::as_const(dataList())) {
        const auto other = std::static_pointer_cast<ECMyCustomerDetailLabelPageListModel>(held);
        // Matches the same object or a newer one for the same tag and attribute; either way,
        // inserting would show the tag twice.
        if (held == row || (other->tagId == row->tagId && other->attrInfo.attrId == row->attrInfo.attrId))
            return;
    }
    // -1 stands both for "had no follower" and for "follower no longer listed", and the row then
    // goes to the end. With A, C listed and C as follower, B goes in at 1 and gives A, B, C; if a
    // reload has replaced C's object, B is appended.
    const qsizetype at = follower ? dataList().indexOf(follower) : -1;
    dataList().insert(at < 0 ? dataList().size() : at, row);
    tableView()->reloadData();
}

ECMyCustomerDetailLabelViewController::Args ECMyCustomerDetailLabelViewController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("queryWid", args.queryWid);
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECMyCustomerDetailLabelViewController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECMyCustomerDetailLabelViewController::setArgs(const Args &args)
{
    // The setter also updates the view model, but starts no load: the new id is used by the next
    // one.
    if (args.queryWid)
        setQueryWid(*args.queryWid);
}

#include "moc_ECMyCustomerDetailLabelViewController.cpp"
