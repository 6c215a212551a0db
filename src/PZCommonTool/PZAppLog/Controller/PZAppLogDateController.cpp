#include "PZAppLogDateController.h"

#include "PZAppLogHexColor.h"
#include "PZAppLogStyle.h"
#include "PZAppLogListController.h"
#include "PZAppLogLoadManager.h"
#include "PZAppLogPageFrame.h"
#include "PZAppLogTextCell.h"
#include "QNNavigationViewController.h"
#include "QNPageOpen.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace {
// The leading digits of the name without its dashes, as a number; 0 when it starts otherwise.
qulonglong appLogDayNumber(const QString &name)
{
    QString digits = name;
    digits.remove(QLatin1Char('-'));
    qsizetype end = 0;
    while (end < digits.size() && end < 19 && digits.at(end).isDigit() && digits.at(end).unicode() < 128)
        ++end;
    return end > 0 ? digits.left(end).toULongLong() : 0;
}
} // namespace

PZAppLogDateController::PZAppLogDateController(QWidget *parent) : QNBaseTableViewController(0, parent) {}

PZAppLogDateController *PZAppLogDateController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<PZAppLogDateController>(from, args, animated);
}

void PZAppLogDateController::viewDidLoad()
{
    QNBaseTableViewController::viewDidLoad();
    setWindowTitle(m_domain);
    QPointer<PZAppLogDateController> self(this);
    PZAppLogPageFrame::apply(this, [self] {
        if (self)
            self->refreshData(true);
    });
    setUpRightBarButtonItems();
    tableView()->setSeparatorColor(Qt::transparent);
    tableView()->refreshHeader()->beginRefreshing();
}

void PZAppLogDateController::setUpRightBarButtonItems()
{
    QPointer<PZAppLogDateController> self(this);
    QNNavigationViewController::setRightBarButtonItem(this, PZAppLogPageFrame::editItem(this, m_editing, [self] {
                                                          if (self)
                                                              self->tableViewEditAction();
                                                      }));
}

void PZAppLogDateController::tableViewEditAction()
{
    m_editing = !m_editing;
    setUpRightBarButtonItems();
    tableView()->reloadData();
}

QStringList PZAppLogDateController::sortedDays(const QStringList &names)
{
    QStringList days = names;
    std::stable_sort(days.begin(), days.end(),
                     [](const QString &a, const QString &b) { return appLogDayNumber(a) > appLogDayNumber(b); });
    return days;
}

void PZAppLogDateController::refreshData(bool)
{
    QPointer<PZAppLogDateController> self(this);
    QTimer::singleShot(0, this, [self] {
        if (!self)
            return;
        self->m_dataList = sortedDays(PZAppLogLoadManager::loadSubPath(self->m_domain).value_or(QStringList()));
        self->tableView()->refreshHeader()->endRefreshing();
        self->tableView()->reloadData();
    });
}

void PZAppLogDateController::deleteRow(const QNIndexPath &indexPath)
{
    if (indexPath.row < 0 || indexPath.row >= m_dataList.size())
        return;
    if (!PZAppLogLoadManager::deleteFilesWithPath(QStringLiteral("%1/%2").arg(m_domain, m_dataList.at(indexPath.row))))
        return;
    QPointer<PZAppLogDateController> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self)
            self->tableView()->refreshHeader()->beginRefreshing();
    });
}

int PZAppLogDateController::tableViewNumberOfRowsInSection(QNTableView *, int) { return int(m_dataList.size()); }

QNTableViewCell *PZAppLogDateController::tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    PZAppLogTextCell *cell = PZAppLogTextCell::textCellWithTableView(table);
    cell->setUpText(indexPath.row >= 0 && indexPath.row < m_dataList.size() ? m_dataList.at(indexPath.row) : QString());
    QList<PZAppLogTextCell::RowAction> actions;
    if (m_editing) {
        QPointer<PZAppLogDateController> self(this);
        actions.append({QStringLiteral("删除"), pz_app_log_colorWithHexString(QLatin1String(PZAppLogStyle::kDelete), PZAppLogStyle::kActionAlpha), [self, indexPath] {
                            if (self)
                                self->deleteRow(indexPath);
                        }});
    }
    cell->setRowActions(actions);
    return cell;
}

double PZAppLogDateController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &) { return 50; }

void PZAppLogDateController::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    if (indexPath.row < 0 || indexPath.row >= m_dataList.size())
        return;
    const QString day = m_dataList.at(indexPath.row);
    PZAppLogListController::Args args;
    args.title = day;
    args.path = QStringLiteral("%1/%2/%3.plist").arg(m_domain, day, day);
    PZAppLogListController::open(this, args);
}

#include "moc_PZAppLogDateController.cpp"
