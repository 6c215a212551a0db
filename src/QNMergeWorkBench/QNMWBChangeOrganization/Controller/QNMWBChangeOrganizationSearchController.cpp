#include "QNMWBChangeOrganizationSearchController.h"

#include "ASCollectionData.h"
#include "QNImageAsset.h"
#include "QNMWBChangeOrganizationCell.h"
#include "QNMWBChangeOrganizationController.h"
#include "QNMWBPublicSearchView.h"
#include "QNMergeWorkBenchStyle.h"
#include "QNNavigationViewController.h"
#include "QNPageOpen.h"
#include "QNDispatch.h"
#include "UIView_PZ.h"

namespace {
namespace mwbs = QNMergeWorkBenchStyle;
constexpr int kOrgSearchHeight = 54;

void orgSearchReport(const QString &button)
{
    ASCollectionData::sharedASCollectionData()->collectionData({{QStringLiteral("button_name"), button}},
                                                               ASCollectionData::EventTypeCustom,
                                                               ASCollectionData::EventNameSdkTap);
}
} // namespace

QNMWBChangeOrganizationSearchController *QNMWBChangeOrganizationSearchController::open(QWidget *from, const Args &args,
                                                                                      bool animated)
{
    return qnOpenPage<QNMWBChangeOrganizationSearchController>(from, args, animated);
}

QNMWBChangeOrganizationSearchController::QNMWBChangeOrganizationSearchController(QWidget *parent)
    : QNBaseGeneralTableController(0, parent)
{
    setWindowTitle(QStringLiteral("切换组织"));
}

QNMWBChangeOrganizationSearchController::~QNMWBChangeOrganizationSearchController() = default;

QNMWBChangeOrganizationSearchViewModel *QNMWBChangeOrganizationSearchController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<QNMWBChangeOrganizationSearchViewModel>(this);
    return m_viewModel.get();
}

QNMWBPublicSearchView *QNMWBChangeOrganizationSearchController::searchView()
{
    if (!m_searchView) {
        m_searchView = QNMWBPublicSearchView::searchView(QStringLiteral("请输入组织名称"), this);
        QPointer<QNMWBChangeOrganizationSearchController> self(this);
        m_searchView->searchBlock = [self](const QString &text) {
            if (self)
                self->searchAction(text);
        };
    }
    return m_searchView;
}

QWidget *QNMWBChangeOrganizationSearchController::noDataView()
{
    if (!m_noDataView) {
        m_noDataView = new QWidget(this);
        m_noDataView->setObjectName(QStringLiteral("organisationNoResult"));
        m_noDataView->setAutoFillBackground(true);
        QPalette palette = m_noDataView->palette();
        palette.setColor(QPalette::Window, mwbs::hex(mwbs::kWhite));
        m_noDataView->setPalette(palette);
        m_noDataView->hide();
    }
    return m_noDataView;
}

void QNMWBChangeOrganizationSearchController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    QNNavigationViewController::setTitleView(this, qnmwbOrganizationTitleView(nullptr));
    hideRefreshHeader();
    tableView()->setSeparatorColor(Qt::transparent);
    searchView()->show();
    noDataView();
    place();
}

void QNMWBChangeOrganizationSearchController::addSubTableview()
{
    QNTableView *table = tableView();
    table->setParent(this);
    table->show();
    place();
}

void QNMWBChangeOrganizationSearchController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    place();
}

void QNMWBChangeOrganizationSearchController::showEvent(QShowEvent *event)
{
    QNBaseGeneralTableController::showEvent(event);
    searchView()->searchFocus();
}

void QNMWBChangeOrganizationSearchController::place()
{
    if (m_searchView)
        m_searchView->makeConstraints();
    const QRect below(0, kOrgSearchHeight, width(), qMax(0, height() - kOrgSearchHeight));
    if (QNTableView *table = findChild<QNTableView *>())
        table->setGeometry(below);
    if (m_noDataView)
        m_noDataView->setGeometry(below);
}

void QNMWBChangeOrganizationSearchController::searchAction(const QString &text)
{
    orgSearchReport(QStringLiteral("节点搜索点击"));
    viewModel()->searchKey = text;
    loadData(true);
}

void QNMWBChangeOrganizationSearchController::loadData(bool isHeader)
{
    if (isHeader)
        showLoading();
    QPointer<QNMWBChangeOrganizationSearchController> self(this);
    viewModel()->loadDatas(
        isHeader,
        [self, isHeader](bool more) {
            if (!self)
                return;
            if (isHeader)
                self->hideLoading();
            self->tableViewDidFinishTriggerHeader(isHeader, true, more);
        },
        [self, isHeader] {
            if (!self)
                return;
            if (isHeader)
                self->hideLoading();
            self->tableViewDidFinishTriggerHeader(isHeader, false);
        });
}

void QNMWBChangeOrganizationSearchController::tableViewDidFinishTriggerHeader(bool isHeader, bool reload)
{
    // A search whose answer could not be read found nothing to say "no result" about: the
    // message told is all. The note stays for the base, which takes it too.
    const bool unreadable = !reload && viewModel()->takeUnreadableAnswer();
    if (unreadable)
        viewModel()->noteUnreadableAnswer();
    QNBaseGeneralTableController::tableViewDidFinishTriggerHeader(isHeader, reload);
    // After the base's own finishing, which runs on the next loop turn.
    QNDispatch::async(this, [this, unreadable] {
        QWidget *cover = noDataView();
        if (!viewModel()->dataList().isEmpty() || unreadable) {
            UIView_PZ::hideEmptyView(cover);
            cover->hide();
            return;
        }
        cover->show();
        cover->raise();
        UIView_PZ::showEmptyViewWithImage(cover, QNImageAsset::imageNamed(QStringLiteral("QNMWB_No_Data_Organization")),
                                          QStringLiteral("未搜索到结果，请更换关键词重试"), PZEmptyStatusToTop::top120);
    });
}

int QNMWBChangeOrganizationSearchController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(viewModel()->dataList().size());
}

QNTableViewCell *QNMWBChangeOrganizationSearchController::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                                          const QNIndexPath &indexPath)
{
    QNMWBChangeOrganizationSearchCell *cell =
        QNMWBChangeOrganizationSearchCell::changeOrganizationSearchCellWithTableView(tableView);
    if (const QNMWBChangeOrganizationItemPtr node = viewModel()->nodeAt(indexPath.row))
        cell->setBaseModel(node);
    return cell;
}

void QNMWBChangeOrganizationSearchController::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const QNMWBChangeOrganizationItemPtr node = viewModel()->nodeAt(indexPath.row);
    if (!node)
        return;
    orgSearchReport(QStringLiteral("节点搜索结果点击"));
    qnmwbSwitchToNode(*node);
    if (searchBlock)
        searchBlock(node->vidName);
    // Back to the page that opened the organisation page, closing both at once.
    auto *navigation = QNNavigationViewController::navigationControllerOf(this);
    if (!navigation)
        return;
    const QList<QWidget *> pages = navigation->viewControllers();
    if (pages.size() >= 3)
        navigation->popToViewController(pages.at(pages.size() - 3), true);
}

#include "moc_QNMWBChangeOrganizationSearchController.cpp"
