/*
 * Shows the reasons held by the view model as a one-section table and turns a tap into a choice.
 * Rows, cells and taps all read through viewModel(), so a model handed over with setViewModel()
 * takes effect everywhere at once. The chosen reason is held weakly and matched by id. On a tap
 * the select block runs first, then the page pops itself from its navigation stack.
 */
#include "ECOrderCalcelReasonController.h"

#include "ECCancleReasonCell.h"
#include "ECOrderEditStyle.h"
#include "PZThemeManager.h"
#include "QNNavigationViewController.h"
#include "QNString.h"
#include "UIView_Extension.h"

#include <QLabel>

ECOrderCalcelReasonController::ECOrderCalcelReasonController(QWidget *parent)
    : QNBaseGeneralTableController(1, parent)
{
}

ECOrderCalcelReasonController::~ECOrderCalcelReasonController() = default;

// The released unique pointer becomes a shared one, because a model from the cancel page is kept
// in the same member.
ECOrderCalcelReasonViewModel *ECOrderCalcelReasonController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = std::shared_ptr<ECOrderCalcelReasonViewModel>(
            QNBaseViewModel::viewModelWithVC<ECOrderCalcelReasonViewModel>(this).release());
    return m_viewModel.get();
}

// Passing null drops the current model, and the next viewModel() call makes a fresh one for this
// page.
void ECOrderCalcelReasonController::setViewModel(const std::shared_ptr<ECOrderCalcelReasonViewModel> &model)
{
    m_viewModel = model;
    // Its requests go with this page.
    if (m_viewModel)
        m_viewModel->setRequestVCName(QNBaseViewModel::requestVCNameForPage(this));
}

void ECOrderCalcelReasonController::viewDidLoad()
{
    setWindowTitle(QStringLiteral("取消理由"));
    QNBaseGeneralTableController::viewDidLoad();
    // With a list already read, tableHeaderBeginRefreshing() does nothing, so the rows must be
    // drawn here.
    if (viewModel()->hasLoaded)
        tableView()->reloadData();
}

void ECOrderCalcelReasonController::tableHeaderBeginRefreshing()
{
    if (!viewModel()->hasLoaded)
        QNBaseGeneralTableController::tableHeaderBeginRefreshing();
}

int ECOrderCalcelReasonController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(viewModel()->dataList().size());
}

QNTableViewCell *ECOrderCalcelReasonController::tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    ECCancleReasonCell *cell = ECCancleReasonCell::cellFromTableView(table);
    // reasonAt() gives null for a row outside the list; the cell then gets an empty title and no
    // mark.
    const ECOrderCalcelReasonModelPtr reason = viewModel()->reasonAt(indexPath.row);
    cell->indexPath = indexPath;
    cell->cellTitleLabel()->setText(reason && !QNString::isNullString(reason->reason) ? reason->reason : QString());
    QPalette palette = cell->cellTitleLabel()->palette();
    palette.setColor(QPalette::WindowText, PZThemeManager::tm_colorWithID(QString::fromLatin1(ECOrderEditStyle::kMainText)));
    cell->cellTitleLabel()->setPalette(palette);
    const ECOrderCalcelReasonModelPtr chosen = defaultExpresModel();
    // Ids are compared, not pointers: a reload builds new model objects, and a choice with id "3"
    // still matches the new row "3".
    cell->setIsCheck(reason && chosen && reason->ID == chosen->ID);
    return cell;
}

double ECOrderCalcelReasonController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return ECOrderEditStyle::kReasonRowHeight;
}

double ECOrderCalcelReasonController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return ECOrderEditStyle::kSpaceHeaderHeight;
}

QWidget *ECOrderCalcelReasonController::tableViewViewForHeaderInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewSpaceView();
}

void ECOrderCalcelReasonController::tableViewDidSelectRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    table->deselectRowAtIndexPath(indexPath, true);
    const ECOrderCalcelReasonModelPtr reason = viewModel()->reasonAt(indexPath.row);
    if (!reason)
        return;
    m_defaultExpresModel = reason;
    if (m_selectExpresModelBlock)
        m_selectExpresModelBlock(reason);
    // Moves the check mark to the tapped row before the page starts to leave.
    table->reloadData();
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this))
        nav->popViewControllerAnimated(true);
}

#include "moc_ECOrderCalcelReasonController.cpp"
