#include "PZAppLogListController.h"

#include "PZAppLogDetailController.h"
#include "PZAppLogListCell.h"
#include "PZAppLogPageFrame.h"
#include "QNBarButtonItem.h"
#include "QNButton.h"
#include "QNImageAsset.h"
#include "QNNavigationViewController.h"
#include "QNPageOpen.h"
#include "QNRefreshControl.h"
#include "QNSVP.h"
#include "QNTableView.h"
#include "UIButton_Block.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>

namespace {
constexpr int kAppLogPageSize = 10;

QNButton *appLogBarButton(const QString &imageName, const QString &objectName, std::function<void(QAbstractButton *)> action)
{
    auto *button = new QNButton;
    button->setImage(QNImageAsset::imageNamed(imageName), QNControlState::Normal);
    button->setFixedSize(40, 40);
    button->setObjectName(objectName);
    button->setProperty("imageName", imageName);
    UIButton_Block::setActionBlock(button, std::move(action));
    return button;
}
} // namespace

PZAppLogListController::PZAppLogListController(QWidget *parent) : QNBaseTableViewController(0, parent) {}

PZAppLogListController *PZAppLogListController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<PZAppLogListController>(from, args, animated);
}

QString PZAppLogListController::filterImageName() const
{
    return m_type != 0 ? QStringLiteral("PZAppLog_Failed_Icon") : QStringLiteral("PZAppLog_UnFailed_Icon");
}

void PZAppLogListController::viewDidLoad()
{
    QNBaseTableViewController::viewDidLoad();
    setWindowTitle(m_title);
    m_type = 0;
    QPointer<PZAppLogListController> self(this);
    PZAppLogPageFrame::apply(this, [self] {
        if (self)
            self->refreshData(true);
    });
    setUpRightBarButtonItems();
    m_pageIndex = 1;
    tableView()->setSeparatorColor(Qt::transparent);
    auto *footer = new QNRefreshFooter([self] {
        if (self)
            self->refreshData(false);
    });
    tableView()->setRefreshFooter(footer);
    footer->setRefreshHidden(true);
    tableView()->refreshHeader()->beginRefreshing();
}

void PZAppLogListController::setUpRightBarButtonItems()
{
    QPointer<PZAppLogListController> self(this);
    auto *bar = new QWidget;
    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The clear item sits at the bar's outer (right) end, the filter inside it.
    m_filterButton = appLogBarButton(filterImageName(), QStringLiteral("PZAppLogFilter"), [self](QAbstractButton *) {
        if (self)
            self->filterSwitch();
    });
    m_clearButton = appLogBarButton(QStringLiteral("PZAppLog_Clear_Icon"), QStringLiteral("PZAppLogClear"), [self](QAbstractButton *) {
        if (self)
            self->clearClick();
    });
    layout->addWidget(m_filterButton);
    layout->addWidget(m_clearButton);
    bar->resize(80, 40);
    QNNavigationViewController::setRightBarButtonItem(this, new QNBarButtonItem(bar, this));
}

void PZAppLogListController::refreshData(bool refresh)
{
    if (!refresh) {
        applyPage(false);
        return;
    }
    const QNLatestRequest::Ticket ticket = m_readRequest.next();
    const QString path = m_path;
    const bool failedOnly = m_type == 1;
    QPointer<PZAppLogListController> self(this);
    QThreadPool::globalInstance()->start([self, ticket, path, failedOnly] {
        QList<PZAppLogLoadModel> all = PZAppLogLoadManager::loadList(path);
        QList<PZAppLogLoadModel> failed;
        if (failedOnly)
            failed = PZAppLogLoadManager::getErrorList(all);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, ticket, failedOnly, all = std::move(all), failed = std::move(failed)] {
                if (!self || !ticket.isLatest())
                    return; // the page went away, or a later refresh will answer
                self->m_allDataList = all;
                if (failedOnly)
                    self->m_allErrorDataList = failed;
                self->applyPage(true);
            },
            Qt::QueuedConnection);
    });
}

void PZAppLogListController::applyPage(bool refresh)
{
    m_pageIndex = refresh ? 1 : m_pageIndex + 1;
    const QList<PZAppLogLoadModel> &source = m_type != 0 ? m_allErrorDataList : m_allDataList;
    QList<PZAppLogLoadModel> &target = m_type != 0 ? m_errorDataList : m_dataList;
    const qsizetype start = qsizetype(m_pageIndex - 1) * kAppLogPageSize;
    const qsizetype length = start < source.size() ? qMin<qsizetype>(kAppLogPageSize, source.size() - start) : 0;
    m_hasNext = QNBaseViewModel::hasMorePages(start + length, source.size());
    if (refresh)
        target.clear();
    if (length > 0)
        target.append(source.mid(start, length));
    if (refresh)
        tableView()->refreshHeader()->endRefreshing();
    else
        tableView()->refreshFooter()->endRefreshing();
    tableView()->refreshFooter()->setRefreshHidden(!m_hasNext);
    tableView()->reloadData();
}

void PZAppLogListController::filterSwitch()
{
    tableView()->setContentOffsetY(0, true);
    m_type = m_type == 0 ? 1 : 0;
    setUpRightBarButtonItems();
    tableView()->refreshHeader()->beginRefreshing();
}

void PZAppLogListController::clearClick()
{
    PZAppLogLoadManager::resetPlistWithPath(m_path);
    m_type = 0;
    setUpRightBarButtonItems();
    tableView()->refreshHeader()->beginRefreshing();
    QTimer::singleShot(0, this, [] { QNSVP::showSVPWithType(1, QStringLiteral("清空成功"), 1, true, nullptr); });
}

int PZAppLogListController::tableViewNumberOfRowsInSection(QNTableView *, int) { return int(shownList().size()); }

QNTableViewCell *PZAppLogListController::tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    PZAppLogListCell *cell = PZAppLogListCell::listCellWithTableView(table);
    if (indexPath.row >= 0 && indexPath.row < shownList().size())
        cell->setUpWithModel(shownList().at(indexPath.row));
    return cell;
}

double PZAppLogListController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &) { return 99; }

void PZAppLogListController::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    if (indexPath.row < 0 || indexPath.row >= shownList().size())
        return;
    PZAppLogDetailController::Args args;
    args.model = shownList().at(indexPath.row);
    PZAppLogDetailController::open(this, args);
}

#include "moc_PZAppLogListController.cpp"
