/*
 * Feeds an embedded table from a list of goods lines, acting as both its data source and its
 * delegate. Setting the items replaces the list and reloads the table, which then asks back for
 * the number of rows, their height and their cells. The table fills the whole view and follows its
 * size.
 */
#include "ECVerificationOrderView.h"

#include "ECVerificationOrderCell.h"
#include "ECVerificationOrderStyle.h"

ECVerificationOrderView::ECVerificationOrderView(QWidget *parent) : QWidget(parent)
{
    // Makes the table at once, so it exists before any items or resize arrive.
    tableView();
}

QNTableView *ECVerificationOrderView::tableView()
{
    if (!m_tableView) {
        namespace S = ECVerificationOrderStyle;
        m_tableView = new QNTableView(QNTableView::Style::Plain, this);
        m_tableView->setDataSource(this);
        m_tableView->setDelegate(this);
        m_tableView->setRowHeight(S::kGoodsLineHeight);
        m_tableView->setSeparatorColor(S::theme(S::kAssistSevenId));
        m_tableView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        S::setBackground(m_tableView, S::theme(S::kMainWhiteId));
        S::setBackground(m_tableView->viewport(), S::theme(S::kMainWhiteId));
        // Goods rows answer no tap: presses and wheels go to the list that holds the card.
        m_tableView->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_tableView->setGeometry(rect());
    }
    return m_tableView;
}

void ECVerificationOrderView::setItems(const QList<ECPVericationGoodModelPtr> &items)
{
    m_items = items;
    // Null lines are dropped before the reload, so each row counted has a model behind it.
    m_items.removeAll(nullptr);
    tableView()->reloadData();
}

// Copies each line into a shared model of its own, then takes the other overload. Later changes to
// the caller's list don't reach the rows.
void ECVerificationOrderView::setItems(const QList<ECPVericationGoodModel> &items)
{
    QList<ECPVericationGoodModelPtr> lines;
    lines.reserve(items.size());
    for (const ECPVericationGoodModel &line : items)
        lines.append(std::make_shared<ECPVericationGoodModel>(line));
    setItems(lines);
}

int ECVerificationOrderView::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(m_items.size());
}

QNTableViewCell *ECVerificationOrderView::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                         const QNIndexPath &indexPath)
{
    auto *cell = ECVerificationOrderCell::cellFromTableView<ECVerificationOrderCell>(tableView);
    cell->setSeparatorColor(tableView->separatorColor());
    // Sign and separator colour go in ahead of the model, so the cell already has them when it is
    // filled. Changing currencySign alone refreshes no row; it takes effect when cells are next
    // asked for.
    cell->currencySign = currencySign;
    // value() gives a null model for a row outside the list, where at() would assert.
    cell->setBaseModel(m_items.value(indexPath.row));
    return cell;
}

double ECVerificationOrderView::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return ECVerificationOrderStyle::kGoodsLineHeight;
}

void ECVerificationOrderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    tableView()->setGeometry(rect());
}

#include "moc_ECVerificationOrderView.cpp"
