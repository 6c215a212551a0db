/*
 * Lists failed coupon sends in a plain table. Records arrive either as typed models or as
 * JSON-like variants, and both routes end in `setFailureVoList`, which stores its own copies and
 * redraws the table if there is one. Data may therefore be set before the page loads: it is kept
 * and drawn by `viewDidLoad`. The table asks this class for its rows, so the stored list is the
 * single source of what is shown.
 */
#include "ECSendCouponsFailedListController.h"

#include "ECSendCouponsFailedCell.h"
#include "ECSendCouponsStyle.h"
#include "QNModelMapper.h"

#include <QJsonObject>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

using namespace ECSendCouponsStyle;

namespace {
constexpr int kFlTableTop = 10;
}

ECSendCouponsFailedListController::ECSendCouponsFailedListController(QWidget *parent) : QNBaseViewController(parent)
{
    setObjectName(QStringLiteral("ECSendCouponsFailedListController"));
}

ECSendCouponsFailedListController::~ECSendCouponsFailedListController()
{
    // The child table outlives the data source and delegate parts of this object during
    // destruction, so it is detached while they still exist.
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
    }
}

// Replaces the whole list and keeps the given order. Each record is copied into its own shared
// object, so later changes to the caller's list do not show here and a cell can hold a row on its
// own.
void ECSendCouponsFailedListController::setFailureVoList(const QList<ECBatchSendCouponsFailureAsyncIssueCouponVoModel> &failures)
{
    m_failureVoList.clear();
    for (const ECBatchSendCouponsFailureAsyncIssueCouponVoModel &failure : failures)
        m_failureVoList.append(std::make_shared<ECBatchSendCouponsFailureAsyncIssueCouponVoModel>(failure));
    if (m_tableView)
        m_tableView->reloadData();
}

QVariantList ECSendCouponsFailedListController::failureVoListValue() const
{
    QVariantList list;
    for (const FailureRow &failure : m_failureVoList)
        list.append(QNModelMapper::toJson(*failure).toVariantMap());
    return list;
}

// The reverse of `failureVoListValue`. No element is dropped: one that is not a map converts to an
// empty map and still takes up a row, so three elements give three rows.
void ECSendCouponsFailedListController::setFailureVoListValue(const QVariantList &failures)
{
    QList<ECBatchSendCouponsFailureAsyncIssueCouponVoModel> records;
    for (const QVariant &failure : failures)
        records.append(QNModelMapper::map<ECBatchSendCouponsFailureAsyncIssueCouponVoModel>(
            QJsonObject::fromVariantMap(failure.toMap())));
    setFailureVoList(records);
}

// Creates the table on first call, already connected to this object as data source and delegate.
QNTableView *ECSendCouponsFailedListController::tableView()
{
    if (!m_tableView) {
        m_tableView = new QNTableView(QNTableView::Style::Plain, this);
        m_tableView->setObjectName(QStringLiteral("failedSendsTable"));
        m_tableView->setAutoFillBackground(true);
        setBackground(m_tableView, hex(kTableHex));
        setBackground(m_tableView->viewport(), hex(kTableHex));
        m_tableView->setSeparatorColor(Qt::transparent);
        m_tableView->setDataSource(this);
        m_tableView->setDelegate(this);
    }
    return m_tableView;
}

void ECSendCouponsFailedListController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    setWindowTitle(QStringLiteral("失败明细"));
    // A child widget added to a parent that is already visible stays hidden until it is shown
    // explicitly.
    tableView()->show();
    m_tableView->reloadData();
}

void ECSendCouponsFailedListController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    // Leaves a strip of 10 above the table: a page height of 600 gives a table height of 590.
    if (m_tableView)
        m_tableView->setGeometry(0, kFlTableTop, width(), height() - kFlTableTop);
}

int ECSendCouponsFailedListController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(m_failureVoList.size());
}

QNTableViewCell *ECSendCouponsFailedListController::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                                  const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<ECSendCouponsFailedCell>(tableView);
    cell->setFailure(m_failureVoList.value(indexPath.row));
    return cell;
}

double ECSendCouponsFailedListController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return kFailedRowHeight;
}

void ECSendCouponsFailedListController::tableViewDidSelectRowAtIndexPath(QNTableView *tableView,
                                                                         const QNIndexPath &indexPath)
{
    // Rows have no action, so the selection is dropped at once and no row stays highlighted.
    tableView->deselectRowAtIndexPath(indexPath, true);
}

ECSendCouponsFailedListController *ECSendCouponsFailedListController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECSendCouponsFailedListController>(from, args, animated);
}

ECSendCouponsFailedListController::Args ECSendCouponsFailedListController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("failureVoList", args.failureVoList);
    // Reports the keys that were consumed, for callers that want to know which parameters were
    // used.
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECSendCouponsFailedListController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECSendCouponsFailedListController::setArgs(const Args &args)
{
    // An absent value leaves the current rows alone, whereas a present but empty list clears them.
    if (args.failureVoList)
        setFailureVoListValue(*args.failureVoList);
}

#include "moc_ECSendCouponsFailedListController.cpp"
