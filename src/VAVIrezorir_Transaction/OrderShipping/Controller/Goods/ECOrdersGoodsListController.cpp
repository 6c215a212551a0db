#include "ECOrdersGoodsListController.h"

#include "ECEditSendGoodsNumVC.h"
#include "ECOrderGoodsListHeaderView.h"
#include "ECOrderSendGoodsListCell.h"
#include "ECOrdersGoodsListFooterView.h"
#include "ECShipGoodsRowTexts.h"
#include "ECShipGoodsStyle.h"
#include "QNSVP.h"
#include "QNTableView.h"
#include "UIResponder_Callback.h"

#include <QLabel>
#include <QScrollBar>

namespace {
QWidget *goodsListSpacer(double height, bool filled)
{
    auto *spacer = new QWidget;
    spacer->setFixedHeight(qMax(0, int(height + 0.5)));
    if (filled)
        ECShipGoodsStyle::setBackground(spacer, ECShipGoodsStyle::theme(ECShipGoodsStyle::kAssistSexId));
    return spacer;
}
} // namespace

QStringList ECOrdersGoodsListController::selectionListeners()
{
    return {QStringLiteral("ECOrderSendGoodsSingleController"), QStringLiteral("ECOrderBeatchSendGoodsController")};
}

ECOrdersGoodsListController::ECOrdersGoodsListController(QWidget *parent)
    : QNBaseGeneralTableController(0, parent)
{
    setObjectName(QStringLiteral("ECOrdersGoodsListController"));
}

ECOrdersGoodsListController::~ECOrdersGoodsListController()
{
    // While shown the editor sits on the window, not under this page.
    if (m_sendGoodsNumVC) {
        m_sendGoodsNumVC->hiddenSelf();
        delete m_sendGoodsNumVC.data();
    }
}

void ECOrdersGoodsListController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    QNTableView *table = tableView();
    table->setEmptyDataSetSource(nullptr);
    table->setEmptyDataSetDelegate(nullptr);
    table->setRefreshHeader(nullptr);
    table->setRefreshFooter(nullptr);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setFrameShape(QFrame::NoFrame);
    ECShipGoodsStyle::setBackground(table->viewport(), ECShipGoodsStyle::theme(ECShipGoodsStyle::kAssistSexId));
    updateHeaderTouches();
}

void ECOrdersGoodsListController::addSubTableview()
{
    QNTableView *table = tableView();
    table->setParent(this);
    layoutTable();
    table->show();
}

void ECOrdersGoodsListController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    layoutTable();
}

void ECOrdersGoodsListController::layoutTable()
{
    const int barHeight = m_tableHeaderView && !m_tableHeaderView->isHidden() ? ECShipGoodsStyle::kSelectAllHeight : 0;
    if (m_tableHeaderView) {
        m_tableHeaderView->setGeometry(0, 0, width(), ECShipGoodsStyle::kSelectAllHeight);
        if (m_checkHeader)
            m_checkHeader->setGeometry(m_tableHeaderView->rect());
    }
    if (QNTableView *table = tableView(); table->parentWidget() == this)
        table->setGeometry(0, barHeight, width(), qMax(0, height() - barHeight));
}

void ECOrdersGoodsListController::setCanSplitPackage(bool can)
{
    m_choice.setCanSplitPackage(can);
    updateHeaderTouches();
}

void ECOrdersGoodsListController::setItemList(const QList<ECOrderGoodsModel> &lines)
{
    m_choice.setItemList(lines);
    if (lines.isEmpty()) {
        if (m_tableHeaderView)
            m_tableHeaderView->hide();
        layoutTable();
        tableView()->reloadData();
        return;
    }
    checkHeader()->setSelectCount(m_choice.headerCount());
    notifySelectionChanged();
    buildSelectAllBar();
    tableView()->reloadData();
    checkHeader()->setIsCheckAll(m_choice.isCheckAll());
    updateHeaderTouches();
}

ECOrderGoodsListHeaderView *ECOrdersGoodsListController::checkHeader()
{
    if (!m_checkHeader) {
        m_checkHeader = new ECOrderGoodsListHeaderView;
        m_checkHeader->resize(width(), ECShipGoodsStyle::kSelectAllHeight);
        QPointer<ECOrdersGoodsListController> self(this);
        m_checkHeader->setSelectAllblock([self](bool all) {
            if (self)
                self->showSelectAll(all);
        });
    }
    return m_checkHeader;
}

void ECOrdersGoodsListController::buildSelectAllBar()
{
    if (!m_tableHeaderView) {
        m_tableHeaderView = new QWidget(this);
        m_tableHeaderView->setObjectName(QStringLiteral("tableHeaderView"));
        ECShipGoodsStyle::setBackground(m_tableHeaderView, ECShipGoodsStyle::theme(ECShipGoodsStyle::kAssistSexId));
        checkHeader()->setParent(m_tableHeaderView);
        m_checkHeader->show();
    }
    m_tableHeaderView->setVisible(m_choice.isBeatchSend());
    layoutTable();
}

void ECOrdersGoodsListController::updateHeaderTouches()
{
    if (m_checkHeader)
        m_checkHeader->setEnabled(m_choice.headerTakesTouches());
}

void ECOrdersGoodsListController::showSelectAll(bool all)
{
    m_choice.showSelectAll(all);
    for (const ECOrderGoodsModelPtr &line : m_choice.commonItemList()) {
        if (line->rightsStatus != 1)
            refillRow(line);
    }
    checkHeader()->setSelectCount(m_choice.headerCount());
    notifySelectionChanged();
}

ECEditSendGoodsNumVC *ECOrdersGoodsListController::sendGoodsNumVC()
{
    if (!m_sendGoodsNumVC)
        m_sendGoodsNumVC = new ECEditSendGoodsNumVC(this);
    return m_sendGoodsNumVC;
}

ECOrderSendGoodsListCell *ECOrdersGoodsListController::cellAt(const QNIndexPath &indexPath)
{
    return qobject_cast<ECOrderSendGoodsListCell *>(tableView()->cellForRowAtIndexPath(indexPath));
}

int ECOrdersGoodsListController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    return m_choice.rowCount(section);
}

QNTableViewCell *ECOrdersGoodsListController::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                            const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<ECOrderSendGoodsListCell>(tableView);
    fillCell(cell, indexPath);
    return cell;
}

void ECOrdersGoodsListController::fillCell(ECOrderSendGoodsListCell *cell, const QNIndexPath &indexPath)
{
    const ECOrderGoodsModelPtr line = m_choice.lineAt(indexPath.section, indexPath.row);
    if (!line)
        return;
    cell->setShowsSeparator(false);
    cell->setShowCheck(m_choice.isBeatchSend());
    cell->setShowFootView(indexPath.row != m_choice.rowCount(indexPath.section) - 1);
    cell->setBisSignType(m_bisSignType);
    cell->setGoodsModel(line);
    if (!m_choice.canSplitPackage())
        cell->setCanEdit(false);
    bindCallback(cell, line);
}

void ECOrdersGoodsListController::bindCallback(ECOrderSendGoodsListCell *cell, const ECOrderGoodsModelPtr &line)
{
    QPointer<ECOrdersGoodsListController> self(this);
    std::weak_ptr<ECOrderGoodsModel> weak = line;
    cell->setCallback([self, weak] {
        if (const ECOrderGoodsModelPtr target = weak.lock(); self && target)
            self->editQuantity(target);
    });
}

bool ECOrdersGoodsListController::tableViewKeepsCellForRowAtIndexPath(QNTableView *, QNTableViewCell *cell,
                                                                      const QNIndexPath &indexPath)
{
    auto *goodsCell = qobject_cast<ECOrderSendGoodsListCell *>(cell);
    const ECOrderGoodsModelPtr line = m_choice.lineAt(indexPath.section, indexPath.row);
    // The same record may have changed in place (a tap on the row, the quantity editor): only
    // a record made anew is compared with the one shown.
    if (!goodsCell || !line || !goodsCell->goodsModel() || goodsCell->goodsModel() == line)
        return false;
    // What fillCell would set, and what the row's labels would read, is what the cell shows.
    const bool lastRow = indexPath.row == m_choice.rowCount(indexPath.section) - 1;
    const bool canEdit = line->isSelect && line->rightsStatus != 1 && m_choice.canSplitPackage();
    if (goodsCell->showCheck() != m_choice.isBeatchSend() || goodsCell->showFootView() == lastRow
        || goodsCell->bisSignType() != m_bisSignType
        || goodsCell->canEdit() != canEdit || !(*goodsCell->goodsModel() == *line))
        return false;
    const ECShipGoodsRowTexts row = ECShipGoodsRowTexts::of(*line, m_bisSignType);
    if (goodsCell->goodsDescribeLabel()->text() != row.specification || goodsCell->goodsTotalLabel()->text() != row.orderedCount
        || goodsCell->warehouseLabel()->text() != row.warehouse || goodsCell->priceLabel()->text() != row.unitPrice
        || goodsCell->deliveryNumLabel()->text() != row.quantity || goodsCell->statusLabel()->text() != row.statusName)
        return false;
    goodsCell->keepGoodsModel(line);
    bindCallback(goodsCell, line);
    return true;
}

void ECOrdersGoodsListController::refillRow(const ECOrderGoodsModelPtr &line)
{
    // Found by the line itself, never by a row number kept from before.
    for (int section = 0; section < 2; ++section) {
        for (int row = 0; row < m_choice.rowCount(section); ++row) {
            if (m_choice.lineAt(section, row) != line)
                continue;
            if (ECOrderSendGoodsListCell *cell = cellAt({section, row}))
                fillCell(cell, {section, row});
            return;
        }
    }
}

void ECOrdersGoodsListController::editQuantity(const ECOrderGoodsModelPtr &line)
{
    ECEditSendGoodsNumVC *editor = sendGoodsNumVC();
    editor->setGoodsModel(*line);
    editor->showEditSendGoodsNum();
    QPointer<ECOrdersGoodsListController> self(this);
    std::weak_ptr<ECOrderGoodsModel> weak = line;
    editor->setDeliveryCountBlock([self, weak](const ECOrderGoodsModel &edited) {
        const ECOrderGoodsModelPtr target = weak.lock();
        if (!self || !target)
            return;
        target->setEditDeliverySkuNum(edited.editDeliverySkuNum());
        self->refillRow(target);
    });
}

double ECOrdersGoodsListController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    return m_choice.rowHeight(indexPath.section, indexPath.row);
}

double ECOrdersGoodsListController::tableViewHeightForHeaderInSection(QNTableView *, int section)
{
    return m_choice.headerHeight(section);
}

double ECOrdersGoodsListController::tableViewHeightForFooterInSection(QNTableView *, int section)
{
    return ECShipGoodsChoice::footerHeight(section);
}

QWidget *ECOrdersGoodsListController::tableViewViewForHeaderInSection(QNTableView *, int section)
{
    if (m_choice.rowCount(section) == 0)
        return goodsListSpacer(ECShipGoodsChoice::kEmptySpacer, false);
    if (section == 1) {
        auto *header = new ECOrdersGoodsListFooterView;
        header->setFixedHeight(ECShipGoodsStyle::kDistributionHeaderHeight);
        return header;
    }
    return goodsListSpacer(ECShipGoodsChoice::kCommonHeader, true);
}

QWidget *ECOrdersGoodsListController::tableViewViewForFooterInSection(QNTableView *, int)
{
    return goodsListSpacer(ECShipGoodsChoice::kEmptySpacer, false);
}

void ECOrdersGoodsListController::tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath)
{
    switch (m_choice.tapRow(indexPath.section, indexPath.row)) {
    case ECShipGoodsChoice::Tap::Ignored:
        return;
    case ECShipGoodsChoice::Tap::NotEditable:
        QNSVP::showSVPWithType(2, QStringLiteral("商品不可以编辑"), 2, true, {});
        return;
    case ECShipGoodsChoice::Tap::Toggled:
        break;
    }
    checkHeader()->setSelectCount(m_choice.headerCount());
    checkHeader()->setIsCheckAll(m_choice.isCheckAll());
    updateHeaderTouches();
    tableView->reloadData();
    notifySelectionChanged();
}

void ECOrdersGoodsListController::notifySelectionChanged()
{
    // The ship pages read the choice when they ship; the name tells a listener what changed.
    UIResponder_Callback::performOperationWithCallbackControllers(
        this, selectionListeners(), {{QStringLiteral("operationType"), QStringLiteral("goodsSelectionChanged")}});
}

#include "moc_ECOrdersGoodsListController.cpp"
