/*
 * Lists customers by sales contribution, with a ranking header above rows that come from a view
 * model. setArgs fixes the period, hands it to the view model and writes it into the title; the
 * table callbacks then read the view model's rankingList and dataList. The view model, title view
 * and explanation sheet are built on first request, so setArgs can use them before viewDidLoad has
 * run. viewDidLoad puts the explanation and search buttons into one bar item. The search page is
 * opened with the same fixed period and store.
 */
#include "ECStatisticsShoperContributionListController.h"

#include "ECNavTitleView.h"
#include "ECStatisticsShoperContributionSearchController.h"
#include "ECStatisticsShoperContributionViews.h"
#include "ECStatisticsShoppGuideViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageOpen.h"
#include "QNTableView.h"
#include "UIBarButtonItem_Extension.h"

#include <QAbstractButton>
#include <QHBoxLayout>

ECStatisticsShoperContributionListController *ECStatisticsShoperContributionListController::open(QWidget *from, const Args &args)
{
    return qnOpenPage<ECStatisticsShoperContributionListController>(from, args);
}

ECStatisticsShoperContributionListController::ECStatisticsShoperContributionListController(QWidget *parent)
    : QNBaseGeneralTableController(1, parent)
{
}

// The explanation sheet is created without a parent, so the page deletes it. The QPointer is null
// if the sheet was never made or is already gone, and deleting null does nothing.
ECStatisticsShoperContributionListController::~ECStatisticsShoperContributionListController()
{
    delete m_desMonostratumController.data();
}

void ECStatisticsShoperContributionListController::setArgs(const Args &args)
{
    // The period stays as it was when the list opened.
    m_guideFiltrateModel = ECStatisticsShoperContributionListViewModel::frozenCopy(args.guideFiltrateModel);
    m_store = args.store;
    viewModel()->guideFiltrateModel = m_guideFiltrateModel;
    QString subTitle;
    if (m_guideFiltrateModel && m_guideFiltrateModel->selectYearModel) {
        const auto &year = m_guideFiltrateModel->selectYearModel;
        // The year and the cycle name are joined without a separator: "2024" and "Q1" give
        // "2024Q1". A year without a selected cycle stands alone, and without a selected year the
        // subtitle stays empty.
        subTitle = year->fiscalYear + (year->selectCycleModel ? year->selectCycleModel->cycleName : QString());
    }
    titleView()->setSubTitle(subTitle);
}

// Created on first call and owned by the page. The other methods go through this accessor rather
// than m_viewModel, which may still be null.
ECStatisticsShoperContributionListViewModel *ECStatisticsShoperContributionListController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECStatisticsShoperContributionListViewModel>(this);
    return m_viewModel.get();
}

ECNavTitleView *ECStatisticsShoperContributionListController::titleView()
{
    if (!m_titleView) {
        m_titleView = new ECNavTitleView(this);
        m_titleView->setTitle(QStringLiteral("销售业绩贡献榜"));
        m_titleView->setIsShowArrow(false);
        // Qt shows a parent's children along with it unless they were hidden explicitly. This
        // keeps the title view from appearing inside the page before it is handed to the
        // navigation.
        m_titleView->hide();
    }
    return m_titleView;
}

// Builds the sheet again if the previous one has been destroyed, because the QPointer is null
// then.
ECStatisticsDesMonostratumController *ECStatisticsShoperContributionListController::desMonostratumController()
{
    if (!m_desMonostratumController)
        m_desMonostratumController = new ECStatisticsDesMonostratumController;
    return m_desMonostratumController;
}

// Null until viewDidLoad has built the bar item, and also when its custom view is not a button;
// callers must allow for that.
QAbstractButton *ECStatisticsShoperContributionListController::searchButton() const
{
    return m_searchItem ? qobject_cast<QAbstractButton *>(m_searchItem->customView()) : nullptr;
}

QAbstractButton *ECStatisticsShoperContributionListController::explanationButton() const
{
    return m_desItem ? qobject_cast<QAbstractButton *>(m_desItem->customView()) : nullptr;
}

void ECStatisticsShoperContributionListController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    tableView()->setSeparatorColor(Qt::transparent);
    QNNavigationViewController::setTitleView(this, titleView());
    QPointer<ECStatisticsShoperContributionListController> self(this);
    auto *container = new QWidget;
    auto *layout = new QHBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const QString des = QStringLiteral("ECStatistics_Des_Big");
    m_desItem = UIBarButtonItem_Extension::itemWithImageName(des, des, [self](QAbstractButton *button) {
        if (!self || !button)
            return;
        // The button sits in the navigation bar and not under this page, so it cannot be mapped to
        // the page directly. Its centre goes to window coordinates first and from there into the
        // page's.
        const QPoint centre = button->mapTo(button->window(), button->rect().center());
        const QPoint inPage = self->mapFrom(self->window(), centre);
        // Only the lines' bold marks are markup; anything else in them is shown as written.
        self->desMonostratumController()->showToController(
            self, ECStatisticsShoppGuideViewModel::explanationMarkup(self->viewModel()->myClientContributionListDesc),
            inPage.y() + 5);
    });
    // As wide as a bar button alone (its icon centred in it), so the outer icon keeps clear
    // of the screen's edge.
    m_desItem->customView()->setFixedSize(m_desItem->customView()->size());
    layout->addWidget(m_desItem->customView());
    // The search icon is the outermost.
    const QString search = QStringLiteral("ECSearch_Big");
    m_searchItem = UIBarButtonItem_Extension::itemWithImageName(search, search, [self](QAbstractButton *) {
        if (!self)
            return;
        ECStatisticsShoperContributionSearchController::open(self, {self->m_guideFiltrateModel, self->m_store});
    });
    m_searchItem->customView()->setFixedSize(m_searchItem->customView()->size());
    layout->addWidget(m_searchItem->customView());
    container->adjustSize();
    // The page owns the outer item, and the two inner items are made its children. They must
    // outlive this method because searchButton and explanationButton reach the buttons through
    // them; all three go together.
    m_barItem = new QNBarButtonItem(container, this);
    m_desItem->setParent(m_barItem);
    m_searchItem->setParent(m_barItem);
    QNNavigationViewController::setRightBarButtonItem(this, m_barItem);
}

int ECStatisticsShoperContributionListController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(viewModel()->dataList().size());
}

QNTableViewCell *ECStatisticsShoperContributionListController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                              const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<ECStatisticsShoperContributionListCell>(table);
    cell->setBaseModel(viewModel()->rowAt(indexPath.row));
    cell->setIsFirst(indexPath.row == 0);
    // Judged by the rows loaded so far: with ten rows row 9 is last, and once twenty are loaded it
    // is row 19.
    cell->setIsLast(indexPath.row + 1 == viewModel()->dataList().size());
    return cell;
}

double ECStatisticsShoperContributionListController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return 60;
}

// Depends on rankingList, as the header view below does; both tests must change together. The
// ranking can be present while the rows are empty.
double ECStatisticsShoperContributionListController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return viewModel()->rankingList.isEmpty() ? 0.01 : ECStatisticsShoperContributionListHeader::kHeight;
}

double ECStatisticsShoperContributionListController::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return 0.01;
}

QWidget *ECStatisticsShoperContributionListController::tableViewViewForHeaderInSection(QNTableView *, int)
{
    if (viewModel()->rankingList.isEmpty())
        return nullptr;
    auto *header = new ECStatisticsShoperContributionListHeader;
    header->setRankingList(viewModel()->rankingList);
    return header;
}

QString ECStatisticsShoperContributionListController::noDataShowDetailContent()
{
    // The "no data" text is for a list whose ranking is empty as well. With three customers or
    // fewer, the podium holds them all and the missing rows are no lack of data.
    return viewModel()->rankingList.isEmpty() ? QStringLiteral("暂无数据") : QString(QLatin1String(""));
}

#include "moc_ECStatisticsShoperContributionListController.cpp"
