/*
 * Runs a one-section check list on a paged view model that may outlive the page. A subclass
 * supplies the model, fills its rows through fillCheckRow and calls leaveWithChoice once an entry
 * is accepted. The model's hasLoaded decides whether the page starts reading or shows the rows
 * already there.
 */
#include "ECOrderLogisticsPickerController.h"

#include "QNNavigationViewController.h"
#include "UIView_Extension.h"

#include <QLabel>

namespace {
constexpr double kOrderLogisticsPickerNoneSpace = 0.01;
} // namespace

namespace ECOrderLogisticsInternal {

ECOrderLogisticsPickerController::ECOrderLogisticsPickerController(QWidget *parent)
    : QNBaseGeneralTableController(1, parent)
{
}

ECOrderLogisticsPickerController::~ECOrderLogisticsPickerController() = default;

// Does not reload the table, so it belongs before the view loads. Passing null drops the current
// list, and pagedViewModel then makes a new one on its next use.
void ECOrderLogisticsPickerController::adoptViewModel(const std::shared_ptr<ECOrderLogisticsPagedViewModel> &model)
{
    m_viewModel = model;
    if (m_viewModel)
        m_viewModel->setRequestVCName(QNBaseViewModel::requestVCNameForPage(this));
}

void ECOrderLogisticsPickerController::viewDidLoad()
{
    QNTableView *table = tableView();
    table->setSeparatorColor(Qt::transparent);
    table->setAutoFillBackground(true);
    QPalette palette = table->palette();
    palette.setColor(QPalette::Window, ECOrderLogisticsStyle::theme(ECOrderLogisticsStyle::kWhite));
    palette.setColor(QPalette::Base, ECOrderLogisticsStyle::theme(ECOrderLogisticsStyle::kWhite));
    table->setPalette(palette);
    // A scroll area draws its content on the viewport, so the viewport needs the white palette as
    // well.
    table->viewport()->setPalette(palette);
    QNBaseGeneralTableController::viewDidLoad();
    if (viewModel()->hasLoaded) {
        // The rows were read by an earlier page, so this page's load-more state has to be set from
        // the model.
        resetMoreDataView(viewModel()->haveMore);
        table->reloadData();
    }
}

// Starts the base refresh only for a list not read yet; otherwise the rows shown by viewDidLoad
// stay.
void ECOrderLogisticsPickerController::tableHeaderBeginRefreshing()
{
    if (!viewModel()->hasLoaded)
        QNBaseGeneralTableController::tableHeaderBeginRefreshing();
}

int ECOrderLogisticsPickerController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(viewModel()->dataList().size());
}

double ECOrderLogisticsPickerController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return kOrderLogisticsPickerNoneSpace;
}

QWidget *ECOrderLogisticsPickerController::tableViewViewForHeaderInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewNoneSpaceView();
}

double ECOrderLogisticsPickerController::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return kOrderLogisticsPickerNoneSpace;
}

QWidget *ECOrderLogisticsPickerController::tableViewViewForFooterInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewNoneSpaceView();
}

void ECOrderLogisticsPickerController::fillCheckRow(ECOrderLogisticsCheckCell *cell, const QNIndexPath &indexPath,
                                                    const QString &title, bool checked)
{
    cell->indexPath = indexPath;
    cell->cellTitleLabel()->setText(title);
    cell->setIsCheck(checked);
}

// The reload comes first so that the check mark has already moved when the page slides away.
// Without a navigation stack the page stays open with the new mark.
void ECOrderLogisticsPickerController::leaveWithChoice()
{
    tableView()->reloadData();
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this))
        nav->popViewControllerAnimated(true);
}

} // namespace ECOrderLogisticsInternal

#include "moc_ECOrderLogisticsPickerController.cpp"
