/*
 * Shows the sends that failed again after a batch resend, as a plain list with no further action.
 * The list comes in through Args or the hand-off map, and the table reads it straight from
 * m_failureVoList each time it asks for rows. It should be set before viewDidLoad, which makes the
 * table and loads it, as nothing shown here reloads the table afterwards.
 */
#include "ECTaskFailedResultListController.h"
#include "QNPageOpen.h"

#include "ECTaskFailedCells.h"
#include "ECTaskPagesStyle.h"
#include "QNHandOffMap.h"

ECTaskFailedResultListController *ECTaskFailedResultListController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECTaskFailedResultListController>(from, args, animated);
}

void ECTaskFailedResultListController::setArgs(const Args &args)
{
    setFailureVoList(args.failureVoList);
}

ECTaskFailedResultListController::ECTaskFailedResultListController(QWidget *parent)
    : QNBaseViewController(parent)
{
}

ECTaskFailedResultListController::~ECTaskFailedResultListController()
{
    // The table is a child widget, which QWidget's destructor deletes only after this class's part
    // is gone. Detaching it first keeps it from calling back into a half-destroyed page.
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
    }
}

QNTableView *ECTaskFailedResultListController::tableView()
{
    // Made on first use and wired to this page as both data source and delegate, the two links the
    // destructor undoes.
    if (!m_tableView) {
        m_tableView = new QNTableView(QNTableView::Style::Plain, this);
        m_tableView->setDataSource(this);
        m_tableView->setDelegate(this);
        m_tableView->setSeparatorColor(Qt::transparent);
        m_tableView->setAutoFillBackground(true);
        QPalette pal = m_tableView->palette();
        pal.setColor(QPalette::Window, ECTaskRecordStyle::theme("kAssist_sex"));
        pal.setColor(QPalette::Base, ECTaskRecordStyle::theme("kAssist_sex"));
        m_tableView->setPalette(pal);
        // The viewport is a widget of its own, so it gets the same palette as the table around it.
        m_tableView->viewport()->setPalette(pal);
        // No separators under the last row.
        auto *footer = new QWidget();
        footer->resize(0, 0);
        m_tableView->setTableFooterView(footer);
    }
    return m_tableView;
}

void ECTaskFailedResultListController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    setWindowTitle(QStringLiteral("失败明细"));
    tableView()->show();
    // Leaves a gap of 10 above the table: a page 600 high gives it 590, and one lower than 10
    // gives it 0, not a negative height.
    tableView()->setGeometry(0, 10, width(), qMax(0, height() - 10));
    tableView()->reloadData();
}

void ECTaskFailedResultListController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    // Tests the member and does not call tableView(), so an early resize does not create the table
    // ahead of viewDidLoad.
    if (m_tableView)
        m_tableView->setGeometry(0, 10, width(), qMax(0, height() - 10));
}

int ECTaskFailedResultListController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(m_failureVoList.size());
}

QNTableViewCell *ECTaskFailedResultListController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                 const QNIndexPath &indexPath)
{
    const QString identifier = QStringLiteral("ECTaskRetrySendFailedCell");
    // A reused cell still holds the content of its former row, so the model is set below for new
    // and reused cells alike.
    auto *cell = qobject_cast<ECTaskRetrySendFailedCell *>(table->dequeueReusableCellWithIdentifier(identifier));
    if (!cell)
        cell = new ECTaskRetrySendFailedCell(QNTableViewCell::CellStyle::Default, identifier);
    // The cell gets its own copy of the entry, so it does not depend on the list staying
    // unchanged. An index outside the list sets no model, and the cell is returned as it is.
    if (indexPath.row >= 0 && indexPath.row < m_failureVoList.size())
        cell->setBaseModel(std::make_shared<ECTaskFailureCouponModel>(m_failureVoList.at(indexPath.row)));
    return cell;
}

double ECTaskFailedResultListController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return ECTaskPagesStyle::kCardRowHeight;
}

void ECTaskFailedResultListController::tableViewDidSelectRowAtIndexPath(QNTableView *table,
                                                                        const QNIndexPath &indexPath)
{
    table->deselectRowAtIndexPath(indexPath, true);
}

ECTaskFailedResultListController::Args ECTaskFailedResultListController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("failureVoList", args.failureVoList);
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECTaskFailedResultListController::handOffParameters(const QVariantMap &params)
{
    QStringList taken;
    const Args args = fromVariantMap(params, &taken);
    // Without this test, a call that lacks the key would replace the current list with the empty
    // one in Args.
    if (taken.contains(QLatin1String("failureVoList")))
        setFailureVoList(args.failureVoList);
    return taken;
}

#include "moc_ECTaskFailedResultListController.cpp"
