/*
 * Shows two lists of sub-environments as table sections 0 and 1 and lets the user add, edit,
 * delete and toggle entries. Changes are made through PZSubEnvChangeLists or a pop-up and lead
 * back to beginRefreshing(), which reloads both lists and redraws the table instead of patching
 * rows. m_dataList is the shared state behind row counts, cells, heights and click checks, and it
 * stays empty until the first queued load has run. A second, much plainer page closes the code.
 */
#include "PZSubEnvChangeController.h"

#include "PZSubEnvChangeCell.h"
#include "PZSubEnvChangePopController.h"
#include "QNBarButtonItem.h"
#include "QNNavigationViewController.h"
#include "QNRefreshControl.h"
#include "QNTestToolStyle.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace {
void subEnvSetBackground(QWidget *widget, const QColor &color)
{
    // A plain QWidget paints its palette's Window colour only when auto-fill is on; without this
    // the colour set below would not show.
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
}
} // namespace

PZSubEnvChangeController::PZSubEnvChangeController(QWidget *parent) : QNBaseTableViewController(1, parent) {}

// Built on the first call and kept, so the click is connected once however often the item is asked
// for.
QNBarButtonItem *PZSubEnvChangeController::addBarButton()
{
    if (!m_addBarButton) {
        m_addBarButton = new QNBarButtonItem(QStringLiteral("+"), this);
        if (auto *button = qobject_cast<QAbstractButton *>(m_addBarButton->customView())) {
            button->setObjectName(QStringLiteral("PZSubEnvAddButton"));
            QFont font = button->font();
            font.setPixelSize(24);
            button->setFont(font);
            connect(button, &QAbstractButton::clicked, this, [this] { addSubEnvAction(); });
        }
    }
    return m_addBarButton;
}

void PZSubEnvChangeController::viewDidLoad()
{
    QNBaseTableViewController::viewDidLoad();
    setWindowTitle(QStringLiteral("子环境设置"));
    subEnvSetBackground(this, QNTestToolStyle::subEnvColor(QNTestToolStyle::kSubEnvPageHex));
    QNNavigationViewController::setRightBarButtonItem(this, addBarButton());
    tableView()->setTableFooterView(new QWidget);
    // The refresh header keeps this callback, so it holds a guarded pointer that turns null once
    // the page is destroyed.
    QPointer<PZSubEnvChangeController> self(this);
    tableView()->setRefreshHeader(new QNRefreshHeader([self] {
        if (self)
            self->refreshData(true);
    }));
    // Comes after the header is installed, so that the first load can start through it.
    beginRefreshing();
}

// Starting the header leads to refreshData() through its callback. With no header, or one already
// refreshing, the load is requested directly, so a change made during a refresh is still read.
void PZSubEnvChangeController::beginRefreshing()
{
    if (QNRefreshHeader *header = tableView()->refreshHeader(); header && !header->isRefreshing())
        header->beginRefreshing();
    else
        refreshData(true);
}

void PZSubEnvChangeController::refreshData(bool)
{
    // After the current event, so a button's own click has finished before its cell is reused.
    if (m_loadQueued)
        return;
    // Requests that arrive before the timer fires share one load: two calls within the same event
    // give one load and one redraw.
    m_loadQueued = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before loading, so a request made during the load or the redraw queues a new one
        // instead of being dropped.
        m_loadQueued = false;
        m_dataList = PZSubEnvChangeLists::load();
        if (QNRefreshHeader *header = tableView()->refreshHeader())
            header->endRefreshing();
        // Runs after m_dataList is replaced, because the table's questions about counts, heights
        // and cells are answered from it.
        tableView()->reloadData();
    });
}

void PZSubEnvChangeController::addSubEnvAction()
{
    // New entries go under norKey(), whose list is section 1. Before the first load the pop-up
    // gets an empty list.
    const PZSubEnvChangeModelList current = m_dataList ? (*m_dataList)[1] : PZSubEnvChangeModelList();
    QPointer<PZSubEnvChangeController> self(this);
    auto *pop = PZSubEnvChangePopController::popWithListKey(PZSubEnvChangeLists::norKey(), current, [self] {
        if (self)
            self->beginRefreshing();
    });
    pop->showWithController(QNNavigationViewController::navigationControllerOf(this));
}

void PZSubEnvChangeController::clickButtonAction(uint code, const PZSubEnvChangeModelPtr &model,
                                                 const QNIndexPath &indexPath)
{
    // Each load replaces the lists, so a click counts only if holds() accepts this model at this
    // section and row. Clicks before the first load are ignored.
    if (!m_dataList || !PZSubEnvChangeLists::holds(*m_dataList, indexPath.section, indexPath.row, model))
        return;
    switch (PZSubEnvChangeLists::Action(code)) {
    case PZSubEnvChangeLists::Action::Delete:
        PZSubEnvChangeLists::remove(*m_dataList, indexPath.section, indexPath.row, model);
        beginRefreshing();
        return;
    // Edit reloads only when the pop-up runs its callback; delete and toggle change the lists here
    // and reload at once.
    case PZSubEnvChangeLists::Action::Edit: {
        // The key follows the model's isUse flag while the list follows the section, so the two
        // must keep describing the same list.
        const QString key = model->isUse ? PZSubEnvChangeLists::useKey() : PZSubEnvChangeLists::norKey();
        QPointer<PZSubEnvChangeController> self(this);
        auto *pop = PZSubEnvChangePopController::popWithListKey(key, model, (*m_dataList)[size_t(indexPath.section)],
                                                                 [self] {
                                                                     if (self)
                                                                         self->beginRefreshing();
                                                                 });
        pop->showWithController(QNNavigationViewController::navigationControllerOf(this));
        return;
    }
    case PZSubEnvChangeLists::Action::Toggle:
        PZSubEnvChangeLists::toggle(*m_dataList, indexPath.section, indexPath.row, model);
        beginRefreshing();
        return;
    }
}

// No sections before the first load, so the two headings do not appear over lists that are still
// unknown.
int PZSubEnvChangeController::numberOfSectionsInTableView(QNTableView *) { return m_dataList ? 2 : 0; }

int PZSubEnvChangeController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    // Protects the index below: only 0 and 1 are used, and a negative section would turn into a
    // huge size_t.
    if (!m_dataList || section < 0 || section > 1)
        return 0;
    return int((*m_dataList)[size_t(section)].size());
}

QNTableViewCell *PZSubEnvChangeController::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                        const QNIndexPath &indexPath)
{
    PZSubEnvChangeCell *cell = PZSubEnvChangeCell::subEnvCellWithTableView(tableView);
    // value() gives a default model for a row out of range, where at() would assert; at() is
    // reached only after holds() has accepted the place.
    if (m_dataList && PZSubEnvChangeLists::holds(*m_dataList, indexPath.section, indexPath.row,
                                                 (*m_dataList)[size_t(indexPath.section)].value(indexPath.row)))
        cell->setUpModel((*m_dataList)[size_t(indexPath.section)].at(indexPath.row), indexPath);
    QPointer<PZSubEnvChangeController> self(this);
    // Set on every call, so a cell taken from reuse reports to this page.
    cell->clickButtonBlock = [self](uint code, const PZSubEnvChangeModelPtr &model, const QNIndexPath &path) {
        if (self)
            self->clickButtonAction(code, model, path);
    };
    return cell;
}

// Measures a row by filling a hidden cell with its model and asking for the height at the
// viewport's width, so the result follows the content. A row without data gets 150.
double PZSubEnvChangeController::tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath)
{
    if (!m_dataList || indexPath.section < 0 || indexPath.section > 1
        || indexPath.row >= (*m_dataList)[size_t(indexPath.section)].size())
        return 150;
    // One measuring cell serves all rows. It is a child of the page, so it is destroyed with it.
    if (!m_measureCell) {
        m_measureCell = new PZSubEnvChangeCell;
        m_measureCell->setParent(this);
        m_measureCell->hide();
    }
    m_measureCell->setUpModel((*m_dataList)[size_t(indexPath.section)].at(indexPath.row), indexPath);
    return m_measureCell->heightForWidth(tableView->viewport()->width());
}

double PZSubEnvChangeController::tableViewHeightForHeaderInSection(QNTableView *, int section)
{
    return section == 0 || section == 1 ? 35 : 0.01;
}

double PZSubEnvChangeController::tableViewHeightForFooterInSection(QNTableView *, int) { return 0.01; }

QWidget *PZSubEnvChangeController::tableViewViewForHeaderInSection(QNTableView *, int section)
{
    auto *header = new QWidget;
    if (section != 0 && section != 1)
        return header;
    subEnvSetBackground(header, QNTestToolStyle::subEnvColor(QNTestToolStyle::kSubEnvPageHex));
    auto *label = new QLabel(section == 0 ? QStringLiteral("已配置的子环境") : QStringLiteral("可配置的子环境"), header);
    label->setObjectName(QStringLiteral("PZSubEnvSectionTitle"));
    QFont font = label->font();
    font.setPixelSize(13);
    font.setBold(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QNTestToolStyle::subEnvColor(QNTestToolStyle::kSubEnvHeaderTextHex));
    label->setPalette(palette);
    label->setForegroundRole(QPalette::WindowText); // not the list's text role
    // The label is in no layout, so it must take its text's size before its height is used for
    // centring.
    label->adjustSize();
    // 35 repeats the header height given in tableViewHeightForHeaderInSection(), so change both
    // together. A label 17 high lands at y = (35 - 17) / 2 = 9.
    label->move(10, (35 - label->height()) / 2);
    return header;
}

QWidget *PZSubEnvChangeController::tableViewViewForFooterInSection(QNTableView *, int) { return new QWidget; }

PZSwitchSubHeadersController::PZSwitchSubHeadersController(QWidget *parent) : QNBaseTableViewController(0, parent) {}

// Needs no queued load: it sets the title and an empty footer, then reloads the table once.
void PZSwitchSubHeadersController::viewDidLoad()
{
    QNBaseTableViewController::viewDidLoad();
    setWindowTitle(QStringLiteral("子环境设置"));
    tableView()->setTableFooterView(new QWidget);
    tableView()->reloadData();
}

#include "moc_PZSubEnvChangeController.cpp"
