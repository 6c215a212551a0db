/*
 * Shows all goods lines of a prescription in one cell by embedding a second table, for which the
 * cell itself is data source and delegate. setItemsList() stores the lines and reloads the inner
 * table, which then asks back for row count, heights, header and cells. Taps on a line go on to
 * the cell's own delegate, and wheel turns to the table around it. The inner table is not meant to
 * scroll, so the outer row needs the height heightForCount() gives.
 */
#include "ECPrescriptionsGoodsDetailCell.h"

#include "ECPrescriptionDetailStyle.h"
#include "ECPrescriptionsGoodsCell.h"
#include "ECPrescriptionsHeaderView.h"
#include "UIView_Extension.h"

#include <QCoreApplication>
#include <QEvent>
#include <QVBoxLayout>

// An empty identifier is replaced by the class name, so the base class is not handed an empty one.
ECPrescriptionsGoodsDetailCell::ECPrescriptionsGoodsDetailCell(CellStyle style, const QString &reuseIdentifier,
                                                               QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier.isEmpty() ? QStringLiteral("ECPrescriptionsGoodsDetailCell") : reuseIdentifier,
                          parent)
{
    m_tableView = new QNTableView(QNTableView::Style::Plain, contentView());
    m_tableView->setObjectName(QStringLiteral("goodsBlockTable"));
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_tableView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tableView->setFrameShape(QFrame::NoFrame);
    // The block is as tall as its lines: wheel turns belong to the page's table around it.
    m_tableView->viewport()->installEventFilter(this);
    auto *layout = new QVBoxLayout(contentView());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tableView);
    setShowsSeparator(false);
}

// The inner table is a child widget and is destroyed by the base destructor, after m_rowModels and
// m_itemsList are gone. Unhooking it first keeps it from asking for rows at that point.
ECPrescriptionsGoodsDetailCell::~ECPrescriptionsGoodsDetailCell()
{
    // Rows of the inner table call back into this block while they go.
    m_tableView->setDataSource(nullptr);
    m_tableView->setDelegate(nullptr);
}

ECPrescriptionsGoodsDetailCell *ECPrescriptionsGoodsDetailCell::cellFromTableView(QNTableView *tableView)
{
    return QNBaseTableViewCell::cellFromTableView<ECPrescriptionsGoodsDetailCell>(tableView);
}

// Sums the block without laying it out. Three lines give 82 * 3 + 38 = 284, the same as a header
// of 40 plus rows of 82, 82 and 80; the footer's 0.01 is left out. Changing a row or header height
// means changing kGoodsBlockExtra to match.
double ECPrescriptionsGoodsDetailCell::heightForCount(qsizetype count)
{
    using namespace ECPrescriptionDetailStyle;
    return kGoodsRowHeight * double(count) + kGoodsBlockExtra;
}

// Keeps each line twice, in the same order: as a value for the delegate and as a shared model for
// the cells, so one row index fits both lists. Both are copies, so later changes to the caller's
// list show only after another call. The reload comes last because it reads m_rowModels.
void ECPrescriptionsGoodsDetailCell::setItemsList(const QList<ECPrescriptionsMedicalGoodsInfosModel> &items)
{
    m_itemsList = items;
    m_rowModels.clear();
    for (const ECPrescriptionsMedicalGoodsInfosModel &line : items)
        m_rowModels.append(std::make_shared<ECPrescriptionsMedicalGoodsInfosModel>(line));
    m_tableView->reloadData();
}

int ECPrescriptionsGoodsDetailCell::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(m_rowModels.size());
}

QNTableViewCell *ECPrescriptionsGoodsDetailCell::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                                const QNIndexPath &indexPath)
{
    ECPrescriptionsGoodsCell *cell = ECPrescriptionsGoodsCell::cellFromTableView(tableView);
    // Set for each row, on or off, because a reused cell keeps its last state. With three lines,
    // rows 0 and 1 get the spacer and row 2 does not.
    cell->setShowSpace(indexPath.row < m_rowModels.size() - 1);
    if (indexPath.row >= 0 && indexPath.row < m_rowModels.size())
        cell->setBaseModel(m_rowModels.at(indexPath.row));
    return cell;
}

// Uses the same last-row test as the spacer, so the row without a spacer is also the one that gets
// 80 instead of 82.
double ECPrescriptionsGoodsDetailCell::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    using namespace ECPrescriptionDetailStyle;
    return indexPath.row < m_rowModels.size() - 1 ? kGoodsRowHeight : kGoodsLastRowHeight;
}

double ECPrescriptionsGoodsDetailCell::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return ECPrescriptionDetailStyle::kGoodsHeaderHeight;
}

double ECPrescriptionsGoodsDetailCell::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return ECPrescriptionDetailStyle::kSectionFooterHeight;
}

QWidget *ECPrescriptionsGoodsDetailCell::tableViewViewForHeaderInSection(QNTableView *, int section)
{
    ECPrescriptionsHeaderView *header = ECPrescriptionsHeaderView::xibView();
    if (!header)
        return nullptr;
    header->setIsShowSpces(false);
    // Read when the table asks for its header, so detailModel should be in place before
    // setItemsList() reloads.
    if (detailModel)
        header->setUpDetailOrderModel(detailModel);
    header->section = section;
    return header;
}

QWidget *ECPrescriptionsGoodsDetailCell::tableViewViewForFooterInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewNoneSpaceView();
}

void ECPrescriptionsGoodsDetailCell::tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath)
{
    // Deselected before the delegate is told, so the line does not stay marked while the delegate
    // acts on the tap.
    tableView->deselectRowAtIndexPath(indexPath, false);
    if (delegate && indexPath.row >= 0 && indexPath.row < m_itemsList.size())
        delegate->goodsItemSelect(this, m_itemsList.at(indexPath.row), indexPath);
}

bool ECPrescriptionsGoodsDetailCell::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_tableView->viewport() && event->type() == QEvent::Wheel) {
        // The search starts at the cell's parent, so it finds the nearest table around the block
        // and never the inner one, which is a child. sendEvent() delivers at once and leaves
        // ownership of the event with the caller.
        for (QWidget *up = parentWidget(); up; up = up->parentWidget()) {
            if (auto *outer = qobject_cast<QNTableView *>(up)) {
                QCoreApplication::sendEvent(outer->viewport(), event);
                break;
            }
        }
        // The wheel event is consumed even when no outer table was found, so the inner table does
        // not scroll.
        return true;
    }
    return QNBaseTableViewCell::eventFilter(watched, event);
}

#include "moc_ECPrescriptionsGoodsDetailCell.cpp"
