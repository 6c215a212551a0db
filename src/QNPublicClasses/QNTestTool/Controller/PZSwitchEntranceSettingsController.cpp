/*
 * Shows the tool entries as a plain table and carries out the one that is tapped. The row count,
 * the cells and the tap handler all read datas(), which fetches the list once and keeps it, so a
 * row number means the same entry in each. A tap runs an action, opens a page, or leaves the list
 * and shows the performance panel. The navigation stack tells whether the list was pushed or
 * presented, which decides the cancel button and how the panel entry leaves the list.
 */
#include "PZSwitchEntranceSettingsController.h"

#include "PZPagePerfMonitor.h"
#include "PZPagePerfView.h"
#include "QNBarButtonItem.h"
#include "QNImageAsset.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNTableViewCell.h"
#include "SESwitchEntranceManager.h"
#include "SETool.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPixmap>

namespace {
const QString kSwitchEntranceCellId = QStringLiteral("PZSwitchEntranceCell");

// A plain row: the entry's picture, then its text.
class PZSwitchEntranceCell : public QNTableViewCell
{
public:
    PZSwitchEntranceCell() : QNTableViewCell(CellStyle::Default, kSwitchEntranceCellId)
    {
        auto *row = new QHBoxLayout(contentView());
        row->setContentsMargins(15, 0, 15, 0);
        row->setSpacing(12);
        m_icon = new QLabel(contentView());
        m_icon->setFixedSize(24, 24);
        m_icon->setScaledContents(true);
        m_title = new QLabel(contentView());
        m_title->setObjectName(QStringLiteral("PZSwitchEntranceTitle"));
        QFont font = m_title->font();
        font.setPixelSize(16);
        m_title->setFont(font);
        row->addWidget(m_icon);
        row->addWidget(m_title, 1);
        setSeparatorInset(QMargins(15, 0, 15, 0));
    }
    // Sets both parts every time, so a reused cell shows nothing of its earlier row.
    void fill(const SESettingLogModel &model)
    {
        m_title->setText(model.title);
        m_icon->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(model.image)));
    }

private:
    QLabel *m_icon = nullptr;
    QLabel *m_title = nullptr;
};
} // namespace

PZSwitchEntranceSettingsController::PZSwitchEntranceSettingsController(QWidget *parent)
    : QNBaseTableViewController(0, parent)
{
}

void PZSwitchEntranceSettingsController::viewDidLoad()
{
    QNBaseTableViewController::viewDidLoad();
    setWindowTitle(QStringLiteral("工具列表"));
    auto *navigation = QNNavigationViewController::navigationControllerOf(this);
    // Presented over a page without a stack: the list is its stack's only page.
    if (!navigation || navigation->viewControllers().size() < 2) {
        auto *cancel = new QNBarButtonItem(QStringLiteral("取消"), this);
        if (auto *button = qobject_cast<QAbstractButton *>(cancel->customView())) {
            button->setObjectName(QStringLiteral("PZSwitchEntranceCancel"));
            connect(button, &QAbstractButton::clicked, this, [this] { cancelEvent(); });
        }
        QNNavigationViewController::setLeftBarButtonItem(this, cancel);
    }
    tableView()->setTableFooterView(new QWidget);
    tableView()->setRowHeight(50);
    tableView()->reloadData();
}

// The first call fills the cache. If analysisDatas() gives no list, an empty one is stored, so it
// is not asked again and the table has no rows. The reference points into m_datas and lasts as
// long as the page.
const QList<SESettingLogModel> &PZSwitchEntranceSettingsController::datas()
{
    if (!m_datas)
        m_datas = SESwitchEntranceManager::analysisDatas().value_or(QList<SESettingLogModel>());
    return *m_datas;
}

void PZSwitchEntranceSettingsController::cancelEvent()
{
    if (auto *navigation = QNNavigationViewController::navigationControllerOf(this))
        navigation->pushDismiss();
}

// A new kind needs a case here to open a page by name, or one in tableViewDidSelectRowAtIndexPath
// to act directly.
QString PZSwitchEntranceSettingsController::pageNameOf(qint64 kind)
{
    switch (kind) {
    case SESettingLogModel::MemoryMonitor:
        return QStringLiteral("PZ_MDListController");
    case SESettingLogModel::NetworkLog:
        return QStringLiteral("PZNetworkLogListViewController");
    case SESettingLogModel::AppLog:
        return SESwitchEntranceManager::appLogListEntrance();
    case SESettingLogModel::SubEnvironmentHeaders:
        return QStringLiteral("PZSubEnvChangeController");
    default:
        return {};
    }
}

void PZSwitchEntranceSettingsController::showPagePerformance()
{
    // The window and the page under the list are looked up before the pop or dismissal, which
    // takes this page out of the stack they are found through.
    QWidget *mainWindow = window();
    QWidget *under = nullptr;
    auto *navigation = QNNavigationViewController::navigationControllerOf(this);
    if (navigation && navigation->viewControllers().size() >= 2) {
        const QList<QWidget *> pages = navigation->viewControllers();
        // With the list on top of two pages, 2 - 2 = 0 picks the page it was opened from.
        under = pages.at(pages.size() - 2);
        navigation->popViewControllerAnimated(true);
    } else if (navigation) {
        under = SETool::recursiveFindCurrentShowViewControllerFromViewController(navigation->presentingViewController());
        navigation->pushDismiss();
    }
    // Stays empty when no page is found under the list or the monitor ignores it; the panel is
    // shown all the same.
    QJsonObject measurements;
    PZPagePerfMonitor &monitor = PZPagePerfMonitor::sharedMonitor();
    if (under && !monitor.pagePerfIsIgnored(under)) {
        const auto model = monitor.pagePerf(under);
        // Held just while the description is built; the block ends, and the lock with it, before
        // the panel is touched.
        QMutexLocker guard(&model->lock);
        measurements = model->toPerfDescription();
    }
    PZPagePerfPanel::setPagePerfVisible(true, mainWindow);
    PZPagePerfPanel::updatePerfView(measurements);
}

int PZSwitchEntranceSettingsController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(datas().size());
}

QNTableViewCell *PZSwitchEntranceSettingsController::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                                  const QNIndexPath &indexPath)
{
    // The cast holds because cells with this identifier are made only here, as
    // PZSwitchEntranceCell.
    auto *cell = static_cast<PZSwitchEntranceCell *>(tableView->dequeueReusableCellWithIdentifier(kSwitchEntranceCellId));
    if (!cell)
        cell = new PZSwitchEntranceCell;
    // A row outside the list still gets a cell, only it is not filled.
    if (indexPath.row >= 0 && indexPath.row < datas().size())
        cell->fill(datas().at(indexPath.row));
    return cell;
}

double PZSwitchEntranceSettingsController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    // Same value as setRowHeight in viewDidLoad; change the two together.
    return 50;
}

void PZSwitchEntranceSettingsController::tableViewDidSelectRowAtIndexPath(QNTableView *tableView,
                                                                         const QNIndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    if (indexPath.row < 0 || indexPath.row >= datas().size())
        return;
    const qint64 kind = datas().at(indexPath.row).settingLogType;
    switch (kind) {
    case SESettingLogModel::SwitchEnvironment: {
        // The switch page presents itself from the page on screen.
        QWidget *page = QNJumpVCViewModel::needJumpToVCName(QStringLiteral("SESwitchEnvironmentController"), QVariantMap());
        if (!page) {
            QNJumpVCViewModel::showMissingPage(this, QStringLiteral("SESwitchEnvironmentController"));
            return;
        }
        // Called by name, which finds a show() that the page's class declares as a slot or
        // invokable ahead of QWidget's non-virtual one. If the call cannot be made, the page has
        // not been handed on and is deleted here.
        if (!QMetaObject::invokeMethod(page, "show"))
            delete page;
        return;
    }
    case SESettingLogModel::OverPowerMode:
        SETool::changeManagerPower();
        return;
    case SESettingLogModel::ClearMiniAppPackage:
        SETool::clearHybridCache();
        return;
    case SESettingLogModel::DownloadMiniAppPackage:
        SETool::downloadHybrid();
        return;
    case SESettingLogModel::PagePerformance:
        showPagePerformance();
        return;
    default:
        // Covers the kinds that open a page; one that pageNameOf does not know arrives as an empty
        // name.
        SETool::jumpToVC(pageNameOf(kind));
        return;
    }
}

#include "moc_PZSwitchEntranceSettingsController.cpp"
