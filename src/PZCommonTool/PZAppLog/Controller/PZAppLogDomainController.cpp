#include "PZAppLogDomainController.h"

#include "PZAppLogDateController.h"
#include "PZAppLogHexColor.h"
#include "PZAppLogStyle.h"
#include "PZAppLogLoadManager.h"
#include "PZAppLogPageFrame.h"
#include "PZAppLogTextCell.h"
#include "QNNavigationViewController.h"
#include "QNPersistedKeys.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNUserDefaults.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace {
QString appLogPinnedKey() { return QString::fromLatin1(PZAppLogDomainTopListNameKey); }

void storePinned(const QStringList &names)
{
    QVariantList items;
    for (const QString &name : names)
        items.append(name);
    QNUserDefaults::setArray(items, appLogPinnedKey());
}
} // namespace

PZAppLogDomainController::PZAppLogDomainController(QWidget *parent) : QNBaseTableViewController(0, parent) {}

void PZAppLogDomainController::viewDidLoad()
{
    QNBaseTableViewController::viewDidLoad();
    setWindowTitle(QStringLiteral("网络日志列表"));
    QPointer<PZAppLogDomainController> self(this);
    PZAppLogPageFrame::apply(this, [self] {
        if (self)
            self->refreshData(true);
    });
    PZAppLogPageFrame::addDismissItemWhenRoot(this);
    setUpRightBarButtonItems();
    tableView()->setSeparatorColor(Qt::transparent);
    tableView()->refreshHeader()->beginRefreshing();
}

void PZAppLogDomainController::setUpRightBarButtonItems()
{
    QPointer<PZAppLogDomainController> self(this);
    QNNavigationViewController::setRightBarButtonItem(this, PZAppLogPageFrame::editItem(this, m_editing, [self] {
                                                          if (self)
                                                              self->tableViewEditAction();
                                                      }));
}

void PZAppLogDomainController::tableViewEditAction()
{
    m_editing = !m_editing;
    setUpRightBarButtonItems();
    tableView()->reloadData();
}

QStringList PZAppLogDomainController::storedPinned()
{
    QStringList names;
    for (const QVariant &item : QNUserDefaults::arrayForKey(appLogPinnedKey())) {
        // A hand-edited list may hold other values; they name no host.
        if (item.typeId() == QMetaType::QString)
            names.append(item.toString());
    }
    return names;
}

QList<QStringList> PZAppLogDomainController::handleDataList(const QStringList &sortedNames, const QStringList &stored)
{
    QStringList pinned;
    QStringList normal = sortedNames;
    for (const QString &name : stored) {
        const qsizetype at = normal.indexOf(name);
        if (at < 0)
            continue;
        normal.removeAt(at);
        pinned.append(name);
    }
    return {pinned, normal};
}

void PZAppLogDomainController::refreshData(bool)
{
    QPointer<PZAppLogDomainController> self(this);
    QTimer::singleShot(0, this, [self] {
        if (!self)
            return;
        QStringList names = PZAppLogLoadManager::loadSubPathForBasePath().value_or(QStringList());
        std::sort(names.begin(), names.end()); // plain, case-sensitive comparison
        self->m_dataList = handleDataList(names, storedPinned());
        self->tableView()->refreshHeader()->endRefreshing();
        self->tableView()->reloadData();
    });
}

void PZAppLogDomainController::reloadSoon()
{
    QPointer<PZAppLogDomainController> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self)
            self->tableView()->refreshHeader()->beginRefreshing();
    });
}

QString PZAppLogDomainController::hostAt(const QNIndexPath &indexPath) const
{
    if (indexPath.section < 0 || indexPath.section >= m_dataList.size())
        return QString();
    const QStringList &rows = m_dataList.at(indexPath.section);
    return indexPath.row >= 0 && indexPath.row < rows.size() ? rows.at(indexPath.row) : QString();
}

void PZAppLogDomainController::deleteRow(const QNIndexPath &indexPath)
{
    const QString host = hostAt(indexPath);
    if (host.isEmpty())
        return;
    if (PZAppLogLoadManager::deleteFilesWithPath(host))
        reloadSoon();
}

void PZAppLogDomainController::moveToTop(const QNIndexPath &indexPath)
{
    const QString host = hostAt(indexPath);
    if (host.isEmpty())
        return;
    QStringList pinned = storedPinned();
    pinned.insert(0, host);
    storePinned(pinned);
    reloadSoon();
}

void PZAppLogDomainController::moveToNor(const QNIndexPath &indexPath)
{
    if (indexPath.section != 0 || hostAt(indexPath).isEmpty())
        return;
    QStringList pinned = m_dataList.at(0);
    pinned.removeAt(indexPath.row);
    storePinned(pinned);
    reloadSoon();
}

int PZAppLogDomainController::numberOfSectionsInTableView(QNTableView *) { return int(m_dataList.size()); }

int PZAppLogDomainController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    return section >= 0 && section < m_dataList.size() ? int(m_dataList.at(section).size()) : 0;
}

QNTableViewCell *PZAppLogDomainController::tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    PZAppLogTextCell *cell = PZAppLogTextCell::textCellWithTableView(table);
    cell->setUpText(hostAt(indexPath));
    QList<PZAppLogTextCell::RowAction> actions;
    if (m_editing) {
        QPointer<PZAppLogDomainController> self(this);
        actions.append({QStringLiteral("删除"), pz_app_log_colorWithHexString(QLatin1String(PZAppLogStyle::kDelete), PZAppLogStyle::kActionAlpha), [self, indexPath] {
                            if (self)
                                self->deleteRow(indexPath);
                        }});
        const bool pinned = indexPath.section == 0;
        actions.append({pinned ? QStringLiteral("取消置顶") : QStringLiteral("置顶"),
                        pz_app_log_colorWithHexString(QLatin1String(PZAppLogStyle::kBlue), PZAppLogStyle::kActionAlpha), [self, indexPath, pinned] {
                            if (!self)
                                return;
                            if (pinned)
                                self->moveToNor(indexPath);
                            else
                                self->moveToTop(indexPath);
                        }});
    }
    cell->setRowActions(actions);
    return cell;
}

double PZAppLogDomainController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &) { return 50; }
double PZAppLogDomainController::tableViewHeightForHeaderInSection(QNTableView *, int) { return 35; }
double PZAppLogDomainController::tableViewHeightForFooterInSection(QNTableView *, int) { return 0.01; }

QWidget *PZAppLogDomainController::tableViewViewForHeaderInSection(QNTableView *table, int section)
{
    auto *header = new QWidget;
    header->resize(table->width(), 35);
    header->setAutoFillBackground(true);
    QPalette palette = header->palette();
    palette.setColor(QPalette::Window, pz_app_log_colorWithHexString(QLatin1String(PZAppLogStyle::kPage)));
    header->setPalette(palette);
    auto *label = new QLabel(section == 0 ? QStringLiteral("置顶列表") : QStringLiteral("通常列表"), header);
    QFont font = label->font();
    font.setPixelSize(13);
    font.setBold(true);
    label->setFont(font);
    QPalette labelPalette = label->palette();
    labelPalette.setColor(QPalette::WindowText, pz_app_log_colorWithHexString(QLatin1String(PZAppLogStyle::kHeaderText)));
    label->setPalette(labelPalette);
    label->setForegroundRole(QPalette::WindowText); // not the list's text role
    label->adjustSize();
    label->move(10, (35 - label->height()) / 2);
    return header;
}

QWidget *PZAppLogDomainController::tableViewViewForFooterInSection(QNTableView *, int) { return new QWidget; }

void PZAppLogDomainController::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const QString host = hostAt(indexPath);
    if (host.isEmpty())
        return;
    PZAppLogDateController::Args args;
    args.domain = host;
    PZAppLogDateController::open(this, args);
}

#include "moc_PZAppLogDomainController.cpp"
