/*
 * Acts as data source and delegate of its own table and moves that table in and out of the
 * overlay. setDataSource stores the rows and works out m_tableViewHeight, which layoutTable turns
 * into a geometry. m_shown and m_sliding decide whether that geometry is the resting place or the
 * one below the edge; viewWillAppear and dismissWithCompletion set them around their animations,
 * so their order there matters.
 */
#include "ECSettlementPayMethodPopController.h"

#include "ECSettlementPayMethodCell.h"
#include "ECSettlementPaymentStyle.h"
#include "PZIphoneAdaptation.h"
#include "PZViewAnimation.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

ECSettlementPayMethodPopController::ECSettlementPayMethodPopController(QWidget *parent)
    : ECModalPresentationViewController(parent)
{
}

void ECSettlementPayMethodPopController::viewDidLoad()
{
    ECModalPresentationViewController::viewDidLoad();
    m_tableView = new QNTableView(QNTableView::Style::Plain, this);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    const QColor white = ECSettlementPaymentStyle::hex(ECSettlementPaymentStyle::kWhiteHex);
    ECSettlementPaymentStyle::setBackground(m_tableView, white);
    ECSettlementPaymentStyle::setBackground(m_tableView->viewport(), white);
    m_tableView->setSeparatorColor(ECSettlementPaymentStyle::theme(ECSettlementPaymentStyle::kSeparatorId));
    m_tableView->setGeometry(0, height(), width(), 0);
    m_tableView->show();
}

// Loading the view first creates m_tableView, which the layout and reload below use without a
// check.
void ECSettlementPayMethodPopController::setDataSource(const QList<std::shared_ptr<ECSettlementPayMethodCellAdaptModel>> &rows)
{
    loadViewIfNeeded();
    m_dataSource = rows;
    const double extra = PZIphoneAdaptation::isIPhoneX() ? 34 : 0;
    // With an overlay 800 high the limit is 480: three rows take 210, or 244 with the extra 34,
    // while seven rows would need 490 and are cut to 480, leaving the rest to scrolling.
    m_tableViewHeight = std::min(rows.size() * kTableViewCellHeight + extra, kHeightLimit * height());
    layoutTable();
    m_tableView->reloadData();
}

void ECSettlementPayMethodPopController::layoutTable()
{
    // The screen is this overlay; before showing it is just below it, then slid up.
    const int h = int(std::lround(m_tableViewHeight));
    // For a height of 800 and a sheet of 244 this gives 556 at rest, and 800 before showing or
    // while sliding out.
    const int y = m_shown && !m_sliding ? height() - h : height();
    m_tableView->setGeometry(0, y, width(), h);
}

void ECSettlementPayMethodPopController::resizeEvent(QResizeEvent *event)
{
    ECModalPresentationViewController::resizeEvent(event);
    // A resize can arrive before viewDidLoad has made the table.
    if (!m_tableView)
        return;
    // The overlay takes the window's size when it is presented: size again for that screen.
    const double extra = PZIphoneAdaptation::isIPhoneX() ? 34 : 0;
    m_tableViewHeight = std::min(m_dataSource.size() * kTableViewCellHeight + extra, kHeightLimit * height());
    layoutTable();
}

void ECSettlementPayMethodPopController::viewWillAppear()
{
    // Runs while m_shown is still false, which puts the table below the edge as the start of the
    // slide. Setting the flag earlier would place it at rest at once.
    layoutTable();
    m_tableView->reloadData();
    QPointer<QNTableView> table(m_tableView);
    const int fromY = height();
    const int toY = height() - m_tableView->height();
    m_shown = true;
    PZViewAnimation::animate(this, kAnimationDuration, [table, fromY, toY](double t) {
        if (table)
            table->move(0, int(std::lround(fromY + (toY - fromY) * t)));
    });
}

// A call while not presented, or during a running slide out, is ignored and its completion is not
// run.
void ECSettlementPayMethodPopController::dismissWithCompletion(Completion completion)
{
    if (!isPresented() || m_sliding)
        return;
    // Blocks a second close and further row taps until the slide has ended.
    m_sliding = true;
    QPointer<QNTableView> table(m_tableView);
    const int fromY = m_tableView->y();
    const int toY = height();
    PZViewAnimation::animate(
        this, kAnimationDuration,
        [table, fromY, toY](double t) {
            if (table)
                table->move(0, int(std::lround(fromY + (toY - fromY) * t)));
        },
        [this, completion] {
            // Cleared before closing, so a later layout places the table below the edge again.
            m_sliding = false;
            m_shown = false;
            closeWithCompletion(false, completion);
        });
}

int ECSettlementPayMethodPopController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(m_dataSource.size());
}

double ECSettlementPayMethodPopController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return kTableViewCellHeight;
}

QNTableViewCell *ECSettlementPayMethodPopController::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                                    const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<ECSettlementPayMethodCell>(tableView);
    const int row = indexPath.row;
    if (row >= 0 && row < m_dataSource.size())
        cell->setBaseModel(m_dataSource.at(row));
    // The last row has no separator; with three rows that is row 2.
    cell->setHideSeparatedLine(row == m_dataSource.size() - 1);
    return cell;
}

void ECSettlementPayMethodPopController::tableViewDidSelectRowAtIndexPath(QNTableView *tableView,
                                                                          const QNIndexPath &indexPath)
{
    // Done before the check, so the highlight goes even when the tap is ignored.
    tableView->deselectRowAtIndexPath(indexPath, true);
    if (!isPresented() || m_sliding)
        return;
    const qint64 row = indexPath.row;
    // Copied because the report runs after the close, when this controller may no longer be there
    // to read the member from.
    const auto report = m_didSelectItemActionBlock;
    dismissWithCompletion([report, row] {
        if (report)
            report(row);
    });
}

#include "moc_ECSettlementPayMethodPopController.cpp"
