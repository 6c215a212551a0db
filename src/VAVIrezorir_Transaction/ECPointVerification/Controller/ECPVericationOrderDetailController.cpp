/*
 * Shows one order's details as a table whose sections and rows come from the view model's
 * sepArray. viewDidLoad hands over the order number and starts the load; when it succeeds, the
 * table is reloaded and its callbacks read the new rows. Each row's style number picks both its
 * cell and its height, in two separate switches that have to be kept in step. The goods row is
 * measured with a cell of its own, whose height is reused until the next load.
 */
#include "ECPVericationOrderDetailController.h"

#include "ECGoodsDetailBeatchGoodsCell.h"
#include "ECGoodsDetailGoodsOpCell.h"
#include "ECOrderDetailViewImageCell.h"
#include "ECOrderGoodsDetailGoodsCell.h"
#include "ECTSCommonSections.h"
#include "ECTSPhotoBrowser.h"
#include "PZThemeManager.h"
#include "QNBaseTableViewCell.h"
#include "QNCallManagerVC.h"
#include "QNCommonCell.h"
#include "QNCommonFoldCell.h"
#include "QNNormalMinCell.h"
#include "QNTableView.h"
#include "QN_Title_Detail_btn.h"
#include "UIView_Extension.h"

#include <QPalette>
#include <QPointer>
#include <QRegularExpression>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

ECPVericationOrderDetailController::ECPVericationOrderDetailController(QWidget *parent)
    : QNBaseGeneralTableController(1, parent)
{
}

ECPVericationOrderDetailController::~ECPVericationOrderDetailController() = default;

// Made on first use. The row and section counts read the member directly instead, so a table that
// asks before this was called finds no sections and creates nothing.
ECPVerificationDetailViewModel *ECPVericationOrderDetailController::viewModelDetail()
{
    if (!m_viewModelDetail)
        m_viewModelDetail = QNBaseViewModel::viewModelWithVC<ECPVerificationDetailViewModel>(this);
    return m_viewModelDetail.get();
}

// A goods cell used here only to measure; the cells shown come from the table.
ECOrderGoodsDetailGoodsCell *ECPVericationOrderDetailController::orderGoodsDetailGoodsCell()
{
    if (!m_orderGoodsDetailGoodsCell)
        m_orderGoodsDetailGoodsCell.reset(ECOrderGoodsDetailGoodsCell::xibView());
    return m_orderGoodsDetailGoodsCell.get();
}

void ECPVericationOrderDetailController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    setWindowTitle(QStringLiteral("订单详情"));
    hideRefreshHeader();
    tableView()->setSeparatorColor(Qt::transparent);
    // Copied once, before the load needs it. A later change to the page's orderNo doesn't reach
    // the view model by itself.
    viewModelDetail()->orderNo = orderNo;
    loadOrderDetail();
}

void ECPVericationOrderDetailController::loadOrderDetail()
{
    showLoading();
    QPointer<ECPVericationOrderDetailController> self(this);
    viewModelDetail()->loadOrderdetaiSuccessBlock(
        [self](QObject *) {
            // The answer may arrive after the page is gone.
            if (!self)
                return;
            self->hideLoading();
            // Marks the measured height as out of date. It has to come before the reload, or the
            // goods row would keep the height measured for the earlier data.
            self->orderGoodsDetailGoodsCell()->setCellHeight(-1);
            self->tableView()->reloadData();
        },
        [self](const QString &) {
            // A failed load only ends the loading state; the table is not reloaded.
            if (self)
                self->hideLoading();
        });
}

void ECPVericationOrderDetailController::viewkeyValueImage(QWidget *source, const QStringList &images, int index)
{
    if (!images.isEmpty())
        ECTSPhotoBrowser::showImages(images, index, source);
}

// The whole text must be digits, plus signs or hyphens, and at least one of them: "010-1234"
// passes, while an empty text, "010 1234" and "tel:010" fail.
bool ECPVericationOrderDetailController::isDialable(const QString &number)
{
    // The row's value comes from the server: nothing but a plain number may become an address.
    static const QRegularExpression dialable(QStringLiteral("^[0-9+\\-]+$"));
    return dialable.match(number).hasMatch();
}

// --- table

QNCommonCellModelPtr ECPVericationOrderDetailController::rowAt(const QNIndexPath &path) const
{
    return m_viewModelDetail ? ECTSCommonSectionsInternal::rowAt(m_viewModelDetail->sepArray, path) : nullptr;
}

int ECPVericationOrderDetailController::numberOfSectionsInTableView(QNTableView *)
{
    return m_viewModelDetail ? int(m_viewModelDetail->sepArray.size()) : 0;
}

int ECPVericationOrderDetailController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    return m_viewModelDetail ? ECTSCommonSectionsInternal::rowCount(m_viewModelDetail->sepArray, section) : 0;
}

QNTableViewCell *ECPVericationOrderDetailController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                    const QNIndexPath &path)
{
    const QNCommonCellModelPtr row = rowAt(path);
    const int count = tableViewNumberOfRowsInSection(table, path.section);
    // A missing row is given -5, which has no case below and so ends in the blank cell. The cases
    // that dereference the row are therefore reached only with a real one.
    const qint64 style = row ? row->style : -5;
    // The closures stored in cells below hold this guarded pointer, not the page itself, as a cell
    // may call them later.
    QPointer<ECPVericationOrderDetailController> self(this);
    switch (style) {
    case 0: {
        QNCommonCell *cell = QNCommonCell::cellFromTableView(table);
        cell->setModel(row, path.row, count);
        return cell;
    }
    case 1: {
        // When the queue offers no cell of this type, one is created under the same identifier, so
        // it can be found here once it is reused.
        auto *cell = qobject_cast<QNNormalMinCell *>(table->dequeueReusableCellWithIdentifier(QStringLiteral("QNNormalMinCell")));
        if (!cell)
            cell = new QNNormalMinCell(QNTableViewCell::CellStyle::Default, QStringLiteral("QNNormalMinCell"));
        cell->setModel(row, path.row, count);
        return cell;
    }
    case 2: {
        auto *cell = QNCommonFoldCell::cellFromTableView(table);
        cell->reSetModel(row, row->content);
        // A tap reloads the whole table rather than this row, so contents and heights are asked
        // for again.
        cell->tapAction = [self](QNCommonFoldCell *) {
            if (self)
                self->tableView()->reloadData();
        };
        return cell;
    }
    // The order, the rights flag and the item list must be set just as in the height callback, or
    // the measured height won't fit the cell shown.
    case -1: {
        ECOrderGoodsDetailGoodsCell *cell = ECOrderGoodsDetailGoodsCell::cellFromTableView(table);
        const ECOrderModelPtr order = viewModelDetail()->orderDetail;
        cell->setOrderModel(order);
        cell->setIsShowRightsDetail(false);
        cell->setItemsList(ECOrderGoodsDetailGoodsCell::itemsOfOrder(order));
        return cell;
    }
    // The number comes from the view model, not from the row's own value.
    case -3: {
        QN_Title_Detail_btn *cell = QN_Title_Detail_btn::cellFromTableView(table);
        cell->setCellTitle(QStringLiteral("物流单号"));
        cell->setCellDetail(viewModelDetail()->deliveryNo());
        cell->setCellDetailColor(PZThemeManager::tm_colorWithID(QStringLiteral("kMain_three")));
        cell->setBtnTitle(QStringLiteral("查看物流"));
        cell->setBtnWidth(80);
        return cell;
    }
    case -2: {
        ECGoodsDetailGoodsOpCell *cell = ECGoodsDetailGoodsOpCell::cellFromTableView(table);
        cell->setShowSep(row->showUnderLine);
        return cell;
    }
    case -4:
        return ECGoodsDetailBeatchGoodsCell::cellFromTableView(table);
    case -6: {
        auto *cell = qobject_cast<ECOrderDetailViewImageCell *>(
            table->dequeueReusableCellWithIdentifier(QStringLiteral("ECOrderDetailViewImageCell")));
        if (!cell)
            cell = new ECOrderDetailViewImageCell(QNTableViewCell::CellStyle::Default, QStringLiteral("ECOrderDetailViewImageCell"));
        cell->dataFill(*row);
        // The cell is passed on as the viewer's source widget, so it is guarded as well: it may be
        // deleted while its block is still held.
        QPointer<ECOrderDetailViewImageCell> source(cell);
        cell->viewImageBlock = [self, source](const QString &url) {
            if (self && source && !url.isEmpty())
                self->viewkeyValueImage(source, {url}, 0);
        };
        return cell;
    }
    default: {
        auto *cell = qobject_cast<QNBaseTableViewCell *>(table->dequeueReusableCellWithIdentifier(QStringLiteral("QNBaseTableViewCell")));
        if (!cell)
            cell = new QNBaseTableViewCell(QNTableViewCell::CellStyle::Default, QStringLiteral("QNBaseTableViewCell"));
        return cell;
    }
    }
}

double ECPVericationOrderDetailController::tableViewHeightForRowAtIndexPath(QNTableView *table, const QNIndexPath &path)
{
    const QNCommonCellModelPtr row = rowAt(path);
    // A missing row is collapsed, whereas a real row of style -5 gets the automatic height, though
    // both show the blank cell.
    if (!row)
        return kCollapsedRowHeight;
    switch (row->style) {
    case 0:
        return QNCommonCell::heightOfRow(row, path.row, tableViewNumberOfRowsInSection(table, path.section));
    case -1: {
        ECOrderGoodsDetailGoodsCell *measure = orderGoodsDetailGoodsCell();
        // A negative height means not measured since the last load. The cell is then filled, and
        // as long as its height isn't negative, later calls skip that work.
        if (measure->cellHeight() < 0) {
            measure->setOrderModel(viewModelDetail()->orderDetail);
            measure->setIsShowRightsDetail(false);
            measure->setItemsList(ECOrderGoodsDetailGoodsCell::itemsOfOrder(viewModelDetail()->orderDetail));
        }
        return measure->cellHeight();
    }
    case 1:
    case 2:
    case -5:
    case -6:
        return kAutomaticRowHeight;
    default:
        return kCollapsedRowHeight;
    }
}

double ECPVericationOrderDetailController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return 15;
}

double ECPVericationOrderDetailController::tableViewHeightForFooterInSection(QNTableView *table, int section)
{
    // Only the last section has a visible gap below it: with three sections, section 2 gets 30 and
    // sections 0 and 1 are collapsed.
    return section == numberOfSectionsInTableView(table) - 1 ? 30 : kCollapsedRowHeight;
}

QWidget *ECPVericationOrderDetailController::tableViewViewForHeaderInSection(QNTableView *table, int section)
{
    // The last section's header is tinted with a theme colour; the others get the common spacer.
    // With a single section, that one is the tinted one.
    if (section == numberOfSectionsInTableView(table) - 1) {
        auto *view = new QWidget;
        view->setObjectName(QStringLiteral("lastSectionHeader"));
        // A plain child widget doesn't paint its palette's window colour unless this is on.
        view->setAutoFillBackground(true);
        QPalette palette = view->palette();
        palette.setColor(QPalette::Window, PZThemeManager::tm_colorWithID(QStringLiteral("kAssist_sex")));
        view->setPalette(palette);
        return view;
    }
    return UIView_Extension::tableViewSpaceView();
}

QWidget *ECPVericationOrderDetailController::tableViewViewForFooterInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewNoneSpaceView();
}

void ECPVericationOrderDetailController::tableViewDidSelectRowAtIndexPath(QNTableView *table, const QNIndexPath &path)
{
    // Done before any check, so rows without an action don't stay selected either.
    table->deselectRowAtIndexPath(path, true);
    const QNCommonCellModelPtr row = rowAt(path);
    // Only a style 0 row of type "tel" reacts to a tap.
    if (!row || row->style != 0 || row->type() != QLatin1String("tel"))
        return;
    // A value that isn't a plain number is ignored silently.
    if (isDialable(row->value))
        QNCallManagerVC::call(row->value, this, {});
}

// Builds the arguments from named parameters. The store isn't looked up among them: it is filled
// in from the current context. `taken` may be null when the caller doesn't need the names that
// were used.
ECPVericationOrderDetailController::Args ECPVericationOrderDetailController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("orderNo", args.orderNo);
    // Entered by name (the mediator, a route): the store of the moment.
    args.store = ECStoreContext::current();
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECPVericationOrderDetailController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

// Fields that are not set leave the page's values alone. Call it before viewDidLoad, which copies
// orderNo to the view model and starts the load.
void ECPVericationOrderDetailController::setArgs(const Args &args)
{
    if (args.store)
        store = *args.store;
    if (args.orderNo)
        orderNo = *args.orderNo;
}

#include "moc_ECPVericationOrderDetailController.cpp"
