/*
 * Shows the matched goods in a plain table and passes a pick on as a row index. The view is data
 * source and delegate of its own child table: setGoodsList() reloads it, the table asks back here
 * for count, height and cells, and a cell's button calls didClickItemBlock through a closure that
 * holds the row.
 */
#include "ECOBScanGoodsListView.h"

#include "ECOBScanGoodsListCell.h"
#include "ECOpenBillStyle.h"
#include "PZIphoneAdaptation.h"
#include "UIScreen_PZ.h"

#include <QPointer>

namespace {
using ECOpenBillStyle::kScanListFooterHex;
constexpr int kScanListHomeIndicator = 34;
} // namespace

ECOBScanGoodsListView *ECOBScanGoodsListView::createInstance(QWidget *parent)
{
    return new ECOBScanGoodsListView(parent);
}

ECOBScanGoodsListView::ECOBScanGoodsListView(QWidget *parent)
    : QWidget(parent)
{
    m_tableView = new QNTableView(QNTableView::Style::Plain, this);
    m_tableView->setObjectName(QStringLiteral("scanGoodsTable"));
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    // White space for the home indicator on devices that have one.
    const int footerHeight = PZIphoneAdaptation::isIPhoneX() ? kScanListHomeIndicator : 0;
    auto *footer = new QWidget;
    ECOpenBillStyle::setBackground(footer, ECOpenBillStyle::hex(kScanListFooterHex));
    footer->resize(int(UIScreen_PZ::width()), footerHeight);
    m_tableView->setTableFooterView(footer);
    m_tableView->setTableFooterViewHeight(footerHeight);
}

ECOBScanGoodsListView::~ECOBScanGoodsListView()
{
    // The table is a child widget, so ~QWidget() deletes it after the data source and delegate
    // bases are already gone. Clearing both pointers first keeps it from calling into them.
    m_tableView->setDataSource(nullptr);
    m_tableView->setDelegate(nullptr);
}

void ECOBScanGoodsListView::setGoodsList(const QList<ECSelectedGoodsModel> &goodsList)
{
    // Stored before the reload, because the row count and the cells are read from m_goodsList.
    m_goodsList = goodsList;
    m_tableView->reloadData();
}

int ECOBScanGoodsListView::tableViewNumberOfRowsInSection(QNTableView *, int) { return int(m_goodsList.size()); }

double ECOBScanGoodsListView::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &) { return kRowHeight; }

QNTableViewCell *ECOBScanGoodsListView::tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<ECOBScanGoodsListCell>(tableView);
    // value() gives a default goods for a row outside the list instead of reading past its end.
    cell->setGoodsModel(m_goodsList.value(indexPath.row));
    QPointer<ECOBScanGoodsListView> self(this);
    const qint64 index = indexPath.row;
    // A reused cell reports the row it shows now.
    cell->didClickItemBlock = [self, index] {
        if (self && self->didClickItemBlock)
            self->didClickItemBlock(index);
    };
    return cell;
}

void ECOBScanGoodsListView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_tableView->setGeometry(rect());
}

#include "moc_ECOBScanGoodsListView.cpp"
