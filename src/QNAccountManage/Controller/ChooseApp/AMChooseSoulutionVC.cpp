/*
 * Drives two tables from one view model: the left one picks a solution, and each pick queries that
 * solution's apps for the right one. Where the table answers differ, they compare the pointer with
 * m_leftTableView and treat any other table as the right one. Control runs from viewDidLoad()
 * through the solution query to loadApps(), and taps on the left lead back to loadApps(). The
 * unfolded category, the selected solution and the chosen app ids live in the view model, so a tap
 * changes the model first and redraws afterwards.
 */
#include "AMChooseSoulutionVC.h"

#include "AMChooseAppStyle.h"
#include "AMChooseSolutionAppTVCell.h"
#include "AMChooseSoulutionSectionHeaderView.h"
#include "AMChooseSoulutionTVCell.h"
#include "AMChooseSoulutionViewModel.h"
#include "AMCreateLoadingView.h"
#include "AMCreateSoulutionAppSuccessVC.h"
#include "PZButton.h"
#include "QNBaseTableViewCell.h"
#include "QNNavigationViewController.h"
#include "UIView_PZ.h"
#include "QNImageAsset.h"
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

namespace {
// Shared by the empty state over the whole page and the one over the app list.
const QString kEmptyTitle = QStringLiteral("暂无数据");

QImage emptyImage()
{
    return QNImageAsset::imageNamed(QStringLiteral("am_image_Industry_empty"));
}
} // namespace

// The delegated constructor finishes first, so setIndustryId() already has a constructed page to
// create the view model from.
AMChooseSoulutionVC::AMChooseSoulutionVC(const QString &industryId, QWidget *parent) : AMChooseSoulutionVC(parent)
{
    setIndustryId(industryId);
}

AMChooseSoulutionVC::AMChooseSoulutionVC(QWidget *parent) : QNBaseViewController(parent)
{
    setWindowTitle(QStringLiteral("选择解决方案"));
}

// Not const, because the first call may have to create the view model.
QString AMChooseSoulutionVC::industryId() { return viewModel()->industryId; }

void AMChooseSoulutionVC::setIndustryId(const QString &industryId) { viewModel()->industryId = industryId; }

AMChooseSoulutionVC::~AMChooseSoulutionVC()
{
    // The overlay lives on the navigation controller; it goes with the page.
    delete m_createLoadingImageView.data();
}

// Created on first use because the industry id can be set before viewDidLoad() runs, even from the
// constructor. Later calls return the same object, so the id, the lists and the choices stay
// together for the page's life.
AMChooseSoulutionViewModel *AMChooseSoulutionVC::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<AMChooseSoulutionViewModel>(this);
    return m_viewModel.get();
}

QNTableView *AMChooseSoulutionVC::leftTableView()
{
    if (!m_leftTableView) {
        // The member is assigned before setDataSource() and setDelegate(), so a question asked
        // during those calls would already recognise this table as the left one. The page is its
        // Qt parent and frees it.
        m_leftTableView = new QNTableView(QNTableView::Style::Grouped, this);
        m_leftTableView->setObjectName(QStringLiteral("leftTableView"));
        m_leftTableView->setDataSource(this);
        m_leftTableView->setDelegate(this);
        m_leftTableView->setSeparatorColor(Qt::transparent);
        m_leftTableView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        UIView_PZ::setBackgroundColor(m_leftTableView, QBrush(UIColor_PZ::shex(AMChooseAppStyle::kCategoryListBackgroundHex)));
        // The viewport is a widget of its own covering the inside of the scroll area, so it needs
        // the colour as well.
        UIView_PZ::setBackgroundColor(m_leftTableView->viewport(), QBrush(UIColor_PZ::shex(AMChooseAppStyle::kCategoryListBackgroundHex)));
    }
    return m_leftTableView;
}

QNTableView *AMChooseSoulutionVC::rightTableView()
{
    if (!m_rightTableView) {
        m_rightTableView = new QNTableView(QNTableView::Style::Grouped, this);
        m_rightTableView->setObjectName(QStringLiteral("rightTableView"));
        m_rightTableView->setDataSource(this);
        m_rightTableView->setDelegate(this);
        m_rightTableView->setSeparatorColor(Qt::transparent);
        m_rightTableView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        UIView_PZ::setBackgroundColor(m_rightTableView, QBrush(UIColor_PZ::shex(AMChooseAppStyle::kPageBackgroundHex)));
        UIView_PZ::setBackgroundColor(m_rightTableView->viewport(), QBrush(UIColor_PZ::shex(AMChooseAppStyle::kPageBackgroundHex)));
    }
    return m_rightTableView;
}

void AMChooseSoulutionVC::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    UIView_PZ::setBackgroundColor(this, QBrush(UIColor_PZ::shex(AMChooseAppStyle::kPageBackgroundHex)));
    leftTableView()->show();
    rightTableView()->show();
    // Shared by the button's block and the query's callback: if either is called after the page is
    // gone, the pointer reads null and the call does nothing.
    QPointer<AMChooseSoulutionVC> self(this);
    m_bottomBar = PZButton::bottomButtonView(QStringLiteral("立即创建"), [self](PZButton *, int) {
        if (self)
            self->freetry();
    });
    m_bottomBar->setParent(this);
    // In Qt, setParent() leaves a widget hidden, so the bar has to be shown explicitly.
    m_bottomBar->show();
    // Resizes that arrived before the bar existed were skipped by layoutViews(), so the first real
    // layout happens here.
    layoutViews();

    showLoading();
    viewModel()->querySolutionsByIndustryWithFinish([self](const QString &message) {
        if (!self)
            return;
        // The solution query's loading display ends before loadApps() starts its own; in the
        // reverse order this call could take away the display meant for the apps.
        self->hideLoading();
        self->leftTableView()->reloadData();
        if (!self->viewModel()->solutionCategoryList.isEmpty()) {
            self->loadApps();
            return;
        }
        // An answer that could not be read is told, not shown as "nothing to choose from".
        if (self->viewModel()->solutionsUnreadable) {
            self->makeToastWithMessage(message);
            return;
        }
        // Nothing to choose from: the empty state covers the whole page, bottom bar included.
        UIView_PZ::showEmptyViewWithImage(self, emptyImage(), kEmptyTitle, PZEmptyStatusToTop::top120);
        if (QWidget *empty = UIView_PZ::viewWithTag(self, UIView_PZ::EmptyViewTag))
            empty->raise();
        if (!message.isEmpty())
            self->makeToastWithMessage(message);
    });
}

void AMChooseSoulutionVC::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    layoutViews();
}

// Needs both tables, and m_bottomBar stands for that because viewDidLoad() creates it after them.
// The bar keeps its own height and the tables get the rest: on a page 600 high with a bar of 60,
// the tables are 540 high and the bar starts at 540. A page lower than the bar gives tables of
// height 0 instead of a negative size.
void AMChooseSoulutionVC::layoutViews()
{
    if (!m_bottomBar)
        return;
    const int leftWidth = qRound(AMChooseAppStyle::rateWidth(this, 98));
    const int barHeight = m_bottomBar->height();
    const int tableHeight = std::max(0, height() - barHeight);
    m_leftTableView->setGeometry(0, 0, leftWidth, tableHeight);
    m_rightTableView->setGeometry(leftWidth, 0, std::max(0, width() - leftWidth), tableHeight);
    m_bottomBar->setGeometry(0, tableHeight, width(), barHeight);
}

// Refills the right table for the solution the model holds at the time of the call, so callers
// must update the model first.
void AMChooseSoulutionVC::loadApps()
{
    showLoading();
    QPointer<AMChooseSoulutionVC> self(this);
    viewModel()->queryAppsBySolutionWithFinish([self](const QString &message) {
        if (!self)
            return;
        self->hideLoading();
        self->rightTableView()->reloadData();
        // An empty list shows the empty state only if the answer could be read. The other branch
        // also removes an empty state left by an earlier solution, which would otherwise stay over
        // the new apps.
        if (self->viewModel()->solutionAppList.isEmpty() && !self->viewModel()->appsUnreadable)
            UIView_PZ::showEmptyViewWithImage(self->rightTableView(), emptyImage(), kEmptyTitle,
                                              PZEmptyStatusToTop::top120);
        else
            UIView_PZ::hideEmptyView(self->rightTableView());
        if (!message.isEmpty())
            self->makeToastWithMessage(message);
    });
}

int AMChooseSoulutionVC::numberOfSectionsInTableView(QNTableView *tableView)
{
    if (tableView == m_leftTableView)
        return int(viewModel()->solutionCategoryList.size());
    return int(viewModel()->solutionAppList.size());
}

int AMChooseSoulutionVC::tableViewNumberOfRowsInSection(QNTableView *tableView, int section)
{
    AMChooseSoulutionViewModel *model = viewModel();
    if (tableView == m_leftTableView) {
        if (section < 0 || section >= model->solutionCategoryList.size())
            return 0;
        const AMSolutionCategoryModel &category = model->solutionCategoryList.at(section);
        // A folded category keeps its header but has no rows. With three categories, the second
        // unfolded and holding 4 solutions, the counts are 0, 4 and 0. The unfolded category's
        // pointer is read only after isUnfolded() has answered true.
        return model->isUnfolded(category) ? int(model->unFoldSolutionCategoryModel->solutionInfoList.size()) : 0;
    }
    if (section < 0 || section >= model->solutionAppList.size())
        return 0;
    return int(model->solutionAppList.at(section).solutionAppList.size());
}

QNTableViewCell *AMChooseSoulutionVC::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                     const QNIndexPath &indexPath)
{
    AMChooseSoulutionViewModel *model = viewModel();
    if (tableView == m_leftTableView) {
        auto *cell = QNBaseTableViewCell::cellFromTableView<AMChooseSoulutionTVCell>(tableView);
        // The section is not needed here: only the unfolded category has rows, so the row alone
        // finds the solution.
        if (model->unFoldSolutionCategoryModel && indexPath.row >= 0
            && indexPath.row < model->unFoldSolutionCategoryModel->solutionInfoList.size()) {
            const AMSolutionModel &solution = model->unFoldSolutionCategoryModel->solutionInfoList.at(indexPath.row);
            // Matched by id; while no solution is selected, no row is highlighted.
            const bool selected = model->selectedSoulutionModel
                                  && model->selectedSoulutionModel->solutionId == solution.solutionId;
            cell->updateTitle(solution.solutionName, selected);
        }
        return cell;
    }
    auto *cell = QNBaseTableViewCell::cellFromTableView<AMChooseSolutionAppTVCell>(tableView);
    if (indexPath.section >= 0 && indexPath.section < model->solutionAppList.size()) {
        const auto &apps = model->solutionAppList.at(indexPath.section).solutionAppList;
        if (indexPath.row >= 0 && indexPath.row < apps.size()) {
            const AMSolutionAppModel &app = apps.at(indexPath.row);
            // The chosen state is looked up in the model by app id, so a cell built again later
            // shows the current choice.
            cell->updateWithSolutionAppModel(app, model->solutionAppIds.contains(app.appId));
        }
    }
    return cell;
}

double AMChooseSoulutionVC::tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &)
{
    return AMChooseAppStyle::rateHeight(this, tableView == m_leftTableView ? 54 : 72);
}

double AMChooseSoulutionVC::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return AMChooseAppStyle::rateHeight(this, 54);
}

double AMChooseSoulutionVC::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return 0;
}

QWidget *AMChooseSoulutionVC::tableViewViewForHeaderInSection(QNTableView *tableView, int section)
{
    AMChooseSoulutionViewModel *model = viewModel();
    auto *header = new AMChooseSoulutionSectionHeaderView;
    if (tableView == m_leftTableView) {
        if (section < 0 || section >= model->solutionCategoryList.size())
            return header;
        const AMSolutionCategoryModel &category = model->solutionCategoryList.at(section);
        header->updateSoulutionCategory(category.categoryName, model->isUnfolded(category));
        QPointer<AMChooseSoulutionVC> self(this);
        // The block keeps the section number and not the category reference, which could dangle
        // once the list is replaced.
        header->actionBlock = [self, section] {
            if (!self)
                return;
            // Leave the header's own event handler before the table replaces it.
            QMetaObject::invokeMethod(
                self.data(),
                [self, section] {
                    if (!self)
                        return;
                    // The model goes first: reloadData() asks for row counts that depend on the
                    // unfolded category, and loadApps() queries from the model's state.
                    self->viewModel()->unfoldCategory(section);
                    self->leftTableView()->reloadData();
                    self->loadApps();
                },
                Qt::QueuedConnection);
        };
        return header;
    }
    if (section >= 0 && section < model->solutionAppList.size())
        header->updateAppCategory(model->solutionAppList.at(section).categoryName);
    return header;
}

void AMChooseSoulutionVC::tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath)
{
    AMChooseSoulutionViewModel *model = viewModel();
    if (tableView == m_leftTableView) {
        // The row counts within the unfolded category. The whole left table is reloaded because
        // the highlight has to leave the old row as well as reach the new one.
        model->selectSolution(indexPath.row);
        m_leftTableView->reloadData();
        loadApps();
        return;
    }
    if (indexPath.section < 0 || indexPath.section >= model->solutionAppList.size())
        return;
    const auto &apps = model->solutionAppList.at(indexPath.section).solutionAppList;
    if (indexPath.row < 0 || indexPath.row >= apps.size())
        return;
    // On false nothing is redrawn. On true only the tapped cell is updated, which spares a reload
    // of the list; if the table has no cell for that row, the cast gives null and the update is
    // skipped.
    if (model->toggleApp(apps.at(indexPath.row))) {
        if (auto *cell = qobject_cast<AMChooseSolutionAppTVCell *>(m_rightTableView->cellForRowAtIndexPath(indexPath)))
            cell->updateWithSolutionAppModel(apps.at(indexPath.row), model->solutionAppIds.contains(apps.at(indexPath.row).appId));
    }
}

// Builds the overlay on the first call and reuses it. Its parent is the navigation controller, or
// the window if there is none, so that it can cover more than this page. If that parent is
// destroyed first, the QPointer turns null and neither this method nor the destructor touches a
// dead widget.
void AMChooseSoulutionVC::showCreateLoading(bool shown)
{
    if (!m_createLoadingImageView) {
        QWidget *host = QNNavigationViewController::navigationControllerOf(this);
        m_createLoadingImageView = new AMCreateLoadingView(host ? host : window());
    }
    if (shown) {
        // Taken afresh at each showing, since the host may have been resized while the overlay was
        // hidden.
        m_createLoadingImageView->setGeometry(m_createLoadingImageView->parentWidget()->rect());
        m_createLoadingImageView->raise();
        m_createLoadingImageView->show();
    } else {
        m_createLoadingImageView->hide();
    }
}

void AMChooseSoulutionVC::freetry()
{
    showCreateLoading(true);
    QPointer<AMChooseSoulutionVC> self(this);
    viewModel()->freetryWithFinish([self](bool success, const QString &message, const AMSelAccountModel &account) {
        if (!self)
            return;
        // Hidden before the push, because the overlay belongs to the navigation controller and
        // could otherwise lie over the new page.
        self->showCreateLoading(false);
        if (!success) {
            self->makeToastWithMessage(message);
            return;
        }
        if (auto *nav = QNNavigationViewController::navigationControllerOf(self))
            nav->pushViewController(new AMCreateSoulutionAppSuccessVC(account), true);
    });
}

AMChooseSoulutionVC::Args AMChooseSoulutionVC::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("industryId", args.industryId);
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList AMChooseSoulutionVC::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

// An id that is absent leaves the current one alone; one that is present replaces it, even if it
// is an empty string. No query starts here, so the id must be set before viewDidLoad() to steer
// the first request.
void AMChooseSoulutionVC::setArgs(const Args &args)
{
    if (args.industryId)
        setIndustryId(*args.industryId);
}

// Done at each show and not once at load, because the created page pushed from here paints the
// same bar white.
void AMChooseSoulutionVC::showEvent(QShowEvent *event)
{
    QNBaseViewController::showEvent(event);
    AMChooseAppStyle::paintBarInPageBackground(this);
}

#include "moc_AMChooseSoulutionVC.cpp"
