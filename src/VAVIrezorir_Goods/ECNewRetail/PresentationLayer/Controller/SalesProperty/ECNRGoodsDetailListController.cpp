/*
 * Lists a goods item's sell entries, one table section per entry, inside a container page that may
 * supply the goods id. viewDidLoad() settles that id before the base class starts the first
 * refresh, and the table answers then read the view model by section number. Tapping a cell's
 * operation runs through editPrice(), whose gate must let it pass before the price popup opens;
 * the popup's result comes back to reloadEditedRow(). The container is reached only through
 * properties and invokable methods looked up by name, so this page does not depend on its class.
 */
#include "ECNRGoodsDetailListController.h"

#include "ECNRGoodsDetailSellListCell.h"
#include "ECNRGoodsEditPriceController.h"
#include "ECNRSalesPropertyStyle.h"
#include "QNHandOffMap.h"
#include "UIView_Extension.h"

#include <QAbstractScrollArea>
#include <QMetaObject>

namespace {
namespace NRSP = ECNRSalesPropertyStyle;

qint64 nrListGoodsIdOf(const QObject *object)
{
    // Zero stands for "no id": a null object, a missing property and a value that is not a number
    // all end there, which lets the caller move on to its next source.
    if (!object)
        return 0;
    bool ok = false;
    const qint64 id = object->property("goodsId").toLongLong(&ok);
    return ok ? id : 0;
}
} // namespace

ECNRGoodsDetailListController::ECNRGoodsDetailListController(QWidget *parent)
    : QNBaseGeneralTableController(1, parent)
{
}

ECNRGoodsDetailListController::~ECNRGoodsDetailListController()
{
    // The template cell is created without a table, so no table frees it and the page has to.
    delete m_templateCell;
}

QStringList ECNRGoodsDetailListController::handOffParameters(const QVariantMap &params)
{
    // Entered by name: the store of the moment.
    store = ECStoreContext::current();
    // Both keys are optional; the setters run only for those the map delivers, and the names taken
    // are returned to the caller.
    QNHandOffMap map(params);
    QObject *container = nullptr;
    if (map.take("pageManage", container))
        setPageManage(container);
    qint64 id = 0;
    if (map.take("goodsId", id))
        setGoodsId(id);
    return map.taken();
}

ECNRGoodsDetailScellViewModel *ECNRGoodsDetailListController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECNRGoodsDetailScellViewModel>(this);
    return m_viewModel.get();
}

QNBaseTableViewCell *ECNRGoodsDetailListController::cell()
{
    // A cell that belongs to no table, used only for measuring row heights, so measuring never
    // disturbs a row on screen.
    if (!m_templateCell)
        m_templateCell = ECNRGoodsDetailSellListCell::cellFromTableView<ECNRGoodsDetailSellListCell>(nullptr);
    return m_templateCell;
}

qint64 ECNRGoodsDetailListController::containerGoodsId() const
{
    // The first id that is not 0 wins: the container's goodDetail, then the container itself, then
    // this page's own. With 0 in the detail, 42 on the container and 7 here, the result is 42.
    if (m_pageManage) {
        const QVariant detail = m_pageManage->property("goodDetail");
        if (const qint64 id = nrListGoodsIdOf(detail.value<QObject *>()))
            return id;
        if (const qint64 id = nrListGoodsIdOf(m_pageManage))
            return id;
    }
    return m_goodsId;
}

void ECNRGoodsDetailListController::viewDidLoad()
{
    // The goods first: the base set-up starts the first refresh.
    viewModel()->goodsId = containerGoodsId();
    QNTableView *table = tableView();
    table->setSeparatorColor(Qt::transparent);
    table->setRowHeight(NRSP::kEstimatedRowHeight);
    QNBaseGeneralTableController::viewDidLoad();
}

ECNRGoodsEditPriceController *ECNRGoodsDetailListController::editPriceController() const
{
    return m_editPrice.data();
}

ECNRGoodsDetailSellListCell *ECNRGoodsDetailListController::sellCell(int section)
{
    // Each section has a single row, so row 0 is the entry's cell. Null when the table has no cell
    // for it at the moment; reloadEditedRow() relies on that.
    return qobject_cast<ECNRGoodsDetailSellListCell *>(
        tableView()->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(0, section)));
}

int ECNRGoodsDetailListController::numberOfSectionsInTableView(QNTableView *)
{
    // Entries are sections and not rows, which lets the section header and footer form the gaps
    // between them. A section number is therefore also an index into the view model's list.
    return int(viewModel()->dataList().size());
}

int ECNRGoodsDetailListController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return 1;
}

QNTableViewCell *ECNRGoodsDetailListController::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                               const QNIndexPath &indexPath)
{
    auto *sellCell = ECNRGoodsDetailSellListCell::cellFromTableView<ECNRGoodsDetailSellListCell>(tableView);
    const ECNRGoodsDetailScellModelPtr row = viewModel()->rowAt(indexPath.section);
    // The currency sign and scene type go in before setBaseModel(), so they are in place when the
    // cell is filled; a reused cell may carry values from an earlier fill.
    sellCell->currencySign = store.currencySign;
    sellCell->setSceneType(store.sceneType);
    sellCell->setBaseModel(row);
    sellCell->section = indexPath.section;
    QPointer<ECNRGoodsDetailListController> self(this);
    // The model is passed along with the section because the section number may be out of date by
    // the time the price is saved.
    sellCell->operationBlock = [self](qint64 section, const ECNRGoodsDetailScellModelPtr &model) {
        if (self)
            self->editPrice(model, section);
    };
    return sellCell;
}

double ECNRGoodsDetailListController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    return autoAdjustedCell(cell(), viewModel()->rowAt(indexPath.section));
}

double ECNRGoodsDetailListController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return NRSP::kSectionHeaderHeight;
}

double ECNRGoodsDetailListController::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return NRSP::kSectionFooterHeight;
}

QWidget *ECNRGoodsDetailListController::tableViewViewForHeaderInSection(QNTableView *tableView, int)
{
    auto *header = new QWidget(tableView);
    header->resize(tableView->viewport()->width(), NRSP::kSectionHeaderHeight);
    // A plain child widget does not paint its palette background by itself; without this the
    // section colour would not appear.
    header->setAutoFillBackground(true);
    QPalette palette = header->palette();
    palette.setColor(QPalette::Window, NRSP::nrColor(NRSP::kSectionBackground));
    header->setPalette(palette);
    return header;
}

QWidget *ECNRGoodsDetailListController::tableViewViewForFooterInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewNoneSpaceView();
}

void ECNRGoodsDetailListController::scrollViewWillBeginDragging(QNTableView *tableView)
{
    QNBaseGeneralTableController::scrollViewWillBeginDragging(tableView);
    // Without a container there is no head to fold, and the base class has already had its call.
    if (!m_pageManage)
        return;
    // The container folds or unfolds the detail's head; it names the scroll view by one of
    // these types.
    if (QMetaObject::invokeMethod(m_pageManage, "scrollViewHasScroll", Q_ARG(QNTableView *, tableView)))
        return;
    // invokeMethod() matches the parameter by its type name, not by inheritance, and returns false
    // when no such method exists. The types are therefore tried from the most specific to the most
    // general, stopping at the first match so the container is told only once.
    if (QMetaObject::invokeMethod(m_pageManage, "scrollViewHasScroll", Q_ARG(QAbstractScrollArea *, tableView)))
        return;
    QMetaObject::invokeMethod(m_pageManage, "scrollViewHasScroll", Q_ARG(QWidget *, tableView));
}

void ECNRGoodsDetailListController::editPrice(const ECNRGoodsDetailScellModelPtr &model, qint64 section)
{
    if (!model)
        return;
    // The gate may answer after the page is gone, so both callbacks check the pointer first. The
    // first shows or hides the loading state, the second runs only when editing may go ahead.
    QPointer<ECNRGoodsDetailListController> self(this);
    viewModel()->editPriceGate(
        [self](bool show) {
            if (!self)
                return;
            if (show)
                self->showLoading();
            else
                self->hideLoading();
        },
        [self, model, section] {
            if (self)
                self->pressionEditPriceVC(model, section);
        });
}

void ECNRGoodsDetailListController::pressionEditPriceVC(const ECNRGoodsDetailScellModelPtr &model, qint64 section)
{
    auto *popup = new ECNRGoodsEditPriceController;
    popup->currencySign = store.currencySign;
    popup->setScellModel(model);
    popup->section = section;
    QPointer<ECNRGoodsDetailListController> self(this);
    // The section the popup returns is ignored; the edited row is looked up by its SKU instead.
    popup->updatePriceStockBlock = [self](const ECNRGoodsDetailScellModelPtr &edited, qint64) {
        if (self)
            self->reloadEditedRow(edited);
    };
    m_editPrice = popup;
    popup->show();
}

void ECNRGoodsDetailListController::reloadEditedRow(const ECNRGoodsDetailScellModelPtr &model)
{
    // The row is found again by identity: a refresh meanwhile may have moved or dropped it, and
    // then there is nothing of it on the page to redraw.
    const qsizetype index = model ? viewModel()->indexOfSku(model->skuId) : -1;
    // Compares the model objects too, not just the SKU: after a refresh the same SKU may be a new
    // object with newer data, and the old one must not be drawn over it.
    if (index < 0 || viewModel()->rowAt(index) != model)
        return;
    // A row with a cell is refilled in place, sparing the rest of the table; without one, the
    // whole table is reloaded.
    if (ECNRGoodsDetailSellListCell *visible = sellCell(int(index)))
        visible->setBaseModel(model);
    else
        tableView()->reloadData();
}

#include "moc_ECNRGoodsDetailListController.cpp"
