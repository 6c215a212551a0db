/*
 * Acts as data source and delegate of the table that fills it, turning three parallel lists into
 * legend rows. The titles alone decide the row count; colours and shares are looked up by the same
 * index and may be shorter. The lists are plain fields, so call reloadData after changing them.
 */
#include "ECStatisticCustomerGroupPastView.h"

#include "ECStatisticCustomerGroupPastCell.h"
#include "ECStatisticsCustomerGroupStyle.h"

ECStatisticCustomerGroupPastView::ECStatisticCustomerGroupPastView(const QRect &frame, QWidget *parent)
    : QWidget(parent), m_myframe(frame)
{
    setGeometry(frame);
    m_tableView = new QNTableView(QNTableView::Style::Plain, this);
    m_tableView->setGeometry(rect());
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_tableView->setSeparatorColor(Qt::transparent);
    m_tableView->setFrameShape(QFrame::NoFrame);
}

void ECStatisticCustomerGroupPastView::reloadData() { m_tableView->reloadData(); }

int ECStatisticCustomerGroupPastView::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(titles.size());
}

QNTableViewCell *ECStatisticCustomerGroupPastView::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                                  const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<ECStatisticCustomerGroupPastCell>(tableView);
    const int r = indexPath.row;
    // With four colours, rows 4 and 5 both take the colour at index 3. The empty check comes first
    // because last() needs at least one element; the invalid colour used then gives a transparent
    // swatch.
    cell->color = colors.isEmpty() ? QColor() : (r < colors.size() ? colors.at(r) : colors.last());
    cell->title = titles.value(r);
    // Fewer share texts than names: the row shows none.
    cell->scalValue = scalValues.value(r);
    // This only ever hides the line; showing it again is left to the cell's prepareForReuse.
    if (r == titles.size() - 1)
        cell->hiddenLine();
    cell->loadValues();
    return cell;
}

double ECStatisticCustomerGroupPastView::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return ECStatisticsCustomerGroupStyle::kLegendRowHeight;
}

void ECStatisticCustomerGroupPastView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_tableView->setGeometry(rect());
}

#include "moc_ECStatisticCustomerGroupPastView.cpp"
