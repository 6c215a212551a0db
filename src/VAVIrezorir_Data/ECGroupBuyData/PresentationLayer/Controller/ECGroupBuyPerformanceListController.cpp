/*
 * Fills a one-section table with orders, their after-sale rows and month titles, and folds
 * after-sale rows in and out in place. The row number ties table and model together: cell, height
 * and tap all ask the view model about indexPath.row. A tap goes to the node view model, whose
 * callback hands the changed rows to showFold; that sets a keep marker for one reloadData, during
 * which tableViewKeepsCellForRowAtIndexPath reads it. A refresh can be held back until allowLoad
 * lets it through.
 */
#include "ECGroupBuyPerformanceListController.h"

#include "ECGroupBuyDataStyle.h"
#include "ECGroupBuyPerformanceCell.h"
#include "ECGroupBuyPerformanceCell_Cell.h"
#include "ECGroupBuyPerformanceFirstCell.h"
#include "PZAnimationClock.h"
#include "QNTableView.h"
#include "QNTableViewCell.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPropertyAnimation>

ECGroupBuyPerformanceListController::ECGroupBuyPerformanceListController(QWidget *parent)
    : QNBaseGeneralTableController(1, parent)
{
}

ECGroupBuyPerformanceListController::~ECGroupBuyPerformanceListController() = default;

ECGroupBuyPerformanceListViewModel *ECGroupBuyPerformanceListController::viewModel()
{
    // Built on first use, with the order type set so far copied in; later changes reach it through
    // setPerformanceOrderType.
    if (!m_viewModel) {
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECGroupBuyPerformanceListViewModel>(this);
        m_viewModel->performanceOrderType = m_performanceOrderType;
    }
    return m_viewModel.get();
}

void ECGroupBuyPerformanceListController::setPerformanceOrderType(quint64 type)
{
    // The member comes first because viewModel() may build the model right here and copies it. No
    // reload is started from here.
    m_performanceOrderType = type;
    viewModel()->performanceOrderType = type;
}

void ECGroupBuyPerformanceListController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    tableView()->setSeparatorColor(Qt::transparent);
}

void ECGroupBuyPerformanceListController::tableHeaderBeginRefreshing()
{
    // A held refresh is kept as a flag, so several requests while waiting end in a single load.
    if (m_waitForAllowance) {
        m_refreshWaiting = true;
        return;
    }
    QNBaseGeneralTableController::tableHeaderBeginRefreshing();
}

void ECGroupBuyPerformanceListController::allowLoad()
{
    // Must be cleared before the call below, or tableHeaderBeginRefreshing would return early and
    // mark itself as waiting again. With nothing held back this only opens the way for the next
    // refresh.
    m_waitForAllowance = false;
    if (m_refreshWaiting) {
        m_refreshWaiting = false;
        tableHeaderBeginRefreshing();
    }
}

QNTableViewCell *ECGroupBuyPerformanceListController::cellAt(int row)
{
    return tableView()->cellForRowAtIndexPath({0, row});
}

int ECGroupBuyPerformanceListController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(viewModel()->nodeViewModel()->dataList().size());
}

QNTableViewCell *ECGroupBuyPerformanceListController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                     const QNIndexPath &indexPath)
{
    const QNTreeNodeModelPtr node = viewModel()->nodeViewModel()->nodeAtRow(indexPath.row);
    // A row that is neither an order nor an after-sale record ends as a title cell, and a null
    // node gives it an empty title.
    if (const auto order = viewModel()->orderAt(indexPath.row)) {
        auto *cell = ECGroupBuyPerformanceCell::cellFromTableView<ECGroupBuyPerformanceCell>(table);
        // Type and sign go in ahead of the record, so that a fill run by setBaseModel already
        // finds them.
        cell->performanceOrderType = m_performanceOrderType;
        cell->currencySign = m_currencySign;
        cell->setBaseModel(order);
        return cell;
    }
    if (const auto record = viewModel()->rightsAt(indexPath.row)) {
        auto *cell = ECGroupBuyPerformanceCell_Cell::cellFromTableView<ECGroupBuyPerformanceCell_Cell>(table);
        cell->currencySign = m_currencySign;
        cell->setBaseModel(record);
        return cell;
    }
    auto *cell = ECGroupBuyPerformanceFirstCell::cellFromTableView<ECGroupBuyPerformanceFirstCell>(table);
    cell->setCellTitle(node ? node->valueObjc.toString() : QString());
    return cell;
}

double ECGroupBuyPerformanceListController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    using namespace ECGroupBuyDataStyle;
    switch (viewModel()->kindAt(indexPath.row)) {
    case ECGroupBuyPerformanceListViewModel::RowKind::Order:
        return kOrderRowHeight;
    case ECGroupBuyPerformanceListViewModel::RowKind::Rights:
        // Relies on rightsAt giving a record for every row that kindAt calls Rights. With three
        // after-sales of which the last has isEndIndex, an opened order adds 65 + 65 + 75 = 205.
        return viewModel()->rightsAt(indexPath.row)->isEndIndex ? kLastRightsRowHeight : kRightsRowHeight;
    case ECGroupBuyPerformanceListViewModel::RowKind::Month:
        break;
    }
    return kMonthRowHeight;
}

void ECGroupBuyPerformanceListController::tableViewDidSelectRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    // Done ahead of the early returns, so a tap that opens nothing still loses its selection.
    table->deselectRowAtIndexPath(indexPath, true);
    // Settlements have no after-sales to show; titles and after-sale rows take no tap.
    if (m_performanceOrderType != 1)
        return;
    if (!viewModel()->orderAt(indexPath.row))
        return;
    // The callback may run after this controller is gone, hence the guarded pointer; the row is
    // copied because indexPath is only a reference.
    QPointer<ECGroupBuyPerformanceListController> self(this);
    const int tapped = indexPath.row;
    viewModel()->nodeViewModel()->didSelectRowAtIndexPath(
        indexPath, [self, tapped](const QNTreeNodeModelPtr &, bool opened, const QList<QNIndexPath> &rows) {
            if (self)
                self->showFold(tapped, opened, rows);
        });
}

bool ECGroupBuyPerformanceListController::tableViewKeepsCellForRowAtIndexPath(QNTableView *, QNTableViewCell *,
                                                                              const QNIndexPath &indexPath)
{
    // Opening row 4 keeps every cell but row 4; closing it keeps rows 0 to 3. With both markers at
    // -1 the answer is false for every row, so an ordinary reload fills them all.
    if (m_refillRow >= 0)
        return indexPath.row != m_refillRow;
    return m_keepBelow >= 0 && indexPath.row < m_keepBelow;
}

void ECGroupBuyPerformanceListController::showFold(int tapped, bool opened, const QList<QNIndexPath> &rows)
{
    QNTableView *table = tableView();
    // Only the first row and the count are passed on, so the rows must be contiguous. An order
    // opened with no rows falls through to the lower branch, where nothing fades.
    if (opened && !rows.isEmpty()) {
        // The new rows come in below the order; every row in view keeps its cell.
        table->insertRows(0, rows.first().row, int(rows.size()));
        // Marks the order's own cell as the one to fill again, and is reset straight after the
        // reload so that later reloads are not held to it.
        m_refillRow = tapped;
        table->reloadData();
        m_refillRow = -1;
        for (const QNIndexPath &row : rows)
            table->fadeInRowAtIndexPath(row);
        return;
    }
    // Closed: the rows above the order stay; the order and what follows it are filled again.
    fadeOutRows(rows);
    // The pictures have to be taken before this reload, while the closed rows still have their
    // cells. Closing row 2 over rows 3 and 4 keeps rows 0 and 1, and fills row 2 and the former
    // row 5, now row 3.
    m_keepBelow = tapped;
    table->reloadData();
    m_keepBelow = -1;
}

void ECGroupBuyPerformanceListController::fadeOutRows(const QList<QNIndexPath> &rows)
{
    const int ms = PZAnimationClock::milliseconds(ECGroupBuyDataStyle::kRowFadeSeconds);
    // Without a running time the rows simply go with the reload.
    if (ms <= 0)
        return;
    QNTableView *table = tableView();
    for (const QNIndexPath &row : rows) {
        QNTableViewCell *cell = table->cellForRowAtIndexPath(row);
        // A row outside the view has no visible cell, so there is nothing to picture.
        if (!cell || !cell->isVisible())
            continue;
        auto *picture = new QLabel(table->viewport());
        picture->setObjectName(QStringLiteral("fadingAfterSaleRow"));
        // The picture lies over live rows while it fades, so taps must pass through it.
        picture->setAttribute(Qt::WA_TransparentForMouseEvents);
        picture->setPixmap(cell->grab());
        picture->setGeometry(QRect(cell->mapTo(table->viewport(), QPoint(0, 0)), cell->size()));
        auto *fade = new QGraphicsOpacityEffect(picture);
        fade->setOpacity(1);
        picture->setGraphicsEffect(fade);
        picture->show();
        picture->raise();
        // Effect and animation are children of the picture, so they go with it, also when the
        // table is destroyed in mid-fade.
        auto *out = new QPropertyAnimation(fade, "opacity", picture);
        out->setDuration(ms);
        out->setEasingCurve(PZAnimationClock::easeInOut());
        out->setStartValue(1.0);
        out->setEndValue(0.0);
        connect(out, &QAbstractAnimation::finished, picture, &QObject::deleteLater);
        out->start(QAbstractAnimation::DeleteWhenStopped);
    }
}

#include "moc_ECGroupBuyPerformanceListController.cpp"
