#include "ECMContentMaterialVC.h"

#include "ECContentMaterialShareFlow.h"
#include "ECMContentMaterialCell.h"
#include "ECMContentMaterialListStyle.h"
#include "ECMImagePreviewVC.h"
#include "ECToastView.h"
#include "QNDispatch.h"
#include "QNBaseWebViewController.h"
#include "QNJumpVCViewModel.h"
#include "QNRefreshControl.h"
#include "QNSVP.h"
#include "QNShareManager.h"
#include "QNString.h"
#include "QNTableView.h"

#include <QPointer>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

namespace {
namespace S = ECMContentMaterialListStyle;
} // namespace

ECMContentMaterialVC::ECMContentMaterialVC(QWidget *parent)
    : QNBaseGeneralTableController(1, parent)
{
}

ECMContentMaterialVC::~ECMContentMaterialVC() = default;

ECMContentMaterialViewModel *ECMContentMaterialVC::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECMContentMaterialViewModel>(this);
    return m_viewModel.get();
}

void ECMContentMaterialVC::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    createUI();
    if (viewModel()->isFromShare)
        reloadTableView();
}

void ECMContentMaterialVC::createUI()
{
    setWindowTitle(QStringLiteral("内容素材"));
    const QColor ground = S::theme(S::kPageBackgroundId);
    S::setBackground(this, ground);
    QNTableView *table = tableView();
    S::setBackground(table->viewport(), ground);
    table->setSeparatorColor(Qt::transparent);
    // The cards size themselves: only those coming into view are measured, the rest count the
    // estimate until the list reaches them.
    table->setRowHeight(S::kEstimatedRowHeight);
    table->setEstimatedRowHeight(S::kEstimatedRowHeight);
}

void ECMContentMaterialVC::tableHeaderBeginRefreshing() {}

void ECMContentMaterialVC::reloadTableView()
{
    // A host may ask before the list was first shown; the refresh header comes with the view.
    loadViewIfNeeded();
    QNRefreshHeader *header = tableView()->refreshHeader();
    // A new query while the previous first page is still on its way: ask again at once (the
    // view model drops the older answer) instead of waiting behind the running refresh.
    if (header && header->isRefreshing())
        loadData(true);
    else
        QNBaseGeneralTableController::tableHeaderBeginRefreshing();
}

void ECMContentMaterialVC::removeAllRows()
{
    m_rowsRequests.drop();
    viewModel()->dataList().clear();
    // Nothing left to page through either.
    resetMoreDataView(false);
    tableView()->reloadData();
}

void ECMContentMaterialVC::loadData(bool isHeader)
{
    QPointer<ECMContentMaterialVC> self(this);
    const QNLatestRequest::Ticket generation = m_rowsRequests.current();
    // Rows that land after the list was emptied belong to a query no longer shown.
    auto emptiedMeanwhile = [self, generation] {
        if (!self || generation.isLatest())
            return false;
        self->viewModel()->dataList().clear();
        return true;
    };
    viewModel()->loadDatas(
        isHeader,
        [self, isHeader, emptiedMeanwhile](bool more) {
            if (!self)
                return;
            const bool dropped = emptiedMeanwhile();
            self->tableViewDidFinishTriggerHeader(isHeader, true, more && !dropped);
        },
        [self, isHeader] {
            if (self)
                self->tableViewDidFinishTriggerHeader(isHeader, false);
        });
}

void ECMContentMaterialVC::tableViewDidFinishTriggerHeader(bool isHeader, bool reload)
{
    QNBaseGeneralTableController::tableViewDidFinishTriggerHeader(isHeader, reload);
    if (!isHeader)
        return;
    // Queued behind the base's own finishing step, so the host sees the list already redrawn.
    QNDispatch::async(this, [this] {
        if (!getDataSourceBlock)
            return;
        const ECMContentMaterialDataModelPtr &answer = viewModel()->respondModel;
        getDataSourceBlock(answer ? answer->mediaList : QList<ECMContentMaterialMediaListItemModelPtr>(),
                           answer ? answer->orderByList : QList<ECMContentMaterialOrderByListItemModelPtr>());
    });
}

QString ECMContentMaterialVC::noDataShowDetailContent() { return QStringLiteral("暂无内容素材"); }

int ECMContentMaterialVC::numberOfSectionsInTableView(QNTableView *) { return int(viewModel()->dataList().size()); }

int ECMContentMaterialVC::tableViewNumberOfRowsInSection(QNTableView *, int) { return 1; }

QNTableViewCell *ECMContentMaterialVC::tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    ECMContentMaterialCell *cell = ECMContentMaterialCell::cellFromTableView(table);
    cell->indexPath = indexPath;
    cell->setCurrencySign(viewModel()->store.currencySign);
    cell->setBaseModel(viewModel()->materialAt(indexPath.section));

    QPointer<ECMContentMaterialVC> self(this);
    cell->onClickCollectionBtnBlock = [self, indexPath](const ECMContentMaterialListItemModelPtr &item) {
        if (self)
            self->handleClickCollectionBtnLogicWithItemModel(item, indexPath);
    };
    cell->onClickFoldBtnBlock = [self] {
        // The unfolded card takes its new height.
        if (self)
            self->tableView()->reloadData();
    };
    cell->onTapImageViewBlock = [self](const ECMContentMaterialListItemModelPtr &item, qint64 index) {
        if (self)
            self->gotoImagePickerControllerWithModel(item, index);
    };
    cell->onClickActivityBlock = [self, indexPath](const ECMContentMaterialListItemModelPtr &item) {
        if (self)
            self->handleClickActivityLogicWithItemModel(item, indexPath);
    };
    cell->onClickShareBtnBlock = [self, indexPath](const ECMContentMaterialListItemModelPtr &item) {
        if (self)
            self->shareAfterAlbumCheck(item, indexPath);
    };
    return cell;
}

bool ECMContentMaterialVC::tableViewKeepsCellForRowAtIndexPath(QNTableView *, QNTableViewCell *cell,
                                                               const QNIndexPath &indexPath)
{
    // The card's blocks were made for this index path and hold the page weakly; they carry the
    // record the card holds, which it then takes anew.
    auto *card = qobject_cast<ECMContentMaterialCell *>(cell);
    const ECMContentMaterialListItemModelPtr item = viewModel()->materialAt(indexPath.section);
    return card && item && indexPath.row == 0 && card->indexPath == indexPath
           && card->keepEqualItem(item, viewModel()->store.currencySign);
}

double ECMContentMaterialVC::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const ECMContentMaterialListItemModelPtr item = viewModel()->materialAt(indexPath.section);
    return item ? ECMContentMaterialCell::cellHeightForModel(item) : 0;
}

double ECMContentMaterialVC::tableViewHeightForHeaderInSection(QNTableView *, int) { return S::kSectionHeaderHeight; }

double ECMContentMaterialVC::tableViewHeightForFooterInSection(QNTableView *, int) { return S::kSectionFooterHeight; }

QWidget *ECMContentMaterialVC::tableViewViewForHeaderInSection(QNTableView *, int)
{
    auto *gap = new QWidget;
    S::setBackground(gap, S::theme(S::kPageBackgroundId));
    return gap;
}

void ECMContentMaterialVC::handleClickCollectionBtnLogicWithItemModel(const ECMContentMaterialListItemModelPtr &itemModel,
                                                                      const QNIndexPath &)
{
    if (!itemModel)
        return;
    QPointer<ECMContentMaterialVC> self(this);
    viewModel()->requestCollectionApiWithItemModel(itemModel, [self, itemModel](bool done) {
        if (!self)
            return;
        if (done)
            ECToastView::showWithText(itemModel->isCollected ? QStringLiteral("收藏成功") : QStringLiteral("取消收藏"),
                                      S::kToastSeconds);
        // Also after a failure: the card's button, turned at the tap, shows the record's state again.
        self->tableView()->reloadData();
    });
}

void ECMContentMaterialVC::handleClickActivityLogicWithItemModel(const ECMContentMaterialListItemModelPtr &itemModel,
                                                                 const QNIndexPath &)
{
    if (!itemModel)
        return;
    const QString address = itemModel->linkDataVo ? itemModel->linkDataVo->h5Url : QString();
    if (QNString::isEmpty(address)) {
        QNSVP::showSVPWithType(1, QStringLiteral("无可用链接"), S::kToastSeconds, true, nullptr);
        return;
    }
    const QString title = itemModel->relatedType == 1 ? QStringLiteral("商品详情") : QStringLiteral("查看活动");
    auto *web = new QNBaseWebViewController;
    // The web page shows this title until its document reports its own.
    web->setArgs({address, title});
    QNJumpVCViewModel::pushPage(this, web, true, QStringLiteral("QNBaseWebViewController"));
}

void ECMContentMaterialVC::gotoImagePickerControllerWithModel(const ECMContentMaterialListItemModelPtr &itemModel,
                                                              qint64 selectIndex)
{
    if (!itemModel)
        return;
    const bool severalGoods = itemModel->relatedGoodsType == 2;
    const QList<ECMContentMaterialItemMediaInfoModelPtr> photos = severalGoods ? itemModel->linkDataList
                                                                              : itemModel->mediaList;
    // The card shows only the goods that have a picture and counts its index among those; the
    // preview pages through every goods, so the tapped one is found again by that count.
    qint64 index = selectIndex;
    if (severalGoods) {
        qint64 shown = -1;
        for (qsizetype i = 0; i < photos.size(); ++i) {
            if (photos.at(i) && !QNString::isEmpty(photos.at(i)->picUrl) && ++shown == selectIndex) {
                index = i;
                break;
            }
        }
    }
    auto *preview = new ECMImagePreviewVC(photos, index, itemModel, viewModel()->cyclicQuestId);
    preview->setStore(viewModel()->store);
    preview->presentFrom(this);
}

void ECMContentMaterialVC::shareAfterAlbumCheck(const ECMContentMaterialListItemModelPtr &itemModel,
                                                const QNIndexPath &indexPath)
{
    QPointer<ECMContentMaterialVC> self(this);
    // The share manager itself tells the user when access was refused.
    QNShareManager::sharedQNShareManager().isCanVisitPhotoLibrary([self, itemModel, indexPath](bool allowed) {
        if (self && allowed)
            self->handleClickShareBtnLogicWithItemModel(itemModel, indexPath);
    });
}

void ECMContentMaterialVC::handleClickShareBtnLogicWithItemModel(const ECMContentMaterialListItemModelPtr &itemModel,
                                                                 const QNIndexPath &)
{
    ContentMaterial::Internal::openMaterialShare(this, viewModel(), itemModel);
}

ECMContentMaterialVC *ECMContentMaterialVC::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECMContentMaterialVC>(from, args, animated);
}

ECMContentMaterialVC::Args ECMContentMaterialVC::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("viewModel.queryParameter", args.queryParameter);
    map.take("viewModel.cyclicQuestId", args.cyclicQuestId);
    map.take("viewModel.isFromShare", args.isFromShare);
    // Entered by name (the mediator, a route): the store of the moment.
    args.store = ECStoreContext::current();
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECMContentMaterialVC::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECMContentMaterialVC::setArgs(const Args &args)
{
    if (args.cyclicQuestId)
        viewModel()->cyclicQuestId = *args.cyclicQuestId;
    if (args.isFromShare)
        viewModel()->isFromShare = *args.isFromShare;
    if (args.queryParameter)
        viewModel()->queryParameter = *args.queryParameter;
    if (args.store)
        viewModel()->store = *args.store;
}

#include "moc_ECMContentMaterialVC.cpp"
