/*
 * Lists the leak store's rows in a table. viewDidLoad() sets up the table and then calls
 * loadData(), which copies the rows into m_dataList; the table callbacks read that copy and not
 * the database. Later changes in the store therefore show only after another loadData().
 */
#include "PZ_MDListController.h"

#include "PZ_MDListControllerCell.h"
#include "QNLog.h"
#include "QNAlertController.h"
#include "QNTableView.h"
#include "PZMemoryRuntimeStyle.h"

#include <QPointer>
#include <QScreen>
#include <QTimer>

PZ_MDListController::PZ_MDListController(QWidget *parent) : QNBaseTableViewController(0, parent) {}

void PZ_MDListController::viewDidLoad()
{
    QNBaseTableViewController::viewDidLoad();
    setWindowTitle(QStringLiteral("内存检测列表"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    QNTableView *table = tableView();
    table->setSeparatorColor(PZMemoryRuntimeStyle::kListSeparatorColor);
    table->setTableHeaderView(new QWidget);
    table->setTableHeaderViewHeight(0.1);
    // A phone with a home indicator keeps 34 points free under the last row.
    const int screenHeight = window() ? window()->height() : 0;
    table->setTableFooterView(new QWidget);
    table->setTableFooterViewHeight(screenHeight == 812 ? 34 : 0.1);
    loadData();
}

void PZ_MDListController::loadData()
{
    m_dataList = PZ_MD_SQLTool::shareInstance().checkAllModelFromDB();
    // The reload follows the assignment because the row count and the cells are taken from
    // m_dataList.
    tableView()->reloadData();
}

int PZ_MDListController::tableViewNumberOfRowsInSection(QNTableView *, int) { return int(m_dataList.size()); }

QNTableViewCell *PZ_MDListController::tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    const QString identifier = QStringLiteral("PZ_MDListControllerCell");
    auto *cell = qobject_cast<PZ_MDListControllerCell *>(table->dequeueReusableCellWithIdentifier(identifier));
    if (!cell)
        cell = new PZ_MDListControllerCell(identifier);
    // Rows are shown in reverse: of three entries, row 0 shows index 2 and row 2 shows index 0.
    const qsizetype at = m_dataList.size() - 1 - indexPath.row;
    if (at >= 0 && at < m_dataList.size())
        cell->setModel(m_dataList.at(at));
    // The callback lives in the cell, so it holds a guarded pointer and does nothing once the
    // controller is gone. Setting it on each pass also replaces the one a reused cell still
    // carries.
    QPointer<PZ_MDListController> self(this);
    cell->copyCallback = [self](const QString &) {
        if (self)
            self->presentCopiedAlert();
    };
    return cell;
}

void PZ_MDListController::presentCopiedAlert()
{
    // The copy needs no answer: a passing notice, put away a second later.
    QNAlertController::showPassing(QStringLiteral("复制VCM名字成功"), this, 1000, &dismissAlertController);
}

void PZ_MDListController::dismissAlertController(QNAlertController *alert) { alert->close(); }

double PZ_MDListController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &) { return 70; }

#include "moc_PZ_MDListController.cpp"
