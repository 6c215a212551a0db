/*
 * Serves a module's table straight from its view model: row count, heights and cells are read from
 * dataList() on each table call, so no second copy of the rows is kept here. A cell is reused by
 * the row's class name or created through the class registry, then handed its row. Edits travel
 * the other way: reportEdit() emits the signal, then sends a record up to the settlement page.
 */
#include "ECSettlementBaseSubViewController.h"

#include "QNBaseStyle.h"
#include "QNLog.h"
#include "QNNavigationViewController.h"
#include "UIResponder_Callback.h"

#include <QScrollBar>

ECSettlementBaseSubViewController::ECSettlementBaseSubViewController(QWidget *parent)
    : QNBaseTableViewController(0, parent)
{
}

ECSettlementBaseSubViewController::~ECSettlementBaseSubViewController() = default;

QStringList ECSettlementBaseSubViewController::settlementPageClassNames()
{
    return {QStringLiteral("ECConsumeSettlementViewController"), QStringLiteral("ECOpenBillSettlementViewController")};
}

ECSettlementBaseSubViewModel *ECSettlementBaseSubViewController::viewModel()
{
    // Runs only where no override exists. ensureViewModel() keeps a single m_viewModel and casts
    // it unchecked, so every call within one object must name the same class.
    return ensureViewModel<ECSettlementBaseSubViewModel>();
}

void ECSettlementBaseSubViewController::viewDidLoad()
{
    QNBaseTableViewController::viewDidLoad();
    configureTableView();
}

void ECSettlementBaseSubViewController::configureTableView()
{
    QNTableView *table = tableView();
    // The page's scroll view does the scrolling; a module always shows all its rows.
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setTableHeaderViewHeight(0);
    table->setTableFooterViewHeight(0);
    table->setSeparatorColor(QNBaseStyle::color(QNBaseStyle::kSeparatorColorId));
}

void ECSettlementBaseSubViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewController::resizeEvent(event);
}

int ECSettlementBaseSubViewController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(viewModel()->dataList().size());
}

double ECSettlementBaseSubViewController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const auto &rows = viewModel()->dataList();
    // A row outside the list or a null entry counts as 0 high. An unmeasured height of -1 is
    // raised to 0 below, in step with viewHeight(), which skips such rows.
    if (indexPath.row < 0 || indexPath.row >= rows.size() || !rows.at(indexPath.row))
        return 0;
    return std::max(0.0, rows.at(indexPath.row)->cellHeight);
}

QNTableViewCell *ECSettlementBaseSubViewController::createCellNamed(const QString &className)
{
    QObject *created = QNClassRegistry::instance().create(className);
    if (auto *cell = qobject_cast<QNTableViewCell *>(created))
        return cell;
    // qobject_cast gives null for a null object as well as for one of another class, so both cases
    // end in the blank cell; deleting null does nothing.
    delete created;
    QNLog(QStringLiteral("settlement row names an unknown cell class: %1").arg(className));
    return new QNBaseTableViewCell(QNTableViewCell::CellStyle::Default, className);
}

QNTableViewCell *ECSettlementBaseSubViewController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                    const QNIndexPath &indexPath)
{
    const auto &rows = viewModel()->dataList();
    const QNBaseModelPtr row = (indexPath.row >= 0 && indexPath.row < rows.size()) ? rows.at(indexPath.row) : nullptr;
    // The cast is unchecked: whatever a view model puts into dataList() must be an
    // ECSettlementBaseSubModel or derive from it.
    const auto *settlementRow = static_cast<const ECSettlementBaseSubModel *>(row.get());
    const QString identifier = settlementRow ? settlementRow->cellClassName : QString();
    QNTableViewCell *cell = table ? table->dequeueReusableCellWithIdentifier(identifier) : nullptr;
    if (!cell) {
        cell = createCellNamed(identifier);
        cell->setPreservesSuperviewLayoutMargins(false);
        cell->setSeparatorInset(QMargins(15, 0, 15, 0));
        cell->setLayoutMargins(QMargins());
    }
    // Done for reused cells too, which would otherwise go on showing their former row.
    if (auto *baseCell = qobject_cast<QNBaseTableViewCell *>(cell))
        baseCell->setBaseModel(row);
    return cell;
}

void ECSettlementBaseSubViewController::reportEdit(const QString &type, const QVariant &obj)
{
    // Directly connected listeners hear of the edit before the page does, as the page may rebuild
    // the rows in response.
    emit editReported(type, obj);
    handleBackActionWithType(type, obj);
}

QWidget *ECSettlementBaseSubViewController::settlementPage()
{
    QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this);
    if (!nav)
        return this;
    // Matches through the whole chain of parents, so a module lying inside the page's scroll
    // content is found as well as a direct child.
    for (QWidget *candidate : nav->viewControllers()) {
        if (candidate->isAncestorOf(this))
            return candidate;
    }
    return this;
}

void ECSettlementBaseSubViewController::handleBackActionWithType(const QString &type, const QVariant &obj)
{
    QVariantMap record;
    if (!type.isNull())
        record.insert(QStringLiteral("type"), type);
    if (obj.isValid())
        record.insert(QStringLiteral("obj"), obj);
    // metaObject() is virtual, so the record names the concrete module's class, not this base.
    record.insert(QStringLiteral("className"), QString::fromLatin1(metaObject()->className()));
    UIResponder_Callback::performOperationWithCallbackControllers(this, settlementPageClassNames(), record);
}

#include "moc_ECSettlementBaseSubViewController.cpp"
