/*
 * Maps each promoter of the view model's dataList to a table section: the header is the promoter's
 * summary, and one row appears while the record's isShow is set. A tap on a header changes that
 * flag on the record and reloads, so the fold state lives in the data and not in the widgets. The
 * subtitle count is taken once, from inviteTuikeNum after the first header load that succeeds. The
 * customer id is kept in the page and copied into the view model whenever it is set.
 */
#include "ECSprovinDetailViewController.h"

#include "ECCustomerDetailStyle.h"
#include "ECNavTitleView.h"
#include "ECSprovinDetailCell.h"
#include "ECSprovinDetailHeaderView.h"
#include "QNNavigationViewController.h"
#include "QNTableView.h"

#include <QPixmap>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

ECSprovinDetailViewController::ECSprovinDetailViewController(QWidget *parent)
    : QNBaseGeneralTableController(0, parent)
{
}

// titleView() is given no parent here, so the page deletes the view itself; QPointer reads null if
// it has already been destroyed.
ECSprovinDetailViewController::~ECSprovinDetailViewController() { delete m_navTitleView.data(); }

ECSprovinDetailViewModel *ECSprovinDetailViewController::viewModel()
{
    if (!m_viewModel) {
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECSprovinDetailViewModel>(this);
        // A view model made before setQueryWid starts with id 0 and is updated by that setter.
        m_viewModel->queryWid = m_queryWid;
    }
    return m_viewModel.get();
}

void ECSprovinDetailViewController::setQueryWid(qint64 wid)
{
    m_queryWid = wid;
    viewModel()->queryWid = wid;
}

ECNavTitleView *ECSprovinDetailViewController::navTitleView()
{
    if (!m_navTitleView) {
        m_navTitleView = ECNavTitleView::titleView();
        m_navTitleView->setTitle(QStringLiteral("荐友业绩明细"));
        // Shown until the first successful load replaces the 0 through setNavCount.
        m_navTitleView->setSubTitle(QStringLiteral("邀请荐友总数：0"));
        m_navTitleView->setIsShowArrow(false);
    }
    return m_navTitleView;
}

void ECSprovinDetailViewController::setNavCount(qint64 count)
{
    navTitleView()->setSubTitle(QStringLiteral("邀请荐友总数：%1").arg(count));
}

void ECSprovinDetailViewController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    setWindowTitle(QStringLiteral("荐友业绩明细"));
    QNNavigationViewController::setTitleView(this, navTitleView());
    tableView()->setSeparatorColor(Qt::transparent);
}

void ECSprovinDetailViewController::tableViewDidFinishTriggerHeader(bool isHeader, bool reload)
{
    QNBaseGeneralTableController::tableViewDidFinishTriggerHeader(isHeader, reload);
    // The subtitle follows the page's first successful load only.
    if (!m_countSet && reload && isHeader) {
        // Set nowhere else, so a failed first load leaves the count open for the next pull-down;
        // if 12 is then reported, the subtitle reads "邀请荐友总数：12" and later refreshes leave it.
        m_countSet = true;
        setNavCount(viewModel()->inviteTuikeNum);
    }
}

QString ECSprovinDetailViewController::noDataShowDetailContent()
{
    return viewModel()->dataList().isEmpty() ? QStringLiteral("暂无数据") : QString();
}

QPixmap ECSprovinDetailViewController::noDataShowImage()
{
    // Folded sections are no empty list: nothing is drawn over their headers.
    return viewModel()->dataList().isEmpty() ? QNBaseGeneralTableController::noDataShowImage() : QPixmap();
}

int ECSprovinDetailViewController::numberOfSectionsInTableView(QNTableView *)
{
    return int(viewModel()->dataList().size());
}

int ECSprovinDetailViewController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    // Ten folded promoters give ten sections with no rows; a section without a record also counts
    // zero.
    const auto promoter = viewModel()->promoterAt(section);
    return promoter && promoter->isShow ? 1 : 0;
}

QNTableViewCell *ECSprovinDetailViewController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                               const QNIndexPath &indexPath)
{
    auto *cell = ECSprovinDetailCell::cellFromTableView<ECSprovinDetailCell>(table);
    if (const auto promoter = viewModel()->promoterAt(indexPath.section))
        cell->setBaseModel(promoter);
    return cell;
}

double ECSprovinDetailViewController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &) { return 120; }

double ECSprovinDetailViewController::tableViewHeightForHeaderInSection(QNTableView *, int) { return 60; }

QWidget *ECSprovinDetailViewController::tableViewViewForHeaderInSection(QNTableView *table, int section)
{
    // Headers are not kept by the page: a request makes a new one and fills it from the record's
    // present state.
    auto *header = ECSprovinDetailHeaderView::xibView();
    const auto promoter = viewModel()->promoterAt(section);
    header->dataFill(promoter);
    QPointer<ECSprovinDetailViewController> self(this);
    QPointer<QNTableView> list(table);
    // The promoter record itself, not its section index: a refresh meanwhile cannot redirect the tap.
    std::weak_ptr<ECSprovinDetailPageListModel> held = promoter;
    // The block takes the state it is handed as the one before the tap and stores the opposite:
    // false sets isShow to true, and the reload then asks for one row. The weak pointer does not
    // keep a record alive that a refresh has dropped; once it is gone, the tap does nothing.
    header->onClickTapActionBlock = [self, list, held](bool isShow) {
        const auto target = held.lock();
        if (!self || !list || !target)
            return;
        target->isShow = !isShow;
        list->reloadData();
    };
    return header;
}

double ECSprovinDetailViewController::tableViewHeightForFooterInSection(QNTableView *, int) { return 15; }

QWidget *ECSprovinDetailViewController::tableViewViewForFooterInSection(QNTableView *, int)
{
    auto *footer = new QWidget;
    ECCustomerDetailStyle::paint(footer, ECCustomerDetailStyle::theme(ECCustomerDetailStyle::kSpacerTheme));
    return footer;
}

ECSprovinDetailHeaderView *ECSprovinDetailViewController::headerAt(int section)
{
    return qobject_cast<ECSprovinDetailHeaderView *>(tableView()->headerViewForSection(section));
}

ECSprovinDetailCell *ECSprovinDetailViewController::cellAt(int section)
{
    // Row 0 is the one row a section can have.
    return qobject_cast<ECSprovinDetailCell *>(tableView()->cellForRowAtIndexPath({section, 0}));
}

ECSprovinDetailViewController *ECSprovinDetailViewController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECSprovinDetailViewController>(from, args, animated);
}

ECSprovinDetailViewController::Args ECSprovinDetailViewController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("queryWid", args.queryWid);
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECSprovinDetailViewController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECSprovinDetailViewController::setArgs(const Args &args)
{
    // An absent id keeps the current one, so an empty Args changes nothing.
    if (args.queryWid)
        setQueryWid(*args.queryWid);
}

#include "moc_ECSprovinDetailViewController.cpp"
